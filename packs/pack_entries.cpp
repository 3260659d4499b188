#include "packs/pack_entries.h"

#include <string_view>

#include "platform/movie/movie_file.h"
#include "platform/services/entry_path.h"

namespace frk::packs {

namespace {

// C0 controls (the NUL byte among them), DEL, and the C1 controls as UTF-8 spells them (U+0080 to
// U+009F): none belongs in a file name, and each could forge a line or a name where it is shown.
bool hasControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xE0) == 0x80) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> entryInPack(const ZipEntry& entry, const PackRow& pack, std::string* why) {
  auto no = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (entry.symlink) return no("a symbolic link");
  if (entry.directory) return no("a folder");
  if (entry.special) return no("not a regular file");
  if (hasControlCharacter(entry.name)) return no("a control character in its name");
  const std::string folder(pack.folder);
  const auto inside = entryPathInside(entry.name, folder);
  if (!inside) return no("outside the pack's folder");
  const std::string file = inside->substr(folder.size() + 1);
  if (file.find('/') != std::string::npos) return no("in a folder below the pack's folder");
  const std::string_view extension = kMovieExtension;
  if (file.size() <= extension.size() || !file.ends_with(extension)) return no("not a theme movie");
  return file;
}

}  // namespace frk::packs
