/*
 * Stores vector outlines and answers bounds and touch questions about them. A Path is a list of
 * operations beside a flat list of coordinates, and readers walk both in step, so their sizes must
 * agree. Shape combines paths with fills and strokes; its part list may be shared with other
 * holders and is copied before the first part is added. Changes to the part list mark the cached
 * bounds dirty, and ownBounds rebuilds them on demand.
 */
#include "platform/display/shape.h"

#include <cmath>

namespace frk {

Paint Paint::linear(double x0, double y0, double x1, double y1, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Linear;
  p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1;
  p.stops = std::move(stops);
  // Gives a reader of argb alone a single colour; without stops it keeps its default.
  if (!p.stops.empty()) p.argb = p.stops.front().argb;
  return p;
}

Paint Paint::radial(double cx, double cy, double r, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Radial;
  // The centre goes into x0 and y0, the fields a linear gradient uses for its start point.
  p.x0 = cx, p.y0 = cy, p.r = r;
  p.stops = std::move(stops);
  if (!p.stops.empty()) p.argb = p.stops.front().argb;
  return p;
}

Path& Path::moveTo(double x, double y) {
  ops_.push_back(PathOp::Move);
  coords_.insert(coords_.end(), {x, y});
  return *this;
}
Path& Path::lineTo(double x, double y) {
  ops_.push_back(PathOp::Line);
  coords_.insert(coords_.end(), {x, y});
  return *this;
}
Path& Path::quadTo(double cx, double cy, double x, double y) {
  ops_.push_back(PathOp::Quad);
  coords_.insert(coords_.end(), {cx, cy, x, y});
  return *this;
}
Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  ops_.push_back(PathOp::Cubic);
  coords_.insert(coords_.end(), {c1x, c1y, c2x, c2y, x, y});
  return *this;
}
Path& Path::close() {
  ops_.push_back(PathOp::Close);
  return *this;
}
Path& Path::rect(double x, double y, double w, double h) {
  return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}
Path& Path::roundRect(double x, double y, double w, double h, double r) {
  // The radius cannot exceed half the shorter side, or opposite corners would overlap: 100 by 40
  // with r = 30 gets 20. A negative radius becomes 0 and yields a plain rectangle.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  if (r == 0) return rect(x, y, w, h);
  const double k = 0.5522847498 * r;  // cubic approximation of a quarter circle
  moveTo(x + r, y).lineTo(x + w - r, y).cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
  lineTo(x + w, y + h - r).cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
  lineTo(x + r, y + h).cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
  lineTo(x, y + r).cubicTo(x, y + r - k, x + r - k, y, x + r, y);
  return close();
}
Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  const double kx = 0.5522847498 * rx, ky = 0.5522847498 * ry;
  // Starts at the rightmost point and draws four quarter arcs by way of the bottom, left and top,
  // with y pointing down.
  moveTo(cx + rx, cy);
  cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  return close();
}
Path& Path::polygon(const std::vector<Point>& pts) {
  if (pts.empty()) return *this;
  moveTo(pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
  return close();
}

// Replaces the whole path from ready-made lists, but only if the coordinates match the operations:
// Move, Line, Quad, Close need 2 + 2 + 4 + 0 = 8. On a mismatch the old path stays. flattened
// relies on this, as it indexes the coordinates without checking.
bool Path::assign(std::vector<PathOp> ops, std::vector<double> coords) {
  std::size_t need = 0;
  for (PathOp op : ops) {
    switch (op) {
      case PathOp::Move:
      case PathOp::Line: need += 2; break;
      case PathOp::Quad: need += 4; break;
      case PathOp::Cubic: need += 6; break;
      case PathOp::Close: break;
    }
  }
  if (need != coords.size()) return false;
  ops_ = std::move(ops);
  coords_ = std::move(coords);
  return true;
}

std::optional<Rect> Path::bounds() const {
  if (coords_.size() < 2) return std::nullopt;
  double l = coords_[0], t = coords_[1], r = l, b = t;
  // Control points are included, so the box can be larger than a curve but never cuts it. A quad
  // from (0, 0) over (5, 10) to (10, 0) rises only to y = 5, yet the height is 10.
  for (std::size_t i = 0; i + 1 < coords_.size(); i += 2) {
    l = std::min(l, coords_[i]);
    r = std::max(r, coords_[i]);
    t = std::min(t, coords_[i + 1]);
    b = std::max(b, coords_[i + 1]);
  }
  return Rect{l, t, r - l, b - t};
}

std::vector<Path::FlatSubpath> Path::flattened(int curveSteps) const {
  const std::vector<double>& c = coords_;
  std::vector<FlatSubpath> out;
  FlatSubpath cur;
  Point last{}, start{};
  std::size_t i = 0;
  auto flush = [&](bool closed) {
    cur.closed = closed;
    // Empty runs are dropped, so a Move right after a Close adds no subpath.
    if (!cur.points.empty()) out.push_back(std::move(cur));
    cur = {};
  };
  for (PathOp op : ops_) {
    switch (op) {
      case PathOp::Move:
        flush(false);
        last = start = {c[i], c[i + 1]};
        cur.points.push_back(last);
        i += 2;
        break;
      case PathOp::Line:
        last = {c[i], c[i + 1]};
        cur.points.push_back(last);
        i += 2;
        break;
      case PathOp::Quad: {
        const Point p0 = last, p1{c[i], c[i + 1]}, p2{c[i + 2], c[i + 3]};
        // Step 0 would be p0, where the previous operation ended, so sampling begins at 1. With 4
        // steps t is 0.25, 0.5, 0.75 and 1, the last landing on p2.
        for (int s = 1; s <= curveSteps; ++s) {
          const double t = double(s) / curveSteps, u = 1 - t;
          cur.points.push_back(
              {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
        }
        last = p2;
        i += 4;
        break;
      }
      case PathOp::Cubic: {
        const Point p0 = last, p1{c[i], c[i + 1]}, p2{c[i + 2], c[i + 3]}, p3{c[i + 4], c[i + 5]};
        for (int s = 1; s <= curveSteps; ++s) {
          const double t = double(s) / curveSteps, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
          cur.points.push_back(
              {a * p0.x + b * p1.x + cc * p2.x + d * p3.x, a * p0.y + b * p1.y + cc * p2.y + d * p3.y});
        }
        last = p3;
        i += 6;
        break;
      }
      case PathOp::Close:
        flush(true);
        // Closing returns the pen to the start of the subpath, which a curve that follows uses as
        // its p0.
        last = start;
        break;
    }
  }
  // Emits the last subpath when no Close ended it.
  flush(false);
  return out;
}

bool Path::contains(Point p) const {
  bool inside = false;
  // Curves in 12 lines are plenty for touch tests; a subpath of two points encloses nothing.
  for (const auto& sub : flattened(12)) {
    const std::vector<Point>& poly = sub.points;
    if (poly.size() < 3) continue;
    // `b` trails `a` by one and begins at the last point, so the closing edge is tested for open
    // subpaths too.
    for (std::size_t a = 0, b = poly.size() - 1; a < poly.size(); b = a++) {
      const Point& pa = poly[a];
      const Point& pb = poly[b];
      // Counts the edges to the right of the point; an odd number means inside. For (5, 5) in a
      // square from 0 to 10 only the edge at x = 10 counts. The flag runs on across subpaths, so
      // an inner outline cuts a hole. Differing sides in y also rule out a division by zero.
      if ((pa.y > p.y) != (pb.y > p.y) && p.x < (pb.x - pa.x) * (p.y - pa.y) / (pb.y - pa.y) + pa.x) inside = !inside;
    }
  }
  return inside;
}

void Shape::own() {
  if (!shared_) return;
  // The shared list is const and may have other holders, so it is copied before the reference is
  // dropped.
  parts_ = *shared_;
  shared_.reset();
}

void Shape::shareParts(std::shared_ptr<const std::vector<ShapePart>> parts) {
  parts_.clear();
  shared_ = std::move(parts);
  dirty_ = true;
  changed();
}

ShapePart& Shape::addPart(std::optional<Paint> fill, std::optional<Stroke> stroke) {
  // Must precede the push_back, since own() overwrites parts_ with the shared list.
  own();
  dirty_ = true;
  changed();
  parts_.push_back(ShapePart{Path{}, std::move(fill), std::move(stroke)});
  // The path is still empty and is filled through this reference, which a later addPart can
  // invalidate when the list grows.
  return parts_.back();
}

void Shape::clear() {
  // Drops only this shape's reference; other holders keep the list.
  shared_.reset();
  parts_.clear();
  dirty_ = true;
  changed();
}

std::optional<Rect> Shape::ownBounds() const {
  if (!dirty_) return bounds_;
  bounds_.reset();
  for (const auto& p : parts()) {
    auto b = p.path.bounds();
    if (!b) continue;
    if (p.stroke) {
      // Half the stroke lies outside the outline: a width of 4 turns {0, 0, 10, 10} into {-2, -2,
      // 14, 14}.
      const double h = p.stroke->width / 2;
      b = Rect{b->x - h, b->y - h, b->w + 2 * h, b->h + 2 * h};
    }
    bounds_ = bounds_ ? bounds_->united(*b) : *b;
  }
  // An empty result is cached as well, so a shape without content is not measured again.
  dirty_ = false;
  return bounds_;
}

bool Shape::hitsOwnContent(Point local) const {
  auto b = ownBounds();
  // The cached box rejects most misses before any curve is flattened.
  if (!b || !b->contains(local)) return false;
  for (const auto& p : parts()) {
    if (p.fill && p.path.contains(local)) return true;
    if (p.stroke) {
      auto pb = p.path.bounds();
      const double h = std::max(p.stroke->width / 2, 2.0);
      // A part with only a stroke is hit anywhere in its widened box, interior included; one with
      // a fill is judged by the fill alone.
      if (pb && Rect{pb->x - h, pb->y - h, pb->w + 2 * h, pb->h + 2 * h}.contains(local) && !p.fill) return true;
    }
  }
  return false;
}

}  // namespace frk
