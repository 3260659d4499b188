#pragma once
// Puts a pack in place the way a finished download leaves it: the pack archive unpacked into the app
// storage's pack folder. For tests and headless runs; the app's own download and installation are not
// this. Every entry must stay inside the storage base: an archive with an absolute name or one that
// climbs out with ".." is refused before anything is written.

#include <filesystem>
#include <string>

namespace frk::packinstall {

// Unpacks `archive` under `storage` (the app storage folder: the entries land in its storage base).
bool installArchive(const std::filesystem::path& archive, const std::filesystem::path& storage, std::string& why);

}  // namespace frk::packinstall
