// Headwear a theme asks for by name: kanzashi hair ornaments, flower crowns, a shell tiara, party
// hats and fedoras, sitting on the hair above the fringe so the face stays clear.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

namespace {

struct H {
  double x, y, rx, ry;
  // A grow below 1 gives a point inside the hair outline, so an ornament placed there overlaps the
  // hair instead of only touching its edge.
  Point at(double angle, double grow = 1) const { return onEllipse(x, y, rx * grow, ry * grow, angle); }
};
// The anchor box is given by its corner, so half its size is added to reach the centre. A 200 by
// 200 head gives radii of 108 and 106.
H headOf(const Anchors& r) {
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

}  // namespace

// Cuts 0 and 2 of every four share the blossoms, so these come with the darkened sticks, while the
// comb and the fan, on odd cuts, get gold ones.
void drawKanzashi(Pen& p) {
  const H h = headOf(p.r);
  const Point knot = h.at(-M_PI / 2 + 0.55, 0.92);
  // Two lacquered sticks through the hair, crossed above the head.
  Path sticks;
  for (double tilt : {-0.5, 0.25}) {
    const double len = h.rx * 0.95;
    sticks.moveTo(knot.x - std::cos(tilt) * len * 0.5, knot.y - std::sin(tilt) * len * 0.5 + 10);
    sticks.lineTo(knot.x + std::cos(tilt) * len * 0.5, knot.y + std::sin(tilt) * len * 0.5 - 10);
  }
  // The same path is stroked twice: the wider ink stroke goes first and shows as a thin rim around
  // the coloured one.
  p.line_(sticks, p.c.ink, 13);
  p.line_(sticks, p.cut % 2 ? pal::kGold : darker(p.c.main, 0.3), 8);
  switch (p.cut % 4) {
    case 0:
    case 2: {  // a cluster of blossoms with silk dangles
      const Point at = h.at(-0.25, 0.98);
      // The dangles go down before the flowers, which then hide their upper ends. The beads repeat
      // the x and the alternating 16 of the line ends, so change both together.
      Path dangles;
      for (int k = 0; k < 4; ++k)
        dangles.moveTo(at.x - 12 + k * 8, at.y + 10).lineTo(at.x - 16 + k * 10, at.y + 70 + (k % 2) * 16);
      p.line_(dangles, pal::kGold, 3);
      for (int k = 0; k < 4; ++k) {
        Path bead;
        bead.circle(at.x - 16 + k * 10, at.y + 72 + (k % 2) * 16, 5);
        p.trim(bead, p.c.accent ? p.c.accent : pal::kGold);
      }
      flowerAt(p, at, 40, p.c.main, pal::kSunshine);
      flowerAt(p, {at.x - 22, at.y - 16}, 28, lighter(p.c.main, 0.4), pal::kSunshine);
      flowerAt(p, {at.x + 16, at.y - 22}, 26, lighter(p.c.main, 0.2), pal::kSunshine);
      break;
    }
    case 1: {  // a half-moon comb in the hair
      Path comb;
      arcTo(comb, knot.x - 30, knot.y + 20, 46, 34, M_PI, 2 * M_PI, false);
      comb.close();
      p.body(comb);
      Path teethLine;
      teethLine.moveTo(knot.x - 70, knot.y + 22).lineTo(knot.x + 10, knot.y + 22);
      p.line_(teethLine, p.c.accent ? p.c.accent : pal::kGold, 6);
      flowerAt(p, {knot.x - 30, knot.y + 2}, 24, pal::kWhite, pal::kSunshine);
      break;
    }
    default: {  // a round fan-shaped ornament on the side
      const Point at = h.at(-0.3, 0.98);
      Path fan;
      fan.moveTo(at.x, at.y);
      arcTo(fan, at.x, at.y, 40, 40, -M_PI * 0.95, -M_PI * 0.05, true);
      p.body(fan.close());
      Path ribs;
      for (int k = 1; k < 5; ++k) {
        // Four ribs split the fan's 0.9 pi sweep into five equal parts; the straight edges need
        // none. Radius 38 stops them just short of the rim at 40.
        const Point e = onEllipse(at.x, at.y, 38, 38, -M_PI * 0.95 + k * M_PI * 0.9 / 5);
        ribs.moveTo(at.x, at.y).lineTo(e.x, e.y);
      }
      p.seam(ribs, 3);
      Path tassel;
      tassel.moveTo(at.x, at.y).lineTo(at.x + 4, at.y + 60);
      p.line_(tassel, p.c.accent ? p.c.accent : pal::kGold, 5);
      break;
    }
  }
}

void drawFlowerCrown(Pen& p) {
  const H h = headOf(p.r);
  const double lift = -0.08;
  const int n = 7;
  // Leaves along the band first, then the flowers over them.
  std::vector<Path> leaves;
  // Eight leaves for seven flowers, over a slightly wider arc, so that leaves show between the
  // flowers and beyond both ends.
  for (int i = 0; i <= n; ++i) {
    const double a = M_PI * (1.12 + 0.76 * i / n);
    const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, a);
    leaves.push_back(teardrop(q.x, q.y, 8, 30, a + (i % 2 ? 0.9 : -0.9)));
  }
  p.plain(joined(leaves), 0xFF4CB050);
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 puts the last flower exactly at 1.84 pi, so n must stay above 1. With n
    // odd, both end flowers are big ones.
    const double a = M_PI * (1.16 + 0.68 * i / (n - 1));
    const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, a);
    const bool big = i % 2 == 0;
    const Argb petals = big ? p.c.main : (p.cut % 2 ? pal::kWhite : lighter(p.c.main, 0.45));
    flowerAt(p, q, big ? 44 : 32, petals, p.cut % 3 == 2 ? pal::kWhite : pal::kSunshine);
  }
}

void drawShellTiara(Pen& p) {
  const H h = headOf(p.r);
  const double lift = -0.12;
  Path band;
  arcTo(band, h.x, h.y + lift * h.ry, h.rx, h.ry, M_PI * 1.15, M_PI * 1.85, false);
  // The inner edge runs back the other way, joined to the outer one, so that closing the path
  // gives a strip 10 wide.
  arcTo(band, h.x, h.y + lift * h.ry, h.rx - 10, h.ry - 10, M_PI * 1.85, M_PI * 1.15, true);
  p.body(band.close(), 0xFFF5D77A);
  const Point top = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2);
  // The scallop shell standing up at the front, pearls on either side.
  scallopShell(p, {top.x, top.y + 6}, 40, 46, M_PI * 1.05, M_PI * 1.95, 5);
  for (int k = 1; k <= 4; ++k)
    for (double side : {-1.0, 1.0}) {
      // Pearls run from 0.39 to 0.81 radians off the top, shrinking from 7 to 4, and stay within
      // the band, which reaches about 1.1 radians each way.
      const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx - 4, h.ry - 4, -M_PI / 2 + side * (0.25 + k * 0.14));
      p.pearl(q.x, q.y, 8 - k);
    }
  if (p.cut % 2) p.gem(top.x, top.y - 14, 9, p.c.accent ? p.c.accent : pal::kAqua);
}

void drawPartyHat(Pen& p) {
  const H h = headOf(p.r);
  const double tilt = (p.cut % 2 ? 0.22 : -0.18);
  const Point base = h.at(-M_PI / 2 + tilt, 0.9);
  const double w = h.rx * 0.42, tall = h.ry * 0.95;
  // Unit vectors along the hat's axis and across it. Everything on the cone is built from them, so
  // it leans as one piece with the tilt.
  const Point up{std::sin(tilt), -std::cos(tilt)}, side{std::cos(tilt), std::sin(tilt)};
  const Point tip{base.x + up.x * tall, base.y + up.y * tall};
  Path cone;
  cone.polygon({{base.x - side.x * w, base.y - side.y * w}, {base.x + side.x * w, base.y + side.y * w}, tip});
  p.body(cone);
  // Stripes, dots or stars across the cone, and a pompom on the tip.
  const Argb mark = p.c.accent ? p.c.accent : pal::kWhite;
  std::vector<Path> marks;
  for (int k = 1; k <= 3; ++k) {
    const double t = k / 4.0;
    const Point c{base.x + up.x * tall * t, base.y + up.y * tall * t};
    // The cone narrows evenly to the tip, so at t = 0.25 a stripe reaches 0.75 w to each side and
    // ends on the cone's edges.
    const double half = w * (1 - t);
    if (p.cut % 3 == 0) {
      marks.push_back(
          band(Point{c.x - side.x * half, c.y - side.y * half}, Point{c.x + side.x * half, c.y + side.y * half}, 6, 6));
    } else if (p.cut % 3 == 1) {
      Path d;
      d.circle(c.x, c.y, 7);
      marks.push_back(d);
    } else {
      marks.push_back(star(c.x, c.y, 10, 4, 5));
    }
  }
  p.plain(joined(marks), mark);
  Path pom;
  pom.circle(tip.x, tip.y, 16);
  p.trim(pom, mark);
  Path elastic;
  elastic.moveTo(base.x - side.x * w, base.y - side.y * w)
      .quadTo(h.x - h.rx * 0.9, h.y + h.ry * 0.2, h.x - h.rx * 0.6, h.y + h.ry * 0.9);
  p.line_(elastic, withAlpha(p.c.ink, 0.5), 2);
}

void drawFedora(Pen& p) {
  const H h = headOf(p.r);
  const double brimY = h.y - 0.5 * h.ry;
  Path brimShape;
  // The curves pass halfway to their control points, so the middle of the brim spans from 12 above
  // brimY to 20 below it.
  brimShape.moveTo(h.x - h.rx * 1.55, brimY + 6);
  brimShape.quadTo(h.x, brimY - 30, h.x + h.rx * 1.55, brimY + 6);
  brimShape.quadTo(h.x, brimY + 34, h.x - h.rx * 1.55, brimY + 6);
  p.body(brimShape.close());
  Path crown;
  crown.moveTo(h.x - h.rx * 0.82, brimY);
  // The control points rise higher than the end point at the centre, which leaves the dent in the
  // top of the crown.
  crown.cubicTo(h.x - h.rx * 0.9, brimY - h.ry * 0.7, h.x - h.rx * 0.2, brimY - h.ry * 0.62, h.x, brimY - h.ry * 0.5);
  crown.cubicTo(h.x + h.rx * 0.2, brimY - h.ry * 0.62, h.x + h.rx * 0.9, brimY - h.ry * 0.7, h.x + h.rx * 0.82, brimY);
  crown.quadTo(h.x, brimY + 10, h.x - h.rx * 0.82, brimY);
  p.body(crown.close());
  Path ribbon;
  // The ribbon is a little wider than the crown's base and widens upwards with its sides, and it
  // is drawn after the crown so that it wraps over it.
  ribbon.moveTo(h.x - h.rx * 0.84, brimY - 6).quadTo(h.x, brimY + 4, h.x + h.rx * 0.84, brimY - 6);
  ribbon.lineTo(h.x + h.rx * 0.86, brimY - 28).quadTo(h.x, brimY - 18, h.x - h.rx * 0.86, brimY - 28);
  p.trim(ribbon.close(), p.c.accent ? p.c.accent : darker(p.c.main, 0.45));
  if (p.cut % 2) p.trim(teardrop(h.x + h.rx * 0.6, brimY - 20, 6, 40, -M_PI * 0.3), pal::kRed);
}

}  // namespace frk::art
