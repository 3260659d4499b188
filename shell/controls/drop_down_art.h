#pragma once
// Stand-in art for a DropDown: a clip holding the box's background (drop_down_names::kBox; 100 x 24, a
// grey frame around a light fill, its origin at the top left) and the arrow (kArrow; a small triangle
// pointing down, its reference point at its centre). The control sizes and places both.

#include "platform/display/clip.h"

namespace frk::shell {

ClipPtr createDropDownArt();

}  // namespace frk::shell
