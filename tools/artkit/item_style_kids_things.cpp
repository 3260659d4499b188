// Hats, things held and neckwear of the kids' themes and the animal friends: a prince's crown, a
// detective's cap, a farmer's straw hat, a safari helmet, a bow, a riding hat and a conical straw hat;
// a painter's palette, a kite, a ball, a treat pail, a banana, an acorn, a honey pot and a bamboo cane;
// a pet's collar, a flower lei, a beaded collar and a costume mask.
#include <cmath>

#include "tools/artkit/item_blossom.h"
#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// The head as headwear sees it: hair stands off the head, so hats sit a little outside it.
struct H {
  double x, y, rx, ry;
  Point at(double u, double v) const { return {x + u * rx, y + v * ry}; }
};
H headOf(const Anchors& r) {
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// A hat's crown: half an ellipse over the head standing on the brim line, its lower edge dipping a little.
Path domeOver(const H& h, double brimY, double height, double half) {
  Path d;
  arcTo(d, h.x, brimY, half, height, M_PI, 2 * M_PI, false);
  d.quadTo(h.x, brimY + height * 0.1, h.x - half, brimY);
  return d.close();
}

Argb darkOrLight(Argb fill) { return luminance(fill) > 0.5 ? 0xFF3A2418 : 0xFFFFE07A; }

// A hat's band: the look's colour on the first item, then a colour of each item's own, so that hats
// of one natural straw still differ.
Argb bandColour(const Pen& p) { return p.index == 1 && p.c.accent ? p.c.accent : cheerful(p.index * 5 + 1); }

}  // namespace

void drawPrinceCrown(Pen& p) {
  const H h = headOf(p.r);
  const Argb metal = p.c.main, jewel = p.c.accent ? p.c.accent : pal::kRed;
  const double base = h.y - h.ry * 0.62, half = h.rx * 0.62, tall = h.ry * (p.cut % 2 ? 0.42 : 0.5);
  // A band with points (or fleurs) standing up, a jewel on each, and a fur rim for the cut that has it.
  Path crown;
  crown.moveTo(h.x - half, base);
  const int points = p.cut % 4 == 2 ? 3 : 5;
  for (int k = 0; k < points; ++k) {
    const double x0 = h.x - half + 2 * half * k / points, x1 = x0 + 2 * half / points;
    crown.lineTo((x0 + x1) / 2, base - tall * (k % 2 == 0 || points == 3 ? 1.0 : 0.75)).lineTo(x1, base - tall * 0.3);
  }
  crown.lineTo(h.x + half, base + 8).quadTo(h.x, base + 18, h.x - half, base + 8).close();
  p.body(crown, metal);
  Path tips;
  for (int k = 0; k < points; ++k) {
    const double x = h.x - half + 2 * half * (k + 0.5) / points;
    tips.circle(x, base - tall * (k % 2 == 0 || points == 3 ? 1.0 : 0.75) - 6, 7);
  }
  flat(*p.s, tips, lighter(metal, 0.3), p.c.ink, 2);
  if (p.cut % 4 == 3) {
    Path fur;
    fur.roundRect(h.x - half - 6, base - 8, 2 * half + 12, 22, 10);
    p.body(fur, pal::kWhite);
    Path spots;
    for (int k = -2; k <= 2; ++k) spots.ellipse(h.x + k * half * 0.4, base + 3, 3, 5);
    flat(*p.s, spots, 0xFF2E2A36);
  }
  p.gem(h.x, base - tall * 0.35, 11, jewel);
  Path jewels;
  jewels.circle(h.x - half * 0.55, base - tall * 0.25, 7).circle(h.x + half * 0.55, base - tall * 0.25, 7);
  flat(*p.s, jewels, p.cut % 2 ? pal::kAqua : 0xFF2EA85A, p.c.ink, 2);
}

void drawDeerstalker(Pen& p) {
  const H h = headOf(p.r);
  const double brimY = h.y - 0.42 * h.ry;
  // Peaks front and back, the ear flaps tied up over the crown, a check in the cloth.
  Path peaks;
  peaks.moveTo(h.x - h.rx * 1.12, brimY + 8).quadTo(h.x - h.rx * 0.8, brimY - 14, h.x, brimY - 4);
  peaks.quadTo(h.x + h.rx * 0.8, brimY - 14, h.x + h.rx * 1.12, brimY + 8)
      .quadTo(h.x, brimY + 34, h.x - h.rx * 1.12, brimY + 8);
  p.body(peaks.close(), darker(p.c.main, 0.12));
  p.body(domeOver(h, brimY, h.ry * 0.52, h.rx * 0.96));
  Path check;
  for (int k = -2; k <= 2; ++k)
    check.moveTo(h.x + k * h.rx * 0.3, brimY - 6)
        .quadTo(h.x + k * h.rx * 0.2, brimY - h.ry * 0.5, h.x + k * h.rx * 0.1, brimY - h.ry * 0.62);
  check.moveTo(h.x - h.rx * 0.9, brimY - h.ry * 0.22)
      .quadTo(h.x, brimY - h.ry * 0.34, h.x + h.rx * 0.9, brimY - h.ry * 0.22);
  p.line_(check, withAlpha(darker(p.c.main, 0.5), 0.6), p.cut % 2 ? 4 : 7);
  Path flaps;
  for (double side : {-1.0, 1.0}) flaps.ellipse(h.x + side * h.rx * 0.62, brimY - h.ry * 0.3, h.rx * 0.22, h.ry * 0.16);
  p.trim(flaps, darker(p.c.main, 0.06));
  Path bowKnot;
  bowKnot.circle(h.x, brimY - h.ry * 0.66, 9);
  p.trim(bowKnot, p.cut % 4 >= 2 ? 0xFF2E2A36 : darker(p.c.main, 0.3));
  Path ties;
  ties.moveTo(h.x - h.rx * 0.5, brimY - h.ry * 0.42).quadTo(h.x - 14, brimY - h.ry * 0.76, h.x, brimY - h.ry * 0.66);
  ties.quadTo(h.x + 14, brimY - h.ry * 0.76, h.x + h.rx * 0.5, brimY - h.ry * 0.42);
  p.line_(ties, darker(p.c.main, 0.35), 4);
}

void drawPithHelmet(Pen& p) {
  const H h = headOf(p.r);
  const double brimY = h.y - 0.4 * h.ry;
  Path brim;
  brim.moveTo(h.x - h.rx * 1.3, brimY + 12).quadTo(h.x, brimY - 24, h.x + h.rx * 1.3, brimY + 12);
  brim.quadTo(h.x, brimY + 40, h.x - h.rx * 1.3, brimY + 12);
  p.body(brim.close(), darker(p.c.main, 0.08));
  p.body(domeOver(h, brimY, h.ry * 0.62, h.rx * 0.92));
  const Argb band = bandColour(p);
  Path b;
  b.moveTo(h.x - h.rx * 0.92, brimY - 4).quadTo(h.x, brimY + 10, h.x + h.rx * 0.92, brimY - 4);
  b.lineTo(h.x + h.rx * 0.9, brimY - 24).quadTo(h.x, brimY - 10, h.x - h.rx * 0.9, brimY - 24);
  p.trim(b.close(), p.cut % 2 ? lighter(band, 0.3) : band);
  Path seams;
  seams.moveTo(h.x, brimY - 14).lineTo(h.x, brimY - h.ry * 0.78);
  for (double side : {-1.0, 1.0})
    seams.moveTo(h.x + side * h.rx * 0.45, brimY - 14)
        .quadTo(h.x + side * h.rx * 0.4, brimY - h.ry * 0.6, h.x + side * 4, brimY - h.ry * 0.78);
  p.seam(seams, 3);
  Path knob;
  knob.circle(h.x, brimY - h.ry * 0.8, p.cut % 4 >= 2 ? 12 : 8);
  p.trim(knob, darker(p.c.main, 0.15));
}

void drawHairBow(Pen& p) {
  const H h = headOf(p.r);
  // A big bow at the top of the head, a little to one side, with ribbon tails.
  const Point at = h.at(p.cut % 2 ? 0.38 : 0.0, -0.9);
  const double size = h.rx * (p.cut % 4 >= 2 ? 0.42 : 0.36);
  Path tails;
  tails.polygon({{at.x - 4, at.y},
                 {at.x - size * 0.5, at.y + size * 0.9},
                 {at.x - size * 0.25, at.y + size * 0.8},
                 {at.x, at.y + 4}});
  tails.polygon({{at.x + 4, at.y},
                 {at.x + size * 0.5, at.y + size * 0.9},
                 {at.x + size * 0.25, at.y + size * 0.8},
                 {at.x, at.y + 4}});
  p.trim(tails, darker(p.c.main, 0.12));
  bowAt(p, at, size, p.c.main);
  // Dots, a stripe or a heart on the bow by the cut.
  const Argb mark = p.c.main == pal::kWhite ? pal::kPink : pal::kWhite;
  switch (p.cut % 4) {
    case 0: {
      Path dots;
      for (double side : {-1.0, 1.0})
        dots.circle(at.x + side * size * 0.55, at.y - size * 0.1, size * 0.09)
            .circle(at.x + side * size * 0.75, at.y + size * 0.12, size * 0.07);
      flat(*p.s, dots, mark);
      break;
    }
    case 3: p.plain(heart(at.x, at.y, size * 0.4), mark); break;
    default: break;
  }
}

void drawRidingHelmet(Pen& p) {
  const H h = headOf(p.r);
  const double brimY = h.y - 0.38 * h.ry;
  p.body(domeOver(h, brimY, h.ry * 0.6, h.rx * 0.98));
  // The short peak in front, the harness strap and a bow or a button on top.
  Path peak;
  peak.moveTo(h.x - h.rx * 0.78, brimY - 4).quadTo(h.x, brimY + 14, h.x + h.rx * 0.78, brimY - 4);
  peak.quadTo(h.x + h.rx * 0.5, brimY + 40, h.x, brimY + 44)
      .quadTo(h.x - h.rx * 0.5, brimY + 40, h.x - h.rx * 0.78, brimY - 4);
  p.body(peak.close(), lighter(p.c.main, 0.18));
  Path strap;
  strap.moveTo(h.x - h.rx * 0.96, brimY - 2).quadTo(h.x - h.rx * 1.0, h.y, h.x - h.rx * 0.92, h.y + h.ry * 0.2);
  strap.moveTo(h.x + h.rx * 0.96, brimY - 2).quadTo(h.x + h.rx * 1.0, h.y, h.x + h.rx * 0.92, h.y + h.ry * 0.2);
  p.line_(strap, 0xFF6A4A3A, 6);
  if (p.cut % 2) {
    Path button;
    button.circle(h.x, brimY - h.ry * 0.76, 10);
    p.trim(button, darker(p.c.main, 0.25));
  } else {
    bowAt(p, h.at(0.72, -0.62), h.rx * 0.16, p.cut % 4 == 2 ? pal::kWhite : 0xFFE0303F);
  }
}

void drawConicalHat(Pen& p) {
  const H h = headOf(p.r);
  const double baseY = h.y - 0.36 * h.ry, half = h.rx * (p.cut % 2 ? 1.5 : 1.35), tall = h.ry * 0.75;
  // A wide low cone of woven straw with rings round it and a chin ribbon.
  Path cone;
  cone.moveTo(h.x - half, baseY).quadTo(h.x - half * 0.3, baseY - tall * 0.6, h.x, baseY - tall);
  cone.quadTo(h.x + half * 0.3, baseY - tall * 0.6, h.x + half, baseY).quadTo(h.x, baseY + 24, h.x - half, baseY);
  p.body(cone.close());
  Path rings;
  for (double t : {0.3, 0.55, 0.78}) {
    const double y = baseY - tall * (1 - t), w = half * t;
    rings.moveTo(h.x - w, y + 4).quadTo(h.x, y + 14 * t, h.x + w, y + 4);
  }
  p.seam(rings, 3);
  const Argb ribbon = bandColour(p);
  Path tie;
  tie.moveTo(h.x - h.rx * 0.9, baseY + 6)
      .quadTo(h.x - h.rx * 1.0, h.y + h.ry * 0.3, h.x - h.rx * 0.85, h.y + h.ry * 0.55);
  tie.moveTo(h.x + h.rx * 0.9, baseY + 6)
      .quadTo(h.x + h.rx * 1.0, h.y + h.ry * 0.3, h.x + h.rx * 0.85, h.y + h.ry * 0.55);
  p.line_(tie, ribbon, 5);
  if (p.cut % 4 >= 2)
    p.plain(joined({star(h.x - half * 0.45, baseY - 14, 10, 4, 5), star(h.x + half * 0.45, baseY - 14, 10, 4, 5)}),
            ribbon);
}

void drawPaintPalette(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A kidney-shaped wooden palette with a thumb hole, dabs of paint and a brush across it.
  const Point c{h.x + 34, h.y - 40};
  Path board;
  board.moveTo(c.x - 64, c.y + 10).cubicTo(c.x - 70, c.y - 50, c.x + 30, c.y - 66, c.x + 62, c.y - 30);
  board.cubicTo(c.x + 80, c.y - 6, c.x + 66, c.y + 40, c.x + 20, c.y + 44);
  board.quadTo(c.x + 2, c.y + 30, c.x - 10, c.y + 44).quadTo(c.x - 60, c.y + 50, c.x - 64, c.y + 10).close();
  board.ellipse(c.x - 26, c.y + 18, 11, 9);
  p.body(board);
  for (int k = 0; k < 4; ++k) {
    const Point d = onEllipse(c.x + 4, c.y - 4, 48, 32, M_PI * (0.95 + k * 0.36));
    Path dab;
    dab.circle(d.x, d.y, 10);
    p.plain(dab, cheerful(p.index * 2 + k * 3 + p.cut));
  }
  stick(p, {h.x - 6, h.y + 36}, {h.x + 70, h.y - 120}, p.cut % 2 ? 0xFFE0303F : 0xFFB07A50, 6);
  Path tip;
  tip.moveTo(h.x + 66, h.y - 112)
      .quadTo(h.x + 80, h.y - 130, h.x + 82, h.y - 146)
      .quadTo(h.x + 62, h.y - 134, h.x + 66, h.y - 112);
  flat(*p.s, tip.close(), cheerful(p.index + 7), p.c.ink, 2);
  fingers(p);
}

void drawPlayKite(Pen& p) {
  const Point h = p.r.armRight.hand;
  // Flown up and out to the side on its string, clear of the face; a tail of bows below it.
  const Point k{h.x + 150, h.y - 330};
  Path line;
  line.moveTo(h.x, h.y).quadTo(h.x + 120, h.y - 120, k.x, k.y + 60);
  p.line_(line, p.c.ink, 3);
  Path kite;
  switch (p.cut % 4) {
    case 0:
    case 2: kite.polygon({{k.x, k.y - 70}, {k.x + 50, k.y - 10}, {k.x, k.y + 60}, {k.x - 50, k.y - 10}}); break;
    case 1: kite.polygon({{k.x, k.y - 64}, {k.x + 64, k.y + 40}, {k.x, k.y + 60}, {k.x - 64, k.y + 40}}); break;
    default: kite = heart(k.x, k.y + 4, 120); break;
  }
  p.body(kite);
  Path spars;
  spars.moveTo(k.x, k.y - 60).lineTo(k.x, k.y + 56).moveTo(k.x - 44, k.y - 8).lineTo(k.x + 44, k.y - 8);
  p.seam(spars, 3);
  const Argb other = p.c.accent && p.c.accent != pal::kWhite ? p.c.accent : cheerful(p.index * 3 + 5);
  if (p.cut % 4 == 2) {
    Path half;
    half.polygon({{k.x, k.y - 70}, {k.x + 50, k.y - 10}, {k.x, k.y - 10}});
    half.polygon({{k.x, k.y - 10}, {k.x - 50, k.y - 10}, {k.x, k.y + 60}});
    p.plain(half, withAlpha(other, 0.9));
  }
  Path tail;
  tail.moveTo(k.x, k.y + 60)
      .quadTo(k.x - 30, k.y + 110, k.x + 10, k.y + 150)
      .quadTo(k.x + 40, k.y + 180, k.x + 10, k.y + 220);
  p.line_(tail, p.c.ink, 3);
  Path bows;
  for (const Point& b : {Point{k.x - 14, k.y + 102}, Point{k.x + 18, k.y + 162}, Point{k.x + 14, k.y + 214}}) {
    bows.polygon({{b.x, b.y}, {b.x - 14, b.y - 9}, {b.x - 14, b.y + 9}});
    bows.polygon({{b.x, b.y}, {b.x + 14, b.y - 9}, {b.x + 14, b.y + 9}});
  }
  flat(*p.s, bows, other, p.c.ink, 2);
  fingers(p);
}

void drawPlayBall(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Point c{h.x + 20, h.y - 30};
  const double rad = 46;
  Path ball;
  ball.circle(c.x, c.y, rad);
  switch (p.cut % 4) {
    case 0: {  // a football: white with dark patches
      p.body(ball, pal::kWhite);
      Path patches;
      patches.polygon(
          {{c.x, c.y - 14}, {c.x + 14, c.y - 4}, {c.x + 9, c.y + 13}, {c.x - 9, c.y + 13}, {c.x - 14, c.y - 4}});
      for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        const Point q = onEllipse(c.x, c.y, rad * 0.82, rad * 0.82, a);
        patches.circle(q.x, q.y, 9);
      }
      flat(*p.s, patches, p.c.main);
      break;
    }
    case 1: {  // a basketball
      p.body(ball);
      Path lines;
      lines.moveTo(c.x - rad, c.y).lineTo(c.x + rad, c.y).moveTo(c.x, c.y - rad).lineTo(c.x, c.y + rad);
      lines.moveTo(c.x - rad * 0.7, c.y - rad * 0.7).quadTo(c.x - rad * 0.3, c.y, c.x - rad * 0.7, c.y + rad * 0.7);
      lines.moveTo(c.x + rad * 0.7, c.y - rad * 0.7).quadTo(c.x + rad * 0.3, c.y, c.x + rad * 0.7, c.y + rad * 0.7);
      p.line_(lines, 0xFF2E2A36, 3);
      break;
    }
    case 2: {  // a tennis ball with its curved seams
      p.body(ball, mix(0xFFD8EC40, p.c.main, 0.15));
      Path seams;
      seams.moveTo(c.x - rad * 0.9, c.y - rad * 0.4).quadTo(c.x - rad * 0.2, c.y, c.x - rad * 0.9, c.y + rad * 0.4);
      seams.moveTo(c.x + rad * 0.9, c.y - rad * 0.4).quadTo(c.x + rad * 0.2, c.y, c.x + rad * 0.9, c.y + rad * 0.4);
      p.line_(seams, pal::kWhite, 5);
      break;
    }
    default: {  // a bouncy ball with a star
      p.body(ball);
      p.plain(star(c.x, c.y, rad * 0.55, rad * 0.24, 5), pal::kWhite);
      break;
    }
  }
  shine(*p.s, c.x - rad * 0.4, c.y - rad * 0.45, rad * 0.22, rad * 0.14);
  fingers(p);
}

void drawTreatPail(Pen& p) {
  const Point h = p.r.armRight.hand;
  const double top = h.y + 34, w = 56, ht = 70;
  const Point c{h.x, top + ht * 0.5};
  // Sweets poking out over the rim, the handle in the hand, the pail with a face of the cut.
  if (p.cut % 2) {
    Path sweets;
    for (int k = 0; k < 3; ++k) sweets.circle(c.x - 26 + k * 26, top + 2 - (k % 2) * 10, 11);
    flat(*p.s, sweets, cheerful(p.index * 3 + 2), p.c.ink, 2);
  }
  Path handle;
  handle.moveTo(c.x - w * 0.85, top + 8)
      .quadTo(c.x - w * 0.8, h.y - 20, c.x, h.y - 14)
      .quadTo(c.x + w * 0.8, h.y - 20, c.x + w * 0.85, top + 8);
  p.line_(handle, p.c.ink, 9);
  p.line_(handle, pal::kSilver, 5);
  Path pail;
  pail.ellipse(c.x, c.y, w, ht * 0.55);
  p.body(pail);
  Path rim;
  rim.ellipse(c.x, top + 4, w * 0.78, 10);
  p.trim(rim, darker(p.c.main, 0.3));
  const Argb face = darkOrLight(p.c.main);
  Path f;
  switch (p.cut % 4) {
    case 0:
    case 1:  // a jack-o'-lantern
      for (double side : {-1.0, 1.0})
        f.polygon({{c.x + side * 26, c.y - 18}, {c.x + side * 12, c.y}, {c.x + side * 38, c.y}});
      f.moveTo(c.x - 32, c.y + 10).lineTo(c.x - 18, c.y + 20).lineTo(c.x - 6, c.y + 12).lineTo(c.x + 6, c.y + 20);
      f.lineTo(c.x + 18, c.y + 12).lineTo(c.x + 32, c.y + 10).quadTo(c.x, c.y + 42, c.x - 32, c.y + 10).close();
      break;
    case 2:  // a ghost's round eyes and mouth
      f.ellipse(c.x - 16, c.y - 6, 8, 12).ellipse(c.x + 16, c.y - 6, 8, 12).ellipse(c.x, c.y + 20, 10, 8);
      break;
    default:  // a cat's face with whiskers
      f.ellipse(c.x - 16, c.y - 4, 7, 9).ellipse(c.x + 16, c.y - 4, 7, 9);
      f.polygon({{c.x - 6, c.y + 10}, {c.x + 6, c.y + 10}, {c.x, c.y + 18}});
      break;
  }
  p.plain(f, face);
  fingers(p);
}

void drawBanana(Pen& p) {
  const Point h = p.r.armRight.hand;
  // One banana or a bunch held up by the stalk, curving away from the face.
  const int count = p.cut % 2 ? 3 : 1;
  for (int k = count - 1; k >= 0; --k) {
    const double dx = k * 22, dy = -k * 8;
    Path b;
    b.moveTo(h.x + 6 + dx * 0.2, h.y - 10);
    b.cubicTo(h.x + 60 + dx, h.y - 30 + dy, h.x + 90 + dx, h.y - 100 + dy, h.x + 70 + dx, h.y - 160 + dy);
    b.cubicTo(h.x + 66 + dx, h.y - 110 + dy, h.x + 40 + dx, h.y - 60 + dy, h.x - 4 + dx * 0.2, h.y - 30);
    p.body(b.close(), k == 0 ? p.c.main : darker(p.c.main, 0.06 * k));
  }
  Path tips;
  for (int k = 0; k < count; ++k) tips.circle(h.x + 70 + k * 22, h.y - 160 - k * 8, 5);
  flat(*p.s, tips, 0xFF5A3A20);
  if (p.cut % 4 >= 2) {  // half peeled
    Path peel;
    peel.moveTo(h.x + 64, h.y - 150)
        .lineTo(h.x + 40, h.y - 118)
        .lineTo(h.x + 58, h.y - 122)
        .lineTo(h.x + 56, h.y - 96)
        .lineTo(h.x + 72, h.y - 128)
        .close();
    p.trim(peel, 0xFFFFF4C8);
  }
  Path stalk;
  stalk.roundRect(h.x - 6, h.y - 28, 14, 26, 4);
  p.trim(stalk, 0xFF8A9A3A);
  fingers(p);
}

void drawAcorn(Pen& p) {
  const Point h = p.r.armRight.hand;
  // A big acorn (or two) held up, its cap cross-hatched, an oak leaf behind for the cut that has it.
  const Point c{h.x + 16, h.y - 56};
  if (p.cut % 4 >= 2) p.plain(teardrop(c.x + 40, c.y + 10, 16, 70, -0.5), 0xFF9AB03A);
  const int count = p.cut % 2 ? 2 : 1;
  for (int k = count - 1; k >= 0; --k) {
    const Point a{c.x + k * 44, c.y + k * 20};
    const double s = k ? 0.7 : 1.0;
    Path nut;
    nut.moveTo(a.x - 30 * s, a.y)
        .quadTo(a.x - 30 * s, a.y + 46 * s, a.x, a.y + 56 * s)
        .quadTo(a.x + 30 * s, a.y + 46 * s, a.x + 30 * s, a.y)
        .close();
    p.body(nut, p.c.main);
    Path cap;
    cap.moveTo(a.x - 36 * s, a.y + 4)
        .quadTo(a.x - 34 * s, a.y - 30 * s, a.x, a.y - 32 * s)
        .quadTo(a.x + 34 * s, a.y - 30 * s, a.x + 36 * s, a.y + 4)
        .close();
    p.body(cap, 0xFF8A6A3A);
    Path hatch;
    for (int j = -2; j <= 2; ++j)
      hatch.moveTo(a.x + j * 12 * s - 8, a.y + 2).lineTo(a.x + j * 12 * s + 8, a.y - 24 * s);
    p.seam(hatch, 2.5);
    Path stem;
    stem.moveTo(a.x, a.y - 30 * s).quadTo(a.x + 4, a.y - 44 * s, a.x + 12, a.y - 48 * s);
    p.line_(stem, 0xFF5A3A20, 6);
  }
  shine(*p.s, c.x - 12, c.y + 24, 6, 12);
  fingers(p);
}

void drawHoneyPot(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Point c{h.x + 10, h.y + 40};
  // A round pot with honey dripping over its rim, a dipper standing in it, a label or a bow.
  const Argb honey = p.c.accent ? p.c.accent : 0xFFFFB020;
  Path pot;
  pot.moveTo(c.x - 40, c.y - 30).quadTo(c.x - 62, c.y + 20, c.x - 36, c.y + 52).lineTo(c.x + 36, c.y + 52);
  pot.quadTo(c.x + 62, c.y + 20, c.x + 40, c.y - 30).close();
  p.body(pot);
  Path dipper;
  dipper.moveTo(c.x + 14, c.y - 34).lineTo(c.x + 40, c.y - 96);
  p.line_(dipper, p.c.ink, 10);
  p.line_(dipper, 0xFFC8A060, 6);
  Path head;
  head.ellipse(c.x + 44, c.y - 104, 13, 16);
  p.trim(head, 0xFFC8A060);
  Path drip;
  drip.moveTo(c.x - 44, c.y - 40).lineTo(c.x + 44, c.y - 40).lineTo(c.x + 42, c.y - 22);
  drip.quadTo(c.x + 30, c.y - 22, c.x + 28, c.y - 8).quadTo(c.x + 22, c.y + 6, c.x + 16, c.y - 12);
  drip.quadTo(c.x, c.y - 24, c.x - 10, c.y - 14)
      .quadTo(c.x - 18, c.y + 10, c.x - 26, c.y - 16)
      .lineTo(c.x - 42, c.y - 22)
      .close();
  p.body(drip, honey);
  if (p.cut % 2) {
    Path label;
    label.roundRect(c.x - 26, c.y + 6, 52, 30, 6);
    p.trim(label, pal::kCream);
    p.plain(heart(c.x, c.y + 22, 20), honey);
  } else {
    bowAt(p, {c.x - 30, c.y - 28}, 16, p.cut % 4 == 2 ? 0xFF4C6FE8 : pal::kRed);
  }
  fingers(p);
}

void drawBambooCane(Pen& p) {
  const Point h = p.r.armRight.hand;
  // One or two canes held upright, jointed, with leaves sprouting from a joint away from the face.
  const int count = p.cut % 2 ? 2 : 1;
  for (int k = count - 1; k >= 0; --k) {
    const Point a{h.x + k * 26, h.y + 80}, b{h.x + 20 + k * 30, h.y - 220 + k * 40};
    stick(p, a, b, k ? darker(p.c.main, 0.1) : p.c.main, 16);
    Path joints;
    for (double t : {0.25, 0.5, 0.75}) {
      const Point q = lerp(a, b, t);
      joints.moveTo(q.x - 11, q.y).lineTo(q.x + 11, q.y);
    }
    p.line_(joints, darker(p.c.main, 0.35), 4);
  }
  const Point j = lerp({h.x, h.y + 80}, {h.x + 20, h.y - 220}, 0.75);
  std::vector<Path> leaves = {teardrop(j.x + 6, j.y, 10, 70, -0.4), teardrop(j.x + 6, j.y, 9, 60, 0.2)};
  if (p.cut % 4 >= 2) leaves.push_back(teardrop(j.x + 6, j.y, 8, 50, -1.0));
  p.merged(leaves, 0xFF4CA040);
  fingers(p);
}

void drawCostumeMask(Pen& p) {
  const Anchors& r = p.r;
  const double er = r.eyeRadius, ex = r.eyeRight.x, ey = r.eyeRight.y;
  Path m;
  switch (p.cut % 4) {
    case 0: {  // a bat: little ears, wings out to points, the lower edge cut in scallops between claws
      const double side[2] = {1.0, -1.0};
      m.moveTo(0, ey - er * 1.1);
      for (int w = 0; w < 2; ++w) {
        const double sx = side[w];
        const Point tip{sx * ex * 2.8, ey - er * 2.6}, inner{sx * ex * 0.7, ey + er * 1.5};
        if (w == 0)
          m.lineTo(ex * 0.35, ey - er * 2.3)
              .lineTo(ex * 0.65, ey - er * 1.5)
              .quadTo(ex * 1.6, ey - er * 1.9, tip.x, tip.y);
        Point from = w == 0 ? tip : inner;
        const Point to = w == 0 ? inner : tip;
        for (int k = 1; k <= 3; ++k) {
          const Point q = lerp(w == 0 ? tip : inner, to, k / 3.0);
          const Point mid = lerp(from, q, 0.5);
          m.quadTo(mid.x, mid.y - er * 0.9, q.x, q.y);
          from = q;
        }
        if (w == 0) m.quadTo(0, ey + er * 0.9, -ex * 0.7, ey + er * 1.5);
        else
          m.quadTo(-ex * 1.6, ey - er * 1.9, -ex * 0.65, ey - er * 1.5)
              .lineTo(-ex * 0.35, ey - er * 2.3)
              .lineTo(0, ey - er * 1.1);
      }
      break;
    }
    case 1:  // a cat with pointed ears
      m.moveTo(-ex * 1.9, ey + er * 0.6)
          .lineTo(-ex * 1.7, ey - er * 3.2)
          .lineTo(-ex * 0.7, ey - er * 1.7)
          .lineTo(ex * 0.7, ey - er * 1.7);
      m.lineTo(ex * 1.7, ey - er * 3.2).lineTo(ex * 1.9, ey + er * 0.6).quadTo(ex, ey + er * 2.0, 0, ey + er * 1.0);
      m.quadTo(-ex, ey + er * 2.0, -ex * 1.9, ey + er * 0.6);
      break;
    case 2:  // a round owl's face with tufts
      m.moveTo(-ex * 2.0, ey)
          .lineTo(-ex * 1.6, ey - er * 2.8)
          .quadTo(0, ey - er * 1.6, ex * 1.6, ey - er * 2.8)
          .lineTo(ex * 2.0, ey);
      m.quadTo(ex * 1.6, ey + er * 2.0, 0, ey + er * 1.8).quadTo(-ex * 1.6, ey + er * 2.0, -ex * 2.0, ey);
      break;
    default:  // a plain band with a spider's web drawn on it
      m.moveTo(-ex * 2.1, ey - er * 1.3)
          .quadTo(0, ey - er * 2.1, ex * 2.1, ey - er * 1.3)
          .quadTo(ex * 2.2, ey + er * 1.4, ex * 1.6, ey + er * 1.5);
      m.quadTo(0, ey + er * 1.2, -ex * 1.6, ey + er * 1.5).quadTo(-ex * 2.2, ey + er * 1.4, -ex * 2.1, ey - er * 1.3);
      break;
  }
  m.close();
  p.body(withEyeHoles(m, r, 1.05, 1.25));
  const Argb mark = luminance(p.c.main) > 0.5 ? 0xFF2E2A36 : pal::kWhite;
  if (p.cut % 4 == 1) {
    Path whiskers;
    for (double side : {-1.0, 1.0})
      for (int k = -1; k <= 1; ++k)
        whiskers.moveTo(side * ex * 1.5, ey + er * 0.6 + k * er * 0.4)
            .lineTo(side * ex * 2.5, ey + er * 0.4 + k * er * 0.7);
    p.line_(whiskers, mark, 3);
  } else if (p.cut % 4 == 3) {
    Path web;
    for (const Point& e : {r.eyeLeft, r.eyeRight}) {
      for (int k = 0; k < 6; ++k) {
        const Point a = onEllipse(e.x, e.y, er * 1.1, er * 1.3, k * M_PI / 3),
                    b = onEllipse(e.x, e.y, er * 2.0, er * 1.6, k * M_PI / 3);
        web.moveTo(a.x, a.y).lineTo(b.x, b.y);
      }
      arcTo(web, e.x, e.y, er * 1.6, er * 1.45, 0, 2 * M_PI, false);
    }
    p.line_(web, withAlpha(mark, 0.8), 2.5);
  } else if (p.cut % 4 == 2) {
    p.plain(Path().polygon({{-er * 0.35, ey + er * 0.4}, {er * 0.35, ey + er * 0.4}, {0, ey + er * 1.3}}),
            pal::kSunshine);
  }
}

void drawPetCollar(Pen& p) {
  const Anchors& r = p.r;
  const double y = r.shoulderY - 14;
  // A band round the neck with a buckle and a tag of the cut: a bone, a heart, a disc or a bell.
  Path band;
  band.moveTo(-r.neckHalf - 16, y - 8)
      .quadTo(0, y + 8, r.neckHalf + 16, y - 8)
      .lineTo(r.neckHalf + 16, y + 10)
      .quadTo(0, y + 26, -r.neckHalf - 16, y + 10)
      .close();
  p.body(band);
  Path studs;
  for (int k = -2; k <= 2; ++k)
    if (k) studs.circle(k * (r.neckHalf + 8) / 2.5, y + 8 + 6 - std::abs(k) * 3, 3.5);
  flat(*p.s, studs, pal::kSilver);
  const Argb metal = p.c.accent ? p.c.accent : pal::kGold;
  const Point tag{0, y + 36};
  Path ring;
  ring.circle(0, y + 20, 6);
  p.line_(ring, metal, 3);
  switch (p.cut % 4) {
    case 0: {
      std::vector<Path> bone(5);
      bone[0].roundRect(tag.x - 16, tag.y - 6, 32, 12, 5);
      for (int k = 0; k < 4; ++k)
        bone[std::size_t(k) + 1].circle(tag.x + (k < 2 ? -18 : 18), tag.y + (k % 2 ? 6 : -6), 7);
      p.merged(bone, metal);
      break;
    }
    case 1: flat(*p.s, heart(tag.x, tag.y, 30), metal, p.c.ink, 2.5); break;
    case 2: {
      Path disc;
      disc.circle(tag.x, tag.y, 13);
      flat(*p.s, disc, metal, p.c.ink, 2.5);
      break;
    }
    default: {  // a round bell with its slit
      Path bell;
      bell.circle(tag.x, tag.y + 2, 15);
      flat(*p.s, bell, metal, p.c.ink, 2.5);
      Path slit;
      slit.moveTo(tag.x - 8, tag.y + 6).lineTo(tag.x + 8, tag.y + 6);
      p.line_(slit, darker(metal, 0.5), 3);
      break;
    }
  }
}

void drawFlowerLei(Pen& p) {
  const Anchors& r = p.r;
  // A ring of blossoms hanging round the neck, alternating two colours, their centres in one part.
  const double depth = 84 + (p.cut % 2) * 26, spread = r.neckHalf + 52;
  std::vector<Path> even, odd;
  Path middles;
  for (int k = 0; k <= 8; ++k) {
    const double t = double(k) / 8;
    const double x = (t * 2 - 1) * spread, y = r.shoulderY - 14 + std::sin(t * M_PI) * depth;
    (k % 2 ? odd : even).push_back(blossomPath({x, y}, 28, k));
    middles.circle(x, y, 4.5);
  }
  const Argb second = p.cut % 4 >= 2 ? pal::kWhite : lighter(p.c.main, 0.45);
  flat(*p.s, joined(even), p.c.main, p.c.ink, 2);
  flat(*p.s, joined(odd), second, p.c.ink, 2);
  flat(*p.s, middles, pal::kSunshine);
}

void drawBeadCollar(Pen& p) {
  const Anchors& r = p.r;
  // A wide beaded collar in bands of colour round the neck, with beads dangling from its edge.
  const double y0 = r.shoulderY - 16;
  const Argb bands[3] = {p.c.main, p.cut % 2 ? pal::kWhite : pal::kSunshine, cheerful(p.index * 3 + 4)};
  for (int k = 2; k >= 0; --k) {
    const double rx = r.neckHalf + 26 + k * 14, ry = 34 + k * 14;
    Path ring;
    arcTo(ring, 0, y0, rx, ry, M_PI * 0.02, M_PI * 0.98, false);
    arcTo(ring, 0, y0, rx - 14, ry - 14, M_PI * 0.98, M_PI * 0.02, true);
    flat(*p.s, ring.close(), bands[k], p.c.ink, 2);
  }
  if (p.cut % 4 < 2) {
    Path drops;
    for (int k = 1; k < 8; ++k) {
      const Point q = onEllipse(0, y0, r.neckHalf + 54, 68, M_PI * k / 8);
      drops.circle(q.x, q.y + 8, 5);
    }
    flat(*p.s, drops, p.c.main, p.c.ink, 1.5);
  }
}

}  // namespace frk::art
