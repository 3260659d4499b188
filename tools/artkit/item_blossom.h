#pragma once
// A blossom of the kids' and animals' items drawn as one outline, so that a flower costs one part
// however many petals it has. Internal.

#include "tools/artkit/item_pen.h"

namespace frk::art {

// A five-petalled blossom's outline, `size` across.
Path blossomPath(Point at, double size, double turn = 0);
// A blossom with its centre.
void blossomMark(Pen& p, Point at, double size, Argb petals, Argb centre);

}  // namespace frk::art
