/*
 * Reads zip end records and central directories straight from the archive's bytes, through a
 * callback that serves memory and file streams alike. A search starts by loading the tail of the
 * archive, walks the end record signatures in it from the end backwards, and follows each to the
 * directory it describes. One query keeps the largest figures declared; the other parses
 * directories until the caller accepts one. Offsets and lengths come from the archive, so they are
 * checked against the real size before a directory is loaded or a name copied.
 */
#include "platform/services/zip_stored_names.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace frk {

namespace {

// Written as `little` returns them: the bytes 50 4B 05 06 in the archive read as 0x06054b50.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
// Sizes of the fixed parts; names, extra fields and comments come on top. A directory entry
// therefore takes at least 46 bytes.
constexpr std::size_t kEndSize = 22, kZip64LocatorSize = 20, kZip64EndSize = 56, kCentralSize = 46;
// The comment's length is a 16-bit field, which bounds how far from the end the end record can
// begin.
constexpr std::uint64_t kMaxComment = 0xFFFF;
constexpr std::uint16_t kUnicodePathField = 0x7075;
// End records tried before giving up: an archive has one; a comment may add a few look-alikes.
constexpr int kMostEndRecords = 8;

// Reads a little-endian number of up to 8 bytes, from the last byte down: 34 12 gives 0x12, then
// 0x1234.
std::uint64_t little(const std::uint8_t* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

struct Directory {
  std::uint64_t offset = 0, size = 0, entries = 0;
};

// What the end record at `at` names, through the ZIP64 end record when a locator precedes it.
std::optional<Directory> directoryOf(const std::uint8_t* end, std::uint64_t at, const ArchiveReadAt& readAt) {
  Directory d{little(end + 16, 4), little(end + 12, 4), little(end + 10, 2)};
  std::uint8_t locator[kZip64LocatorSize];
  // The locator lies directly before the end record. Without room for one, or without its
  // signature, the end record's own figures stand.
  if (at < kZip64LocatorSize || !readAt(at - kZip64LocatorSize, locator) ||
      little(locator, 4) != kZip64LocatorSignature)
    return d;
  std::uint8_t end64[kZip64EndSize];
  // Once a locator is present its ZIP64 record must be readable; there is no return to the smaller
  // fields.
  if (!readAt(little(locator + 8, 8), end64) || little(end64, 4) != kZip64EndSignature) return std::nullopt;
  return Directory{little(end64 + 48, 8), little(end64 + 40, 8), little(end64 + 32, 8)};
}

std::optional<std::vector<StoredEntryName>> namesIn(const Directory& d, std::uint64_t archiveSize,
                                                    const ArchiveReadAt& readAt) {
  // Subtracting avoids an overflow that offset + size could cause: at offset 90 of 100, a size of
  // 20 exceeds the 10 left. The entry count is held to what fits, so 100 bytes allow 2 entries,
  // and the reserve below stays in proportion.
  if (d.offset > archiveSize || d.size > archiveSize - d.offset || d.entries > d.size / kCentralSize)
    return std::nullopt;
  std::vector<std::uint8_t> cd(d.size);
  if (!readAt(d.offset, cd)) return std::nullopt;
  std::vector<StoredEntryName> names;
  names.reserve(d.entries);
  std::size_t p = 0;
  for (std::uint64_t i = 0; i < d.entries; ++i) {
    // `p` never passes cd.size(), as `next` was checked in the round before, so this subtraction
    // cannot wrap.
    if (cd.size() - p < kCentralSize || little(&cd[p], 4) != kCentralSignature) return std::nullopt;
    const std::size_t nameLen = little(&cd[p + 28], 2), extraLen = little(&cd[p + 30], 2),
                      commentLen = little(&cd[p + 32], 2);
    // With p = 0, a name of 5, an extra part of 9 and no comment, the name is at 46, the extra
    // part at 51 and the next entry at 60.
    const std::size_t nameAt = p + kCentralSize, extraAt = nameAt + nameLen, next = extraAt + extraLen + commentLen;
    if (next > cd.size()) return std::nullopt;
    StoredEntryName e;
    e.name.assign(reinterpret_cast<const char*>(&cd[nameAt]), nameLen);
    // Each extra field is a 2-byte id, a 2-byte length and its data; a length that runs past the
    // extra part ends the walk.
    for (std::size_t q = extraAt; q + 4 <= extraAt + extraLen;) {
      const std::size_t id = little(&cd[q], 2), len = little(&cd[q + 2], 2);
      if (id == kUnicodePathField) e.unicodePathField = true;
      q += 4 + len;
    }
    names.push_back(std::move(e));
    p = next;
  }
  return names;
}

// The last bytes of the archive, where its end records lie.
struct Tail {
  std::uint64_t at = 0;  // where the tail begins in the archive
  std::vector<std::uint8_t> bytes;
};

std::optional<Tail> tailOf(std::uint64_t archiveSize, const ArchiveReadAt& readAt) {
  if (archiveSize < kEndSize) return std::nullopt;
  Tail t;
  // At most 22 + 65535 = 65557 bytes: an archive of 100000 gives a tail from 34443, one of 1000 is
  // taken whole.
  t.at = archiveSize - std::min(archiveSize, kEndSize + kMaxComment);
  t.bytes.resize(archiveSize - t.at);
  if (!readAt(t.at, t.bytes)) return std::nullopt;
  return t;
}

// Calls `each(record, offset)` for every end record signature in the tail, nearest the end first, until
// it returns false.
template <class Each>
void forEachEndRecord(const Tail& tail, Each each) {
  // The test decrements before the body runs, so the first place tried is size - 22 and the last
  // is 0, without wrapping. A full 22 bytes follow each place, and tailOf refuses archives too
  // short for that.
  for (std::size_t at = tail.bytes.size() - kEndSize + 1; at-- > 0;)
    if (little(&tail.bytes[at], 4) == kEndSignature && !each(&tail.bytes[at], tail.at + at)) return;
}

}  // namespace

std::optional<DeclaredDirectory> declaredDirectory(std::uint64_t archiveSize, const ArchiveReadAt& readAt) {
  const auto tail = tailOf(archiveSize, readAt);
  if (!tail) return std::nullopt;
  std::optional<DeclaredDirectory> largest;
  forEachEndRecord(*tail, [&](const std::uint8_t* end, std::uint64_t at) {
    // A ZIP64 end record that cannot be read makes libzip refuse the archive at once.
    if (const auto d = directoryOf(end, at, readAt)) {
      if (!largest) largest.emplace();
      // The two maxima are independent: records of 3 entries in 200 bytes and 2 entries in 500
      // give 3 and 500.
      largest->entries = std::max(largest->entries, d->entries);
      largest->bytes = std::max(largest->bytes, d->size);
    }
    return true;
  });
  return largest;
}

ArchiveReadAt archiveReadAt(std::span<const std::uint8_t> archive) {
  // The span is copied into the callback, but not the bytes it points at.
  return [archive](std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset > archive.size() || out.size() > archive.size() - offset) return false;
    std::memcpy(out.data(), archive.data() + offset, out.size());
    return true;
  };
}

ArchiveReadAt archiveReadAt(std::istream& archive) {
  return [&archive](std::uint64_t offset, std::span<std::uint8_t> out) {
    // A short read leaves the stream in a failed state, in which later seeks and reads would fail
    // as well, so it is cleared first.
    archive.clear();
    archive.seekg(std::streamoff(offset));
    archive.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
    return archive.gcount() == std::streamsize(out.size());
  };
}

std::optional<DeclaredDirectory> declaredDirectory(std::span<const std::uint8_t> archive) {
  return declaredDirectory(archive.size(), archiveReadAt(archive));
}

std::optional<DeclaredDirectory> declaredDirectory(const std::filesystem::path& archive) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(archive, ec);
  std::ifstream in(archive, std::ios::binary);
  if (ec || !in) return std::nullopt;
  return declaredDirectory(size, archiveReadAt(in));
}

std::optional<std::vector<StoredEntryName>> storedEntryNames(std::uint64_t archiveSize, const ArchiveReadAt& readAt,
                                                             const StoredNamesCheck& agrees) {
  const auto tail = tailOf(archiveSize, readAt);
  if (!tail) return std::nullopt;
  std::optional<std::vector<StoredEntryName>> found;
  int tried = 0;
  forEachEndRecord(*tail, [&](const std::uint8_t* end, std::uint64_t at) {
    // Unreadable records count too: the ninth signature ends the search.
    if (++tried > kMostEndRecords) return false;
    if (const auto directory = directoryOf(end, at, readAt)) {
      auto names = namesIn(*directory, archiveSize, readAt);
      // `agrees` sees only directories that parsed in full, and the first one it accepts stops the
      // walk.
      if (names && agrees(*names)) found = std::move(names);
    }
    return !found;
  });
  return found;
}

}  // namespace frk
