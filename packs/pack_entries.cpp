#include "packs/pack_entries.h"

#include "platform/movie/movie_file.h"
#include "platform/services/entry_path.h"

namespace frk::packs {

std::optional<std::string> entryInPack(const ZipEntry& entry, const PackRow& pack, std::string* why) {
  auto no = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (entry.symlink) return no("a symbolic link");
  if (entry.directory) return no("a folder");
  if (entry.name.find(kMovieExtension) == std::string::npos) return no("not a theme movie");
  const std::string folder(pack.folder);
  const auto inside = entryPathInside(entry.name, folder);
  if (!inside) return no("outside the pack's folder");
  return inside->substr(folder.size() + 1);
}

}  // namespace frk::packs
