#pragma once
// Turning shape data into Cairo paths and sources.

#include <cairo.h>

#include "platform/display/shape.h"

namespace frk {

// Walks `path` as Cairo takes it: moves, lines, cubic curves (quadratic ones raised to cubics) and
// closes, each point once. `v` has moveTo(Point), lineTo(Point), curveTo(Point, Point, Point) and close().
template <class Visitor>
void walkPath(const Path& path, Visitor& v) {
  const auto& c = path.coords();
  std::size_t i = 0;
  Point last, start;  // for quadratic curves
  auto at = [&](std::size_t k) { return Point{c[k], c[k + 1]}; };
  for (PathOp op : path.ops()) {
    switch (op) {
      case PathOp::Move:
        last = start = at(i);
        v.moveTo(last);
        i += 2;
        break;
      case PathOp::Line:
        last = at(i);
        v.lineTo(last);
        i += 2;
        break;
      case PathOp::Quad: {
        const Point q = at(i), p = at(i + 2);
        v.curveTo({last.x + 2.0 / 3 * (q.x - last.x), last.y + 2.0 / 3 * (q.y - last.y)},
                  {p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)}, p);
        last = p;
        i += 4;
        break;
      }
      case PathOp::Cubic:
        last = at(i + 4);
        v.curveTo(at(i), at(i + 2), last);
        i += 6;
        break;
      case PathOp::Close:
        v.close();
        last = start;
        break;
    }
  }
}

// Whether every coordinate of `path` is finite.
bool finitePath(const Path& path);

// Replaces cr's current path with `path` (quadratic curves raised to cubics). False, with no path set,
// when a coordinate is not finite.
bool setCairoPath(cairo_t* cr, const Path& path);
// Whether a path is exactly one axis-aligned rectangle.
bool isRectangle(const Path& path);
// Makes `paint` the source, every colour's alpha multiplied by `alpha`.
void setCairoSource(cairo_t* cr, const Paint& paint, double alpha);

}  // namespace frk
