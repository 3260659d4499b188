#pragma once
// Contact sheets built straight from the toolkit: many items of one category side by side, every
// figure kind, and the interface shapes, to check at a glance that they read and differ.

#include <string>
#include <vector>

#include "platform/display/container.h"

namespace frk::preview {

// Items 1..14 of `word` in `style` ("auto", "kimono"...), each worn by a figure of `figureKind` ("girl",
// "boy", "cat"...); null for an unknown kind or style.
ContainerPtr itemSheet(const std::string& word, const std::string& figureKind, const std::string& style = "auto");
// One row of items 1..7 for each pick "WORD/STYLE[/KIND]" ("dress/kimono", "top/suit/boy"), to compare
// styles; null when a pick names an unknown style or kind.
ContainerPtr styleRows(const std::vector<std::string>& picks);
ContainerPtr figureSheet();
ContainerPtr uiSheet();
// A whole dress-up stage in a theme, with one figure or two (kinds joined by a comma, "girl,boy"),
// wearing items `index` of many categories; null for an unknown kind.
ContainerPtr stageSheet(const std::string& theme, const std::string& kinds, int index);

}  // namespace frk::preview
