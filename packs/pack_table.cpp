/*
 * Checks the pack table against the theme catalogue at compile time, so the index lookup and
 * storage paths built from its rows need no such checks at run time.
 */
#include "packs/pack_table.h"

#include "platform/movie/movie_file.h"
#include "themes/theme_catalogue.h"

namespace frk::packs {

static_assert([] {
  for (const auto& p : kPacks)
    if (p.themes != p.lastIndex - p.firstIndex + 1) return false;
  // Both ends belong to a range, so a row ending at 9 needs the next to start at 10; packOf then
  // matches one row at most.
  for (std::size_t i = 1; i < kPacks.size(); ++i)
    if (kPacks[i].firstIndex != kPacks[i - 1].lastIndex + 1) return false;
  return true;
}());

// The table's packs, in order, hold exactly the catalogue's themes of its packs First, Second and Third,
// and a pack carries art only exactly when its themes have no row.
static_assert([] {
  for (std::size_t i = 0; i < theme::kCatalogue.size(); ++i) {
    const theme::CatalogueEntry& entry = theme::kCatalogue[i];
    const auto pack = static_cast<std::size_t>(entry.pack);
    if (pack > kPacks.size()) return false;
    for (std::size_t p = 0; p < kPacks.size(); ++p) {
      const bool inRange = static_cast<int>(i) >= kPacks[p].firstIndex && static_cast<int>(i) <= kPacks[p].lastIndex;
      // Catalogue packs count from 1, rows from 0: a theme of pack 2 must lie in the range of
      // kPacks[1] alone, one of pack 0 in none.
      if (inRange != (pack == p + 1)) return false;
      if (inRange && kPacks[p].artOnly != (entry.family == theme::Family::None)) return false;
    }
  }
  return true;
}());

const PackRow* packOf(int index) {
  for (const auto& p : kPacks)
    if (index >= p.firstIndex && index <= p.lastIndex) return &p;
  return nullptr;
}

std::string storedZipPath(const PackRow& pack) { return std::string(kStorageBase) + std::string(pack.storedZip); }

std::string storedZipPartPath(const PackRow& pack) { return storedZipPath(pack) + ".part"; }

// Must not end in a slash: stagingFolderPath appends its suffix here to name a sibling folder.
std::string packFolderPath(const PackRow& pack) { return std::string(kStorageBase) + std::string(pack.folder); }

std::string packMoviePath(const PackRow& pack, std::string_view themeId) {
  return packFolderPath(pack) + "/" + std::string(themeId) + kMovieExtension;
}

}  // namespace frk::packs
