// The three pack archives, as the pack server hands them out: for each pack, its folder entry and then
// the movie of every theme of its catalogue range, in catalogue order. Entry order, times, attributes
// and compression are fixed, so every run writes the same bytes and the archives' digests can be
// configured ahead.
#include <openssl/evp.h>
#include <zip.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

#include "packs/pack_table.h"
#include "packs/rigging_table.h"
#include "platform/movie/movie_writer.h"
#include "shell/data/theme_catalogue.h"
#include "themes/theme_registry.h"
#include "tools/artgen/generators.h"

namespace frk::artgen {

namespace {

namespace fs = std::filesystem;

// 1 January 2020, 00:00, as an archive stores it (date: years since 1980, month, day; time: 0).
constexpr zip_uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
// Unix modes in octal, file type included: a folder with rwxr-xr-x and a regular file with
// rw-r--r--.
constexpr zip_uint32_t kFolderMode = 040755, kFileMode = 0100644;

// Owns the movie's bytes, which libzip reads from here without copying, so entries must outlive
// writeArchive's zip_close.
struct Entry {
  std::string name;  // "<folder>/<theme id>.fmv"
  std::string bytes;
};

// Looks for a theme row first and a rigging table second, so an id that has both gets the theme
// movie. On false, `why` names the id.
bool movieBytes(std::string_view id, std::string& bytes, std::string& why) {
  std::string error;
  if (const theme::ThemeRow* row = theme::rowByThemeId(id)) {
    bytes = serializeMovie(makeThemeMovie(*row), &error);
  } else if (const packs::RigTable* table = packs::riggingTableFor(id)) {
    bytes = serializeMovie(makePackMovie(*table), &error);
  } else {
    why = "the pack theme \"" + std::string(id) + "\" has neither a theme row nor a rigging table";
    return false;
  }
  // An empty result is how a failed serialisation shows; `error` then carries the cause.
  if (bytes.empty()) why = "cannot write the movie of \"" + std::string(id) + "\": " + error;
  return !bytes.empty();
}

// The same name, time and attributes for every run.
bool fix(zip_t* za, zip_int64_t index, zip_uint32_t mode) {
  // A negative index is a failed add and ends the chain at once, so callers can pass an add's
  // result straight in. The mode belongs in the upper 16 bits: 0100644 is 0x81A4 and becomes
  // 0x81A40000.
  return index >= 0 && zip_file_set_dostime(za, zip_uint64_t(index), kDosTime, kDosDate, 0) == 0 &&
         zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mode << 16) == 0;
}

// Builds the archive under a dotted temporary name in the target's own folder, then renames it, so
// `path` never holds a half-written archive. Each failure after the open removes the temporary
// file.
bool writeArchive(const fs::path& path, std::string_view folder, const std::vector<Entry>& entries, std::string& why) {
  const fs::path tmp = path.parent_path() / ("." + path.filename().string() + ".tmp");
  std::error_code ec;
  fs::remove(tmp, ec);
  int err = 0;
  zip_t* za = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) {
    why = "cannot create " + tmp.string() + " (libzip error " + std::to_string(err) + ")";
    return false;
  }
  bool ok = fix(za, zip_dir_add(za, std::string(folder).c_str(), ZIP_FL_ENC_GUESS), kFolderMode);
  for (const Entry& e : entries) {
    if (!ok) break;
    // The last 0 leaves the buffer with the caller: libzip neither copies nor frees it, and reads
    // it when the archive is closed.
    zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t index = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_GUESS) : -1;
    // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
    // here.
    if (src && index < 0) zip_source_free(src);
    ok = fix(za, index, kFileMode) && zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) == 0;
  }
  if (!ok) {
    // The message belongs to the archive, so it is copied before zip_discard frees it.
    why = "cannot add to " + tmp.string() + ": " + zip_strerror(za);
    zip_discard(za);
    fs::remove(tmp, ec);
    return false;
  }
  // The entries are compressed and written here, so most disk errors surface now. A failed close
  // leaves the archive open, hence the discard.
  if (zip_close(za) != 0) {
    why = "cannot write " + tmp.string() + ": " + zip_strerror(za);
    zip_discard(za);
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    why = "cannot rename " + tmp.string() + " to " + path.string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

// Gives 64 lower-case hex digits, or an empty string with `why` set when the file cannot be opened
// or the digest cannot be started.
std::string sha256Hex(const fs::path& path, std::string& why) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!f || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) {
    why = "cannot take the digest of " + path.string();
    return {};
  }
  std::vector<unsigned char> buf(1 << 16);
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f.get())) EVP_DigestUpdate(ctx.get(), buf.data(), n);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx.get(), md, &len);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) {
    // High half first: the byte 0xAF becomes "af".
    hex.push_back(kHex[md[i] >> 4]);
    hex.push_back(kHex[md[i] & 15]);
  }
  return hex;
}

}  // namespace

bool writePackArchives(const fs::path& out, std::string& why) {
  std::error_code ec;
  fs::create_directories(out / "packs", ec);
  if (ec) {
    why = "cannot make " + (out / "packs").string() + ": " + ec.message();
    return false;
  }
  const auto& ids = catalogue::themeIds();
  for (const packs::PackRow& pack : packs::kPacks) {
    std::vector<Entry> entries;
    // Both ends belong to the pack: 10 to 12 would give three movies. An index beyond the
    // catalogue makes at() throw.
    for (int i = pack.firstIndex; i <= pack.lastIndex; ++i) {
      const std::string_view id = ids.at(std::size_t(i));
      Entry e{std::string(pack.folder) + "/" + std::string(id) + kMovieExtension, {}};
      // Stops at the first failure; archives of earlier packs stay in place.
      if (!movieBytes(id, e.bytes, why)) return false;
      entries.push_back(std::move(e));
    }
    const fs::path path = out / "packs" / std::string(pack.serverFile);
    if (!writeArchive(path, pack.folder, entries, why)) return false;
    const std::string digest = sha256Hex(path, why);
    if (digest.empty()) return false;
    std::cout << "frk-artgen: " << pack.serverFile << " sha256 " << digest << "\n";
  }
  return true;
}

}  // namespace frk::artgen
