#pragma once
// Small zip archives made with libzip for tests, and forgers of what their headers declare.

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/file_bytes.h"

namespace frk::test {

// Words of libzip's own messages, which a reason written for people never shows.
inline constexpr const char* kLibzipWords[] = {"File already exists", "No such file", "Zip archive inconsistent",
                                               "Not a zip"};

struct ZipItem {
  enum Kind { File, Folder, Link, Fifo };
  std::string name;
  std::string bytes;  // a link's target for Link
  Kind kind = File;
  // When set, both headers carry a Unicode Path extra field with this name, as Info-ZIP's zip writes for
  // names beyond ASCII.
  std::string unicodePath = {};
};

// Rewrites an archive without a comment to end as a ZIP64 one does: a ZIP64 end record and its locator
// before the end record, whose own fields then only say "see the ZIP64 record". Empty when it has a comment.
inline std::vector<std::uint8_t> withZip64End(const std::vector<std::uint8_t>& zip) {
  if (zip.size() < 22) return {};
  const std::size_t end = zip.size() - 22;
  auto get = [&](std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int b = n - 1; b >= 0; --b) v = v << 8 | zip[at + b];
    return v;
  };
  if (get(end, 4) != 0x06054b50) return {};
  std::vector<std::uint8_t> out(zip.begin(), zip.begin() + std::ptrdiff_t(end));
  auto put = [&](std::uint64_t v, int n) {
    for (int b = 0; b < n; ++b) out.push_back(std::uint8_t(v >> (8 * b)));
  };
  const std::uint64_t entries = get(end + 10, 2), cdSize = get(end + 12, 4), cdOffset = get(end + 16, 4);
  put(0x06064b50, 4), put(44, 8), put(45, 2), put(45, 2), put(0, 4), put(0, 4);
  put(entries, 8), put(entries, 8), put(cdSize, 8), put(cdOffset, 8);
  put(0x07064b50, 4), put(0, 4), put(end, 8), put(1, 4);
  put(0x06054b50, 4), put(0, 2), put(0, 2), put(0xFFFF, 2), put(0xFFFF, 2), put(0xFFFFFFFF, 4), put(0xFFFFFFFF, 4),
      put(0, 2);
  return out;
}

inline std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// libzip adds no Unicode Path field itself: a field of this stand-in id is added and renamed afterwards.
inline constexpr std::uint16_t kStandInField = 0x7A7A, kUnicodePathField = 0x7075;

// Writes the archive to `file` (deflated entries, and the archive comment when one is given: libzip takes
// only UTF-8 text) and returns its bytes; empty on failure.
inline std::vector<std::uint8_t> makeZip(const std::filesystem::path& file, const std::vector<ZipItem>& items,
                                         const std::string& comment = "") {
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return {};
  if (!comment.empty() && zip_set_archive_comment(za, comment.data(), zip_uint16_t(comment.size())) != 0) {
    zip_discard(za);
    return {};
  }
  std::vector<std::string> standIns;  // each stand-in field as written, its header included
  for (const ZipItem& it : items) {
    zip_int64_t i = -1;
    if (it.kind == ZipItem::Folder) {
      i = zip_dir_add(za, it.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(za, it.bytes.data(), it.bytes.size(), 0);
      i = zip_file_add(za, it.name.c_str(), src, ZIP_FL_ENC_UTF_8);
      if (i >= 0) zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 9);
    }
    if (i >= 0 && (it.kind == ZipItem::Link || it.kind == ZipItem::Fifo))
      zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                       zip_uint32_t(it.kind == ZipItem::Link ? S_IFLNK | 0777 : S_IFIFO | 0644) << 16);
    if (i >= 0 && !it.unicodePath.empty()) {
      // Version 1, the CRC-32 of the name it stands for, the name.
      std::string field(5, '\1');
      const std::uint32_t crc = crc32Of(it.name);
      for (int b = 0; b < 4; ++b) field[1 + b] = char(crc >> (8 * b));
      field += it.unicodePath;
      zip_file_extra_field_set(za, zip_uint64_t(i), kStandInField, ZIP_EXTRA_FIELD_NEW,
                               reinterpret_cast<const zip_uint8_t*>(field.data()), zip_uint16_t(field.size()),
                               ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
      std::string header(4, '\0');
      header[0] = char(kStandInField & 0xFF), header[1] = char(kStandInField >> 8);
      header[2] = char(field.size() & 0xFF), header[3] = char(field.size() >> 8);
      standIns.push_back(header + field);
    }
  }
  if (zip_close(za) != 0) {
    zip_discard(za);
    return {};
  }
  auto bytes = readFileBytes(file).value_or(std::vector<std::uint8_t>{});
  if (standIns.empty()) return bytes;
  for (const std::string& field : standIns)
    for (std::size_t at = 0; at + field.size() <= bytes.size(); ++at)
      if (std::memcmp(&bytes[at], field.data(), field.size()) == 0) {
        bytes[at] = kUnicodePathField & 0xFF;
        bytes[at + 1] = kUnicodePathField >> 8;
      }
  return writeFileAtomic(file, bytes) ? bytes : std::vector<std::uint8_t>{};
}

inline void put32(std::vector<std::uint8_t>& zip, std::size_t at, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) zip[at + b] = std::uint8_t(v >> (8 * b));
}

// Calls `patch(at, local)` on the local header and the central directory record of `name` (`at` is the
// record's first byte); true when both were found.
template <class Patch>
bool patchHeadersOf(std::vector<std::uint8_t>& zip, const std::string& name, Patch patch) {
  auto u16 = [&](std::size_t at) { return std::uint32_t(zip[at]) | std::uint32_t(zip[at + 1]) << 8; };
  int patched = 0;
  for (std::size_t at = 0; at + 46 <= zip.size(); ++at) {
    const bool local = zip[at] == 0x50 && zip[at + 1] == 0x4b && zip[at + 2] == 3 && zip[at + 3] == 4;
    const bool central = zip[at] == 0x50 && zip[at + 1] == 0x4b && zip[at + 2] == 1 && zip[at + 3] == 2;
    const std::size_t nameAt = at + (local ? 30 : 46), lenAt = at + (local ? 26 : 28);
    if (!(local || central) || nameAt + name.size() > zip.size() || u16(lenAt) != name.size() ||
        std::memcmp(&zip[nameAt], name.data(), name.size()) != 0)
      continue;
    patch(at, local);
    ++patched;
  }
  return patched == 2;
}

// Rewrites the uncompressed size that the local header and the central directory declare for `name`.
inline bool forgeDeclaredSize(std::vector<std::uint8_t>& zip, const std::string& name, std::uint32_t size) {
  return patchHeadersOf(zip, name, [&](std::size_t at, bool local) { put32(zip, at + (local ? 22 : 24), size); });
}

// Rewrites byte `index` of the stored name `name` in both headers (a NUL byte, say, which libzip cannot add).
inline bool forgeNameByte(std::vector<std::uint8_t>& zip, const std::string& name, std::size_t index, char byte) {
  return patchHeadersOf(zip, name,
                        [&](std::size_t at, bool local) { zip[at + (local ? 30 : 46) + index] = std::uint8_t(byte); });
}

// Rewrites what the end record (of an archive without a comment) declares: the number of entries and
// the size of the central directory.
inline bool forgeEndRecord(std::vector<std::uint8_t>& zip, std::uint16_t entries, std::uint32_t directoryBytes) {
  if (zip.size() < 22) return false;
  const std::size_t end = zip.size() - 22;
  if (zip[end] != 0x50 || zip[end + 1] != 0x4b || zip[end + 2] != 5 || zip[end + 3] != 6) return false;
  for (const std::size_t at : {end + 8, end + 10})
    zip[at] = std::uint8_t(entries), zip[at + 1] = std::uint8_t(entries >> 8);
  put32(zip, end + 12, directoryBytes);
  return true;
}

// Rewrites what the ZIP64 end record of withZip64End() declares: the number of entries.
inline bool forgeZip64Entries(std::vector<std::uint8_t>& zip, std::uint64_t entries) {
  if (zip.size() < 22 + 20 + 56) return false;
  const std::size_t record = zip.size() - 22 - 20 - 56;
  if (zip[record] != 0x50 || zip[record + 1] != 0x4b || zip[record + 2] != 6 || zip[record + 3] != 6) return false;
  for (const std::size_t at : {record + 24, record + 32})
    for (int b = 0; b < 8; ++b) zip[at + b] = std::uint8_t(entries >> (8 * b));
  return true;
}

}  // namespace frk::test
