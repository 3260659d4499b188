/*
 * Splits the catalogue's rows into two lists at compile time, so that index i means the same theme
 * in both.
 */
#include "shell/data/theme_catalogue.h"

namespace frk::catalogue {
namespace {

// The member pointer chooses which field is copied, such as id for kIds.
constexpr std::array<std::string_view, kThemeCount> column(std::string_view theme::CatalogueEntry::*field) {
  std::array<std::string_view, kThemeCount> out{};
  for (std::size_t i = 0; i < kThemeCount; ++i) out[i] = theme::kCatalogue[i].*field;
  return out;
}

constexpr auto kIds = column(&theme::CatalogueEntry::id);
constexpr auto kEnglishNames = column(&theme::CatalogueEntry::englishName);

}  // namespace

const std::array<std::string_view, kThemeCount>& themeIds() { return kIds; }

const std::array<std::string_view, kThemeCount>& englishNames() { return kEnglishNames; }

}  // namespace frk::catalogue
