// What the teen themes, the career girls and the girl styles ask for by name: a biker's jacket and
// helmet, a builder's hard hat, vest and tools, a detective's trench coat and magnifying glass, a farm
// girl's straw hat, dungarees and basket, a fortune teller's headscarf, shawl dress, coins and crystal
// ball, a nurse's cap, uniform, stethoscope and kit, a police cap, shirt and radio, a clipboard, a flight
// attendant's pillbox hat, uniform and cabin case, a waitress's cap, apron dress and tray, a school vest
// and book bag, a pop star's jacket, a puffer coat and mittens, a sequin dress, a briefcase, a spray can
// and a lace wedding gown.
#include <algorithm>
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// Paints clothes, headwear and things held for a set of working and teen looks, as layered paths
// placed on a figure's anchor points. A drawer takes a Pen, reads positions from p.r and colours
// from p.c, and adds shapes from back to front, so a later call covers an earlier one and the
// order of statements is part of the picture. Where a drawer has variants, p.cut modulo two or
// four chooses between them; it also indexes small tables, so it must not be negative. Garments
// that serve several item types test p.kind.type to leave parts out. The small helpers below share
// the repeated pieces.
constexpr Argb kBlack = 0xFF2E2A36, kNavy = 0xFF2A3A6A;

// The head as headwear sees it: grown by the hair it sits on.
struct H {
  // Centre and half sizes of an ellipse round the head, in drawing units with y growing downwards.
  double x, y, rx, ry;
  // Maps head-relative coordinates to the drawing: (0, 0) is the centre, (1, 0) the right edge and
  // (0, -1) the crown. The pillbox hat's at(0.28, -0.8) is thus a little right of the middle and
  // most of the way up, whatever the head's size.
  Point at(double u, double v) const { return {x + u * rx, y + v * ry}; }
};
// Takes the centre of the head's box and half its sides, then widens by 8% and heightens by 6%. A
// box 200 wide and 240 high gives rx = 108 and ry = 127.2, so the hat drawers can work in
// fractions of these and still clear the hair.
H headOf(const Anchors& r) {
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// Another drawer's item in other colours (a uniform's skirt in its own shade).
void drawnIn(Pen& p, Argb colour, void (*draw)(Pen&)) {
  // The borrowed drawer takes its colours from the pen, so the pen's scheme is swapped for one
  // built on the wanted colour. The accent is carried over and stays the same for both parts of
  // the uniform.
  const Scheme kept = p.c;
  p.c = schemeOf(colour, kept.accent);
  draw(p);
  // Must run before the caller goes on: the flight uniform and the school vest draw their tops
  // from p.c.main straight after this returns.
  p.c = kept;
}

// What goes under a top drawn for a whole outfit (a "dress" word): trousers, or a skirt to the knee.
void outfitLegs(Pen& p, Argb colour, bool skirt) {
  // A jacket or a top on its own has no legs to add. The callers call this first, so that the hem
  // of the top lands over the waistband.
  if (p.kind.type != ItemType::Dress) return;
  const Anchors& r = p.r;
  // A boy gets trousers whatever `skirt` says. The parameter hides the helper of the same name
  // inside this function, which is why the other branch has to write art::skirt.
  if (p.boy || !skirt) p.merged(trousers(r, r.waistY - 2, 0.97, 8, 2), colour);
  else p.body(art::skirt(r, r.waistY - 4, r.kneeY() - 6, r.hipHalf + 30, Hem::Straight), colour);
}

// A closed body with sleeves, as one silhouette.
void closedTop(Pen& p, double hem, double ease, Neck neck, double depth, double sleeve, Argb colour, double flare = 0) {
  // The sleeves get 3 less ease than the body: a body ease of 8 gives sleeves of 5. `sleeve` is
  // the share of the arm covered, about 0.3 for short and 0.97 for long. Passing body and sleeves
  // to one merged call keeps an outline from crossing the armhole.
  p.merged(withSleeves({bodice(p.r, {hem, 0, ease, flare, neck, depth, Hem::Straight})}, p.r, sleeve, ease - 3),
           colour);
}

// Buttons down the front in columns at `xs`, all of them one part.
void buttons(Pen& p, std::initializer_list<double> xs, double y0, double y1, int count, Argb colour) {
  Path b;
  // Buttons are spread evenly with both ends included: three from y 100 to y 160 land at 100, 130
  // and 160. A count of 1 is handled apart, since count - 1 would divide by zero; the single
  // button then sits at y0.
  for (double x : xs)
    for (int i = 0; i < count; ++i) b.circle(x, count == 1 ? y0 : y0 + (y1 - y0) * i / (count - 1), 6);
  flat(*p.s, b, colour, p.c.ink, 2);
}

// A necktie hanging from the collar.
void necktie(Pen& p, double y0, double length, Argb colour) {
  Path t;
  // The tie widens from 7 to 11 either side at 82% of its length and then closes to a point. With
  // length 80 the widest place is 65.6 below y0 and the tip 80 below.
  t.polygon({{-7, y0 + 8}, {7, y0 + 8}, {11, y0 + length * 0.82}, {0, y0 + length}, {-11, y0 + length * 0.82}});
  p.trim(t, colour);
  Path knot;
  // Drawn second because the knot reaches down to y0 + 10 and so hides the tie's straight top edge
  // at y0 + 8.
  knot.polygon({{-10, y0 - 4}, {10, y0 - 4}, {7, y0 + 10}, {-7, y0 + 10}});
  p.trim(knot, darker(colour, 0.12));
}

// A shield-shaped badge.
Path shieldAt(Point c, double s) {
  Path b;
  // `s` is half the width. The top edge bows up to 1.15 s above the centre and the point hangs
  // 1.25 s below it, so a badge of 16 spans about 18 up and 20 down. Leave that much room when
  // placing one.
  b.moveTo(c.x - s, c.y - s).quadTo(c.x, c.y - s * 1.3, c.x + s, c.y - s).lineTo(c.x + s, c.y);
  b.quadTo(c.x + s * 0.9, c.y + s * 0.8, c.x, c.y + s * 1.25).quadTo(c.x - s * 0.9, c.y + s * 0.8, c.x - s, c.y);
  return b.close();
}

// A rounded carrying handle from a bag's top up into the hand.
void handleUp(Pen& p, double w, double top, Argb colour) {
  // The arc starts 4 below the bag's top edge and rises to just above the hand. Callers must draw
  // the bag after the handle, so that its body covers those two loose ends.
  const Point h = p.r.armRight.hand;
  Path arc;
  arc.moveTo(h.x - w, top + 4).quadTo(h.x - w, h.y - 16, h.x, h.y - 12).quadTo(h.x + w, h.y - 16, h.x + w, top + 4);
  // The same arc is stroked twice, 11 wide in ink and then 7 wide in colour, which leaves an
  // outline 2 wide on both sides.
  p.line_(arc, p.c.ink, 11);
  p.line_(arc, colour, 7);
}

// A skirt's half width at y, between its top and its hem.
double skirtHalf(const Anchors& r, double top, double hem, double hemHalf, double y) {
  // Interpolates in a straight line from the cloth's width at the top to hemHalf at the hem;
  // halfway down gives the mean of the two. The clamp holds a y outside the skirt to the nearer
  // end, and the max keeps a skirt of no height from dividing by zero. The real side may curve, so
  // callers subtract a margin of 6 to 22 to keep trimming inside the cloth.
  const double t = std::clamp((y - top) / std::max(1.0, hem - top), 0.0, 1.0);
  return clothHalf(r, top, 6) + (hemHalf - clothHalf(r, top, 6)) * t;
}

}  // namespace

// ---- the biker --------------------------------------------------------------------------------------

void drawMotoJacket(Pen& p) {
  const Anchors& r = p.r;
  // Comes first so that the jacket's belted hem covers the top of the trousers.
  outfitLegs(p, 0xFF3A3A4A, false);
  // A tee under the open front, a cropped jacket with wide lapels, a slanting zip and a belted hem.
  if (p.kind.type != ItemType::Jacket) {
    // A Jacket item gets no tee of its own. For the other types the tee ends 18 below the waist, 8
    // short of the jacket's hem, so its lower edge stays behind the belt.
    static constexpr Argb kTees[] = {0xFFF4F4F8, 0xFFE0303F, 0xFF8A8A96, 0xFFFFC93C};
    p.body(bodice(r, {r.waistY + 18, 0, 7, 0, Neck::Round, 10}), kTees[p.cut % 4]);
  }
  const double hem = r.waistY + 26;
  // Two separate front panels leave the middle open, which is what lets the tee show. They are
  // merged with the sleeves so the jacket has one outline.
  std::vector<Path> parts = {panel(r, -1, hem, 18, 11, 14), panel(r, 1, hem, 18, 11, 14)};
  p.merged(withSleeves(parts, r, 0.98, 9));
  lapels(p, 30, darker(p.c.main, 0.25));
  // One path holds both zips: the long slanting one from the chest to near the middle of the
  // waist, and a short one on the other panel. moveTo starts the second without a line joining
  // them.
  Path zips;
  zips.moveTo(-r.chestHalf * 0.85, r.chestY - 6).lineTo(-24, r.waistY + 16);
  zips.moveTo(r.chestHalf * 0.3, r.waistY - 30).lineTo(r.chestHalf * 0.8, r.waistY - 44);
  p.line_(zips, pal::kSilver, 5);
  p.trim(bandAcross(r, hem - 18, hem - 2, 12), darker(p.c.main, 0.2));
  Path buckle;
  // The buckle sits at the side of the waist, not in the middle, and spans 2 more than the belt's
  // height at top and bottom (22 to 18) plus the difference to its own height of 24, so it reads
  // as lying over the belt.
  buckle.roundRect(-r.waistHalf - 6, hem - 22, 22, 24, 4);
  p.trim(buckle, pal::kSilver);
  cuffs(p, 0.98, 10, darker(p.c.main, 0.2));
  // An accent of 0 means none was given, so the marks fall back to red. The flame and the studs
  // keep fixed colours and ignore it.
  const Argb mark = p.c.accent ? p.c.accent : pal::kRed;
  switch (p.cut % 4) {
    case 0: {  // studs along the shoulders
      // Four studs a side, at 22, 34, 46 and 58 out from the neck, with each 3 lower than the last
      // to follow the slope of the shoulder.
      Path studs;
      for (double side : {-1.0, 1.0})
        for (int k = 0; k < 4; ++k) studs.circle(side * (r.neckHalf + 22 + k * 12), r.shoulderY + 2 + k * 3, 4.5);
      flat(*p.s, studs, pal::kSilver, darker(pal::kSilver, 0.4), 1.5);
      break;
    }
    case 1: {  // racing stripes down the sleeves
      Path stripes;
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        // The stripe stops at 85% of the arm so that it ends above the cuff, which was already
        // drawn at 98%.
        const Point s0 = alongArm(*a, 0.08), s1 = alongArm(*a, 0.85);
        stripes.moveTo(s0.x, s0.y).lineTo(s1.x, s1.y);
      }
      p.line_(stripes, mark, 8);
      break;
    }
    case 2:  // a winged patch on the chest
      for (double side : {-1.0, 1.0})
        p.trim(teardrop(r.chestHalf * 0.5 + side * 10, r.chestY + 10, 7, 30, side < 0 ? M_PI : 0), mark);
      break;
    default: {  // a flame on the front panel
      Path flame;
      const double x = r.chestHalf * 0.55, y = r.waistY;
      flame.moveTo(x - 18, y).quadTo(x - 20, y - 30, x - 4, y - 56).quadTo(x, y - 30, x + 8, y - 44);
      flame.quadTo(x + 20, y - 20, x + 16, y).close();
      p.trim(flame, 0xFFFF7A1A);
      break;
    }
  }
}

// Hangs the helmet from the right hand with its centre 26 across and 84 down. With a radius of 56
// the shell's top is 28 below the hand, and that gap is where the strap shows. The strap goes
// first and runs into the shell's area, so the shell hides its lower ends.
void drawCarriedHelmet(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A full-face motorbike helmet hanging from the hand by its chin strap.
  const double R = 56;
  const Point c{h.x + 26, h.y + 84};
  Path strap;
  strap.moveTo(h.x - 4, h.y + 4).lineTo(c.x - R * 0.5, c.y + R * 0.3);
  strap.moveTo(h.x + 4, h.y + 4).lineTo(c.x + R * 0.4, c.y + R * 0.4);
  p.line_(strap, kBlack, 5);
  Path shell;
  // The arc covers 252 degrees over the top, and close() joins its ends with a straight chord
  // about 0.59 R below the centre. That chord is the helmet's flat lower edge.
  arcTo(shell, c.x, c.y, R, R, M_PI * 0.8, M_PI * 2.2, false);
  shell.close();
  p.body(shell);
  Path visor;
  // The visor runs from 0.45 R left of the centre to 0.85 R right of it, so the helmet faces
  // right. The markings below are kept mainly to the left, behind it.
  visor.roundRect(c.x - R * 0.45, c.y - R * 0.3, R * 1.3, R * 0.55, R * 0.25);
  painted(*p.s, visor, shadeDown(p.cut % 2 ? 0xFF3A3050 : 0xFF5A7AA0, Rect{c.x, c.y - R * 0.3, 1, R * 0.55}));
  shine(*p.s, c.x + R * 0.05, c.y - R * 0.15, R * 0.3, R * 0.08, 0.6);
  // Marks are white unless the shell itself is one of two whites, where they would vanish; then
  // they are red. The test is for exact colours, so a new near-white shell colour has to be added
  // here.
  const Argb mark = p.c.main == pal::kWhite || p.c.main == 0xFFF4F4F8 ? pal::kRed : pal::kWhite;
  switch (p.cut % 4) {
    case 0: {  // a stripe over the top
      Path stripe;
      arcTo(stripe, c.x, c.y, R * 0.82, R * 0.82, M_PI * 1.1, M_PI * 1.55, false);
      p.line_(stripe, mark, 9);
      break;
    }
    case 1: p.plain(star(c.x - R * 0.45, c.y - R * 0.45, 15, 6, 5), mark); break;
    case 2: {  // flames along the chin
      std::vector<Path> flames;
      for (int k = 0; k < 3; ++k)
        flames.push_back(teardrop(c.x - R * 0.7 + k * 22, c.y + R * 0.35, 8, 30, -M_PI / 2 - 0.3));
      p.plain(joined(flames), 0xFFFF7A1A);
      break;
    }
    default: {  // two thin stripes across
      Path lines;
      lines.moveTo(c.x - R * 0.95, c.y + R * 0.12).lineTo(c.x - R * 0.5, c.y + R * 0.12);
      lines.moveTo(c.x - R * 0.95, c.y + R * 0.28).lineTo(c.x - R * 0.5, c.y + R * 0.28);
      p.line_(lines, mark, 5);
      break;
    }
  }
  // No fingers over the strap: a biker's gloved hand shows through.
}

// ---- the builder ------------------------------------------------------------------------------------

void drawSiteHardHat(Pen& p) {
  const H h = headOf(p.r);
  // The line where the hat meets the head, 42% of ry above its centre. Dome, ridge, brim and
  // decorations are measured from it, so moving this one value moves the whole hat.
  const double brimY = h.y - 0.42 * h.ry;
  Path dome;
  dome.moveTo(h.x - h.rx * 0.98, brimY);
  // Both control points are 0.9 ry above the brim, and a curve of this form reaches three quarters
  // of that, so the dome tops out at 0.675 ry. The ridge starts at 0.66 ry and therefore just
  // stays inside it.
  dome.cubicTo(h.x - h.rx * 1.0, brimY - h.ry * 0.9, h.x + h.rx * 1.0, brimY - h.ry * 0.9, h.x + h.rx * 0.98, brimY);
  p.body(dome.close());
  Path ridge;
  ridge.roundRect(h.x - 12, brimY - h.ry * 0.66, 24, h.ry * 0.64, 11);
  p.trim(ridge, lighter(p.c.main, 0.25));
  Path brim;
  // Drawn after the dome and the ridge, because the brim's curved band hides their lower ends. It
  // is a little darker so that it stands apart from the dome.
  brim.moveTo(h.x - h.rx * 1.2, brimY + 4);
  brim.quadTo(h.x, brimY - 16, h.x + h.rx * 1.2, brimY + 4);
  brim.quadTo(h.x + h.rx * 1.3, brimY + 24, h.x + h.rx * 1.05, brimY + 22);
  brim.quadTo(h.x, brimY + 8, h.x - h.rx * 1.05, brimY + 22);
  brim.quadTo(h.x - h.rx * 1.3, brimY + 24, h.x - h.rx * 1.2, brimY + 4);
  p.body(brim.close(), darker(p.c.main, 0.08));
  switch (p.cut % 4) {
    case 0: p.plain(star(h.x - h.rx * 0.5, brimY - h.ry * 0.3, 16, 7, 5), pal::kWhite); break;
    case 1: {  // a lamp at the front
      Path lamp;
      lamp.circle(h.x, brimY - h.ry * 0.28, 18);
      p.trim(lamp, 0xFFFFF3A0);
      shine(*p.s, h.x - 5, brimY - h.ry * 0.32, 6, 4);
      break;
    }
    case 2: {  // a reflective band round the dome
      Path band;
      band.moveTo(h.x - h.rx * 0.94, brimY - 20).quadTo(h.x, brimY - 40, h.x + h.rx * 0.94, brimY - 20);
      p.line_(band, pal::kSilver, 12);
      break;
    }
    default: {  // ribs either side of the ridge
      Path ribs;
      for (double side : {-1.0, 1.0})
        ribs.moveTo(h.x + side * 40, brimY - 6)
            .quadTo(h.x + side * 46, brimY - h.ry * 0.5, h.x + side * 20, brimY - h.ry * 0.62);
      p.seam(ribs, 5);
      break;
    }
  }
}

void drawSafetyVest(Pen& p) {
  const Anchors& r = p.r;
  // A Dress item stands for the whole outfit, so it brings work trousers with a patch pocket on
  // both thighs. They are drawn before the tops, whose hems then overlap the waistband.
  if (p.kind.type == ItemType::Dress) {
    p.merged(trousers(r, r.waistY - 2, 0.97, 9, 2), 0xFF5A6A80);
    for (double side : {-1.0, 1.0}) {
      Path pk;
      pk.roundRect(side * (r.hipHalf * 0.7) - 18, r.crotchY + 50, 36, 40, 5);
      p.trim(pk, 0xFF4A5A70);
    }
  }
  // A tee under a bright sleeveless vest with reflective bands.
  if (p.kind.type != ItemType::Jacket) {
    // The tee is left out for a Jacket item. Its hem ends 20 above the vest's, so it shows at the
    // neck and the sleeves but not below the vest.
    static constexpr Argb kTees[] = {0xFF8A8A96, kNavy, 0xFFF4F4F8, 0xFF4A6A8A};
    closedTop(p, r.waistY + 24, 8, Neck::Round, 10, 0.3, kTees[p.cut % 4]);
  }
  const double hem = r.waistY + 44;
  p.merged({panel(r, -1, hem, 3, 12, 0), panel(r, 1, hem, 3, 12, 0)});
  // The reflective tape: two bands across, with braces over the shoulders, a V instead of the upper
  // band, or one band only.
  std::vector<Path> tape = {bandAcross(r, r.waistY + 8, r.waistY + 26, 12.5)};
  // The lower band is on every cut. Cut 0 adds this upper band, cut 1 adds it and the braces, cut
  // 2 has the V in its place, and cut 3 keeps the lower band alone.
  if (p.cut % 4 != 2 && p.cut % 4 != 3) tape.push_back(bandAcross(r, r.chestY + 44, r.chestY + 62, 12.5));
  if (p.cut % 4 == 1)
    for (double side : {-1.0, 1.0})
      tape.push_back(
          band(Point{side * (r.neckHalf + 26), r.shoulderY - 2}, Point{side * (r.neckHalf + 22), r.chestY + 44}, 9, 9));
  // The V's arms start on the shoulders and end 12 either side of the middle, exactly at the top
  // of the lower band, so the tape looks joined.
  if (p.cut % 4 == 2)
    for (double side : {-1.0, 1.0})
      tape.push_back(band(Point{side * (r.neckHalf + 26), r.shoulderY - 2}, Point{side * 12, r.waistY + 8}, 8, 8));
  for (const Path& b : tape) p.trim(b, pal::kSilver);
  Path zip;
  zip.moveTo(0, r.shoulderY + 10).lineTo(0, hem - 4);
  p.line_(zip, darker(p.c.main, 0.3), 4);
  // Odd cuts carry a pencil. It is drawn after the pocket and rises 20 above the pocket's top
  // edge.
  if (p.cut % 2) {
    Path pen;
    pen.roundRect(-r.chestHalf * 0.6 - 16, r.chestY - 4, 32, 30, 4);
    p.trim(pen, darker(p.c.main, 0.1));
    Path pencil;
    pencil.moveTo(-r.chestHalf * 0.6 - 6, r.chestY + 2).lineTo(-r.chestHalf * 0.6 - 6, r.chestY - 24);
    p.line_(pencil, 0xFF3A6AD8, 5);
  }
}

// Builds the tool round the right hand: handles pass through the hand point, and the working end
// lies above or to the right. The scheme's main colour goes to the part that varies from item to
// item, such as the hammer's handle, the spanner's grip or the drill's body, while the metal stays
// silver.
void drawHandTool(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Argb steel = pal::kSilver;
  switch (p.cut % 4) {
    case 0: {  // a hammer, head up
      // The handle runs up to 100 above the hand, inside the head's span of 94 to 124, so the head
      // drawn next hides its end.
      stick(p, {h.x - 2, h.y + 46}, {h.x + 8, h.y - 100}, p.c.main, 14);
      Path head;
      head.roundRect(h.x - 34, h.y - 124, 84, 30, 6);
      p.body(head, steel);
      Path claw;
      // Starts at h.x + 50, which is the head's right edge (-34 + 84), so the claw joins it
      // without a gap.
      claw.moveTo(h.x + 50, h.y - 122)
          .quadTo(h.x + 74, h.y - 122, h.x + 80, h.y - 100)
          .lineTo(h.x + 50, h.y - 100)
          .close();
      p.body(claw, steel);
      break;
    }
    case 1: {  // a spanner with an open jaw
      stick(p, {h.x - 2, h.y + 50}, {h.x + 10, h.y - 96}, steel, 14);
      Path jaw;
      jaw.circle(h.x + 12, h.y - 112, 26);
      jaw.ellipse(h.x + 12, h.y - 118, 10, 12);  // the ring's hole, cut out by the even-odd fill
      p.body(jaw, steel);
      Path grip;
      grip.roundRect(h.x - 12, h.y - 30, 22, 90, 10);
      p.body(grip, p.c.main);
      break;
    }
    case 2: {  // a cordless drill pointing away from the face
      Path body;
      body.roundRect(h.x - 30, h.y - 78, 104, 46, 18);
      p.body(body);
      Path grip;
      grip.moveTo(h.x - 12, h.y - 40)
          .lineTo(h.x + 18, h.y - 40)
          .lineTo(h.x + 14, h.y + 30)
          .lineTo(h.x - 14, h.y + 30)
          .close();
      p.body(grip, darker(p.c.main, 0.1));
      Path battery;
      battery.roundRect(h.x - 24, h.y + 24, 48, 26, 5);
      p.body(battery, kBlack);
      Path bit;
      // Begins at the drill body's right edge, h.x + 74, and at the middle of its height (-78 + 46
      // / 2 = -55).
      bit.moveTo(h.x + 74, h.y - 55).lineTo(h.x + 118, h.y - 55);
      p.line_(bit, p.c.ink, 9);
      p.line_(bit, steel, 5);
      break;
    }
    default: {  // a tape measure with its tape drawn out
      Path tape;
      // The tape starts 6 inside the box's right edge at h.x + 36. The box is drawn later and
      // covers that part, so the tape seems to come out of it.
      tape.rect(h.x + 30, h.y - 40, 70, 12);
      p.trim(tape, 0xFFFFE070);
      Path ticks;
      for (int k = 0; k < 6; ++k) ticks.moveTo(h.x + 36 + k * 11, h.y - 40).lineTo(h.x + 36 + k * 11, h.y - 33);
      p.line_(ticks, kBlack, 2);
      Path box;
      box.roundRect(h.x - 36, h.y - 66, 72, 72, 18);
      p.body(box);
      Path hub;
      hub.circle(h.x, h.y - 30, 16);
      p.trim(hub, steel);
      break;
    }
  }
  // Goes last in every case, so that the fingers close over the handle instead of lying behind it.
  fingers(p);
}

// ---- the detective ----------------------------------------------------------------------------------

void drawBeltedTrench(Pen& p) {
  const Anchors& r = p.r;
  // Every type but Top gets the coat to below the knee with a wide flare of 46. A Top is cut off
  // below the hip with a flare of 14, which leaves room for a separate bottom.
  const bool longCoat = p.kind.type != ItemType::Top;
  const double hem = longCoat ? r.kneeY() + 14 : r.hipY + 46;
  // A double-breasted coat with a wide collar, a belt, epaulettes and a storm flap.
  Path scarf;
  // The scarf is drawn before the coat and its tip reaches 50 below the shoulder line. The coat's
  // neck opening is 40 deep, so the tip is tucked under the cloth.
  scarf.moveTo(-r.neckHalf - 10, r.shoulderY - 6)
      .lineTo(r.neckHalf + 10, r.shoulderY - 6)
      .lineTo(0, r.shoulderY + 50)
      .close();
  p.trim(scarf, p.cut % 4 == 3 ? 0xFFC8203A : 0xFFF4F0E8);
  p.merged(withSleeves({bodice(r, {hem, 0, 13, longCoat ? 46.0 : 14.0, Neck::Vee, 40, Hem::Straight})}, r, 0.98, 10));
  lapels(p, 50, darker(p.c.main, 0.14));
  Path flap;
  // The storm flap lies on one side of the chest only, left in the picture; the uneven front is
  // intended.
  flap.moveTo(-r.chestHalf - 8, r.shoulderY + 24)
      .lineTo(-r.chestHalf * 0.2, r.shoulderY + 24)
      .lineTo(-r.chestHalf * 0.3, r.chestY + 30);
  flap.lineTo(-r.chestHalf - 6, r.chestY + 24).close();
  p.trim(flap, darker(p.c.main, 0.05));
  Path eps;
  // roundRect takes a left edge, so the two sides need different sums to mirror: the right one
  // covers shoulderHalf - 40 to shoulderHalf - 4, and the left one the same distances below zero.
  for (double side : {-1.0, 1.0})
    eps.roundRect(side > 0 ? r.shoulderHalf - 40 : -r.shoulderHalf + 4, r.shoulderY - 2, 36, 14, 5);
  p.trim(eps, darker(p.c.main, 0.1));
  // Two columns of three make the double-breasted front. The last row stops 24 above the waist to
  // stay clear of the belt.
  buttons(p, {-24, 24}, r.chestY + 14, r.waistY - 24, 3, darker(p.c.main, 0.4));
  const double y = r.waistY;
  p.trim(bandAcross(r, y - 10, y + 10, 14), darker(p.c.main, 0.22));
  // Odd cuts tie the belt in a bow off centre. Even cuts have a buckle that is stroked but not
  // filled, so the belt is seen through it.
  if (p.cut % 2) {
    bowAt(p, {r.waistHalf * 0.4, y}, 20, darker(p.c.main, 0.22));
  } else {
    Path buckle;
    buckle.roundRect(-16, y - 14, 32, 28, 4);
    p.line_(buckle, darker(p.c.main, 0.5), 5);
  }
  Path pockets;
  for (double side : {-1.0, 1.0})
    pockets.moveTo(side * r.hipHalf * 0.4, r.hipY + 20).lineTo(side * (r.hipHalf + 4), r.hipY - 10);
  p.seam(pockets, 4);
  // Needs the long coat as well as the cut, so a Top of cut 2 has a plain hem.
  if (p.cut % 4 == 2 && longCoat) {  // the checked lining shows at the hem
    Path lining;
    lining.moveTo(-clothHalf(r, hem, 13) - 30, hem - 10).lineTo(clothHalf(r, hem, 13) + 30, hem - 10);
    p.line_(lining, 0xFFC8503A, 6);
  }
  cuffs(p, 0.98, 10, darker(p.c.main, 0.12));
}

// Places the lens 56 across and 116 above the hand, then draws the handle, the glass and its rim
// in that order, so the rim covers the point where the handle meets it. Cut 1 has a larger lens,
// cut 2 a rounded rectangle, and cut 3 gold rings on the handle.
void drawMagnifyingGlass(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Raised out to the side, the lens above the hand and clear of the face.
  const Point lens{h.x + 56, h.y - 116};
  const double R = p.cut % 4 == 1 ? 52 : 44;
  // The handle ends 0.6 R left of and 0.7 R below the lens's centre. That is 0.92 R away, just
  // within a round rim, so no gap opens when R changes from 44 to 52.
  stick(p, {h.x - 4, h.y + 44}, {lens.x - R * 0.6, lens.y + R * 0.7}, p.c.main, 14);
  if (p.cut % 4 == 3) {
    Path rings;
    for (double t : {0.2, 0.75}) {
      // Walks the same line as the handle. Its two end points are written out again here, so a
      // change to the handle must be made in both places or the rings drift off it.
      const Point q = lerp({h.x - 4, h.y + 44}, {lens.x - R * 0.6, lens.y + R * 0.7}, t);
      rings.circle(q.x, q.y, 10);
    }
    p.trim(rings, pal::kGold);
  }
  Path glass;
  if (p.cut % 4 == 2) glass.roundRect(lens.x - R, lens.y - R * 0.8, 2 * R, 1.6 * R, 16);
  else glass.circle(lens.x, lens.y, R);
  // Filled at 55% opacity so that what lies behind the lens still shows. The rim then takes two
  // strokes, 16 in ink and 10 in metal, for an outline of 3 on both sides.
  flat(*p.s, glass, withAlpha(0xFFCFEFFF, 0.55));
  p.line_(glass, p.c.ink, 16);
  p.line_(glass, p.cut % 2 ? pal::kSilver : pal::kGold, 10);
  shine(*p.s, lens.x - R * 0.35, lens.y - R * 0.35, R * 0.25, R * 0.14, 0.7);
  fingers(p);
}

// ---- the farm girl ----------------------------------------------------------------------------------

void drawStrawSunHat(Pen& p) {
  const H h = headOf(p.r);
  const double brimY = h.y - 0.46 * h.ry;
  // Half the brim's width, nearly twice the head's. Crown, ribbon and decorations do not depend on
  // it, so it can change alone.
  const double wide = h.rx * (p.cut % 4 == 2 ? 1.75 : 1.95);
  Path brim;
  if (p.cut % 4 == 1) {  // a frayed edge
    brim.moveTo(h.x - wide, brimY);
    // Sixteen steps of an eighth of pi go once round from the left end. Odd points are pushed out
    // to 1.05 of the width and even ones pulled in to 0.96, which gives the ragged edge; the last
    // step, k = 16, arrives back at the left.
    for (int k = 1; k <= 16; ++k) {
      const double a = M_PI + k * M_PI / 8;
      const Point q = onEllipse(h.x, brimY, wide * (k % 2 ? 1.05 : 0.96), h.ry * (k % 2 ? 0.34 : 0.3), a);
      brim.lineTo(q.x, q.y);
    }
    brim.close();
  } else {
    brim.ellipse(h.x, brimY, wide, h.ry * 0.32);
  }
  p.body(brim);
  Path weave;
  // Angles from 0.05 to 0.95 pi cover the lower half of the ellipse, since y grows downwards. That
  // is the near side of the brim; the far side is left plain.
  for (double k : {0.55, 0.78}) arcTo(weave, h.x, brimY, wide * k, h.ry * 0.32 * k, M_PI * 0.05, M_PI * 0.95, false);
  p.seam(weave, 3);
  Path crown;
  crown.moveTo(h.x - h.rx * 0.8, brimY + 4);
  crown.cubicTo(h.x - h.rx * 0.86, brimY - h.ry * 0.75, h.x + h.rx * 0.86, brimY - h.ry * 0.75, h.x + h.rx * 0.8,
                brimY + 4);
  crown.quadTo(h.x, brimY + 14, h.x - h.rx * 0.8, brimY + 4);
  p.body(crown.close());
  // From here on the local name hides the band() helper used elsewhere in this file, so that
  // helper cannot be called further down in this function without qualifying it.
  Path band;
  band.moveTo(h.x - h.rx * 0.82, brimY - 4).quadTo(h.x, brimY + 8, h.x + h.rx * 0.82, brimY - 4);
  band.lineTo(h.x + h.rx * 0.84, brimY - 30).quadTo(h.x, brimY - 20, h.x - h.rx * 0.84, brimY - 30);
  const Argb ribbon = p.c.accent ? p.c.accent : pal::kRed;
  p.trim(band.close(), ribbon);
  switch (p.cut % 4) {
    case 0: {  // gingham checks on the band
      Path checks;
      // Nine checks 10 wide and 22 apart, centred on the middle of the hat. White at 60% lets the
      // ribbon's own colour tint them, so they suit any ribbon.
      for (int k = -4; k <= 4; ++k) checks.rect(h.x + k * 22 - 5, brimY - 24, 10, 22);
      flat(*p.s, checks, withAlpha(pal::kWhite, 0.6));
      break;
    }
    // No extra decoration: this cut already has the frayed brim.
    case 1: break;
    case 2: flowerAt(p, h.at(0.62, -0.62), h.rx * 0.26, pal::kWhite, pal::kSunshine); break;
    default: {  // a sprig of wheat
      Path stalk;
      stalk.moveTo(h.x + h.rx * 0.5, brimY - 10).lineTo(h.x + h.rx * 0.8, brimY - h.ry * 0.5);
      p.line_(stalk, 0xFFC8A040, 4);
      std::vector<Path> grains;
      // The grains climb beside the stalk, moving 0.07 rx across and 14 up at a time.
      for (int k = 0; k < 4; ++k)
        grains.push_back(rotatedEllipse(h.x + h.rx * (0.56 + k * 0.07), brimY - 20 - k * 14, 6, 11, 0.6));
      p.plain(joined(grains), 0xFFE0B850);
      break;
    }
  }
}

// Serves three item types with one drawing: a Bottom gets the legs alone, a Top the shirt and bib
// alone, and any other type both. The legs come first, so the bib's waistband overlaps them and
// hides the join.
void drawDungarees(Pen& p) {
  const Anchors& r = p.r;
  const bool upper = p.kind.type != ItemType::Bottom, lower = p.kind.type != ItemType::Top;
  const Argb denim = p.c.main, stitch = withAlpha(0xFFF0C060, 0.9);
  if (lower) {
    // The share of the leg covered: odd cuts stop at 62%, even ones reach nearly to the ankle. The
    // turn-ups and seams below are measured from it.
    const double length = p.cut % 2 ? 0.62 : 0.97;
    p.merged(trousers(r, r.waistY - 4, length, 9, p.cut % 2 ? 4 : 2), denim);
    if (p.cut % 2) {  // rolled up above the knee
      for (const Leg* leg : {&r.legLeft, &r.legRight}) {
        // The turn-up covers the last 8% of the trouser leg. Its 13 beyond the leg's radius is
        // more than the trousers' ease of 9, so it stands out past the cloth as a rolled edge
        // would.
        const Point a = alongLeg(*leg, length - 0.08), b = alongLeg(*leg, length);
        p.trim(band(a, b, legRadiusAt(*leg, length) + 13, legRadiusAt(*leg, length) + 13), lighter(denim, 0.2));
      }
    }
    Path seams;
    for (const Leg* leg : {&r.legLeft, &r.legRight}) {
      const Point a = alongLeg(*leg, 0.15), b = alongLeg(*leg, length - 0.1);
      // The sign of the hip's x tells which side of the body the leg is on, and so moves the
      // stitching to the outer side of either leg.
      const double out = leg->hip.x < 0 ? -1 : 1;
      seams.moveTo(a.x + out * 12, a.y).lineTo(b.x + out * 10, b.y);
    }
    p.line_(seams, stitch, 2.5);
  }
  // A Bottom is finished here; what follows belongs to the shirt and the bib.
  if (!upper) return;
  // A checked shirt, then the bib and straps of the dungarees over it.
  static constexpr Argb kShirts[] = {0xFFE0303F, 0xFF3A6AD8, 0xFF3FB060, 0xFFFF9EC0};
  const Argb shirt = kShirts[p.cut % 4];
  closedTop(p, r.waistY + 20, 8, Neck::Round, 8, p.cut % 2 ? 0.97 : 0.34, shirt);
  Path checks;
  // The rows of checks must stop where the sleeve does. A long sleeve (odd cuts) gets ten, at 0.06
  // to 0.87 of the arm; a short one gets three, at 0.06, 0.15 and 0.24, because 0.33 would fall on
  // bare skin.
  for (const Arm* a : {&r.armLeft, &r.armRight})
    for (double t = 0.06; t < (p.cut % 2 ? 0.92 : 0.3); t += 0.09) {
      const Point q = alongArm(*a, t);
      checks.moveTo(q.x - a->upper - 6, q.y).lineTo(q.x + a->upper + 6, q.y);
    }
  for (double y = r.shoulderY + 20; y < r.waistY; y += 28)
    checks.moveTo(-clothHalf(r, y, 8), y).lineTo(clothHalf(r, y, 8), y);
  p.line_(checks, withAlpha(pal::kWhite, 0.55), 7);
  collar(p, lighter(shirt, 0.15));
  // Top edge and half width of the bib. The straps, pocket, clips and heart are placed from these
  // two values and follow if they change.
  const double bibTop = r.chestY - 8, bibHalf = r.chestHalf * 0.62;
  Path bib;
  bib.moveTo(-bibHalf, bibTop)
      .lineTo(bibHalf, bibTop)
      .lineTo(bibHalf + 6, r.waistY)
      .lineTo(-bibHalf - 6, r.waistY)
      .close();
  // Bib, waistband and straps are collected and drawn as one silhouette, so no outline cuts across
  // where they overlap. The straps start 4 below the bib's top to make sure that they do overlap.
  std::vector<Path> dungarees = {bib, bandAcross(r, r.waistY - 6, r.waistY + 26, 9)};
  for (double side : {-1.0, 1.0})
    dungarees.push_back(
        band(Point{side * (bibHalf - 8), bibTop + 4}, Point{side * (r.shoulderHalf - 18), r.shoulderY - 2}, 9, 9));
  p.merged(dungarees, denim);
  Path pocketPath;
  pocketPath.roundRect(-bibHalf * 0.55, bibTop + 22, bibHalf * 1.1, 44, 6);
  p.trim(pocketPath, lighter(denim, 0.12));
  Path clips;
  for (double side : {-1.0, 1.0}) clips.circle(side * (bibHalf - 10), bibTop + 8, 7);
  flat(*p.s, clips, pal::kGold, darker(pal::kGold, 0.4), 2);
  // Cuts 2 and 3 add a heart in the shirt's colour, at the middle of the pocket: 22 down to its
  // top plus half its height of 44.
  if (p.cut % 4 >= 2) p.trim(heart(0, bibTop + 44, 22), shirt);
}

// Paints from the inside out: contents, handle, basket, weave, rim, fingers. The contents reach
// below the rim (the carrots' points go 24 down), and it is the basket drawn over them that makes
// them look as if they were inside.
void drawHarvestBasket(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 44, w = 62, ht = 66;
  // What the basket holds, heaped above its rim.
  switch (p.cut % 4) {
    case 0: {  // eggs
      Path eggs;
      // Four eggs 26 apart, centred on the hand, with every second one raised by 8 so that they
      // look heaped. The apples and flowers use the same alternation.
      for (int k = 0; k < 4; ++k) eggs.ellipse(h.x - 39 + k * 26, top - 6 - (k % 2) * 8, 12, 16);
      flat(*p.s, eggs, 0xFFFFF4E0, p.c.ink, 2.5);
      break;
    }
    case 1: {  // apples
      Path apples;
      for (int k = 0; k < 3; ++k) apples.circle(h.x - 34 + k * 34, top - 10 - (k % 2) * 8, 16);
      flat(*p.s, apples, pal::kRed, p.c.ink, 2.5);
      std::vector<Path> leaves;
      for (int k = 0; k < 3; ++k) leaves.push_back(teardrop(h.x - 32 + k * 34, top - 26 - (k % 2) * 8, 4, 14, -0.9));
      p.plain(joined(leaves), 0xFF4CB050);
      break;
    }
    case 2: {  // carrots
      std::vector<Path> tops;
      for (int k = 0; k < 3; ++k)
        tops.push_back(teardrop(h.x - 26 + k * 26, top - 20, 6, 30, -M_PI / 2 + (k - 1) * 0.3));
      p.plain(joined(tops), 0xFF4CB050);
      Path carrots;
      for (int k = 0; k < 3; ++k)
        carrots.polygon({{h.x - 38 + k * 26, top - 20}, {h.x - 14 + k * 26, top - 20}, {h.x - 26 + k * 26, top + 24}});
      flat(*p.s, carrots, 0xFFFF8A2A, p.c.ink, 2.5);
      break;
    }
    default:  // flowers
      // The colour depends on the item's index as well as on k, so the three flowers ask for
      // different places in the run of colours, and the bunch changes from item to item.
      for (int k = 0; k < 3; ++k)
        flowerAt(p, {h.x - 30 + k * 30, top - 12 - (k % 2) * 10}, 24, cheerful(p.index + k * 4), pal::kSunshine);
      break;
  }
  handleUp(p, w * 0.8, top, darker(p.c.main, 0.15));
  Path basket;
  basket.moveTo(h.x - w, top)
      .lineTo(h.x + w, top)
      .lineTo(h.x + w * 0.8, top + ht)
      .lineTo(h.x - w * 0.8, top + ht)
      .close();
  p.body(basket);
  Path weave;
  for (double t : {0.33, 0.66})
    weave.moveTo(h.x - w * (1 - 0.2 * t), top + ht * t).lineTo(h.x + w * (1 - 0.2 * t), top + ht * t);
  for (int k = -2; k <= 2; ++k) weave.moveTo(h.x + k * w * 0.36, top).lineTo(h.x + k * w * 0.3, top + ht);
  p.seam(weave, 3);
  Path rim;
  rim.roundRect(h.x - w - 4, top - 6, 2 * w + 8, 14, 6);
  p.trim(rim, darker(p.c.main, 0.1));
  fingers(p);
}

// ---- the fortune teller -----------------------------------------------------------------------------

void drawScarfedHair(Pen& p) {
  // The hair has to be there first, as the scarf and its knot are laid over it.
  drawHair(p);
  // A headscarf over the crown, its edge above the brows, knotted at the side with coins along it.
  const Anchors& r = p.r;
  // Works from the plain head box, not from headOf; the scarf's own growth of 14% and 12% is
  // applied below. Using headOf here would enlarge it twice.
  const double cx = r.head.x + r.head.w / 2, cy = r.head.y + r.head.h / 2, rx = r.head.w / 2, ry = r.head.h / 2;
  static constexpr Argb kScarves[] = {0xFFC8203A, 0xFF8A3A8A, 0xFF1E7A7A, 0xFFE0A020, 0xFFE0459B, 0xFF3A4AA8};
  // The colour follows the item's index and not its cut. Items count from 1, so item 1 takes the
  // first colour and item 7 takes it again; an index of 0 would read before the table.
  const Argb scarf = kScarves[(p.index - 1) % 6];
  const double ax = rx * 1.14, ay = ry * 1.12, sy = cy - 0.05 * ry;
  // These two points and `control` define the scarf's lower edge. The cap below and the row of
  // coins both use them, which keeps the coins on the edge.
  const Point left = onEllipse(cx, sy, ax, ay, M_PI * 1.04), right = onEllipse(cx, sy, ax, ay, M_PI * 1.96);
  const Point control{cx, cy - 0.62 * ry};
  // The knot and its tails in flat colour, the scarf itself shaded.
  const Point knot{cx + rx * 1.04, cy - 0.12 * ry};
  // The two tails and the knot are drawn as one shape before the scarf, so the scarf's edge lies
  // over the knot.
  std::vector<Path> ends;
  for (double tilt : {-0.25, 0.35}) ends.push_back(teardrop(knot.x, knot.y, 12, ry * 0.75, M_PI / 2 + tilt));
  ends.push_back(Path().circle(knot.x, knot.y, rx * 0.15));
  silhouette(*p.s, ends, darker(scarf, 0.08), p.c.ink, p.line / 2, false);
  Path cap;
  arcTo(cap, cx, sy, ax, ay, M_PI * 1.04, M_PI * 1.96, false);
  // Returns from the right end to the left by a curve whose control point is well above the brows.
  // This makes the front edge arch over the forehead.
  cap.quadTo(control.x, control.y, left.x, left.y);
  p.body(cap.close(), scarf);
  Path coins;
  for (int i = 1; i < 10; ++i) {
    // Steps along the same curve as the scarf's edge, from right to left, using the quadratic
    // formula. At t = 0.5 the weights are a quarter, a half and a quarter. Starting at 1 and
    // stopping at 9 leaves out the two ends, where the edge meets the sides.
    const double t = i / 10.0;
    const double x = (1 - t) * (1 - t) * right.x + 2 * t * (1 - t) * control.x + t * t * left.x;
    const double y = (1 - t) * (1 - t) * right.y + 2 * t * (1 - t) * control.y + t * t * left.y;
    coins.circle(x, y + 9, 7);
  }
  flat(*p.s, coins, pal::kGold, darker(pal::kGold, 0.45), 2);
  Path dots;
  for (int i = 0; i < 5; ++i) dots.circle(cx - rx * 0.6 + i * rx * 0.3, cy - ry * (0.78 + 0.08 * (i % 2)), 5);
  flat(*p.s, dots, withAlpha(pal::kWhite, 0.7));
}

// Splits by type: a DressTop has no skirt, a DressSkirt stops after it, and other types get both.
// The upper part is layered blouse, shawl, fringe, belt, coins; the belt comes late because it has
// to cover both the seam with the skirt and the shawl's tip.
void drawShawlDress(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY, hem = r.ankleY() - 6, hemHalf = r.hipHalf + 96;
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  // A long tiered skirt, a peasant blouse, a fringed shawl over the shoulders and a coin belt.
  if (p.kind.type != ItemType::DressTop) {
    p.body(skirt(r, waist - 4, hem, hemHalf, p.cut % 2 ? Hem::Scallop : Hem::Wave), p.c.main);
    Path tiers;
    for (double t : {0.38, 0.7}) {
      // The width is taken at the tier's own height and reduced by 6, so the scalloped line ends
      // inside the skirt's outline.
      const double y = waist + (hem - waist) * t, half = skirtHalf(r, waist - 4, hem, hemHalf, y) - 6;
      tiers.moveTo(-half, y);
      scallopTo(tiers, {-half, y}, {half, y}, 7, -8);
    }
    p.line_(tiers, lighter(gold, 0.1), 5);
    std::vector<Path> marks;
    for (int i = 0; i < 6; ++i) {
      // Six marks at 20, 60 and 100 either side of the middle, on two alternating heights halfway
      // down the skirt. Cuts 2 and 3 use stars, the others dots.
      const double y = waist + (hem - waist) * (0.5 + 0.08 * (i % 2)), x = (i - 2.5) * 40;
      marks.push_back(p.cut % 4 >= 2 ? star(x, y, 12, 5, 5) : Path().circle(x, y, 7));
    }
    p.plain(joined(marks), withAlpha(gold, 0.9));
  }
  if (p.kind.type == ItemType::DressSkirt) return;
  closedTop(p, waist + 12, 7, Neck::Scoop, 30, 0.5, 0xFFFFF4E4, 14);
  const Argb shawl = p.cut % 4 < 2 ? darker(p.c.main, 0.25) : lighter(p.c.main, 0.3);
  // The shawl is a triangle with its tip 20 below the waist and its ends out beyond the shoulders.
  // The fringe reuses these three points, so it stays on the edge if they move.
  const Point tip{0, waist + 20}, lo{-r.shoulderHalf - 22, r.shoulderY + 70}, ro{r.shoulderHalf + 22, r.shoulderY + 70};
  Path s;
  s.moveTo(lo.x, lo.y).quadTo(-r.shoulderHalf - 16, r.shoulderY - 16, 0, r.shoulderY - 8);
  s.quadTo(r.shoulderHalf + 16, r.shoulderY - 16, ro.x, ro.y).lineTo(tip.x, tip.y).close();
  p.trim(s, shawl);
  Path fringe;
  // Thirteen threads along each of the two lower edges, walking from an outer end to the tip. Both
  // edges finish at the tip, so their last threads fall on the same place.
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    for (const Point& from : {lo, ro}) {
      const Point e = lerp(from, tip, t);
      fringe.moveTo(e.x, e.y).lineTo(e.x, e.y + 22);
    }
  }
  p.line_(fringe, gold, 3);
  const double b0 = waist + 6, b1 = waist + 34;
  p.trim(bandAcross(r, b0, b1, 10, 2, 6), lighter(p.c.main, 0.15));
  Path coins;
  // Eleven coins along the belt. Dividing by 5.6 rather than 5 puts the outermost at 89% of the
  // half width, so that no coin hangs past the hip.
  for (int i = -5; i <= 5; ++i) coins.circle(i * clothHalf(r, b1, 12) / 5.6, b1 + 8, 7);
  flat(*p.s, coins, gold, darker(gold, 0.45), 2);
}

// Hangs everything from one ellipse centred 30 above the shoulder line: the chain is its lower
// arc, the coins sit along it, and the pendant goes under its deepest point. Odd cuts hang 22
// lower and end in a star; cuts 2 and 3 have a second row of coins.
void drawCoinNecklace(Pen& p) {
  const Anchors& r = p.r;
  const double drop = 40 + (p.cut % 2) * 22;
  Path chain;
  arcTo(chain, 0, r.shoulderY - 30, r.neckHalf + 22, drop + 30, M_PI * 0.05, M_PI * 0.95, false);
  p.line_(chain, darker(p.c.main, 0.2), 3);
  Path coins;
  const int rows = p.cut % 4 >= 2 ? 2 : 1;
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k < 7; ++k) {
      // Seven coins from 0.18 to 0.82 pi, with the fourth exactly at the bottom. The second row
      // uses an ellipse 18 wider and 20 deeper.
      const Point q = onEllipse(0, r.shoulderY - 30, r.neckHalf + 22 + row * 18, drop + 30 + row * 20,
                                M_PI * (0.18 + k * 0.64 / 6));
      coins.circle(q.x, q.y + 8, 7);
    }
  flat(*p.s, coins, p.c.main, darker(p.c.main, 0.45), 2);
  // The chain's lowest point is at shoulderY + drop, and the pendant hangs 20 below it, plus 20
  // more when there is a second row. For cut 2 that is 40 + 20 + 20 = 80 below the shoulder line.
  const Point pend{0, r.shoulderY + drop + 20 + (rows - 1) * 20};
  if (p.cut % 2) {  // a star
    p.trim(star(pend.x, pend.y, 20, 9, 5), p.c.main);
  } else {  // an eye in a round pendant
    Path disc;
    disc.circle(pend.x, pend.y, 18);
    p.trim(disc, p.c.main);
    Path eye;
    eye.circle(pend.x, pend.y, 7);
    flat(*p.s, eye, 0xFF3A6AD8);
  }
}

// Draws the stand, then the ball over it, then what shines inside, and the fingers last. The
// ball's underside is 14 below... above the hand's level and the stands reach up to meet it, so
// the ball seems to rest in them.
void drawCrystalBall(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A glowing ball on its stand, held up on the palm.
  const Point c{h.x + 12, h.y - 62};
  const double R = 48;
  // Starts with one empty path, which the cases fill as stand[0]. The claws add three more, and
  // they are all merged into one shape with the base.
  std::vector<Path> stand(1);
  switch (p.cut % 4) {
    case 0:
      stand[0]
          .moveTo(c.x - 32, h.y - 20)
          .lineTo(c.x + 32, h.y - 20)
          .lineTo(c.x + 40, h.y + 6)
          .lineTo(c.x - 40, h.y + 6)
          .close();
      break;
    case 1: stand[0].roundRect(c.x - 38, h.y - 22, 76, 26, 8); break;
    case 2:  // three claws round the ball
      stand[0].roundRect(c.x - 30, h.y - 12, 60, 18, 6);
      for (int k = 0; k < 3; ++k)
        stand.push_back(teardrop(c.x - 26 + k * 26, h.y - 2, 8, 30, -M_PI / 2 + (k - 1) * 0.5));
      break;
    default: stand[0].ellipse(c.x, h.y - 8, 40, 15); break;
  }
  p.merged(stand, p.cut % 2 ? 0xFF8A5A3A : pal::kGold);
  Path ball;
  ball.circle(c.x, c.y, R);
  // The glow is centred up and left of the ball's own centre, on the side where the highlight is
  // added further down, so the two agree on where the light comes from.
  painted(*p.s, ball, glow(p.c.main, c.x - R * 0.3, c.y - R * 0.35, R * 1.4));
  p.line_(ball, darker(p.c.main, 0.35), 4);
  std::vector<Path> sparks;
  // Three sparks shrinking from 8 to 6, the middle one raised by 22 so that they do not stand in a
  // row.
  for (int k = 0; k < 3; ++k) sparks.push_back(star(c.x - 14 + k * 16, c.y + 8 - (k % 2) * 22, 8 - k, 3, 4));
  p.plain(joined(sparks), withAlpha(pal::kWhite, 0.9));
  if (p.cut % 4 >= 2) {
    Path swirl;
    swirl.moveTo(c.x - R * 0.6, c.y + R * 0.2).quadTo(c.x, c.y - R * 0.5, c.x + R * 0.6, c.y + R * 0.1);
    p.line_(swirl, withAlpha(pal::kWhite, 0.5), 6);
  }
  shine(*p.s, c.x - R * 0.4, c.y - R * 0.4, R * 0.22, R * 0.14, 0.8);
  fingers(p);
}

// ---- the nurse --------------------------------------------------------------------------------------

void drawNursingCap(Pen& p) {
  const H h = headOf(p.r);
  // `base` is the line where the cap rests, well up on the crown. Cut 2 is the wide cap; its extra
  // width carries through to the fold line, which is measured from w.
  const double base = h.y - 0.62 * h.ry, w = h.rx * (p.cut % 4 == 2 ? 0.78 : 0.62), ht = h.ry * 0.34;
  Path cap;
  if (p.cut % 4 == 1) {  // a rounded cap
    cap.moveTo(h.x - w, base);
    cap.cubicTo(h.x - w, base - ht * 1.4, h.x + w, base - ht * 1.4, h.x + w, base);
    cap.quadTo(h.x, base + 12, h.x - w, base);
  } else {  // a folded cap, wider at the top; the wide one with flared wings
    // The top is 22% wider than the foot for the winged cap and 8% wider for the other folded
    // ones.
    const double top = w * (p.cut % 4 == 2 ? 1.22 : 1.08);
    cap.moveTo(h.x - w, base + 4).lineTo(h.x - top, base - ht).quadTo(h.x, base - ht - 12, h.x + top, base - ht);
    cap.lineTo(h.x + w, base + 4).quadTo(h.x, base + 14, h.x - w, base + 4);
  }
  p.body(cap.close());
  Path fold;
  fold.moveTo(h.x - w * 0.96, base - ht * 0.28).quadTo(h.x, base - ht * 0.14, h.x + w * 0.96, base - ht * 0.28);
  // On cut 3 the fold becomes a broad red stripe; elsewhere it is a thin line of faint ink. Colour
  // and width test the cut separately, so both have to change together.
  p.line_(fold, p.cut % 4 == 3 ? pal::kRed : withAlpha(p.c.ink, 0.4), p.cut % 4 == 3 ? 6 : 3);
  const Argb red = p.c.accent ? p.c.accent : pal::kRed;
  const Point mark{h.x, base - ht * 0.62};
  if (p.cut % 4 == 3) flat(*p.s, heart(mark.x, mark.y, 26), red);
  else flat(*p.s, plusShape(mark, 13, 0.32), red);
}

// Draws a uniform to above the knee for a Dress, or a tunic ending below the hip for other types.
// The body goes first, then the variant's front, the belt over its lower edge, and the pocket with
// its cross on top.
void drawNursingDress(Pen& p) {
  const Anchors& r = p.r;
  const double hem = p.kind.type == ItemType::Dress ? r.kneeY() - 12 : r.hipY + 30;
  const Argb red = p.c.accent ? p.c.accent : pal::kRed;
  // A short-sleeved uniform with a collar, a belt and a red cross on the breast pocket.
  closedTop(p, hem, 8, Neck::Vee, 26, 0.3, p.c.main, p.kind.type == ItemType::Dress ? 44 : 10);
  // A white uniform gets a slightly tinted collar, as pure white would not show on it. The piping
  // on the next line makes the same choice, with red for white cloth.
  collar(p, p.c.main == pal::kWhite ? 0xFFF0F4FA : pal::kWhite);
  const Argb piping = p.c.main == pal::kWhite ? red : pal::kWhite;
  switch (p.cut % 4) {
    case 0: buttons(p, {0}, r.chestY + 16, r.hipY, 4, darker(p.c.main, 0.2)); break;
    case 1: {  // a wrap front
      Path wrap;
      wrap.moveTo(r.neckHalf + 4, r.shoulderY + 30).lineTo(-clothHalf(r, r.hipY, 8) + 10, r.hipY + 10);
      p.line_(wrap, withAlpha(p.c.ink, 0.5), 4);
      break;
    }
    case 2: {  // a white apron bib over the dress
      Path bib;
      bib.roundRect(-r.chestHalf * 0.6, r.chestY - 10, r.chestHalf * 1.2, r.waistY - r.chestY + 10, 8);
      // The bib ends exactly at the waist, so the belt drawn below covers its bottom edge.
      p.trim(bib, pal::kWhite);
      break;
    }
    default: {  // piping round the hem and the sleeves
      Path hemLine;
      // Allows for the skirt's flare: 40 of the dress's 44, or 8 of the tunic's 10, because the
      // line runs 12 above the hem where the cloth is not yet at its widest.
      const double half = clothHalf(r, hem, 8) + (p.kind.type == ItemType::Dress ? 40 : 8);
      hemLine.moveTo(-half, hem - 12).lineTo(half, hem - 12);
      p.line_(hemLine, piping, 6);
      cuffs(p, 0.3, 6, piping);
      break;
    }
  }
  p.trim(bandAcross(r, r.waistY - 8, r.waistY + 8, 9), p.cut % 4 == 2 ? pal::kWhite : darker(p.c.main, 0.12));
  const Point pk{-r.chestHalf * 0.52, r.chestY + 24};
  Path pocketPath;
  pocketPath.roundRect(pk.x - 20, pk.y - 18, 40, 38, 5);
  p.trim(pocketPath, lighter(p.c.main, 0.1));
  flat(*p.s, plusShape(pk, 11, 0.32), red);
  // The pens go on the other side of the chest from the pocket with the cross, so the two never
  // overlap.
  if (p.cut % 2) {
    Path pens;
    pens.moveTo(r.chestHalf * 0.45, r.chestY + 14).lineTo(r.chestHalf * 0.45, r.chestY - 14);
    pens.moveTo(r.chestHalf * 0.6, r.chestY + 14).lineTo(r.chestHalf * 0.6, r.chestY - 8);
    p.line_(pens, 0xFF3A6AD8, 5);
  }
}

// Runs one tube from the earpieces up round the neck and down to the chest piece. Every x is
// multiplied by `side`, so odd cuts are the mirror image. The metal ends are drawn after the tube
// and cover where it stops.
void drawStethoscope(Pen& p) {
  const Anchors& r = p.r;
  const double side = p.cut % 2 ? -1 : 1;
  // The tubes round the neck, one end with the earpieces, the other with the chest piece.
  Path tube;
  tube.moveTo(-side * 30, r.chestY + 30);
  tube.cubicTo(-side * (r.neckHalf + 26), r.shoulderY + 20, -side * (r.neckHalf + 18), r.shoulderY - 30, 0,
               r.shoulderY - 34);
  tube.cubicTo(side * (r.neckHalf + 18), r.shoulderY - 30, side * (r.neckHalf + 30), r.shoulderY + 30, side * 34,
               r.chestY + 56 + (p.cut % 4 >= 2 ? 40 : 0));
  p.line_(tube, p.c.ink, 11);
  p.line_(tube, p.c.main, 7);
  Path ears;
  ears.moveTo(-side * 30, r.chestY + 30).lineTo(-side * 18, r.chestY + 44);
  ears.moveTo(-side * 30, r.chestY + 30).lineTo(-side * 44, r.chestY + 42);
  p.line_(ears, pal::kSilver, 5);
  // Cuts 2 and 3 hang 40 lower, and the same 40 is added to the tube's end above; the two must
  // stay equal. The centre is 12 below that end and the disc's radius is 16, so the disc hides it.
  const Point piece{side * 34, r.chestY + 68 + (p.cut % 4 >= 2 ? 40 : 0)};
  Path disc;
  disc.circle(piece.x, piece.y, 16);
  p.trim(disc, pal::kSilver);
  if (p.cut % 4 == 1 || p.cut % 4 == 3) flat(*p.s, heart(piece.x, piece.y, 16), p.c.main);
  else shine(*p.s, piece.x - 4, piece.y - 5, 6, 4);
}

// Draws the handle first, so that the bag covers its feet, then the bag in one of four outlines,
// its fittings, and the cross. The cross sits at the same height on all four, which is why the
// outlines keep to roughly the same box.
void drawFirstAidKit(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 38, w = 60, ht = 74;
  // Recognises one exact pale colour, on which the white cross would be lost, and makes the cross
  // red there.
  const bool pale = p.c.main == 0xFFF4F4F8;
  const Argb cross = pale ? pal::kRed : pal::kWhite;
  handleUp(p, 24, top, darker(p.c.main, 0.25));
  Path bag;
  switch (p.cut % 4) {
    case 0: bag.roundRect(h.x - w, top, 2 * w, ht, 10); break;
    case 1: {  // a doctor's bag, rounded on top with a clasp
      bag.moveTo(h.x - w, top + ht).lineTo(h.x - w, top + 22).quadTo(h.x - w, top - 6, h.x - w + 26, top - 6);
      bag.lineTo(h.x + w - 26, top - 6).quadTo(h.x + w, top - 6, h.x + w, top + 22).lineTo(h.x + w, top + ht).close();
      break;
    }
    case 2: bag.roundRect(h.x - w, top + 10, 2 * w, ht - 16, 26); break;
    default: bag.roundRect(h.x - w - 6, top, 2 * w + 12, ht, 4); break;
  }
  p.body(bag);
  if (p.cut % 4 == 1) {
    Path clasp;
    clasp.roundRect(h.x - 14, top - 12, 28, 14, 4);
    p.trim(clasp, pal::kGold);
  }
  if (p.cut % 4 == 2) {
    Path zip;
    zip.moveTo(h.x - w + 14, top + 18).lineTo(h.x + w - 14, top + 18);
    p.line_(zip, pal::kSilver, 4);
  }
  flat(*p.s, plusShape({h.x, top + ht * 0.56}, 20, 0.32), cross, p.c.ink, 2);
  fingers(p);
}

// ---- the police girl --------------------------------------------------------------------------------

void drawPatrolCap(Pen& p) {
  const H h = headOf(p.r);
  const double bandY = h.y - 0.5 * h.ry;
  // Cut 3 has a white crown whatever the item's colour; band and visor are black on every cut.
  const Argb top = p.cut % 4 == 3 ? 0xFFF4F4F8 : p.c.main;
  Path crown;
  crown.moveTo(h.x - h.rx * 0.96, bandY - 0.2 * h.ry);
  // The control points lie outside the band's width, so the crown bulges out past the band before
  // it closes over the top.
  crown.cubicTo(h.x - h.rx * 1.25, bandY - 0.66 * h.ry, h.x + h.rx * 1.25, bandY - 0.66 * h.ry, h.x + h.rx * 0.96,
                bandY - 0.2 * h.ry);
  crown.lineTo(h.x + h.rx * 0.94, bandY).lineTo(h.x - h.rx * 0.94, bandY).close();
  p.body(crown, top);
  Path band;
  band.roundRect(h.x - h.rx * 0.95, bandY - 0.24 * h.ry, h.rx * 1.9, 0.26 * h.ry, 6);
  p.trim(band, kBlack);
  if (p.cut % 4 == 1) {  // a chequered band
    Path checks;
    // Nine squares, 0.1 rx wide and 0.2 rx apart, alternate between the upper and lower half of
    // the band. Each is half the band's height (0.13 of 0.26 ry), so the two rows together fill
    // it.
    for (int k = 0; k < 9; ++k)
      checks.rect(h.x - h.rx * 0.9 + k * h.rx * 0.2, bandY - 0.24 * h.ry + (k % 2) * 0.13 * h.ry, h.rx * 0.1,
                  0.13 * h.ry);
    flat(*p.s, checks, pal::kWhite);
  }
  Path visor;
  visor.moveTo(h.x - h.rx * 0.92, bandY);
  // Two curves between the same corners with controls at 0.36 and 0.12 ry; the difference between
  // them is the visor's crescent. At the middle it runs from 0.06 to 0.18 ry below the band.
  visor.quadTo(h.x, bandY + 0.36 * h.ry, h.x + h.rx * 0.92, bandY);
  visor.quadTo(h.x, bandY + 0.12 * h.ry, h.x - h.rx * 0.92, bandY);
  p.body(visor.close(), kBlack);
  shine(*p.s, h.x - h.rx * 0.3, bandY + 0.1 * h.ry, h.rx * 0.2, 4, 0.5);
  if (p.cut % 4 == 2) {
    Path cord;
    cord.moveTo(h.x - h.rx * 0.9, bandY - 4).quadTo(h.x, bandY + 8, h.x + h.rx * 0.9, bandY - 4);
    p.line_(cord, pal::kGold, 6);
  }
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  const Point badge{h.x, bandY - 0.34 * h.ry};
  if (p.cut % 2) flat(*p.s, star(badge.x, badge.y, 22, 10, 5), gold, p.c.ink, 2.5);
  else flat(*p.s, shieldAt(badge, 16), gold, p.c.ink, 2.5);
}

// Two bits of the cut vary independently: cuts 2 and 3 have long sleeves, and even cuts have a
// tie. So cut 0 is short with a tie and cut 3 long without one. Trousers come first for a Dress,
// and the belt goes on near the end to hide the shirt's lower front.
void drawPatrolShirt(Pen& p) {
  const Anchors& r = p.r;
  outfitLegs(p, darker(p.c.main, 0.45), false);
  const bool longSleeves = p.cut % 4 >= 2;
  closedTop(p, r.waistY + 30, 8, Neck::Vee, 24, longSleeves ? 0.97 : 0.32, p.c.main);
  collar(p, darker(p.c.main, 0.08));
  // A black shirt gets a grey tie, since the usual black one would not be seen on it.
  if (p.cut % 2 == 0) necktie(p, r.shoulderY, 80, p.c.main == kBlack ? 0xFF5A5A6A : kBlack);
  Path eps, pockets, flaps;
  for (double side : {-1.0, 1.0}) {
    eps.roundRect(side > 0 ? r.shoulderHalf - 42 : -r.shoulderHalf + 6, r.shoulderY - 2, 36, 13, 5);
    pockets.roundRect(side * r.chestHalf * 0.55 - 19, r.chestY + 4, 38, 34, 5);
    flaps.roundRect(side * r.chestHalf * 0.55 - 21, r.chestY - 2, 42, 14, 5);
  }
  p.trim(eps, darker(p.c.main, 0.25));
  // Pockets have the shirt's own colour and show by their outline. The flaps must follow them, as
  // they cover the pockets' top edges.
  p.trim(pockets, p.c.main);
  p.trim(flaps, darker(p.c.main, 0.08));
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  // The badge is above one pocket and the name tag above the other, at the same distance from the
  // middle.
  const Point badge{-r.chestHalf * 0.55, r.chestY - 22};
  if (p.cut % 2) flat(*p.s, star(badge.x, badge.y, 20, 9, 5), gold, p.c.ink, 2.5);
  else flat(*p.s, shieldAt(badge, 14), gold, p.c.ink, 2.5);
  Path tag;
  tag.roundRect(r.chestHalf * 0.55 - 18, r.chestY - 24, 36, 12, 3);
  p.trim(tag, pal::kSilver);
  buttons(p, {0}, r.chestY + 30, r.waistY + 10, 3, darker(p.c.main, 0.25));
  p.trim(bandAcross(r, r.waistY + 12, r.waistY + 30, 9), kBlack);
  Path buckle;
  buckle.roundRect(-14, r.waistY + 10, 28, 22, 4);
  p.trim(buckle, pal::kSilver);
  if (longSleeves) cuffs(p, 0.97, 7, darker(p.c.main, 0.1));
}

// Stands the radio in the hand with its top 92 above it. The aerial is drawn first and starts 4
// inside the body, so the body hides its foot; odd cuts have the long aerial. Cuts 2 and 3 change
// the screen to amber and the knob to red.
void drawWalkieTalkie(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y - 92;
  const double aerial = p.cut % 2 ? 70 : 36;
  stick(p, {h.x - 12, top + 4}, {h.x - 12, top - aerial}, kBlack, 8);
  Path body;
  body.roundRect(h.x - 26, top, 52, 118, 12);
  p.body(body);
  Path screen;
  screen.roundRect(h.x - 18, top + 12, 36, 24, 4);
  flat(*p.s, screen, p.cut % 4 >= 2 ? 0xFFFFC870 : 0xFFB8F0A0, p.c.ink, 2);
  Path grille;
  for (int k = 0; k < 4; ++k) grille.moveTo(h.x - 16, top + 48 + k * 10).lineTo(h.x + 16, top + 48 + k * 10);
  p.line_(grille, darker(p.c.main, 0.45), 4);
  Path knob;
  knob.roundRect(h.x + 6, top - 14, 14, 16, 4);
  p.trim(knob, p.cut % 4 >= 2 ? pal::kRed : darker(p.c.main, 0.3));
  fingers(p);
}

// ---- the secretary and the office -------------------------------------------------------------------

void drawClipboard(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Top left corner and size of the board. Paper, lines, clip and pen are all offsets from these,
  // so the whole clipboard moves with them.
  const double x = h.x - 40, y = h.y - 96, w = 96, ht = 128;
  Path board;
  board.roundRect(x, y, w, ht, 8);
  p.body(board);
  Path paper;
  paper.rect(x + 10, y + 16, w - 20, ht - 26);
  flat(*p.s, paper, pal::kWhite, withAlpha(p.c.ink, 0.5), 2);
  Path lines;
  for (int k = 0; k < 5; ++k) {
    const double ly = y + 36 + k * 18;
    // On cut 1 a tick box is added to the same path, so it is stroked along with the writing and
    // not filled. The line then starts at 34 instead of 18 to clear it.
    if (p.cut % 4 == 1) lines.rect(x + 18, ly - 6, 10, 10);
    lines.moveTo(x + (p.cut % 4 == 1 ? 34 : 18), ly).lineTo(x + w - 18 - (k % 2) * 14, ly);
  }
  p.line_(lines, p.cut % 4 == 2 ? 0xFF3A6AD8 : withAlpha(kBlack, 0.55), 3);
  if (p.cut % 4 == 3) p.plain(star(x + w - 26, y + ht - 24, 10, 4, 5), pal::kRed);
  Path clip;
  clip.roundRect(x + w / 2 - 20, y - 8, 40, 20, 5);
  p.trim(clip, pal::kSilver);
  if (p.cut % 2 == 0) {
    Path pen;
    pen.moveTo(x + w - 6, y + 20).lineTo(x + w + 12, y + ht - 30);
    p.line_(pen, p.c.ink, 9);
    p.line_(pen, pal::kGold, 5);
  }
  fingers(p);
}

// Draws the handle before the case so that the case hides its ends. Cut 1 is a soft laptop bag
// with a flap in place of the seam, cut 2 is shallower, and cut 3 has metal corners.
void drawBriefcase(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 40, w = 66, ht = p.cut % 4 == 2 ? 66 : 84;
  handleUp(p, 20, top, darker(p.c.main, 0.2));
  Path cse;
  if (p.cut % 4 == 1) cse.roundRect(h.x - w, top, 2 * w, ht, 20);
  else cse.roundRect(h.x - w, top, 2 * w, ht, 6);
  p.body(cse);
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  if (p.cut % 4 == 1) {  // a laptop bag's flap
    Path flapPath;
    flapPath.roundRect(h.x - w, top, 2 * w, ht * 0.45, 20);
    p.trim(flapPath, darker(p.c.main, 0.1));
  } else {
    Path seam;
    seam.moveTo(h.x - w + 6, top + 22).lineTo(h.x + w - 6, top + 22);
    p.seam(seam, 3);
  }
  Path clasps;
  for (double side : {-1.0, 1.0}) clasps.roundRect(h.x + side * w * 0.55 - 9, top + 14, 18, 16, 3);
  flat(*p.s, clasps, gold, darker(gold, 0.45), 2);
  if (p.cut % 4 == 3) {  // metal corners
    Path corners;
    // Visits the four corners: sx picks left or right, and sy picks the top (0) or the bottom (1).
    // For the usual height of 84 the studs are at 6 and 78 down, 6 in from both edges.
    for (double sx : {-1.0, 1.0})
      for (double sy : {0.0, 1.0}) corners.circle(h.x + sx * (w - 6), top + 6 + sy * (ht - 12), 7);
    flat(*p.s, corners, pal::kSilver, darker(pal::kSilver, 0.4), 2);
  }
  fingers(p);
}

// ---- the flight attendant ---------------------------------------------------------------------------

void drawPillboxHat(Pen& p) {
  const H h = headOf(p.r);
  // A small round hat worn to one side of the crown.
  const Point c = h.at(0.28, -0.8);
  // Half the hat's width and its full height; cut 2 is the flatter one. The decorations are placed
  // as shares of the height, so they stay on the side of the hat in both.
  const double w = h.rx * 0.52, ht = h.ry * (p.cut % 4 == 2 ? 0.26 : 0.34);
  Path side;
  side.moveTo(c.x - w, c.y).lineTo(c.x - w, c.y - ht);
  side.quadTo(c.x, c.y - ht - 20, c.x + w, c.y - ht).lineTo(c.x + w, c.y).quadTo(c.x, c.y + 20, c.x - w, c.y);
  p.body(side.close());
  Path rim;
  // A dip across the front between the two top corners. With the upper edge bowing the other way,
  // it turns the flat outline into a round top seen from above.
  rim.moveTo(c.x - w, c.y - ht).quadTo(c.x, c.y - ht + 20, c.x + w, c.y - ht);
  p.seam(rim, 3);
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  switch (p.cut % 4) {
    case 0: {  // gold wings
      for (double s : {-1.0, 1.0})
        p.trim(teardrop(c.x + s * 6, c.y - ht * 0.4, 6, 30, s < 0 ? M_PI + 0.15 : -0.15), gold);
      Path disc;
      disc.circle(c.x, c.y - ht * 0.4, 8);
      p.trim(disc, gold);
      break;
    }
    case 1: bowAt(p, {c.x - w + 8, c.y - ht * 0.5}, 20, pal::kWhite); break;
    case 2: {  // a band of the other colour
      Path band;
      band.moveTo(c.x - w, c.y - 10).quadTo(c.x, c.y + 8, c.x + w, c.y - 10);
      p.line_(band, pal::kWhite, 8);
      break;
    }
    default: p.gem(c.x, c.y - ht * 0.45, 11, gold); break;
  }
}

// Borrows the skirt or trousers from another drawer in a darker shade when the item is a whole
// outfit, then lays the blouse, jacket, lapels, scarf and gold trim over them. The blouse is a
// mere triangle, as the jacket covers the rest.
void drawFlightUniform(Pen& p) {
  const Anchors& r = p.r;
  // A fitted jacket over a white blouse with a neck scarf, wings on the breast, and a pencil skirt.
  if (p.kind.type == ItemType::Dress) drawnIn(p, darker(p.c.main, 0.08), p.boy ? drawSuitTrousers : drawPencilSkirt);
  Path blouse;
  // The tip is 74 below the shoulder line while the jacket's neck is 56 deep, so the blouse fills
  // the opening and its point stays under the jacket.
  blouse.moveTo(-r.neckHalf - 10, r.shoulderY - 4)
      .lineTo(r.neckHalf + 10, r.shoulderY - 4)
      .lineTo(0, r.shoulderY + 74)
      .close();
  p.trim(blouse, pal::kWhite);
  closedTop(p, r.hipY + 10, 10, Neck::Vee, 56, 0.98, p.c.main, 6);
  lapels(p, 46, darker(p.c.main, 0.15));
  static constexpr Argb kScarves[] = {0xFFE0303F, 0xFFF4F4F8, 0xFFF2C040, 0xFF5FA8E8};
  // A scarf of exactly the jacket's colour would disappear against it, so it turns white.
  const Argb scarf = kScarves[p.cut % 4] == p.c.main ? pal::kWhite : kScarves[p.cut % 4];
  Path knot;
  knot.circle(r.neckHalf - 2, r.shoulderY + 6, 13);
  p.trim(knot, scarf);
  // The two tails fan out from the knot's centre at different angles and are drawn over the knot.
  for (double a : {0.5, 1.1}) p.trim(teardrop(r.neckHalf - 2, r.shoulderY + 6, 9, 40, a), scarf);
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  buttons(p, {-20, 20}, r.chestY + 40, r.waistY + 20, 3, gold);
  const Point wings{-r.chestHalf * 0.55, r.chestY - 2};
  p.trim(joined({teardrop(wings.x - 5, wings.y, 5, 26, M_PI), teardrop(wings.x + 5, wings.y, 5, 26, 0)}), gold);
  Path cuffLines;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    // The gold line crosses the sleeve at 86% of the arm, and the 10 added to the arm's radius
    // matches the jacket's ease.
    const Point q = alongArm(*a, 0.86);
    cuffLines.moveTo(q.x - a->lower - 10, q.y).lineTo(q.x + a->lower + 10, q.y);
  }
  p.line_(cuffLines, gold, 5);
}

// Stands the case below the hand, with its top 96 down, and connects the two with a pull handle.
// Rods and wheels go before the case, which covers the ends of the rods and the tops of the
// wheels; the decoration and the fingers follow it.
void drawCabinCase(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A wheeled case standing beside the leg, its pull handle up into the hand.
  const double x = h.x - 10, top = h.y + 96, w = 104, ht = 136;
  Path rods;
  rods.moveTo(h.x - 12, h.y + 4).lineTo(h.x - 12, top + 4).moveTo(h.x + 12, h.y + 4).lineTo(h.x + 12, top + 4);
  p.line_(rods, p.c.ink, 9);
  p.line_(rods, pal::kSilver, 5);
  Path grip;
  grip.roundRect(h.x - 22, h.y - 8, 44, 16, 6);
  p.trim(grip, kBlack);
  Path wheels;
  // The centres are 6 below the case and the radius is 9, so 3 of each wheel is tucked behind it.
  for (double dx : {14.0, w - 14}) wheels.circle(x + dx, top + ht + 6, 9);
  flat(*p.s, wheels, kBlack);
  Path cse;
  cse.roundRect(x, top, w, ht, 14);
  p.body(cse);
  Path ribs;
  for (int k = 1; k < 4; ++k) ribs.moveTo(x + k * w / 4, top + 10).lineTo(x + k * w / 4, top + ht - 10);
  p.seam(ribs, 4);
  switch (p.cut % 4) {
    case 0: {  // a luggage tag
      Path tag;
      tag.roundRect(x + 14, top + 20, 26, 36, 4);
      p.trim(tag, pal::kWhite);
      break;
    }
    case 1: p.plain(star(x + w * 0.5, top + ht * 0.45, 20, 9, 5), pal::kWhite); break;
    case 2: p.trim(Path().rect(x, top + ht * 0.45, w, 14), pal::kWhite); break;
    default: p.plain(heart(x + w * 0.5, top + ht * 0.48, 36), pal::kWhite); break;
  }
  fingers(p);
}

// ---- the waitress -----------------------------------------------------------------------------------

void drawDinerCap(Pen& p) {
  const H h = headOf(p.r);
  const double base = h.y - 0.62 * h.ry;
  if (p.cut % 4 == 1) {  // a frilled headband with a bow
    Path band;
    arcTo(band, h.x, h.y - 0.1 * h.ry, h.rx * 0.98, h.ry * 0.98, M_PI * 1.12, M_PI * 1.88, false);
    // Goes back along a smaller arc in the opposite direction, so that closing the path gives a
    // band of even shape and not a filled cap.
    arcTo(band, h.x, h.y - 0.1 * h.ry, h.rx * 0.86, h.ry * 0.86, M_PI * 1.88, M_PI * 1.12, true);
    p.body(band.close());
    Path frill;
    frill.moveTo(h.x - h.rx * 0.8, base - 8);
    scallopTo(frill, {h.x - h.rx * 0.8, base - 8}, {h.x + h.rx * 0.8, base - 8}, 8, 12);
    p.line_(frill, pal::kWhite, 8);
    bowAt(p, h.at(0.7, -0.62), 22, pal::kWhite);
    // The headband is complete here. The paper cap below shares none of its parts.
    return;
  }
  // A folded paper cap sitting on the crown.
  const double w = h.rx * 0.78, ht = h.ry * 0.32;
  Path cap;
  cap.moveTo(h.x - w, base + 6)
      .lineTo(h.x - w * 0.78, base - ht)
      .quadTo(h.x, base - ht - 16, h.x + w * 0.78, base - ht);
  cap.lineTo(h.x + w, base + 6).quadTo(h.x, base + 16, h.x - w, base + 6);
  p.body(cap.close());
  Path stripe;
  stripe.moveTo(h.x - w * 0.94, base - 8).quadTo(h.x, base + 2, h.x + w * 0.94, base - 8);
  // A white cap gets a red stripe, as a white one would not show on it.
  p.line_(stripe, p.c.main == pal::kWhite ? pal::kRed : pal::kWhite, 7);
  const Point mark{h.x, base - ht * 0.5};
  if (p.cut % 4 == 2) p.plain(star(mark.x, mark.y, 16, 7, 5), pal::kWhite);
  else if (p.cut % 4 == 3) p.plain(heart(mark.x, mark.y, 24), pal::kRed);
  else {
    Path pin;
    pin.circle(mark.x, mark.y, 10);
    p.trim(pin, pal::kGold);
  }
}

// Splits by type: a DressTop has the bodice and no skirt or apron, while a DressSkirt has no
// bodice. The apron needs the skirt's measurements, so waist, hem and hemHalf are worked out once
// here and used for both.
void drawApronDress(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY, hem = r.kneeY() - 24, hemHalf = r.hipHalf + 64;
  // A diner dress with puffed sleeves and a collar, under a white frilled apron.
  if (p.kind.type != ItemType::DressTop) {
    p.body(skirt(r, waist - 4, hem, hemHalf, Hem::Curve), p.c.main);
    Path lines;
    if (p.cut % 4 == 1) {
      // Nine stripes fan out from the waist to the hem. Dividing by 4.5 puts the outermost pair at
      // 89% of the half width at both ends, so they follow the skirt's flare without touching its
      // sides.
      for (int i = -4; i <= 4; ++i)
        lines.moveTo(i * clothHalf(r, waist, 6) / 4.5, waist + 10).lineTo(i * hemHalf / 4.5, hem - 6);
      p.line_(lines, withAlpha(pal::kWhite, 0.6), 6);
    } else if (p.cut % 4 == 3) {
      dotsOn(p, waist + 20, hem - 20, 40, withAlpha(pal::kWhite, 0.7), 6);
    }
  }
  if (p.kind.type != ItemType::DressSkirt) {
    std::vector<Path> top = {bodice(r, {waist + 8, 0, 7, 0, Neck::Round, 14})};
    p.merged(withSleeves(top, r, 0.24, 8, 10), p.c.main);
    collar(p, pal::kWhite);
    cuffs(p, 0.24, 12, pal::kWhite);
    if (p.cut % 4 == 2) stripesOn(p, r.chestY, waist, 3, 7, withAlpha(pal::kWhite, 0.6));
  }
  // The apron belongs to the skirt, so a separate top ends before it.
  if (p.kind.type == ItemType::DressTop) return;
  // The apron runs from just under the waist to 44 above the hem. Its lower width is the skirt's
  // at that height less 22, so coloured cloth shows round three sides.
  const double a0 = waist + 6, a1 = hem - 44, topHalf = clothHalf(r, a0, 8),
               botHalf = skirtHalf(r, waist - 4, hem, hemHalf, a1) - 22;
  Path apron;
  apron.moveTo(-topHalf, a0).lineTo(topHalf, a0).lineTo(botHalf, a1);
  scallopTo(apron, {botHalf, a1}, {-botHalf, a1}, 7, 10);
  p.body(apron.close(), pal::kWhite);
  if (p.cut % 4 == 0) {
    Path bib;
    bib.roundRect(-r.chestHalf * 0.55, r.chestY - 4, r.chestHalf * 1.1, waist - r.chestY + 10, 10);
    p.trim(bib, pal::kWhite);
  }
  pocket(p, 0, (a0 + a1) / 2 + 10, 60, 40);
  // The waistband follows the apron and bib and covers the edges where they meet; the bow is then
  // tied at its side.
  p.trim(bandAcross(r, waist - 8, waist + 10, 9), pal::kWhite);
  bowAt(p, {clothHalf(r, waist, 9) - 6, waist}, 20, pal::kWhite);
  Path tag;
  tag.roundRect(r.chestHalf * 0.3, r.chestY - 14, 34, 14, 3);
  p.trim(tag, pal::kGold);
}

// Draws the food first and the tray over it. The food stands a little above the tray's centre
// line, within the ellipse's height of 16, so the tray covers its foot and it does not appear to
// float.
void drawServingTray(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A round tray held flat on the hand with something from the diner on it.
  const Point c{h.x + 10, h.y - 18};
  switch (p.cut % 4) {
    case 0: {  // a milkshake with cream, a cherry and a straw
      Path straw;
      straw.moveTo(c.x + 8, c.y - 110).lineTo(c.x + 26, c.y - 160);
      p.line_(straw, pal::kRed, 6);
      Path glass;
      glass.moveTo(c.x - 24, c.y - 110)
          .lineTo(c.x + 24, c.y - 110)
          .lineTo(c.x + 12, c.y - 8)
          .lineTo(c.x - 12, c.y - 8)
          .close();
      p.body(glass, 0xFFFFB8D0);
      std::vector<Path> cream;
      // Three blobs of cream, the middle one 8 higher, are merged into one cloud. The cherry sits
      // on the raised one.
      for (int k = 0; k < 3; ++k) cream.push_back(Path().circle(c.x - 14 + k * 14, c.y - 116 - (k % 2) * 8, 14));
      p.merged(cream, pal::kWhite);
      Path cherry;
      cherry.circle(c.x, c.y - 140, 9);
      flat(*p.s, cherry, pal::kRed, p.c.ink, 2);
      break;
    }
    case 1: {  // a cup of coffee on its saucer, steaming
      Path cup;
      cup.moveTo(c.x - 30, c.y - 58)
          .lineTo(c.x + 30, c.y - 58)
          .quadTo(c.x + 28, c.y - 12, c.x, c.y - 12)
          .quadTo(c.x - 28, c.y - 12, c.x - 30, c.y - 58)
          .close();
      p.body(cup, pal::kWhite);
      Path handle;
      handle.circle(c.x + 34, c.y - 40, 12);
      p.line_(handle, p.c.ink, 6);
      Path steam;
      // Two wisps, bending to the right and back to their own x as they rise.
      for (double dx : {-12.0, 10.0})
        steam.moveTo(c.x + dx, c.y - 66).quadTo(c.x + dx + 12, c.y - 84, c.x + dx, c.y - 100);
      p.line_(steam, withAlpha(pal::kWhite, 0.8), 5);
      break;
    }
    case 2: {  // a burger and a soda
      Path bun;
      bun.moveTo(c.x - 46, c.y - 20)
          .quadTo(c.x - 46, c.y - 64, c.x - 6, c.y - 64)
          .quadTo(c.x + 34, c.y - 64, c.x + 34, c.y - 20)
          .close();
      p.body(bun, 0xFFE0A050);
      Path patty;
      patty.roundRect(c.x - 48, c.y - 22, 84, 12, 5);
      flat(*p.s, patty, 0xFF6A3A2A, p.c.ink, 2);
      Path lettuce;
      lettuce.roundRect(c.x - 46, c.y - 28, 80, 8, 4);
      flat(*p.s, lettuce, 0xFF6AC050);
      Path soda;
      soda.roundRect(c.x + 40, c.y - 80, 26, 70, 5);
      p.body(soda, pal::kRed);
      break;
    }
    default: {  // a slice of layer cake with a strawberry
      Path cake;
      cake.polygon({{c.x - 40, c.y - 14}, {c.x + 40, c.y - 14}, {c.x + 40, c.y - 60}, {c.x - 40, c.y - 40}});
      p.body(cake, 0xFFFFE0B0);
      Path layer;
      layer.moveTo(c.x - 40, c.y - 28).lineTo(c.x + 40, c.y - 36);
      p.line_(layer, 0xFFFF8FB0, 7);
      Path berry;
      berry.circle(c.x + 24, c.y - 66, 11);
      flat(*p.s, berry, pal::kRed, p.c.ink, 2);
      break;
    }
  }
  Path tray;
  tray.ellipse(c.x, c.y, 84, 16);
  p.body(tray);
  shine(*p.s, c.x - 30, c.y - 4, 24, 4, 0.5);
  fingers(p);
}

// ---- school and college -----------------------------------------------------------------------------

void drawSchoolVest(Pen& p) {
  const Anchors& r = p.r;
  // The lower half goes first, so that the shirt and vest hang over its waistband.
  if (p.kind.type == ItemType::Dress) drawnIn(p, darker(p.c.main, 0.12), p.boy ? drawSuitTrousers : drawPleatedSkirt);
  // A white shirt with its tie, under a knitted V-neck vest (or a buttoned cardigan).
  closedTop(p, r.waistY + 24, 8, Neck::Round, 8, p.cut % 2 ? 0.32 : 0.97, pal::kWhite);
  collar(p, pal::kWhite);
  // The usual tie is red. A vest of this one dark red gets a navy tie, so that the two can be told
  // apart.
  const Argb tie = p.c.main == 0xFF8A2A3A ? kNavy : 0xFFC8203A;
  if (p.cut % 4 == 1) bowAt(p, {0, r.shoulderY + 8}, 22, tie);
  else necktie(p, r.shoulderY, 96, tie);
  const double hem = r.waistY + 30;
  if (p.cut % 4 == 2) {  // a cardigan, open at the neck, buttoned below
    // The cardigan's sleeves are as long as the shirt's on this even cut (0.97) and 8 roomy, so
    // they cover the white sleeves beneath.
    p.merged(withSleeves({bodice(r, {hem, 0, 10, 0, Neck::Vee, 80})}, r, 0.97, 8), p.c.main);
    buttons(p, {0}, r.chestY + 50, r.waistY + 10, 3, pal::kWhite);
    cuffs(p, 0.97, 9, darker(p.c.main, 0.12));
  } else {
    p.body(bodice(r, {hem, 0, 10, 0, Neck::Vee, 80}), p.c.main);
  }
  const Argb rib = p.cut % 4 == 3 ? 0xFFF2C040 : lighter(p.c.main, 0.3);
  Path vee;
  // Traces the edge of the neck opening, whose depth of 80 is repeated here. If the bodice's depth
  // changes, this line has to change with it. The tie is 96 long, so its last 16 is hidden under
  // the vest.
  vee.moveTo(-r.neckHalf - 10, r.shoulderY - 4).lineTo(0, r.shoulderY + 80).lineTo(r.neckHalf + 10, r.shoulderY - 4);
  p.line_(vee, rib, 7);
  p.trim(bandAcross(r, hem - 14, hem, 10), rib);
  if (p.cut % 4 == 3) {  // the school's crest
    p.trim(shieldAt({-r.chestHalf * 0.55, r.chestY + 18}, 14), 0xFFF2C040);
  }
}

void drawBookBag(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 40, w = 60, ht = 78;
  if (p.cut % 4 == 3) {  // books standing out of a tote
    // Books go before the bag. They reach 10 or 20 below its top edge, and the bag hides that
    // part.
    Path books;
    for (int k = 0; k < 3; ++k) books.rect(h.x - 40 + k * 26, top - 30 + (k % 2) * 10, 22, 40);
    p.body(books, cheerful(p.index + 3));
  }
  // The tote's handle is almost twice as wide, 40 either side, so that it passes outside the
  // books' middle.
  handleUp(p, p.cut % 4 == 3 ? 40 : 22, top, darker(p.c.main, 0.2));
  Path bag;
  if (p.cut % 4 == 1) bag.roundRect(h.x - w * 0.8, top - 6, w * 1.6, ht + 14, 26);  // a backpack by its loop
  else bag.roundRect(h.x - w, top, 2 * w, ht, 10);
  p.body(bag);
  switch (p.cut % 4) {
    case 0: {  // a satchel's flap and two buckles
      Path flapPath;
      flapPath.moveTo(h.x - w, top)
          .lineTo(h.x + w, top)
          .lineTo(h.x + w, top + ht * 0.55)
          .quadTo(h.x, top + ht * 0.7, h.x - w, top + ht * 0.55)
          .close();
      p.trim(flapPath, darker(p.c.main, 0.12));
      Path buckles;
      for (double side : {-1.0, 1.0}) buckles.roundRect(h.x + side * w * 0.45 - 8, top + ht * 0.42, 16, 18, 3);
      flat(*p.s, buckles, pal::kGold, darker(pal::kGold, 0.4), 2);
      break;
    }
    case 1: {  // a front pocket with a zip
      Path pk;
      pk.roundRect(h.x - w * 0.55, top + ht * 0.45, w * 1.1, ht * 0.45, 10);
      p.trim(pk, lighter(p.c.main, 0.15));
      Path zip;
      zip.moveTo(h.x - w * 0.45, top + ht * 0.55).lineTo(h.x + w * 0.45, top + ht * 0.55);
      p.line_(zip, pal::kSilver, 3);
      break;
    }
    case 2: {  // a messenger's flap with badges
      Path flapPath;
      flapPath.roundRect(h.x - w, top, 2 * w, ht * 0.6, 10);
      p.trim(flapPath, darker(p.c.main, 0.1));
      Path pins;
      pins.circle(h.x - 20, top + 24, 9).circle(h.x + 14, top + 30, 7);
      flat(*p.s, pins, pal::kSunshine, p.c.ink, 2);
      break;
    }
    default: drawMotif(p, Motif::Star, {h.x, top + ht * 0.55}, 28, pal::kWhite); break;
  }
  fingers(p);
}

// Joins a bodice and a narrow skirt into one silhouette, then adds the slit, one of four necklines
// and the belt. Odd cuts have long sleeves with cuffs, even ones short sleeves.
void drawSheathDress(Pen& p) {
  const Anchors& r = p.r;
  // `half` is the width at the hem, 6 less than the hips with their ease. Being narrower than the
  // hips is what gives the dress its tapered line.
  const double top = r.waistY - 4, hem = r.kneeY() + 6, half = clothHalf(r, r.hipY, 8) - 6;
  // A fitted knee-length dress, narrow from the hips down, with a bow, a collar or a shirt front, and a
  // belt at the waist.
  Path s;
  s.moveTo(-clothHalf(r, top, 6), top).lineTo(clothHalf(r, top, 6), top);
  s.quadTo(clothHalf(r, r.hipY, 9) + 2, r.hipY - 20, clothHalf(r, r.hipY, 9), r.hipY);
  s.lineTo(half, hem).lineTo(-half, hem).lineTo(-clothHalf(r, r.hipY, 9), r.hipY);
  s.quadTo(-clothHalf(r, r.hipY, 9) - 2, r.hipY - 20, -clothHalf(r, top, 6), top);
  const double sleeve = p.cut % 2 ? 0.97 : 0.3;
  // The bodice ends 10 below the waist and the skirt starts 4 above it. The overlap of 14 lets the
  // merge close without a gap, and the belt lies across it.
  p.merged(withSleeves({bodice(r, {r.waistY + 10, 0, 7, 0, Neck::Round, 12}), s.close()}, r, sleeve, 5), p.c.main);
  Path slit;
  slit.moveTo(half * 0.4, hem).lineTo(half * 0.4, hem - 60);
  p.seam(slit, 3);
  switch (p.cut % 4) {
    case 0: bowAt(p, {0, r.shoulderY + 6}, 26, pal::kWhite); break;
    case 1: collar(p, pal::kWhite); break;
    case 2: {  // a white shirt front with buttons
      Path front;
      front.moveTo(-r.neckHalf - 6, r.shoulderY - 4)
          .lineTo(r.neckHalf + 6, r.shoulderY - 4)
          .lineTo(0, r.chestY + 20)
          .close();
      p.trim(front, pal::kWhite);
      buttons(p, {0}, r.chestY + 34, r.waistY - 16, 2, darker(p.c.main, 0.3));
      break;
    }
    default: collar(p, lighter(p.c.main, 0.3)); break;
  }
  const Argb belt = p.cut % 4 == 3 ? pal::kGold : darker(p.c.main, 0.35);
  p.trim(bandAcross(r, r.waistY - 9, r.waistY + 7, 8), belt);
  if (p.cut % 2) cuffs(p, 0.97, 6, darker(p.c.main, 0.1));
}

// ---- the pop star, the winter girl and the party girl ----------------------------------------------

void drawStarJacket(Pen& p) {
  const Anchors& r = p.r;
  // A cropped shiny jacket with padded shoulders and stars.
  const double hem = r.chestY + 60 + (p.cut % 2) * 40;
  std::vector<Path> parts = {panel(r, -1, hem, 22, 12, 0), panel(r, 1, hem, 22, 12, 0)};
  // Cuts 2 and 3 have sleeves to just past the elbow's half of the arm (0.55) with a puff of 8;
  // the others are long and plain.
  p.merged(withSleeves(parts, r, p.cut % 4 >= 2 ? 0.55 : 0.98, 10, p.cut % 4 >= 2 ? 8 : 0));
  for (double side : {-1.0, 1.0}) {
    Path pad;
    pad.ellipse(side * (r.shoulderHalf + 4), r.shoulderY + 4, 30, 18);
    p.body(pad, lighter(p.c.main, 0.15));
  }
  Path sheen;
  sheen.moveTo(-r.chestHalf * 0.8, r.chestY - 10).lineTo(-r.chestHalf * 0.5, hem - 10);
  sheen.moveTo(r.chestHalf * 0.6, r.chestY - 20).lineTo(r.chestHalf * 0.8, hem - 20);
  p.line_(sheen, withAlpha(pal::kWhite, 0.45), 8);
  std::vector<Path> stars;
  for (double side : {-1.0, 1.0}) {
    stars.push_back(star(side * (r.chestHalf * 0.6), r.chestY + 6, 14, 6, 5));
    // Even cuts add a star at the centre of each shoulder pad. The pads are already drawn at that
    // point, and the stars come later in one call, so they lie on top.
    if (p.cut % 2 == 0) stars.push_back(star(side * (r.shoulderHalf + 4), r.shoulderY + 4, 10, 4, 5));
  }
  // On a gold jacket the stars turn white, because gold ones would be lost.
  p.plain(joined(stars), p.c.main == pal::kGold ? pal::kWhite : pal::kGold);
  p.trim(bandAcross(r, hem - 14, hem, 12), darker(p.c.main, 0.15));
}

// Layers the hood, the coat, the fur, the quilting, the zip and the cuffs in that order. The hood
// is behind the neck and so must precede the coat, whose body covers its lower half; the fur has
// to follow the coat to lie on the collar.
void drawPufferCoat(Pen& p) {
  const Anchors& r = p.r;
  const double hem = p.kind.type == ItemType::Dress ? r.kneeY() : r.hipY + 30;
  // A quilted coat with puffy sleeves, a zip and a fur-trimmed hood behind the neck.
  Path hoodPath;
  hoodPath.moveTo(-r.shoulderHalf * 0.85, r.shoulderY + 10);
  hoodPath.cubicTo(-r.shoulderHalf, r.shoulderY - 72, r.shoulderHalf, r.shoulderY - 72, r.shoulderHalf * 0.85,
                   r.shoulderY + 10);
  p.body(hoodPath.close(), darker(p.c.main, 0.1));
  p.merged(withSleeves({bodice(r, {hem, 0, 16, 12, Neck::High, 0, Hem::Curve})}, r, 1.0, 15));
  if (p.cut % 2 == 0) {  // the hood's fur trim, fluffed round the neck: a scalloped collar, one part
    const double y = r.shoulderY - 2, outer = r.neckHalf + 44, inner = r.neckHalf + 10;
    Path fur;
    // Goes along the lower edge in scallops, then back over the shoulders and through a dip at the
    // throat. The result is one closed collar that leaves the neck free.
    fur.moveTo(-outer, y + 18);
    scallopTo(fur, {-outer, y + 18}, {outer, y + 18}, 7, -12);
    fur.quadTo(outer - 4, y - 30, inner, y - 26)
        .quadTo(0, y - 4, -inner, y - 26)
        .quadTo(-outer + 4, y - 30, -outer, y + 18);
    p.trim(fur.close(), 0xFFF4EEE4);
  }
  Path quilt;
  // Quilting lines every 44 from just above the chest, stopping 20 short of the hem. A longer coat
  // gets more rows rather than wider ones.
  for (double y = r.chestY - 16; y < hem - 20; y += 44)
    quilt.moveTo(-clothHalf(r, y, 15), y).quadTo(0, y + 10, clothHalf(r, y, 15), y);
  for (const Arm* a : {&r.armLeft, &r.armRight})
    for (double t : {0.3, 0.55, 0.8}) {
      const Point q = alongArm(*a, t);
      quilt.moveTo(q.x - a->upper - 12, q.y).lineTo(q.x + a->upper + 12, q.y);
    }
  p.seam(quilt, 4);
  Path zip;
  zip.moveTo(0, r.shoulderY - 10).lineTo(0, hem - 6);
  p.line_(zip, p.cut % 4 >= 2 ? pal::kWhite : darker(p.c.main, 0.35), 5);
  cuffs(p, 1.0, 15, darker(p.c.main, 0.15));
  if (p.cut % 4 == 3) p.trim(Path().roundRect(-r.chestHalf * 0.7, r.chestY + 10, 30, 16, 4), pal::kWhite);
}

// Builds both mittens in two passes over the arms: first the shapes, merged into one silhouette
// call, then the knitted marks and cuffs in one colour on top. Positions and sizes come from each
// arm's hand point and radius, so the mittens follow the pose.
void drawKnitMittens(Pen& p) {
  const Anchors& r = p.r;
  std::vector<Path> mitts;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    // 1 points right and -1 left: a hand left of the middle has its thumb on the right, and the
    // other the reverse.
    const double out = a->hand.x < 0 ? 1 : -1;  // thumbs point inwards
    Path m;
    m.ellipse(a->hand.x, a->hand.y + 4, a->handRadius * 1.2, a->handRadius * 1.45);
    Path thumb = rotatedEllipse(a->hand.x + out * a->handRadius * 0.95, a->hand.y - 2, 8, 13, out * 0.5);
    const Point start = alongArm(*a, 0.86);
    mitts.push_back(m);
    mitts.push_back(thumb);
    mitts.push_back(tube(start, a->hand, a->lower + 6, a->lower + 5));
  }
  p.merged(mitts);
  // White patterns would not show on the off-white wool, so there they are red.
  const Argb mark = p.c.main == 0xFFF4F4F8 ? pal::kRed : pal::kWhite;
  std::vector<Path> marks;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    const Point c{a->hand.x, a->hand.y + 8};
    switch (p.cut % 4) {
      case 0: marks.push_back(star(c.x, c.y, 10, 4, 6)); break;
      case 1:
        marks.push_back(band({c.x - 14, c.y - 4}, {c.x + 14, c.y - 4}, 3, 3));
        marks.push_back(band({c.x - 14, c.y + 8}, {c.x + 14, c.y + 8}, 3, 3));
        break;
      case 2: marks.push_back(heart(c.x, c.y, 16)); break;
      default: marks.push_back(Path().circle(c.x, c.y, 5)); break;
    }
    const Point c0 = alongArm(*a, 0.84), c1 = alongArm(*a, 0.91);
    // Added on every cut, whatever the pattern: a contrasting band from 84% to 91% of the arm, 2
    // to 3 wider than the wrist of the mitten so that it covers its edge.
    marks.push_back(band(c0, c1, a->lower + 8, a->lower + 8));
  }
  p.plain(joined(marks), mark);
}

// Merges bodice and skirt first, then scatters sequins over both with the width formulas that fit
// the two parts. The highlight and the cut's own trim (a gem on cut 1, a fringe on cut 3) go over
// the sequins.
void drawSequinDress(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY, hem = r.crotchY + 110, hemHalf = r.hipHalf + 36;
  // Necklines that cover the shoulders' straps beneath.
  static constexpr Neck kNecks[] = {Neck::Vee, Neck::Halter, Neck::Square, Neck::Scoop};
  const Neck neck = kNecks[p.cut % 4];
  // A short sparkling dress, sequins all over in one part, a fringe on the last cut.
  p.merged({bodice(r, {waist + 10, 0, 6, 0, neck, 30}), skirt(r, waist - 4, hem, hemHalf, Hem::Straight)});
  Path sequins;
  int row = 0;
  // Rows are 20 apart and odd rows are shifted by 10, like bricks. With a half width of 50 an even
  // row has six sequins, from -50 to 50, and an odd one five, from -40 to 40. The width comes from
  // the cloth above the waist and from the skirt below it.
  for (double y = r.shoulderY + 54; y < hem - 8; y += 20, ++row) {
    const double half = (y < waist ? clothHalf(r, y, 5) : skirtHalf(r, waist - 4, hem, hemHalf, y)) - 10;
    for (double x = -half + (row % 2) * 10; x <= half; x += 20) sequins.circle(x, y, 4.5);
  }
  flat(*p.s, sequins, withAlpha(lighter(p.c.main, 0.55), 0.9));
  Path sheen;
  sheen.moveTo(-r.chestHalf * 0.5, r.chestY).lineTo(-hemHalf * 0.4, hem - 20);
  p.line_(sheen, withAlpha(pal::kWhite, 0.4), 10);
  if (p.cut % 4 == 3) {
    Path fringe;
    // The lower end of a thread is 4% further out than its upper end, so the fringe spreads
    // slightly towards the sides and hangs straight in the middle.
    for (double x = -hemHalf + 8; x <= hemHalf - 8; x += 12) fringe.moveTo(x, hem - 4).lineTo(x * 1.04, hem + 30);
    p.line_(fringe, p.c.main, 4);
  }
  if (p.cut % 4 == 1) p.gem(0, waist - 4, 12, pal::kWhite);
}

// Sprays to the right: the nozzle is on the can's right side and the mist begins beyond it at the
// same height. The mist takes the item's main colour at 55%, the same colour as the can, so the
// can shows which paint it holds.
void drawSprayCan(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y - 92;
  // Paint mist puffed out away from the face.
  Path mist;
  // Five puffs 22 apart that grow from 6 to 10 as they leave the nozzle, alternately 8 lower and
  // 10 higher.
  for (int k = 0; k < 5; ++k) mist.circle(h.x + 44 + k * 22, top - 6 + (k % 2 ? -10 : 8), 6 + k);
  flat(*p.s, mist, withAlpha(p.c.main, 0.55));
  Path can;
  can.roundRect(h.x - 22, top, 44, 124, 10);
  p.body(can);
  Path cap;
  cap.roundRect(h.x - 16, top - 22, 32, 26, 8);
  p.trim(cap, p.cut % 2 ? kBlack : pal::kWhite);
  Path nozzle;
  nozzle.roundRect(h.x + 10, top - 18, 14, 10, 3);
  p.trim(nozzle, kBlack);
  switch (p.cut % 4) {
    case 0: p.trim(Path().rect(h.x - 22, top + 30, 44, 30), pal::kWhite); break;
    case 1: p.plain(star(h.x, top + 44, 16, 7, 5), pal::kWhite); break;
    case 2: {  // drips down the can
      std::vector<Path> drips;
      // The drips' lengths come from their distance to the middle, 30 + |dx|, which gives 42, 32
      // and 44.
      for (double dx : {-12.0, 2.0, 14.0})
        drips.push_back(teardrop(h.x + dx, top + 6, 5, 30 + std::fabs(dx), M_PI / 2));
      p.plain(joined(drips), darker(p.c.main, 0.3));
      break;
    }
    default: p.plain(Path().rect(h.x - 22, top + 60, 44, 64), darker(p.c.main, 0.25)); break;
  }
  fingers(p);
}

// ---- the bride --------------------------------------------------------------------------------------

void drawLaceGown(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY, hem = r.ankleY() + 26, hemHalf = r.hipHalf + 150;
  const Argb lace = darker(p.c.main, 0.2);
  // A long full skirt with a lace hem and a train, a fitted bodice cut four ways, and a sash.
  p.trim(skirt(r, r.hipY, hem + 12, hemHalf + 34, Hem::Scallop), darker(p.c.main, 0.06));  // the train behind
  // One neckline per cut. The boat neck, on cut 3, is also the one that brings long sleeves, so
  // changing the order here moves the sleeves to another cut.
  static constexpr Neck kNecks[] = {Neck::Square, Neck::Scoop, Neck::Halter, Neck::Boat};
  const Neck neck = kNecks[p.cut % 4];
  std::vector<Path> gown = {skirt(r, waist - 4, hem, hemHalf, Hem::Scallop),
                            bodice(r, {waist + 14, 0, 6, 0, neck, 30})};
  // The sleeves join the list before the merge, so skirt, bodice and sleeves share a single
  // outline.
  if (neck == Neck::Boat) gown = withSleeves(gown, r, 0.97, 4);
  p.merged(gown, p.c.main);
  Path hemLace;
  // Measured 60 above the hem and pulled in by 10, so the lace line ends inside the skirt. The
  // flowers below reuse `half` and sit at 0, 40% and 80% of it on either side.
  const double y = hem - 60, half = skirtHalf(r, waist - 4, hem, hemHalf, y) - 10;
  hemLace.moveTo(-half, y);
  scallopTo(hemLace, {-half, y}, {half, y}, 12, -10);
  p.line_(hemLace, lace, 4);
  Path flowers;
  for (int i = 0; i < 5; ++i) flowers.circle(-half * 0.8 + i * half * 0.4, y + 26, 6);
  flat(*p.s, flowers, lace);
  // A white gown gets a lilac sash, since lightening white would give no contrast; other gowns use
  // a paler shade of their own colour.
  const Argb sash = p.c.main == pal::kWhite ? 0xFFE0C8F0 : lighter(p.c.main, 0.5);
  p.trim(bandAcross(r, waist - 10, waist + 10, 7), sash);
  // Odd cuts tie the sash in a bow at the side; even cuts fasten it with a gem in the middle.
  if (p.cut % 2) bowAt(p, {clothHalf(r, waist, 7) - 10, waist}, 22, sash);
  else p.gem(0, waist, 11, pal::kWhite);
  Path bodiceLace;
  bodiceLace.moveTo(-r.chestHalf * 0.6, r.chestY + 40).quadTo(0, r.chestY + 60, r.chestHalf * 0.6, r.chestY + 40);
  p.line_(bodiceLace, lace, 3);
}

}  // namespace frk::art
