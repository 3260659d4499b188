#pragma once
// The per-language name lists behind themeNames(), one source file each. Internal to shell/data.
//
// Each list pairs every theme id with its name, in catalogue order, and is checked against the catalogue
// when it is compiled: a name left out, added, or moved off its theme's place does not build (the
// static_assert prints the place of the first such name). The shell reads a list by catalogue index.

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/data/theme_catalogue.h"

namespace frk::l10n {

struct ThemeName {
  std::string_view themeId;
  std::string_view name;
};

using ThemeNameList = std::array<std::string_view, catalogue::kThemeCount>;

inline constexpr int kEveryThemeNamed = -1;

// The place of the first entry that is not the catalogue's theme at that place with a name (a line
// missing, extra, out of order or blank); kEveryThemeNamed when the list names every theme once, in
// catalogue order.
template <std::size_t N>
constexpr int firstMisplacedName(const std::array<ThemeName, N>& names) {
  for (std::size_t i = 0; i < N; ++i)
    if (i >= theme::kCatalogue.size() || names[i].themeId != theme::kCatalogue[i].id || names[i].name.empty())
      return static_cast<int>(i);
  return N == theme::kCatalogue.size() ? kEveryThemeNamed : static_cast<int>(N);
}

// The same for a list's static_assert, as a constant, so that a failing build prints the place.
template <const auto& Names>
inline constexpr int kFirstMisplacedName = firstMisplacedName(Names);

// The names alone, by catalogue index; for a list that firstMisplacedName() passes.
template <std::size_t N>
constexpr ThemeNameList byCatalogueIndex(const std::array<ThemeName, N>& names) {
  static_assert(N == catalogue::kThemeCount);
  ThemeNameList out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = names[i].name;
  return out;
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
