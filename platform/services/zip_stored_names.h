#pragma once
// What a zip archive's end records declare and the entry names of its central directory byte for byte,
// read from the archive itself: libzip hands a NUL byte inside a name over as a space, so only the
// stored bytes show one; and it reads every directory an end record names before it says how many
// entries there are, so a cap on them must be checked first.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace frk {

struct StoredEntryName {
  std::string name;               // as the central directory holds it
  bool unicodePathField = false;  // it also carries a Unicode Path extra field, whose name may be used instead
};

// Reads `out.size()` bytes of the archive at `offset`; false when they are not all there.
using ArchiveReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> out)>;
using StoredNamesCheck = std::function<bool(const std::vector<StoredEntryName>&)>;

// The reads of an archive in memory (which must outlive them), or of an open file's stream.
ArchiveReadAt archiveReadAt(std::span<const std::uint8_t> archive);
ArchiveReadAt archiveReadAt(std::istream& archive);

struct DeclaredDirectory {
  std::uint64_t entries = 0;  // the most entries any end record declares
  std::uint64_t bytes = 0;    // the largest central directory any of them declares, in bytes
};

// What the end records near the end of the archive declare (through its ZIP64 end record where one
// is), the largest of each over all of them: libzip tries every record it finds there, look-alikes in
// a comment too. Nullopt when there is none.
std::optional<DeclaredDirectory> declaredDirectory(std::uint64_t archiveSize, const ArchiveReadAt& readAt);
// The same of an archive in memory, or in a file (nullopt too when it cannot be read).
std::optional<DeclaredDirectory> declaredDirectory(std::span<const std::uint8_t> archive);
std::optional<DeclaredDirectory> declaredDirectory(const std::filesystem::path& archive);

// The names, in order, of the central directory that an end record near the end of the archive (the
// nearest first, a few at most) points at and that `agrees` accepts: a comment may hold what looks like
// an end record, so the caller says which directory is the one its reader saw. Nullopt when none is.
std::optional<std::vector<StoredEntryName>> storedEntryNames(std::uint64_t archiveSize, const ArchiveReadAt& readAt,
                                                             const StoredNamesCheck& agrees);

}  // namespace frk
