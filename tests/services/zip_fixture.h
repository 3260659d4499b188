#pragma once
// Small zip archives made with libzip for tests, and a forger of the sizes they declare.

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/file_bytes.h"

namespace frk::test {

struct ZipItem {
  enum Kind { File, Folder, Link };
  std::string name;
  std::string bytes;  // a link's target for Link
  Kind kind = File;
};

// Writes the archive to `file` (deflated entries) and returns its bytes; empty on failure.
inline std::vector<std::uint8_t> makeZip(const std::filesystem::path& file, const std::vector<ZipItem>& items) {
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return {};
  for (const ZipItem& it : items) {
    zip_int64_t i = -1;
    if (it.kind == ZipItem::Folder) {
      i = zip_dir_add(za, it.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(za, it.bytes.data(), it.bytes.size(), 0);
      i = zip_file_add(za, it.name.c_str(), src, ZIP_FL_ENC_UTF_8);
      if (i >= 0) zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 9);
    }
    if (i >= 0 && it.kind == ZipItem::Link)
      zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
  }
  if (zip_close(za) != 0) {
    zip_discard(za);
    return {};
  }
  return readFileBytes(file).value_or(std::vector<std::uint8_t>{});
}

// Rewrites the uncompressed size that the local header and the central directory declare for `name`.
inline bool forgeDeclaredSize(std::vector<std::uint8_t>& zip, const std::string& name, std::uint32_t size) {
  auto u16 = [&](std::size_t at) { return std::uint32_t(zip[at]) | std::uint32_t(zip[at + 1]) << 8; };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int b = 0; b < 4; ++b) zip[at + b] = std::uint8_t(v >> (8 * b));
  };
  int patched = 0;
  for (std::size_t at = 0; at + 46 <= zip.size(); ++at) {
    const bool local = zip[at] == 0x50 && zip[at + 1] == 0x4b && zip[at + 2] == 3 && zip[at + 3] == 4;
    const bool central = zip[at] == 0x50 && zip[at + 1] == 0x4b && zip[at + 2] == 1 && zip[at + 3] == 2;
    const std::size_t nameAt = at + (local ? 30 : 46), lenAt = at + (local ? 26 : 28);
    if (!(local || central) || nameAt + name.size() > zip.size() || u16(lenAt) != name.size() ||
        std::memcmp(&zip[nameAt], name.data(), name.size()) != 0)
      continue;
    put32(at + (local ? 22 : 24), size);
    ++patched;
  }
  return patched == 2;
}

}  // namespace frk::test
