// Things a theme puts in the hand by name: shopping bags, a paper parasol, a trident, a seashell, a
// bunch of balloons and a microphone, held in the right hand and kept clear of the face.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

// Bag k is centred k * 26 to the right of the hand, and each one further back is narrower, shorter
// and starts higher: bag 0 is 86 by 96, bag 2 is 66 by 80.
void drawShoppingBags(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Two or three paper bags hanging from the hand, each its own colour, the front one with a motif.
  const int n = p.cut % 2 ? 3 : 2;
  // Counts down so that the back bag is painted first and bag 0 ends up in front.
  for (int k = n - 1; k >= 0; --k) {
    const Argb colour = k == 0 ? p.c.main : cheerful(p.index * 3 + k * 5);
    const double w = 86 - k * 10, ht = 96 - k * 8;
    const double x = h.x - w / 2 + k * 26, top = h.y + 30 - k * 6;
    Path handle;
    // The curve rises only halfway to its control point, so the handle peaks close to the hand: at
    // h.y + 3 for bag 0, whose top is h.y + 30.
    handle.moveTo(x + w * 0.25, top + 2).quadTo(x + w * 0.5, h.y - 26, x + w * 0.75, top + 2);
    p.line_(handle, p.c.ink, 8);
    p.line_(handle, darker(colour, 0.3), 4);
    Path bag;
    bag.moveTo(x, top).lineTo(x + w, top).lineTo(x + w + 4, top + ht).lineTo(x - 4, top + ht).close();
    p.body(bag, colour);
    Path fold;
    fold.moveTo(x + 2, top + 12).lineTo(x + w - 2, top + 12);
    p.seam(fold, 3);
    if (k == 0)
      drawMotif(p, motifFor(p.index + p.cut), {x + w / 2, top + ht * 0.55}, 28, p.c.accent ? p.c.accent : pal::kWhite);
  }
  // Comes last so that the fingers lie over the handles.
  fingers(p);
}

void drawPaperParasol(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Held up and out to the side, so the canopy opens beside the head, not over the face.
  const Point apex{h.x + 120, h.y - 360};
  stick(p, {h.x - 4, h.y + 40}, apex, 0xFFB07A50, 7);
  // Follows the stick so that the fingers close over it; the canopy is far above the hand, so it
  // can be painted later.
  fingers(p);
  // The canopy spans h.x - 40 to h.x + 280, with its rim at h.y - 270.
  const double half = 160, rimY = apex.y + 90;
  const Point left{apex.x - half, rimY}, right{apex.x + half, rimY};
  Path canopy;
  canopy.moveTo(left.x, left.y);
  canopy.cubicTo(left.x + 10, apex.y + 10, apex.x - 70, apex.y, apex.x, apex.y);
  canopy.cubicTo(apex.x + 70, apex.y, right.x - 10, apex.y + 10, right.x, right.y);
  scallopTo(canopy, right, left, 8, 12);
  p.body(canopy.close());
  Path ribs;
  for (int k = 1; k < 8; ++k) {
    const double x = left.x + 2 * half * k / 8;
    // Ribs bow away from the centre: at k = 1 the rim point is 120 left of the apex and the
    // control point 84 left. At k = 4 both offsets are zero, so the rib is straight.
    ribs.moveTo(apex.x, apex.y).quadTo((apex.x + x) / 2 + (x - apex.x) * 0.2, (apex.y + rimY) / 2 - 10, x, rimY + 6);
  }
  p.seam(ribs, 3);
  Path cap;
  cap.circle(apex.x, apex.y, 9);
  p.trim(cap, p.c.accent ? p.c.accent : pal::kGold);
  // A band of colour round the canopy's edge, or flowers on it.
  if (p.cut % 2) {
    Path edge;
    edge.moveTo(left.x + 8, rimY - 14).quadTo(apex.x, rimY - 40, right.x - 8, rimY - 14);
    p.line_(edge, p.c.accent ? p.c.accent : pal::kWhite, 10);
  } else {
    for (double f : {-0.5, 0.35}) flowerAt(p, {apex.x + f * half, apex.y + 50}, 34, pal::kWhite, pal::kSunshine);
  }
}

void drawTrident(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Argb metal = p.c.main;
  stick(p, {h.x + 4, h.y + 110}, {h.x + 24, h.y - 200}, metal, 9);
  fingers(p);
  // Has to match the stick's upper end, because the whole head is placed around this point.
  const Point t{h.x + 24, h.y - 200};
  Path prongs;
  prongs.moveTo(t.x - 40, t.y + 6).quadTo(t.x - 40, t.y - 30, t.x - 44, t.y - 60);
  prongs.moveTo(t.x, t.y + 6).lineTo(t.x, t.y - 78);
  prongs.moveTo(t.x + 40, t.y + 6).quadTo(t.x + 40, t.y - 30, t.x + 44, t.y - 60);
  prongs.moveTo(t.x - 42, t.y + 6).lineTo(t.x + 42, t.y + 6);
  // The wider ink stroke goes first, and the metal one over it leaves 2.5 of outline on each side.
  // Keeping prongs and crossbar in one path stops the ink from cutting across their joins.
  p.line_(prongs, p.c.ink, 13);
  p.line_(prongs, metal, 8);
  for (double dx : {-44.0, 0.0, 44.0}) {
    Path tip;
    // A tip's base overlaps its prong by 4 to hide the join: the middle prong ends at t.y - 78 and
    // its tip starts at t.y - 74.
    tip.polygon({{t.x + dx - 9, t.y - (dx == 0 ? 74 : 56)},
                 {t.x + dx + 9, t.y - (dx == 0 ? 74 : 56)},
                 {t.x + dx, t.y - (dx == 0 ? 96 : 78)}});
    p.trim(tip, metal);
  }
  p.gem(t.x, t.y + 20, 10, p.cut % 2 ? pal::kAqua : 0xFFFF6FA8);
}

void drawSeashell(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Point c{h.x + 10, h.y - 34};
  if (p.cut % 2 == 0) {  // a scallop shell held up
    // Adding 34 cancels the offset in c, so this point is level with the hand.
    scallopShell(p, {c.x, c.y + 34}, 52, 66, M_PI * 1.1, M_PI * 1.9, 6);
  } else {  // a spiral conch
    Path conch;
    conch.moveTo(c.x - 40, c.y + 30).quadTo(c.x - 50, c.y - 40, c.x + 10, c.y - 56);
    conch.quadTo(c.x + 60, c.y - 40, c.x + 40, c.y + 10).quadTo(c.x + 20, c.y + 40, c.x - 40, c.y + 30);
    p.body(conch.close());
    Path spiral;
    spiral.moveTo(c.x + 10, c.y - 50)
        .quadTo(c.x + 40, c.y - 30, c.x + 20, c.y - 8)
        .quadTo(c.x, c.y + 6, c.x - 14, c.y - 10);
    p.seam(spiral, 4);
  }
  p.pearl(c.x, c.y + 16, 9, pal::kWhite);
  fingers(p);
}

void drawBalloons(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Three balloons on strings, out to the side, clear of the face.
  const Point at[3] = {{h.x + 60, h.y - 300}, {h.x + 140, h.y - 250}, {h.x + 80, h.y - 200}};
  Path strings;
  // The 52 is the balloon's vertical radius, so each string ends at the bottom of its ellipse,
  // where the knot is; change them together.
  for (const Point& q : at) strings.moveTo(h.x, h.y).quadTo((h.x + q.x) / 2 + 20, (h.y + q.y) / 2, q.x, q.y + 52);
  p.line_(strings, p.c.ink, 3);
  for (int k = 0; k < 3; ++k) {
    // The last balloon hangs lowest and is painted over the others, so it is the one that carries
    // the item's main colour.
    const Argb colour = k == 2 ? p.c.main : cheerful(p.index * 2 + k * 5 + p.cut);
    Path b;
    b.ellipse(at[k].x, at[k].y, 42, 52);
    p.body(b, colour);
    shine(*p.s, at[k].x - 14, at[k].y - 20, 12, 18);
    Path knot;
    knot.polygon({{at[k].x, at[k].y + 50}, {at[k].x - 8, at[k].y + 62}, {at[k].x + 8, at[k].y + 62}});
    p.trim(knot, colour);
  }
  fingers(p);
}

void drawMicrophone(Pen& p) {
  const Point h = p.r.armRight.hand;
  Path handle;
  handle.moveTo(h.x - 10, h.y + 50)
      .lineTo(h.x + 10, h.y + 50)
      .lineTo(h.x + 14, h.y - 40)
      .lineTo(h.x - 14, h.y - 40)
      .close();
  p.body(handle);
  Path head;
  // The circle reaches down to h.y - 32, 8 past the handle's top, so no gap shows between them.
  head.circle(h.x, h.y - 62, 30);
  p.body(head, pal::kSilver);
  Path grille;
  grille.moveTo(h.x - 26, h.y - 62).lineTo(h.x + 26, h.y - 62).moveTo(h.x, h.y - 90).lineTo(h.x, h.y - 34);
  grille.moveTo(h.x - 20, h.y - 80).lineTo(h.x + 20, h.y - 44).moveTo(h.x + 20, h.y - 80).lineTo(h.x - 20, h.y - 44);
  p.seam(grille, 2.5);
  Path ring;
  // Painted after handle and head because it covers the overlap where they meet.
  ring.roundRect(h.x - 16, h.y - 40, 32, 12, 4);
  p.trim(ring, p.c.accent ? p.c.accent : pal::kGold);
  if (p.cut % 2) {
    Path cable;
    cable.moveTo(h.x, h.y + 50).cubicTo(h.x + 10, h.y + 120, h.x - 50, h.y + 140, h.x - 30, h.y + 200);
    p.line_(cable, 0xFF2E2A36, 5);
  }
  fingers(p);
}

}  // namespace frk::art
