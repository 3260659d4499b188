/*
 * Builds each ornament as a Path and paints it at once with flat(), so what is drawn later lies on
 * top: flower centres and bow knots come last to cover the places where the other shapes meet.
 * drawMotif turns a Motif into a shape and passes flowers and bows on to flowerAt and bowAt, which
 * other drawing code also calls directly. dotsOn and stripesOn leave the garment's width to the
 * cloth helpers. Nothing is kept between calls.
 */
#include "tools/artkit/item_decor.h"

#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

Motif motifFor(int index) {
  static constexpr Motif kAll[] = {Motif::Heart, Motif::Star, Motif::Flower, Motif::Dot, Motif::Bow, Motif::Moon};
  // The second modulo keeps the slot in 0..5 for zero and negative numbers: 1 and 7 both give
  // Heart, and 0 gives (-1 + 6) % 6 = 5, Moon. Motif::None is not in the table, so it never comes
  // back.
  return kAll[((index - 1) % 6 + 6) % 6];
}

void flowerAt(Pen& p, Point at, double size, Argb petalColour, Argb centre) {
  for (const Path& pt : petals(at.x, at.y, size * 0.5, 5, size * 0.38, size * 0.3))
    flat(*p.s, pt, petalColour, withAlpha(p.c.ink, 0.6), 2);
  Path c;
  c.circle(at.x, at.y, size * 0.28);
  flat(*p.s, c, centre);
}

void bowAt(Pen& p, Point at, double size, Argb colour) {
  // The loops meet only under the knot, so they are one part.
  Path wings;
  for (double side : {-1.0, 1.0}) {
    wings.moveTo(at.x, at.y);
    wings.cubicTo(at.x + side * size * 0.6, at.y - size * 0.7, at.x + side * size * 1.1, at.y - size * 0.3,
                  at.x + side * size, at.y + size * 0.1);
    wings.cubicTo(at.x + side * size * 0.9, at.y + size * 0.5, at.x + side * size * 0.5, at.y + size * 0.4, at.x, at.y);
    wings.close();
  }
  flat(*p.s, wings, colour, p.c.ink, p.line * 0.5);
  Path knot;
  knot.circle(at.x, at.y, size * 0.22);
  flat(*p.s, knot, darker(colour, 0.1), p.c.ink, p.line * 0.5);
}

void drawMotif(Pen& p, Motif m, Point at, double size, Argb colour) {
  switch (m) {
    case Motif::Heart: flat(*p.s, heart(at.x, at.y, size), colour, withAlpha(p.c.ink, 0.7), 2.5); break;
    case Motif::Star:
      flat(*p.s, star(at.x, at.y, size * 0.55, size * 0.24, 5), colour, withAlpha(p.c.ink, 0.7), 2.5);
      break;
    case Motif::Flower: flowerAt(p, at, size * 0.9, colour, pal::kSunshine); break;
    case Motif::Dot: {
      Path d;
      d.circle(at.x, at.y, size * 0.35);
      flat(*p.s, d, colour, withAlpha(p.c.ink, 0.7), 2.5);
      break;
    }
    case Motif::Bow: bowAt(p, at, size * 0.5, colour); break;
    case Motif::Moon: {
      Path moon;
      arcTo(moon, at.x, at.y, size * 0.45, size * 0.45, -M_PI * 0.35, M_PI * 1.35, false);
      // Runs backwards, from 225 to -45 degrees, to carry on the outer arc's outline and leave a
      // crescent.
      arcTo(moon, at.x + size * 0.18, at.y - size * 0.08, size * 0.34, size * 0.34, M_PI * 1.25, -M_PI * 0.25, true);
      flat(*p.s, moon.close(), colour, withAlpha(p.c.ink, 0.7), 2.5);
      break;
    }
    case Motif::None: break;
  }
}

void buttonsDown(Pen& p, double x, double y0, double y1, int count, Argb colour) {
  // Apart from each other, so all of them are one part.
  Path b;
  // A single button sits at y0, which also avoids dividing by count - 1 = 0. Three buttons from 0
  // to 100 land at 0, 50 and 100.
  for (int i = 0; i < count; ++i) b.circle(x, count == 1 ? y0 : y0 + (y1 - y0) * i / (count - 1), 6);
  flat(*p.s, b, colour, p.c.ink, 2);
}

void dotsOn(Pen& p, double y0, double y1, double ease, Argb colour, double radius) {
  int row = 0;
  for (double y = y0 + radius * 2; y < y1 - radius; y += radius * 4.2, ++row) {
    // Two radii are held back, so a dot's rim stays at least one radius inside the cloth edge.
    const double half = clothHalf(p.r, y, ease) - radius * 2;
    for (double x = (row % 2 ? radius * 2.1 : 0); x < half; x += radius * 4.2)
      for (double sx : {-1.0, 1.0}) {
        // The middle dot of an even row would otherwise be painted twice, once for each side.
        if (x == 0 && sx > 0) continue;
        Path d;
        d.circle(sx * x, y, radius);
        flat(*p.s, d, colour);
      }
  }
}

void stripesOn(Pen& p, double y0, double y1, int count, double ease, Argb colour) {
  // Stripes and gaps are equally wide, with half a gap at both ends. Five stripes from 0 to 100
  // give a step of 10, the first at 5 to 15 and the last at 85 to 95.
  const double step = (y1 - y0) / (2 * count);
  for (int i = 0; i < count; ++i) {
    const double a = y0 + step * (2 * i + 0.5), b = a + step;
    flat(*p.s, bandAcross(p.r, a, b, ease - 1.5), colour);
  }
}

void scallopShell(Pen& p, Point hinge, double rx, double ry, double from, double to, int ribs) {
  Path shell;
  shell.moveTo(hinge.x, hinge.y);
  arcTo(shell, hinge.x, hinge.y, rx, ry, from, to, true);
  p.body(shell.close());
  Path lines;
  // Starts at 1 and stops before `ribs` because the outline already draws both edges: 6 ribs need
  // five lines.
  for (int k = 1; k < ribs; ++k) {
    const Point e = onEllipse(hinge.x, hinge.y, rx - 2, ry - 2, from + k * (to - from) / ribs);
    lines.moveTo(hinge.x, hinge.y).lineTo(e.x, e.y);
  }
  p.seam(lines, 3);
}

}  // namespace frk::art
