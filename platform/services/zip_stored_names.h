#pragma once
// The entry names of a zip archive's central directory byte for byte, read from the archive itself:
// libzip hands a NUL byte inside a name over as a space, so only the stored bytes show one.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace frk {

struct StoredEntryName {
  std::string name;              // as the central directory holds it
  bool unicodePathField = false;  // it also carries a Unicode Path extra field, whose name may be used instead
};

// Reads `out.size()` bytes of the archive at `offset`; false when they are not all there.
using ArchiveReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> out)>;
using StoredNamesCheck = std::function<bool(const std::vector<StoredEntryName>&)>;

// The names, in order, of the central directory that an end record near the end of the archive (the
// nearest first, a few at most) points at and that `agrees` accepts: a comment may hold what looks like
// an end record, so the caller says which directory is the one its reader saw. Nullopt when none is.
std::optional<std::vector<StoredEntryName>> storedEntryNames(std::uint64_t archiveSize, const ArchiveReadAt& readAt,
                                                             const StoredNamesCheck& agrees);

}  // namespace frk
