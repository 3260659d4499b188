#pragma once
// The dress-up stage and the category buttons of a theme's movie, drawn from its wardrobe
// (wardrobe.h): the look's backdrop and cast, every entry's items on its figure in its style, and a
// button face showing the first item its list cycles.

#include "tools/artgen/wardrobe.h"
#include "tools/artkit/button.h"
#include "tools/artkit/dressup_stage.h"

namespace frk::artgen {

// A stage `width` x `height` (the design size), a pair of figures
// standing `pairApart` of the width either side of the middle.
ClipPtr makeWardrobeStage(const Wardrobe& w, double width, double height, double pairApart = 0.2);
// The face of the button that cycles entry `e`.
art::ButtonFace buttonFaceOf(const Wardrobe& w, const WardrobeEntry& e);

}  // namespace frk::artgen
