#pragma once
// The shell movie's other library symbols: the theme screen's home and save buttons, the home grid's
// logo, the pack borders laid over locked thumbnails and the language picker's art.

#include "platform/display/clip.h"

namespace frk::artgen {

ClipPtr makeHomeButton();  // btnHome
ClipPtr makeSaveButton();  // SaveBtn
// DressupLogoNew: about 970 x 300 from its top-left corner.
ClipPtr makeLogo();
// Border1..Border3: a 300 x 300 frame (pack 1..3), transparent inside, with a lock and a download badge.
ClipPtr makePackBorder(int pack);
// DropDown: the language picker's background and arrow.
ClipPtr makeDropDownArt();

}  // namespace frk::artgen
