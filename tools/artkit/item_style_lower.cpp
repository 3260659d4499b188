// Bottoms a theme asks for by name: pleated school skirts, punk plaid, pencil skirts, fairy petals,
// board shorts, suit trousers, a prince's breeches and leather trousers.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

namespace {

// The band is 14 units tall and one unit wider in ease than the caller asks, to reach just past
// cloth of that ease. Draw it after the cloth, whose top edge it overlaps, and before any buckle,
// studs or lace.
void waistband(Pen& p, double top, double ease, Argb colour) {
  p.trim(bandAcross(p.r, top, top + 14, ease + 1), colour);
}

// Crossing lines over a skirt between two heights: the plaid.
void plaid(Pen& p, double top, double hem, double hemHalf, Argb a, Argb b) {
  Path across, down;
  // A skirt too short for one row skips the loop, so the division by hem - top never meets zero.
  for (double y = top + 26; y < hem - 8; y += 34) {
    const double t = (y - top) / (hem - top);
    // The width slopes evenly from waist to hem: halves of 60 and 120 give 60 + 60 * 0.5 - 6 = 84
    // midway. The 6 pulls the line ends in from the sides.
    const double half = clothHalf(p.r, top, 6) + (hemHalf - clothHalf(p.r, top, 6)) * t - 6;
    across.moveTo(-half, y).lineTo(half, y);
  }
  for (int i = -3; i <= 3; ++i) {
    // Dividing by 3.5, not 3, keeps the outermost lines at about 0.86 of the half width instead of
    // on the side edges.
    const double x0 = i * clothHalf(p.r, top, 6) / 3.5, x1 = i * hemHalf / 3.5;
    down.moveTo(x0, top + 14).lineTo(x1, hem - 4);
  }
  p.line_(across, withAlpha(a, 0.8), 7);
  p.line_(down, withAlpha(b, 0.7), 4);
}

}  // namespace

void drawPleatedSkirt(Pen& p) {
  const Anchors& r = p.r;
  // y grows downwards, so odd cuts end higher above the knee. The plaid hangs on cut % 4 instead,
  // which makes cut 3 both short and plaid.
  const double top = r.waistY - 4, hem = r.kneeY() - (p.cut % 2 ? 40 : 8), half = r.hipHalf + 58;
  p.body(skirt(r, top, hem, half, Hem::Straight), p.c.main);
  Path pleats;
  for (int i = 1; i < 8; ++i) {
    // t runs from -0.75 through 0 at i = 4 to 0.75; i = 0 and 8 are left out because they would
    // fall at the sides.
    const double t = double(i) / 8 * 2 - 1;
    pleats.moveTo(t * clothHalf(r, top, 6) * 0.9, top + 16).lineTo(t * half * 0.94, hem - 4);
  }
  p.seam(pleats, 3);
  if (p.cut % 4 >= 2) plaid(p, top, hem, half, lighter(p.c.main, 0.4), darker(p.c.main, 0.3));
  else {
    Path stripe;
    stripe.moveTo(-half + 6, hem - 16).lineTo(half - 6, hem - 16);
    p.line_(stripe, pal::kWhite, 5);
  }
  waistband(p, top, 6, darker(p.c.main, 0.15));
}

void drawPlaidSkirt(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 4, hem = r.crotchY + (p.cut % 2 ? 60 : 100), half = r.hipHalf + 34;
  p.body(skirt(r, top, hem, half, p.cut % 4 >= 2 ? Hem::Zigzag : Hem::Straight), p.c.main);
  plaid(p, top, hem, half, p.c.accent ? p.c.accent : 0xFF2E2A36, darker(p.c.main, 0.35));
  waistband(p, top, 6, 0xFF2E2A36);
  // A chain looped from the belt.
  Path chain;
  // The sine makes the sag: it peaks near k = 3, about 16 down, and is almost back to zero at k =
  // 5, where the angle is 3.0.
  for (int k = 0; k < 6; ++k) chain.circle(-r.waistHalf * 0.6 + k * 14, top + 22 + std::sin(k * 0.6) * 16, 5);
  p.line_(chain, pal::kSilver, 3);
}

void drawPencilSkirt(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 4, hem = r.kneeY() + 10;
  // Taking 6 off the hip's half width makes the sides taper towards the hem.
  const double half = clothHalf(r, r.hipY, 8) - 6;
  Path s;
  s.moveTo(-clothHalf(r, top, 6), top).lineTo(clothHalf(r, top, 6), top);
  s.quadTo(clothHalf(r, r.hipY, 9) + 2, r.hipY - 20, clothHalf(r, r.hipY, 9), r.hipY);
  s.lineTo(half, hem).lineTo(-half, hem).lineTo(-clothHalf(r, r.hipY, 9), r.hipY);
  s.quadTo(-clothHalf(r, r.hipY, 9) - 2, r.hipY - 20, -clothHalf(r, top, 6), top);
  p.body(s.close(), p.c.main);
  Path slit;
  slit.moveTo(half * 0.4, hem).lineTo(half * 0.4, hem - 60);
  p.seam(slit, 3);
  waistband(p, top, 6, p.cut % 2 ? darker(p.c.main, 0.2) : (p.c.accent ? p.c.accent : 0xFF2E2A36));
  // The buttons go by thirds and the band by odd or even, so cut 2 pairs them with the accent band
  // and cut 5 with the darker one.
  if (p.cut % 3 == 2) buttonsDown(p, -half * 0.5, top + 30, top + 80, 2, pal::kGold);
}

void drawPetalSkirt(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 2, len = (r.kneeY() - top) * (p.cut % 2 ? 0.7 : 1.0);
  // Two rows of petals, each drawn as one silhouette so that the petals of a row overlap cleanly.
  for (int row = 0; row < 2; ++row) {
    std::vector<Path> petalsRow;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n * 2 - 1;
      const double ang = M_PI / 2 + t * (row == 0 ? 0.75 : 0.55);
      // The longer, paler row goes down first; the second, at 0.82 of its length, leaves those
      // tips showing.
      petalsRow.push_back(teardrop(t * clothHalf(r, top + 10, 6) * 0.8, top + 6, row == 0 ? 30 : 26,
                                   len * (row == 0 ? 1.0 : 0.82), ang));
    }
    p.merged(petalsRow, row == 0 ? lighter(p.c.main, 0.3) : p.c.main);
  }
  // Starting at top - 4, the band reaches top + 10 and hides the petal roots at top + 6.
  waistband(p, top - 4, 6, darker(p.c.main, 0.1));
  flowerAt(p, {r.waistHalf * 0.7, top + 4}, 24, p.c.accent, pal::kSunshine);
}

void drawBoardShorts(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 2;
  p.merged(trousers(r, top, 0.48, 14, 10));
  // A side stripe and a print of the style's cut.
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    // The body's middle is x = 0, so the hip's sign tells which way is outward.
    const double out = l->hip.x < 0 ? -1 : 1;
    const Point a = alongLeg(*l, 0.02), b = alongLeg(*l, 0.46);
    Path s;
    s.moveTo(a.x + out * (l->thigh + 12), a.y).lineTo(b.x + out * (legRadiusAt(*l, 0.46) + 20), b.y);
    p.line_(s, p.c.accent ? p.c.accent : pal::kWhite, 10);
  }
  Path print;
  for (const Leg* l : {&r.legLeft, &r.legRight})
    for (double t : {0.14, 0.34}) {
      const Point c = alongLeg(*l, t);
      // A circle is added to the path in place, but a star comes as a finished path and has to be
      // joined to the marks so far.
      if (p.cut % 2) print.circle(c.x, c.y, 9);
      else print = joined({print, star(c.x, c.y, 14, 6, 5)});
    }
  flat(*p.s, print, withAlpha(pal::kWhite, 0.8));
  waistband(p, top, 12, darker(p.c.main, 0.2));
  Path lace;
  lace.moveTo(-6, top + 14).lineTo(-12, top + 40).moveTo(6, top + 14).lineTo(12, top + 40);
  p.line_(lace, pal::kWhite, 4);
}

void drawSuitTrousers(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 2;
  p.merged(trousers(r, top, 0.98, 9, 3));
  Path creases;
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    // The crease stops at 0.96, just short of the 0.98 given to the trousers.
    const Point a = alongLeg(*l, 0.12), b = alongLeg(*l, 0.96);
    creases.moveTo(a.x, a.y).lineTo(b.x, b.y);
  }
  p.seam(creases, 3);
  waistband(p, top, 9, darker(p.c.main, 0.2));
  if (p.cut % 2) {
    Path buckle;
    buckle.roundRect(-12, top, 24, 14, 3);
    p.trim(buckle, pal::kSilver);
  }
}

void drawBreeches(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 2;
  // On an item that is not a Bottom the main colour is passed over and the breeches are white.
  const Argb cloth = p.kind.type == ItemType::Bottom ? p.c.main : pal::kWhite;
  p.merged(trousers(r, top, 0.55, 9, 4), cloth);
  // Tights below the knee band.
  Path bands;
  // Each band spans 0.5 to 0.56 of the leg, across the 0.55 where the cloth ends, so it covers
  // that edge.
  for (const Leg* l : {&r.legLeft, &r.legRight})
    bands = joined(
        {bands, band(alongLeg(*l, 0.5), alongLeg(*l, 0.56), legRadiusAt(*l, 0.5) + 12, legRadiusAt(*l, 0.56) + 12)});
  p.trim(bands, p.c.accent ? p.c.accent : pal::kGold);
  waistband(p, top, 9, p.c.accent ? p.c.accent : pal::kGold);
}

void drawLeatherTrousers(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 4;
  p.merged(trousers(r, top, 0.98, 5, 0));
  // The shine of leather down each leg, and a studded belt.
  Path shineLines;
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    const Point a = alongLeg(*l, 0.08), b = alongLeg(*l, 0.9);
    // Both highlights shift to the same side, unlike a mirrored stripe, as if lit from one
    // direction.
    shineLines.moveTo(a.x - l->thigh * 0.4, a.y).lineTo(b.x - l->calf * 0.3, b.y);
  }
  p.line_(shineLines, withAlpha(pal::kWhite, 0.35), 8);
  waistband(p, top, 5, 0xFF2E2A36);
  Path studs;
  // The studs reach 0.9 of the waist's half width and sit at top + 7, the middle of the 14-unit
  // band, so they must follow it.
  for (int i = -3; i <= 3; ++i) studs.circle(i * r.waistHalf * 0.3, top + 7, 4.5);
  flat(*p.s, studs, pal::kSilver);
  if (p.cut % 2) {
    Path zip;
    for (const Leg* l : {&r.legLeft, &r.legRight}) {
      const Point a = alongLeg(*l, 0.55), b = alongLeg(*l, 0.8);
      zip.moveTo(a.x, a.y).lineTo(b.x, b.y);
    }
    p.line_(zip, pal::kSilver, 4);
  }
}

}  // namespace frk::art
