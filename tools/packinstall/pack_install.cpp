#include "tools/packinstall/pack_install.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "packs/pack_table.h"

namespace frk::packinstall {

namespace fs = std::filesystem;

namespace {
// Relative, and not climbing out of where it is unpacked.
bool staysInside(const std::string& name) {
  if (name.empty()) return false;
  const fs::path p = fs::path(name).lexically_normal();
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

bool installArchive(const fs::path& archive, const fs::path& storage, std::string& why) {
  int err = 0;
  std::unique_ptr<zip_t, void (*)(zip_t*)> za(zip_open(archive.c_str(), ZIP_RDONLY, &err), &zip_discard);
  if (!za) {
    why = "cannot open " + archive.string() + " (libzip error " + std::to_string(err) + ")";
    return false;
  }
  const fs::path base = storage / std::string(packs::kStorageBase);
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(za.get(), zip_uint64_t(i), 0);
    names.emplace_back(raw ? raw : "");
    if (!staysInside(names.back())) {
      why = archive.string() + ": the entry \"" + names.back() + "\" would land outside the pack storage";
      return false;
    }
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::string& name = names[std::size_t(i)];
    const fs::path target = base / fs::path(name).lexically_normal();
    std::error_code ec;
    if (name.back() == '/') {
      fs::create_directories(target, ec);
      if (ec) {
        why = "cannot make " + target.string() + ": " + ec.message();
        return false;
      }
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> in(zip_fopen_index(za.get(), zip_uint64_t(i), 0), &zip_fclose);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (ec || !in || !out) {
      why = "cannot unpack \"" + name + "\" to " + target.string();
      return false;
    }
    std::vector<char> buf(1 << 16);
    zip_int64_t n = 0;
    while ((n = zip_fread(in.get(), buf.data(), buf.size())) > 0) out.write(buf.data(), std::streamsize(n));
    if (n < 0 || !out.flush()) {
      why = "cannot unpack \"" + name + "\": " + zip_file_strerror(in.get());
      return false;
    }
  }
  return true;
}

}  // namespace frk::packinstall
