#pragma once
// Every theme row the runtime binds (the built-in themes and the first pack's), found by theme prefix,
// catalogue theme id or movie file stem.

#include <string_view>
#include <vector>

#include "themes/theme_row.h"

namespace frk::theme {

const std::vector<ThemeRow>& allRows();
// The row whose movie binds this prefix with the shared document class (never the legacy movie's).
const ThemeRow* rowByPrefix(std::string_view prefix);
const ThemeRow* rowByThemeId(std::string_view themeId);
const ThemeRow* rowByMovieFile(std::string_view stem);
const ThemeRow& legacyMermaidRow();

// The families, one file each.
std::vector<ThemeRow> animeRows();
std::vector<ThemeRow> animalRows();
std::vector<ThemeRow> bestFriendsRows();
std::vector<ThemeRow> coupleRows();
std::vector<ThemeRow> girls2Rows();
std::vector<ThemeRow> girls3Rows();
std::vector<ThemeRow> girlsRows();
std::vector<ThemeRow> kidsRows();
std::vector<ThemeRow> kissingCoupleRows();
std::vector<ThemeRow> petsRows();
std::vector<ThemeRow> princessRows();
std::vector<ThemeRow> teenPackRows();
ThemeRow legacyMermaid();

}  // namespace frk::theme
