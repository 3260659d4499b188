/*
 * Builds outlines as Path values out of lines and cubic curves. arcTo is the base for capsules,
 * teardrops and reversed ellipses, catmull turns lists of points into smooth curves, and mapped
 * and joined rework the raw operations and coordinates of finished paths. Functions that take a
 * Path by reference append to it, so the current point left by one call is where a connected next
 * call carries on.
 */
#include "tools/artkit/path_kit.h"

#include <cmath>

namespace frk::art {

Point onEllipse(double cx, double cy, double rx, double ry, double angle) {
  return {cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
}

// t is not clamped: values outside 0..1 give points beyond a or b on the same line.
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void arcTo(Path& p, double cx, double cy, double rx, double ry, double a0, double a1, bool connect) {
  const Point start = onEllipse(cx, cy, rx, ry, a0);
  if (connect && !p.empty()) p.lineTo(start.x, start.y);
  else p.moveTo(start.x, start.y);
  const double total = a1 - a0;
  // One cubic covers at most a quarter turn, which keeps the curve close to a true ellipse. The
  // 1e-9 stops rounding from turning a full circle's 4 segments into 5, and a zero sweep still
  // gets one segment.
  const int segs = std::max(1, int(std::ceil(std::abs(total) / (M_PI / 2) - 1e-9)));
  const double step = total / segs;
  // Handle length for a unit circle, about 0.552 for a quarter turn. It takes the sign of step, so
  // the same formula serves arcs in both directions.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double a = a0;
  for (int i = 0; i < segs; ++i) {
    const double b = a + step;
    const double c0 = std::cos(a), s0 = std::sin(a), c1 = std::cos(b), s1 = std::sin(b);
    p.cubicTo(cx + rx * (c0 - k * s0), cy + ry * (s0 + k * c0), cx + rx * (c1 + k * s1), cy + ry * (s1 - k * c1),
              cx + rx * c1, cy + ry * s1);
    a = b;
  }
}

Path ellipseReversed(double cx, double cy, double rx, double ry) {
  Path p;
  arcTo(p, cx, cy, rx, ry, 0, -2 * M_PI, false);
  return p.close();
}

Path rotatedEllipse(double cx, double cy, double rx, double ry, double angle) {
  Path p;
  p.ellipse(0, 0, rx, ry);
  const double c = std::cos(angle), s = std::sin(angle);
  // The ellipse is built around (0, 0) and the matrix turns it before moving it, which makes it
  // spin about its own centre.
  return mapped(p, Matrix{c, s, -s, c, cx, cy});
}

// Only the two end arcs are drawn here; the straight sides are the connecting lines arcTo adds.
// From (0, 0) to (100, 0) with both radii 10, the outline starts at (0, -10), runs to (100, -10),
// rounds (110, 0), returns to (0, 10) and rounds (-10, 0).
Path capsule(Point a, Point b, double ra, double rb) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double ang = std::atan2(dy, dx);
  Path p;
  // Down one side, round the far end, back along the other side, round the near end.
  const Point a1 = onEllipse(a.x, a.y, ra, ra, ang - M_PI / 2);
  p.moveTo(a1.x, a1.y);
  arcTo(p, b.x, b.y, rb, rb, ang - M_PI / 2, ang + M_PI / 2, true);
  arcTo(p, a.x, a.y, ra, ra, ang + M_PI / 2, ang + 3 * M_PI / 2, true);
  return p.close();
}

namespace {
// The current point must already be pts[0], and the callers' size checks keep n from being 0. A
// tension of 0 puts the control points on the ends, giving straight lines.
void catmull(Path& p, const std::vector<Point>& pts, bool closed, double tension) {
  const std::size_t n = pts.size();
  auto at = [&](long i) -> const Point& {
    // The remainder of a negative number is negative in C++, hence the second modulo: with 4
    // points, index -1 becomes 3. An open curve repeats its end points instead.
    if (closed) return pts[std::size_t(((i % long(n)) + long(n)) % long(n))];
    return pts[std::size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  const long segs = closed ? long(n) : long(n) - 1;
  const double t = tension / 6.0;
  for (long i = 0; i < segs; ++i) {
    const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    p.cubicTo(p1.x + (p2.x - p0.x) * t, p1.y + (p2.y - p0.y) * t, p2.x - (p3.x - p1.x) * t, p2.y - (p3.y - p1.y) * t,
              p2.x, p2.y);
  }
}
}  // namespace

void smoothClosed(Path& p, const std::vector<Point>& pts, double tension) {
  if (pts.size() < 3) return;
  p.moveTo(pts[0].x, pts[0].y);
  catmull(p, pts, true, tension);
  p.close();
}

Path smoothClosed(const std::vector<Point>& pts, double tension) {
  Path p;
  smoothClosed(p, pts, tension);
  return p;
}

void smoothOpen(Path& p, const std::vector<Point>& pts, bool connect, double tension) {
  // Too few points leave p untouched, without even a move.
  if (pts.size() < 2) return;
  if (connect && !p.empty()) p.lineTo(pts[0].x, pts[0].y);
  else p.moveTo(pts[0].x, pts[0].y);
  catmull(p, pts, false, tension);
}

Path star(double cx, double cy, double outer, double inner, int points, double rotation) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between outer and inner, starting straight up when rotation is 0. Five
    // points give ten corners, 36 degrees apart.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Path p;
  return p.polygon(pts);
}

Path plusShape(Point c, double reach, double thick) {
  // thick is a fraction of reach: reach 10 and thick 0.3 give arms 6 wide and 20 from tip to tip.
  const double s = reach, t = reach * thick;
  Path x;
  x.polygon({{c.x - t, c.y - s},
             {c.x + t, c.y - s},
             {c.x + t, c.y - t},
             {c.x + s, c.y - t},
             {c.x + s, c.y + t},
             {c.x + t, c.y + t},
             {c.x + t, c.y + s},
             {c.x - t, c.y + s},
             {c.x - t, c.y + t},
             {c.x - s, c.y + t},
             {c.x - s, c.y - t},
             {c.x - t, c.y - t}});
  return x;
}

Path heart(double cx, double cy, double s) {
  // `s` is the overall width; the point sits at the bottom.
  const double h = s * 0.5;
  Path p;
  p.moveTo(cx, cy - h * 0.45);
  p.cubicTo(cx, cy - h * 1.05, cx - s * 0.55, cy - h * 1.05, cx - s * 0.5, cy - h * 0.25);
  p.cubicTo(cx - s * 0.46, cy + h * 0.3, cx - s * 0.12, cy + h * 0.6, cx, cy + h * 0.95);
  p.cubicTo(cx + s * 0.12, cy + h * 0.6, cx + s * 0.46, cy + h * 0.3, cx + s * 0.5, cy - h * 0.25);
  p.cubicTo(cx + s * 0.55, cy - h * 1.05, cx, cy - h * 1.05, cx, cy - h * 0.45);
  return p.close();
}

Path teardrop(double cx, double cy, double radius, double length, double angle) {
  // length runs to the centre of the round end, so the drop's full extent from its tip is length +
  // radius.
  const Point c{cx + length * std::cos(angle), cy + length * std::sin(angle)};
  const Point s1 = onEllipse(c.x, c.y, radius, radius, angle - M_PI / 2);
  const Point s2 = onEllipse(c.x, c.y, radius, radius, angle + M_PI / 2);
  // The sides bow outwards a little so the drop looks full rather than conical.
  const double bx = (c.x - cx) * 0.15, by = (c.y - cy) * 0.15;
  Path p;
  p.moveTo(cx, cy);
  p.quadTo((cx + s1.x) / 2 + bx, (cy + s1.y) / 2 + by, s1.x, s1.y);
  arcTo(p, c.x, c.y, radius, radius, angle - M_PI / 2, angle + M_PI / 2, true);
  p.quadTo((cx + s2.x) / 2 + bx, (cy + s2.y) / 2 + by, cx, cy);
  return p.close();
}

std::vector<Path> petals(double cx, double cy, double radius, int count, double petalRx, double petalRy,
                         double rotation) {
  std::vector<Path> out;
  for (int i = 0; i < count; ++i) {
    const double a = rotation + i * 2 * M_PI / count;
    // Turning each petal by its own angle makes petalRx the radial half-length. radius is the
    // distance to the petals' centres, so radius 10 with petalRx 9 spans 1 to 19.
    out.push_back(rotatedEllipse(cx + radius * std::cos(a), cy + radius * std::sin(a), petalRx, petalRy, a));
  }
  return out;
}

void scallopTo(Path& p, Point a, Point b, int bumps, double depth) {
  if (p.empty()) p.moveTo(a.x, a.y);
  else p.lineTo(a.x, a.y);
  bumps = std::max(1, bumps);
  const double dx = (b.x - a.x) / bumps, dy = (b.y - a.y) / bumps;
  const double len = std::hypot(dx, dy);
  // With a equal to b there is no direction to bulge in, and the division below would be by zero.
  if (len == 0) return;
  // The bulge points to the left of travel: (dy, -dx) turned to unit length.
  const double nx = dy / len * depth, ny = -dx / len * depth;
  for (int i = 0; i < bumps; ++i) {
    const Point s{a.x + dx * i, a.y + dy * i}, e{a.x + dx * (i + 1), a.y + dy * (i + 1)};
    // A cubic reaches three quarters of its handles' height, so 1.33 * depth makes the bulge peak
    // at depth.
    p.cubicTo(s.x + nx * 1.33, s.y + ny * 1.33, e.x + nx * 1.33, e.y + ny * 1.33, e.x, e.y);
  }
}

Path mapped(const Path& p, const Matrix& m) {
  std::vector<double> c = p.coords();
  for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
    // Coordinates are a flat x, y list, control points included. Mapping those along with the end
    // points is enough to transform the curves, while the operations stay the same.
    const Point q = m.apply({c[i], c[i + 1]});
    c[i] = q.x;
    c[i + 1] = q.y;
  }
  Path out;
  out.assign(p.ops(), std::move(c));
  return out;
}

Path joined(const std::vector<Path>& paths) {
  std::vector<PathOp> ops;
  std::vector<double> coords;
  for (const Path& p : paths) {
    // Operations and coordinates must be appended in the same path order, as each operation takes
    // its numbers from the list in sequence.
    ops.insert(ops.end(), p.ops().begin(), p.ops().end());
    coords.insert(coords.end(), p.coords().begin(), p.coords().end());
  }
  Path out;
  out.assign(std::move(ops), std::move(coords));
  return out;
}

}  // namespace frk::art
