#pragma once
// Puts a pack in place the way a finished download leaves it, for tests and headless runs: the pack
// archive unpacked by the app's own installer into the app storage's pack folder. Stricter than the
// app: an archive with an entry whose name is absolute or climbs out with ".." is refused before
// anything is written.

#include <filesystem>
#include <string>

namespace frk::packinstall {

// Unpacks `archive` under `storage` (the app storage folder: the entries land in its storage base).
bool installArchive(const std::filesystem::path& archive, const std::filesystem::path& storage, std::string& why);

}  // namespace frk::packinstall
