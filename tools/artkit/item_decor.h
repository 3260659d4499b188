#pragma once
// Small decorations that make items tell apart: motifs, dots, stripes, buttons, bows. Internal.

#include "tools/artkit/item_pen.h"

namespace frk::art {

enum class Motif { Heart, Star, Flower, Dot, Bow, Moon, None };

// The motif for an item number, cycling through all of them.
Motif motifFor(int index);
void drawMotif(Pen& p, Motif m, Point at, double size, Argb colour);
void bowAt(Pen& p, Point at, double size, Argb colour);
void buttonsDown(Pen& p, double x, double y0, double y1, int count, Argb colour);
// Dots over the body of a garment from y0 to y1 (within its width at each height).
void dotsOn(Pen& p, double y0, double y1, double ease, Argb colour, double radius = 7);
// Horizontal stripes across the body from y0 to y1.
void stripesOn(Pen& p, double y0, double y1, int count, double ease, Argb colour);
void flowerAt(Pen& p, Point at, double size, Argb petals, Argb centre);
// A scallop shell fanning up from its hinge between two angles, with `ribs` ribs.
void scallopShell(Pen& p, Point hinge, double rx, double ry, double from, double to, int ribs);

}  // namespace frk::art
