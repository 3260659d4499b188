/*
 * Checks that storage calls taking relative paths stay within one root folder, even when symbolic
 * links in it lead elsewhere. Each test gets a new temporary tree with a root, a folder beside it
 * and three links: one leading out, one dangling and one staying inside. Path rules are tested
 * through resolve() from a table, then the reading, writing, listing and removing calls are run
 * against the same tree. Effects outside the root are checked with std::filesystem directly,
 * because the storage refuses to look there.
 */
#include "platform/services/app_storage.h"
#include "platform/loop/trace.h"

#include <gtest/gtest.h>

#include "platform/services/file_writer.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

namespace fs = std::filesystem;

class AppStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_ / "root/sub");
    fs::create_directories(tmp_ / "outside");
    fs::create_symlink(tmp_ / "outside", tmp_ / "root/out");       // a folder link leading outside
    fs::create_symlink(tmp_ / "outside/x", tmp_ / "root/dangle");  // dangling, and outside
    // A relative target is read from the folder that holds the link, so this one leads to
    // root/sub.
    fs::create_symlink("sub", tmp_ / "root/in");                   // a relative link that stays inside
    // The storage is created last, when its root already exists. It is handed `files_` and
    // `trace_`, which are declared before it and so outlive it.
    storage_ = std::make_unique<AppStorage>(tmp_ / "root", files_, trace_);
  }
  test::TempDir tmp_;
  FileWriter files_;
  Trace trace_;
  std::unique_ptr<AppStorage> storage_;
};

struct ContainmentCase {
  const char* rel;
  bool accepted;
};
void PrintTo(const ContainmentCase& c, std::ostream* os) { *os << '"' << c.rel << '"'; }

class Containment : public AppStorageTest, public ::testing::WithParamInterface<ContainmentCase> {};

TEST_P(Containment, ResolvesOnlyPathsThatStayInside) {
  const auto& c = GetParam();
  const auto p = storage_->resolve(c.rel);
  EXPECT_EQ(p.has_value(), c.accepted) << c.rel;
  if (p) {
    // rfind with position 0 can match only at the start, which makes this a test that the path
    // begins with the root.
    EXPECT_EQ(p->string().rfind(storage_->root().string(), 0), 0u) << *p;
  }
}

// "a/../b" is refused although it would end up inside, so a ".." step is not worked out but turned
// down. A path need not exist to be accepted, as "sub/deeper/new.bin" shows, and "." stands for
// the root itself.
INSTANTIATE_TEST_SUITE_P(Paths, Containment,
                         ::testing::Values(ContainmentCase{"", false}, ContainmentCase{"/etc/passwd", false},
                                           ContainmentCase{"..", false}, ContainmentCase{"a/../b", false},
                                           ContainmentCase{"sub/../../x", false},
                                           ContainmentCase{"out", false},           // symlink to outside
                                           ContainmentCase{"out/file.txt", false},  // symlinked parent
                                           ContainmentCase{"dangle", false},        // would write through it
                                           ContainmentCase{"in/file.txt", true},    // a link inside is fine
                                           ContainmentCase{"sub/deeper/new.bin", true},
                                           ContainmentCase{"./sub//a.txt", true}, ContainmentCase{".", true}));

// The length is given because a view made from the bare literal would end at the NUL and hold only
// "a".
TEST_F(AppStorageTest, RejectsEmbeddedNul) { EXPECT_FALSE(storage_->resolve(std::string_view("a\0b", 3))); }

TEST_F(AppStorageTest, WritesReadsListsAndRemoves) {
  const std::vector<std::uint8_t> bytes{1, 2, 3, 0, 255};
  ASSERT_TRUE(storage_->writeBytes("saves/slot1/data.bin", bytes));  // makes the folders
  EXPECT_TRUE(storage_->isDirectory("saves/slot1"));
  EXPECT_TRUE(storage_->exists("saves/slot1/data.bin"));
  EXPECT_EQ(storage_->readBytes("saves/slot1/data.bin"), bytes);
  // The second write is shorter than the first, so reading back a single byte shows that the old
  // content was replaced and not just written over at the front.
  ASSERT_TRUE(storage_->writeBytes("saves/slot1/data.bin", std::vector<std::uint8_t>{9}));
  EXPECT_EQ(storage_->readBytes("saves/slot1/data.bin"), std::vector<std::uint8_t>{9});
  EXPECT_EQ(storage_->list("saves/slot1"), std::vector<std::string>{"data.bin"});  // no temporary left

  ASSERT_TRUE(storage_->makeDirs("saves/slot2"));
  EXPECT_EQ(storage_->list("saves"), (std::vector<std::string>{"slot1", "slot2"}));
  ASSERT_TRUE(storage_->remove("saves"));
  EXPECT_FALSE(storage_->exists("saves"));
  // Removing something that is not there counts as success, so callers need not check first.
  EXPECT_TRUE(storage_->remove("saves"));  // already gone
}

TEST_F(AppStorageTest, RefusesWhatItCannotDo) {
  EXPECT_FALSE(storage_->readBytes("missing.bin"));
  EXPECT_FALSE(storage_->readBytes("sub"));  // a folder
  EXPECT_FALSE(storage_->writeBytes("out/escape.bin", std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(fs::exists(tmp_ / "outside/escape.bin"));
  EXPECT_FALSE(storage_->writeBytes("dangle", std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(fs::exists(tmp_ / "outside/x"));
  // Removing "." would delete the root itself. Removing "out" is refused because it resolves
  // outside, and the folder behind the link has to survive the attempt.
  EXPECT_FALSE(storage_->remove("."));
  EXPECT_TRUE(fs::exists(storage_->root()));
  EXPECT_FALSE(storage_->remove("out"));
  EXPECT_TRUE(fs::exists(tmp_ / "outside"));
  EXPECT_FALSE(storage_->list("missing"));
}

TEST_F(AppStorageTest, RemovesAFileOrALinkWhereAFolderShouldBeButNeverAFolderOrWhatALinkLeadsTo) {
  ASSERT_TRUE(storage_->writeBytes("sub/file", std::vector<std::uint8_t>{1}));
  fs::create_symlink(tmp_ / "outside", tmp_ / "root/sub/out");
  // `removed` is the wording returned for what was taken away, or nullopt when nothing was.
  struct Case {
    const char* rel;
    std::optional<std::string> removed;
  };
  const Case cases[] = {
      {"sub/file", "a file"},
      {"out", "a symbolic link"},     // leads outside: the link goes, the folder stays
      {"dangle", "a symbolic link"},  // leads nowhere
      {"sub/out", "a symbolic link"},
      {"sub", std::nullopt},      // a folder
      {"missing", std::nullopt},  // nothing there
      {"in/file", std::nullopt},  // gone already, through the link that stays inside
      {".", std::nullopt},
      {"out/inside-outside", std::nullopt},
  };
  // The order of the cases matters: "in/file" is the same file as "sub/file", which the first case
  // has already removed.
  for (const Case& c : cases) EXPECT_EQ(storage_->removeUnlessFolder(c.rel), c.removed) << c.rel;
  EXPECT_TRUE(fs::is_directory(tmp_ / "outside"));
  EXPECT_TRUE(fs::is_directory(tmp_ / "root/sub"));
  // exists() on a path follows links, so a dangling link would look absent even if still there.
  // symlink_status() looks at the link itself.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp_ / "root/out")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp_ / "root/dangle")));
}

}  // namespace
}  // namespace frk
