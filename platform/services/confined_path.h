#pragma once
// Paths that must stay inside a folder: relative, without "..", without NUL bytes, and with no symlink
// along the way that leads outside (dangling ones included). What does not exist yet has no links, so
// a later write to the path lands inside too.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace frk {

// `root` joined with the normalised `rel` ("." or "" parts dropped, so "." names the root), or nullopt
// with the reason in `why`. `root` should be canonical.
std::optional<std::filesystem::path> confinedPath(const std::filesystem::path& root, std::string_view rel,
                                                  std::string* why = nullptr);

// Whether `p` is `root` or lies below it, comparing whole components.
bool isInsideFolder(const std::filesystem::path& p, const std::filesystem::path& root);

}  // namespace frk
