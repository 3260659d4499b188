#pragma once
// A pack's archive grown to a given size by an incompressible entry that the installer passes over
// (a file that is not a theme movie): for downloads far larger than the generated packs, without
// movies of that size.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "packs/pack_table.h"

namespace frk::test {

// Writes, as `file`, the entries of the archive `real` (of `pack`) and one stored, not deflated, entry
// of about `bytes` noise, so that making it takes no longer than copying. False when libzip fails.
inline bool writeGrownArchive(const std::vector<std::uint8_t>& real, const packs::PackRow& pack, std::size_t bytes,
                              const std::filesystem::path& file) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* from = zip_source_buffer_create(real.data(), real.size(), 0, &error);
  zip_t* in = from ? zip_open_from_source(from, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (!in) {
    if (from) zip_source_free(from);
    return false;
  }
  zip_t* out = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  bool ok = out != nullptr;
  for (zip_int64_t i = 0; ok && i < zip_get_num_entries(in, 0); ++i) {
    zip_source_t* entry = zip_source_zip(out, in, zip_uint64_t(i), 0, 0, -1);
    ok = entry && zip_file_add(out, zip_get_name(in, zip_uint64_t(i), 0), entry, ZIP_FL_ENC_UTF_8) >= 0;
  }
  std::vector<std::uint64_t> noise(bytes / 8);
  std::mt19937_64 rng(19);
  for (auto& w : noise) w = rng();
  const std::string name = std::string(pack.folder) + "/padding.bin";
  const zip_int64_t pad =
      ok ? zip_file_add(out, name.c_str(), zip_source_buffer(out, noise.data(), noise.size() * 8, 0), 0) : -1;
  ok = ok && pad >= 0 && zip_set_file_compression(out, zip_uint64_t(pad), ZIP_CM_STORE, 0) == 0;
  ok = ok && zip_close(out) == 0;
  if (!ok && out) zip_discard(out);
  zip_discard(in);
  return ok;
}

}  // namespace frk::test
