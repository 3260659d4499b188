// A file written piece by piece stays only once it is finished: a failed write, or a sink dropped before
// the end, leaves nothing behind.
#include "platform/services/file_sink.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kPiece(1000, 'p');

TEST(FileSink, KeepsTheFileOnlyWhenEveryPieceWasWrittenAndItWasFinished) {
  test::TempDir dir;
  struct Case {
    const char* name;
    int pieces;
    int failAt;   // the append that fails as on a full disk; -1 for none
    bool finish;  // finish() is called after the pieces
    bool kept;
  };
  const Case cases[] = {
      {"finished", 3, -1, true, true},
      {"empty and finished", 0, -1, true, true},
      {"dropped before the end", 3, -1, false, false},
      {"a write fails mid-way", 3, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "archive.zip.part";
    {
      bool diskFull = false;  // for the one append that fails
      auto sink = FileSink::create(file, nullptr, [&](const fs::path& p) { return diskFull && p == file; });
      ASSERT_TRUE(sink);
      for (int i = 0; i < c.pieces; ++i) {
        if (i == c.failAt) diskFull = true;
        std::string why;
        const bool ok = sink->append(kPiece, &why);
        diskFull = false;
        // The failed one, and every one after it, fail; the half-written file is gone at once.
        EXPECT_EQ(ok, c.failAt < 0 || i < c.failAt) << i;
        EXPECT_EQ(why.empty(), ok) << i;
        EXPECT_TRUE(ok || !fs::exists(file)) << i;
      }
      if (c.finish) {
        EXPECT_EQ(sink->finish(), c.kept);
      }
    }
    ASSERT_EQ(fs::exists(file), c.kept);
    if (c.kept) {
      EXPECT_EQ(fs::file_size(file), std::uint64_t(c.pieces) * kPiece.size());
    }
    fs::remove(file);
  }
}

TEST(FileSink, NeverTakesOverAFileThatIsThere) {
  test::TempDir dir;
  test::writeText(dir / "there", "old");
  std::string why;
  EXPECT_FALSE(FileSink::create(dir / "there", &why));
  EXPECT_NE(why.find("already exists"), std::string::npos) << why;
  EXPECT_EQ(test::readText(dir / "there"), "old");
  EXPECT_FALSE(FileSink::create(dir / "no-folder" / "file", &why));
}

}  // namespace
}  // namespace frk
