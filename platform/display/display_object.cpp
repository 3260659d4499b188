/*
 * Implements the node's transform, visibility and size on top of the parent chain. Setters drop
 * values that change nothing and raise the shared revision only if the node can be seen on a
 * stage. Conversions between spaces multiply matrices up the chain, bounds are mapped through the
 * result, and width and height are read from those bounds and written back as scales.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace frk {

std::uint64_t DisplayObject::s_revision = 1;

DisplayObject::~DisplayObject() = default;

const char* DisplayObject::typeName() const {
  switch (type()) {
    case NodeType::Shape: return "shape";
    case NodeType::Text: return "text";
    case NodeType::Bitmap: return "bitmap";
    case NodeType::Container: return "container";
    case NodeType::Clip: return "clip";
  }
  return "container";
}

void DisplayObject::setX(double v) {
  if (v != x_) x_ = v, changed();
}
void DisplayObject::setY(double v) {
  if (v != y_) y_ = v, changed();
}
void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}
void DisplayObject::setScaleX(double v) {
  if (v != sx_) sx_ = v, changed();
}
void DisplayObject::setScaleY(double v) {
  if (v != sy_) sy_ = v, changed();
}
void DisplayObject::setScale(double v) {
  setScaleX(v);
  setScaleY(v);
}
void DisplayObject::setRotation(double deg) {
  if (!std::isfinite(deg)) return;
  // Brings the angle into (-180, 180], so equal directions compare equal below. fmod keeps the
  // sign: 270 becomes -90, -270 becomes 90, and -180 becomes 180.
  deg = std::fmod(deg, 360.0);
  if (deg > 180) deg -= 360;
  if (deg <= -180) deg += 360;
  if (deg != rot_) rot_ = deg, changed();
}
void DisplayObject::setAlpha(double a) {
  if (!std::isfinite(a)) return;
  a = std::clamp(a, 0.0, 1.0);
  if (a == alpha_) return;
  // Has to be asked before the change as well: fading from 1 to 0 leaves the node not shown, yet
  // its disappearance needs a redraw.
  const bool wasShown = shownOnStage();
  alpha_ = a;
  if (wasShown || shownOnStage()) ++s_revision;
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  const bool wasShown = shownOnStage();
  visible_ = v;
  if (wasShown || shownOnStage()) ++s_revision;
}

bool DisplayObject::shownOnStage() const {
  const DisplayObject* n = this;
  for (;; n = n->parent_) {
    // The root is checked too, so a hidden or transparent stage hides everything under it.
    if (!n->visible_ || n->alpha_ <= 0) return false;
    if (!n->parent_) break;
  }
  // Comparing the type first spares the dynamic_cast for roots of any other type.
  return n->type() == NodeType::Container && dynamic_cast<const Stage*>(n);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* r = root();
  return r->type() == NodeType::Container ? dynamic_cast<Stage*>(const_cast<DisplayObject*>(r)) : nullptr;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = matrix();
  // Works outwards from the nearest parent and includes the root's own matrix.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
  return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
  if (space == this) return {};
  // The parent is the common case and needs no inversion; other spaces go up to global and back
  // down through the inverse.
  if (space && space == parent_) return matrix();
  const Matrix g = globalMatrix();
  return space ? g.then(space->globalMatrix().inverted()) : g;
}

std::optional<Rect> DisplayObject::boundsIn(const DisplayObject* space) const {
  std::optional<Rect> acc;
  const Matrix m = matrixTo(space);
  if (auto own = ownBounds()) acc = m.mapRect(*own);
  addChildBounds(m, acc);
  return acc;
}

double DisplayObject::width() const {
  // Without a parent this passes null, and the global matrix of a root is its own matrix, so its
  // scale still counts.
  auto b = boundsIn(parent_);
  return b ? b->w : 0;
}

double DisplayObject::height() const {
  auto b = boundsIn(parent_);
  return b ? b->h : 0;
}

namespace {

// The scale along one axis (`scale` now) that makes `o`'s size along it in its parent's space `want`;
// `side` reads that size of a rectangle. None when `want` is no size or `o` has none along the axis.
// Unrotated, the local size sets it exactly; rotated, the parent-space size scales along.
std::optional<double> scaleForSize(const DisplayObject& o, double want, double scale, double (*side)(const Rect&)) {
  if (!std::isfinite(want) || want < 0) return std::nullopt;
  if (o.rotation() == 0) {
    auto local = o.boundsIn(&o);
    if (!local || side(*local) <= 0) return std::nullopt;
    // Independent of the present scale, so it also recovers from a scale of 0. A local width of 50
    // and a wanted 100 give 2, or -2 for a mirrored node.
    return (scale < 0 ? -want : want) / side(*local);
  }
  auto b = o.boundsIn(o.parent());
  const double cur = b ? side(*b) : 0;
  if (cur <= 0) return std::nullopt;
  // Keeps the sign and changes in proportion: a scale of 1 that measures 80 now becomes 0.5 for a
  // wanted 40.
  return scale * (want / cur);
}

}  // namespace

void DisplayObject::setWidth(double w) {
  if (auto s = scaleForSize(*this, w, sx_, [](const Rect& r) { return r.w; })) setScaleX(*s);
}

void DisplayObject::setHeight(double h) {
  if (auto s = scaleForSize(*this, h, sy_, [](const Rect& r) { return r.h; })) setScaleY(*s);
}

bool DisplayObject::hitsOwnContent(Point local) const {
  auto b = ownBounds();
  return b && b->contains(local);
}

void DisplayObject::collectBubblePath(std::vector<std::shared_ptr<void>>& keep, std::vector<EventDispatcher*>& path,
                                      bool bubbles) {
  // `keep` holds owners so that the nodes survive handlers that drop them. Locking the weak
  // pointer yields null, where shared_from_this would throw, for a node that no shared_ptr owns.
  if (auto s = weak_from_this().lock()) keep.push_back(s);
  if (!bubbles) return;
  // The path lists ancestors only, nearest first; the node itself is not added.
  for (Container* p = parent_; p; p = p->parent()) {
    if (auto s = p->weak_from_this().lock()) keep.push_back(s);
    path.push_back(p);
  }
}

}  // namespace frk
