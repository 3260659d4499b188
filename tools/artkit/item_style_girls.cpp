// Clothes and things the girls' themes ask for by name: a bride's bouquet and pearls; a snow parka with
// its mittens, a knitted sweater and fur boots for the snow; a hero's suit, cape and mask; a pirate's
// hat, blouse and cutlass; a cowgirl's shirt, boots, neckerchief and six-shooter; fatigues, cargo
// trousers, a cap, dog tags and a rifle for the camp; a flower basket, a blossom wreath, a spring
// blouse and a beach ball; a flamenco outfit and a flower for the hair.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_style_girls.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

using namespace girls;

namespace {

// How much larger than life the stage draws held things, about the hand (item.cpp).
constexpr double kHeldGrowth = 1.3;

// A five-petal flower's outline as one closed curve, petals bulging out between notches.
Path fivePetals(Point c, double size) {
  Path f;
  const double in = size * 0.22, out = size * 0.95;
  for (int k = 0; k < 5; ++k) {
    const double a0 = k * 2 * M_PI / 5 - M_PI / 2, a1 = a0 + 2 * M_PI / 5;
    const Point p0 = onEllipse(c.x, c.y, in, in, a0), p1 = onEllipse(c.x, c.y, in, in, a1);
    const Point c0 = onEllipse(c.x, c.y, out, out, a0 + 0.12), c1 = onEllipse(c.x, c.y, out, out, a1 - 0.12);
    if (k == 0) f.moveTo(p0.x, p0.y);
    f.cubicTo(c0.x, c0.y, c1.x, c1.y, p1.x, p1.y);
  }
  return f.close();
}

// Little flowers at points: every flower's petals in one part and every middle in another.
void blossoms(Pen& p, const std::vector<Point>& at, double size, Argb petals, Argb middle) {
  std::vector<Path> flowers, hearts;
  for (const Point& c : at) {
    flowers.push_back(fivePetals(c, size));
    hearts.push_back(Path().circle(c.x, c.y, size * 0.2));
  }
  flat(*p.s, joined(flowers), petals, withAlpha(p.c.ink, 0.5), 1.5);
  p.plain(joined(hearts), middle);
}

// Points spread over a garment's front between two heights, each `margin` inside its edge.
std::vector<Point> spreadOver(const Anchors& r, double y0, double y1, double ease, double step, double margin,
                              int seed) {
  std::vector<Point> out;
  int row = 0;
  for (double y = y0; y <= y1; y += step, ++row) {
    const double half = clothHalf(r, y, ease) - margin;
    for (double x = -half + ((row + seed) % 2) * step * 0.5; x <= half; x += step) out.push_back({x, y});
  }
  return out;
}

// Camouflage: patches in two shades over the given points, one part per shade.
void camo(Pen& p, const std::vector<Point>& at, double size, Argb a, Argb b) {
  std::vector<Path> one, two;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const double turn = std::fmod(i * 1.7, M_PI);
    (i % 2 ? two : one).push_back(rotatedEllipse(at[i].x, at[i].y, size, size * 0.55, turn));
  }
  p.plain(joined(one), a);
  p.plain(joined(two), b);
}

// Points down both arms from `from` to `to` of the way to the wrist.
std::vector<Point> downTheArms(const Anchors& r, double from, double to, int n) {
  std::vector<Point> out;
  for (const Arm* a : {&r.armLeft, &r.armRight})
    for (int k = 0; k < n; ++k) {
      const double t = from + (to - from) * (n == 1 ? 0.5 : double(k) / (n - 1));
      const double l1 = std::hypot(a->elbow.x - a->shoulder.x, a->elbow.y - a->shoulder.y);
      const double l2 = std::hypot(a->wrist.x - a->elbow.x, a->wrist.y - a->elbow.y);
      const double d = t * (l1 + l2);
      out.push_back(d <= l1 ? lerp(a->shoulder, a->elbow, d / l1) : lerp(a->elbow, a->wrist, (d - l1) / l2));
    }
  return out;
}

// A mitten over each hand, its thumb turned in.
void mittens(Pen& p, Argb colour) {
  std::vector<Path> both;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    const double in = a->hand.x < 0 ? 1 : -1, R = a->handRadius;
    both.push_back(Path().ellipse(a->hand.x, a->hand.y + 2, R * 1.05, R * 1.35));
    both.push_back(rotatedEllipse(a->hand.x + in * R * 0.9, a->hand.y - R * 0.2, R * 0.4, R * 0.62, -in * 0.5));
  }
  p.merged(both, colour);
  Path rib;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight})
    rib.moveTo(a->hand.x - a->handRadius, a->hand.y - a->handRadius * 0.9)
        .lineTo(a->hand.x + a->handRadius, a->hand.y - a->handRadius * 0.9);
  p.line_(rib, lighter(colour, 0.45), 7);
}

// Ruffles: tiers of scalloped skirt from `top` to `hem`, each wider than the last.
void ruffleTiers(Pen& p, double top, double hem, double half0, double half1, int tiers, Argb colour) {
  const double step = (hem - top) / tiers;
  for (int k = 0; k < tiers; ++k) {
    const double y0 = top + k * step - 8, y1 = top + (k + 1) * step;
    const double half = half0 + (half1 - half0) * (k + 1) / tiers;
    Path tier;
    const double w0 = half0 + (half1 - half0) * k / tiers - 8;
    tier.moveTo(-w0, y0).lineTo(w0, y0).lineTo(half, y1);
    scallopTo(tier, {half, y1}, {-half, y1}, std::max(4, int(half / 26)), -12);
    p.body(tier.close(), k % 2 ? lighter(colour, 0.12) : colour);
  }
}

// `want` where it stands out on `ground`, else a shade that does.
Argb against(Argb ground, Argb want) {
  if (std::abs(luminance(ground) - luminance(want)) > 0.22) return want;
  return luminance(ground) > 0.55 ? darker(ground, 0.5) : pal::kWhite;
}

// Polka dots over the given points, in one part.
void dots(Pen& p, const std::vector<Point>& at, double radius, Argb colour) {
  Path d;
  for (const Point& q : at) d.circle(q.x, q.y, radius);
  p.plain(d, colour);
}

}  // namespace

namespace girls {

void straps(Pen& p, Argb colour) {
  const Anchors& r = p.r;
  const double y0 = r.chestY - 26;
  Path s;
  for (double side : {-1.0, 1.0})
    s.moveTo(side * r.shoulderHalf * 0.52, r.shoulderY).lineTo(side * (r.bodyHalfWidth(y0) + 1) * 0.62, y0 + 14);
  p.line_(s, p.c.ink, 11);
  p.line_(s, colour, 7);
}

}  // namespace girls

// ---- the wedding ---------------------------------------------------------------------------------

void drawBrideBouquet(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, blush = p.c.accent ? p.c.accent : 0xFFFFC8D8;
  // A posy of roses over a ruff of leaves, held before the hip, its ribbons falling from the stems.
  const Point c{h.x - 12, h.y - 50};
  const double R = cut == 1 ? 60 : 52;
  Path ribbons;
  ribbons.moveTo(h.x - 4, h.y + 10).quadTo(h.x - 26, h.y + 60, h.x - 12, h.y + 124);
  ribbons.moveTo(h.x + 4, h.y + 10).quadTo(h.x + 24, h.y + 70, h.x + 18, h.y + 130);
  p.line_(ribbons, p.c.ink, 11);
  p.line_(ribbons, blush, 7);
  p.body(Path().roundRect(h.x - 11, h.y - 20, 22, 46, 8), 0xFF6CA85A);
  std::vector<Path> leaves;
  for (int k = 0; k < 10; ++k) leaves.push_back(teardrop(c.x, c.y, R * 0.17, R * 0.98, k * M_PI / 5 + 0.2));
  if (cut == 1)  // a cascade trailing down past the hand
    for (int k = 0; k < 3; ++k)
      leaves.push_back(teardrop(c.x + 6 - k * 6, c.y + R * 0.8 + k * 36, 16, 46, M_PI / 2 + 0.2 * (k - 1)));
  // The leaves cross only under the roses, so they are painted as one part, without an outline: stroking
  // their crossings would cost more than the rest of the bouquet.
  p.plain(joined(leaves), 0xFF4F8F42);
  // Seven roses: the middle one and three round it in the main colour, the other three in the second.
  std::vector<Path> one, two;
  Path swirls;
  const double rr = R * 0.3;
  for (int k = 0; k < 7; ++k) {
    const Point q = k == 0 ? c : onEllipse(c.x, c.y, R * 0.6, R * 0.6, k * M_PI / 3);
    (k == 0 || k % 2 || cut == 0 ? one : two).push_back(Path().circle(q.x, q.y, rr));
    arcTo(swirls, q.x, q.y, rr * 0.55, rr * 0.55, 0.3, 4.6, false);
  }
  flat(*p.s, joined(one), main, withAlpha(p.c.ink, 0.7), 2.5);
  if (!two.empty()) flat(*p.s, joined(two), blush, withAlpha(p.c.ink, 0.7), 2.5);
  p.line_(swirls, withAlpha(darker(main, 0.35), 0.8), 3);
  if (cut == 3) {  // pearl sprays among the roses
    std::vector<Path> pearls;
    for (int k = 0; k < 6; ++k) {
      const Point q = onEllipse(c.x, c.y, R * 0.95, R * 0.95, k * M_PI / 3 + M_PI / 6);
      pearls.push_back(Path().circle(q.x, q.y, 6));
    }
    flat(*p.s, joined(pearls), pal::kWhite, withAlpha(p.c.ink, 0.5), 1.5);
  }
  fingers(p);
}

void drawPearlString(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  // A strand of pearls round the neck (two on odd cuts, a choker on the last), every pearl in one part
  // and their lustre in another.
  const Argb pearl = p.c.main;
  std::vector<Path> beads, lustre;
  auto strand = [&](double cy, double rx, double ry, int n, double rad) {
    for (int k = 0; k < n; ++k) {
      const Point q = onEllipse(0, cy, rx, ry, M_PI * (0.12 + 0.76 * k / (n - 1)));
      beads.push_back(Path().circle(q.x, q.y, rad));
      lustre.push_back(Path().circle(q.x - rad * 0.35, q.y - rad * 0.35, rad * 0.3));
    }
  };
  if (cut == 3) {
    strand(r.shoulderY - 40, r.neckHalf + 4, 26, 7, 6.5);
  } else {
    strand(r.shoulderY - 30, r.neckHalf + 38, 66, 10, 7.5);
    if (cut % 2) strand(r.shoulderY - 30, r.neckHalf + 54, 96, 12, 7);
  }
  if (cut == 2) {  // a drop pearl at the front
    const double y = r.shoulderY + 36 + 16;
    beads.push_back(Path().ellipse(0, y, 12, 15));
    lustre.push_back(Path().circle(-4, y - 6, 4));
  }
  flat(*p.s, joined(beads), pearl, darker(pearl, 0.35), 2);
  p.plain(joined(lustre), withAlpha(pal::kWhite, 0.85));
}

void drawBlossomWreath(Pen& p) {
  const Head h = headOf(p.r);
  const int cut = p.cut % 4;
  const int n = cut % 2 ? 9 : 7;
  const double cy = h.y - 0.1 * h.ry;
  // Blossoms along a band over the hair, big and small in turn, with leaves between: three parts.
  std::vector<Path> leaves, big, small, hearts;
  for (int i = 0; i < n; ++i) {
    const double a = M_PI * (1.14 + 0.72 * i / (n - 1));
    const Point q = onEllipse(h.x, cy, h.rx, h.ry, a);
    const bool large = i % 2 == 0;
    (large ? big : small).push_back(fivePetals(q, large ? 30 : 22));
    hearts.push_back(Path().circle(q.x, q.y, large ? 7 : 5));
    if (i + 1 < n) {
      const Point l = onEllipse(h.x, cy, h.rx * 1.02, h.ry * 1.02, a + M_PI * 0.36 / (n - 1));
      leaves.push_back(teardrop(l.x, l.y, 7, 26, a + (i % 2 ? 0.9 : -0.9) - M_PI / 2));
    }
  }
  p.plain(joined(leaves), 0xFF4CB050);
  flat(*p.s, joined(big), p.c.main, withAlpha(p.c.ink, 0.6), 2);
  flat(*p.s, joined(small), cut >= 2 ? lighter(p.c.main, 0.5) : pal::kWhite, withAlpha(p.c.ink, 0.6), 2);
  p.plain(joined(hearts), cut == 1 ? pal::kWhite : pal::kSunshine);
  if (cut == 3) {  // ribbons trailing at the side
    const Point end = onEllipse(h.x, cy, h.rx, h.ry, M_PI * 1.86);
    Path ribbons;
    ribbons.moveTo(end.x, end.y).quadTo(end.x + 30, end.y + 60, end.x + 14, end.y + 120);
    ribbons.moveTo(end.x, end.y).quadTo(end.x + 10, end.y + 70, end.x - 8, end.y + 130);
    p.line_(ribbons, p.c.accent ? p.c.accent : pal::kPink, 7);
  }
}

// ---- the snow -----------------------------------------------------------------------------------

void drawSnowParka(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double hem = cut % 2 ? r.kneeY() - 10 : r.crotchY + 36;
  const Argb main = p.c.main, fur = 0xFFFFF6E8;
  // The hood hangs behind the neck, its rim in fur.
  Path hoodBack;
  hoodBack.moveTo(-r.shoulderHalf * 0.9, r.shoulderY + 14);
  hoodBack.cubicTo(-r.shoulderHalf * 1.05, r.shoulderY - 80, r.shoulderHalf * 1.05, r.shoulderY - 80,
                   r.shoulderHalf * 0.9, r.shoulderY + 14);
  p.body(hoodBack.close(), darker(main, 0.08));
  p.merged(withSleeves({bodice(r, {hem, 0, 22, cut % 2 ? 26.0 : 10.0, Neck::High, 0, Hem::Straight})}, r, 1.0, 17),
           main);
  // Quilting: the puffs of the coat across the body and down the sleeves, one stroke.
  Path quilt;
  for (double y = r.chestY - 10; y < hem - 20; y += 58) {
    const double half = clothHalf(r, y, 22) - 6;
    quilt.moveTo(-half, y).quadTo(0, y + 10, half, y);
  }
  for (const Point& q : downTheArms(r, 0.3, 0.85, 3)) quilt.moveTo(q.x - 24, q.y).lineTo(q.x + 24, q.y + 4);
  p.seam(quilt, 3.5);
  // The zip or the toggles down the front.
  Path front;
  front.moveTo(0, r.shoulderY - 26).lineTo(0, hem - 4);
  p.line_(front, darker(main, 0.3), 4);
  if (cut == 2)
    for (int k = 0; k < 3; ++k) p.trim(Path().roundRect(-16, r.chestY + k * 64 - 6, 32, 12, 6), 0xFFB07A50);
  if (cut == 3) p.trim(bandAcross(r, r.waistY - 10, r.waistY + 14, 24), darker(main, 0.25));
  // The fur: round the neck, at the cuffs, and the mittens on both hands.
  const double furHalf = r.neckHalf + 52, furTop = r.shoulderY - 30, furBottom = r.shoulderY + 18;
  Path collarFur;
  collarFur.moveTo(-furHalf, furBottom);
  scallopTo(collarFur, {-furHalf, furBottom}, {furHalf, furBottom}, 6, -12);
  collarFur.lineTo(furHalf * 0.8, furTop);
  scallopTo(collarFur, {furHalf * 0.8, furTop}, {-furHalf * 0.8, furTop}, 5, -10);
  p.trim(collarFur.close(), fur);
  cuffs(p, 1.0, 20, fur);
  mittens(p, p.c.accent ? p.c.accent : lighter(main, 0.35));
}

void drawKnitSweater(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.waistY + 44;
  const int cut = p.cut % 4;
  p.merged(withSleeves({bodice(r, {hem, 0, 12, 4, Neck::Round, 8, Hem::Straight})}, r, 0.99, 11), p.c.main);
  const Argb knit = against(p.c.main, p.c.accent ? p.c.accent : pal::kWhite);
  // Ribbing at the hem, the cuffs and the neck (a roll neck on every other cut).
  p.trim(bandAcross(r, hem - 22, hem, 14), darker(p.c.main, 0.12));
  cuffs(p, 0.99, 13, darker(p.c.main, 0.12));
  if (cut % 2)
    p.trim(Path().roundRect(-r.neckHalf - 8, r.shoulderY - 44, 2 * r.neckHalf + 16, 50, 16), darker(p.c.main, 0.08));
  switch (cut) {
    case 0: {  // snowflakes
      Path flakes;
      for (const Point& q : {Point{-32, r.chestY + 10}, Point{34, r.chestY + 40}, Point{-6, r.waistY - 20}}) {
        for (int k = 0; k < 3; ++k) {
          const double a = k * M_PI / 3;
          flakes.moveTo(q.x - std::cos(a) * 20, q.y - std::sin(a) * 20)
              .lineTo(q.x + std::cos(a) * 20, q.y + std::sin(a) * 20);
        }
      }
      p.line_(flakes, knit, 5);
      break;
    }
    case 1: {  // a fair-isle band of zigzags across the chest
      Path band;
      const double y = r.chestY + 6, half = clothHalf(r, y, 12) - 4;
      band.moveTo(-half, y);
      for (int i = 0; i < 12; ++i) band.lineTo(-half + (i + 0.5) * half / 6, y + (i % 2 ? 14 : -14));
      band.lineTo(half, y);
      p.line_(band, knit, 6);
      dots(p, {{-40, y + 30}, {0, y + 30}, {40, y + 30}, {-20, y - 30}, {20, y - 30}}, 6, knit);
      break;
    }
    case 2: {  // cables down the front
      Path cables;
      for (double x : {-30.0, 30.0}) {
        cables.moveTo(x, r.shoulderY + 30);
        for (double y = r.shoulderY + 30; y < hem - 30; y += 36) cables.quadTo(x + 14, y + 18, x, y + 36);
      }
      p.line_(cables, lighter(p.c.main, 0.3), 7);
      break;
    }
    default:  // a row of hearts
      for (int k = -1; k <= 1; ++k) p.plain(heart(k * 40, r.chestY + 30, 30), knit);
      break;
  }
}

void drawFurBoots(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    p.merged({shaft(s, p.cut % 2 ? 0.6 : 0.72, 13), shoeShape(s, 14, 12, 6)});
    const Point top = alongLeg(s.leg, p.cut % 2 ? 0.6 : 0.72);
    const double rad = legRadiusAt(s.leg, p.cut % 2 ? 0.6 : 0.72) + 20;
    Path fur;
    fur.moveTo(top.x - rad, top.y + 22);
    scallopTo(fur, {top.x - rad, top.y + 22}, {top.x + rad, top.y + 22}, 4, -12);
    fur.lineTo(top.x + rad, top.y - 8);
    scallopTo(fur, {top.x + rad, top.y - 8}, {top.x - rad, top.y - 8}, 4, -10);
    p.trim(fur.close(), 0xFFFFF6E8);
    p.trim(sole(s, 12, 10), darker(p.c.main, 0.4));
    if (p.cut % 4 >= 2)
      p.trim(Path().circle(top.x + s.out * rad * 0.7, top.y + 30, 14), p.c.accent ? p.c.accent : pal::kWhite);
  }
}

// ---- the hero -----------------------------------------------------------------------------------

void drawHeroSuit(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, accent = p.c.accent ? p.c.accent : pal::kGold;
  const double hem = r.waistY + 50;
  const bool sleeves = cut % 2 == 0;
  p.merged(withSleeves({bodice(r, {hem, 0, 4, 0, Neck::High, 0, Hem::Straight})}, r, sleeves ? 0.99 : 0.0, 4), main);
  // Side panels of the other colour, and gloves at the wrists.
  std::vector<Path> panels;
  for (double side : {-1.0, 1.0}) {
    Path s;
    const double y0 = r.chestY + 20, x0 = side * (clothHalf(r, y0, 4) - 2), x1 = side * (clothHalf(r, hem, 4) - 2);
    s.moveTo(x0, y0)
        .quadTo(side * (r.waistHalf - 10), r.waistY, side * (std::abs(x1) - 26), hem)
        .lineTo(x1, hem)
        .quadTo(side * (r.waistHalf + 6), r.waistY, x0, y0);
    panels.push_back(s.close());
  }
  p.plain(joined(panels), darker(main, 0.25));
  if (sleeves) cuffs(p, 0.99, 8, accent);
  // The emblem on the chest: a badge with a star, a bolt, a heart or wings.
  const Point c{0, r.chestY + 14};
  Path badge;
  if (cut < 2)
    badge.polygon(
        {{c.x - 44, c.y - 30}, {c.x + 44, c.y - 30}, {c.x + 30, c.y + 20}, {c.x, c.y + 42}, {c.x - 30, c.y + 20}});
  else badge.circle(c.x, c.y, 40);
  p.trim(badge, accent);
  const Argb mark = darker(main, 0.05);
  switch (cut) {
    case 0: p.trim(star(c.x, c.y - 2, 28, 12, 5), mark); break;
    case 1:
      p.trim(Path().polygon({{c.x + 8, c.y - 30},
                             {c.x - 18, c.y + 4},
                             {c.x - 2, c.y + 4},
                             {c.x - 10, c.y + 34},
                             {c.x + 18, c.y - 6},
                             {c.x + 2, c.y - 6}}),
             mark);
      break;
    case 2: p.trim(heart(c.x, c.y, 44), mark); break;
    default:
      for (double side : {-1.0, 1.0})
        p.trim(teardrop(c.x + side * 6, c.y + 4, 9, 34, side < 0 ? M_PI * 1.1 : -M_PI * 0.1), mark);
      break;
  }
}

void drawHeroCape(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double hem = r.kneeY() + 90 + (cut == 2 ? 40 : 0), half = r.hipHalf + 120;
  const Argb main = p.c.main;
  Path cape;
  cape.moveTo(-r.shoulderHalf - 4, r.shoulderY);
  cape.cubicTo(-r.shoulderHalf - 30, r.waistY, -half, hem - 200, -half, hem);
  switch (cut) {
    case 0: cape.quadTo(0, hem + 30, half, hem); break;
    case 1: {  // a pointed hem
      for (int i = 1; i <= 5; ++i)
        cape.lineTo(-half + (i - 0.5) * 2 * half / 5, hem + 40).lineTo(-half + i * 2 * half / 5, hem);
      break;
    }
    case 2: scallopTo(cape, {-half, hem}, {half, hem}, 6, -24); break;
    default: {  // a bat's hem
      for (int i = 1; i <= 4; ++i) {
        const double x0 = -half + (i - 1) * half / 2, x1 = -half + i * half / 2;
        cape.quadTo((x0 + x1) / 2, hem - 50, x1, hem);
      }
      break;
    }
  }
  cape.cubicTo(half, hem - 200, r.shoulderHalf + 30, r.waistY, r.shoulderHalf + 4, r.shoulderY);
  cape.close();
  p.body(cape, main);
  // A standing collar behind the neck.
  Path collarPath;
  collarPath.moveTo(-r.shoulderHalf + 6, r.shoulderY + 4).lineTo(-r.neckHalf - 50, r.shoulderY - 70);
  collarPath.quadTo(0, r.shoulderY - 36, r.neckHalf + 50, r.shoulderY - 70)
      .lineTo(r.shoulderHalf - 6, r.shoulderY + 4)
      .close();
  p.body(collarPath, darker(main, 0.18));
  Path fold;
  for (double side : {-1.0, 1.0})
    fold.moveTo(side * (r.shoulderHalf + 30), r.waistY)
        .quadTo(side * (half - 40), hem - 160, side * (half - 30), hem - 6);
  p.seam(fold, 3);
}

void drawHeroMask(Pen& p) {
  const Anchors& r = p.r;
  const Point L = r.eyeLeft, R = r.eyeRight;
  const double e = r.eyeRadius, y = (L.y + R.y) / 2;
  const int cut = p.cut % 4;
  Path m;
  const double wing = cut == 1 ? 34 : cut == 2 ? 12 : 0;
  m.moveTo(L.x - e * 2.8, y - e * 0.2 - wing);
  m.quadTo(L.x - e * 1.6, y - e * 2.0, 0, y - e * 1.3);
  if (cut == 2) m.lineTo(-10, y - e * 2.2).lineTo(0, y - e * 1.6).lineTo(10, y - e * 2.2);
  m.quadTo(R.x + e * 1.6, y - e * 2.0, R.x + e * 2.8, y - e * 0.2 - wing);
  m.quadTo(R.x + e * 2.2, y + e * 1.9, R.x, y + e * 1.6).quadTo(e, y + e * 1.2, 0, y + e * 0.5);
  m.quadTo(-e, y + e * 1.2, L.x, y + e * 1.6).quadTo(L.x - e * 2.2, y + e * 1.9, L.x - e * 2.8, y - e * 0.2 - wing);
  m.close();
  p.body(withEyeHoles(m, r, 1.25, 1.15));
  if (cut == 3) {  // the tails of a mask tied at the back
    Path tails;
    tails.moveTo(L.x - e * 2.7, y).quadTo(L.x - e * 4, y + 30, L.x - e * 4.2, y + 80);
    tails.moveTo(R.x + e * 2.7, y).quadTo(R.x + e * 4, y + 30, R.x + e * 4.2, y + 80);
    p.line_(tails, p.c.main, 10);
  }
}

// ---- the pirate ---------------------------------------------------------------------------------

void drawTricorn(Pen& p) {
  const Head h = headOf(p.r);
  const int cut = p.cut % 4;
  const double base = h.y - 0.42 * h.ry;
  Path hat;
  if (cut < 2) {  // a wide bicorne, front on
    hat.moveTo(h.x - h.rx * 1.5, base + 6);
    hat.quadTo(h.x, base + h.ry * 0.36, h.x + h.rx * 1.5, base + 6);
    hat.cubicTo(h.x + h.rx * 1.2, base - h.ry * 0.7, h.x + h.rx * 0.4, base - h.ry * 1.0, h.x, base - h.ry * 0.92);
    hat.cubicTo(h.x - h.rx * 0.4, base - h.ry * 1.0, h.x - h.rx * 1.2, base - h.ry * 0.7, h.x - h.rx * 1.5, base + 6);
  } else {  // a tricorn: two upturned sides and a point at the front
    hat.moveTo(h.x - h.rx * 1.35, base - h.ry * 0.25);
    hat.quadTo(h.x - h.rx * 0.6, base + h.ry * 0.1, h.x, base + h.ry * 0.3);
    hat.quadTo(h.x + h.rx * 0.6, base + h.ry * 0.1, h.x + h.rx * 1.35, base - h.ry * 0.25);
    hat.quadTo(h.x + h.rx * 0.9, base - h.ry * 0.85, h.x + h.rx * 0.35, base - h.ry * 0.6);
    hat.quadTo(h.x, base - h.ry * 0.95, h.x - h.rx * 0.35, base - h.ry * 0.6);
    hat.quadTo(h.x - h.rx * 0.9, base - h.ry * 0.85, h.x - h.rx * 1.35, base - h.ry * 0.25);
  }
  p.body(hat.close());
  const Argb trim = p.c.accent ? p.c.accent : pal::kGold;
  Path edge;
  if (cut < 2)
    edge.moveTo(h.x - h.rx * 1.36, base - 8)
        .cubicTo(h.x - h.rx * 1.05, base - h.ry * 0.6, h.x + h.rx * 1.05, base - h.ry * 0.6, h.x + h.rx * 1.36,
                 base - 8);
  else
    edge.moveTo(h.x - h.rx * 1.2, base - h.ry * 0.22)
        .quadTo(h.x, base + h.ry * 0.22, h.x + h.rx * 1.2, base - h.ry * 0.22);
  p.line_(edge, trim, 8);
  // The skull and crossbones, or a plume.
  const Point c{h.x, base - h.ry * (cut < 2 ? 0.42 : 0.28)};
  if (cut % 2 == 0) {
    p.merged(
        {band({c.x - 34, c.y - 20}, {c.x + 34, c.y + 26}, 6, 6), band({c.x + 34, c.y - 20}, {c.x - 34, c.y + 26}, 6, 6),
         Path().circle(c.x, c.y - 6, 22), Path().roundRect(c.x - 13, c.y + 6, 26, 16, 5)},
        pal::kWhite);
    dots(p, {{c.x - 8, c.y - 8}, {c.x + 8, c.y - 8}}, 5.5, 0xFF2E2A36);
  } else {
    const Argb plume = p.c.accent ? lighter(p.c.accent, 0.2) : pal::kRed;
    p.body(teardrop(h.x + h.rx * 0.6, base - h.ry * 0.35, 20, 120, -M_PI * 0.72), plume);
    p.trim(Path().circle(h.x + h.rx * 0.6, base - h.ry * 0.35, 12), trim);
  }
  // An eye patch on its string under the hat, over the figure's right eye.
  if (cut % 2 == 0) {
    const Point e = p.r.eyeLeft;
    Path string;
    string.moveTo(h.x - h.rx * 0.98, e.y - 20).lineTo(h.x + h.rx * 0.95, base + 18);
    p.line_(string, 0xFF2E2A36, 5);
    p.body(Path().ellipse(e.x, e.y + 2, p.r.eyeRadius * 1.45, p.r.eyeRadius * 1.3), 0xFF2E2A36);
  }
}

void drawPirateBlouse(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double hem = r.waistY + 40;
  const Argb main = p.c.main, sash = p.c.accent ? p.c.accent : pal::kRed;
  p.merged(withSleeves({bodice(r, {hem, 0, 14, 8, Neck::Vee, 74})}, r, 0.93, 15, 18), main);
  // Lacing down the open neck.
  Path lace;
  const double y0 = r.shoulderY + 6;
  for (int k = 0; k < 4; ++k) {
    const double y = y0 + k * 16, w = 24 - k * 5;
    lace.moveTo(-w, y).lineTo(w - 4, y + 14).moveTo(w, y).lineTo(-w + 4, y + 14);
  }
  p.line_(lace, 0xFF6A4A2A, 3.5);
  // Frilled cuffs at the wrists.
  Path frills;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    const Point w = alongArm(*a, 0.93);
    scallopTo(frills, {w.x - 34, w.y + 6}, {w.x + 34, w.y + 6}, 4, 9);
  }
  p.line_(frills, lighter(main, 0.5), 8);
  switch (cut) {
    case 1: stripesOn(p, r.chestY + 20, hem - 30, 4, 14, withAlpha(sash, 0.8)); break;
    case 2: {  // a black waistcoat over it
      std::vector<Path> vest = {panel(r, -1, r.waistY + 30, 30, 16, 0), panel(r, 1, r.waistY + 30, 30, 16, 0)};
      p.merged(vest, 0xFF2E2A36);
      buttonsDown(p, -40, r.chestY + 20, r.waistY, 3, pal::kGold);
      break;
    }
    case 3: {  // a laced bodice
      p.trim(bandAcross(r, r.chestY + 30, r.waistY + 30, 16), 0xFF6A4A2A);
      Path laces;
      for (int k = 0; k < 5; ++k) laces.moveTo(-12, r.chestY + 44 + k * 22).lineTo(12, r.chestY + 56 + k * 22);
      p.line_(laces, pal::kCream, 3);
      break;
    }
    default: break;
  }
  // The sash round the waist, its ends hanging at the side.
  if (cut != 3) {
    p.trim(bandAcross(r, r.waistY - 18, r.waistY + 22, 17), sash);
    const double x = clothHalf(r, r.waistY, 14) - 10;
    p.trim(teardrop(x, r.waistY + 10, 13, 90, M_PI * 0.46), darker(sash, 0.1));
    p.trim(teardrop(x - 8, r.waistY + 10, 12, 74, M_PI * 0.62), sash);
  }
}

void drawCutlass(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb steel = 0xFFE4ECF4, metal = p.c.main;
  // The blade rises out and away from the body, clear of the face.
  const Point tip{h.x + 70, h.y - 280};
  Path blade;
  if (cut == 1) {  // a slim rapier
    blade.polygon({{h.x - 5, h.y - 30}, {h.x + 5, h.y - 30}, {tip.x + 3, tip.y}, {tip.x - 2, tip.y + 2}});
  } else {  // a curved cutlass, a sabre or a broad blade
    const double w = cut == 3 ? 26 : 18;
    blade.moveTo(h.x - w * 0.5, h.y - 30);
    blade.quadTo(h.x - 10, h.y - 180, tip.x, tip.y);
    blade.quadTo(h.x + w + 30, h.y - 160, h.x + w * 0.6, h.y - 30);
  }
  p.body(blade.close(), steel);
  Path edgeShine;
  edgeShine.moveTo(h.x, h.y - 50).quadTo(h.x + 4, h.y - 170, tip.x - 6, tip.y + 20);
  p.line_(edgeShine, withAlpha(pal::kWhite, 0.8), 3);
  // The guard, the grip and the pommel.
  if (cut == 0) {
    Path basket;
    basket.moveTo(h.x - 40, h.y - 30).quadTo(h.x - 50, h.y + 20, h.x - 4, h.y + 40);
    basket.lineTo(h.x + 8, h.y + 30).quadTo(h.x - 28, h.y + 12, h.x - 24, h.y - 22).close();
    p.body(basket, metal);
  }
  p.body(Path().roundRect(h.x - 36, h.y - 36, 72, 14, 6), metal);
  p.body(Path().roundRect(h.x - 8, h.y - 24, 16, 56, 5), 0xFF6A3A2A);
  p.trim(Path().circle(h.x, h.y + 38, 10), metal);
  if (cut == 2) {
    Path tassel;
    tassel.moveTo(h.x, h.y + 44).quadTo(h.x - 14, h.y + 80, h.x - 6, h.y + 110);
    p.line_(tassel, p.c.accent ? p.c.accent : pal::kRed, 7);
  }
  fingers(p);
}

// ---- the ranch ----------------------------------------------------------------------------------

void drawWesternShirt(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double hem = r.waistY + 30;
  const Argb main = p.c.main, check = p.c.accent ? p.c.accent : pal::kWhite;
  p.merged(withSleeves({bodice(r, {hem, 0, 9, 0, Neck::Vee, 26})}, r, cut == 3 ? 0.32 : 0.97, 7), main);
  // Plaid or gingham: lines across and down, in one stroke each.
  Path across, down;
  for (double y = r.shoulderY + 30; y < hem - 6; y += 30) {
    const double half = clothHalf(r, y, 9) - 3;
    across.moveTo(-half, y).lineTo(half, y);
  }
  for (double x = -r.chestHalf; x <= r.chestHalf; x += 30) down.moveTo(x, r.shoulderY + 14).lineTo(x * 1.04, hem - 4);
  p.line_(across, withAlpha(check, 0.45), cut == 1 ? 12 : 6);
  p.line_(down, withAlpha(darker(main, 0.3), 0.5), cut == 1 ? 12 : 4);
  // The pointed yoke, fringed on one cut.
  Path yoke;
  yoke.moveTo(-r.shoulderHalf - 4, r.shoulderY + 16)
      .lineTo(-r.chestHalf * 0.5, r.shoulderY + 44)
      .lineTo(-r.neckHalf, r.shoulderY + 62);
  yoke.lineTo(-r.neckHalf, r.shoulderY - 2).lineTo(-r.neckHalf - 10, r.shoulderY - 4).close();
  yoke.moveTo(r.shoulderHalf + 4, r.shoulderY + 16)
      .lineTo(r.chestHalf * 0.5, r.shoulderY + 44)
      .lineTo(r.neckHalf, r.shoulderY + 62);
  yoke.lineTo(r.neckHalf, r.shoulderY - 2).lineTo(r.neckHalf + 10, r.shoulderY - 4).close();
  p.trim(yoke, darker(main, 0.22));
  if (cut == 2) {
    Path fringe;
    for (int k = 0; k <= 8; ++k) {
      const double t = k / 8.0;
      for (double side : {-1.0, 1.0}) {
        const Point a = lerp({side * (r.shoulderHalf + 4), r.shoulderY + 16}, {side * r.neckHalf, r.shoulderY + 62}, t);
        fringe.moveTo(a.x, a.y).lineTo(a.x, a.y + 22);
      }
    }
    p.line_(fringe, 0xFFB08A5A, 4);
  }
  collar(p, darker(main, 0.1));
  std::vector<Path> snaps;
  for (int k = 0; k < 4; ++k) snaps.push_back(Path().circle(0, r.shoulderY + 74 + k * 34, 6));
  flat(*p.s, joined(snaps), pal::kWhite, withAlpha(p.c.ink, 0.6), 2);
  if (cut == 3) {  // tied in a knot at the waist
    Path knot;
    knot.moveTo(-6, hem - 20)
        .quadTo(-40, hem + 20, -26, hem + 40)
        .lineTo(-4, hem + 10)
        .quadTo(30, hem + 36, 24, hem + 44)
        .lineTo(10, hem - 16)
        .close();
    p.body(knot, main);
  }
  cuffs(p, cut == 3 ? 0.32 : 0.97, 8, darker(main, 0.22));
}

void drawWesternBoots(Pen& p) {
  const int cut = p.cut % 4;
  for (const FootSide& s : feet(p.r)) {
    const double fromT = 0.5;
    p.merged({shaft(s, fromT, 9), shoeShape(s, 10, 8, 18)});
    const Point top = alongLeg(s.leg, fromT);
    const double rad = legRadiusAt(s.leg, fromT) + 9;
    // The scalloped top with its dip at the front, and the pull tabs.
    Path notch;
    notch.polygon({{top.x - rad, top.y - 2},
                   {top.x, top.y + 26},
                   {top.x + rad, top.y - 2},
                   {top.x + rad, top.y - 6},
                   {top.x - rad, top.y - 6}});
    p.trim(notch, darker(p.c.main, 0.25));
    // Stitching on the shaft: a swirl, a star, a heart or a flame.
    const Point mid = alongLeg(s.leg, 0.72);
    const Argb stitch = p.c.accent ? p.c.accent : pal::kCream;
    switch (cut) {
      case 0: {
        Path swirl;
        swirl.moveTo(mid.x, mid.y + 40).cubicTo(mid.x - 30, mid.y, mid.x + 30, mid.y - 20, mid.x, mid.y - 50);
        swirl.moveTo(mid.x, mid.y + 10).quadTo(mid.x + 22, mid.y - 4, mid.x + 16, mid.y - 26);
        p.line_(swirl, stitch, 4);
        break;
      }
      case 1: p.trim(star(mid.x, mid.y - 10, 20, 8, 5), stitch); break;
      case 2: p.trim(heart(mid.x, mid.y - 10, 30), stitch); break;
      default: {
        Path flame;
        flame.moveTo(mid.x - 16, mid.y + 40)
            .quadTo(mid.x - 20, mid.y - 10, mid.x, mid.y - 50)
            .quadTo(mid.x + 20, mid.y - 10, mid.x + 16, mid.y + 40);
        p.line_(flame, stitch, 4);
        break;
      }
    }
    // A spur sticking out at the heel of every other cut.
    if (cut % 2) {
      const Point c = s.f.centre;
      Path spur;
      spur.moveTo(s.leg.ankle.x + s.out * (s.leg.calf + 8), s.leg.ankle.y + 6)
          .lineTo(c.x + s.out * (s.f.rx + 6), s.leg.ankle.y + 2);
      p.line_(spur, pal::kSilver, 5);
      p.trim(star(c.x + s.out * (s.f.rx + 12), s.leg.ankle.y, 11, 5, 6), pal::kSilver);
    }
  }
}

void drawNeckerchief(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double y = r.shoulderY - 10;
  Path kerchief;
  kerchief.moveTo(-r.neckHalf - 30, y)
      .quadTo(0, y + 18, r.neckHalf + 30, y)
      .lineTo(8, y + 104)
      .quadTo(0, y + 110, -8, y + 104)
      .close();
  p.body(kerchief);
  // The knot at the side and its two ends.
  const Point k{r.neckHalf + 20, y + 2};
  p.trim(teardrop(k.x, k.y, 9, 46, M_PI * 0.3), darker(p.c.main, 0.1));
  p.trim(teardrop(k.x, k.y, 9, 40, M_PI * 0.1), p.c.main);
  p.trim(Path().circle(k.x, k.y, 10), darker(p.c.main, 0.12));
  const Argb print = p.c.accent ? p.c.accent : pal::kWhite;
  switch (cut) {
    case 0: {  // paisley drops
      std::vector<Path> drops;
      for (const Point& q : {Point{-24, y + 22}, Point{20, y + 26}, Point{-2, y + 52}, Point{0, y + 80}})
        drops.push_back(teardrop(q.x, q.y, 6, 16, M_PI * 0.35));
      p.plain(joined(drops), print);
      break;
    }
    case 1: {
      Path border;
      border.moveTo(-r.neckHalf - 18, y + 10).lineTo(0, y + 92).lineTo(r.neckHalf + 18, y + 10);
      p.line_(border, print, 5);
      break;
    }
    case 2:
      dots(p, {{-22, y + 20}, {18, y + 24}, {-4, y + 46}, {4, y + 74}, {-36, y + 12}, {34, y + 14}}, 5, print);
      break;
    default: p.plain(star(0, y + 46, 20, 8, 5), print); break;
  }
}

void drawSixShooter(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb steel = cut == 2 ? pal::kGold : pal::kSilver, grip = p.c.main;
  // Held low by the grip, the barrel pointing out and down, away from the body.
  const double len = cut == 1 ? 120 : cut == 3 ? 56 : 90;
  Path barrel;
  barrel.moveTo(h.x + 10, h.y - 34)
      .lineTo(h.x + 20 + len, h.y - 30)
      .lineTo(h.x + 20 + len, h.y - 14)
      .lineTo(h.x + 10, h.y - 14)
      .close();
  p.body(barrel, steel);
  p.body(Path().roundRect(h.x - 8, h.y - 44, 40, 36, 12), steel);  // the cylinder
  Path flutes;
  flutes.moveTo(h.x, h.y - 32).lineTo(h.x + 26, h.y - 32).moveTo(h.x, h.y - 20).lineTo(h.x + 26, h.y - 20);
  p.seam(flutes, 3);
  Path handle;
  handle.moveTo(h.x - 12, h.y - 14)
      .lineTo(h.x + 12, h.y - 14)
      .quadTo(h.x + 10, h.y + 30, h.x - 4, h.y + 50)
      .lineTo(h.x - 26, h.y + 44)
      .quadTo(h.x - 10, h.y + 20, h.x - 12, h.y - 14);
  p.body(handle.close(), grip);
  Path hammer;
  hammer.polygon({{h.x - 10, h.y - 40}, {h.x - 26, h.y - 56}, {h.x - 16, h.y - 36}});
  p.trim(hammer, darker(steel, 0.3));
  Path guard;
  guard.moveTo(h.x + 2, h.y - 14).quadTo(h.x + 6, h.y + 14, h.x + 26, h.y - 14);
  p.line_(guard, darker(steel, 0.3), 4);
  if (cut == 2) p.plain(star(h.x - 10, h.y + 16, 9, 4, 5), pal::kWhite);
  fingers(p);
}

// ---- the camp -----------------------------------------------------------------------------------

void drawCamoShirt(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, a = darker(main, 0.32), b = mix(main, 0xFF8A6A3A, 0.45);
  const bool jacket = p.kind.type == ItemType::Jacket;
  const double hem = jacket ? r.hipY + 16 : r.waistY + 34;
  const double length = jacket || cut % 2 == 0 ? 0.97 : 0.42;
  if (jacket) p.merged(withSleeves({panel(r, -1, hem, 22, 14, 30), panel(r, 1, hem, 22, 14, 30)}, r, length, 12), main);
  else p.merged(withSleeves({bodice(r, {hem, 0, 11, 0, Neck::Vee, 30})}, r, length, 9), main);
  std::vector<Point> at = spreadOver(r, r.shoulderY + 40, hem - 26, jacket ? 14 : 11, 46, 26, cut);
  for (const Point& q : downTheArms(r, 0.15, length - 0.12, length > 0.6 ? 4 : 2)) at.push_back(q);
  camo(p, at, 20, a, b);
  // Two breast pockets with flaps, a name tape and the rolled cuffs of a short sleeve.
  for (double side : {-1.0, 1.0}) {
    pocket(p, side * r.chestHalf * 0.5, r.chestY + 24, 44, 40);
    p.trim(Path().roundRect(side * r.chestHalf * 0.5 - 25, r.chestY - 2, 50, 14, 4), darker(main, 0.15));
  }
  if (cut >= 2) p.plain(Path().roundRect(-r.chestHalf * 0.5 - 22, r.chestY - 22, 44, 12, 3), pal::kCream);
  cuffs(p, length, jacket ? 13 : 10, darker(main, 0.15));
  if (!jacket) collar(p, darker(main, 0.1));
}

void drawCargoTrousers(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double length = cut == 3 ? 0.4 : 0.96;
  const Argb main = p.c.main;
  p.merged(trousers(r, r.waistY - 4, length, 13, cut == 2 ? -4 : 4), main);
  std::vector<Point> at;
  for (const Leg* l : {&r.legLeft, &r.legRight})
    for (double t = 0.08; t < length - 0.05; t += 0.17) {
      const Point q = alongLeg(*l, t);
      at.push_back({q.x + ((int(t * 10) % 2) ? 8 : -8), q.y});
    }
  at.push_back({0, r.hipY - 10});
  if (cut != 1) camo(p, at, 20, darker(main, 0.3), mix(main, 0xFF8A6A3A, 0.45));
  // Cargo pockets on the outside of the thighs, and a webbing belt.
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    const double out = l->hip.x < 0 ? -1 : 1;
    const Point q = alongLeg(*l, 0.32);
    p.trim(Path().roundRect(q.x + out * 18 - 22, q.y - 30, 44, 58, 6), darker(main, 0.12));
    p.trim(Path().roundRect(q.x + out * 18 - 24, q.y - 34, 48, 14, 4), darker(main, 0.22));
  }
  p.trim(bandAcross(r, r.waistY - 6, r.waistY + 12, 14), 0xFF4A4A3A);
  p.trim(Path().roundRect(-16, r.waistY - 8, 32, 22, 4), pal::kSilver);
  if (cut == 2)  // bloused over the boots
    for (const Leg* l : {&r.legLeft, &r.legRight}) {
      const Point e = alongLeg(*l, 0.9);
      p.trim(Path().roundRect(e.x - l->calf - 16, e.y - 6, 2 * (l->calf + 16), 24, 8), darker(main, 0.1));
    }
}

void drawArmyCap(Pen& p) {
  const Head h = headOf(p.r);
  const int cut = p.cut % 4;
  const double base = h.y - 0.4 * h.ry;
  const Argb main = p.c.main, badge = p.c.accent ? p.c.accent : pal::kGold;
  Point badgeAt{h.x, base - h.ry * 0.3};
  switch (cut) {
    case 0: {  // a patrol cap: a flat-topped crown and a short peak
      Path crown;
      crown.moveTo(h.x - h.rx * 0.92, base + 6)
          .lineTo(h.x - h.rx * 0.8, base - h.ry * 0.62)
          .quadTo(h.x, base - h.ry * 0.7, h.x + h.rx * 0.8, base - h.ry * 0.62);
      crown.lineTo(h.x + h.rx * 0.92, base + 6).quadTo(h.x, base + 16, h.x - h.rx * 0.92, base + 6);
      p.body(crown.close());
      camo(p,
           {{h.x - h.rx * 0.45, base - h.ry * 0.4},
            {h.x + h.rx * 0.5, base - h.ry * 0.22},
            {h.x + h.rx * 0.1, base - h.ry * 0.12}},
           18, darker(main, 0.3), mix(main, 0xFF8A6A3A, 0.45));
      Path peak;
      peak.moveTo(h.x - h.rx * 0.9, base + 4)
          .quadTo(h.x, base + h.ry * 0.3, h.x + h.rx * 0.9, base + 4)
          .quadTo(h.x, base + 18, h.x - h.rx * 0.9, base + 4);
      p.body(peak.close(), darker(main, 0.15));
      break;
    }
    case 1: {  // a beret pulled to one side
      p.body(rotatedEllipse(h.x - h.rx * 0.2, base - h.ry * 0.2, h.rx * 1.1, h.ry * 0.36, 0.14));
      p.trim(Path().roundRect(h.x - h.rx * 0.95, base - 4, h.rx * 1.9, 18, 8), darker(main, 0.3));
      badgeAt = {h.x + h.rx * 0.45, base - h.ry * 0.18};
      break;
    }
    case 2: {  // a side cap
      Path cap;
      cap.moveTo(h.x - h.rx * 0.9, base + 4)
          .lineTo(h.x - h.rx * 0.7, base - h.ry * 0.42)
          .quadTo(h.x, base - h.ry * 0.3, h.x + h.rx * 0.8, base - h.ry * 0.46);
      cap.lineTo(h.x + h.rx * 0.9, base + 4).quadTo(h.x, base + 12, h.x - h.rx * 0.9, base + 4);
      p.body(cap.close());
      Path fold;
      fold.moveTo(h.x - h.rx * 0.86, base - 10).quadTo(h.x, base - 2, h.x + h.rx * 0.86, base - 10);
      p.seam(fold, 3);
      badgeAt = {h.x - h.rx * 0.5, base - h.ry * 0.16};
      break;
    }
    default: {  // a peaked officer's cap with its cord
      p.body(Path().ellipse(h.x, base - h.ry * 0.42, h.rx * 1.15, h.ry * 0.26));
      Path band;
      band.moveTo(h.x - h.rx * 0.86, base - h.ry * 0.36)
          .lineTo(h.x + h.rx * 0.86, base - h.ry * 0.36)
          .lineTo(h.x + h.rx * 0.9, base + 4)
          .quadTo(h.x, base + 14, h.x - h.rx * 0.9, base + 4);
      p.body(band.close(), darker(main, 0.3));
      Path peak;
      peak.moveTo(h.x - h.rx * 0.8, base + 2).quadTo(h.x, base + h.ry * 0.28, h.x + h.rx * 0.8, base + 2).close();
      p.body(peak, 0xFF2E2A36);
      Path cord;
      cord.moveTo(h.x - h.rx * 0.8, base - 4).quadTo(h.x, base + 6, h.x + h.rx * 0.8, base - 4);
      p.line_(cord, badge, 5);
      badgeAt = {h.x, base - h.ry * 0.2};
      break;
    }
  }
  p.trim(star(badgeAt.x, badgeAt.y, 15, 6.5, 5), badge);
}

void drawDogTags(Pen& p) {
  const Anchors& r = p.r;
  Path chain;
  chain.moveTo(-r.neckHalf - 6, r.shoulderY - 8).quadTo(-r.neckHalf, r.chestY - 10, 0, r.chestY + 12);
  chain.quadTo(r.neckHalf, r.chestY - 10, r.neckHalf + 6, r.shoulderY - 8);
  p.line_(chain, darker(p.c.main, 0.3), 4);
  // Two tags, one over the other at a tilt, stamped with lines.
  const Point at{0, r.chestY + 30};
  const double tilt = p.cut % 2 ? 0.2 : -0.15;
  for (int k = 1; k >= 0; --k) {
    const Matrix m = Matrix::compose(at.x + k * 12, at.y + k * 6, 1, 1, (tilt + k * 0.3) * 180 / M_PI);
    p.body(mapped(Path().roundRect(-17, -24, 34, 48, 10), m));
  }
  Path stamp;
  stamp.moveTo(-8, at.y - 8)
      .lineTo(8, at.y - 8)
      .moveTo(-8, at.y)
      .lineTo(6, at.y)
      .moveTo(-8, at.y + 8)
      .lineTo(4, at.y + 8);
  p.seam(stamp, 2.5);
  if (p.cut % 4 >= 2) p.plain(star(at.x, at.y + 14, 6, 2.5, 5), pal::kWhite);
}

void drawFieldRifle(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  // Carried upright at the side, the stock by the hip and the muzzle above the shoulder, out past the arm.
  const Point butt{h.x + 20, h.y + 130}, muzzle{h.x + 70, h.y - 280};
  const Argb wood = p.c.main, metal = 0xFF3A3A44;
  auto along = [&](double t) { return lerp(butt, muzzle, t); };
  const Point ax{(muzzle.y - butt.y), -(muzzle.x - butt.x)};
  const double len = std::hypot(ax.x, ax.y);
  const Point n{ax.x / len, ax.y / len};
  auto side = [&](Point q, double d) { return Point{q.x + n.x * d, q.y + n.y * d}; };
  Path stock;
  const Point s0 = along(0.0), s1 = along(0.36);
  stock.polygon({side(s0, -22), side(s0, 20), side(s1, 12), side(s1, -12)});
  p.body(stock, wood);
  Path body;
  const Point b1 = along(0.62);
  body.polygon({side(s1, -14), side(s1, 14), side(b1, 10), side(b1, -10)});
  p.body(body, metal);
  stick(p, b1, muzzle, metal, 9);
  if (cut != 1) {  // the magazine
    const Point m0 = along(0.46);
    p.body(Path().polygon({side(m0, 10), side(along(0.54), 10), side(along(0.5), 44), side(along(0.43), 44)}), metal);
  }
  if (cut >= 2) {  // a sight on top
    const Point t = along(0.56);
    p.body(Path().polygon({side(along(0.5), -12), side(along(0.62), -12), side(t, -26), side(along(0.52), -26)}),
           0xFF2E2A36);
  }
  // The sling along the back of the stock.
  Path sling;
  const Point q0 = side(along(0.05), -20), q1 = side(along(0.7), -12);
  sling.moveTo(q0.x, q0.y).quadTo((q0.x + q1.x) / 2 - 30, (q0.y + q1.y) / 2, q1.x, q1.y);
  p.line_(sling, p.c.accent ? p.c.accent : 0xFF6A6A3A, 6);
  fingers(p);
}

// ---- spring, the beach and the office -------------------------------------------------------------

void drawFlowerBasket(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const double top = h.y + 40, w = cut == 1 ? 60 : 70, ht = cut == 1 ? 70 : 56;
  Path handle;
  handle.moveTo(h.x - w * 0.75, top + 4).quadTo(h.x, h.y - 70, h.x + w * 0.75, top + 4);
  p.line_(handle, p.c.ink, 12);
  p.line_(handle, darker(p.c.main, 0.1), 8);
  // Flowers and leaves heaped over the rim.
  std::vector<Point> heads;
  for (int k = 0; k < 4; ++k) heads.push_back({h.x - w * 0.6 + k * w * 0.4, top - 8 - (k % 2) * 14});
  std::vector<Path> leaves;
  for (int k = 0; k < 3; ++k)
    leaves.push_back(teardrop(h.x - w * 0.4 + k * w * 0.4, top, 9, 34, -M_PI / 2 + (k - 1) * 0.8));
  p.plain(joined(leaves), 0xFF4CB050);
  const Argb bloom = p.c.accent ? p.c.accent : pal::kPink;
  blossoms(p, {heads[0], heads[2]}, 30, bloom, pal::kSunshine);
  blossoms(p, {heads[1], heads[3]}, 30, cut % 2 ? pal::kWhite : lighter(bloom, 0.45),
           cut == 2 ? bloom : pal::kSunshine);
  Path basket;
  if (cut == 1)
    basket.moveTo(h.x - w, top)
        .lineTo(h.x + w, top)
        .quadTo(h.x + w, top + ht, h.x, top + ht)
        .quadTo(h.x - w, top + ht, h.x - w, top);
  else basket.moveTo(h.x - w, top).lineTo(h.x + w, top).lineTo(h.x + w * 0.8, top + ht).lineTo(h.x - w * 0.8, top + ht);
  p.body(basket.close());
  Path weave;
  for (double y = top + 14; y < top + ht - 6; y += 14) weave.moveTo(h.x - w * 0.86, y).lineTo(h.x + w * 0.86, y);
  for (double x = -0.6; x <= 0.61; x += 0.3) weave.moveTo(h.x + x * w, top + 4).lineTo(h.x + x * w * 0.9, top + ht - 4);
  p.seam(weave, 2.5);
  if (cut == 3) bowAt(p, {h.x - w * 0.7, top + 4}, 18, p.c.accent ? p.c.accent : pal::kPink);
  fingers(p);
}

void drawSpringBlouse(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double hem = r.waistY + 26;
  p.merged(
      withSleeves({bodice(r, {hem, 0, 10, 4, cut % 2 ? Neck::Square : Neck::Scoop, 24, Hem::Curve})}, r, 0.3, 14, 6),
      p.c.main);
  // A frill along the neckline, puffs at the shoulders, and a scatter of little blossoms.
  Path frill;
  scallopTo(frill, {-r.neckHalf - 22, r.shoulderY + 2}, {r.neckHalf + 22, r.shoulderY + 2}, 6, 8);
  p.line_(frill, pal::kWhite, 7);
  std::vector<Point> at;
  for (const Point& q : spreadOver(r, r.chestY - 10, hem - 24, 10, 50, 22, cut)) at.push_back(q);
  blossoms(p, at, 18, p.c.accent ? p.c.accent : pal::kWhite, cut >= 2 ? pal::kPink : pal::kSunshine);
  if (cut >= 2) bowAt(p, {0, r.shoulderY + 22}, 18, lighter(p.c.main, 0.4));
}

void drawBeachBall(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Point c{h.x + 24, h.y - 52};
  const double rad = 64;
  p.body(Path().circle(c.x, c.y, rad), pal::kWhite);
  // Coloured panels from pole to pole, between white ones: three or four, the others in a second colour on
  // the last two cuts.
  const int panels = cut % 2 ? 4 : 3;
  std::vector<Path> colour, second;
  for (int k = 0; k < 2 * panels; ++k) {
    const double a0 = k * M_PI / panels - M_PI / 2, a1 = a0 + M_PI / panels;
    Path s;
    s.moveTo(c.x, c.y);
    arcTo(s, c.x, c.y, rad - 2, rad - 2, a0, a1, true);
    (k % 2 ? second : colour).push_back(s.close());
  }
  p.plain(joined(colour), p.c.main);
  if (cut >= 2) p.plain(joined(second), p.c.accent ? p.c.accent : pal::kSunshine);
  p.plain(Path().circle(c.x, c.y, 12), pal::kWhite);
  shine(*p.s, c.x - 22, c.y - 26, 14, 20);
  p.line_(Path().circle(c.x, c.y, rad), p.c.ink, 4);
  fingers(p);
}

// ---- the plaza ------------------------------------------------------------------------------------

void drawFlamenco(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, spot = p.c.accent ? p.c.accent : pal::kWhite;
  const bool top = p.kind.type == ItemType::Top || p.kind.type == ItemType::Dress || p.kind.type == ItemType::DressTop;
  const bool skirtPart = p.kind.type != ItemType::Top && p.kind.type != ItemType::DressTop;
  const double waist = r.waistY, hem = r.ankleY() + 30;
  if (skirtPart) {
    // Close over the hips, then tiers of ruffles that open out to the floor.
    const double flounce = p.kind.type == ItemType::Dress ? r.kneeY() - 20 : r.kneeY() - 80 + cut * 20;
    const double fit = clothHalf(r, r.hipY, 9);
    Path s;
    s.moveTo(-clothHalf(r, waist, 6), waist - 4).lineTo(clothHalf(r, waist, 6), waist - 4);
    s.quadTo(fit + 4, r.hipY - 30, fit, r.hipY)
        .lineTo(fit - 4, flounce + 10)
        .lineTo(-fit + 4, flounce + 10)
        .lineTo(-fit, r.hipY);
    s.quadTo(-fit - 4, r.hipY - 30, -clothHalf(r, waist, 6), waist - 4);
    p.body(s.close(), main);
    ruffleTiers(p, flounce, hem, fit, fit + 130 + cut * 10, 3, main);
    std::vector<Point> at;
    for (const Point& q : spreadOver(r, waist + 40, flounce - 10, 9, 44, 16, cut)) at.push_back(q);
    for (int k = 0; k < 3; ++k)
      for (int i = -2; i <= 2; ++i)
        at.push_back({i * (fit + 40 + k * 40) / 2.6, flounce + (k + 0.5) * (hem - flounce) / 3});
    dots(p, at, 7, withAlpha(spot, 0.9));
  }
  if (top) {
    const bool dress = p.kind.type != ItemType::Top;
    const double bottom = dress ? waist + 16 : waist + 20;
    const Neck neck = cut % 2 ? Neck::OffShoulder : Neck::Vee;
    std::vector<Path> body = {bodice(r, {bottom, neck == Neck::OffShoulder ? r.chestY - 32 : 0, 6, 0, neck, 40})};
    if (neck == Neck::Vee) body = withSleeves(body, r, 0.62, 5);
    else straps(p, main);
    p.merged(body, main);
    dots(p, spreadOver(r, r.chestY, bottom - 20, 6, 42, 18, cut + 1), 7, withAlpha(spot, 0.9));
    // Ruffles at the elbows or along the bared shoulders.
    Path frills;
    if (neck == Neck::Vee) {
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point e = alongArm(*a, 0.62);
        scallopTo(frills, {e.x - 36, e.y + 4}, {e.x + 36, e.y + 4}, 4, 12);
      }
    } else {
      scallopTo(frills, {-r.shoulderHalf - 20, r.chestY - 30}, {r.shoulderHalf + 20, r.chestY - 30}, 9, 14);
    }
    p.line_(frills, darker(main, 0.12), 12);
    if (!dress) {  // the blouse knotted at the waist
      p.trim(Path().circle(-20, bottom - 4, 12), darker(main, 0.15));
    } else {
      p.trim(bandAcross(r, waist - 10, waist + 12, 7), spot == pal::kWhite ? 0xFF2E2A36 : spot);
    }
  }
}

void drawHairFlower(Pen& p) {
  const Head h = headOf(p.r);
  const int cut = p.cut % 4;
  // Tucked above the ear on the viewer's right, leaves behind it. A flower list is a held thing, which
  // the stage draws larger about the hand, so the flower is drawn that much smaller towards the hand to
  // land on the hair at its true size.
  const bool held = p.kind.type != ItemType::HeadFlowers;
  const double k = held ? 1 / kHeldGrowth : 1;
  const Point hand = p.r.armRight.hand;
  const Matrix m = Matrix::compose(hand.x * (1 - k), hand.y * (1 - k), k, k, 0);
  auto at = [&](const Path& path) { return held ? mapped(path, m) : path; };
  const Point c{h.x + h.rx * 0.78, h.y - h.ry * 0.42};
  const double s = 44;
  p.plain(
      at(joined({teardrop(c.x - 10, c.y + 10, 12, 58, M_PI * 0.8), teardrop(c.x + 10, c.y + 12, 12, 52, M_PI * 0.15)})),
      0xFF3F9A4A);
  const Argb main = p.c.main;
  switch (cut) {
    case 0: {  // a rose: a round bloom with its petals spiralling in
      p.body(at(Path().circle(c.x, c.y, s)), main);
      Path spiral;
      spiral.moveTo(c.x - s * 0.7, c.y + s * 0.2).quadTo(c.x - s * 0.6, c.y - s * 0.7, c.x + s * 0.1, c.y - s * 0.7);
      spiral.quadTo(c.x + s * 0.75, c.y - s * 0.5, c.x + s * 0.6, c.y + s * 0.2)
          .quadTo(c.x + s * 0.3, c.y + s * 0.7, c.x - s * 0.2, c.y + s * 0.5);
      spiral.moveTo(c.x - s * 0.3, c.y + s * 0.1)
          .quadTo(c.x - s * 0.2, c.y - s * 0.35, c.x + s * 0.15, c.y - s * 0.3)
          .quadTo(c.x + s * 0.35, c.y, c.x, c.y + s * 0.15);
      p.line_(at(spiral), darker(main, 0.3), 4 * k);
      break;
    }
    case 1: {  // a hibiscus with its long stamen
      std::vector<Path> ring;
      for (const Path& petal : petals(c.x, c.y, s * 0.55, 5, s * 0.5, s * 0.42)) ring.push_back(at(petal));
      p.merged(ring, main);
      p.plain(at(Path().circle(c.x, c.y, s * 0.28)), darker(main, 0.3));
      p.line_(at(Path().moveTo(c.x, c.y).lineTo(c.x - s * 0.6, c.y + s * 0.7)), pal::kSunshine, 5 * k);
      break;
    }
    case 2: {  // a frilly carnation
      Path bloom;
      bloom.moveTo(c.x + s, c.y);
      for (int n = 1; n <= 14; ++n) {
        const double a = n * 2 * M_PI / 14, am = (n - 0.5) * 2 * M_PI / 14;
        bloom.quadTo(c.x + std::cos(am) * s * 1.2, c.y + std::sin(am) * s * 1.2, c.x + std::cos(a) * s,
                     c.y + std::sin(a) * s);
      }
      p.body(at(bloom.close()), main);
      p.line_(at(Path().circle(c.x, c.y, s * 0.5)), lighter(main, 0.4), 5 * k);
      break;
    }
    default: {  // a frangipani: five rounded petals with a yellow heart
      std::vector<Path> ring;
      for (int n = 0; n < 5; ++n)
        ring.push_back(at(teardrop(c.x, c.y, s * 0.36, s * 0.95, n * 2 * M_PI / 5 - M_PI / 2)));
      p.merged(ring, main);
      p.plain(at(Path().circle(c.x, c.y, s * 0.3)), pal::kSunshine);
      break;
    }
  }
}

}  // namespace frk::art
