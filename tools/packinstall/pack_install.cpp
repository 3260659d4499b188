/*
 * Installs one pack archive into a storage folder by running the pack installer to its end in a
 * single call. The archive is read into memory, its entry names are checked and its pack is
 * identified before the installer exists, so a refusal at those stages unpacks nothing. Each
 * failure returns false with the reason in `why`.
 */
#include "tools/packinstall/pack_install.h"

#include <vector>

#include "packs/pack_installer.h"
#include "packs/pack_table.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/zip_reader.h"
#include "shell/data/theme_catalogue.h"

namespace frk::packinstall {

namespace fs = std::filesystem;

namespace {
// Relative, and not climbing out of where it is unpacked.
bool staysInside(const std::string& name) {
  if (name.empty()) return false;
  // Normalising first resolves inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  const fs::path p = fs::path(name).lexically_normal();
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The pack whose folder the archive's first entry lies in.
const packs::PackRow* packOfEntries(const ZipReader& zip) {
  if (zip.entries().empty()) return nullptr;
  const std::string first = zip.entries().front().name;
  for (const auto& pack : packs::kPacks)
    if (first.starts_with(std::string(pack.folder) + "/")) return &pack;
  return nullptr;
}
}  // namespace

bool installArchive(const fs::path& archive, const fs::path& storage, std::string& why) {
  Trace trace;  // the tool's own lines, on stderr
  std::string error;
  auto bytes = readFileBytes(archive, kMaxReadBytes, &error);
  auto zip = bytes ? ZipReader::openBytes(*bytes, trace, &error) : nullptr;
  if (!zip) return why = "cannot open " + archive.string() + ": " + error, false;
  for (const ZipEntry& e : zip->entries())
    if (!staysInside(e.name))
      return why = archive.string() + ": the entry \"" + e.name + "\" would land outside the pack storage", false;
  const packs::PackRow* pack = packOfEntries(*zip);
  if (!pack) return why = archive.string() + ": not a pack archive", false;

  std::vector<std::string> ids;
  // Both ends are included, so indexes 4 to 6 give three ids; they must be valid positions in the
  // catalogue.
  for (int i = pack->firstIndex; i <= pack->lastIndex; ++i) ids.emplace_back(catalogue::themeIds()[std::size_t(i)]);
  const FileWriter files;
  AppStorage store(storage, files, trace);
  packs::PackInstaller::Limits limits;
  // No frame waits on this tool, so one step gets a huge time budget.
  limits.frameBudgetMs = 1e9;
  packs::PackInstaller installer(store, *pack, std::move(ids), limits);
  // The bytes are moved away here, so the archive must be fully examined before this point. If
  // opening fails, the installer's own state is taken and reported below.
  auto state = installer.open(std::move(*bytes)) ? installer.step() : installer.state();
  while (state == packs::PackInstaller::State::Writing || state == packs::PackInstaller::State::Flushing)
    state = installer.step();
  if (state != packs::PackInstaller::State::Done) return why = archive.string() + ": " + installer.failure(), false;
  return true;
}

}  // namespace frk::packinstall
