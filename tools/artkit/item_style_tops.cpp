// Tops a theme asks for by name: school blazers, raincoats, shell tops, band tees, petal and party tops,
// office blouses, suits, a prince's coat, beach and party shirts, varsity jackets. Drawn for a "dress"
// word (a figure with nothing else for its legs) they come with a matching skirt or trousers.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// What goes under a top drawn for a whole outfit: a skirt to the knee, or a boy's trousers.
void lowerHalf(Pen& p, Argb colour) {
  // Callers run this before drawing the top, so the top's hem overlaps the waist edge, which
  // starts 2 to 4 above waistY. For a figure that is not a Dress it draws nothing, so callers need
  // no check of their own.
  if (p.kind.type != ItemType::Dress) return;
  const Anchors& r = p.r;
  if (p.boy) {
    p.merged(trousers(r, r.waistY - 2, 0.98, 8, 2), colour);
  } else {
    const double hem = r.kneeY() - 10;
    p.body(skirt(r, r.waistY - 4, hem, r.hipHalf + 50, Hem::Straight), colour);
  }
}

// Draws a necktie on the centre line, its blade starting at y0 and ending in a point at y0 +
// length. The blade is widest at 82 percent of the way down: with length 110 the shoulders sit at
// y0 + 90.2. The knot goes on last to cover the blade's top edge.
void tie(Pen& p, double y0, double length, Argb colour) {
  Path t;
  t.polygon({{-8, y0}, {8, y0}, {11, y0 + length * 0.82}, {0, y0 + length}, {-11, y0 + length * 0.82}});
  p.trim(t, colour);
  Path knot;
  knot.polygon({{-10, y0 - 8}, {10, y0 - 8}, {7, y0 + 6}, {-7, y0 + 6}});
  p.trim(knot, darker(colour, 0.1));
}

// Two triangles meet at the given point in one path, and the knot is drawn over the place where
// they touch. The size is the reach to one side, so 22 gives a bow 44 wide and 24.2 high with a
// knot of radius 6.16.
void bowTie(Pen& p, Point at, double size, Argb colour) {
  Path b;
  b.polygon({{at.x, at.y}, {at.x - size, at.y - size * 0.55}, {at.x - size, at.y + size * 0.55}});
  b.polygon({{at.x, at.y}, {at.x + size, at.y - size * 0.55}, {at.x + size, at.y + size * 0.55}});
  p.trim(b, colour);
  Path k;
  k.circle(at.x, at.y, size * 0.28);
  p.trim(k, darker(colour, 0.15));
}

// A white shirt front showing in a V between the collar points.
void shirtFront(Pen& p, double depth, Argb colour = pal::kWhite) {
  // The V starts 8 beyond the neck on each side and comes to its point on the centre line, depth
  // below shoulderY. It is opaque trim, so whether it shows depends on what is painted after it.
  const Anchors& r = p.r;
  Path s;
  s.moveTo(-r.neckHalf - 8, r.shoulderY - 4).lineTo(r.neckHalf + 8, r.shoulderY - 4).lineTo(0, r.shoulderY + depth);
  p.trim(s.close(), colour);
}

// Merges bodice and sleeves into one shape of one colour. The sleeves get 3 less ease than the
// body, so an ease of 11 gives sleeves of 8; cuffs added by a caller must be a little wider than
// that to cover the sleeve end.
void closedBody(Pen& p, double hem, double ease, Neck neck, double depth, double sleeve, Argb colour) {
  p.merged(withSleeves({bodice(p.r, {hem, 0, ease, 0, neck, depth})}, p.r, sleeve, ease - 3), colour);
}

Path hibiscus(double cx, double cy, double r) {
  Path f;
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5 - M_PI / 2;
    f.circle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.48);
  }
  return f;
}

}  // namespace

// Paints from the inside out: skirt or trousers, shirt, tie, blazer, then lapels and trimmings.
// The tie must come before the blazer so that the front panels can lie over it.
void drawSchoolBlazer(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, darker(p.c.main, 0.1));
  // The shirt and its tie or ribbon under an open blazer.
  p.merged({bodice(r, {r.waistY + 20, 0, 8, 0, Neck::Round, 8})}, pal::kWhite);
  const Argb tieColour = p.c.accent ? p.c.accent : pal::kRed;
  if (p.cut % 2 == 0) tie(p, r.shoulderY + 4, 110, tieColour);
  else bowAt(p, {0, r.shoulderY + 10}, 24, tieColour);
  const double hem = r.hipY + (p.boy ? 20 : 0);
  // The last panel argument and the depth given to lapels below are both 50, just as both are 70
  // in drawSuit. Change them together.
  std::vector<Path> parts = {panel(r, -1, hem, 22, 11, 50), panel(r, 1, hem, 22, 11, 50)};
  p.merged(withSleeves(parts, r, 0.98, 9), p.c.main);
  lapels(p, 50, darker(p.c.main, 0.15));
  // The cuffs use the sleeve's own length, 0.98, and slightly more ease, 11 against 9, so they
  // wrap its end. Cut parity has already picked tie or ribbon, and this test picks the tone, so
  // cuts 0 to 3 give four different pairings.
  cuffs(p, 0.98, 11, p.cut % 4 >= 2 ? lighter(p.c.main, 0.25) : darker(p.c.main, 0.15));
  // The school's crest on the breast pocket.
  const Point crest{-r.chestHalf * 0.55, r.chestY + 16};
  Path shield;
  shield.moveTo(crest.x - 16, crest.y - 16).lineTo(crest.x + 16, crest.y - 16).lineTo(crest.x + 16, crest.y + 2);
  shield.quadTo(crest.x + 14, crest.y + 16, crest.x, crest.y + 22)
      .quadTo(crest.x - 14, crest.y + 16, crest.x - 16, crest.y + 2);
  p.trim(shield.close(), pal::kGold);
  buttonsDown(p, -18, r.waistY - 10, r.waistY + 30, 2, pal::kGold);
}

void drawRaincoat(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.crotchY + 90;
  // The hood hangs behind the neck.
  Path h;
  // The curve's control points are 70 above the shoulder line but the hood peaks only 50 above it,
  // since the end points 10 below pull it down. It is painted before the coat, which hides its
  // lower edge.
  h.moveTo(-r.shoulderHalf * 0.8, r.shoulderY + 10);
  h.cubicTo(-r.shoulderHalf, r.shoulderY - 70, r.shoulderHalf, r.shoulderY - 70, r.shoulderHalf * 0.8,
            r.shoulderY + 10);
  p.body(h.close(), darker(p.c.main, 0.08));
  p.merged(withSleeves({bodice(r, {hem, 0, 14, 16, Neck::High, 0, Hem::Straight})}, r, 1.0, 10), p.c.main);
  // Toggles down the front and two patch pockets.
  Path placket;
  placket.moveTo(0, r.shoulderY - 20).lineTo(0, hem - 4);
  p.line_(placket, darker(p.c.main, 0.25), 4);
  // With a step of 70 the toggles sit at chestY - 20, + 50, + 120 and + 190. They are placed from
  // the chest and not from the hem, so a shorter coat needs a new count or step.
  for (int i = 0; i < 4; ++i) {
    const double y = r.chestY - 20 + i * 70;
    Path toggle;
    toggle.roundRect(-14, y - 5, 28, 10, 5);
    p.trim(toggle, p.cut % 2 ? pal::kWhite : darker(p.c.main, 0.35));
  }
  for (double side : {-1.0, 1.0}) pocket(p, side * (r.hipHalf * 0.6 + 8), r.hipY + 30, 52, 48);
  cuffs(p, 1.0, 12, darker(p.c.main, 0.12));
  // The gloss of a wet coat.
  Path gloss;
  gloss.moveTo(-r.chestHalf * 0.7, r.chestY - 10).quadTo(-r.chestHalf * 0.85, r.waistY, -r.hipHalf * 0.75, r.hipY + 40);
  p.line_(gloss, withAlpha(pal::kWhite, 0.45), 10);
  // Drops are printed for cuts 2 and 3 of each four, while odd cuts have white toggles, so the two
  // choices combine freely.
  if (p.cut % 4 >= 2) dotsOn(p, r.hipY + 60, hem - 10, 12, withAlpha(pal::kWhite, 0.6), 6);
}

// Serves both as a top and as a two-piece: a Bikini also gets briefs at the end, while other types
// get the shells and pearls alone.
void drawShellTop(Pen& p) {
  const Anchors& r = p.r;
  const double cy = r.chestY + 6;
  // Two scallop shells, ribbed, on a string of pearls.
  for (double side : {-1.0, 1.0}) {
    const Point base{side * 10, cy + 24};
    const double w = r.chestHalf * 0.95, h = 60;
    Path shell;
    shell.moveTo(base.x, base.y);
    // With y growing downwards, the half turn from pi to 2 pi is the upper one, so the shell domes
    // 60 above its flat base at cy + 24.
    arcTo(shell, base.x + side * w * 0.5, base.y, w * 0.55, h, M_PI, 2 * M_PI, true);
    shell.close();
    p.body(shell);
    Path ribs;
    // Starting at 1 and stopping at 4 gives four ribs, 36 degrees apart, and leaves out the two
    // that would lie along the flat base. Their ends use slightly smaller radii than the outline,
    // so they stop inside it.
    for (int k = 1; k < 5; ++k) {
      const double a = M_PI + k * M_PI / 5;
      const Point end = onEllipse(base.x + side * w * 0.5, base.y, w * 0.5, h * 0.92, a);
      ribs.moveTo(base.x + side * w * 0.5, base.y).lineTo(end.x, end.y);
    }
    p.seam(ribs, 3);
  }
  // Nine pearls cover the lower arc from 0.2 pi to 0.8 pi, eight equal steps apart. The middle
  // one, k = 4, hangs lowest at shoulderY + 30.
  for (int k = 0; k < 9; ++k) {
    const Point q = onEllipse(0, r.shoulderY - 40, r.neckHalf + 14, 70, M_PI * 0.2 + k * M_PI * 0.6 / 8);
    p.pearl(q.x, q.y, 7);
  }
  for (int k = 0; k < 3; ++k) p.pearl(0, cy + 16 + k * 12, 6);
  if (p.kind.type == ItemType::Bikini) {
    const double yb = r.waistY + (r.hipY - r.waistY) * 0.55;
    p.body(bikiniBriefs(r, yb));
  }
}

void drawBikiniTop(Pen& p) {
  const Anchors& r = p.r;
  const double cy = r.chestY + 6;
  const Argb print = p.c.accent ? p.c.accent : pal::kWhite;
  // Parity picks the shape here and the remainder by four picks the print below. Cuts 0 and 1 are
  // flowered triangles and a flowered bandeau, 2 is dotted triangles and 3 is a bandeau with
  // hearts.
  if (p.cut % 2 == 0) {  // two triangles on strings
    triangleCups(p, cy + 24, 0.98, cy - 36);
  } else {  // a bandeau with a knot
    p.body(bandAcross(r, cy - 24, cy + 24, 4));
    Path knot;
    knot.circle(0, cy, 12);
    p.trim(knot, darker(p.c.main, 0.15));
  }
  Path string;
  string.moveTo(-clothHalf(r, cy + 16, 3), cy + 16).lineTo(clothHalf(r, cy + 16, 3), cy + 16);
  p.line_(string, p.c.ink, 4);
  // A print of the cut: flowers, dots, stripes or hearts.
  switch (p.cut % 4) {
    case 0:
    case 1:
      for (double side : {-1.0, 1.0}) flowerAt(p, {side * r.chestHalf * 0.5, cy + 4}, 20, print, pal::kSunshine);
      break;
    case 2: {
      Path dots;
      // In C++ the remainder of a negative odd number is -1, so the odd dots left of centre sit 8
      // above the line and those on the right 8 below it. The even ones stay on the line.
      for (int k = -3; k <= 3; ++k) dots.circle(k * 14, cy + (k % 2) * 8, 4);
      flat(*p.s, dots, print);
      break;
    }
    default:
      for (double side : {-1.0, 1.0}) drawMotif(p, Motif::Heart, {side * r.chestHalf * 0.5, cy + 4}, 20, print);
      break;
  }
}

void drawBandTee(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, 0xFF3A3A4A);
  // Odd cuts pass a sleeve length of 0, even cuts 0.26. The print below follows the remainder by
  // four, so the bolt and the winged heart come on the sleeved tee, the star and the face on the
  // other.
  p.merged(
      withSleeves({bodice(r, {r.waistY + 26, 0, 9, 0, Neck::Round, 10, Hem::Zigzag})}, r, p.cut % 2 ? 0.0 : 0.26, 7));
  const Point c{0, r.chestY + 34};
  const Argb ink = p.c.accent ? p.c.accent : pal::kWhite;
  switch (p.cut % 4) {
    case 0: {  // a lightning bolt
      Path bolt;
      bolt.polygon({{c.x + 10, c.y - 46},
                    {c.x - 22, c.y + 4},
                    {c.x - 2, c.y + 4},
                    {c.x - 12, c.y + 46},
                    {c.x + 22, c.y - 8},
                    {c.x + 2, c.y - 8}});
      p.trim(bolt, pal::kSunshine);
      break;
    }
    case 1: p.trim(star(c.x, c.y, 40, 17, 5), ink); break;
    case 2: {  // a heart with wings
      // The wing angles 0.1 pi and 0.9 pi mirror each other about the centre line. The heart is
      // painted afterwards to cover the wing roots.
      for (double side : {-1.0, 1.0})
        p.trim(teardrop(c.x + side * 14, c.y - 4, 10, 44, side < 0 ? M_PI * 0.9 : M_PI * 0.1), ink);
      p.trim(heart(c.x, c.y + 4, 40), pal::kRed);
      break;
    }
    default: {  // a round skull-like face
      Path face;
      face.circle(c.x, c.y - 6, 28);
      // The jaw starts 10 above the bottom of the circle, so the two overlap and read as one head.
      // The eyes are then filled with the tee's own colour, which makes them look like holes in
      // the print.
      face.roundRect(c.x - 16, c.y + 12, 32, 18, 5);
      p.trim(face, ink);
      Path eyes;
      eyes.circle(c.x - 10, c.y - 8, 7).circle(c.x + 10, c.y - 8, 7);
      flat(*p.s, eyes, p.c.main);
      break;
    }
  }
  // A safety pin and a rip.
  Path pin;
  pin.moveTo(r.chestHalf * 0.5, r.shoulderY + 40).lineTo(r.chestHalf * 0.5 + 26, r.shoulderY + 54);
  p.line_(pin, pal::kSilver, 4);
}

void drawPetalTop(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.waistY + (p.cut % 2 ? 0 : 24);
  // Leaves hanging from the hem, in a lighter tone, under the bodice.
  std::vector<Path> leaves;
  for (int i = 0; i < 6; ++i) {
    // Takes the middle of each of six equal slots, scaled to the range -1 to 1: -0.83, -0.5, -0.17
    // and their mirror images. Both the place along the hem and the tilt come from t, which keeps
    // the leaves symmetrical.
    const double t = (i + 0.5) / 6 * 2 - 1;
    // Roots start 10 above the hem so that the bodice, painted next, covers them and no gap shows.
    leaves.push_back(teardrop(t * clothHalf(r, hem, 7) * 0.9, hem - 10, 13, 46, M_PI / 2 + t * 0.4));
  }
  p.merged(leaves, lighter(p.c.main, 0.3));
  p.merged({bodice(r, {hem, 0, 7, 0, Neck::Scoop, 18, Hem::Curve})});
  for (double side : {-1.0, 1.0})
    p.body(teardrop(side * (r.shoulderHalf - 8), r.shoulderY + 8, 16, 56, M_PI / 2 + side * 0.9),
           darker(p.c.main, 0.05));
  flowerAt(p, {0, r.chestY - 2}, 30, p.c.accent, pal::kSunshine);
}

void drawPartyTop(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, darker(p.c.main, 0.3));
  // The neckline drives the rest of the cut: just the sweetheart sets its own top edge, 28 above
  // the chest line, and just the boat neck has sleeves.
  const Neck neck = p.cut % 3 == 0 ? Neck::Halter : p.cut % 3 == 1 ? Neck::Sweetheart : Neck::Boat;
  const double top = neck == Neck::Sweetheart ? r.chestY - 28 : 0;
  p.merged(withSleeves({bodice(r, {r.waistY + 12, top, 7, 0, neck, 16})}, r, neck == Neck::Boat ? 0.2 : 0, 6));
  // Sequins all over, one part.
  Path sequins;
  int row = 0;
  // Rows are 18 apart and odd rows shift by 9, half the spacing, to stagger the sequins. The width
  // is measured again for each row, so the pattern follows the body: with half = 50 an even row
  // runs from -50 to 40 and an odd one from -41 to 49.
  for (double y = r.chestY - 14; y < r.waistY + 6; y += 18, ++row) {
    const double half = clothHalf(r, y, 5) - 10;
    for (double x = -half + (row % 2) * 9; x <= half; x += 18) sequins.circle(x, y, 4.5);
  }
  flat(*p.s, sequins, withAlpha(lighter(p.c.main, 0.6), 0.9));
  p.plain(star(r.chestHalf * 0.35, r.chestY + 10, 16, 6, 4), pal::kWhite);
}

void drawOfficeBlouse(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, 0xFF3A3A4A);
  // The length 0.97 is repeated in the cuffs call below, and the two must agree or the cuff leaves
  // the sleeve's end.
  p.merged(withSleeves({bodice(r, {r.waistY + 16, 0, 9, 0, Neck::Round, 10})}, r, 0.97, 6, 3));
  cuffs(p, 0.97, 8, darker(p.c.main, 0.06));
  buttonsDown(p, 0, r.chestY, r.waistY, 4, darker(p.c.main, 0.2));
  const Argb bow = p.c.accent ? p.c.accent : 0xFF5A5A7A;
  switch (p.cut % 3) {
    case 0: bowAt(p, {0, r.shoulderY + 4}, 26, bow); break;
    case 1: {  // a frill down the front
      Path frill;
      scallopTo(frill, {-14, r.shoulderY}, {-14, r.waistY - 10}, 6, 8);
      scallopTo(frill, {14, r.waistY - 10}, {14, r.shoulderY}, 6, 8);
      p.line_(frill, darker(p.c.main, 0.12), 6);
      break;
    }
    default: collar(p, darker(p.c.main, 0.08)); break;
  }
}

// A Jacket is drawn as two open panels with no shirt or trousers of its own. Other types get a
// closed body with a shirt front painted on. Lapels, neckwear, buttons and cuffs are shared by
// both.
void drawSuit(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, darker(p.c.main, 0.08));
  if (p.kind.type == ItemType::Jacket) {
    std::vector<Path> parts = {panel(r, -1, r.hipY + 14, 10, 11, 70), panel(r, 1, r.hipY + 14, 10, 11, 70)};
    p.merged(withSleeves(parts, r, 0.98, 9));
  } else {
    shirtFront(p, 150);
    closedBody(p, r.hipY + 14, 11, Neck::Vee, 32, 0.98, p.c.main);
    // The closed body has covered much of the deeper shirt front, so a second V goes on top. Its
    // depth of 70 matches the lapels and leaves room for the tie, whose tip reaches shoulderY +
    // 66.
    shirtFront(p, 70);
  }
  lapels(p, 70, darker(p.c.main, 0.18));
  const Argb accent = p.c.accent ? p.c.accent : 0xFFC8203A;
  switch (p.cut % 4) {
    case 0: tie(p, r.shoulderY + 2, 64, accent); break;
    case 1: bowTie(p, {0, r.shoulderY + 6}, 22, accent); break;
    case 2: {  // a pocket square
      Path sq;
      sq.polygon({{-r.chestHalf * 0.75, r.chestY + 8},
                  {-r.chestHalf * 0.35, r.chestY + 8},
                  {-r.chestHalf * 0.5, r.chestY - 12}});
      p.trim(sq, accent);
      tie(p, r.shoulderY + 2, 64, darker(p.c.main, 0.35));
      break;
    }
    default: bowTie(p, {0, r.shoulderY + 6}, 22, 0xFF2E2A36); break;
  }
  buttonsDown(p, 0, r.waistY - 6, r.waistY + 36, 2, darker(p.c.main, 0.35));
  cuffs(p, 0.98, 10, darker(p.c.main, 0.12));
}

void drawPrinceCoat(Pen& p) {
  const Anchors& r = p.r;
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  // A whole outfit gets breeches here in place of lowerHalf, whatever p.boy says. They come first
  // so that the long coat falls over them.
  if (p.kind.type == ItemType::Dress) drawBreeches(p);
  const double hem = r.crotchY + 70;
  closedBody(p, hem, 12, Neck::High, 0, 0.98, p.c.main);
  // Gold trim down the front and along the hem, frogging across the chest.
  Path front;
  front.moveTo(0, r.shoulderY - 26).lineTo(0, hem);
  p.line_(front, gold, 10);
  Path frogs;
  // The bars sit at chestY - 24, + 10, + 44 and + 78, each 55 percent of the cloth's half width to
  // either side. The button loop at the end repeats the same start, step and count so that each
  // button lies on its bar; keep both loops in step.
  for (int i = 0; i < 4; ++i) {
    const double y = r.chestY - 24 + i * 34, w = clothHalf(r, y, 12) * 0.55;
    frogs.moveTo(-w, y).lineTo(w, y);
  }
  p.line_(frogs, gold, 5);
  p.trim(bandAcross(r, hem - 14, hem, 12), gold);
  // The sash from the shoulder to the hip, and the epaulettes.
  Path sash;
  // Painted after the trim and frogging so that it crosses over them, from the shoulder at
  // negative x to the hip at positive x.
  sash.moveTo(-r.shoulderHalf + 6, r.shoulderY + 10).lineTo(-r.shoulderHalf + 34, r.shoulderY + 4);
  sash.lineTo(r.hipHalf + 6, r.hipY - 10).lineTo(r.hipHalf - 18, r.hipY + 12).close();
  p.trim(sash, p.cut % 2 ? pal::kWhite : 0xFFE0304A);
  for (double side : {-1.0, 1.0}) {
    Path ep;
    ep.ellipse(side * (r.shoulderHalf + 6), r.shoulderY + 6, 30, 14);
    p.trim(ep, gold);
    Path fringe;
    // Strands begin at shoulderY + 16, within the lower edge of the epaulette, so no gap opens
    // between them. They fan out slightly, the outer ones going from 20 to 22 off centre.
    for (int k = -2; k <= 2; ++k)
      fringe.moveTo(side * (r.shoulderHalf + 6) + k * 10, r.shoulderY + 16)
          .lineTo(side * (r.shoulderHalf + 6) + k * 11, r.shoulderY + 34);
    p.line_(fringe, gold, 4);
  }
  cuffs(p, 0.98, 11, gold);
  for (int i = 0; i < 4; ++i) {
    Path b;
    b.circle(18, r.chestY - 24 + i * 34, 6);
    flat(*p.s, b, gold, darker(gold, 0.4), 2);
  }
}

void drawHawaiianShirt(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, 0xFFF4E8C8);
  p.merged(withSleeves({bodice(r, {r.waistY + 34, 0, 11, 0, Neck::Vee, 22})}, r, 0.3, 9));
  collar(p, lighter(p.c.main, 0.2));
  // Big flowers and leaves printed all over.
  std::vector<Path> flowersAt, leavesAt;
  const Point spots[] = {
      {-38, r.chestY - 6}, {40, r.chestY + 40}, {-30, r.waistY - 10}, {34, r.waistY + 22}, {0, r.chestY + 70}};
  // Adding the cut only changes the starting spot, and the remainder still visits all five once.
  // The index stays in range as long as cut is not negative.
  for (int i = 0; i < 5; ++i) {
    const Point c = spots[(i + p.cut) % 5];
    flowersAt.push_back(hibiscus(c.x, c.y, 20));
    leavesAt.push_back(teardrop(c.x + 14, c.y + 8, 7, 30, 0.6));
  }
  // Leaves go under the flowers, so the petals cover the near ends of the leaves.
  p.plain(joined(leavesAt), withAlpha(0xFF2E8A5A, 0.8));
  p.plain(joined(flowersAt), p.c.accent ? p.c.accent : lighter(p.c.main, 0.6));
  buttonsDown(p, 0, r.chestY + 40, r.waistY + 20, 3, pal::kWhite);
}

void drawSwimShirt(Pen& p) {
  const Anchors& r = p.r;
  closedBody(p, r.waistY + 30, 7, Neck::High, 0, p.cut % 2 ? 0.97 : 0.3, p.c.main);
  // The stripe uses ease 7 like the body, so its ends meet the shirt's sides.
  p.trim(bandAcross(r, r.chestY - 10, r.chestY + 16, 7), p.c.accent ? p.c.accent : pal::kWhite);
  Path wave;
  // A quadratic curve goes half way to its control point, so the wave rises and falls 10 about its
  // middle line, not 20.
  wave.moveTo(-30, r.waistY - 10)
      .quadTo(-15, r.waistY - 30, 0, r.waistY - 10)
      .quadTo(15, r.waistY + 10, 30, r.waistY - 10);
  p.line_(wave, pal::kWhite, 6);
}

void drawPartyShirt(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, 0xFF2E2A36);
  p.merged(withSleeves({bodice(r, {r.waistY + 30, 0, 9, 0, Neck::Vee, 12})}, r, 0.7, 6));
  collar(p, pal::kWhite);
  cuffs(p, 0.7, 8, lighter(p.c.main, 0.3));
  Path dots;
  int row = 0;
  // Rows and dots are both 30 apart, with odd rows shifted by 15. Each row starts 14 in from the
  // cloth's edge, or 29 when shifted, which keeps dots of radius 5 within the shirt.
  for (double y = r.chestY - 10; y < r.waistY + 20; y += 30, ++row)
    for (double x = -clothHalf(r, y, 6) + 14 + (row % 2) * 15; x < clothHalf(r, y, 6) - 10; x += 30)
      dots.circle(x, y, 5);
  flat(*p.s, dots, withAlpha(p.c.accent ? p.c.accent : pal::kWhite, 0.85));
  bowTie(p, {0, r.shoulderY + 4}, 20, p.cut % 2 ? pal::kGold : 0xFF2E2A36);
}

void drawVarsityJacket(Pen& p) {
  const Anchors& r = p.r;
  lowerHalf(p, mix(pal::kDenim, p.c.main, 0.2));
  const Argb sleeves = p.cut % 2 ? pal::kWhite : 0xFFF4E8C8;
  // An empty list yields the sleeves alone, since they need a colour of their own and cannot be
  // merged with the body. They are painted first so that the panels cover their inner ends.
  p.merged(withSleeves({}, r, 1.0, 10), sleeves);
  std::vector<Path> parts = {panel(r, -1, r.waistY + 40, 12, 13, 0), panel(r, 1, r.waistY + 40, 12, 13, 0)};
  p.merged(parts, p.c.main);
  // Striped ribbing at the collar, the cuffs and the hem.
  const Argb rib = p.c.accent ? p.c.accent : pal::kWhite;
  // The rib fills the last 16 of the panels, down to their hem at waistY + 40, with the same ease
  // of 13. The stripe at waistY + 32 runs along its middle.
  p.trim(bandAcross(r, r.waistY + 24, r.waistY + 40, 13), p.c.main);
  Path stripes;
  stripes.moveTo(-clothHalf(r, r.waistY + 32, 13), r.waistY + 32)
      .lineTo(clothHalf(r, r.waistY + 32, 13), r.waistY + 32);
  p.line_(stripes, rib, 4);
  cuffs(p, 1.0, 12, p.c.main);
  // The felt patch on the chest and the snaps.
  Path patch;
  patch.circle(-r.chestHalf * 0.5, r.chestY + 10, 24);
  p.trim(patch, rib);
  // Shares the patch's centre, and its radius of 16 within 24 leaves a felt rim of at least 8.
  // Move the two together.
  p.trim(star(-r.chestHalf * 0.5, r.chestY + 10, 16, 7, 5), p.c.main);
  buttonsDown(p, -18, r.chestY - 10, r.waistY + 10, 4, pal::kWhite);
}

}  // namespace frk::art
