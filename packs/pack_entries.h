#pragma once
// Which entries of a pack's archive are unpacked, and where: a regular file whose name, with its "."
// and ".." steps resolved, is the pack's own folder and one file name ending in the movie extension.
// Folders, links, special files, names holding a control character (a NUL byte, a newline, a tab, an
// escape, DEL), other files, files in folders below the pack folder and names that lead anywhere else
// are passed over.

#include <optional>
#include <string>

#include "packs/pack_table.h"
#include "platform/services/zip_reader.h"

namespace frk::packs {

// The entry's file name in the pack folder ("StrawberryDressup.fmv"), or nullopt with the reason in `why`.
std::optional<std::string> entryInPack(const ZipEntry& entry, const PackRow& pack, std::string* why = nullptr);

}  // namespace frk::packs
