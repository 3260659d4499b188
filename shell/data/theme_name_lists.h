#pragma once
// The per-language name lists behind themeNames(), one source file each. Internal to shell/data.

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/data/theme_catalogue.h"

namespace frk::l10n {

using ThemeNameList = std::array<std::string_view, catalogue::kThemeCount>;

// Compile-time guard for each per-theme list: a forgotten or extra line shifts every later entry
// onto the wrong theme, so the count must match and no entry may be blank.
template <std::size_t N>
constexpr bool isCompleteThemeList(const std::array<std::string_view, N>& names) {
  return N == catalogue::kThemeCount &&
         std::none_of(names.begin(), names.end(), [](std::string_view n) { return n.empty(); });
}

const ThemeNameList& themeNamesFr();
const ThemeNameList& themeNamesKo();
const ThemeNameList& themeNamesEs();
const ThemeNameList& themeNamesZh();
const ThemeNameList& themeNamesJa();
const ThemeNameList& themeNamesDe();
const ThemeNameList& themeNamesIt();
const ThemeNameList& themeNamesPt();
const ThemeNameList& themeNamesDa();
const ThemeNameList& themeNamesFi();
const ThemeNameList& themeNamesNl();
const ThemeNameList& themeNamesNo();
const ThemeNameList& themeNamesSv();
const ThemeNameList& themeNamesZhTw();
const ThemeNameList& themeNamesTr();
const ThemeNameList& themeNamesRu();

}  // namespace frk::l10n
