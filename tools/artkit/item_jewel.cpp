// Jewellery and small things on the body: necklaces, earrings, bracelets, gloves, belts, glasses,
// masks, beards, tattoos and the generic brooch.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

struct H {
  double x, y, rx, ry;
};
H headOf(const Anchors& r) { return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2, r.head.h / 2}; }

// Points along the curve a necklace follows from one side of the neck to the other, dipping `depth`.
std::vector<Point> chainPoints(const Anchors& r, double depth, int n, double widen = 0) {
  // Gives n + 1 points on a parabola about the body's centre line at x = 0: u runs from -1 to 1,
  // the ends sit at shoulderY - 4 and the middle hangs `depth` below them. With an even n, as the
  // callers here pass, one point falls exactly at the bottom. n must not be 0, since t divides by
  // it.
  std::vector<Point> pts;
  const double w = r.neckHalf + 30 + widen, y0 = r.shoulderY - 4;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n, u = t * 2 - 1;
    // The extra factor pushes the points between the ends and the middle outwards, which makes the
    // curve rounder than a plain parabola. At u = 0.5 the x is 0.5 * w * 1.1875, about 0.59 w
    // instead of 0.5 w, while the two ends stay at exactly w.
    pts.push_back({u * w * (1 + 0.25 * (1 - u * u)), y0 + depth * (1 - u * u)});
  }
  return pts;
}

Path chainPath(const Anchors& r, double depth, double widen = 0) {
  Path p;
  smoothOpen(p, chainPoints(r, depth, 8, widen));
  return p;
}

// Strokes the same curve twice, first in a darker shade and 3 wider, so 1.5 of it shows on either
// side as an outline. The order matters, because the wide stroke would cover the bright one.
void chain(Pen& p, double depth, Argb colour, double width, double widen = 0) {
  p.line_(chainPath(p.r, depth, widen), darker(colour, 0.35), width + 3);
  p.line_(chainPath(p.r, depth, widen), colour, width);
}

// A place on the forearm where a band can be put, with all that bandAround needs to lay it there.
// Callers copy one and move `at` to set several bands side by side.
struct Wrist {
  Point at;
  double angle;  // across the forearm
  double radius;
};

// Finds both wrists, t being the fraction of the way along the arm. The left arm comes first and
// the right second, an order drawHandAccessory relies on when it takes element 1.
std::vector<Wrist> wrists(const Anchors& r, double t = 0.92) {
  std::vector<Wrist> out;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    // The second point, 0.05 further back, gives the direction of the arm at this spot, so the
    // angle runs along the arm and turning it by a quarter gives the line across.
    const Point at = alongArm(*a, t), before = alongArm(*a, t - 0.05);
    out.push_back({at, std::atan2(at.y - before.y, at.x - before.x), a->lower});
  }
  return out;
}

// A bracelet band around a wrist: a short wide tube across the forearm.
Path bandAround(const Wrist& w, double width, double extra) {
  // The band's short axis runs `width` along the arm, half to either side of the wrist, and
  // `extra` lifts its edges beyond the arm. For an arm hanging straight down and a width of 12, dx
  // is about 0 and dy is 6, so the band covers from 6 above the wrist to 6 below it.
  const double dx = std::cos(w.angle) * width / 2, dy = std::sin(w.angle) * width / 2;
  return band({w.at.x - dx, w.at.y - dy}, {w.at.x + dx, w.at.y + dy}, w.radius + extra, w.radius + extra);
}

}  // namespace

void drawNecklace(Pen& p) {
  const Anchors& r = p.r;
  const Argb gold = pal::kGold;
  // A pendant's height is tied by hand to the depth of its chain, whose lowest point is shoulderY
  // - 4 + depth. A depth of 40 ends at shoulderY + 36 and the heart is placed at + 48; a change to
  // one needs a change to the other.
  switch (p.cut) {
    case 0: {  // heart pendant
      chain(p, 40, gold, 3);
      flat(*p.s, heart(0, r.shoulderY + 48, 32), p.c.main, p.c.ink, 3);
      shine(*p.s, -5, r.shoulderY + 40, 5, 4);
      break;
    }
    case 1:  // pearls
      for (const Point& q : chainPoints(r, 44, 16)) p.pearl(q.x, q.y, 7.5);
      break;
    case 2: {  // choker with a gem
      // This local hides the band() function within the case. The rectangle reaches 3 past the
      // neck on both sides, and the gem is drawn after it so that it lies on top.
      Path band;
      band.roundRect(-r.neckHalf - 3, r.shoulderY - 40, 2 * r.neckHalf + 6, 14, 6);
      p.trim(band, p.c.main);
      p.gem(0, r.shoulderY - 24, 10, p.c.accent);
      break;
    }
    case 3:  // bright beads
      // The counter steps the colour by 3 from bead to bead, and p.index shifts the whole
      // sequence, so two items of this cut can start from different colours.
      for (std::size_t i = 0; const Point& q : chainPoints(r, 48, 12)) {
        Path b;
        b.circle(q.x, q.y, 8);
        flat(*p.s, b, cheerful(int(i++) * 3 + p.index), p.c.ink, 2);
      }
      break;
    case 4: {  // a long chain with a star
      chain(p, 80, gold, 3, 8);
      flat(*p.s, star(0, r.shoulderY + 82, 22, 10, 5), p.c.main, p.c.ink, 3);
      break;
    }
    case 5: {  // locket
      chain(p, 46, gold, 3);
      Path l;
      l.ellipse(0, r.shoulderY + 50, 15, 19);
      flat(*p.s, l, gold, darker(gold, 0.4), 3);
      flat(*p.s, heart(0, r.shoulderY + 50, 13), p.c.main);
      break;
    }
    // Two chains of different depth, the longer one also 6 wider at the ends so that they stay
    // apart at the shoulders. Both gems come after both chains, so no chain crosses a gem. Any cut
    // beyond the listed ones lands here too.
    default:  // layered chains with little gems
      chain(p, 26, gold, 2.5);
      chain(p, 50, gold, 2.5, 6);
      p.gem(0, r.shoulderY + 26, 7, p.c.main);
      p.gem(0, r.shoulderY + 52, 9, p.c.accent);
      break;
  }
}

void drawEarrings(Pen& p) {
  const Anchors& r = p.r;
  // An eye radius of 19.2 gives a scale of 1.35, so a stud of 9 becomes 12.15. Offsets and sizes
  // below are multiplied by it; the thin links and the ink outlines keep fixed widths.
  const double s = 1.35 * r.eyeRadius / 19.2;  // the same size on children's bigger heads relative to the face
  for (const Point& e : {r.earLeft, r.earRight}) {
    switch (p.cut) {
      case 0: p.gem(e.x, e.y, 9 * s, p.c.main); break;  // studs
      case 1: {                                         // hoops
        Path hoop;
        // The centre lies one radius below the ear point, so the top of the hoop passes through
        // the ear and the ring appears to hang from it.
        hoop.circle(e.x, e.y + 16 * s, 16 * s);
        const Argb metal = mix(pal::kGold, p.c.main, 0.5);
        p.line_(hoop, darker(metal, 0.35), 8 * s);
        p.line_(hoop, metal, 5 * s);
        break;
      }
      case 2:  // drops
        flat(*p.s, teardrop(e.x, e.y, 9 * s, 24 * s, M_PI / 2), p.c.main, p.c.ink, 2.5);
        break;
      case 3:  // stars
        flat(*p.s, star(e.x, e.y + 14 * s, 14 * s, 6 * s, 5), p.c.main, p.c.ink, 2.5);
        break;
      case 4: {  // dangling hearts
        Path link;
        // The link is drawn before the heart, which hides its lower end. The pearl drops and the
        // chandeliers below use the same order.
        link.moveTo(e.x, e.y).lineTo(e.x, e.y + 14 * s);
        p.line_(link, pal::kGold, 3);
        flat(*p.s, heart(e.x, e.y + 22 * s, 20 * s), p.c.main, p.c.ink, 2.5);
        break;
      }
      case 5: {  // pearl drops
        Path link;
        // The link ends at 12 s and the pearl, centred at 20 s with a radius of 9 s, begins at 11
        // s, so the two overlap and leave no gap.
        link.moveTo(e.x, e.y).lineTo(e.x, e.y + 12 * s);
        p.line_(link, pal::kGold, 3);
        p.pearl(e.x, e.y + 20 * s, 9 * s);
        break;
      }
      default: {  // chandeliers
        Path link;
        link.moveTo(e.x, e.y).lineTo(e.x, e.y + 26 * s);
        p.line_(link, pal::kGold, 3);
        // The middle gem hangs at 30 s and its neighbours at 24 s, 9 s to the sides, which makes a
        // small V. The + 2 keeps the colour offset between 1 and 3, so k never takes it below
        // p.index.
        for (int k = -1; k <= 1; ++k)
          p.gem(e.x + k * 9 * s, e.y + (30 + std::abs(k) * -6) * s, 6 * s, cheerful(p.index + k + 2));
        break;
      }
    }
  }
}

void drawBracelet(Pen& p) {
  for (const Wrist& w : wrists(p.r)) {
    // For a boy the cut is ignored and the value 5 leads to the default case, the leather band
    // with a watch face. As the loop visits both wrists, whatever is chosen appears on both arms.
    switch (p.boy ? 5 : p.cut) {
      case 0:  // two gold bangles
        for (double off : {-5.0, 6.0}) {
          // Works on a copy moved along the arm, because w still has to serve as the centre for
          // the second bangle.
          Wrist o = w;
          o.at = {w.at.x + std::cos(w.angle) * off, w.at.y + std::sin(w.angle) * off};
          flat(*p.s, bandAround(o, 5, 4), pal::kGold, darker(pal::kGold, 0.4), 2);
        }
        break;
      case 1:  // beads
        for (int k = -3; k <= 3; ++k) {
          // A quarter turn from the arm's direction gives the line across it. Seven beads sit
          // radius / 3.2 apart, so the outermost centres are at 3 / 3.2, about 0.94 of the radius,
          // just inside the arm's edge.
          const double ang = w.angle + M_PI / 2;
          Path b;
          b.circle(w.at.x + std::cos(ang) * k * (w.radius / 3.2), w.at.y + std::sin(ang) * k * (w.radius / 3.2), 5.5);
          flat(*p.s, b, cheerful(p.index + k + 3), p.c.ink, 1.5);
        }
        break;
      case 2:  // a charm bracelet
        flat(*p.s, bandAround(w, 5, 3), pal::kGold, darker(pal::kGold, 0.4), 2);
        // The charm is offset straight down the canvas rather than along the arm, so it hangs
        // vertically at whatever angle the arm is held.
        flat(*p.s, heart(w.at.x, w.at.y + w.radius + 10, 16), p.c.main, p.c.ink, 2);
        break;
      case 3:  // a wide cuff with a gem
        p.trim(bandAround(w, 16, 4), p.c.main);
        p.gem(w.at.x, w.at.y, 6, p.c.accent);
        break;
      case 4:  // braided friendship bands
        for (int k = 0; k < 3; ++k) {
          Wrist o = w;
          // The offsets are -5, 0 and 5 along the arm. Bands 4 wide on a step of 5 keep their
          // colours side by side instead of covering one another.
          const double off = (k - 1) * 5.0;
          o.at = {w.at.x + std::cos(w.angle) * off, w.at.y + std::sin(w.angle) * off};
          flat(*p.s, bandAround(o, 4, 3), cheerful(p.index * 2 + k * 4));
        }
        break;
      default: {  // leather band with a watch face
        p.trim(bandAround(w, 12, 3), darker(p.c.main, 0.3));
        Path face;
        face.circle(w.at.x, w.at.y, w.radius * 0.75);
        flat(*p.s, face, pal::kWhite, p.c.ink, 3);
        Path hands;
        // Both hands are one path with its corner at the centre: up to twelve and right to three.
        // They follow the canvas, not the tilt of the arm.
        hands.moveTo(w.at.x, w.at.y - w.radius * 0.5).lineTo(w.at.x, w.at.y).lineTo(w.at.x + w.radius * 0.4, w.at.y);
        p.line_(hands, p.c.ink, 2);
        break;
      }
    }
  }
}

void drawGloves(Pen& p) {
  const Anchors& r = p.r;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    Path hand;
    // Cut 2 is the mitten: it is padded by 7 instead of 3 and is the cut that gets a thumb.
    const double grow = p.cut == 2 ? 7 : 3;
    hand.circle(a->hand.x, a->hand.y, a->handRadius + grow);
    // Cut 1 is the long glove, starting at 0.42 of the arm; the others start at 0.84, near the
    // wrist.
    const double from = p.cut == 1 ? 0.42 : 0.84;
    std::vector<Path> parts = {hand};
    const Point start = alongArm(*a, from);
    // A long glove begins where the arm is thicker, so its upper end takes the mean of the two arm
    // radii. With upper 20 and lower 16 it starts at 18 + 3 = 21 and narrows to 19 at the hand; a
    // short one is 19 throughout.
    parts.push_back(tube(start, a->hand, (p.cut == 1 ? (a->upper + a->lower) / 2 : a->lower) + 3, a->lower + 3));
    if (p.cut == 2) {
      // The body's centre line is x = 0, so a hand with negative x has its thumb at +1, to the
      // right, and the other hand has it to the left.
      const double out = a->hand.x < 0 ? 1 : -1;  // thumbs point inwards
      Path thumb;
      thumb.ellipse(a->hand.x + out * (a->handRadius + 4), a->hand.y - 4, 9, 12);
      parts.push_back(thumb);
    }
    // Hand, sleeve and thumb go in as one list, so they must all be collected before this call.
    // The cuff and the trim follow it because they lie on top of the glove.
    p.merged(parts);
    if (p.cut == 2 || p.cut == 3) {
      // A fluffy or lacy cuff.
      Path cuff;
      // The cuff runs across the glove's open end, at right angles to the line from there to the
      // hand. It reaches lower + 8 either way, 5 more than the sleeve of the short cuts, so the
      // scallops stick out at the sides.
      const double ang = std::atan2(a->hand.y - start.y, a->hand.x - start.x) + M_PI / 2;
      const double w = a->lower + 8;
      const Point c0{start.x + std::cos(ang) * w, start.y + std::sin(ang) * w};
      const Point c1{start.x - std::cos(ang) * w, start.y - std::sin(ang) * w};
      scallopTo(cuff, c0, c1, 3, 6);
      p.line_(cuff, p.cut == 2 ? pal::kWhite : p.c.accent, 8);
    }
    if (p.cut == 0) {
      // The trim covers the arm from 0.84 to 0.88, the first stretch of the glove, with a radius 1
      // larger than the sleeve's so that it shows at the edges.
      const Point band0 = alongArm(*a, 0.88);
      p.trim(band(start, band0, a->lower + 4, a->lower + 4));
    }
  }
}

void drawHandAccessory(Pen& p) {
  const Anchors& r = p.r;
  const Arm& a = r.armRight;
  switch (p.cut) {
    case 0: {  // a wristwatch
      // Element 1 is the right wrist, the same arm that the ring uses through `a`.
      Wrist w = wrists(r)[1];
      p.trim(bandAround(w, 12, 3), p.c.main);
      Path face;
      face.circle(w.at.x, w.at.y, w.radius * 0.8);
      flat(*p.s, face, pal::kWhite, p.c.ink, 3);
      break;
    }
    case 1:  // a ring with a big gem
      p.gem(a.hand.x - 4, a.hand.y - a.handRadius * 0.4, 8, p.c.main);
      break;
    case 2:  // sweatbands on both wrists
      for (const Wrist& w : wrists(r)) {
        p.trim(bandAround(w, 18, 5), p.c.main);
        // The white stripe is half a unit larger in radius than the band beneath it, so it reaches
        // right over the band's edges.
        p.plain(bandAround(w, 5, 5.5), pal::kWhite);
      }
      break;
    default:  // painted dots on both hands
      for (const Arm* h : {&r.armLeft, &r.armRight})
        for (int k = 0; k < 5; ++k) {
          Path d;
          // Five dots, 72 degrees apart, on a circle of half the hand's radius, so they keep their
          // place on larger and smaller hands.
          const double ang = k * 2 * M_PI / 5;
          d.circle(h->hand.x + std::cos(ang) * h->handRadius * 0.5, h->hand.y + std::sin(ang) * h->handRadius * 0.5,
                   3.5);
          p.plain(d, p.c.main);
        }
      break;
  }
}

void drawBelt(Pen& p) {
  const Anchors& r = p.r;
  const double y = r.waistY;
  switch (p.cut) {
    case 0: {  // leather with a buckle
      p.body(bandAcross(r, y - 9, y + 9, 12), darker(p.c.main, 0.3));
      Path buckle;
      // The buckle is stroked and not filled, so the leather shows through its middle. At 26 tall
      // it stands out 4 above and below the 18 of the belt.
      buckle.roundRect(-16, y - 13, 32, 26, 5);
      p.line_(buckle, darker(pal::kGold, 0.4), 8);
      p.line_(buckle, pal::kGold, 5);
      break;
    }
    case 1:  // a chain of rings
      // Rings 18 wide on a step of 16 overlap by 2 and read as linked, and the cosine gives the
      // row a slight wave. Counting starts at the left edge, so the right end can fall short: with
      // a half width of 60 the last ring is at 52.
      for (double x = -clothHalf(r, y, 10); x <= clothHalf(r, y, 10); x += 16) {
        Path ring;
        ring.ellipse(x, y + 2 * std::cos(x / 20), 9, 6);
        p.line_(ring, darker(pal::kGold, 0.3), 5);
        p.line_(ring, pal::kGold, 3);
      }
      break;
    case 2:  // a sash with a bow
      p.body(bandAcross(r, y - 12, y + 10, 12));
      bowAt(p, {clothHalf(r, y, 10) * 0.55, y}, 26, p.c.main);
      break;
    case 3:  // studded
      p.body(bandAcross(r, y - 9, y + 9, 12), darker(p.c.main, 0.2));
      // Studs start 10 in from the left edge and go on in steps of 18 while they are inside the
      // right one, so the right margin varies with the waist. For a half width of 60 they run from
      // -50 to 58.
      for (double x = -clothHalf(r, y, 8) + 10; x < clothHalf(r, y, 8); x += 18) {
        Path stud;
        stud.circle(x, y, 4);
        p.plain(stud, pal::kSilver);
      }
      break;
    default: {  // a laced corset belt
      p.body(bandAcross(r, y - 34, y + 16, 11));
      for (int k = 0; k < 4; ++k) {
        Path x;
        // The crosses are 10 tall on a step of 12, which leaves 2 between them. The two strokes of
        // a cross are separate pieces of a single path.
        const double yy = y - 28 + k * 12;
        x.moveTo(-8, yy).lineTo(8, yy + 10).moveTo(8, yy).lineTo(-8, yy + 10);
        p.line_(x, p.c.accent, 3);
      }
      break;
    }
  }
}

void drawGlasses(Pen& p) {
  const Anchors& r = p.r;
  const double er = r.eyeRadius;
  // Cuts from 3 up are sunglasses, with a frame in the full colour and a dark lens at 0.7 opacity.
  // The lower ones have a pale lens at 0.3, so the eyes stay visible. A new cut has to be numbered
  // on the proper side of this limit.
  const Argb frame = p.cut >= 3 ? p.c.main : darker(p.c.main, 0.2);
  const Argb lens = p.cut >= 3 ? withAlpha(darker(p.c.main, 0.5), 0.7) : withAlpha(lighter(p.c.main, 0.7), 0.3);
  std::vector<Path> lenses;
  for (const Point& e : {r.eyeLeft, r.eyeRight}) {
    // Takes the sign of the eye's x, so it counts on the two eyes lying on opposite sides of x = 0
    // even on a turned face. It mirrors the slanted lens of cut 2 and is compared with r.facing
    // below, where a match needs -1 or 1.
    const double side = e.x < 0 ? -1 : 1;
    Path l;
    switch (p.cut) {
      case 0: l.circle(e.x, e.y, er * 1.45); break;
      case 1: l.roundRect(e.x - er * 1.55, e.y - er * 1.2, er * 3.1, er * 2.4, er * 0.4); break;
      case 2:
        l.moveTo(e.x - side * er * 1.4, e.y - er * 0.6);
        l.quadTo(e.x, e.y - er * 1.5, e.x + side * er * 1.9, e.y - er * 1.6);
        l.quadTo(e.x + side * er * 1.5, e.y + er * 1.4, e.x, e.y + er * 1.2);
        l.quadTo(e.x - side * er * 1.5, e.y + er * 1.0, e.x - side * er * 1.4, e.y - er * 0.6);
        l.close();
        break;
      case 3: l = heart(e.x, e.y + er * 0.2, er * 3.4); break;
      case 4: l = star(e.x, e.y, er * 1.9, er * 1.0, 5); break;
      case 5:
        l.moveTo(e.x - er * 1.5, e.y - er * 1.0).lineTo(e.x + er * 1.5, e.y - er * 1.0);
        l.quadTo(e.x + er * 1.6, e.y + er * 1.6, e.x, e.y + er * 1.5);
        l.quadTo(e.x - er * 1.6, e.y + er * 1.4, e.x - er * 1.5, e.y - er * 1.0);
        l.close();
        break;
      default: l.roundRect(e.x - er * 1.6, e.y - er * 1.3, er * 3.2, er * 2.6, er * 1.1); break;
    }
    // On a turned face the lens nearer the turned cheek is seen edgewise, narrower.
    if (r.facing != 0 && side == r.facing)
      l = mapped(l, Matrix::translation(-e.x, 0).then(Matrix::scaling(0.72, 1)).then(Matrix::translation(e.x, 0)));
    lenses.push_back(l);
  }
  if (p.cut == 6) {
    // Goggles on a strap round the head.
    Path strap;
    // The strap crosses the whole head at eye height and has to come before the lenses, which then
    // cover its middle.
    strap.moveTo(r.head.x, r.eyeLeft.y).lineTo(r.head.right(), r.eyeRight.y);
    p.line_(strap, darker(p.c.main, 0.3), er * 1.1);
  }
  for (const Path& l : lenses) flat(*p.s, l, lens, frame, er * 0.32);
  Path bridge;
  // The bridge starts 1.3 eye radii from the eye, and that distance shrinks by the same 0.72 as
  // the narrowed lens, so it still meets the rim. The two factors must be changed together.
  const double narrowL = r.facing < 0 ? 0.72 : 1, narrowR = r.facing > 0 ? 0.72 : 1;
  bridge.moveTo(r.eyeLeft.x + er * 1.3 * narrowL, r.eyeLeft.y - er * 0.4)
      .quadTo((r.eyeLeft.x + r.eyeRight.x) / 2, r.eyeLeft.y - er * 0.9, r.eyeRight.x - er * 1.3 * narrowR,
              r.eyeRight.y - er * 0.4);
  p.line_(bridge, frame, er * 0.3);
  for (const Path& l : lenses) {
    // The glint is placed by fractions of the finished lens's bounds, so it follows the shape and
    // the narrowing. A lens without bounds falls back to a default Rect.
    const Rect b = l.bounds().value_or(Rect{});
    Path glint;
    glint.moveTo(b.x + b.w * 0.25, b.y + b.h * 0.45).lineTo(b.x + b.w * 0.42, b.y + b.h * 0.25);
    p.line_(glint, withAlpha(pal::kWhite, 0.8), er * 0.2);
  }
}

void drawMask(Pen& p) {
  const Anchors& r = p.r;
  // Drawn about the eyes' middle, which a turned face moves off the centre line.
  const double er = r.eyeRadius, ex = (r.eyeRight.x - r.eyeLeft.x) / 2, ey = r.eyeRight.y;
  const double cx = (r.eyeLeft.x + r.eyeRight.x) / 2;
  // The outlines are built about x = 0, with widths in ex, half the distance between the eyes, and
  // heights in er. They are moved to the eyes' middle afterwards, so the two halves can be written
  // as mirror images.
  Path m;
  switch (p.cut) {
    case 0:
    case 4: {  // masquerade: swept wings at the sides
      m.moveTo(0, ey - er * 1.2);
      m.cubicTo(ex * 0.8, ey - er * 2.2, ex * 1.9, ey - er * 2.6, ex * 2.3, ey - er * 2.4);
      m.cubicTo(ex * 2.0, ey + er * 0.5, ex * 1.2, ey + er * 2.0, 0, ey + er * 1.0);
      m.cubicTo(-ex * 1.2, ey + er * 2.0, -ex * 2.0, ey + er * 0.5, -ex * 2.3, ey - er * 2.4);
      m.cubicTo(-ex * 1.9, ey - er * 2.6, -ex * 0.8, ey - er * 2.2, 0, ey - er * 1.2);
      break;
    }
    case 1:  // a hero's band across the eyes
      m.moveTo(-ex * 2.1, ey - er * 1.2);
      m.quadTo(0, ey - er * 2.0, ex * 2.1, ey - er * 1.2);
      m.quadTo(ex * 2.2, ey + er * 1.4, ex * 1.6, ey + er * 1.5);
      m.quadTo(0, ey + er * 1.2, -ex * 1.6, ey + er * 1.5);
      m.quadTo(-ex * 2.2, ey + er * 1.4, -ex * 2.1, ey - er * 1.2);
      break;
    case 2:  // a cat's mask with ears
      m.moveTo(-ex * 1.9, ey + er * 0.6);
      m.lineTo(-ex * 1.8, ey - er * 3.4).lineTo(-ex * 0.8, ey - er * 1.8).lineTo(ex * 0.8, ey - er * 1.8);
      m.lineTo(ex * 1.8, ey - er * 3.4).lineTo(ex * 1.9, ey + er * 0.6);
      m.quadTo(ex, ey + er * 2.0, 0, ey + er * 1.0).quadTo(-ex, ey + er * 2.0, -ex * 1.9, ey + er * 0.6);
      break;
    case 3:  // butterfly
      // The two wings are separate pieces that start and end at the middle, each closed within the
      // loop. That is why the common close() below leaves out cut 3.
      for (double side : {-1.0, 1.0}) {
        m.moveTo(0, ey);
        m.cubicTo(side * ex * 0.6, ey - er * 3.4, side * ex * 2.6, ey - er * 3.0, side * ex * 2.1, ey);
        m.cubicTo(side * ex * 2.4, ey + er * 2.4, side * ex * 0.8, ey + er * 2.2, 0, ey);
        m.close();
      }
      break;
    default: {  // a star-shaped party mask
      m = star(0, ey, ex * 2.0, ex * 1.45, 6, M_PI / 6);
      break;
    }
  }
  if (p.cut != 3) m.close();
  // The move has to come before the eye holes, which take their place from the anchors and not
  // from the mask's own coordinates.
  m = mapped(m, Matrix::translation(cx, 0));
  p.body(withEyeHoles(m, r, 1.05, 1.25));
  if (p.cut == 0 || p.cut == 4) {
    // Three feathers fan out from one upper corner, leaning 0.3, 0.65 and 1.0 radians from the
    // vertical and growing from 3.0 to 4.2 eye radii. Cuts 0 and 4 share them along with the
    // outline; the row of pearls is what cut 4 adds.
    for (int k = 0; k < 3; ++k)
      flat(*p.s, teardrop(cx + ex * 2.0, ey - er * 2.2, er * 0.5, er * (3.0 + k * 0.6), -M_PI / 2 + 0.3 + k * 0.35),
           cheerful(p.index + k * 4), p.c.ink, 2);
    p.gem(cx, ey - er * 1.1, er * 0.55, p.c.accent);
  }
  if (p.cut == 4)
    for (int k = -2; k <= 2; ++k) p.pearl(cx + k * ex * 0.8, ey + er * 1.5 - std::abs(k) * er * 0.2, er * 0.25);
}

void drawBeard(Pen& p) {
  const Anchors& r = p.r;
  const H h = headOf(r);
  const Point m = r.mouth;
  // Draws a moustache about the mouth, w being its half width. The path goes from the top middle
  // to the left tip, back under the middle, out to the right tip and home. Curled tips reach 1.15
  // w and end 0.1 ry above the mouth; plain ones reach w and end 0.04 ry below it.
  auto moustache = [&](double w, bool curl) {
    Path mo;
    mo.moveTo(m.x, m.y - h.ry * 0.06);
    mo.cubicTo(m.x - w * 0.4, m.y - h.ry * 0.16, m.x - w, m.y - h.ry * 0.12, m.x - w * (curl ? 1.15 : 1.0),
               m.y + (curl ? -h.ry * 0.1 : h.ry * 0.04));
    mo.cubicTo(m.x - w * 0.8, m.y + h.ry * 0.02, m.x - w * 0.3, m.y + h.ry * 0.0, m.x, m.y - h.ry * 0.01);
    mo.cubicTo(m.x + w * 0.3, m.y + h.ry * 0.0, m.x + w * 0.8, m.y + h.ry * 0.02, m.x + w * (curl ? 1.15 : 1.0),
               m.y + (curl ? -h.ry * 0.1 : h.ry * 0.04));
    mo.cubicTo(m.x + w, m.y - h.ry * 0.12, m.x + w * 0.4, m.y - h.ry * 0.16, m.x, m.y - h.ry * 0.06);
    p.body(mo.close());
  };
  switch (p.cut) {
    case 0: {  // a full beard round the jaw, the mouth left clear
      Path b;
      // The outer edge goes down round the jaw and the inner one comes back higher up. On the
      // centre line the beard covers from 0.76 to 1.3 ry below the head's centre: with ry = 100,
      // from 76 to 130. The moustache is drawn last and lies over it.
      b.moveTo(h.x - h.rx * 0.93, h.y + h.ry * 0.2);
      b.cubicTo(h.x - h.rx * 0.9, h.y + h.ry * 1.1, h.x - h.rx * 0.4, h.y + h.ry * 1.3, h.x, h.y + h.ry * 1.3);
      b.cubicTo(h.x + h.rx * 0.4, h.y + h.ry * 1.3, h.x + h.rx * 0.9, h.y + h.ry * 1.1, h.x + h.rx * 0.93,
                h.y + h.ry * 0.2);
      b.cubicTo(h.x + h.rx * 0.7, h.y + h.ry * 0.45, h.x + h.rx * 0.4, h.y + h.ry * 0.72, h.x, h.y + h.ry * 0.76);
      b.cubicTo(h.x - h.rx * 0.4, h.y + h.ry * 0.72, h.x - h.rx * 0.7, h.y + h.ry * 0.45, h.x - h.rx * 0.93,
                h.y + h.ry * 0.2);
      p.body(b.close());
      moustache(h.rx * 0.3, false);
      break;
    }
    case 1: moustache(h.rx * 0.34, true); break;
    case 2: {  // goatee
      Path g;
      // The goatee is placed from the mouth and not from the head's centre, so it follows the
      // mouth when that moves; its size still scales with the head.
      g.moveTo(m.x - h.rx * 0.16, m.y + h.ry * 0.18);
      g.quadTo(m.x, m.y + h.ry * 0.65, m.x + h.rx * 0.16, m.y + h.ry * 0.18);
      g.quadTo(m.x, m.y + h.ry * 0.26, m.x - h.rx * 0.16, m.y + h.ry * 0.18);
      p.body(g.close());
      moustache(h.rx * 0.24, false);
      break;
    }
    case 3: {  // a big fluffy white beard
      std::vector<Path> puffs;
      for (int k = 0; k < 9; ++k) {
        // Nine puffs are spread from 0.05 to 0.95 of a half turn. With y growing downwards the
        // sine is positive there, so they run from one cheek under the chin to the other.
        const double a = M_PI * (0.05 + k * 0.9 / 8);
        Path c;
        c.circle(h.x + std::cos(a) * h.rx * 0.82, h.y + h.ry * 0.55 + std::sin(a) * h.ry * 0.7, h.rx * 0.24);
        puffs.push_back(c);
      }
      p.merged(puffs, pal::kWhite);
      moustache(h.rx * 0.34, true);
      break;
    }
    default: {  // a wizard's long beard
      Path b;
      // Both sides meet in a tip 2.4 ry below the centre and 0.05 rx to the right of it, so the
      // point is slightly uneven.
      b.moveTo(h.x - h.rx * 0.85, h.y + h.ry * 0.35);
      b.cubicTo(h.x - h.rx * 0.7, h.y + h.ry * 1.6, h.x - h.rx * 0.2, h.y + h.ry * 2.0, h.x + h.rx * 0.05,
                h.y + h.ry * 2.4);
      b.cubicTo(h.x + h.rx * 0.2, h.y + h.ry * 1.9, h.x + h.rx * 0.7, h.y + h.ry * 1.6, h.x + h.rx * 0.85,
                h.y + h.ry * 0.35);
      b.cubicTo(h.x + h.rx * 0.5, h.y + h.ry * 0.7, h.x - h.rx * 0.5, h.y + h.ry * 0.7, h.x - h.rx * 0.85,
                h.y + h.ry * 0.35);
      p.body(b.close(), lighter(p.c.main, 0.2));
      moustache(h.rx * 0.32, false);
      break;
    }
  }
}

void drawTattoo(Pen& p) {
  const Anchors& r = p.r;
  // `at` is on the upper part of the right arm and carries the picture; `low`, further down the
  // left arm, is used for the band of dots in the default case.
  const Point at = alongArm(r.armRight, 0.3), low = alongArm(r.armLeft, 0.72);
  const Argb fill = withAlpha(p.c.main, 0.85);
  switch (p.cut) {
    case 0: flat(*p.s, heart(at.x, at.y, 24), fill, 0xFF3A2A40, 2); break;
    case 1: flat(*p.s, star(at.x, at.y, 14, 6, 5), fill, 0xFF3A2A40, 2); break;
    case 2: flowerAt(p, at, 22, fill, pal::kSunshine); break;
    case 3:  // butterfly
      // One loop draws an upper and a lower wing per side; `side` mirrors the offset as well as
      // the tilt.
      for (double side : {-1.0, 1.0}) {
        flat(*p.s, rotatedEllipse(at.x + side * 7, at.y - 4, 8, 6, side * 0.5), fill, 0xFF3A2A40, 1.5);
        flat(*p.s, rotatedEllipse(at.x + side * 6, at.y + 6, 6, 4, -side * 0.4), fill, 0xFF3A2A40, 1.5);
      }
      break;
    case 4: {  // anchor
      Path a;
      // Shank, crossbar and curved arms are three pieces of one path, stroked together in a fixed
      // blue instead of the item's colour.
      a.moveTo(at.x, at.y - 12).lineTo(at.x, at.y + 12);
      a.moveTo(at.x - 7, at.y - 6).lineTo(at.x + 7, at.y - 6);
      a.moveTo(at.x - 9, at.y + 4).quadTo(at.x, at.y + 18, at.x + 9, at.y + 4);
      p.line_(a, 0xFF2E4A7A, 3.5);
      break;
    }
    default: {  // a moon on one arm, a band of dots round the other
      drawMotif(p, Motif::Moon, at, 26, fill);
      for (int k = -2; k <= 2; ++k) {
        Path d;
        // The outer dots sit up to 3 lower than the middle one, which bends the row as if it went
        // round the arm.
        d.circle(low.x + k * 5, low.y + std::abs(k) * 1.5, 2.5);
        p.plain(d, 0xFF3A2A40);
      }
      break;
    }
  }
}

void drawGeneric(Pen& p) {
  // A rosette brooch on the chest: clear enough to see what changed, whatever the word meant.
  const Anchors& r = p.r;
  const Point at{r.chestHalf * 0.45, r.chestY - 6};
  // The two ribbons point downwards, 0.35 radians, about 20 degrees, to either side. They come
  // first so that the disc hides their upper ends; the motif, chosen by p.index, goes on last.
  for (double a : {-0.35, 0.35}) flat(*p.s, teardrop(at.x, at.y, 9, 40, M_PI / 2 + a), p.c.accent, p.c.ink, 2.5);
  Path ring;
  ring.circle(at.x, at.y, 22);
  p.body(ring);
  drawMotif(p, motifFor(p.index), at, 26, p.c.accent);
}

}  // namespace frk::art
