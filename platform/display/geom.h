/*
 * Plain value types for the geometry of the display tree. A Matrix is composed from a node's
 * position, scale and rotation, chained with `then`, and used to map points or the enclosing boxes
 * of rectangles.
 */
#pragma once
// Points, rectangles and affine matrices in the display tree's conventions:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty (the same layout as cairo_matrix_t).

#include <algorithm>
#include <cmath>

namespace frk {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  // Left and top edges belong to the rectangle, right and bottom do not, so a point on a shared
  // edge lies in one neighbour only and a zero-sized rectangle contains nothing.
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool intersects(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
  // An empty rectangle still counts as a position: {0, 0, 0, 0} united with {5, 5, 10, 10} gives
  // {0, 0, 15, 15}. Accumulators therefore start from an empty optional.
  Rect united(const Rect& o) const {
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Scale, then rotate (degrees, clockwise on screen), then translate: a display object's own transform.
  static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
    if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * then `outer`: first this transform, then `outer`.
  Matrix then(const Matrix& o) const {
    // Order matters: scaling by 2 and then moving by 10 takes x = 1 to 12, the reverse takes it to
    // 22.
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
  }

  double determinant() const { return a * d - b * c; }

  Matrix inverted() const {
    const double det = determinant();
    // A scale of 0 has no inverse; the zero matrix sends every point to (0, 0) and avoids dividing
    // by zero.
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  Rect mapRect(const Rect& r) const {
    // All four corners are mapped because rotation or mirroring can make any of them the extreme
    // one. A 10 by 10 square turned by 45 degrees gets a box about 14.14 wide.
    const Point p1 = apply({r.x, r.y}), p2 = apply({r.right(), r.y});
    const Point p3 = apply({r.x, r.bottom()}), p4 = apply({r.right(), r.bottom()});
    const double l = std::min({p1.x, p2.x, p3.x, p4.x}), t = std::min({p1.y, p2.y, p3.y, p4.y});
    const double rr = std::max({p1.x, p2.x, p3.x, p4.x}), bb = std::max({p1.y, p2.y, p3.y, p4.y});
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace frk
