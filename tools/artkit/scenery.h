#pragma once
// Themed backdrops for the dress-up stage: a room, a beach, a forest, the sky, a garden, a castle,
// under the sea, a starry night, snow, a party stage, a city. Words from theme names pick one
// ("mermaid" gives the sea, "princess" the castle); anything else gets a cheerful pattern.

#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace frk::art {

enum class Scenery { Room, Beach, Forest, Sky, Garden, Castle, Ocean, Night, Snow, Party, City, Pattern };

Scenery sceneryFor(std::string_view themeWord);
const char* sceneryName(Scenery s);
// A w x h backdrop at (0, 0), its drawing kept inside that rectangle.
ClipPtr makeScenery(std::string name, Scenery s, double w, double h, int variant = 0);

}  // namespace frk::art
