/*
 * Fills the catalogue's lists from the theme data and maps a theme index to its pack row. The
 * folder and border lookups go through nearestPack, while riggedByShell needs an exact match and
 * is false without one.
 */
#include "shell/catalogue.h"

#include "packs/pack_table.h"
#include "shell/data/theme_catalogue.h"

namespace frk::shell {

void Catalogue::fill() {
  const auto& ids = catalogue::themeIds();
  const auto& en = catalogue::englishNames();
  themeIds.assign(ids.begin(), ids.end());
  themeNameEng.assign(en.begin(), en.end());
  themeName = themeNameEng;
}

const packs::PackRow& nearestPack(int index) {
  if (const packs::PackRow* pack = packs::packOf(index)) return *pack;
  return index < packs::kPacks.front().firstIndex ? packs::kPacks.front() : packs::kPacks.back();
}

// The row must be an element of kPacks itself, as the position is the pointer distance from the
// first one.
std::size_t packPosition(const packs::PackRow& pack) { return static_cast<std::size_t>(&pack - packs::kPacks.data()); }

std::string packFolderFor(int index) {
  if (index <= kLastBuiltIn) return {};
  return std::string(nearestPack(index).folder);
}

std::string packBorderFor(int index) { return std::string(nearestPack(index).border); }

bool riggedByShell(int index) {
  const packs::PackRow* pack = packs::packOf(index);
  return pack && pack->artOnly;
}

}  // namespace frk::shell
