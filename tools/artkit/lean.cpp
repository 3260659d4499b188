/*
 * Leans a drawing by rewriting its path points and paint positions when the subtree holds nothing
 * but shapes and containers, and otherwise by turning the node itself. The subtree is checked
 * first, so a drawing is never left half baked. The bake then walks down, gathering each node's
 * transform on the way.
 */
#include "tools/artkit/lean.h"

#include <cmath>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

// One other node anywhere below fails the whole subtree; an empty container passes.
bool onlyShapes(const DisplayObject& node) {
  if (node.type() == NodeType::Shape) return true;
  const auto* c = dynamic_cast<const Container*>(&node);
  if (!c) return false;
  for (const auto& child : c->children())
    if (!onlyShapes(*child)) return false;
  return true;
}

// A gradient moves with the drawing but keeps its direction.
void move(Paint& paint, const Matrix& g) {
  if (paint.kind == Paint::Kind::Solid) return;
  const double hx = (paint.x1 - paint.x0) / 2, hy = (paint.y1 - paint.y0) / 2;
  // Only the centre is turned. A linear gradient from (0,0) to (0,10) leaned 90 degrees about the
  // origin has its centre go from (0,5) to (-5,0), and then runs from (-5,-5) to (-5,5), still
  // vertical.
  const Point centre =
      paint.kind == Paint::Kind::Radial ? g.apply({paint.x0, paint.y0}) : g.apply({paint.x0 + hx, paint.y0 + hy});
  if (paint.kind == Paint::Kind::Radial) {
    paint.x0 = centre.x;
    paint.y0 = centre.y;
    return;
  }
  paint.x0 = centre.x - hx;
  paint.y0 = centre.y - hy;
  paint.x1 = centre.x + hx;
  paint.y1 = centre.y + hy;
}

// `toParent`: the node's own space to the leaning node's parent's; `turn`: the lean in that space.
void bake(DisplayObject& node, const Matrix& toParent, const Matrix& turn) {
  const Matrix here = node.matrix().then(toParent);
  if (auto* shape = dynamic_cast<Shape*>(&node)) {
    // Out to the parent's space, lean there, and back again, so the points move while the node's
    // matrix stays.
    const Matrix g = here.then(turn).then(here.inverted());
    for (ShapePart& part : shape->mutableParts()) {
      part.path = mapped(part.path, g);
      if (part.fill) move(*part.fill, g);
      if (part.stroke) move(part.stroke->paint, g);
    }
    return;
  }
  if (auto* c = dynamic_cast<Container*>(&node))
    for (const auto& child : c->children()) bake(*child, here, turn);
}

}  // namespace

void leanDrawing(DisplayObject& node, double degrees, Point pivot) {
  if (degrees == 0) return;
  if (!onlyShapes(node)) {
    // Turning about an outside pivot needs both steps: the position orbits it and the rotation
    // grows.
    const double rad = degrees * M_PI / 180, dx = node.x() - pivot.x, dy = node.y() - pivot.y;
    node.setPosition(pivot.x + dx * std::cos(rad) - dy * std::sin(rad),
                     pivot.y + dx * std::sin(rad) + dy * std::cos(rad));
    node.setRotation(node.rotation() + degrees);
    return;
  }
  const Matrix turn = Matrix::translation(-pivot.x, -pivot.y)
                          .then(Matrix::compose(0, 0, 1, 1, degrees))
                          .then(Matrix::translation(pivot.x, pivot.y));
  // The node's own transform is applied in bake; start from the parent's space.
  bake(node, Matrix{}, turn);
}

}  // namespace frk::art
