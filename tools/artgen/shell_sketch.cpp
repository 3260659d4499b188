/*
 * Builds closed outlines, gradients and card-shaped regions, and keeps no state between calls.
 * Card regions share one pipeline: samples() picks positions along a side, cornerInset() tells how
 * far the rounded corner cuts in there, region() clamps two curves to that and returns a ring of
 * points, and the public functions make a path of it. The curves that waveThrough() returns can be
 * passed straight to them.
 */
#include "tools/artgen/shell_sketch.h"

#include <algorithm>
#include <cmath>

#include "tools/artkit/path_kit.h"

namespace frk::artgen {

Path cloudPath(double cx, double baseY, double w) {
  // Bumps left to right: centre offset along the width and radius, both as shares of w.
  struct Bump {
    double x, y, r;
  };
  static constexpr double kBumps[][2] = {{-0.3, 0.19}, {-0.08, 0.25}, {0.16, 0.21}, {0.33, 0.15}};
  std::vector<Bump> bs;
  // The centre is lifted 0.55 of the radius above baseY, so the baseline cuts through the circle.
  // With w = 100 the second bump has radius 25 and its centre 13.75 above the base.
  for (const auto& b : kBumps) bs.push_back({cx + b[0] * w, baseY - b[1] * w * 0.55, b[1] * w});
  const std::size_t n = bs.size();
  // Only the outer arcs between neighbours' crossings, so the outline never crosses itself.
  auto wrap = [](double a) { return a < M_PI / 2 ? a + 2 * M_PI : a; };
  std::vector<double> a0(n, M_PI), a1(n, 2 * M_PI);
  // The first arc starts where the leftmost circle meets the baseline and the last ends at the
  // matching point on the right, so closing the path draws the flat base.
  a0.front() = M_PI - std::asin(std::clamp((baseY - bs.front().y) / bs.front().r, -1.0, 1.0));
  a1.back() = 2 * M_PI + std::asin(std::clamp((baseY - bs.back().y) / bs.back().r, -1.0, 1.0));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Bump &p = bs[i], &q = bs[i + 1];
    const double dx = q.x - p.x, dy = q.y - p.y, d = std::hypot(dx, dy);
    // Circles that coincide, stand apart or lie one inside the other keep the default upper half
    // circle, and d = 0 never reaches the divisions below.
    if (d <= 0 || d >= p.r + q.r || d <= std::abs(p.r - q.r)) continue;
    const double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d), h = std::sqrt(std::max(0.0, p.r * p.r - a * a));
    const double mx = p.x + a * dx / d, my = p.y + a * dy / d;
    Point hit{mx + h * dy / d, my - h * dx / d};
    if (const Point other{mx - h * dy / d, my + h * dx / d}; other.y < hit.y) hit = other;
    // y grows downward, so atan2 is negative above the centre; wrap() lifts such angles, say -45
    // degrees to 315, and the arc then runs forward over the top.
    a1[i] = wrap(std::atan2(hit.y - p.y, hit.x - p.x));
    a0[i + 1] = wrap(std::atan2(hit.y - q.y, hit.x - q.x));
  }
  Path path;
  for (std::size_t i = 0; i < n; ++i) art::arcTo(path, bs[i].x, bs[i].y, bs[i].r, bs[i].r, a0[i], a1[i], i > 0);
  return path.close();
}

Path bushPath(double cx, double cy, double rx, double ry) {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    const double k = i % 2 ? 0.86 : 1.0;
    pts.push_back(art::onEllipse(cx, cy, rx * k, ry * k, -M_PI / 2 + i * M_PI / 5));
  }
  return art::smoothClosed(pts, 0.9);
}

Path flowerPath(double cx, double cy, double r, int petals, double rotation) {
  Path p;
  // Raising the count to three also keeps zero out of the division below.
  petals = std::max(3, petals);
  const double step = 2 * M_PI / petals;
  const double inner = r * 0.45;
  for (int i = 0; i < petals; ++i) {
    const double a0 = rotation + i * step, a1 = a0 + step;
    const Point s = art::onEllipse(cx, cy, inner, inner, a0);
    if (i == 0) p.moveTo(s.x, s.y);
    const Point e = art::onEllipse(cx, cy, inner, inner, a1);
    // Both control points stay inside the petal's own wedge, so neighbours can't overlap and open
    // holes in an even-odd fill. They lie beyond r because a cubic doesn't reach its controls:
    // with five petals the tips come to about 0.88 r.
    const Point c1 = art::onEllipse(cx, cy, r * 1.25, r * 1.25, a0 + step * 0.05);
    const Point c2 = art::onEllipse(cx, cy, r * 1.25, r * 1.25, a1 - step * 0.05);
    p.cubicTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
  }
  return p.close();
}

Path sparklePath(double cx, double cy, double r) {
  Path p;
  const double k = r * 0.16;
  p.moveTo(cx, cy - r);
  p.quadTo(cx + k, cy - k, cx + r, cy);
  p.quadTo(cx + k, cy + k, cx, cy + r);
  p.quadTo(cx - k, cy + k, cx - r, cy);
  p.quadTo(cx - k, cy - k, cx, cy - r);
  return p.close();
}

Path dropPath(double cx, double cy, double r) {
  Path p;
  p.moveTo(cx, cy - r * 2.1);
  p.cubicTo(cx + r * 0.4, cy - r * 1.3, cx + r, cy - r * 0.7, cx + r, cy);
  art::arcTo(p, cx, cy, r, r, 0, M_PI, true);
  p.cubicTo(cx - r, cy - r * 0.7, cx - r * 0.4, cy - r * 1.3, cx, cy - r * 2.1);
  return p.close();
}

Paint vgrad(double y0, double y1, Argb top, Argb bottom) {
  return Paint::linear(0, y0, 0, y1, {{0.0, top}, {1.0, bottom}});
}

Paint vgrad3(double y0, double y1, Argb top, Argb middle, Argb bottom) {
  return Paint::linear(0, y0, 0, y1, {{0.0, top}, {0.5, middle}, {1.0, bottom}});
}

namespace {

// How far a rounded card's edge stands in from its rectangle's at distance `d` along a side `size` long.
double cornerInset(double size, double radius, double d) {
  const double far = size - d;
  // t is how deep the position lies inside a corner, from either end. For size 300 and radius 42,
  // d = 12 gives t = 30 and an inset of about 12.6.
  const double t = d < radius ? radius - d : far < radius ? radius - far : 0;
  if (t <= 0) return 0;
  return radius - std::sqrt(std::max(0.0, radius * radius - t * t));
}

// Sample positions along 0..size, denser where the corners bend.
std::vector<double> samples(double size, double radius) {
  std::vector<double> at;
  const int corner = radius > 0 ? 10 : 0, middle = 24;
  // The cosine turns even 9 degree steps along the corner's arc into positions. Radius 0 leaves a
  // single sample, where max() avoids dividing by zero.
  for (int i = 0; i <= corner; ++i) at.push_back(radius * (1 - std::cos(M_PI / 2 * i / std::max(1, corner))));
  for (int i = 1; i < middle; ++i) at.push_back(radius + (size - 2 * radius) * i / middle);
  for (int i = corner; i >= 0; --i) at.push_back(size - radius * (1 - std::cos(M_PI / 2 * i / std::max(1, corner))));
  return at;
}

// The points between two curves over 0..along, kept inside 0..across and the rounded corners.
std::vector<Point> region(double along, double across, double radius, const std::function<double(double)>& lo,
                          const std::function<double(double)>& hi) {
  const std::vector<double> at = samples(along, radius);
  std::vector<Point> upper, lower;
  for (double u : at) {
    const double inset = cornerInset(along, radius, u);
    // Needs `across` to be at least twice the radius, or the clamp's limits would cross.
    const double a = std::clamp(lo(u), inset, across - inset);
    const double b = std::clamp(hi(u), inset, across - inset);
    upper.push_back({u, a});
    // Where the curves cross, the region shrinks to no height instead of turning inside out.
    lower.push_back({u, std::max(a, b)});
  }
  std::vector<Point> pts = upper;
  pts.insert(pts.end(), lower.rbegin(), lower.rend());
  return pts;
}

}  // namespace

Path cardRegion(double w, double h, double radius, const std::function<double(double)>& top,
                const std::function<double(double)>& bottom) {
  Path p;
  p.polygon(region(w, h, radius, top, bottom));
  return p;
}

Path cardRegionAcross(double w, double h, double radius, const std::function<double(double)>& left,
                      const std::function<double(double)>& right) {
  // The long axis here is y, so the curves are called with y and the points are swapped back
  // afterwards.
  std::vector<Point> pts = region(h, w, radius, left, right);
  for (Point& q : pts) std::swap(q.x, q.y);
  Path p;
  p.polygon(pts);
  return p;
}

Path cardRegion(double size, double radius, const std::function<double(double)>& top,
                const std::function<double(double)>& bottom) {
  return cardRegion(size, size, radius, top, bottom);
}

Path cardRegionAcross(double size, double radius, const std::function<double(double)>& left,
                      const std::function<double(double)>& right) {
  return cardRegionAcross(size, size, radius, left, right);
}

Path cardBand(double size, double radius, double y0, double y1) {
  return cardRegion(
      size, radius, [y0](double) { return y0; }, [y1](double) { return y1; });
}

std::function<double(double)> waveThrough(double size, std::vector<double> heights) {
  // The function below needs a pair of heights, since size() - 2 would wrap round: none gives a
  // flat line at 0, one a flat line at that height.
  if (heights.size() < 2) heights.resize(2, heights.empty() ? 0 : heights.front());
  return [size, heights](double x) {
    const double t = std::clamp(x / size, 0.0, 1.0) * double(heights.size() - 1);
    // At the right end t equals the last index; the cap keeps i + 1 in range and f becomes 1.
    // Heights 10, 20, 30 over 200 give 15 at x = 50.
    const std::size_t i = std::min(heights.size() - 2, std::size_t(t));
    const double f = t - double(i);
    // Cosine easing between neighbours: smooth hills without overshoot.
    const double e = (1 - std::cos(M_PI * f)) / 2;
    return heights[i] + (heights[i + 1] - heights[i]) * e;
  };
}

}  // namespace frk::artgen
