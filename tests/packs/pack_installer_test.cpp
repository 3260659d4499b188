// The installer of a verified pack archive: the pack folder appears only complete, at most 32 entries a
// frame are looked at, hostile entries are passed over, the flush waits on the loop's workers, and no
// failure leaves anything behind.
#include <gtest/gtest.h>

#include "packs/pack_installer.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "tests/services/temp_dir.h"
#include "tests/services/zip_fixture.h"

using namespace frk;
using namespace frk::packs;
namespace fs = std::filesystem;
using frk::test::ZipItem;

namespace {

const PackRow& kSecond = kPacks[1];
const std::vector<std::string> kIds = {"alpha", "beta", "gamma"};

std::vector<ZipItem> movies(const std::vector<std::string>& ids) {
  std::vector<ZipItem> items;
  for (const auto& id : ids) items.push_back({"velvoria_v2/" + id + ".fmv", "movie of " + id});
  return items;
}

class Installer : public ::testing::Test {
 protected:
  std::vector<std::uint8_t> zip(const std::vector<ZipItem>& items) {
    return test::makeZip(dir_ / ("archive" + std::to_string(++made_) + ".zip"), items);
  }
  fs::path root() const { return dir_ / "storage"; }
  fs::path packFolder() const { return root() / packFolderPath(kSecond); }
  fs::path staging() const { return root() / stagingFolderPath(kSecond); }
  std::set<std::string> packFiles() const {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(packFolder()))
      if (e.is_regular_file()) out.insert(fs::relative(e.path(), packFolder()).string());
    return out;
  }
  // Steps until the end; the pack folder must not exist before it.
  PackInstaller::State runToEnd(PackInstaller& installer) {
    for (int frame = 0; frame < 1000; ++frame) {
      const auto s = installer.step();
      if (s == PackInstaller::State::Done || s == PackInstaller::State::Failed) return s;
      EXPECT_FALSE(fs::exists(packFolder())) << "frame " << frame;
    }
    return installer.state();
  }

  test::TempDir dir_;
  FileWriter files_;
  Trace trace_;
  AppStorage storage_{dir_ / "storage", files_, trace_};
  int made_ = 0;
};

PackInstaller::Limits unbounded() {
  PackInstaller::Limits l;
  l.frameBudgetMs = 1e9;
  return l;
}

}  // namespace

TEST_F(Installer, WritesEachMovieOnceIntoAFolderThatAppearsComplete) {
  // A staging folder of an earlier attempt is not mixed in.
  test::writeText(staging() / "stale.fmv", "old");
  auto items = movies(kIds);
  items.insert(items.begin(), {"velvoria_v2/", "", ZipItem::Folder});
  items.push_back({"velvoria_v2/readme.txt", "not a movie"});
  PackInstaller installer(storage_, kSecond, kIds, unbounded());
  ASSERT_TRUE(installer.open(zip(items)));
  EXPECT_EQ(runToEnd(installer), PackInstaller::State::Done) << installer.failure();
  EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
  EXPECT_EQ(test::readText(packFolder() / "beta.fmv"), "movie of beta");
  EXPECT_FALSE(fs::exists(staging()));
}

TEST_F(Installer, LooksAtMost32EntriesAFrameAndEndsInTheFrameThatFindsNoneLeft) {
  // The folder entry and 35 movies: 32 in the first frame, 4 in the second.
  std::vector<std::string> ids;
  for (int i = 0; i < 35; ++i) ids.push_back("theme" + std::to_string(i));
  auto items = movies(ids);
  items.insert(items.begin(), {"velvoria_v2/", "", ZipItem::Folder});
  PackInstaller installer(storage_, kSecond, ids, unbounded());
  ASSERT_TRUE(installer.open(zip(items)));
  EXPECT_EQ(installer.entryCount(), 36u);
  EXPECT_EQ(installer.step(), PackInstaller::State::Writing);
  EXPECT_EQ(installer.numFiles(), 32u);
  EXPECT_FALSE(fs::exists(packFolder()));
  EXPECT_EQ(installer.step(), PackInstaller::State::Done);
  EXPECT_EQ(installer.numFiles(), 36u);
  EXPECT_EQ(packFiles().size(), 35u);

  // Out of time, a frame still does one entry, and the next goes on from there.
  storage_.remove(packFolderPath(kSecond));
  PackInstaller::Limits tight;
  tight.frameBudgetMs = 0;
  PackInstaller slow(storage_, kSecond, ids, tight);
  ASSERT_TRUE(slow.open(zip(items)));
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    slow.step();
    EXPECT_EQ(slow.numFiles(), frame);
  }
  EXPECT_EQ(runToEnd(slow), PackInstaller::State::Done);
}

TEST_F(Installer, PassesOverHostileEntriesAndWritesNothingOutsideThePackFolder) {
  auto items = movies(kIds);
  const std::vector<ZipItem> hostile = {
      {"velvoria_v2/../escaped.fmv", "x"},
      {"velvoria_v2/../../escaped.fmv", "x"},
      {"/tmp/frk-escaped-absolute.fmv", "x"},
      {"rivizurezav_v1/intruder.fmv", "x"},  // another pack's folder
      {"velvoria_v2/link.fmv", "/etc/passwd", ZipItem::Link},
      {"velvoria_v2/huge.fmv", std::string(1000, 'h')},
      {"velvoria_v2/sneaky.fmv", std::string(5000, 's')},
      {"velvoria_v2/nulX.fmv", "x"},
  };
  items.insert(items.end(), hostile.begin(), hostile.end());
  auto bytes = zip(items);
  ASSERT_TRUE(test::forgeDeclaredSize(bytes, "velvoria_v2/huge.fmv", 1u << 30));  // beyond the cap
  ASSERT_TRUE(test::forgeDeclaredSize(bytes, "velvoria_v2/sneaky.fmv", 10));      // hides its real size
  ASSERT_TRUE(test::forgeNameByte(bytes, "velvoria_v2/nulX.fmv", 15, '\0'));      // would land as "nul .fmv"
  PackInstaller installer(storage_, kSecond, kIds, unbounded());
  ASSERT_TRUE(installer.open(std::move(bytes)));
  EXPECT_EQ(runToEnd(installer), PackInstaller::State::Done) << installer.failure();
  EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
  std::set<std::string> everything;
  for (const auto& e : fs::recursive_directory_iterator(dir_.path())) everything.insert(e.path().filename().string());
  for (const char* name :
       {"escaped.fmv", "intruder.fmv", "rivizurezav_v1", "link.fmv", "huge.fmv", "sneaky.fmv", "nul .fmv", "nul"})
    EXPECT_EQ(everything.count(name), 0u) << name;
  EXPECT_FALSE(fs::exists("/tmp/frk-escaped-absolute.fmv"));
}

TEST_F(Installer, LeavesNothingBehindWhenItFails) {
  struct Case {
    const char* name;
    std::vector<ZipItem> items;
    PackInstaller::Limits limits;
    const char* faultOn;  // a write that fails, by file name; nullptr for none
    bool opens;
    const char* why;
  };
  PackInstaller::Limits smallPack = unbounded();
  smallPack.packBytes = 30;  // three movies of 13 or 14 bytes
  PackInstaller::Limits smallEntries = unbounded();
  smallEntries.entryBytes = 13;  // "movie of beta" fits, "movie of alpha" does not
  const Case cases[] = {
      {"a theme's movie is missing", movies({"alpha", "gamma"}), unbounded(), nullptr, true, "\"beta\""},
      {"a theme's movie is only outside the folder", [] {
         auto m = movies({"alpha", "gamma"});
         m.push_back({"velvoria_v2/../beta.fmv", "x"});
         return m;
       }(), unbounded(), nullptr, true, "\"beta\""},
      {"a theme's movie is beyond the entry cap", movies(kIds), smallEntries, nullptr, true, "\"alpha\""},
      {"the movies declare more than the pack cap", movies(kIds), smallPack, nullptr, false, "more than 30 bytes"},
      {"more entries than a pack may have", [] {
         auto m = movies(kIds);
         for (int i = 0; i < 1022; ++i) m.push_back({"velvoria_v2/empty" + std::to_string(i) + ".fmv", ""});
         return m;
       }(), unbounded(), nullptr, false, "1025 entries, more than the 1024"},
      {"a write fails", movies(kIds), unbounded(), "beta.fmv", true, "cannot write \"beta.fmv\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.faultOn) {
      const std::string file = c.faultOn;
      files_.setFaultForTesting([file](const fs::path& p) { return p.filename() == file; });
    }
    PackInstaller installer(storage_, kSecond, kIds, c.limits);
    EXPECT_EQ(installer.open(zip(c.items)), c.opens);
    if (c.opens) {
      EXPECT_EQ(runToEnd(installer), PackInstaller::State::Failed);
    }
    files_.setFaultForTesting(nullptr);
    EXPECT_EQ(installer.state(), PackInstaller::State::Failed);
    EXPECT_NE(installer.failure().find(c.why), std::string::npos) << installer.failure();
    EXPECT_FALSE(fs::exists(packFolder()));
    EXPECT_FALSE(fs::exists(staging()));
  }
  PackInstaller notZip(storage_, kSecond, kIds, unbounded());
  EXPECT_FALSE(notZip.open({'P', 'K', 3, 4, 'n', 'o'}));
  EXPECT_NE(notZip.failure().find("does not open"), std::string::npos);
  EXPECT_FALSE(fs::exists(staging()));
}

TEST_F(Installer, NeverReplacesAPackFolderThatHoldsFilesAndLeavesNoStagingWhenDropped) {
  test::writeText(packFolder() / "kept.fmv", "mine");
  {
    PackInstaller installer(storage_, kSecond, kIds, unbounded());
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    EXPECT_EQ(runToEnd(installer), PackInstaller::State::Failed);
    EXPECT_EQ(packFiles(), std::set<std::string>{"kept.fmv"});
  }
  EXPECT_FALSE(fs::exists(staging()));
  storage_.remove(packFolderPath(kSecond));
  {
    PackInstaller::Limits one = unbounded();
    one.entriesPerFrame = 1;
    PackInstaller installer(storage_, kSecond, kIds, one);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    installer.step();
    EXPECT_TRUE(fs::exists(staging() / "alpha.fmv"));
  }
  EXPECT_FALSE(fs::exists(staging()));
  EXPECT_FALSE(fs::exists(packFolder()));
}

TEST_F(Installer, OnALoopTheFlushRunsOnItsWorkersAndTheFolderIsPutInPlaceWhenItReportsBack) {
  EventLoop loop(TimeMode::Virtual);
  const auto next = [&] { loop.advance(loop.frameInterval()); };
  {
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);  // until the report runs on the loop
    EXPECT_FALSE(fs::exists(packFolder()));
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Done) << installer.failure();
    EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
    EXPECT_FALSE(fs::exists(staging()));
  }
  storage_.remove(packFolderPath(kSecond));
  {
    // Dropped while its flush is under way: the late report is ignored, and nothing is left.
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);
  }
  next();
  EXPECT_FALSE(fs::exists(packFolder()));
  EXPECT_FALSE(fs::exists(staging()));
  {
    // A pack folder that appeared meanwhile is kept, and the attempt fails whole.
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);
    test::writeText(packFolder() / "kept.fmv", "mine");
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Failed);
    EXPECT_NE(installer.failure().find("in place"), std::string::npos) << installer.failure();
    EXPECT_EQ(packFiles(), std::set<std::string>{"kept.fmv"});
    EXPECT_FALSE(fs::exists(staging()));
  }
}

TEST_F(Installer, StartUpRemovesStagingFoldersAndStoredArchivesThatAnEndedRunLeft) {
  test::writeText(root() / stagingFolderPath(kPacks[0]) / "half.fmv", "x");
  test::writeText(root() / storedZipPartPath(kPacks[1]), "PK");
  test::writeText(staging() / "deep" / "half.fmv", "x");
  test::writeText(root() / packFolderPath(kPacks[2]) / "kept.fmv", "x");
  // Whole stored archives too: a kill between storing and deleting one leaves it.
  test::writeText(root() / storedZipPath(kPacks[1]), "PK whole");
  test::writeText(root() / storedZipPath(kPacks[2]), "PK whole");
  removeUnfinishedInstalls(storage_);
  EXPECT_FALSE(fs::exists(root() / stagingFolderPath(kPacks[0])));
  EXPECT_FALSE(fs::exists(staging()));
  EXPECT_FALSE(fs::exists(root() / storedZipPartPath(kPacks[1])));
  for (const PackRow& pack : kPacks) EXPECT_FALSE(fs::exists(root() / storedZipPath(pack))) << pack.tag;
  EXPECT_TRUE(fs::exists(root() / packFolderPath(kPacks[2]) / "kept.fmv"));
}
