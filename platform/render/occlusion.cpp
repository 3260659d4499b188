#include "platform/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/rect_ops.h"

namespace frk {

namespace {

// Cached leaves are drawn at quarter-pixel phases, so an edge may sit up to an eighth of a pixel off.
constexpr double kPhaseSlack = 0.125 + 1e-6;
constexpr int kMaxCuts = 16;
// Smaller opaque boxes barely help to cover a whole target and would make the union test slow.
constexpr double kMinBoxShare = 1.0 / 16;

bool opaque(const Paint& p) {
  if (p.kind == Paint::Kind::Solid || p.stops.empty()) return (p.argb >> 24) == 0xFF;
  return std::all_of(p.stops.begin(), p.stops.end(), [](const GradientStop& s) { return (s.argb >> 24) == 0xFF; });
}

bool crossesInside(const Rect& hull, const Rect& r) {
  return hull.x < r.right() && hull.right() > r.x && hull.y < r.bottom() && hull.bottom() > r.y;
}

Rect hullOf(std::initializer_list<Point> pts) {
  double l = pts.begin()->x, t = pts.begin()->y, r = l, b = t;
  for (const Point& p : pts) l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  return {l, t, r - l, b - t};
}

// Bounding boxes of the path's segments (control points included, so each holds its curve), with the
// closing line of every subpath, as a fill closes them.
std::vector<Rect> segmentHulls(const Path& path) {
  std::vector<Rect> hulls;
  const auto& c = path.coords();
  std::size_t i = 0;
  Point last{}, start{};
  bool open = false;
  auto closeSubpath = [&] {
    if (open && !(last == start)) hulls.push_back(hullOf({last, start}));
    last = start;
    open = false;
  };
  for (PathOp op : path.ops()) {
    switch (op) {
      case PathOp::Move:
        closeSubpath();
        last = start = {c[i], c[i + 1]};
        open = true;
        i += 2;
        break;
      case PathOp::Line:
        hulls.push_back(hullOf({last, {c[i], c[i + 1]}}));
        last = {c[i], c[i + 1]};
        i += 2;
        break;
      case PathOp::Quad:
        hulls.push_back(hullOf({last, {c[i], c[i + 1]}, {c[i + 2], c[i + 3]}}));
        last = {c[i + 2], c[i + 3]};
        i += 4;
        break;
      case PathOp::Cubic:
        hulls.push_back(hullOf({last, {c[i], c[i + 1]}, {c[i + 2], c[i + 3]}, {c[i + 4], c[i + 5]}}));
        last = {c[i + 4], c[i + 5]};
        i += 6;
        break;
      case PathOp::Close: closeSubpath(); break;
    }
  }
  closeSubpath();
  return hulls;
}

// A rectangle within `r` that the path's fill covers entirely, found by cutting away every segment
// that reaches into it; empty when none is found.
Rect coveredPart(const Path& path, Rect r) {
  for (double v : path.coords())
    if (!std::isfinite(v)) return {};
  const std::vector<Rect> hulls = segmentHulls(path);
  for (int cut = 0; cut <= kMaxCuts; ++cut) {
    auto hit = std::find_if(hulls.begin(), hulls.end(), [&](const Rect& h) { return crossesInside(h, r); });
    if (hit == hulls.end()) {
      // No edge inside: the rectangle is wholly in or wholly out of the fill.
      return path.contains({r.x + r.w / 2, r.y + r.h / 2}) ? r : Rect{};
    }
    if (cut == kMaxCuts) break;
    const Rect& h = *hit;
    const Rect sides[] = {{r.x, r.y, h.x - r.x, r.h},
                          {h.right(), r.y, r.right() - h.right(), r.h},
                          {r.x, r.y, r.w, h.y - r.y},
                          {r.x, h.bottom(), r.w, r.bottom() - h.bottom()}};
    const Rect* best = std::max_element(std::begin(sides), std::end(sides), [](const Rect& a, const Rect& b) {
      return std::max(0.0, a.w) * std::max(0.0, a.h) < std::max(0.0, b.w) * std::max(0.0, b.h);
    });
    if (!(best->w > 0 && best->h > 0)) break;
    r = *best;
  }
  return {};
}

// Whether whole-pixel rectangles jointly cover the whole-pixel `target`.
bool coverAll(const std::vector<Rect>& boxes, const Rect& target) {
  std::vector<double> xs{target.x, target.right()}, ys{target.y, target.bottom()};
  for (const Rect& p : boxes) {
    xs.insert(xs.end(), {std::clamp(p.x, target.x, target.right()), std::clamp(p.right(), target.x, target.right())});
    ys.insert(ys.end(),
              {std::clamp(p.y, target.y, target.bottom()), std::clamp(p.bottom(), target.y, target.bottom())});
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (std::size_t j = 0; j + 1 < ys.size(); ++j)
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const Point mid{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
      if (!std::any_of(boxes.begin(), boxes.end(), [&](const Rect& p) { return p.contains(mid); })) return false;
    }
  return true;
}

bool covers(const Shape& s, const Matrix& m, const Rect& target) {
  if (m.b != 0 || m.c != 0 || m.a == 0 || m.d == 0) return false;
  const auto own = s.ownBounds();
  if (!own) return false;
  const Rect dev = m.mapRect(*own);
  if (dev.x > target.x || dev.y > target.y || dev.right() < target.right() || dev.bottom() < target.bottom())
    return false;
  const Rect want = m.inverted().mapRect(target);
  // At the target's edges only the phase matters: a leaf on a quarter pixel is kept unshifted.
  auto edgeSlack = [](double t) { return std::abs(t * 4 - std::round(t * 4)) > 1e-9 ? kPhaseSlack : 0.0; };
  const double sx = edgeSlack(m.tx), sy = edgeSlack(m.ty);
  std::vector<Rect> boxes;
  for (const ShapePart& p : s.parts()) {
    if (!p.fill || !opaque(*p.fill)) continue;
    auto b = p.path.bounds();
    if (!b) continue;
    const Rect r = coveredPart(p.path, intersected(*b, want));
    if (!(r.w > 0 && r.h > 0)) continue;
    // In whole device pixels, each far enough inside the fill to be fully opaque; past the target's
    // edges nothing shows, so there it only has to reach them.
    const Rect d = m.mapRect(r);
    const double l = d.x <= target.x - sx ? target.x : std::ceil(d.x + kPhaseSlack);
    const double t = d.y <= target.y - sy ? target.y : std::ceil(d.y + kPhaseSlack);
    const double rr = d.right() >= target.right() + sx ? target.right() : std::floor(d.right() - kPhaseSlack);
    const double bb = d.bottom() >= target.bottom() + sy ? target.bottom() : std::floor(d.bottom() - kPhaseSlack);
    const Rect box{l, t, rr - l, bb - t};
    if (box.w > 0 && box.h > 0 && box.w * box.h >= kMinBoxShare * target.w * target.h) boxes.push_back(box);
  }
  return !boxes.empty() && coverAll(boxes, target);
}

void search(const DisplayObject& o, const Matrix& parentToDevice, const Rect& target, const DisplayObject*& found) {
  if (!o.visible() || o.alpha() < 1) return;
  const Matrix m = o.matrix().then(parentToDevice);
  switch (o.type()) {
    case NodeType::Shape:
      if (covers(static_cast<const Shape&>(o), m, target)) found = &o;
      break;
    case NodeType::Container:
    case NodeType::Clip:
      for (const DisplayPtr& child : static_cast<const Container&>(o).children()) search(*child, m, target, found);
      break;
    case NodeType::Text:
    case NodeType::Bitmap: break;
  }
}

}  // namespace

const DisplayObject* findOccluder(const DisplayObject& root, const Matrix& parentToDevice, const Rect& target) {
  if (!(target.w > 0 && target.h > 0)) return nullptr;
  const DisplayObject* found = nullptr;
  search(root, parentToDevice, target, found);
  return found;
}

}  // namespace frk
