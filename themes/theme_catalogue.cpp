#include "themes/theme_catalogue.h"

namespace frk::theme {
namespace {

constexpr bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Ids are words of letters and digits, each its own; every theme has an English name, and either a row
// or a pack whose movies carry art only.
constexpr bool entriesAreWellFormed() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    const CatalogueEntry& e = kCatalogue[i];
    if (e.id.empty() || e.englishName.empty()) return false;
    for (char c : e.id)
      if (!isLetterOrDigit(c)) return false;
    if (e.family == Family::None && e.pack == Pack::None) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kCatalogue[j].id == e.id) return false;
  }
  return true;
}
static_assert(entriesAreWellFormed());

}  // namespace
}  // namespace frk::theme
