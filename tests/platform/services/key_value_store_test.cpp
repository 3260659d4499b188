/*
 * Tests named JSON stores that are edited in memory through data() and reach the disk as name.json
 * only on flush(). KeyValueStores opens them in one folder, and the tests look at that folder, or
 * open it again with a second KeyValueStores, to see what was really saved. Two kinds of bad file
 * are kept apart: one whose content is unusable is moved aside and replaced by an empty store,
 * while one that cannot be read stays put and blocks flushing.
 */
#include "platform/services/key_value_store.h"
#include "platform/loop/trace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "tests/support/deep_json.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  FileWriter files_;
  Trace trace_;
  test::TempDir tmp_;
};

TEST_F(KeyValueStoreTest, PersistsAcrossReopen) {
  {
    // The inner scope ends these stores before the folder is opened again, so the values checked
    // afterwards must come from disk.
    KeyValueStores stores(tmp_.path(), files_, trace_);
    KeyValueStore& s = stores.open("PembloPopup");
    EXPECT_TRUE(s.data().is_object());
    EXPECT_TRUE(s.data().empty());
    s.data()["count"] = 3;
    s.data()["seen"] = {"a", "b"};
    ASSERT_TRUE(s.flush());
    // Two objects for one name would each hold their own data, and the later flush would undo the
    // earlier one.
    EXPECT_EQ(&stores.open("PembloPopup"), &s);  // one object per name
  }
  KeyValueStores again(tmp_.path(), files_, trace_);
  const auto& data = again.open("PembloPopup").data();
  EXPECT_EQ(data["count"], 3);
  EXPECT_EQ(data["seen"], nlohmann::json({"a", "b"}));
}

TEST_F(KeyValueStoreTest, FailedWriteLeavesTheOldFileIntact) {
  KeyValueStores stores(tmp_.path(), files_, trace_);
  KeyValueStore& s = stores.open("prefs");
  s.data()["v"] = 1;
  ASSERT_TRUE(s.flush());
  const std::string before = test::readText(tmp_ / "prefs.json");

  // The fault is chosen by the target's file name and stays set until it is cleared below.
  files_.setFaultForTesting([](const fs::path& p) { return p.filename() == "prefs.json"; });
  s.data()["v"] = 2;
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(test::readText(tmp_ / "prefs.json"), before);
  // Exactly one entry, prefs.json itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp_.path()), fs::directory_iterator()), 1);  // no temporary

  files_.setFaultForTesting({});
  // Content nested past the bound is not written either (dumping it would recurse once a level).
  s.data()["v"] = test::deepArrays();
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(test::readText(tmp_ / "prefs.json"), before);

  // A refused flush does not spoil the store: once the value is reasonable again, the same object
  // writes it.
  s.data()["v"] = 2;
  EXPECT_TRUE(s.flush());
  // The temporary KeyValueStores lives until the end of the whole expression, so the reference
  // that open() returns is still valid for the comparison.
  EXPECT_EQ(KeyValueStores(tmp_.path(), files_, trace_).open("prefs").data()["v"], 2);
}

TEST_F(KeyValueStoreTest, CorruptFileGivesAnEmptyStoreAndIsKeptAside) {
  // Truncated JSON; JSON that is not an object; a file past the size a store may have; a value nested
  // past the bound.
  const std::string tooLarge = "{\"v\": \"" + std::string(KeyValueStores::kMaxFileBytes, 'x') + "\"}";
  const std::string tooDeep = "{\"v\": " + test::deepArraysText() + "}";
  for (const std::string& bad : {std::string("{\"v\": 1"), std::string("[1, 2]"), tooLarge, tooDeep}) {
    // Cut to 20 characters, or a failure would print the whole oversized text.
    SCOPED_TRACE(bad.substr(0, 20));
    test::TempDir dir;
    test::writeText(dir / "prefs.json", bad);
    KeyValueStores stores(dir.path(), files_, trace_);
    KeyValueStore& s = stores.open("prefs");
    EXPECT_TRUE(s.data().is_object());
    EXPECT_TRUE(s.data().empty());
    // Kept byte for byte, even when the file was too large or too deep to load.
    EXPECT_EQ(test::readText(dir / "prefs.json.corrupt"), bad);
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    // Moving the bad file away frees its name, so the empty store can be filled and saved as
    // usual.
    s.data()["fresh"] = true;
    EXPECT_TRUE(s.flush());
  }
}

// A file that cannot be read at all may hold good data: it stays where it is, and is not replaced.
TEST_F(KeyValueStoreTest, AnUnreadableFileIsLeftInPlaceAndNotReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"NoPermission",
       [](const fs::path& f) {
         test::writeText(f, R"({"kept": 1})");
         fs::permissions(f, fs::perms::none);
       }},
      {"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"Folder", [](const fs::path& f) { fs::create_directories(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "NoPermission" && ::geteuid() == 0) continue;  // root reads it anyway
    test::TempDir dir;
    c.make(dir / "prefs.json");
    KeyValueStores stores(dir.path(), files_, trace_);
    KeyValueStore& s = stores.open("prefs");
    EXPECT_TRUE(s.data().empty());
    s.data()["fresh"] = true;
    // The store looks empty in memory, but writing it would replace content that nobody has seen,
    // so the flush must fail.
    EXPECT_FALSE(s.flush());
    // symlink_status looks at the directory entry itself and opens nothing, so it works for the
    // pipe and for the file without permissions.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json.corrupt")));
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "prefs.json")));
    if (std::string(c.name) == "NoPermission") {
      // Permission is given back so that the test can read the file and see its old content.
      fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(test::readText(dir / "prefs.json"), R"({"kept": 1})");
    }
  }
}

TEST_F(KeyValueStoreTest, InvalidNamesGiveStoresThatCannotFlush) {
  KeyValueStores stores(tmp_.path(), files_, trace_);
  // The last name is one character over the limit of 64 that is checked below. Those with a slash
  // would point outside the folder or into a subfolder.
  for (const std::string& name : std::vector<std::string>{"", "../escape", "a/b", "sp ace", std::string(65, 'x')}) {
    // A bad name still gives a store whose data can be edited in memory; only saving is refused.
    KeyValueStore& s = stores.open(name);
    s.data()["v"] = 1;
    EXPECT_FALSE(s.canFlush()) << name;
    EXPECT_FALSE(s.flush()) << name;
  }
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
  EXPECT_TRUE(KeyValueStores::validName(std::string(64, 'x')));
  EXPECT_TRUE(KeyValueStores::validName("a.b-c_D9"));
}

TEST_F(KeyValueStoreTest, FlushFailsWhenTheFolderCannotExist) {
  test::writeText(tmp_ / "file", "x");
  KeyValueStores stores(tmp_ / "file", files_, trace_);  // a file where the folder should be
  EXPECT_FALSE(stores.open("prefs").flush());
}

}  // namespace
}  // namespace frk
