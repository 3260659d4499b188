/*
 * Joins the family lists and then the legacy row into one table on first use; the lookups scan it
 * from the front, so the first match wins. What they return points into that static table and
 * stays valid until the program exits.
 */
#include "themes/theme_registry.h"

namespace frk::theme {

const std::vector<ThemeRow>& allRows() {
  static const std::vector<ThemeRow> rows = [] {
    std::vector<ThemeRow> all;
    for (auto family : {bestFriendsRows(), animeRows(), animalRows(), coupleRows(), girls2Rows(), girls3Rows(),
                        girlsRows(), kissingCoupleRows(), princessRows(), kidsRows(), petsRows(), teenPackRows()})
      all.insert(all.end(), family.begin(), family.end());
    all.push_back(legacyMermaid());
    return all;
  }();
  return rows;
}

const ThemeRow* rowByPrefix(std::string_view prefix) {
  for (const auto& r : allRows())
    if (!r.legacy && r.prefix == prefix) return &r;
  return nullptr;
}

const ThemeRow* rowByThemeId(std::string_view themeId) {
  // Rows that no catalogue entry opens have an empty theme id, so an empty query would match one
  // of them.
  if (themeId.empty()) return nullptr;
  for (const auto& r : allRows())
    if (r.themeId == themeId) return &r;
  return nullptr;
}

const ThemeRow* rowByMovieFile(std::string_view stem) {
  for (const auto& r : allRows())
    if (r.movieFile == stem) return &r;
  return nullptr;
}

const ThemeRow& legacyMermaidRow() {
  for (const auto& r : allRows())
    if (r.legacy) return r;
  static const ThemeRow none;
  return none;
}

}  // namespace frk::theme
