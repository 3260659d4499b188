#pragma once
// Small marks of the kids' and animals' items, each drawn as a single part however many pieces it has,
// so that a figure's first frame stays quick: a row of buttons, a bow and a blossom. Internal.

#include "tools/artkit/item_pen.h"

namespace frk::art {

// Buttons down a garment from y0 to y1, outlined, in one part.
void buttonRow(Pen& p, double x, double y0, double y1, int count, Argb colour);
// A bow of two loops and a knot, `size` the half width of its loops.
void bowMark(Pen& p, Point at, double size, Argb colour);
// A five-petalled blossom's outline, `size` across.
Path blossomPath(Point at, double size, double turn = 0);
// A blossom with its centre.
void blossomMark(Pen& p, Point at, double size, Argb petals, Argb centre);

}  // namespace frk::art
