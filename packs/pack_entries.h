#pragma once
// Which entries of a pack's archive are unpacked, and where: a theme-movie file (its name holds the
// movie extension with its dot) whose name, with its "." and ".." steps resolved, lies inside the pack's
// own folder. Folders, links, other files and names that lead anywhere else are passed over.

#include <optional>
#include <string>

#include "packs/pack_table.h"
#include "platform/services/zip_reader.h"

namespace frk::packs {

// The entry's path below the pack folder ("StrawberryDressup.fmv"), or nullopt with the reason in `why`.
std::optional<std::string> entryInPack(const ZipEntry& entry, const PackRow& pack, std::string* why = nullptr);

}  // namespace frk::packs
