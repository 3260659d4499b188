// Wings and cloaks behind the figure, and tails: a mermaid's over the legs, an animal's behind.
#include <cmath>
#include <functional>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

namespace {

// Calls make once per side, -1 before 1, and expects it to multiply its x offsets by that side, so
// one outline serves both wings.
void wingPair(Pen& p, const std::function<Path(double side)>& make, Argb fill, bool sheer) {
  // The fade has to be set before the bodies are drawn, because they go into this layer. Moving on
  // to "veins" afterwards keeps whatever the caller adds next out of the faded layer.
  if (sheer) p.layer("sheer").setAlpha(0.7);
  for (double side : {-1.0, 1.0}) p.body(make(side), fill);
  if (sheer) p.layer("veins");
}

}  // namespace

// Each cut places its shapes around the back anchor b, with x offsets as fractions of span and y
// offsets as fixed lengths, so broader shoulders widen the wings without making them taller.
// Smaller y is higher up. With shoulderHalf 60 the span is 230, and the butterfly's upper wing
// ends 0.95 * 230 = 218.5 from b.x. Cuts outside 0 to 4 become heart wings.
void drawWings(Pen& p) {
  const Anchors& r = p.r;
  const Point b = r.back;
  const double span = r.shoulderHalf + 170;
  switch (p.cut) {
    case 0: {  // butterfly
      wingPair(
          p,
          [&](double s) {
            Path w;
            w.moveTo(b.x, b.y);
            w.cubicTo(b.x + s * span * 0.4, b.y - 260, b.x + s * span * 1.15, b.y - 230, b.x + s * span * 0.95,
                      b.y - 40);
            w.cubicTo(b.x + s * span * 0.9, b.y + 20, b.x + s * span * 0.8, b.y + 60, b.x + s * span * 0.85, b.y + 140);
            w.cubicTo(b.x + s * span * 0.7, b.y + 240, b.x + s * span * 0.2, b.y + 200, b.x, b.y + 40);
            return w.close();
          },
          p.c.main, false);
      // The spots come after both wings, since each wing body would otherwise cover them.
      for (double s : {-1.0, 1.0}) {
        Path spot;
        spot.circle(b.x + s * span * 0.65, b.y - 110, 34);
        p.plain(spot, p.c.accent);
        Path spot2;
        spot2.circle(b.x + s * span * 0.55, b.y + 120, 22);
        p.plain(spot2, lighter(p.c.accent, 0.3));
      }
      break;
    }
    case 1: {  // feathered angel wings
      for (double s : {-1.0, 1.0}) {
        std::vector<Path> feathers;
        for (int k = 0; k < 5; ++k) {
          // Mirroring an angle a across the vertical gives pi - a, which is what the left branch
          // works out. On the right the five feathers point at -0.9, -0.52, -0.14, 0.24 and 0.62
          // radians, from up and outward to slightly down, while their length shrinks from span to
          // 0.6 of it.
          const double a = s > 0 ? -0.9 + k * 0.38 : M_PI + 0.9 - k * 0.38;
          feathers.push_back(teardrop(b.x + s * 20, b.y - 20, 34 - k * 2, span * (1.0 - k * 0.1), a));
        }
        p.merged(feathers, lighter(p.c.main, 0.6));
      }
      break;
    }
    case 2: {  // fairy wings, see-through with veins
      wingPair(
          p,
          [&](double s) {
            Path w;
            w.moveTo(b.x, b.y);
            w.cubicTo(b.x + s * span * 0.3, b.y - 320, b.x + s * span * 1.0, b.y - 300, b.x + s * span * 0.9,
                      b.y - 160);
            // Ends the upper lobe back at the spine, 10 below b, so that the next two curves can
            // draw the lower lobe in the same outline.
            w.cubicTo(b.x + s * span * 0.8, b.y - 60, b.x + s * span * 0.4, b.y - 20, b.x, b.y + 10);
            w.cubicTo(b.x + s * span * 0.5, b.y + 40, b.x + s * span * 0.7, b.y + 180, b.x + s * span * 0.45,
                      b.y + 200);
            w.cubicTo(b.x + s * span * 0.2, b.y + 210, b.x + s * span * 0.1, b.y + 100, b.x, b.y + 20);
            return w.close();
          },
          lighter(p.c.main, 0.35), true);
      // The veins stop short of the wing tips, at 0.8 of the span against 0.9 above and 0.42
      // against 0.45 below, so they stay within the wing. The second moveTo puts both veins of a
      // side into one path and one stroke.
      for (double s : {-1.0, 1.0}) {
        Path v;
        v.moveTo(b.x, b.y).quadTo(b.x + s * span * 0.5, b.y - 160, b.x + s * span * 0.8, b.y - 200);
        v.moveTo(b.x, b.y + 15).quadTo(b.x + s * span * 0.3, b.y + 80, b.x + s * span * 0.42, b.y + 180);
        p.line_(v, withAlpha(pal::kWhite, 0.9), 4);
        p.plain(star(b.x + s * span * 0.6, b.y - 150, 12, 5, 4), pal::kWhite);
      }
      break;
    }
    case 3: {  // bat wings
      wingPair(
          p,
          [&](double s) {
            Path w;
            w.moveTo(b.x, b.y - 20);
            w.lineTo(b.x + s * span * 0.6, b.y - 190).lineTo(b.x + s * span * 1.05, b.y - 170);
            // From here each curve has its control point pulled in towards the body, which hollows
            // the edge between the points as skin stretched between finger bones would be.
            w.quadTo(b.x + s * span * 0.9, b.y - 90, b.x + s * span * 0.95, b.y);
            w.quadTo(b.x + s * span * 0.75, b.y - 30, b.x + s * span * 0.65, b.y + 40);
            w.quadTo(b.x + s * span * 0.45, b.y + 10, b.x + s * span * 0.32, b.y + 70);
            w.quadTo(b.x + s * span * 0.2, b.y + 30, b.x, b.y + 40);
            return w.close();
          },
          darker(p.c.main, 0.35), false);
      break;
    }
    case 4: {  // dragonfly: four long thin wings
      wingPair(
          p,
          [&](double s) {
            // The tilt changes sign with the side, because a mirrored ellipse leans the opposite
            // way.
            Path w = rotatedEllipse(b.x + s * span * 0.5, b.y - 80, span * 0.55, 34, s * -0.35);
            return w;
          },
          lighter(p.c.main, 0.4), true);
      // The lower pair is drawn directly, after wingPair has moved on from the sheer layer, so it
      // does not get that layer's fade.
      for (double s : {-1.0, 1.0})
        p.body(rotatedEllipse(b.x + s * span * 0.45, b.y + 50, span * 0.48, 28, s * 0.3), lighter(p.c.main, 0.2));
      break;
    }
    default:  // heart wings
      for (double s : {-1.0, 1.0}) {
        // The heart is built around the origin and then turned and moved by one matrix. Building
        // it at its final place would make the turn swing it around the origin instead of around
        // itself.
        Path h = heart(0, 0, span * 0.9);
        const double a = s * 0.55;
        p.body(mapped(h, Matrix{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), b.x + s * span * 0.5, b.y - 110}));
      }
      break;
  }
}

// The cloak is symmetric about x = 0. Its body goes first and the details of each cut are laid
// over it. Cut 1 is a short cape that ends 60 below the crotch; the others reach 10 below the
// ankle and are wider at the hem.
void drawCloak(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.shoulderY + 4;
  const double hem = p.cut == 1 ? r.crotchY + 60 : r.ankleY() + 10;
  const double half = (p.cut == 1 ? r.shoulderHalf + 60 : r.shoulderHalf + 110);
  Path c;
  c.moveTo(-r.shoulderHalf - 4, top);
  c.quadTo(0, top - 14, r.shoulderHalf + 4, top);
  c.cubicTo(r.shoulderHalf + 30, top + 120, half, hem - 200, half, hem);
  // The curved hem has its control point 26 lower, so its middle hangs 13 below the corners. Both
  // branches must end at the left corner, where the next curve starts.
  if (p.cut == 3) scallopTo(c, {half, hem}, {-half, hem}, 7, -12);
  else c.quadTo(0, hem + 26, -half, hem);
  // The right side's curve with x negated and its two control points swapped, since it is
  // travelled upwards.
  c.cubicTo(-half, hem - 200, -r.shoulderHalf - 30, top + 120, -r.shoulderHalf - 4, top);
  p.body(c.close());
  switch (p.cut) {
    case 0: {  // royal, with an ermine edge
      Path edge;
      // Repeats the hem curve of the body exactly, so the white stroke lies along the edge.
      // Changing one means changing the other.
      edge.moveTo(half, hem).quadTo(0, hem + 26, -half, hem);
      p.line_(edge, pal::kWhite, 26);
      // The spots follow the sagging hem: at k = 0 one sits at hem + 10, where the curve is at hem
      // + 13, and at k = 4 at hem + 0.4, where the curve is at about hem + 4.7.
      for (int k = -4; k <= 4; ++k) {
        Path spot;
        spot.ellipse(k * half / 5, hem + 10 - (k * k) * 0.6, 3, 6);
        p.plain(spot, 0xFF2E2A33);
      }
      break;
    }
    case 2: {  // hooded: the hood stands behind the head
      // The radii of 0.66 and 0.64 exceed half the head's width and height, which leaves a rim
      // showing all round the head.
      const double hy = r.head.y + r.head.h * 0.5;
      Path hood;
      hood.ellipse(0, hy, r.head.w * 0.66, r.head.h * 0.64);
      p.body(hood, darker(p.c.main, 0.15));
      break;
    }
    case 3:  // a night sky with stars
      for (int k = 0; k < 9; ++k) {
        // The fractional part of k * 0.37 scatters the heights without a random generator, so the
        // stars fall in the same places each time. For k = 5 it is 0.85, near the hem, and x is
        // shoulderHalf + 25 on the right. Stars start 20 beyond the shoulder line, where the body
        // does not hide them.
        const double y = top + 120 + (hem - top - 160) * ((k * 0.37) - std::floor(k * 0.37));
        const double x = (k % 2 ? 1 : -1) * (r.shoulderHalf + 20 + (k * 13) % 60);
        p.plain(star(x, y, 14, 6, 5), pal::kSunshine);
      }
      break;
    case 4: {  // a tall collar
      for (double s : {-1.0, 1.0}) {
        Path col;
        col.moveTo(s * (r.neckHalf + 6), top - 4).lineTo(s * (r.shoulderHalf + 40), r.head.y + r.head.h * 0.55);
        col.lineTo(s * (r.shoulderHalf + 10), top + 20).close();
        p.body(col, darker(p.c.main, 0.25));
      }
      break;
    }
    // The short cape and cuts above 4 get no extra detail.
    default: break;
  }
}

// Animals return early with the same tail whatever the cut or finOnly. Otherwise finOnly leaves
// out the scaled body and draws a smaller fin at the same place.
void drawTail(Pen& p, bool finOnly) {
  const Anchors& r = p.r;
  if (isAnimal(r.kind)) {
    // An animal's tail: a fluffy tail with a bow, out to the side behind the body.
    const double bx = r.hipHalf * 0.5, by = r.tailBase.y;
    Path t;
    smoothClosed(t, {{bx, by - 10},
                     {bx + 120, by - 40},
                     {bx + 190, by - 150},
                     {bx + 170, by - 240},
                     {bx + 120, by - 190},
                     {bx + 90, by - 90},
                     {bx + 10, by + 20}});
    p.body(t);
    // Centred near the end of the tail, so the lighter disc covers its tip.
    Path tip;
    tip.circle(bx + 175, by - 215, 30);
    p.body(tip, lighter(p.c.main, 0.5));
    bowAt(p, {bx + 105, by - 60}, 26, p.c.accent);
    return;
  }
  const double top = r.waistY + 30, ankle = r.ankleY() + 10;
  // Measured to the outside of the right leg at the knee and used on both sides, so that the tail
  // covers the legs.
  const double legW = std::abs(r.legRight.knee.x) + r.legRight.thigh + 10;
  // The fin's root lies 20 above this point, 14 above the tail's lower end, so the two overlap
  // without a gap.
  const Point finC{0, ankle + 6};
  if (!finOnly) {
    Path t;
    t.moveTo(-clothHalf(r, top, 8), top).quadTo(0, top + 10, clothHalf(r, top, 8), top);
    t.cubicTo(clothHalf(r, r.hipY, 12) + 6, r.hipY, legW + 4, r.crotchY + 120, legW - 8, (r.crotchY + ankle) / 2);
    t.cubicTo(legW - 20, ankle - 120, 24, ankle - 40, 18, ankle);
    t.lineTo(-18, ankle);
    t.cubicTo(-24, ankle - 40, -legW + 20, ankle - 120, -legW + 8, (r.crotchY + ankle) / 2);
    t.cubicTo(-legW - 4, r.crotchY + 120, -clothHalf(r, r.hipY, 12) - 6, r.hipY, -clothHalf(r, top, 8), top);
    p.body(t.close());
    // Rows of scales.
    for (double y = top + 40; y < ankle - 80; y += 34) {
      const double t0 = (y - top) / (ankle - top);
      // The rows narrow with the square of the depth, slowly at first, roughly as the tail does.
      // With legW 80, halfway down gives 82 * 0.825 - 8, about 59.7.
      const double w = (legW + 2) * (1 - t0 * t0 * 0.7) - 8;
      Path row;
      // One scallop per 16 of half width keeps scales similar in size from row to row: 59.7 gives
      // 3. At least two are drawn however narrow the row is.
      scallopTo(row, {-w, y}, {w, y}, std::max(2, int(w / 16)), 8);
      p.seam(row, 2.5);
    }
    // Drawn last over the tail's upper edge to hide it, and 2 wider on each side (ease 10 against
    // 8).
    p.trim(bandAcross(r, top - 4, top + 12, 10), p.c.accent);
  }
  // The fin.
  Path fin;
  const double fw = finOnly ? 90 : 110;
  // Four fin shapes repeat, so cut 5 is split like cut 1. Each outline runs from the left of the
  // root to the right, 28 apart, and close() draws the short edge between them.
  switch (p.cut % 4) {
    case 0:  // a fan
      fin.moveTo(finC.x - 14, finC.y - 20);
      fin.cubicTo(finC.x - fw, finC.y - 10, finC.x - fw * 1.1, finC.y + 70, finC.x - fw * 0.9, finC.y + 90);
      fin.quadTo(finC.x, finC.y + 50, finC.x + fw * 0.9, finC.y + 90);
      fin.cubicTo(finC.x + fw * 1.1, finC.y + 70, finC.x + fw, finC.y - 10, finC.x + 14, finC.y - 20);
      break;
    case 1:  // split in two
      fin.moveTo(finC.x - 14, finC.y - 20);
      fin.quadTo(finC.x - fw, finC.y - 30, finC.x - fw * 1.05, finC.y + 60);
      fin.quadTo(finC.x - 20, finC.y + 30, finC.x, finC.y + 10);
      fin.quadTo(finC.x + 20, finC.y + 30, finC.x + fw * 1.05, finC.y + 60);
      fin.quadTo(finC.x + fw, finC.y - 30, finC.x + 14, finC.y - 20);
      break;
    case 2:  // frilled
      fin.moveTo(finC.x - 14, finC.y - 20);
      fin.quadTo(finC.x - fw * 0.9, finC.y - 10, finC.x - fw, finC.y + 70);
      scallopTo(fin, {finC.x - fw, finC.y + 70}, {finC.x + fw, finC.y + 70}, 5, -14);
      fin.quadTo(finC.x + fw * 0.9, finC.y - 10, finC.x + 14, finC.y - 20);
      break;
    default:  // curled tips
      fin.moveTo(finC.x - 14, finC.y - 20);
      fin.cubicTo(finC.x - fw * 1.2, finC.y - 40, finC.x - fw * 1.2, finC.y + 60, finC.x - fw * 0.7, finC.y + 40);
      fin.quadTo(finC.x, finC.y + 20, finC.x + fw * 0.7, finC.y + 40);
      fin.cubicTo(finC.x + fw * 1.2, finC.y + 60, finC.x + fw * 1.2, finC.y - 40, finC.x + 14, finC.y - 20);
      break;
  }
  p.body(fin.close(), lighter(p.c.main, 0.2));
  // Five ribs fan out from the root, the outer ones shorter: with fw 110 they end 77 to the side
  // and 48 down, the middle one 60 down.
  for (int k = -2; k <= 2; ++k) {
    Path rib;
    rib.moveTo(finC.x, finC.y - 10).lineTo(finC.x + k * fw * 0.35, finC.y + 60 - std::abs(k) * 6);
    p.seam(rib, 2.5);
  }
}

}  // namespace frk::art
