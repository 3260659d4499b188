// Clothes and things the princesses' themes ask for by name: an Arabian princess's harem suit, face
// veil, magic lamp and curled slippers; a Native American princess's fringed dress, feather band,
// moccasins and dreamcatcher; a warrior princess's armour and shield; a princess's sceptre.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_style_girls.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

using namespace girls;

namespace {

// Coins or beads along a line from a to b, in one part.
void beadsAlong(Pen& p, Point a, Point b, int n, double radius, Argb colour) {
  std::vector<Path> beads;
  for (int k = 0; k < n; ++k) {
    const Point q = lerp(a, b, n == 1 ? 0.5 : double(k) / (n - 1));
    beads.push_back(Path().circle(q.x, q.y, radius));
  }
  flat(*p.s, joined(beads), colour, withAlpha(p.c.ink, 0.5), 1.5);
}

// A zigzag band of beadwork across the body between two heights: triangles of a second colour.
void beadwork(Pen& p, double y0, double y1, double ease, Argb band, Argb marks) {
  p.trim(bandAcross(p.r, y0, y1, ease), band);
  const double half = std::min(clothHalf(p.r, y0, ease), clothHalf(p.r, y1, ease)) - 6, w = (y1 - y0) * 0.9;
  std::vector<Path> tri;
  for (double x = -half + w / 2; x <= half - w / 2 + 1; x += w)
    tri.push_back(Path().polygon({{x - w * 0.4, y1 - 4}, {x + w * 0.4, y1 - 4}, {x, y0 + 4}}));
  p.plain(joined(tri), marks);
}

// Feathers, each a vane along its angle from its quill, with a dark tip: every vane in one part, every
// tip in another and the quills in a third.
struct Feather {
  Point at;
  double length, angle;
  Argb colour;
};
void feathers(Pen& p, const std::vector<Feather>& fs) {
  std::vector<Path> tips;
  Path quills;
  for (const Feather& f : fs) {
    const Point d{std::cos(f.angle), std::sin(f.angle)}, n{-d.y, d.x};
    const double w = f.length * 0.17, L = f.length;
    auto along = [&](double t, double side) {
      return Point{f.at.x + d.x * L * t + n.x * w * side, f.at.y + d.y * L * t + n.y * w * side};
    };
    Path vane;
    const Point a = along(0.12, 0), b = along(1, 0);
    const Point c1 = along(0.3, 1), c2 = along(0.9, 1), c3 = along(0.9, -1), c4 = along(0.3, -1);
    vane.moveTo(a.x, a.y).cubicTo(c1.x, c1.y, c2.x, c2.y, b.x, b.y).cubicTo(c3.x, c3.y, c4.x, c4.y, a.x, a.y);
    p.body(vane.close(), f.colour);
    const Point t0 = along(0.8, 0.8), t1 = along(0.8, -0.8), tc = along(1.02, 0);
    tips.push_back(Path().moveTo(t0.x, t0.y).quadTo(tc.x, tc.y, t1.x, t1.y).lineTo(b.x, b.y).close());
    const Point q = along(0.9, 0);
    quills.moveTo(f.at.x, f.at.y).lineTo(q.x, q.y);
  }
  p.plain(joined(tips), 0xFF3A2A2A);
  p.line_(quills, withAlpha(pal::kWhite, 0.8), 3);
}

// A fringe hanging below a line from a to b: short strands, one stroke.
void fringe(Pen& p, Point a, Point b, int n, double length, Argb colour) {
  Path f;
  for (int k = 0; k <= n; ++k) {
    const Point q = lerp(a, b, double(k) / n);
    f.moveTo(q.x, q.y).lineTo(q.x + (q.x - (a.x + b.x) / 2) * 0.06, q.y + length);
  }
  p.line_(f, p.c.ink, 6.5);
  p.line_(f, colour, 4);
}

}  // namespace

// ---- the palace ---------------------------------------------------------------------------------

void drawHaremSuit(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  const double top = r.waistY - 2;
  if (p.wantsSkirt()) {
    // Full trousers ballooning out from a low seat and gathered into cuffs at the ankles.
    const Leg &L = r.legLeft, &R = r.legRight;
    const double crotch = r.crotchY + 150, cuff = L.ankle.y - 26, bulge = r.hipHalf + 58 + cut * 6;
    const double w0 = clothHalf(r, top, 8);
    Path t;
    t.moveTo(-w0, top).quadTo(0, top + 8, w0, top);
    t.cubicTo(bulge, r.hipY + 60, bulge + 10, cuff - 150, R.ankle.x + R.calf + 16, cuff);
    t.lineTo(R.ankle.x - R.calf - 12, cuff);
    t.cubicTo(R.ankle.x - 40, cuff - 120, 20, crotch + 40, 0, crotch);
    t.cubicTo(-20, crotch + 40, L.ankle.x + 40, cuff - 120, L.ankle.x + L.calf + 12, cuff);
    t.lineTo(L.ankle.x - L.calf - 16, cuff);
    t.cubicTo(-bulge - 10, cuff - 150, -bulge, r.hipY + 60, -w0, top);
    p.body(t.close(), main);
    Path folds;
    for (double side : {-1.0, 1.0}) {
      folds.moveTo(side * 40, r.hipY + 40).quadTo(side * 90, r.hipY + 160, side * 60, cuff - 30);
      folds.moveTo(side * 70, r.hipY + 10).quadTo(side * 110, r.hipY + 110, side * 96, r.hipY + 220);
    }
    p.seam(folds, 3);
    for (const Leg* l : {&L, &R})
      p.trim(Path().roundRect(l->ankle.x - l->calf - 14, cuff - 6, 2 * (l->calf + 14), 22, 8), gold);
    // A hip sash with a point at the front, fringed with coins.
    const double deep = cut % 2 ? 100 : 64;
    Path sash;
    sash.moveTo(-clothHalf(r, top, 12), top - 6)
        .lineTo(clothHalf(r, top, 12), top - 6)
        .lineTo(clothHalf(r, top + 30, 16), top + 24);
    sash.lineTo(0, top + deep).lineTo(-clothHalf(r, top + 30, 16), top + 24).close();
    p.trim(sash, cut >= 2 ? gold : darker(main, 0.2));
    beadsAlong(p, {-clothHalf(r, top + 30, 16) + 8, top + 28}, {-8, top + deep - 6}, 5, 6, gold);
    beadsAlong(p, {8, top + deep - 6}, {clothHalf(r, top + 30, 16) - 8, top + 28}, 5, 6, gold);
  }
  if (p.wantsTop()) {
    // A fitted top to the waist, its sleeves puffed, coins along its hem; a little bolero on one cut.
    const double hem = top + 8;
    const Neck neck = cut % 2 ? Neck::Sweetheart : Neck::Vee;
    std::vector<Path> body = {
        bodice(r, {hem, neck == Neck::Sweetheart ? r.chestY - 34 : 0, 6, 0, neck, 40, Hem::Curve})};
    if (neck == Neck::Vee) body = withSleeves(body, r, cut == 2 ? 0.95 : 0.28, 12, cut == 2 ? 16 : 4);
    else straps(p, main);
    p.merged(body, main);
    beadsAlong(p, {-clothHalf(r, r.chestY + 44, 6) + 6, r.chestY + 44},
               {clothHalf(r, r.chestY + 44, 6) - 6, r.chestY + 44}, 9, 6.5, gold);
    p.gem(0, r.chestY + 8, 10, cut % 2 ? pal::kRed : pal::kAqua);
    if (cut == 3) {
      std::vector<Path> bolero = {panel(r, -1, r.chestY + 60, 40, 10, 0), panel(r, 1, r.chestY + 60, 40, 10, 0)};
      p.merged(withSleeves(bolero, r, 0.3, 14), darker(main, 0.25));
    }
  }
}

void drawFaceVeil(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double y0 = r.eyeLeft.y + r.eyeRadius * 1.4, half = r.face.w / 2 + 6;
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  Path veil;
  veil.moveTo(-half, y0 - 6).quadTo(0, y0 + 8, half, y0 - 6);
  switch (cut) {
    case 0: veil.quadTo(half + 4, r.chin.y, 0, r.chin.y + 26).quadTo(-half - 4, r.chin.y, -half, y0 - 6); break;
    case 1:
      veil.lineTo(half - 8, r.chin.y - 6);
      scallopTo(veil, {half - 8, r.chin.y - 6}, {-half + 8, r.chin.y - 6}, 5, -12);
      break;
    case 2: veil.lineTo(half - 10, r.chin.y - 10).lineTo(0, r.chin.y + 36).lineTo(-half + 10, r.chin.y - 10); break;
    default: veil.quadTo(half, r.chin.y + 20, 0, r.chin.y + 10).quadTo(-half, r.chin.y + 20, -half, y0 - 6); break;
  }
  veil.close();
  // See-through as a whole, so the face shows under it.
  p.layer("sheer").setAlpha(0.72);
  shaded(*p.s, veil, p.c.main, p.c.ink, p.line / 2);
  p.layer("coins");
  beadsAlong(p, {-half + 6, y0 - 2}, {half - 6, y0 - 2}, 9, 5, gold);
  if (cut == 3) {  // a chain over the brow with a drop on the forehead
    Path chain;
    chain.moveTo(-half, y0 - 8)
        .quadTo(-half * 0.6, r.head.y + 40, 0, r.head.y + 60)
        .quadTo(half * 0.6, r.head.y + 40, half, y0 - 8);
    p.line_(chain, gold, 3.5);
    p.gem(0, r.head.y + 68, 9, pal::kRed);
  }
}

void drawMagicLamp(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb metal = p.c.main;
  // Resting on the palm, its spout out to the side and a wisp rising from it.
  const Point c{h.x + 24, h.y - 36};
  Path lamp;
  lamp.moveTo(c.x - 60, c.y);
  lamp.cubicTo(c.x - 60, c.y + 40, c.x + 40, c.y + 40, c.x + 50, c.y + 4);
  lamp.quadTo(c.x + 90, c.y - 6, c.x + 110, c.y - 36 - (cut == 1 ? 14 : 0));
  lamp.quadTo(c.x + 86, c.y - 14, c.x + 44, c.y - 14);
  lamp.quadTo(c.x, c.y - 30, c.x - 60, c.y);
  p.body(lamp.close(), metal);
  // The lid with its knob, the handle loop and the foot.
  Path lid;
  lid.moveTo(c.x - 30, c.y - 18).quadTo(c.x - 6, c.y - 56, c.x + 18, c.y - 18).close();
  p.body(lid, lighter(metal, 0.15));
  p.trim(Path().circle(c.x - 6, c.y - 48, 8), darker(metal, 0.2));
  Path handle;
  handle.moveTo(c.x - 58, c.y - 2).cubicTo(c.x - 100, c.y - 16, c.x - 100, c.y + 30, c.x - 50, c.y + 22);
  p.line_(handle, p.c.ink, 13);
  p.line_(handle, metal, 8);
  p.body(Path().roundRect(c.x - 26, c.y + 26, 52, 14, 6), darker(metal, 0.15));
  p.gem(c.x - 8, c.y + 8, 9, cut % 2 ? pal::kRed : 0xFF3FB8D8);
  if (cut >= 2) {
    Path wisp;
    wisp.moveTo(c.x + 110, c.y - 40).cubicTo(c.x + 140, c.y - 90, c.x + 90, c.y - 120, c.x + 130, c.y - 170);
    p.line_(wisp, withAlpha(0xFFB8A8FF, 0.8), 12);
  }
}

void drawCurledSlippers(Pen& p) {
  const int cut = p.cut % 4;
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    // A slipper with a long pointed toe curling up at the end.
    const double toeX = c.x + s.out * (s.f.rx + 34);
    Path slipper;
    slipper.moveTo(s.leg.ankle.x - s.out * (s.leg.calf + 4), s.leg.ankle.y + 4);
    slipper.quadTo(c.x - s.out * (s.f.rx + 10), c.y + s.f.ry * 1.3, c.x, c.y + s.f.ry * 1.1);
    slipper.quadTo(toeX - s.out * 10, c.y + s.f.ry, toeX, c.y - 10);
    slipper.quadTo(toeX - s.out * 20, c.y - s.f.ry * 0.3, s.leg.ankle.x + s.out * (s.leg.calf + 4), s.leg.ankle.y + 4);
    p.body(slipper.close());
    Path curl;
    curl.moveTo(toeX, c.y - 10).quadTo(toeX + s.out * 12, c.y - 34, toeX - s.out * 6, c.y - 36);
    p.line_(curl, p.c.ink, 9);
    p.line_(curl, p.c.main, 5);
    if (cut % 2 == 0) p.trim(Path().circle(toeX - s.out * 6, c.y - 36, 7), p.c.accent ? p.c.accent : pal::kGold);
    // An embroidered band over the instep.
    Path band;
    band.moveTo(s.leg.ankle.x - 22, s.leg.ankle.y + 12)
        .quadTo(c.x + s.out * 6, c.y - 4, c.x + s.out * (s.f.rx + 6), c.y - 4);
    p.line_(band, cut >= 2 ? pal::kWhite : pal::kGold, 5);
  }
}

// ---- the tipis ------------------------------------------------------------------------------------

void drawFringeDress(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, dark = darker(main, 0.25);
  const Argb bead1 = p.c.accent ? p.c.accent : 0xFF2EA8B8, bead2 = cut % 2 ? 0xFFE0503A : pal::kWhite;
  const double hem = cut == 1 ? r.kneeY() + 90 : r.kneeY() - 10;
  if (p.wantsSkirt()) {
    const double half = r.hipHalf + 46;
    p.body(skirt(r, r.waistY - 4, hem, half, cut == 2 ? Hem::Zigzag : Hem::Straight), main);
    fringe(p, {-half + 6, hem}, {half - 6, hem}, 16, 44, dark);
    beadwork(p, hem - 46, hem - 22, half - 14 - r.bodyHalfWidth(hem - 46), bead1, bead2);
  }
  if (p.wantsTop()) {
    const double length = cut == 1 ? 0 : 0.6;
    std::vector<Path> body = {
        bodice(r, {p.wantsSkirt() ? r.waistY + 10 : r.waistY + 30, 0, 8, 0, cut == 3 ? Neck::Vee : Neck::Round, 14})};
    if (length > 0) body = withSleeves(body, r, length, 8, 6);
    p.merged(body, main);
    // Fringe under the sleeves, a beaded yoke across the chest and a belt with round conchos.
    if (length > 0)
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point e0 = alongArm(*a, 0.2), e1 = alongArm(*a, length);
        const double out = a->shoulder.x < 0 ? -1 : 1;
        fringe(p, {e0.x + out * (a->upper + 8), e0.y}, {e1.x + out * (a->lower + 10), e1.y}, 6, 34, dark);
      }
    beadwork(p, r.shoulderY + 30, r.shoulderY + 62, 10, bead1, bead2);
    p.trim(bandAcross(p.r, r.waistY - 6, r.waistY + 14, 10), darker(main, 0.4));
    beadsAlong(p, {-clothHalf(r, r.waistY, 10) + 16, r.waistY + 4}, {clothHalf(r, r.waistY, 10) - 16, r.waistY + 4}, 5,
               9, pal::kSilver);
  }
}

void drawFeatherBand(Pen& p) {
  const Head h = headOf(p.r);
  const int cut = p.cut % 4;
  const Argb main = p.c.main, bead = p.c.accent ? p.c.accent : 0xFFE0503A;
  // The band round the brow, above the fringe.
  const double y = h.y - h.ry * 0.42;
  Path band;
  band.moveTo(h.x - h.rx * 0.99, y + 14).quadTo(h.x, y - 16, h.x + h.rx * 0.99, y + 14);
  band.lineTo(h.x + h.rx * 0.99, y + 40).quadTo(h.x, y + 10, h.x - h.rx * 0.99, y + 40).close();
  p.body(band, main);
  std::vector<Path> diamonds;
  for (int k = -3; k <= 3; ++k) {
    const double x = h.x + k * h.rx * 0.26, yy = y + 13 + std::abs(k) * std::abs(k) * 1.6;
    diamonds.push_back(Path().polygon({{x - 10, yy}, {x, yy - 9}, {x + 10, yy}, {x, yy + 9}}));
  }
  p.plain(joined(diamonds), bead);
  // Feathers: one upright at the back, three fanned, two at the side, or one hanging by the ear.
  const Argb f1 = pal::kWhite, f2 = lighter(main, 0.35);
  switch (cut) {
    case 0: feathers(p, {{{h.x + h.rx * 0.35, y - 4}, 170, -M_PI / 2 + 0.12, f1}}); break;
    case 1:
      feathers(p, {{{h.x - 20, y - 8}, 130, -M_PI / 2 - 0.38, f2},
                   {{h.x + 20, y - 8}, 130, -M_PI / 2 + 0.38, f2},
                   {{h.x, y - 8}, 150, -M_PI / 2, f1}});
      break;
    case 2:
      feathers(p, {{{h.x + h.rx * 0.7, y + 10}, 130, -M_PI / 2 + 0.85, f2},
                   {{h.x + h.rx * 0.8, y + 6}, 150, -M_PI / 2 + 0.5, f1}});
      break;
    default:
      feathers(p, {{{h.x + h.rx * 0.98, y + 30}, 130, M_PI / 2 - 0.15, f1}});
      beadsAlong(p, {h.x + h.rx * 0.98, y + 40}, {h.x + h.rx * 0.98, y + 110}, 4, 6, bead);
      break;
  }
}

void drawMoccasins(Pen& p) {
  const int cut = p.cut % 4;
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    if (cut == 3) p.merged({shaft(s, 0.78, 8), shoeShape(s, 10, 6, 4)});  // wrapped up the calf
    else p.body(shoeShape(s, 14, 6, 4));
    // The puckered seam over the toes and a patch of beads on the vamp.
    Path seam;
    seam.moveTo(c.x - s.f.rx * 0.5, c.y - 6).quadTo(c.x, c.y + s.f.ry * 0.9, c.x + s.f.rx * 0.5, c.y - 6);
    p.seam(seam, 3);
    std::vector<Path> beads;
    for (int k = -1; k <= 1; ++k) beads.push_back(Path().circle(c.x + k * 10, c.y - 4 - std::abs(k) * 3, 4.5));
    p.plain(joined(beads), p.c.accent ? p.c.accent : 0xFF2EA8B8);
    const Point cuff = alongLeg(s.leg, cut == 3 ? 0.78 : 0.94);
    if (cut % 2 == 0)
      fringe(p, {cuff.x - s.leg.calf - 8, cuff.y}, {cuff.x + s.leg.calf + 8, cuff.y}, 5, 22, darker(p.c.main, 0.2));
    if (cut == 3) {
      Path ties;
      for (double t : {0.84, 0.9}) {
        const Point a = alongLeg(s.leg, t);
        ties.moveTo(a.x - s.leg.calf - 8, a.y - 6).lineTo(a.x + s.leg.calf + 8, a.y + 6);
      }
      p.line_(ties, darker(p.c.main, 0.35), 4);
    }
  }
}

void drawDreamcatcher(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  // Held up by its loop beside the body: a hoop with a web, and feathers hanging from it.
  const Point c{h.x + 48, h.y - 120};
  const double rad = 56;
  Path loop;
  loop.moveTo(h.x, h.y - 6).lineTo(c.x, c.y - rad);
  p.line_(loop, 0xFF8A5A3A, 4);
  Path web;
  const int n = 6 + cut % 2 * 2;
  for (int k = 0; k < n; ++k) {
    const Point a = onEllipse(c.x, c.y, rad, rad, k * 2 * M_PI / n),
                b = onEllipse(c.x, c.y, rad * 0.45, rad * 0.45, (k + 0.5) * 2 * M_PI / n);
    const Point a2 = onEllipse(c.x, c.y, rad, rad, (k + 1) * 2 * M_PI / n);
    web.moveTo(a.x, a.y).lineTo(b.x, b.y).lineTo(a2.x, a2.y);
  }
  p.line_(web, withAlpha(pal::kCream, 0.9), 2.5);
  p.line_(Path().circle(c.x, c.y, rad), p.c.ink, 13);
  p.line_(Path().circle(c.x, c.y, rad), p.c.main, 8);
  p.gem(c.x, c.y, 8, p.c.accent ? p.c.accent : 0xFF2EA8B8);
  Path strings;
  for (int k = -1; k <= 1; ++k)
    strings.moveTo(c.x + k * 34, c.y + rad * 0.8 - std::abs(k) * 14).lineTo(c.x + k * 38, c.y + rad + 40);
  p.line_(strings, 0xFF8A5A3A, 3);
  const double len = cut >= 2 ? 70 : 58;
  feathers(p, {{{c.x - 38, c.y + rad + 36}, len, M_PI / 2, pal::kWhite},
               {{c.x, c.y + rad + 36}, len, M_PI / 2, lighter(p.c.main, 0.3)},
               {{c.x + 38, c.y + rad + 36}, len, M_PI / 2, pal::kWhite}});
  fingers(p);
}

// ---- the fortress -------------------------------------------------------------------------------

void drawArmourDress(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  static constexpr Argb kMetals[] = {0xFFCFD8E3, 0xFFF2C96A, 0xFF9A6A42, 0xFFB8C2CE};
  const Argb tunic = p.c.main, metal = kMetals[cut], trim = p.c.accent ? p.c.accent : pal::kGold;
  if (p.wantsSkirt()) {
    // A tunic to the knee with strips of leather or plate hanging over it from the belt.
    const double hem = r.kneeY() - 10, half = r.hipHalf + 40;
    p.body(skirt(r, r.waistY - 4, hem, half, Hem::Straight), tunic);
    std::vector<Path> strips;
    const int n = 6;
    for (int k = 0; k < n; ++k) {
      const double t = (k + 0.5) / n * 2 - 1, x0 = t * clothHalf(r, r.waistY + 10, 12), x1 = t * (half - 20);
      const double w = 26;
      strips.push_back(Path()
                           .moveTo(x0 - w / 2, r.waistY + 6)
                           .lineTo(x0 + w / 2, r.waistY + 6)
                           .lineTo(x1 + w / 2, hem - 70)
                           .quadTo(x1, hem - 56, x1 - w / 2, hem - 70)
                           .close());
    }
    p.body(joined(strips), darker(metal, cut == 2 ? 0 : 0.1));
  }
  if (p.wantsTop()) {
    // Short sleeves of the tunic, the breastplate with its ridge, and a pauldron on each shoulder.
    p.merged(withSleeves({bodice(r, {r.waistY + 10, 0, 6, 0, Neck::Round, 10})}, r, 0.3, 6), tunic);
    p.merged({bodice(r, {r.waistY + 16, 0, 12, 0, cut % 2 ? Neck::Square : Neck::Round, 18, Hem::Curve})}, metal);
    Path ridge;
    ridge.moveTo(0, r.shoulderY + 26).lineTo(0, r.waistY);
    p.line_(ridge, withAlpha(pal::kWhite, 0.7), 5);
    if (cut == 1) {  // scales
      Path scales;
      for (double y = r.chestY; y < r.waistY - 10; y += 26)
        scallopTo(scales, {-clothHalf(r, y, 8), y}, {clothHalf(r, y, 8), y}, 6, 8);
      p.seam(scales, 3);
    } else if (cut == 2) {  // studs on leather
      std::vector<Path> studs;
      for (double y = r.chestY; y < r.waistY; y += 40)
        for (double side : {-1.0, 1.0}) studs.push_back(Path().circle(side * r.chestHalf * 0.55, y, 6));
      p.plain(joined(studs), pal::kSilver);
    }
    p.trim(star(0, r.chestY + 16, 26, 11, cut == 3 ? 6 : 5), trim);
    for (double side : {-1.0, 1.0}) {
      Path pauldron;
      const double x = side * (r.shoulderHalf + 4);
      pauldron.moveTo(x - side * 46, r.shoulderY - 4)
          .quadTo(x + side * 6, r.shoulderY - 30, x + side * 34, r.shoulderY + 40);
      pauldron.quadTo(x, r.shoulderY + 54, x - side * 46, r.shoulderY + 26).close();
      p.body(pauldron, metal);
    }
    p.trim(bandAcross(r, r.waistY - 4, r.waistY + 18, 14), cut == 2 ? 0xFF5A3A2A : trim);
  }
}

void drawWarShield(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb field = p.c.main, rim = cut == 2 ? pal::kSilver : pal::kGold, mark = p.c.accent ? p.c.accent : pal::kWhite;
  // Held at the side on the arm, its top well below the face.
  const Point c{h.x + 20, h.y - 30};
  Path shield;
  switch (cut) {
    case 0:  // a heater shield
      shield.moveTo(c.x - 80, c.y - 90)
          .lineTo(c.x + 80, c.y - 90)
          .quadTo(c.x + 84, c.y + 40, c.x, c.y + 110)
          .quadTo(c.x - 84, c.y + 40, c.x - 80, c.y - 90);
      break;
    case 1: shield.circle(c.x, c.y, 92); break;
    case 2:  // a kite shield
      shield.moveTo(c.x, c.y - 110)
          .quadTo(c.x + 80, c.y - 90, c.x + 70, c.y - 20)
          .lineTo(c.x, c.y + 130)
          .lineTo(c.x - 70, c.y - 20)
          .quadTo(c.x - 80, c.y - 90, c.x, c.y - 110);
      break;
    default: shield.ellipse(c.x, c.y, 78, 104); break;
  }
  p.body(shield.close(), field);
  p.line_(shield, rim, 9);
  // Its device: a quartered cross of bands, a boss, a sun or a star.
  switch (cut) {
    case 0: {  // a chevron under a star
      Path chevron;
      chevron.polygon({{c.x - 76, c.y + 30},
                       {c.x, c.y - 26},
                       {c.x + 76, c.y + 30},
                       {c.x + 70, c.y + 60},
                       {c.x, c.y + 8},
                       {c.x - 70, c.y + 60}});
      p.trim(chevron, mark);
      p.trim(star(c.x, c.y - 56, 20, 9, 5), rim);
      break;
    }
    case 1: {
      p.body(Path().circle(c.x, c.y, 26), rim);
      std::vector<Path> studs;
      for (int k = 0; k < 8; ++k) {
        const Point q = onEllipse(c.x, c.y, 72, 72, k * M_PI / 4);
        studs.push_back(Path().circle(q.x, q.y, 6));
      }
      p.plain(joined(studs), rim);
      break;
    }
    case 2: p.trim(star(c.x, c.y - 20, 40, 24, 8), mark); break;
    default: p.trim(star(c.x, c.y, 44, 18, 5), mark); break;
  }
}

void drawSceptre(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  const Argb gold = pal::kGold, gem = p.c.main;
  // A golden rod held upright at the side, its head below the shoulder and out from the face.
  const Point top{h.x + 36, h.y - 210};
  stick(p, {h.x - 2, h.y + 70}, top, gold, 11);
  p.trim(Path().roundRect(h.x - 14, h.y + 64, 28, 14, 6), gold);
  switch (cut) {
    case 0: {  // an orb on a collar
      p.trim(Path().ellipse(top.x, top.y + 4, 26, 10), gold);
      p.body(Path().circle(top.x, top.y - 30, 32), gem);
      shine(*p.s, top.x - 10, top.y - 42, 8, 12);
      p.trim(star(top.x, top.y - 66, 12, 5, 4), gold);
      break;
    }
    case 1:  // a heart in a golden ring
      p.line_(Path().circle(top.x, top.y - 38, 38), gold, 8);
      p.body(heart(top.x, top.y - 38, 50), gem);
      break;
    case 2: {  // a star with rays
      Path rays;
      for (int k = 0; k < 8; ++k) {
        const Point a = onEllipse(top.x, top.y - 40, 30, 30, k * M_PI / 4),
                    b = onEllipse(top.x, top.y - 40, 56, 56, k * M_PI / 4);
        rays.moveTo(a.x, a.y).lineTo(b.x, b.y);
      }
      p.line_(rays, gold, 4);
      p.body(star(top.x, top.y - 40, 40, 18, 5), gem);
      break;
    }
    default: {  // a little crown holding a gem
      Path crown;
      crown.polygon({{top.x - 30, top.y},
                     {top.x + 30, top.y},
                     {top.x + 36, top.y - 44},
                     {top.x + 16, top.y - 24},
                     {top.x, top.y - 54},
                     {top.x - 16, top.y - 24},
                     {top.x - 36, top.y - 44}});
      p.body(crown, gold);
      p.gem(top.x, top.y - 14, 11, gem);
      break;
    }
  }
  fingers(p);
}

}  // namespace frk::art
