#pragma once
// Whether an archive entry's name stays inside a folder, decided on the name alone (no disk access):
// the rule an unpacker applies before it writes anything.

#include <optional>
#include <string>
#include <string_view>

namespace frk {

// The entry name as a clean relative path ("a/b/c"), when, taken with "/" between its steps and its
// "." and ".." steps resolved (empty steps count as "."), it lies strictly below `folder`, itself a clean
// relative path such as "packs/blue". Nullopt for a name that is empty, absolute, holds a backslash or a
// NUL byte, climbs above the top at any step, names the folder itself, or ends up anywhere else.
std::optional<std::string> entryPathInside(std::string_view name, std::string_view folder);

}  // namespace frk
