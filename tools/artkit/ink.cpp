/*
 * Builds gradients from a base colour and appends painted paths to a Shape as parts. The part
 * helpers share one rule for when an outline exists, move the path into the new part and return
 * that part for further changes. Parts stack in call order, which silhouette relies on to hide
 * inner outlines.
 */
#include "tools/artkit/ink.h"

#include "tools/artkit/path_kit.h"

namespace frk::art {

// The gradient's ends are absolute coordinates, so `b` must be in the same space as the path. For
// a box from y = 0 to 100 the pure colour sits at y = 55.
Paint shadeDown(Argb c, const Rect& b) {
  return Paint::linear(b.x, b.y, b.x, b.bottom(), {{0.0, lighter(c, 0.28)}, {0.55, c}, {1.0, darker(c, 0.12)}});
}

Paint shadeAcross(Argb c, const Rect& b) {
  return Paint::linear(b.x, b.y, b.right(), b.y, {{0.0, lighter(c, 0.25)}, {0.5, c}, {1.0, darker(c, 0.15)}});
}

Paint glow(Argb c, double cx, double cy, double r) {
  return Paint::radial(cx, cy, r, {{0.0, lighter(c, 0.5)}, {1.0, c}});
}

namespace {
// nullopt means no stroke at all; flat's default arguments end up here.
std::optional<Stroke> outline(Argb ink, double line) {
  if (line <= 0 || alphaOf(ink) == 0) return std::nullopt;
  return Stroke{Paint::solid(ink), line};
}
}  // namespace

ShapePart& shaded(Shape& s, Path p, Argb fill, Argb ink, double line) {
  // Bounds are read before the path is moved away below. An empty path gives a zero rect.
  const Rect b = p.bounds().value_or(Rect{});
  ShapePart& part = s.addPart(shadeDown(fill, b), outline(ink, line));
  part.path = std::move(p);
  return part;
}

ShapePart& flat(Shape& s, Path p, Argb fill, Argb ink, double line) {
  ShapePart& part = s.addPart(Paint::solid(fill), outline(ink, line));
  part.path = std::move(p);
  return part;
}

ShapePart& stroke(Shape& s, Path p, Argb ink, double width) {
  ShapePart& part = s.addPart(std::nullopt, Stroke{Paint::solid(ink), width});
  part.path = std::move(p);
  return part;
}

ShapePart& painted(Shape& s, Path p, Paint paint) {
  ShapePart& part = s.addPart(std::move(paint));
  part.path = std::move(p);
  return part;
}

Rect boundsOf(const std::vector<Path>& shapes) {
  // Starts unset rather than as a zero rect, which would stretch the union to the origin.
  std::optional<Rect> acc;
  for (const auto& p : shapes)
    if (auto b = p.bounds()) acc = acc ? acc->united(*b) : *b;
  return acc.value_or(Rect{});
}

void silhouette(Shape& s, const std::vector<Path>& shapes, Argb fill, Argb ink, double line, bool shade) {
  // Every outline in one stroke, twice the width: half of it lies under the fills drawn next, which hide
  // the outlines inside the figure. One part instead of one per shape: the same picture, drawn faster.
  if (line > 0 && alphaOf(ink) != 0 && !shapes.empty()) {
    ShapePart& part = s.addPart(std::nullopt, Stroke{Paint::solid(ink), line * 2});
    part.path = joined(shapes);
  }
  // One box for all shapes keeps the shading continuous where a sleeve meets a bodice.
  const Rect all = boundsOf(shapes);
  for (const auto& p : shapes) {
    ShapePart& part = s.addPart(shade ? shadeDown(fill, all) : Paint::solid(fill));
    part.path = p;
  }
}

void shine(Shape& s, double cx, double cy, double rx, double ry, double alpha) {
  Path p;
  p.ellipse(cx, cy, rx, ry);
  // The fade uses the larger radius: with rx = 10 and ry = 5 the highlight still has half its
  // alpha at the top edge, where the ellipse cuts it off.
  ShapePart& part = s.addPart(
      Paint::radial(cx, cy, std::max(rx, ry), {{0.0, withAlpha(0xFFFFFFFF, alpha)}, {1.0, withAlpha(0xFFFFFFFF, 0)}}));
  part.path = std::move(p);
}

}  // namespace frk::art
