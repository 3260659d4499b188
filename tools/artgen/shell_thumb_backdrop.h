#pragma once
// The scenery of a theme thumbnail: a square card with rounded corners showing where the theme takes
// place. Every part stays inside the card's rounded outline, since the display tree does not clip.

#include "platform/display/shape.h"

namespace frk::artgen {

enum class Backdrop {
  Room, Beach, Underwater, Sky, Garden, Park, Forest, Castle, Night, Snow, Stage, City, Rain, Office, School,
  Desert, Palace, Farm, Sunset, Hospital, Cafe, Camo, RedCarpet, Arena, Wedding, Pool, Construction, Lanterns,
  Mandala, Sakura, Shops, StoneAge,
};

// Draws the backdrop over (0, 0, size, size) with corners of `radius`; `variant` shifts its colours so
// that neighbours sharing a place still differ.
void drawBackdrop(Shape& s, Backdrop b, int variant, double size, double radius);
// Where figures stand on this backdrop, as a share of the size from the top.
double groundLine(Backdrop b);

}  // namespace frk::artgen
