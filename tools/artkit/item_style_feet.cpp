// Footwear a theme asks for by name: geta, rain boots, flip-flops, combat and riding boots, oxfords,
// diving fins and a fairy's pointed slippers, one of each pair per foot.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// Strokes the same segment twice, ink first at w + 4 and then the colour at w, so a rim of 2 shows
// on each side. A width of 7 lays 11 of ink under it; swapping the two strokes would bury the
// colour.
void strap(Pen& p, Point a, Point b, double w, Argb colour) {
  Path st;
  st.moveTo(a.x, a.y).lineTo(b.x, b.y);
  p.line_(st, p.c.ink, w + 4);
  p.line_(st, colour, w);
}

}  // namespace

void drawGeta(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    // White split-toe socks, a wooden sole on two teeth and the thong.
    Path sock;
    sock.ellipse(c.x, c.y - 2, s.f.rx + 2, s.f.ry + 2);
    p.body(sock, pal::kWhite);
    Path teeth;
    // The second tooth subtracts its own width of 14 so that its outer edge lands at 0.7 rx,
    // mirroring the first. Both start at ry + 6 while the board drawn next reaches down to ry +
    // 10, so their top 4 units are hidden and no gap shows.
    teeth.rect(c.x - s.f.rx * 0.7, c.y + s.f.ry + 6, 14, 22).rect(c.x + s.f.rx * 0.7 - 14, c.y + s.f.ry + 6, 14, 22);
    p.body(teeth, darker(pal::kCream, 0.35));
    Path board;
    board.roundRect(c.x - s.f.rx - 6, c.y + s.f.ry - 4, 2 * s.f.rx + 12, 14, 5);
    p.body(board, 0xFFD8B070);
    const Argb thong = p.c.main;
    // Both straps end at the same point, which the knot below repeats; move all three together.
    strap(p, {c.x - s.f.rx * 0.7, c.y + 8}, {c.x + s.out * 6, c.y - 12}, 7, thong);
    strap(p, {c.x + s.f.rx * 0.7, c.y + 8}, {c.x + s.out * 6, c.y - 12}, 7, thong);
    if (p.cut % 2) {
      Path knot;
      knot.circle(c.x + s.out * 6, c.y - 12, 7);
      p.trim(knot, p.c.accent ? p.c.accent : pal::kGold);
    }
  }
}

void drawRainBoots(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    p.merged({shaft(s, 0.6, 10), shoeShape(s, 12, 9, 6)});
    const Point top = alongLeg(s.leg, 0.6);
    // The trim starts at 0.6, the fraction also given to shaft, so the two must change together to
    // keep it on the boot's top edge.
    p.trim(band(top, alongLeg(s.leg, 0.64), legRadiusAt(s.leg, 0.6) + 13, legRadiusAt(s.leg, 0.64) + 13),
           lighter(p.c.main, 0.3));
    p.trim(sole(s, 10, 9), darker(p.c.main, 0.35));
    // The rubber's gloss and a print of the cut: dots, hearts, ducks' bills or plain.
    const Point mid = alongLeg(s.leg, 0.78);
    Path gloss;
    gloss.moveTo(mid.x - s.out * 10, mid.y - 40).lineTo(mid.x - s.out * 12, mid.y + 40);
    p.line_(gloss, withAlpha(pal::kWhite, 0.55), 6);
    // The remainder picks the print: cut 5 gives 1, a heart, while cuts 3 and 7 reach the default
    // and stay plain.
    switch (p.cut % 4) {
      case 0: {
        Path dots;
        dots.circle(mid.x + s.out * 6, mid.y - 20, 6)
            .circle(mid.x - s.out * 4, mid.y + 14, 6)
            .circle(mid.x + s.out * 8, mid.y + 44, 5);
        flat(*p.s, dots, pal::kWhite);
        break;
      }
      case 1: p.plain(heart(mid.x + s.out * 4, mid.y, 24), pal::kWhite); break;
      case 2: p.plain(star(mid.x + s.out * 4, mid.y, 14, 6, 5), pal::kWhite); break;
      default: break;
    }
  }
}

void drawFlipFlops(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    // The sole is shifted away from the main colour on either parity, because the straps are
    // painted over it in that colour.
    p.trim(sole(s, 6, 7), p.cut % 2 ? lighter(p.c.main, 0.4) : darker(p.c.main, 0.15));
    strap(p, {c.x - s.f.rx * 0.8, c.y + 4}, {c.x + s.out * 4, c.y - 10}, 7, p.c.main);
    strap(p, {c.x + s.f.rx * 0.8, c.y + 4}, {c.x + s.out * 4, c.y - 10}, 7, p.c.main);
    // This remainder runs independently of the sole's odd and even shades, so the pairings repeat
    // after six cuts. Cut 4 has a dark sole with a star, cut 5 a light sole with bare straps.
    if (p.cut % 3 == 0)
      drawMotif(p, Motif::Flower, {c.x + s.out * 4, c.y - 10}, 18, p.c.accent ? p.c.accent : pal::kWhite);
    else if (p.cut % 3 == 1) p.plain(star(c.x + s.out * 4, c.y - 10, 10, 4, 5), pal::kSunshine);
  }
}

void drawCombatBoots(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    p.merged({shaft(s, p.cut % 2 ? 0.72 : 0.82, 9), shoeShape(s, 14, 10, 8)});
    p.trim(sole(s, 12, 14), 0xFF2E2A36);
    Path laces;
    for (int k = 0; k < 5; ++k) {
      // Laces climb from 4 above the ankle to 68 above it. Each one rises 8 across its length,
      // half the step of 16, so neighbours don't meet.
      const double y = s.leg.ankle.y - 4 - k * 16;
      laces.moveTo(s.leg.ankle.x - 10, y).lineTo(s.leg.ankle.x + 10, y - 8);
    }
    p.line_(laces, p.cut % 3 == 2 ? 0xFFE0459B : pal::kWhite, 4);
    Path studs;
    // Repeats the height chosen for the shaft above; if the two differ, the studs leave the cuff.
    const Point cuff = alongLeg(s.leg, p.cut % 2 ? 0.72 : 0.82);
    for (int k = -1; k <= 1; ++k) studs.circle(cuff.x + k * 12, cuff.y + 6, 4);
    flat(*p.s, studs, pal::kSilver);
  }
}

void drawRidingBoots(Pen& p) {
  // An accent of zero counts as unset and falls back to gold.
  const Argb trim = p.c.accent ? p.c.accent : pal::kGold;
  for (const FootSide& s : feet(p.r)) {
    p.merged({shaft(s, 0.46, 8), shoeShape(s, 10, 7, 6)});
    const Point top = alongLeg(s.leg, 0.46);
    p.trim(band(top, alongLeg(s.leg, 0.53), legRadiusAt(s.leg, 0.46) + 12, legRadiusAt(s.leg, 0.53) + 11),
           p.cut % 2 ? trim : lighter(p.c.main, 0.25));
    p.trim(sole(s, 8, 7), darker(p.c.main, 0.45));
    const Point shineAt = alongLeg(s.leg, 0.7);
    Path gloss;
    gloss.moveTo(shineAt.x - s.out * 8, shineAt.y - 40).lineTo(shineAt.x - s.out * 9, shineAt.y + 50);
    p.line_(gloss, withAlpha(pal::kWhite, 0.4), 6);
    // Independent of the cuff's parity test: cut 1 has only the trim-coloured cuff, cut 2 only the
    // buckle, and cut 5 both.
    if (p.cut % 3 == 2) {
      Path buckle;
      buckle.roundRect(s.leg.ankle.x + s.out * 4 - 9, s.leg.ankle.y - 34, 18, 14, 3);
      p.trim(buckle, trim);
    }
  }
}

void drawOxfords(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    p.body(shoeShape(s, 6, 7, 8));
    p.trim(sole(s, 8, 6), darker(p.c.main, 0.45));
    Path laces;
    // The second moveTo lifts the pen, so one path holds two separate strokes that cross.
    laces.moveTo(c.x - 10, c.y - 14).lineTo(c.x + 10, c.y - 8).moveTo(c.x + 10, c.y - 14).lineTo(c.x - 10, c.y - 8);
    p.line_(laces, lighter(p.c.main, 0.5), 3);
    shine(*p.s, c.x + s.out * 14, c.y - 4, 10, 5, 0.6);
    if (p.cut % 2) {
      Path cap;
      // A quadratic curve reaches only halfway to its control point, so this arc bulges to 16 out
      // from the centre, not 20.
      cap.moveTo(c.x + s.out * 12, c.y - 14).quadTo(c.x + s.out * 20, c.y + 2, c.x + s.out * 12, c.y + 16);
      p.seam(cap, 3);
    }
  }
}

void drawFlippers(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    // A long fin out in front of the foot, its ribs lighter.
    Path fin;
    fin.moveTo(c.x - s.f.rx, c.y - 10);
    fin.quadTo(c.x - s.f.rx - 20, c.y + 50, c.x + s.out * 10 - 44, c.y + 84);
    // The tip spans 44 to each side of a point shifted 10 by s.out, and its middle dips to 90,
    // halfway between the corners at 84 and the control point at 96.
    fin.quadTo(c.x + s.out * 10, c.y + 96, c.x + s.out * 10 + 44, c.y + 84);
    fin.quadTo(c.x + s.f.rx + 20, c.y + 50, c.x + s.f.rx, c.y - 10);
    fin.close();
    p.body(fin);
    Path ribs;
    // Ribs start 14 apart and end 26 apart, fanning with the fin, and stop at 82 to stay inside
    // its corners at 84.
    for (int k = -1; k <= 1; ++k) ribs.moveTo(c.x + k * 14, c.y + 6).lineTo(c.x + s.out * 10 + k * 26, c.y + 82);
    p.line_(ribs, lighter(p.c.main, 0.4), 5);
    // Painted last so that the shoe lies over the fin and ribs.
    p.body(shoeShape(s, 12, 6, 4), darker(p.c.main, 0.2));
  }
}

void drawFairySlippers(Pen& p) {
  for (const FootSide& s : feet(p.r)) {
    const Point c = s.f.centre;
    // A soft slipper whose toe curls up into a point, with a bell or a leaf at the tip.
    Path sl;
    // Every sideways offset is multiplied by s.out, so one outline serves both feet with the toe
    // turned the matching way.
    sl.moveTo(c.x - s.out * s.f.rx, c.y - 10);
    sl.quadTo(c.x, c.y - 22, c.x + s.out * s.f.rx * 0.8, c.y - 8);
    sl.quadTo(c.x + s.out * (s.f.rx + 26), c.y - 4, c.x + s.out * (s.f.rx + 30), c.y - 34);
    sl.quadTo(c.x + s.out * (s.f.rx + 24), c.y + s.f.ry + 6, c.x, c.y + s.f.ry + 4);
    sl.quadTo(c.x - s.out * (s.f.rx + 6), c.y + s.f.ry, c.x - s.out * s.f.rx, c.y - 10);
    p.body(sl.close());
    // Must equal the end point of the outline's second curve, or the bell or leaf comes away from
    // the toe.
    const Point tip{c.x + s.out * (s.f.rx + 30), c.y - 34};
    if (p.cut % 2) {
      Path bell;
      bell.circle(tip.x, tip.y, 7);
      p.trim(bell, pal::kGold);
    } else {
      p.trim(teardrop(tip.x, tip.y, 6, 20, -M_PI / 2 + s.out * 0.5), p.c.accent ? p.c.accent : 0xFF7FE0A0);
    }
    Path cuffLeaves;
    // Runs between the two ends of the slipper's upper curve, so these points follow any change to
    // the outline.
    scallopTo(cuffLeaves, {c.x - s.out * s.f.rx, c.y - 10}, {c.x + s.out * s.f.rx * 0.8, c.y - 8}, 3, 8);
    p.line_(cuffLeaves, lighter(p.c.main, 0.35), 5);
  }
}

}  // namespace frk::art
