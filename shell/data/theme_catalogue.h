#pragma once
// The home screen's themes in catalogue order. An id is the key every other part of the app uses for a
// theme (its movie, its saved state, its thumbnail); ids are kept byte for byte as they shipped, odd
// spellings included, because renaming one would orphan the player's saves.

#include <array>
#include <cstddef>
#include <string_view>

namespace frk::catalogue {

inline constexpr std::size_t kThemeCount = 112;

const std::array<std::string_view, kThemeCount>& themeIds();
// The English display names, index for index with themeIds().
const std::array<std::string_view, kThemeCount>& englishNames();

}  // namespace frk::catalogue
