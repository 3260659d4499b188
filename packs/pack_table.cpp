#include "packs/pack_table.h"

#include "platform/movie/movie_file.h"

namespace frk::packs {

static_assert([] {
  for (const auto& p : kPacks)
    if (p.themes != p.lastIndex - p.firstIndex + 1) return false;
  for (std::size_t i = 1; i < kPacks.size(); ++i)
    if (kPacks[i].firstIndex != kPacks[i - 1].lastIndex + 1) return false;
  return true;
}());

const PackRow* packOf(int index) {
  for (const auto& p : kPacks)
    if (index >= p.firstIndex && index <= p.lastIndex) return &p;
  return nullptr;
}

std::string storedZipPath(const PackRow& pack) { return std::string(kStorageBase) + std::string(pack.storedZip); }

std::string storedZipPartPath(const PackRow& pack) { return storedZipPath(pack) + ".part"; }

std::string packFolderPath(const PackRow& pack) { return std::string(kStorageBase) + std::string(pack.folder); }

std::string packMoviePath(const PackRow& pack, std::string_view themeId) {
  return packFolderPath(pack) + "/" + std::string(themeId) + kMovieExtension;
}

}  // namespace frk::packs
