/*
 * Draws buttons, bows and blossoms by collecting the repeated pieces in one path and painting that
 * once, with a knot or centre laid over it as a second layer.
 */
#include "tools/artkit/item_kids_marks.h"

#include <cmath>

namespace frk::art {

void buttonRow(Pen& p, double x, double y0, double y1, int count, Argb colour) {
  Path buttons;
  // The buttons are spread evenly with both ends included: three from 100 to 200 sit at 100, 150
  // and 200. A single one goes to y0, which also avoids dividing by zero.
  for (int i = 0; i < count; ++i) buttons.circle(x, count == 1 ? y0 : y0 + (y1 - y0) * i / (count - 1), 6);
  flat(*p.s, buttons, colour, p.c.ink, 2);
}

void bowMark(Pen& p, Point at, double size, Argb colour) {
  // The loops meet only at the knot, so they share one part; the knot is drawn over them.
  Path loops;
  for (double side : {-1.0, 1.0}) {
    loops.moveTo(at.x, at.y);
    loops.cubicTo(at.x + side * size * 0.6, at.y - size * 0.7, at.x + side * size * 1.1, at.y - size * 0.3, at.x + side * size, at.y + size * 0.1);
    loops.cubicTo(at.x + side * size * 0.9, at.y + size * 0.5, at.x + side * size * 0.5, at.y + size * 0.4, at.x, at.y);
    loops.close();
  }
  flat(*p.s, loops, colour, p.c.ink, p.line * 0.5);
  Path knot;
  knot.circle(at.x, at.y, size * 0.22);
  flat(*p.s, knot, darker(colour, 0.1), p.c.ink, p.line * 0.5);
}

Path blossomPath(Point at, double size, double turn) {
  const double r = size / 4;
  Path b;
  for (int j = 0; j < 5; ++j) {
    // The first petal points up when turn is 0. Petals reach size / 4 * 2.05 from the centre, just
    // over half of `size`.
    const double a = turn + j * 2 * M_PI / 5 - M_PI / 2;
    arcTo(b, at.x + std::cos(a) * r, at.y + std::sin(a) * r, r * 1.05, r * 1.05, a - 1.5, a + 1.5, j > 0);
  }
  return b.close();
}

void blossomMark(Pen& p, Point at, double size, Argb petals, Argb centre) {
  flat(*p.s, blossomPath(at, size), petals, withAlpha(p.c.ink, 0.6), 2);
  Path c;
  c.circle(at.x, at.y, size * 0.14);
  flat(*p.s, c, centre);
}

}  // namespace frk::art
