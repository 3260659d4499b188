#pragma once
// The home screen's themes as the shell reads them, by catalogue index: the ids and English names of the
// catalogue (themes/theme_catalogue.h), each as one list.

#include <array>
#include <cstddef>
#include <string_view>

#include "themes/theme_catalogue.h"

namespace frk::catalogue {

inline constexpr std::size_t kThemeCount = theme::kThemeCount;

const std::array<std::string_view, kThemeCount>& themeIds();
// The English display names, index for index with themeIds().
const std::array<std::string_view, kThemeCount>& englishNames();

}  // namespace frk::catalogue
