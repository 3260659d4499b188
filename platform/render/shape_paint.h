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

// Walks the edges a fill of `path` is made of: every line and curve, from the point it starts at, and the
// line that closes each subpath back to its start where the path does not. `v` has line(from, to) and
// curve(from, c1, c2, to), all Points.
template <class Visitor>
void walkFilledEdges(const Path& path, Visitor& v) {
  struct Edges {
    Visitor& v;
    Point start{}, last{};
    bool open = false;
    void end() {
      if (open && !(last == start)) v.line(last, start);
      open = false;
    }
    void moveTo(Point p) {
      end();
      last = start = p;
    }
    void lineTo(Point p) {
      open = true;
      v.line(last, p);
      last = p;
    }
    void curveTo(Point c1, Point c2, Point p) {
      open = true;
      v.curve(last, c1, c2, p);
      last = p;
    }
    void close() {
      end();
      last = start;
    }
  } edges{v};
  walkPath(path, edges);
  edges.end();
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
