#pragma once
// The home grid's theme thumbnails, library symbols "btn" + theme id: a rounded card showing the theme's
// family and its theme, with no text on it (the home grid writes the localised name under it).

#include <string_view>

#include "platform/display/clip.h"

namespace frk::artgen {

inline constexpr double kThumbSize = 300;
inline constexpr double kThumbRadius = 42;

// The thumbnail of catalogue entry `index`, named "btn" + themeId; origin at the card's top-left corner.
ClipPtr makeThemeThumbnail(std::string_view themeId, int index);

}  // namespace frk::artgen
