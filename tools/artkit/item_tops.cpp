// Tops and jackets: bodies cut to the figure's torso with sleeves along its arms.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

// Sleeves go in at the front of the list, ahead of the body paths, which is how they come to lie
// under it. `body` is taken by value, so the caller's list stays as it was. A length of 0 returns
// the body alone, as the gilet needs, and an empty body yields just the two sleeves, as
// drawSleeves needs.
std::vector<Path> withSleeves(std::vector<Path> body, const Anchors& r, double length, double ease, double flare) {
  if (length <= 0) return body;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    auto sl = sleeve(*a, length, ease, flare);
    body.insert(body.begin(), sl.begin(), sl.end());
  }
  return body;
}

// Cuffs, collars and lapels come in pairs that never overlap, so each pair is one part.
void cuffs(Pen& p, double length, double ease, Argb colour) {
  std::vector<Path> pair;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    // The band covers the last 0.07 of the sleeve: a length of 0.97 gives a cuff from 0.90 to 0.97
    // of the arm. Pass the same length as the sleeve, or the cuff floats off its end.
    const Point end = alongArm(*a, length), before = alongArm(*a, length - 0.07);
    // Callers pass an ease 1 or 2 above the sleeve's own, so the cuff stands slightly proud of the
    // cloth it closes.
    const double rad = (a->upper + a->lower) / 2 + ease;
    pair.push_back(band(before, end, rad + 1, rad + 1));
  }
  p.trim(joined(pair), colour);
}

// Both leaves are closed subpaths of one path and go down in a single trim. Their front points
// stop 3 units either side of the centre, which leaves a gap of 6 for the neckline or a row of
// buttons.
void collar(Pen& p, Argb colour) {
  const Anchors& r = p.r;
  Path c;
  for (double side : {-1.0, 1.0}) {
    c.moveTo(side * 3, r.shoulderY + 26);
    c.lineTo(side * (r.neckHalf + 26), r.shoulderY + 16);
    c.lineTo(side * (r.neckHalf + 10), r.shoulderY - 8);
    c.quadTo(side * r.neckHalf * 0.5, r.shoulderY + 2, side * 3, r.shoulderY + 26);
    c.close();
  }
  p.trim(c, colour);
}

// Each puff is a body of its own centred 0.14 down the arm, so it has to be drawn after the top it
// sits on. The gather is a seam at 0.2 whose control point is 6 lower, which makes it sag by 3 in
// the middle.
void puffs(Pen& p, Argb colour) {
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    const Point at = alongArm(*a, 0.14);
    Path puff;
    puff.ellipse(at.x, at.y, a->upper + 9, a->upper + 7);
    p.body(puff, colour);
    Path gather;
    const Point lo = alongArm(*a, 0.2);
    gather.moveTo(lo.x - a->upper - 4, lo.y).quadTo(lo.x, lo.y + 6, lo.x + a->upper + 4, lo.y);
    p.seam(gather);
  }
}

// Call this before the garment's body, as both hoodies do, so that the body covers the hood's
// lower edge. The control points are 60 above the shoulder line, but the curve itself peaks only
// about 43 above it.
void hood(Pen& p) {
  const Anchors& r = p.r;
  Path h;
  h.moveTo(-r.shoulderHalf * 0.75, r.shoulderY + 8);
  h.cubicTo(-r.shoulderHalf * 0.9, r.shoulderY - 60, r.shoulderHalf * 0.9, r.shoulderY - 60, r.shoulderHalf * 0.75,
            r.shoulderY + 8);
  h.quadTo(0, r.shoulderY - 18, -r.shoulderHalf * 0.75, r.shoulderY + 8);
  p.body(h.close(), darker(p.c.main, 0.1));
}

// `cx` and `cy` are the pocket's centre, not its corner.
void pocket(Pen& p, double cx, double cy, double w, double h) {
  Path pk;
  pk.roundRect(cx - w / 2, cy - h / 2, w, h, 6);
  p.trim(pk, lighter(p.c.main, 0.15));
}

// One front panel of an open jacket: from the neck to the hem on one side of the opening.
Path panel(const Anchors& r, double side, double hem, double gap, double ease, double lapel) {
  const double neckX = r.neckHalf + 8;
  // The outer edge is built for the positive side only, from the shoulder down, and mirrored by
  // `side` afterwards, so both panels match exactly.
  std::vector<Point> down = {{r.shoulderHalf + ease * 0.6, r.shoulderY + 13}};
  // Levels closer than 12 to the hem, or below it, are skipped. Otherwise the smoothed edge would
  // get two points almost on top of each other, or run past the hem and come back.
  for (double y : {r.chestY, r.waistY, r.hipY, r.crotchY})
    if (y < hem - 12) down.push_back({clothHalf(r, y, ease), y});
  // A hem below the crotch is widened by 14, so a long coat flares while shorter jackets follow
  // the body.
  down.push_back({clothHalf(r, hem, ease) + (hem > r.crotchY ? 14 : 0), hem});
  Path p;
  p.moveTo(side * neckX, r.shoulderY - 4);
  p.lineTo(side * down.front().x, down.front().y);
  std::vector<Point> mirrored;
  for (auto& q : down) mirrored.push_back({side * q.x, q.y});
  smoothOpen(p, mirrored, true, 0.8);
  p.lineTo(side * gap, hem);
  // The front edge is vertical from the hem up to here, then slants to the neck. A larger `lapel`
  // lowers this corner and opens a deeper V: 0 turns at the chest line, 70 turns 70 units below
  // it.
  p.lineTo(side * gap, r.chestY + lapel);
  p.lineTo(side * (neckX - 2), r.shoulderY + 6);
  return p.close();
}

// The lower tip lies at `depth` below the chest line. The blazer and the long coat pass the same
// number here as for the panel's `lapel`, so the tip ends level with the corner where their
// opening turns vertical.
void lapels(Pen& p, double depth, Argb colour) {
  const Anchors& r = p.r;
  Path l;
  for (double side : {-1.0, 1.0}) {
    l.moveTo(side * (r.neckHalf + 8), r.shoulderY - 2);
    l.lineTo(side * (r.neckHalf + 34), r.shoulderY + 30);
    l.lineTo(side * (r.neckHalf + 18), r.shoulderY + 44);
    l.lineTo(side * 14, r.chestY + depth);
    l.lineTo(side * (r.neckHalf + 2), r.shoulderY + 8);
    l.close();
  }
  p.trim(l, colour);
}

namespace {

// Each cut lays down the merged body first and its trims after it, since later drawing covers
// earlier. The hoodie's hood is the exception and goes first. Hems are offsets from the figure's
// own lines, so a cut follows the body's proportions.
void girlTop(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY;
  const Motif motif = motifFor(p.index);
  switch (p.cut) {
    case 0: {  // t-shirt
      p.merged(withSleeves({bodice(r, {waist + 16, 0, 8})}, r, 0.28, 6));
      drawMotif(p, motif, {0, r.chestY + 10}, 46, p.c.accent);
      break;
    }
    case 1: {  // blouse with a collar and long sleeves
      p.merged(withSleeves({bodice(r, {waist + 20, 0, 9, 0, Neck::Vee, 16})}, r, 0.97, 5, 5));
      collar(p, pal::kWhite);
      cuffs(p, 0.97, 7, pal::kWhite);
      buttonsDown(p, 0, r.shoulderY + 50, waist, 4, pal::kWhite);
      break;
    }
    case 2: {  // crop top with little sleeves
      p.merged(withSleeves({bodice(r, {r.chestY + 48, 0, 7, 0, Neck::Boat})}, r, 0.16, 6));
      // The stripes end at 44 below the chest, 4 short of the hem at 48. Move both together.
      stripesOn(p, r.chestY - 20, r.chestY + 44, 2, 7, p.c.accent);
      break;
    }
    case 3: {  // sleeveless scoop top with dots
      p.merged({bodice(r, {waist + 24, 0, 7, 0, Neck::Scoop, 22})});
      dotsOn(p, r.chestY - 10, waist + 16, 7, p.c.accent);
      break;
    }
    case 4: {  // sweater
      p.merged(withSleeves({bodice(r, {waist + 36, 0, 12, 0, Neck::High})}, r, 1.0, 8));
      stripesOn(p, r.chestY, waist, 2, 12, p.c.accent);
      // This ribbed hem ends exactly at the bodice's hem, `waist + 36`, and uses the same ease of
      // 12. Changing one without the other leaves the band hanging off the sweater.
      p.trim(bandAcross(r, waist + 22, waist + 36, 12));
      cuffs(p, 1.0, 9, p.c.accent);
      break;
    }
    case 5: {  // off the shoulder with puffed sleeves
      p.merged({bodice(r, {waist + 10, r.shoulderY + 34, 7, 0, Neck::OffShoulder})});
      puffs(p, p.c.main);
      Path frill;
      // The frill starts 2 below the neckline height of 34 and uses an ease of 8 against the
      // bodice's 7, so it reaches just past the cloth on both sides.
      scallopTo(frill, {clothHalf(r, r.shoulderY + 34, 8), r.shoulderY + 36},
                {-clothHalf(r, r.shoulderY + 34, 8), r.shoulderY + 36}, 6, 7);
      p.line_(frill, p.c.accent, 6);
      break;
    }
    case 6: {  // halter
      p.merged({bodice(r, {waist + 6, 0, 6, 0, Neck::Halter})});
      drawMotif(p, Motif::Star, {0, r.chestY + 16}, 40, p.c.accent);
      break;
    }
    default: {  // hoodie
      hood(p);
      p.merged(withSleeves({bodice(r, {r.hipY - 6, 0, 13})}, r, 1.0, 9));
      pocket(p, 0, waist + 8, r.waistHalf * 1.5, 44);
      cuffs(p, 1.0, 10, darker(p.c.main, 0.1));
      for (double side : {-1.0, 1.0}) {
        Path cord;
        cord.moveTo(side * 12, r.shoulderY + 14).lineTo(side * 14, r.shoulderY + 70);
        p.line_(cord, pal::kWhite, 5);
      }
      break;
    }
  }
}

void boyTop(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY;
  // The remainder makes cuts past 5 start again at the t-shirt, whereas girlTop sends its higher
  // cuts to the hoodie.
  switch (p.cut % 6) {
    case 0: {  // t-shirt with a number
      p.merged(withSleeves({bodice(r, {waist + 26, 0, 9})}, r, 0.3, 7));
      p.trim(bandAcross(r, r.chestY + 2, r.chestY + 24, 9), p.c.accent);
      drawMotif(p, Motif::Star, {0, r.chestY + 60}, 44, pal::kWhite);
      break;
    }
    case 1: {  // polo
      p.merged(withSleeves({bodice(r, {waist + 26, 0, 9})}, r, 0.3, 7));
      collar(p, lighter(p.c.main, 0.3));
      buttonsDown(p, 0, r.shoulderY + 36, r.shoulderY + 70, 2, pal::kWhite);
      break;
    }
    case 2: {  // shirt with a pocket
      p.merged(withSleeves({bodice(r, {waist + 28, 0, 9, 0, Neck::Vee, 12})}, r, 0.97, 6));
      collar(p, pal::kWhite);
      buttonsDown(p, 0, r.shoulderY + 46, waist + 10, 4, pal::kWhite);
      pocket(p, -r.chestHalf * 0.5, r.chestY + 4, 30, 30);
      cuffs(p, 0.97, 7, lighter(p.c.main, 0.3));
      break;
    }
    case 3: {  // vest top
      p.merged({bodice(r, {waist + 28, 0, 7, 0, Neck::Scoop, 20})});
      stripesOn(p, r.chestY - 10, waist + 20, 3, 7, p.c.accent);
      break;
    }
    case 4: {  // sweater with a zigzag
      p.merged(withSleeves({bodice(r, {waist + 34, 0, 12, 0, Neck::High})}, r, 1.0, 8));
      Path zig;
      const double y = r.chestY + 10, w = clothHalf(r, y, 10);
      zig.moveTo(-w, y);
      // Eight equal steps cross from -w to w. Odd steps drop by 22 and even ones return to `y`, so
      // step 4 is at the centre and the line ends at the height it began.
      for (int i = 1; i <= 8; ++i) zig.lineTo(-w + 2 * w * i / 8.0, y + (i % 2 ? 22 : 0));
      p.line_(zig, p.c.accent, 10);
      p.trim(bandAcross(r, waist + 20, waist + 34, 12));
      cuffs(p, 1.0, 9, p.c.accent);
      break;
    }
    default: {  // hoodie
      hood(p);
      p.merged(withSleeves({bodice(r, {r.hipY - 4, 0, 13})}, r, 1.0, 9));
      pocket(p, 0, waist + 8, r.waistHalf * 1.5, 44);
      cuffs(p, 1.0, 10, darker(p.c.main, 0.1));
      break;
    }
  }
}

}  // namespace

void drawTop(Pen& p) {
  if (p.boy) boyTop(p);
  else girlTop(p);
}

void drawSleeves(Pen& p) {
  // Puffs, elbow length, long with cuffs, long and flared.
  struct SleeveCut {
    double length, ease, flare;
  };
  static constexpr SleeveCut kCuts[] = {{0.3, 10, 5}, {0.55, 6, 0}, {0.97, 5, 0}, {0.97, 5, 12}};
  // Cuts wrap round the four rows, so cut 5 gives the elbow-length sleeve of row 1.
  const SleeveCut& c = kCuts[p.cut % 4];
  p.merged(withSleeves({}, p.r, c.length, c.ease, c.flare));
  if (p.cut % 4 == 2) cuffs(p, c.length, c.ease + 2, p.c.accent);
}

void drawJacket(Pen& p) {
  const Anchors& r = p.r;
  // Shared start of every jacket: two mirrored panels merged with the sleeves. The sleeves get 2
  // less ease than the body, so a cuff's ease is judged against `ease - 2`: the first jacket has
  // 12 for the body, 10 for the sleeves and 11 for the cuffs.
  auto open = [&](double hem, double gap, double ease, double lapel, double sleeveLen) {
    std::vector<Path> parts = {panel(r, -1, hem, gap, ease, lapel), panel(r, 1, hem, gap, ease, lapel)};
    p.merged(withSleeves(parts, r, sleeveLen, ease - 2));
  };
  switch (p.cut) {
    case 0: {  // denim-ish jacket with pockets
      open(r.waistY + 30, 16, 12, 0, 0.98);
      collar(p, darker(p.c.main, 0.12));
      for (double side : {-1.0, 1.0}) pocket(p, side * r.chestHalf * 0.55, r.chestY + 8, 30, 26);
      cuffs(p, 0.98, 11, darker(p.c.main, 0.12));
      break;
    }
    case 1: {  // blazer
      open(r.hipY + 12, 8, 11, 70, 0.98);
      lapels(p, 70, darker(p.c.main, 0.15));
      // The opening's edge is at -8, so an x of -14 puts the button on the panel 6 units in from
      // it.
      buttonsDown(p, -14, r.waistY, r.waistY, 1, p.c.accent);
      for (double side : {-1.0, 1.0}) {
        Path flap;
        flap.moveTo(side * r.waistHalf * 0.35, r.waistY + 40).lineTo(side * r.waistHalf * 1.05, r.waistY + 40);
        p.seam(flap, 4);
      }
      break;
    }
    case 2: {  // biker jacket
      open(r.waistY + 24, 20, 11, 10, 0.98);
      lapels(p, 20, darker(p.c.main, 0.25));
      Path zip;
      // The x of -20 equals the panel's gap, which sets the zip right on the edge of the opening.
      // The bomber does the same with 14.
      zip.moveTo(-20, r.chestY + 10).lineTo(-20, r.waistY + 20);
      p.line_(zip, pal::kSilver, 5);
      p.trim(bandAcross(r, r.waistY + 14, r.waistY + 24, 12), darker(p.c.main, 0.2));
      break;
    }
    case 3: {  // cardigan
      open(r.hipY + 4, 10, 10, 40, 0.95);
      buttonsDown(p, -16, r.chestY + 30, r.hipY - 14, 4, p.c.accent);
      cuffs(p, 0.95, 9, darker(p.c.main, 0.12));
      break;
    }
    case 4: {  // bomber with ribbed trims
      open(r.waistY + 34, 14, 14, 0, 0.98);
      p.trim(bandAcross(r, r.waistY + 20, r.waistY + 34, 14), p.c.accent);
      cuffs(p, 0.98, 13, p.c.accent);
      Path zip;
      zip.moveTo(-14, r.shoulderY + 6).lineTo(-14, r.waistY + 30);
      p.line_(zip, pal::kSilver, 4);
      break;
    }
    case 5: {  // long coat with a belt
      // The left knee sets the hem for both panels, keeping it level.
      open(r.legLeft.knee.y + 10, 8, 12, 60, 0.98);
      lapels(p, 60, darker(p.c.main, 0.15));
      Path belt;
      const double y = r.waistY;
      // Each corner takes its width at its own height, so the belt's ends slope with the waist.
      // Its ease is 13 against the coat's 12, enough to cover the coat's edge.
      belt.moveTo(-clothHalf(r, y - 8, 13), y - 8).lineTo(clothHalf(r, y - 8, 13), y - 8);
      belt.lineTo(clothHalf(r, y + 10, 13), y + 10).lineTo(-clothHalf(r, y + 10, 13), y + 10);
      p.trim(belt.close(), darker(p.c.main, 0.25));
      buttonsDown(p, -22, r.chestY, r.hipY, 3, p.c.accent);
      break;
    }
    default: {  // sleeveless gilet
      // A sleeve length of 0 makes withSleeves return the bare panels.
      open(r.waistY + 32, 12, 12, 0, 0);
      for (double y = r.chestY - 20; y < r.waistY + 30; y += 28) {
        Path quilt;
        // Each quilting line is broken between -14 and 14, just outside the gap of 12, so no seam
        // crosses the opening.
        quilt.moveTo(-clothHalf(r, y, 10), y).lineTo(-14, y);
        quilt.moveTo(14, y).lineTo(clothHalf(r, y, 10), y);
        p.seam(quilt);
      }
      break;
    }
  }
}

// `width` is a fraction of the chest's half width, while the tip's x is fixed at 0.45 of it. Each
// string starts from that same tip, so the two must move together.
void triangleCups(Pen& p, double bottom, double width, double tip) {
  const Anchors& r = p.r;
  for (double side : {-1.0, 1.0}) {
    Path tri;
    tri.moveTo(side * 4, bottom).lineTo(side * r.chestHalf * width, bottom).lineTo(side * r.chestHalf * 0.45, tip);
    p.body(tri.close());
    Path string;
    string.moveTo(side * r.chestHalf * 0.45, tip).lineTo(side * r.neckHalf, r.shoulderY - 8);
    p.line_(string, p.c.ink, 4);
  }
}

// The outline is only returned, and the caller draws it. From the hips it curves in to a strip 16
// wide at the bottom.
Path bikiniBriefs(const Anchors& r, double yb) {
  Path briefs;
  briefs.moveTo(-clothHalf(r, yb, 2), yb).lineTo(clothHalf(r, yb, 2), yb).lineTo(r.hipHalf + 3, r.hipY + 14);
  briefs.quadTo(r.hipHalf * 0.45, r.crotchY, 8, r.crotchY + 14).lineTo(-8, r.crotchY + 14);
  briefs.quadTo(-r.hipHalf * 0.45, r.crotchY, -r.hipHalf - 3, r.hipY + 14).close();
  return briefs;
}

}  // namespace frk::art
