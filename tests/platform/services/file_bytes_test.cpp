// Whole-file reads refuse what they cannot bound: too large a file, and anything that is not a regular
// file, without waiting on it.
#include "platform/services/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "tests/support/temp_dir.h"

namespace frk {
namespace {

// One way a path can be unreadable: make builds it in the test's folder, and why is a piece of
// text the reported reason must contain.
struct Unreadable {
  const char* name;
  std::function<std::filesystem::path(const test::TempDir&)> make;
  const char* why;
};

TEST(ReadFileBytes, RefusesWhatItCannotBoundWithTheReason) {
  test::TempDir dir;
  for (const Unreadable& c :
       {Unreadable{"Missing", [](const auto& d) { return d / "none"; }, "cannot open"},
        Unreadable{"Folder", [](const auto& d) { return d.path(); }, "a folder, not a file"},
        Unreadable{"Fifo",
                   [](const auto& d) {
                     ::mkfifo((d / "pipe").c_str(), 0600);
                     return d / "pipe";
                   },
                   "not a regular file"},
        Unreadable{"Device", [](const auto&) { return std::filesystem::path("/dev/zero"); }, "not a regular file"},
        Unreadable{"TooLarge",
                   [](const auto& d) {
                     // resize_file works only on a file that exists, so one byte is written first.
                     test::writeText(d / "big", "x");
                     std::filesystem::resize_file(d / "big", 1001);  // sparse: nothing written
                     return d / "big";
                   },
                   "larger than 1000 bytes"}}) {
    std::string why;
    EXPECT_FALSE(readFileBytes(c.make(dir), 1000, &why)) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  // Exactly the limit is still accepted; the "TooLarge" case above is one byte more.
  test::writeText(dir / "ok", std::string(1000, 'y'));
  const auto bytes = readFileBytes(dir / "ok", 1000);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 1000u);
}

TEST(UnfinishedWrites, TheirTemporaryFilesAreRemovedAndNothingElse) {
  test::TempDir dir;
  // The pattern is a leading dot, then ".tmp-" and six letters or digits. The files lie at
  // different depths, so the search has to go into subfolders.
  const std::string temps[] = {".prefs.json.tmp-a1B2c3", "packs/x/.theme.fmv.tmp-ZZZZZZ", "shots/.a.png.tmp-000000"};
  // Near misses: ".prefs.json.tmp-12345" has five characters after the dash instead of six, and
  // "a.tmp-abcdef" has no leading dot.
  const std::string kept[] = {"prefs.json", ".hidden", ".prefs.json.tmp-12345", "tmp-abcdef", "a.tmp-abcdef"};
  for (const auto& t : temps) test::writeText(dir / t, "half a file");
  for (const auto& k : kept) test::writeText(dir / k, "keep");
  // A temporary-looking name that is a folder, or reached only through a symlink, is left alone.
  std::filesystem::create_directories(dir / ".dir.tmp-abcdef");
  // This folder is outside the one being swept and is joined to it only by the link, so a sweep
  // that follows directory symlinks would delete the file in it.
  test::TempDir other;
  test::writeText(other / ".far.tmp-abcdef", "not ours");
  std::filesystem::create_directory_symlink(other.path(), dir / "link");

  const RemovedFiles removed = removeUnfinishedWrites(dir.path());
  EXPECT_EQ(removed.files, 3u);
  // The text is 11 bytes long, so three files give 33.
  EXPECT_EQ(removed.bytes, 3 * std::string("half a file").size());
  for (const auto& t : temps) EXPECT_FALSE(std::filesystem::exists(dir / t)) << t;
  for (const auto& k : kept) EXPECT_TRUE(std::filesystem::exists(dir / k)) << k;
  EXPECT_TRUE(std::filesystem::exists(dir / ".dir.tmp-abcdef"));
  EXPECT_TRUE(std::filesystem::exists(other / ".far.tmp-abcdef"));
}

}  // namespace
}  // namespace frk
