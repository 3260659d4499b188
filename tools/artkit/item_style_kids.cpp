// Clothes of the kids' themes and the animal friends' outfits: a painter's smock, a ballerina's tutu
// dress and ballet shoes, a fairy's petal frock, a sports jersey, Halloween costumes, a check shirt, a
// safari shirt, a cardigan and a mandarin top.
#include <array>
#include <cmath>

#include "tools/artkit/item_blossom.h"
#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// A round blob with a wobbly edge: a splash of paint.
Path splash(double cx, double cy, double rad, int seed) {
  std::vector<Point> pts;
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + seed * 0.7;
    const double grow = (k + seed) % 3 == 0 ? 1.25 : (k + seed) % 3 == 1 ? 0.8 : 1.0;
    pts.push_back(onEllipse(cx, cy, rad * grow, rad * grow, a));
  }
  return smoothClosed(pts, 0.9);
}

// Lines of a check across the body between y0 and y1, kept inside the cloth's width at each height and
// out of an opening `gap` wide each side of the centre.
Path checkLines(const Anchors& r, double y0, double y1, double ease, double step, double gap = 0) {
  Path lines;
  for (double y = y0 + step / 2; y < y1; y += step) {
    const double half = clothHalf(r, y, ease) - 4;
    if (gap > 0) lines.moveTo(-half, y).lineTo(-gap, y).moveTo(gap, y).lineTo(half, y);
    else lines.moveTo(-half, y).lineTo(half, y);
  }
  const double narrow = std::min(clothHalf(r, y0, ease), clothHalf(r, y1, ease)) - 6;
  for (double x = -narrow + step / 2; x < narrow; x += step)
    if (std::abs(x) > gap + 4) lines.moveTo(x, y0 + 4).lineTo(x, y1 - 4);
  return lines;
}

// A top drawn for a jacket list opens down the front, so that the top under it still shows.
bool isOpen(const Pen& p) { return p.kind.type == ItemType::Jacket; }
void openBody(Pen& p, double hem, double ease, double sleeve) {
  const Anchors& r = p.r;
  p.merged(withSleeves({panel(r, -1, hem, 32, ease, 40), panel(r, 1, hem, 32, ease, 40)}, r, sleeve, ease - 2));
}

// A shirt's point collar and buttons down the front.
void shirtCollar(Pen& p, Argb colour, double buttonsTo) {
  collar(p, colour);
  buttonsDown(p, 0, p.r.chestY - 10, buttonsTo, 4, darker(p.c.main, 0.35));
}

// One digit of a shirt number, as a seven-segment figure: its segments' ends in a box w x h.
Path digitPath(int digit, Point at, double w, double h) {
  // Segments: top, upper right, lower right, bottom, lower left, upper left, middle.
  static constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const Point c[6] = {{at.x - w / 2, at.y - h / 2}, {at.x + w / 2, at.y - h / 2}, {at.x + w / 2, at.y},
                      {at.x + w / 2, at.y + h / 2}, {at.x - w / 2, at.y + h / 2}, {at.x - w / 2, at.y}};
  const int ends[7][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {5, 2}};
  Path d;
  const unsigned bits = kSegments[std::size_t(((digit % 10) + 10) % 10)];
  for (int s = 0; s < 7; ++s)
    if (bits & (1u << s)) d.moveTo(c[ends[s][0]].x, c[ends[s][0]].y).lineTo(c[ends[s][1]].x, c[ends[s][1]].y);
  return d;
}

// A skirt whose hem is a row of `petals` rounded points.
Path petalSkirt(const Anchors& r, double top, double hem, double half, int petals, double ease) {
  const double topHalf = clothHalf(r, top, ease);
  Path sk;
  sk.moveTo(-topHalf, top).lineTo(topHalf, top).quadTo(half * 0.9, (top + hem) / 2, half, hem - 24);
  const double w = 2 * half / petals;
  for (int j = 0; j < petals; ++j) {
    const double x0 = half - j * w, x1 = x0 - w, mid = (x0 + x1) / 2;
    sk.quadTo(x0 - w * 0.12, hem + 14, mid, hem + 36).quadTo(x1 + w * 0.12, hem + 14, x1, hem - 24);
  }
  sk.quadTo(-half * 0.9, (top + hem) / 2, -topHalf, top);
  return sk.close();
}

// A costume's bodice and skirt: a dress in one piece from the shoulders to `hem`.
void costumeDress(Pen& p, double hem, Neck neck, double sleeve, double flare, Hem edge, Argb colour) {
  p.merged(withSleeves({bodice(p.r, {hem, 0, 9, flare, neck, 18, edge})}, p.r, sleeve, 8, sleeve > 0.6 ? 14 : 0),
           colour);
}

void witchCostume(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.kneeY() + 50;
  costumeDress(p, hem, Neck::Vee, 0.95, 70, Hem::Zigzag, p.c.main);
  const Argb accent = p.c.accent ? p.c.accent : 0xFFFF8A1E;
  // A belt with a square buckle, and stars and moons on the skirt.
  p.trim(bandAcross(r, r.waistY - 10, r.waistY + 10, 10), 0xFF2E2A36);
  Path buckle;
  buckle.rect(-14, r.waistY - 13, 28, 26);
  p.line_(buckle, accent, 6);
  std::vector<Path> marks;
  const Point at[5] = {
      {-40, r.hipY + 40}, {34, r.hipY + 90}, {-10, r.kneeY() - 10}, {50, r.waistY + 40}, {-56, r.kneeY() + 10}};
  for (int k = 0; k < 5; ++k) {
    if (k % 2) marks.push_back(star(at[k].x, at[k].y, 14, 6, 5, 0.2 * k));
    else {
      Path moon;
      arcTo(moon, at[k].x, at[k].y, 14, 14, M_PI * 0.3, M_PI * 1.7, false);
      arcTo(moon, at[k].x + 7, at[k].y - 2, 10, 11, M_PI * 1.6, M_PI * 0.4, true);
      marks.push_back(moon.close());
    }
  }
  p.plain(joined(marks), pal::kGold);
}

void pumpkinCostume(Pen& p) {
  const Anchors& r = p.r;
  const Argb orange = mix(0xFFFF8A1E, p.c.main, 0.2);
  // Black sleeves and leggings under a round pumpkin with a carved face.
  p.merged(withSleeves({bodice(r, {r.chestY + 30, 0, 6, 0, Neck::Round, 8})}, r, 0.9, 6), 0xFF2E2A36);
  p.merged(trousers(r, r.hipY, 0.8, 3), 0xFF2E2A36);
  const double top = r.chestY - 22, bottom = r.crotchY + 40;
  const double cy = (top + bottom) / 2, rx = clothHalf(r, r.hipY, 8) + 40, ry = (bottom - top) / 2;
  Path body;
  body.ellipse(0, cy, rx, ry);
  p.body(body, orange);
  Path ribs;
  for (double k : {-0.55, 0.0, 0.55}) {
    ribs.moveTo(k * rx * 0.3, top + 6).quadTo(k * rx * 1.25, cy, k * rx * 0.3, bottom - 6);
  }
  p.seam(ribs, 4);
  const Argb carved = 0xFF3A2418;
  Path face;
  for (double side : {-1.0, 1.0})
    face.polygon(
        {{side * rx * 0.42, cy - ry * 0.32}, {side * rx * 0.18, cy - ry * 0.08}, {side * rx * 0.62, cy - ry * 0.05}});
  face.moveTo(-rx * 0.55, cy + ry * 0.2).lineTo(-rx * 0.3, cy + ry * 0.34).lineTo(-rx * 0.1, cy + ry * 0.22);
  face.lineTo(rx * 0.1, cy + ry * 0.34).lineTo(rx * 0.3, cy + ry * 0.22).lineTo(rx * 0.55, cy + ry * 0.2);
  face.quadTo(0, cy + ry * 0.7, -rx * 0.55, cy + ry * 0.2).close();
  p.plain(face, carved);
  // The green stalk leaves round the neck.
  std::vector<Path> leaves;
  for (double side : {-1.0, 1.0})
    leaves.push_back(teardrop(side * 8, top + 6, 14, 44, side < 0 ? M_PI * 0.9 : M_PI * 0.1));
  p.merged(leaves, 0xFF4CA040);
}

void vampireCostume(Pen& p) {
  const Anchors& r = p.r;
  const Argb lining = p.c.main;
  // A black suit-dress, a white shirt front with a red bow, and a pointed collar standing out at the
  // shoulders, below the chin.
  costumeDress(p, r.kneeY() - 10, Neck::Vee, 0.97, 20, Hem::Straight, 0xFF2E2A36);
  Path front;
  front.moveTo(-r.neckHalf - 6, r.shoulderY - 2)
      .lineTo(r.neckHalf + 6, r.shoulderY - 2)
      .lineTo(0, r.chestY + 40)
      .close();
  p.trim(front, pal::kWhite);
  for (double side : {-1.0, 1.0}) {
    Path c;
    c.moveTo(side * (r.neckHalf + 6), r.shoulderY + 2);
    c.lineTo(side * (r.shoulderHalf + 30), r.shoulderY - 42);
    c.lineTo(side * (r.shoulderHalf + 16), r.shoulderY - 8);
    c.lineTo(side * (r.shoulderHalf + 50), r.shoulderY + 6);
    c.lineTo(side * (r.shoulderHalf - 4), r.shoulderY + 30);
    p.trim(c.close(), lining);
  }
  bowAt(p, {0, r.shoulderY + 12}, 20, lining);
  // The cape's red lining showing at the hem.
  p.trim(bandAcross(r, r.kneeY() - 40, r.kneeY() - 10, 9, 20, 20), lining);
}

void skeletonCostume(Pen& p) {
  const Anchors& r = p.r;
  const Argb suit = mix(0xFF2E2A36, p.c.main, 0.3);
  p.merged(withSleeves({bodice(r, {r.crotchY + 10, 0, 6, 0, Neck::High, 0, Hem::Straight})}, r, 1.0, 5), suit);
  p.merged(trousers(r, r.hipY, 0.98, 4), suit);
  // The bones: a spine, ribs, a pelvis and the long bones of the arms and legs, in one white stroke.
  Path bones;
  bones.moveTo(0, r.shoulderY + 6).lineTo(0, r.hipY);
  for (int k = 0; k < 4; ++k) {
    const double y = r.chestY - 14 + k * 26, w = clothHalf(r, y, 0) * (0.85 - k * 0.08);
    bones.moveTo(-w, y + 8).quadTo(-w * 0.5, y - 8, 0, y).quadTo(w * 0.5, y - 8, w, y + 8);
  }
  bones.moveTo(-r.hipHalf * 0.7, r.hipY + 6).quadTo(0, r.hipY + 40, r.hipHalf * 0.7, r.hipY + 6);
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    const Point s = alongArm(*a, 0.12), e = alongArm(*a, 0.45), e2 = alongArm(*a, 0.55), w = alongArm(*a, 0.9);
    bones.moveTo(s.x, s.y).lineTo(e.x, e.y).moveTo(e2.x, e2.y).lineTo(w.x, w.y);
  }
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    const Point h = alongLeg(*l, 0.12), k0 = alongLeg(*l, 0.45), k1 = alongLeg(*l, 0.55), a = alongLeg(*l, 0.92);
    bones.moveTo(h.x, h.y).lineTo(k0.x, k0.y).moveTo(k1.x, k1.y).lineTo(a.x, a.y);
  }
  p.line_(bones, pal::kWhite, 9);
}

}  // namespace

void drawPainterSmock(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.hipY + (r.crotchY - r.hipY) * 0.7;
  p.merged(withSleeves({bodice(r, {hem, 0, 13, 26, Neck::Round, 6, Hem::Curve})}, r, 0.78, 12, 8));
  // A floppy bow or a round collar at the neck.
  if (p.cut % 2 == 0)
    bowAt(p, {0, r.shoulderY + 10}, 26, p.c.accent && p.c.accent != pal::kWhite ? p.c.accent : pal::kRed);
  else collar(p, lighter(p.c.main, 0.4));
  // A patch pocket with brushes standing in it.
  const double px = (p.cut % 4 < 2 ? 1 : -1) * r.hipHalf * 0.5, py = r.waistY + 46;
  Path handles;
  for (int k = 0; k < 3; ++k) handles.moveTo(px - 12 + k * 12, py - 10).lineTo(px - 18 + k * 16, py - 54 + k * 6);
  p.line_(handles, 0xFFB07A50, 6);
  Path tips;
  for (int k = 0; k < 3; ++k) tips.circle(px - 18 + k * 16, py - 56 + k * 6, 5);
  flat(*p.s, tips, cheerful(p.index + 4));
  pocket(p, px, py + 8, 54, 44);
  // Splashes of paint in three colours, placed by the cut.
  for (int k = 0; k < 3; ++k) {
    const double x = ((k + p.cut) % 3 - 1) * r.chestHalf * 0.6, y = r.chestY + 10 + k * 48 + (p.cut % 2) * 18;
    p.plain(joined({splash(x, y, 16, k + p.cut), splash(-x * 0.7 + 14, y + 90, 10, k)}),
            cheerful(p.index * 3 + k * 4 + 1));
  }
}

void drawTutuDress(Pen& p) {
  const Anchors& r = p.r;
  const bool wantsTop = p.wantsTop(), wantsSkirt = p.wantsSkirt();
  const double waist = r.waistY + 4;
  const Argb trim = p.c.accent ? p.c.accent : darker(p.c.main, 0.15);
  if (wantsSkirt) {
    // Two stiff layers of net standing out from the hips, the lower one paler.
    const double hem = r.crotchY + 34, wide = r.hipHalf + 120;
    const Hem edge = p.cut % 2 ? Hem::Zigzag : Hem::Scallop;
    p.body(skirt(r, waist + 6, hem + 14, wide + 16, edge, 10), lighter(p.c.main, 0.45));
    p.body(skirt(r, waist, hem, wide, edge, 8));
    Path net;
    for (int k = -3; k <= 3; ++k) {
      const double x0 = k * clothHalf(r, waist, 8) / 4, x1 = k * wide / 4;
      net.moveTo(x0, waist + 12).lineTo(x1, hem - 10);
    }
    p.line_(net, withAlpha(pal::kWhite, 0.6), 3);
  }
  if (!wantsTop) return;
  // The leotard bodice: a neckline of the cut, a satin band at the waist and sparkles.
  const Neck neck = std::array{Neck::Scoop, Neck::Sweetheart, Neck::Boat, Neck::Halter}[std::size_t(p.cut % 4)];
  const double top = neck == Neck::Sweetheart ? r.chestY - 26 : 0;
  p.merged({bodice(r, {waist + 10, top, 5, 0, neck, 18})});
  if (neck == Neck::Sweetheart) {
    Path straps;
    for (double side : {-1.0, 1.0})
      straps.moveTo(side * r.chestHalf * 0.6, r.chestY - 20).lineTo(side * (r.shoulderHalf - 16), r.shoulderY + 4);
    p.line_(straps, trim, 6);
  }
  p.trim(bandAcross(r, waist - 8, waist + 10, 7), trim);
  if (p.cut % 4 >= 2) blossomMark(p, {r.waistHalf * 0.6, waist}, 44, pal::kWhite, pal::kSunshine);
  else bowAt(p, {0, waist}, 18, trim);
  Path sparkles;
  for (int k = 0; k < 5; ++k) sparkles.circle((k - 2) * 16, r.chestY + 6 + (k % 2) * 18, 4);
  flat(*p.s, sparkles, withAlpha(pal::kWhite, 0.9));
}

void drawFairyFrock(Pen& p) {
  const Anchors& r = p.r;
  const bool wantsTop = p.wantsTop(), wantsSkirt = p.wantsSkirt();
  const double waist = r.waistY + 2, hem = r.kneeY() + (p.cut % 2 ? -30 : 10);
  if (wantsSkirt) {
    // Two layers of pointed petals: the longer one behind, paler; each layer one part.
    p.body(petalSkirt(r, waist + 4, hem + 30, r.hipHalf + 92, 5, 10), lighter(p.c.main, 0.4));
    p.body(petalSkirt(r, waist, hem, r.hipHalf + 66, 4, 8));
    Path veins;
    for (int k = -2; k <= 2; ++k)
      veins.moveTo(k * clothHalf(r, waist, 8) / 3, waist + 16).lineTo(k * (r.hipHalf + 60) / 3, hem - 26);
    p.seam(veins, 2.5);
  }
  if (!wantsTop) return;
  const Neck neck = p.cut % 4 < 2 ? Neck::Sweetheart : Neck::Scoop;
  p.merged({bodice(r, {waist + 8, neck == Neck::Sweetheart ? r.chestY - 26 : 0, 5, 0, neck, 16})});
  if (neck == Neck::Sweetheart) {
    Path straps;
    for (double side : {-1.0, 1.0})
      straps.moveTo(side * r.chestHalf * 0.6, r.chestY - 20).lineTo(side * (r.shoulderHalf - 16), r.shoulderY + 4);
    p.line_(straps, darker(p.c.main, 0.15), 6);
  }
  // Sparkles over the skirt and a blossom at the waist.
  Path sparkles;
  for (int k = 0; k < 5; ++k) sparkles = joined({sparkles, star((k - 2) * 30.0, waist + 60 + (k % 2) * 50, 9, 3, 4)});
  p.plain(sparkles, withAlpha(pal::kWhite, 0.9));
  blossomMark(p, {r.waistHalf * 0.5, waist}, 46, p.c.accent ? p.c.accent : lighter(p.c.main, 0.55), pal::kSunshine);
}

void drawBalletShoes(Pen& p) {
  const Argb ribbon = p.cut % 4 == 3 ? lighter(p.c.main, 0.35) : p.c.main;
  // Satin ribbons crossing up both ankles, then the slippers over the feet: each in one part.
  Path ribbons, toes;
  std::vector<Path> slippers;
  for (const FootSide& s : feet(p.r)) {
    const double reach = p.cut % 2 ? 0.8 : 0.88;
    const Point hi = alongLeg(s.leg, reach), lo = alongLeg(s.leg, 0.98);
    const double wHi = legRadiusAt(s.leg, reach) + 2, wLo = legRadiusAt(s.leg, 0.98) + 3;
    const Point mid = lerp(hi, lo, 0.5);
    const double wMid = (wHi + wLo) / 2;
    ribbons.moveTo(lo.x - wLo, lo.y).lineTo(mid.x + wMid, mid.y).lineTo(hi.x - wHi, hi.y);
    ribbons.moveTo(lo.x + wLo, lo.y).lineTo(mid.x - wMid, mid.y).lineTo(hi.x + wHi, hi.y);
    slippers.push_back(shoeShape(s, 4, 7, 5));
    const Point c = s.f.centre;
    toes.moveTo(c.x + s.out * s.f.rx * 0.35, c.y - s.f.ry)
        .quadTo(c.x + s.out * s.f.rx * 0.15, c.y, c.x + s.out * s.f.rx * 0.4, c.y + s.f.ry);
  }
  p.line_(ribbons, p.c.ink, 8);
  p.line_(ribbons, ribbon, 5);
  p.body(joined(slippers));
  p.seam(toes, 3);
  if (p.cut % 4 == 2)
    for (const FootSide& s : feet(p.r)) bowAt(p, {s.f.centre.x, s.f.centre.y - s.f.ry * 0.6}, 12, pal::kWhite);
}

void drawSportsJersey(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.hipY - 6;
  const Argb trim = p.c.accent ? p.c.accent : pal::kWhite;
  p.merged(withSleeves({bodice(r, {hem, 0, 11, 4, Neck::Vee, 24, Hem::Straight})}, r, 0.32, 11));
  switch (p.cut % 4) {
    case 0: break;
    case 1: p.trim(bandAcross(r, r.chestY - 8, r.chestY + 14, 11), trim); break;
    case 2: {  // stripes down the sides
      Path sides;
      for (double side : {-1.0, 1.0})
        sides.moveTo(side * (clothHalf(r, r.chestY, 11) - 10), r.chestY - 10)
            .lineTo(side * (clothHalf(r, hem, 11) - 10), hem - 4);
      p.line_(sides, trim, 12);
      break;
    }
    default: {  // a sash from the shoulder to the hip
      Path sash;
      sash.moveTo(-r.shoulderHalf + 4, r.shoulderY + 8).lineTo(-r.shoulderHalf + 34, r.shoulderY + 2);
      sash.lineTo(clothHalf(r, hem, 11) - 6, hem - 30).lineTo(clothHalf(r, hem, 11) - 26, hem - 2).close();
      p.trim(sash, trim);
      break;
    }
  }
  cuffs(p, 0.32, 12, trim);
  Path vee;
  vee.moveTo(-r.neckHalf - 6, r.shoulderY - 2).lineTo(0, r.shoulderY + 22).lineTo(r.neckHalf + 6, r.shoulderY - 2);
  p.line_(vee, trim, 7);
  // The player's number, the item's own.
  const Path number = digitPath(p.index, {0, r.waistY - 18}, 34, 60);
  p.line_(number, p.c.ink, 17);
  p.line_(number, p.cut % 4 == 1 ? lighter(p.c.main, 0.6) : trim, 11);
}

void drawHalloweenCostume(Pen& p) {
  switch (p.cut % 4) {
    case 0: witchCostume(p); break;
    case 1: pumpkinCostume(p); break;
    case 2: vampireCostume(p); break;
    default: skeletonCostume(p); break;
  }
}

void drawCheckShirt(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.waistY + 34, sleeve = p.cut % 4 == 2 ? 0.5 : 0.96;
  if (isOpen(p)) openBody(p, hem + 10, 12, sleeve);
  else p.merged(withSleeves({bodice(r, {hem, 0, 10, 0, Neck::Round, 8})}, r, sleeve, 9));
  // Plaid: wide bands both ways; gingham: a fine check.
  const bool gingham = p.cut % 2 == 1;
  const Argb lines = gingham ? withAlpha(pal::kWhite, 0.7) : withAlpha(darker(p.c.main, 0.55), 0.55);
  const double gap = isOpen(p) ? 30 : 0;
  p.line_(checkLines(r, r.shoulderY + 12, hem, 10, gingham ? 22 : 40, gap), lines, gingham ? 8 : 12);
  if (!gingham) p.line_(checkLines(r, r.shoulderY + 30, hem, 10, 40, gap), withAlpha(pal::kWhite, 0.35), 3);
  if (isOpen(p)) lapels(p, 40, darker(p.c.main, 0.1));
  else shirtCollar(p, darker(p.c.main, 0.1), hem - 16);
  cuffs(p, sleeve, 10, darker(p.c.main, 0.15));
  if (p.cut % 4 != 3)
    for (double side : {-1.0, 1.0}) pocket(p, side * r.chestHalf * 0.5, r.chestY + 18, 34, 30);
}

void drawSafariShirt(Pen& p) {
  const Anchors& r = p.r;
  // For a jacket list: worn open over the top, its collar turned back.
  const double hem = r.waistY + 36, sleeve = p.cut % 2 ? 0.95 : 0.36;
  if (isOpen(p)) {
    openBody(p, hem + 16, 13, sleeve);
    lapels(p, 30, lighter(p.c.main, 0.12));
  } else {
    p.merged(withSleeves({bodice(r, {hem, 0, 10, 0, Neck::Vee, 20})}, r, sleeve, 10));
    collar(p, lighter(p.c.main, 0.12));
  }
  cuffs(p, sleeve, 11, darker(p.c.main, 0.1));
  // Flapped chest pockets, shoulder straps and a belt.
  for (double side : {-1.0, 1.0}) {
    const double x = side * r.chestHalf * 0.5;
    pocket(p, x, r.chestY + 26, 40, 40);
    Path flap;
    flap.moveTo(x - 22, r.chestY + 2)
        .lineTo(x + 22, r.chestY + 2)
        .lineTo(x + 22, r.chestY + 14)
        .lineTo(x, r.chestY + 22)
        .lineTo(x - 22, r.chestY + 14);
    p.trim(flap.close(), darker(p.c.main, 0.12));
    Path strap;
    strap.roundRect(side * (r.shoulderHalf - 6) - 18, r.shoulderY - 2, 36, 14, 5);
    p.trim(strap, darker(p.c.main, 0.12));
  }
  if (isOpen(p)) {
    for (double side : {-1.0, 1.0}) pocket(p, side * r.hipHalf * 0.62, r.waistY + 20, 40, 36);
    return;
  }
  buttonsDown(p, 0, r.shoulderY + 30, hem - 14, 4, darker(p.c.main, 0.4));
  if (p.cut % 4 >= 2) {  // a knotted neckerchief
    Path scarf;
    scarf.moveTo(-r.neckHalf - 16, r.shoulderY - 6)
        .lineTo(r.neckHalf + 16, r.shoulderY - 6)
        .lineTo(0, r.shoulderY + 40)
        .close();
    p.trim(scarf, p.cut % 4 == 2 ? 0xFFE0303F : 0xFF22B8B0);
  }
}

void drawCardigan(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.hipY - 4;
  // Open down the front over the top, with its buttons on one edge and ribbed cuffs.
  openBody(p, hem, 14, 1.0);
  cuffs(p, 1.0, 13, darker(p.c.main, 0.12));
  buttonsDown(p, -38, r.chestY + 10, hem - 20, 4, p.c.accent ? p.c.accent : pal::kCream);
  switch (p.cut % 4) {
    case 1:
    case 3:
      for (double side : {-1.0, 1.0}) pocket(p, side * r.hipHalf * 0.62, hem - 36, 38, 30);
      break;
    case 2: p.plain(heart(r.chestHalf * 0.62, r.chestY + 24, 30), p.c.accent ? p.c.accent : pal::kCream); break;
    default: break;
  }
}

void drawMandarinTop(Pen& p) {
  const Anchors& r = p.r;
  const Argb trim = p.c.accent ? p.c.accent : pal::kGold;
  const double hem = r.hipY + 10;
  p.merged(withSleeves({bodice(r, {hem, 0, 10, 8, Neck::High, 0, Hem::Straight})}, r, p.cut % 2 ? 0.55 : 0.92, 10, 8));
  // The stand-up collar, the opening curving from the neck to under the arm, and knotted buttons.
  Path collarBand;
  collarBand.roundRect(-r.neckHalf - 8, r.shoulderY - 22, 2 * r.neckHalf + 16, 24, 8);
  p.trim(collarBand, trim);
  Path opening;
  opening.moveTo(0, r.shoulderY + 2).quadTo(r.chestHalf * 0.4, r.shoulderY + 10, r.chestHalf * 0.85, r.chestY + 20);
  p.line_(opening, trim, 7);
  Path knots;
  for (int k = 0; k < 3; ++k) {
    const Point q{r.chestHalf * (0.25 + k * 0.28), r.shoulderY + 14 + k * 20};
    knots.moveTo(q.x - 14, q.y).lineTo(q.x + 14, q.y);
  }
  p.line_(knots, trim, 6);
  p.trim(bandAcross(r, hem - 14, hem, 10, 8, 8), trim);
  cuffs(p, p.cut % 2 ? 0.55 : 0.92, 11, trim);
  if (p.cut % 4 < 2) blossomMark(p, {-r.chestHalf * 0.45, r.waistY - 10}, 56, lighter(p.c.main, 0.5), trim);
  else p.plain(star(-r.chestHalf * 0.45, r.waistY - 10, 18, 8, 6), lighter(p.c.main, 0.5));
}

}  // namespace frk::art
