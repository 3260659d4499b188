#pragma once
// The generated pack archives unpacked the way a finished download leaves them, for tests that need
// pack movies on disk.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "packs/pack_table.h"
#include "tests/support/scratch_dir.h"
#include "themes/theme_catalogue.h"
#include "tools/packinstall/pack_install.h"

namespace frk::packs_test {

inline std::filesystem::path archivePath(const packs::PackRow& pack) {
  return std::filesystem::path(FRK_ASSETS_DIR) / "packs" / std::string(pack.serverFile);
}

// Unpacks all three archives into `storage`, an app storage folder.
inline void installAllPacks(const std::filesystem::path& storage) {
  for (const auto& pack : packs::kPacks) {
    std::string why;
    EXPECT_TRUE(packinstall::installArchive(archivePath(pack), storage, why)) << why;
  }
}

// One storage folder per test process holding all three packs, removed when the process ends: every
// test runs in a process of its own, and each folder holds all three packs.
inline const std::filesystem::path& installedStorage() {
  static const std::filesystem::path dir = [] {
    auto d = testing::scratchDir("packs");
    installAllPacks(d);
    return d;
  }();
  return dir;
}

// Where a pack theme's movie lies once its pack is installed; empty for a theme of no pack.
inline std::filesystem::path installedMovie(const std::string& themeId) {
  const packs::PackRow* pack = packs::packOf(theme::catalogueIndexOf(themeId));
  return pack ? installedStorage() / packs::packMoviePath(*pack, themeId) : std::filesystem::path();
}

}  // namespace frk::packs_test
