/*
 * Measures the body's outline and moves a whole set of anchors between coordinate spaces. Placing
 * a figure in a parent and bringing it back to reference units both go through one transform,
 * which scales first and offsets second, so the offset is in the target space's units.
 */
#include "tools/artkit/anchors.h"

#include <algorithm>
#include <array>

namespace frk::art {

double Anchors::bodyHalfWidth(double y) const {
  // Each point holds a height in x and a half width in y, and the heights must run downwards in
  // order. Between a shoulder of 90 at height 200 and a chest of 110 at 300, height 250 gives 100.
  const std::array<Point, 5> pts = {Point{shoulderY, shoulderHalf}, Point{chestY, chestHalf}, Point{waistY, waistHalf},
                                    Point{hipY, hipHalf}, Point{crotchY, hipHalf * 0.92}};
  if (y <= pts.front().x) return pts.front().y;
  for (std::size_t i = 1; i < pts.size(); ++i)
    if (y <= pts[i].x) {
      const double t = (y - pts[i - 1].x) / std::max(1e-9, pts[i].x - pts[i - 1].x);
      return pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t;
    }
  return pts.back().y;
}

namespace {
struct Map {
  double k;
  Point d;
  Point operator()(Point p) const { return {d.x + p.x * k, d.y + p.y * k}; }
  Rect operator()(const Rect& r) const { return {d.x + r.x * k, d.y + r.y * k, r.w * k, r.h * k}; }
  double x(double v) const { return d.x + v * k; }
  double y(double v) const { return d.y + v * k; }
};

Anchors transform(const Anchors& a, double k, Point d) {
  const Map m{k, d};
  // The copy carries over kind, pose, facing and colours. Positions then take scale and offset,
  // lengths the scale alone; a new geometric field must be added below or it keeps its old value.
  Anchors o = a;
  o.scale = a.scale * k;
  o.origin = m(a.origin);
  o.headTop = m(a.headTop);
  o.head = m(a.head);
  o.hair = m(a.hair);
  o.face = m(a.face);
  o.eyeLeft = m(a.eyeLeft);
  o.eyeRight = m(a.eyeRight);
  o.eyeRadius = a.eyeRadius * k;
  o.earLeft = m(a.earLeft);
  o.earRight = m(a.earRight);
  o.mouth = m(a.mouth);
  o.chin = m(a.chin);
  o.neck = m(a.neck);
  o.neckHalf = a.neckHalf * k;
  o.shoulderY = m.y(a.shoulderY);
  o.chestY = m.y(a.chestY);
  o.waistY = m.y(a.waistY);
  o.hipY = m.y(a.hipY);
  o.crotchY = m.y(a.crotchY);
  o.shoulderHalf = a.shoulderHalf * k;
  o.chestHalf = a.chestHalf * k;
  o.waistHalf = a.waistHalf * k;
  o.hipHalf = a.hipHalf * k;
  o.torso = m(a.torso);
  o.waist = m(a.waist);
  o.hips = m(a.hips);
  o.legs = m(a.legs);
  for (auto [src, dst] : {std::pair{&a.armLeft, &o.armLeft}, std::pair{&a.armRight, &o.armRight}}) {
    dst->shoulder = m(src->shoulder);
    dst->elbow = m(src->elbow);
    dst->wrist = m(src->wrist);
    dst->hand = m(src->hand);
    dst->upper = src->upper * k;
    dst->lower = src->lower * k;
    dst->handRadius = src->handRadius * k;
  }
  for (auto [src, dst] : {std::pair{&a.legLeft, &o.legLeft}, std::pair{&a.legRight, &o.legRight}}) {
    dst->hip = m(src->hip);
    dst->knee = m(src->knee);
    dst->ankle = m(src->ankle);
    dst->thigh = src->thigh * k;
    dst->calf = src->calf * k;
  }
  for (auto [src, dst] : {std::pair{&a.footLeft, &o.footLeft}, std::pair{&a.footRight, &o.footRight}}) {
    dst->centre = m(src->centre);
    dst->rx = src->rx * k;
    dst->ry = src->ry * k;
  }
  o.back = m(a.back);
  o.tailBase = m(a.tailBase);
  o.height = a.height * k;
  return o;
}
}  // namespace

Anchors Anchors::mapped(Point offset, double k) const { return transform(*this, k, offset); }

Anchors Anchors::reference() const {
  if (scale == 0) return *this;
  // Undoes toFigure: with scale 0.5 and origin (100, 40), k is 2 and the offset (-200, -80), so a
  // hand at (150, 90) lands on (100, 100) and the origin on (0, 0).
  const double k = 1 / scale;
  return transform(*this, k, Point{-origin.x * k, -origin.y * k});
}

}  // namespace frk::art
