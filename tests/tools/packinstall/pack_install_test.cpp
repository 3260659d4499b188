// The unpacking that tests and headless runs install the generated pack archives with.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <string>

#include "packs/pack_table.h"
#include "tests/support/installed_packs.h"
#include "tests/support/scratch_dir.h"
#include "tools/packinstall/pack_install.h"

using namespace frk;
using namespace frk::packs;
namespace fs = std::filesystem;

namespace {
fs::path freshDir(const std::string& tag) { return frk::testing::scratchDir(tag); }
}  // namespace

// Installs a real pack archive first, then builds one archive per bad entry name and expects each
// to be refused whole.
TEST(PackInstall, UnpacksIntoThePackFolderAndRefusesAnEntryThatWouldLandOutside) {
  const fs::path storage = freshDir("install");
  std::string why;
  ASSERT_TRUE(packinstall::installArchive(packs_test::archivePath(kPacks[0]), storage, why)) << why;
  EXPECT_TRUE(fs::is_regular_file(storage / packMoviePath(kPacks[0], "teenpopdressup")));

  // Three ways out: climbing at once, climbing after a proper first folder (one level down, two
  // up), and an absolute path.
  for (const char* bad : {"../escaped.fmv", "velvoria_v2/../../escaped.fmv", "/tmp/escaped.fmv"}) {
    const fs::path archive = freshDir("badzip") / "bad.zip";
    int err = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    static const char kText[] = "x";
    // The good entry comes first, so an installer that wrote entries while still checking them
    // would leave this one behind.
    zip_file_add(za, "velvoria_v2/first.fmv", zip_source_buffer(za, kText, 1, 0), 0);
    ASSERT_GE(zip_file_add(za, bad, zip_source_buffer(za, kText, 1, 0), 0), 0) << bad;
    // libzip reads the buffers and writes the archive only on close, so kText has to live until
    // here.
    ASSERT_EQ(zip_close(za), 0);
    const fs::path target = freshDir("target");
    // The storage is a folder below target, so an entry climbing one level lands in target, where
    // the emptiness check sees it.
    EXPECT_FALSE(packinstall::installArchive(archive, target / "storage", why)) << bad;
    EXPECT_NE(why.find("would land outside the pack storage"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_empty(target)) << bad;  // nothing written, not even the good entry
  }
}
