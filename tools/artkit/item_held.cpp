// Things held in the right hand: bags, wands, balloons, gifts, flowers, guitars, toy blasters, fans,
// fish.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

// The hand's fist drawn again over a handle, so the hand seems to hold it.
void fingers(Pen& p) {
  // Callers draw the item first and call this afterwards, because the ellipse has to land on top
  // of whatever the hand is gripping. It adds only a small patch over the handle and does not
  // redraw the arm.
  const Arm& a = p.r.armRight;
  Path f;
  // The patch is smaller than the hand and sits a little up and to the left. With a hand radius of
  // 20 its centre moves 3 left and 2 up, and its half-axes are 15 and 11.
  f.ellipse(a.hand.x - a.handRadius * 0.15, a.hand.y - a.handRadius * 0.1, a.handRadius * 0.75, a.handRadius * 0.55);
  flat(*p.s, f, limbColour(p.r), mix(darker(limbColour(p.r), 0.5), pal::kInk, 0.45), 2.5);
}

// Strokes one path twice, first in ink at w + 4 and then in colour at w, so 2 units of ink show
// along each side. Swapping the strokes would bury the colour. A width of 6 gives a 10-unit ink
// line underneath.
void stick(Pen& p, Point from, Point to, Argb colour, double w) {
  Path s;
  s.moveTo(from.x, from.y).lineTo(to.x, to.y);
  p.line_(s, p.c.ink, w + 4);
  p.line_(s, colour, w);
}

namespace {

// Bags hang from top, 34 below the hand, and y grows downwards. The clutch is the exception: it is
// centred near the hand and is the one cut here that calls fingers. The others leave their handle
// drawn across the hand.
void purse(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 34;
  // w is half the spread of the handle and up sets how far it bulges above the hand. The ends stop
  // at top + 4, just inside the bag, so handle has to run before the body, which then covers them.
  // handle(30, 20) spans 60 units and passes 12 above the hand at its middle.
  auto handle = [&](double w, double up) {
    Path arc;
    arc.moveTo(h.x - w, top + 4)
        .quadTo(h.x - w, h.y - up, h.x, h.y - up * 0.6)
        .quadTo(h.x + w, h.y - up, h.x + w, top + 4);
    p.line_(arc, p.c.ink, 11);
    p.line_(arc, darker(p.c.main, 0.2), 7);
  };
  switch (p.cut) {
    case 0: {  // handbag
      handle(30, 20);
      Path b;
      b.moveTo(h.x - 44, top)
          .lineTo(h.x + 44, top)
          .lineTo(h.x + 56, top + 78)
          .quadTo(h.x, top + 90, h.x - 56, top + 78);
      p.body(b.close());
      Path flap;
      flap.moveTo(h.x - 46, top + 2).lineTo(h.x + 46, top + 2).lineTo(h.x, top + 34);
      p.trim(flap.close(), darker(p.c.main, 0.1));
      // The flap's point is at top + 34, so the clasp at top + 30 sits on its tip and must be
      // drawn after it.
      p.gem(h.x, top + 30, 8, p.c.accent);
      break;
    }
    case 1: {  // clutch held flat
      Path b;
      b.roundRect(h.x - 54, h.y - 26, 108, 56, 12);
      p.body(b);
      Path flap;
      flap.moveTo(h.x - 54, h.y - 20).lineTo(h.x + 54, h.y - 20).lineTo(h.x, h.y + 14);
      p.trim(flap.close(), lighter(p.c.main, 0.2));
      fingers(p);
      break;
    }
    case 2: {  // round bag
      handle(22, 14);
      Path b;
      b.circle(h.x, top + 44, 46);
      p.body(b);
      drawMotif(p, Motif::Flower, {h.x, top + 44}, 36, p.c.accent);
      break;
    }
    case 3:  // heart bag
      handle(26, 16);
      p.body(heart(h.x, top + 40, 104));
      shine(*p.s, h.x - 20, top + 24, 12, 8);
      break;
    case 4: {  // tote with a motif
      handle(26, 26);
      Path b;
      b.roundRect(h.x - 50, top, 100, 96, 10);
      p.body(b);
      // The index is shifted by 2 here, while the book in object() passes it unshifted, so a tote
      // and a book with the same index do not ask motifFor for the same entry.
      drawMotif(p, motifFor(p.index + 2), {h.x, top + 48}, 44, p.c.accent);
      break;
    }
    case 5: {  // bowling bag
      handle(30, 16);
      Path b;
      b.moveTo(h.x - 60, top + 70).quadTo(h.x - 62, top, h.x, top).quadTo(h.x + 62, top, h.x + 60, top + 70).close();
      p.body(b);
      Path stripe;
      stripe.moveTo(h.x - 58, top + 40).lineTo(h.x + 58, top + 40);
      p.line_(stripe, p.c.accent, 10);
      break;
    }
    // Also the fallback for a cut outside 0 to 5, so a bag is drawn whatever the value.
    default:  // star bag
      handle(24, 14);
      p.body(star(h.x, top + 46, 58, 30, 5));
      p.gem(h.x, top + 46, 10, p.c.accent);
      break;
  }
}

// Offsets are measured from the hand centre, with negative y going up. Every case calls fingers
// once its gripped part is down; the wand then adds its star and sparkles, which lie well above
// the fist.
void object(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Scheme& c = p.c;
  switch (p.cut) {
    case 0:  // magic wand
      stick(p, {h.x + 10, h.y + 30}, {h.x - 24, h.y - 120}, pal::kWhite, 6);
      fingers(p);
      // The star is centred 8 above the stick's end, so drawing it second hides the tip of the
      // stick.
      flat(*p.s, star(h.x - 26, h.y - 128, 34, 15, 5), c.main, c.ink, 4);
      // The sparkles climb to the right: offsets (-60, -160), (-42, -172) and (-24, -184) from the
      // hand.
      for (int k = 0; k < 3; ++k) p.plain(star(h.x - 60 + k * 18, h.y - 160 - k * 12, 7, 3, 4), pal::kSunshine);
      break;
    case 1: {  // balloon on a string
      // Out to the side, clear of the face.
      Path str;
      str.moveTo(h.x, h.y).cubicTo(h.x + 30, h.y - 80, h.x + 40, h.y - 150, h.x + 70, h.y - 200);
      p.line_(str, p.c.ink, 3);
      Path b;
      b.ellipse(h.x + 80, h.y - 258, 46, 56);
      p.body(b);
      shine(*p.s, h.x + 64, h.y - 278, 14, 20);
      Path knot;
      // The balloon's lowest point is h.y - 202 and the string ends at h.y - 200. The knot spans
      // h.y - 203 to h.y - 191, so drawn last it covers the join between them.
      knot.polygon({{h.x + 76, h.y - 203}, {h.x + 68, h.y - 191}, {h.x + 84, h.y - 191}});
      p.trim(knot, c.main);
      fingers(p);
      break;
    }
    case 2: {  // ice cream
      Path cone;
      cone.polygon({{h.x - 26, h.y - 20}, {h.x + 26, h.y - 20}, {h.x, h.y + 50}});
      p.body(cone, 0xFFE8B06A);
      for (int k = -1; k <= 1; ++k) {
        Path grid;
        grid.moveTo(h.x + k * 14 - 10, h.y - 20).lineTo(h.x + k * 14 + 8, h.y + 20);
        p.seam(grid);
      }
      Path scoop1, scoop2;
      scoop1.circle(h.x, h.y - 40, 28);
      scoop2.circle(h.x, h.y - 80, 24);
      // The pieces go on from the bottom up, each overlapping the one below: the first scoop
      // reaches down to h.y - 12 past the cone's rim at h.y - 20, the second to h.y - 56, and the
      // cherry to h.y - 99.
      p.body(scoop1, c.main);
      p.body(scoop2, c.accent);
      Path cherry;
      cherry.circle(h.x + 4, h.y - 108, 9);
      p.body(cherry, pal::kRed);
      fingers(p);
      break;
    }
    case 3: {  // lollipop
      stick(p, {h.x, h.y + 24}, {h.x, h.y - 90}, pal::kWhite, 6);
      Path disc;
      disc.circle(h.x, h.y - 130, 44);
      p.body(disc, c.main);
      Path swirl;
      // Three arcs of radius 34, 23 and 12 start at 0, 2 and 4 radians and sweep 4.5 radians each.
      // The largest stays inside the disc of radius 44 even with half the 7-unit stroke added.
      for (int k = 0; k < 3; ++k) arcTo(swirl, h.x, h.y - 130, 34 - k * 11, 34 - k * 11, k * 2.0, k * 2.0 + 4.5, k > 0);
      p.line_(swirl, pal::kWhite, 7);
      fingers(p);
      break;
    }
    case 4: {  // teddy bear
      const Argb fur = mix(c.main, 0xFFB98556, 0.6);
      std::vector<Path> bear;
      Path body, head, e1, e2;
      body.ellipse(h.x + 6, h.y + 26, 36, 42);
      head.circle(h.x + 6, h.y - 38, 32);
      e1.circle(h.x - 20, h.y - 64, 12);
      e2.circle(h.x + 32, h.y - 64, 12);
      bear = {e1, e2, body, head};
      // Ears, body and head go in with a single call instead of one body call each, as they are
      // parts of one figure. The face and bow follow because they lie on top of it.
      p.merged(bear, fur);
      Path snout;
      snout.ellipse(h.x + 6, h.y - 30, 14, 10);
      p.plain(snout, lighter(fur, 0.5));
      // The head is centred at h.x + 6, so -8 and 20 put the eyes 14 to either side of it. If the
      // head moves, these offsets and those of the ears must move with it.
      for (double dx : {-8.0, 20.0}) {
        Path eye;
        eye.circle(h.x + dx, h.y - 44, 4);
        p.plain(eye, 0xFF3A2840);
      }
      bowAt(p, {h.x + 6, h.y - 4}, 16, c.accent);
      fingers(p);
      break;
    }
    case 5: {  // umbrella
      stick(p, {h.x, h.y + 30}, {h.x, h.y - 200}, 0xFF8A6A5A, 6);
      Path canopy;
      canopy.moveTo(h.x - 110, h.y - 180)
          .quadTo(h.x - 100, h.y - 300, h.x, h.y - 306)
          .quadTo(h.x + 100, h.y - 300, h.x + 110, h.y - 180);
      // The scallops run from right to left because the outline has just reached the right-hand
      // corner. The start point repeats that corner, and the end point is where the canopy began,
      // so the shape closes cleanly along its lower edge.
      scallopTo(canopy, {h.x + 110, h.y - 180}, {h.x - 110, h.y - 180}, 4, -14);
      p.body(canopy.close());
      // Stepping by 2 gives k = -1 and 1 only, which makes two mirrored ribs and none in the
      // middle.
      for (int k = -1; k <= 1; k += 2) {
        Path rib;
        rib.moveTo(h.x, h.y - 306).quadTo(h.x + k * 40, h.y - 260, h.x + k * 55, h.y - 180);
        p.seam(rib);
      }
      fingers(p);
      break;
    }
    case 6: {  // a book
      Path b;
      b.roundRect(h.x - 40, h.y - 50, 80, 100, 6);
      p.body(b);
      Path pages;
      pages.rect(h.x + 30, h.y - 46, 8, 92);
      p.plain(pages, pal::kCream);
      // The page strip starts at h.x + 30, leaving a visible cover from h.x - 40 to h.x + 30. The
      // motif is moved 4 left to sit near the middle of that area.
      drawMotif(p, motifFor(p.index), {h.x - 4, h.y}, 40, c.accent);
      fingers(p);
      break;
    }
    case 7: {  // a phone
      Path ph;
      ph.roundRect(h.x - 26, h.y - 70, 52, 96, 10);
      p.body(ph, c.main);
      Path screen;
      screen.roundRect(h.x - 19, h.y - 60, 38, 70, 5);
      p.plain(screen, 0xFF8FD3FF);
      p.plain(heart(h.x, h.y - 26, 20), pal::kWhite);
      fingers(p);
      break;
    }
    case 8: {  // a hand mirror
      stick(p, {h.x, h.y + 26}, {h.x, h.y - 50}, c.main, 12);
      Path rim, glass;
      rim.ellipse(h.x, h.y - 100, 44, 52);
      glass.ellipse(h.x, h.y - 100, 34, 42);
      p.body(rim, c.main);
      p.plain(glass, 0xFFDDF3FF);
      shine(*p.s, h.x - 10, h.y - 116, 10, 16, 0.9);
      fingers(p);
      break;
    }
    default: {  // a folding fan
      for (int k = -4; k <= 4; ++k) {
        // -M_PI / 2 points straight up. Nine blades are spaced 0.17 radians apart but are 0.18
        // wide, so neighbours overlap slightly and leave no gaps. Raising the spacing above 0.18
        // would open slits between them.
        const double a = -M_PI / 2 + k * 0.17;
        Path blade;
        blade.moveTo(h.x, h.y).lineTo(h.x + std::cos(a - 0.09) * 120, h.y + std::sin(a - 0.09) * 120);
        blade.lineTo(h.x + std::cos(a + 0.09) * 120, h.y + std::sin(a + 0.09) * 120);
        // For negative odd k the remainder is -1, which still counts as true, so the colours
        // alternate on both sides of the centre.
        flat(*p.s, blade.close(), k % 2 ? c.main : c.accent, c.ink, 2.5);
      }
      fingers(p);
      break;
    }
  }
}

void gift(Pen& p) {
  const Point h = p.r.armRight.hand;
  // These sizes and the corner below serve the default boxes alone; the hatbox and heart box use
  // their own numbers. Cut 1 is a tall 70 by 110 box, the rest are 96 by 82. Since y subtracts the
  // height, either box ends at h.y + 20.
  const double w = p.cut == 1 ? 70 : 96, ht = p.cut == 1 ? 110 : 82;
  const double x = h.x - w / 2 + 10, y = h.y - ht + 20;
  switch (p.cut) {
    case 2: {  // round hatbox
      Path b, lid;
      b.roundRect(h.x - 52, h.y - 60, 104, 80, 14);
      lid.ellipse(h.x, h.y - 60, 56, 16);
      p.body(b);
      p.body(lid, lighter(p.c.main, 0.2));
      Path rib;
      // The ribbon runs from near the top of the lid ellipse, at h.y - 76, down to the bottom of
      // the box at h.y + 20, so it must follow both shapes.
      rib.moveTo(h.x, h.y - 74).lineTo(h.x, h.y + 20);
      p.line_(rib, p.c.accent, 12);
      bowAt(p, {h.x, h.y - 78}, 26, p.c.accent);
      break;
    }
    case 3:  // heart box
      p.body(heart(h.x, h.y - 30, 120));
      bowAt(p, {h.x, h.y - 64}, 24, p.c.accent);
      break;
    default: {
      Path box;
      box.roundRect(x, y, w, ht, 6);
      p.body(box);
      Path lid;
      lid.roundRect(x - 6, y - 4, w + 12, 22, 5);
      p.body(lid, lighter(p.c.main, 0.15));
      Path rib;
      rib.moveTo(x + w / 2, y - 4).lineTo(x + w / 2, y + ht);
      p.line_(rib, p.c.accent, 14);
      bowAt(p, {x + w / 2, y - 10}, 28, p.c.accent);
      if (p.cut == 0)
        for (int k = 0; k < 4; ++k) {
          Path d;
          // k % 2 picks the column and the integer division k / 2 the row. On the 96 by 82 box the
          // dots fall at x + 19.2 or x + 76.8 and y + 28.7 or y + 57.4, clear of the 14-unit
          // ribbon in the middle.
          d.circle(x + w * (0.2 + 0.6 * (k % 2)), y + ht * (0.35 + 0.35 * (k / 2)), 7);
          p.plain(d, pal::kWhite);
        }
      break;
    }
  }
  fingers(p);
}

// Painted in layers: all stems, then the wrapper over their lower parts, then all blooms. That is
// why the loop over the flowers appears twice instead of drawing each flower whole.
void flowers(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int n = p.cut == 4 ? 1 : 5;
  for (int k = 0; k < n; ++k) {
    // Five stems fan out evenly around straight up, from -0.56 to 0.56 radians; a lone stem stands
    // upright. For k = 2 the tip is (h.x, h.y - 130), and for k = 0 it is about (h.x - 58, h.y -
    // 115).
    const double a = -M_PI / 2 + (n == 1 ? 0 : (k - 2) * 0.28);
    const Point tip{h.x + std::cos(a) * 110, h.y - 30 + std::sin(a) * 100};
    Path stem;
    stem.moveTo(h.x, h.y + 30).quadTo(h.x + std::cos(a) * 30, h.y - 20, tip.x, tip.y);
    p.line_(stem, 0xFF3E8A3A, 6);
  }
  if (n > 1) {
    Path wrap;
    wrap.polygon({{h.x - 46, h.y - 40}, {h.x + 46, h.y - 40}, {h.x + 8, h.y + 50}, {h.x - 8, h.y + 50}});
    p.body(wrap, lighter(p.c.accent, 0.3));
  }
  for (int k = 0; k < n; ++k) {
    // Angle and tip repeat the formulas of the stem loop and must stay equal to them, or the
    // blooms come away from their stems.
    const double a = -M_PI / 2 + (n == 1 ? 0 : (k - 2) * 0.28);
    const Point tip{h.x + std::cos(a) * 110, h.y - 30 + std::sin(a) * 100};
    // The colour number depends on both the item and the bloom, so one bouquet asks for five
    // different entries. Roses and tulips use it; the other cuts have their own colours.
    const Argb col = cheerful(p.index * 3 + k * 5);
    switch (p.cut) {
      case 0: {  // roses
        Path rose;
        rose.circle(tip.x, tip.y, 22);
        flat(*p.s, rose, col, darker(col, 0.45), 3);
        Path swirl;
        arcTo(swirl, tip.x, tip.y, 12, 12, 0, 4.5, false);
        p.line_(swirl, darker(col, 0.3), 3);
        break;
      }
      case 1: flowerAt(p, tip, 44, pal::kWhite, pal::kSunshine); break;  // daisies
      case 2: {                                                          // tulips
        Path t;
        t.moveTo(tip.x - 18, tip.y - 12)
            .lineTo(tip.x - 8, tip.y - 2)
            .lineTo(tip.x, tip.y - 20)
            .lineTo(tip.x + 8, tip.y - 2);
        t.lineTo(tip.x + 18, tip.y - 12)
            .quadTo(tip.x + 20, tip.y + 22, tip.x, tip.y + 22)
            .quadTo(tip.x - 20, tip.y + 22, tip.x - 18, tip.y - 12);
        flat(*p.s, t.close(), col, darker(col, 0.45), 3);
        break;
      }
      case 3: flowerAt(p, tip, 52, pal::kSunshine, 0xFF7A4A2A); break;  // sunflowers
      default: {                                                        // a single big rose with leaves
        // The leaf is drawn after the stem and before the rose, so it lies over the stem while the
        // bloom stays in front.
        flat(*p.s, rotatedEllipse(tip.x + 20, tip.y + 50, 24, 10, 0.5), 0xFF6CC160, 0xFF3E7A38, 2);
        Path rose;
        rose.circle(tip.x, tip.y, 34);
        flat(*p.s, rose, p.c.main, p.c.ink, 3);
        Path swirl;
        arcTo(swirl, tip.x, tip.y, 20, 20, 0, 5.0, false);
        p.line_(swirl, darker(p.c.main, 0.3), 4);
        break;
      }
    }
  }
  fingers(p);
}

void guitar(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Held by the neck, the body resting low beside the leg.
  const Point body{h.x + 40, h.y + 150};
  // The neck goes down before the body so that the body covers its lower end. It slants from above
  // the hand to a point 40 above the body's centre.
  stick(p, {h.x - 6, h.y - 70}, {body.x - 8, body.y - 40}, 0xFF8A5A3A, 16);
  switch (p.cut) {
    case 1: {  // electric, a pointed body
      Path b;
      smoothClosed(b, {{body.x - 40, body.y - 70},
                       {body.x + 54, body.y - 20},
                       {body.x + 46, body.y + 60},
                       {body.x - 50, body.y + 62},
                       {body.x - 30, body.y}});
      p.body(b);
      for (int k = 0; k < 3; ++k) {
        Path knob;
        knob.circle(body.x + 20 - k * 10, body.y + 30 + k * 8, 6);
        p.plain(knob, pal::kWhite);
      }
      break;
    }
    case 3:  // heart-shaped
      p.body(heart(body.x, body.y + 10, 130));
      break;
    default: {  // acoustic guitar or ukulele
      // The factor shrinks the circles, their offsets and the sound hole together. At 0.7 the
      // lower circle has radius 36.4 and its centre 21 below the body's centre.
      const double s = p.cut == 2 ? 0.7 : 1.0;
      Path lower, upper;
      lower.circle(body.x, body.y + 30 * s, 52 * s);
      upper.circle(body.x - 4, body.y - 32 * s, 38 * s);
      p.merged({upper, lower});
      Path hole;
      hole.circle(body.x - 2, body.y, 16 * s);
      p.plain(hole, 0xFF3A2A2A);
      break;
    }
  }
  Path bridge;
  // The bridge is not scaled. It still fits the small body, whose lower circle reaches about 57
  // below the centre while the bridge ends at 48.
  bridge.roundRect(body.x - 18, body.y + 40, 36, 8, 3);
  p.plain(bridge, 0xFF3A2A2A);
  Path head;
  // Covers h.y - 104 to h.y - 64, so it hides the top end of the neck at h.y - 70 and has to come
  // after it.
  head.roundRect(h.x - 18, h.y - 104, 26, 40, 6);
  p.body(head, 0xFF6A4A3A);
  fingers(p);
}

// The grip is shared by all cuts and drawn first. The squirter, bubble and ray bodies extend below
// its top edge at h.y - 14, so they cover the joint.
void blaster(Pen& p) {
  // Toy blasters only: bright plastic, bubbles and water.
  const Point h = p.r.armRight.hand;
  Path grip;
  grip.roundRect(h.x - 14, h.y - 14, 28, 50, 8);
  p.body(grip, darker(p.c.main, 0.2));
  switch (p.cut) {
    case 0: {  // water squirter with a tank
      Path body;
      body.roundRect(h.x - 30, h.y - 50, 120, 40, 18);
      p.body(body);
      Path tank;
      tank.circle(h.x + 10, h.y - 72, 24);
      p.body(tank, withAlpha(0xFF7FD0FF, 0.9));
      for (int k = 0; k < 3; ++k) {
        Path drop = teardrop(h.x + 110 + k * 22, h.y - 40 - k * 6, 6, 14, 0.2);
        p.plain(drop, 0xFF7FD0FF);
      }
      break;
    }
    case 1: {  // bubble blaster
      Path body;
      body.roundRect(h.x - 24, h.y - 48, 90, 36, 16);
      p.body(body);
      Path ring;
      ring.circle(h.x + 84, h.y - 30, 20);
      p.line_(ring, p.c.accent, 8);
      for (int k = 0; k < 4; ++k) {
        Path bub;
        // Bubbles grow as they drift up and away: the first has radius 12 at (120, -60) from the
        // hand, the fourth radius 21 at (180, -138). Their fill is half transparent.
        bub.circle(h.x + 120 + k * 20, h.y - 60 - k * 26, 12 + k * 3);
        flat(*p.s, bub, withAlpha(0xFFE0F4FF, 0.5), withAlpha(0xFF7FB8E8, 0.9), 2.5);
      }
      break;
    }
    case 2: {  // space ray
      Path body;
      body.roundRect(h.x - 30, h.y - 52, 100, 40, 20);
      p.body(body);
      for (int k = 0; k < 3; ++k) {
        Path fin;
        fin.circle(h.x + 10 + k * 22, h.y - 32, 9);
        p.trim(fin, p.c.accent);
      }
      Path ray;
      ray.moveTo(h.x + 80, h.y - 32).lineTo(h.x + 150, h.y - 32);
      p.line_(ray, withAlpha(pal::kSunshine, 0.9), 8);
      // The star reaches back past the ray's end at h.x + 150, so it is drawn over the ray to cap
      // it.
      p.plain(star(h.x + 160, h.y - 32, 16, 7, 5), pal::kSunshine);
      break;
    }
    default: {  // cowboy toy with a cork
      Path barrel;
      barrel.roundRect(h.x - 16, h.y - 44, 104, 22, 8);
      p.body(barrel, pal::kSilver);
      Path cork;
      // The cork starts 2 units before the barrel's end at h.x + 88, so it looks plugged in with
      // no gap.
      cork.roundRect(h.x + 86, h.y - 42, 16, 18, 4);
      p.plain(cork, 0xFFD9A46A);
      p.plain(star(h.x + 2, h.y - 4, 10, 4, 5), pal::kGold);
      break;
    }
  }
  fingers(p);
}

// Hand fans, held up beside the face.
void fan(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Scheme& c = p.c;
  const Point pivot{h.x, h.y - 10};
  // Turns an angle and a distance from the pivot into a point. Angles are in radians, with -M_PI /
  // 2 pointing up.
  auto at = [&](double a, double r) { return Point{pivot.x + std::cos(a) * r, pivot.y + std::sin(a) * r}; };
  switch (p.cut) {
    case 0:    // folding fan, its ribs in two colours
    case 1: {  // lace fan with a scalloped rim and dots
      // half is half the opening angle, so the fan spreads 0.95 radians to each side of straight
      // up.
      const double r = 130, half = 0.95;
      const int ribs = 9;
      for (int k = 0; k < ribs; ++k) {
        // Each blade takes 1.9 / 9, about 0.21 radians, and ends where the next begins. Because
        // half is a double and comes first in the product, dividing by the integer ribs loses no
        // fraction.
        const double a0 = -M_PI / 2 - half + 2 * half * k / ribs, a1 = a0 + 2 * half / ribs;
        Path blade;
        blade.moveTo(pivot.x, pivot.y);
        const Point q0 = at(a0, r), q1 = at(a1, r);
        blade.lineTo(q0.x, q0.y);
        // Both branches run from q0 to q1, so the lineTo(q0) before them is needed. Lace gets one
        // scallop per blade, the plain fan a straight edge.
        if (p.cut == 1) scallopTo(blade, q0, q1, 1, 10);
        else blade.lineTo(q1.x, q1.y);
        flat(*p.s, blade.close(), k % 2 ? c.main : (p.cut == 1 ? pal::kWhite : c.accent), c.ink, 2.5);
      }
      if (p.cut == 1)
        for (int k = 0; k < ribs; ++k) {
          // The added 0.5 centres each pearl within its blade. The pearls need their own loop,
          // after all the blades, so that no later blade paints over one.
          const Point dot = at(-M_PI / 2 - half + 2 * half * (k + 0.5) / ribs, r * 0.72);
          p.pearl(dot.x, dot.y, 6);
        }
      Path band;
      arcTo(band, pivot.x, pivot.y, r * 0.45, r * 0.45, -M_PI / 2 - half, -M_PI / 2 + half, false);
      p.line_(band, c.accent, 5);
      p.pearl(pivot.x, pivot.y, 9, pal::kGold);
      break;
    }
    case 2: {  // round paddle fan on a stick
      // The stick's top at h.y - 70 lies inside the disc, whose lower edge is at h.y - 60, so the
      // disc drawn next hides it.
      stick(p, {h.x, h.y + 24}, {h.x, h.y - 70}, darker(c.accent, 0.2), 10);
      Path disc;
      disc.circle(h.x, h.y - 130, 70);
      p.body(disc);
      p.plain(heart(h.x, h.y - 134, 50), c.accent);
      Path rim;
      rim.circle(h.x, h.y - 130, 62);
      p.seam(rim, 3);
      break;
    }
    default: {  // feather fan
      for (int k = -3; k <= 3; ++k) {
        const double a = -M_PI / 2 + k * 0.26;
        const Point tip = at(a, 140);
        Path quill;
        quill.moveTo(pivot.x, pivot.y).lineTo(tip.x, tip.y);
        p.line_(quill, c.ink, 2);
        // Each feather is centred two thirds of the way to the tip, about 93 from the pivot, and
        // reaches from about 37 to 149. Adding M_PI / 2 turns its long axis along the quill; for
        // the middle feather the rotation is 0.
        flat(*p.s, rotatedEllipse((pivot.x + tip.x * 2) / 3, (pivot.y + tip.y * 2) / 3, 22, 56, a + M_PI / 2),
             k % 2 ? c.main : lighter(c.main, 0.35), c.ink, 2);
      }
      Path grip;
      // Drawn after the feathers to cover the point where all the quills meet.
      grip.roundRect(pivot.x - 12, pivot.y - 14, 24, 40, 8);
      p.body(grip, c.accent);
      break;
    }
  }
  fingers(p);
}

// The fish faces right and is built from len and tall, its half-length and half-height, so every
// cut shares the same tail, body and eye code.
void fish(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Point c{h.x + 6, h.y - 50};
  const Scheme& s = p.c;
  if (p.cut == 4) {
    // A fish in a bowl.
    Path bowl;
    // The bowl and water line are painted before the fish, so the fish appears in front of them.
    // The small fish fits: its tail ends 50 left of the bowl's centre, which has radius 64.
    bowl.circle(h.x, h.y - 40, 64);
    flat(*p.s, bowl, withAlpha(0xFFBFE6FF, 0.65), withAlpha(s.ink, 0.8), 4);
    Path water;
    water.moveTo(h.x - 60, h.y - 50).quadTo(h.x, h.y - 40, h.x + 60, h.y - 50);
    p.line_(water, 0xFF7FC8F0, 4);
  }
  const double len = p.cut == 4 ? 40 : 62, tall = p.cut == 3 ? 54 : (p.cut == 4 ? 22 : 34);
  Path tail;
  // The tail's front point is at 0.8 of the half-length, inside the body ellipse, so the body must
  // be drawn second to hide the joint. With len 62 the tail starts 49.6 behind the centre and
  // reaches 86.8.
  tail.polygon({{c.x - len * 0.8, c.y}, {c.x - len * 1.4, c.y - tall * 0.8}, {c.x - len * 1.3, c.y + tall * 0.8}});
  p.body(tail, s.accent);
  Path body;
  body.ellipse(c.x, c.y, len, tall);
  p.body(body);
  if (p.cut == 1)  // clownfish stripes
    for (double dx : {-0.35, 0.25}) {
      Path st;
      st.ellipse(c.x + dx * len, c.y, len * 0.12, tall * 0.9);
      p.plain(st, pal::kWhite);
    }
  if (p.cut == 2)  // puffer spikes
    for (int k = 0; k < 10; ++k) {
      const double a = k * 2 * M_PI / 10;
      Path sp;
      // Spikes sit 36 degrees apart, starting inside the outline and ending outside it. The one at
      // k = 0 runs from 55.8 to 71.3 right of the centre.
      sp.moveTo(c.x + std::cos(a) * len * 0.9, c.y + std::sin(a) * tall * 0.9)
          .lineTo(c.x + std::cos(a) * len * 1.15, c.y + std::sin(a) * tall * 1.2);
      p.line_(sp, s.ink, 3);
    }
  Path eye, pupil;
  eye.circle(c.x + len * 0.5, c.y - tall * 0.2, 9);
  // The pupil sits slightly further forward than the eye, by 0.04 of len, which makes the fish
  // look ahead.
  pupil.circle(c.x + len * 0.54, c.y - tall * 0.2, 4.5);
  flat(*p.s, eye, pal::kWhite, s.ink, 2);
  p.plain(pupil, 0xFF2A2030);
  // The bowl cut skips the fist, so the bowl stays drawn over the hand.
  if (p.cut != 4) fingers(p);
}

}  // namespace

// purse and flowers have internal linkage, so these two wrappers let other files call them
// directly.
void drawPurse(Pen& p) { purse(p); }
void drawBouquet(Pen& p) { flowers(p); }

// The item type picks the function, and p.cut then picks the variant inside it. Purses have no
// case here and are reached through drawPurse, while flowers can be reached both ways.
void drawHeld(Pen& p) {
  switch (p.kind.type) {
    case ItemType::Gift: gift(p); break;
    case ItemType::Flowers: flowers(p); break;
    case ItemType::Guitar: guitar(p); break;
    case ItemType::Gun: blaster(p); break;
    case ItemType::Fish: fish(p); break;
    case ItemType::Fan: fan(p); break;
    // Any type not listed above is drawn as one of the small objects, chosen by p.cut alone.
    default: object(p); break;
  }
}

}  // namespace frk::art
