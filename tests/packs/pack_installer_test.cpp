// The installer of a verified pack archive: the pack folder appears only complete, at most 32 entries a
// frame are looked at, hostile entries are passed over, an archive beyond the caps or with two entries
// for one file is refused, the reading, writing and flush run on the loop's workers, and no failure
// leaves anything behind.
#include <gtest/gtest.h>

#include <functional>

#include "packs/pack_installer.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zip_fixture.h"

using namespace frk;
using namespace frk::packs;
namespace fs = std::filesystem;
using frk::test::ZipItem;

namespace {

const PackRow& kSecond = kPacks[1];
// The themes whose movies the pack must hold. The installer looks for each id with ".fmv" added,
// and fails when one has no movie.
const std::vector<std::string> kIds = {"alpha", "beta", "gamma"};

// The text differs by id, so a movie written under the wrong name would show. The sizes matter as
// well: alpha and gamma take 14 bytes and beta 13, 41 in all, and the cap tests below are built
// around these numbers.
std::vector<ZipItem> movies(const std::vector<std::string>& ids) {
  std::vector<ZipItem> items;
  for (const auto& id : ids) items.push_back({"velvoria_v2/" + id + ".fmv", "movie of " + id});
  return items;
}

class Installer : public ::testing::Test {
 protected:
  // Numbers each archive, so that several made in one test do not overwrite each other, and puts
  // them beside the storage root rather than in it.
  std::vector<std::uint8_t> zip(const std::vector<ZipItem>& items) {
    return test::makeZip(dir_ / ("archive" + std::to_string(++made_) + ".zip"), items);
  }
  // The storage takes paths relative to this root; the helpers below turn them into disk paths, so
  // that the tests look at the files directly and not through the storage.
  fs::path root() const { return dir_ / "storage"; }
  fs::path packFolder() const { return root() / packFolderPath(kSecond); }
  fs::path staging() const { return root() / stagingFolderPath(kSecond); }
  // Goes through subfolders and keeps relative paths, so a file written too deep would show as
  // "sub/name" and break the comparison. The folder must exist, or the iterator throws.
  std::set<std::string> packFiles() const {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(packFolder()))
      if (e.is_regular_file()) out.insert(fs::relative(e.path(), packFolder()).string());
    return out;
  }
  // Steps until the end; the pack folder must not exist before it.
  PackInstaller::State runToEnd(PackInstaller& installer) {
    // The bound turns an installer that never ends into a failed comparison instead of a hanging
    // test. This suits an installer without a loop, where each step does its own work; on a loop,
    // steps alone would not bring the workers' reports in.
    for (int frame = 0; frame < 1000; ++frame) {
      const auto s = installer.step();
      if (s == PackInstaller::State::Done || s == PackInstaller::State::Failed) return s;
      EXPECT_FALSE(fs::exists(packFolder())) << "frame " << frame;
    }
    return installer.state();
  }

  // The order of these members matters: the storage is built from the directory, the writer and
  // the trace, so it comes after them and is destroyed before them.
  test::TempDir dir_;
  FileWriter files_;
  Trace trace_;
  AppStorage storage_{dir_ / "storage", files_, trace_};
  int made_ = 0;
};

// The three movies with another entry ahead of them.
std::vector<ZipItem> withAhead(const std::string& name) {
  // The extra entry goes to the front, so an installer that kept the first entry for a name would
  // install the wrong content.
  auto items = movies(kIds);
  items.insert(items.begin(), {name, "not the movie of alpha"});
  return items;
}

// Lifts only the time budget, so that a slow machine cannot split a frame's work and change the
// step counts. The entry and size caps keep their defaults.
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
  // A folder entry, as many archives have. It writes no file, yet counts as an entry that was
  // looked at.
  items.insert(items.begin(), {"velvoria_v2/", "", ZipItem::Folder});
  items.push_back({"velvoria_v2/readme.txt", "not a movie"});
  PackInstaller installer(storage_, kSecond, kIds, unbounded());
  ASSERT_TRUE(installer.open(zip(items)));
  EXPECT_EQ(runToEnd(installer), PackInstaller::State::Done) << installer.failure();
  // The exact set proves two things at once: the stale staged file did not travel into the pack
  // folder, and the readme was passed over.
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
  // 32 of the 36 entries are done and 4 remain, so the install is still writing.
  EXPECT_EQ(installer.step(), PackInstaller::State::Writing);
  // Counts entries looked at, not movies written: here the folder entry and 31 movies.
  EXPECT_EQ(installer.numFiles(), 32u);
  EXPECT_FALSE(fs::exists(packFolder()));
  // The last 4 entries do not fill the share, so the same step finds none left, puts the folder in
  // place and ends. No extra frame is spent on finding the end.
  EXPECT_EQ(installer.step(), PackInstaller::State::Done);
  EXPECT_EQ(installer.numFiles(), 36u);
  EXPECT_EQ(packFiles().size(), 35u);

  // Out of time, a frame still does one entry, and the next goes on from there.
  storage_.remove(packFolderPath(kSecond));
  // The first install is removed above because a pack folder that holds files is not replaced, and
  // this second run would then fail.
  PackInstaller::Limits tight;
  // With no time at all, progress rests on the rule that a step does at least one entry; without
  // it the install would never end.
  tight.frameBudgetMs = 0;
  PackInstaller slow(storage_, kSecond, ids, tight);
  ASSERT_TRUE(slow.open(zip(items)));
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    slow.step();
    EXPECT_EQ(slow.numFiles(), frame);
  }
  // 33 entries remain at one a step, far below the bound of runToEnd.
  EXPECT_EQ(runToEnd(slow), PackInstaller::State::Done);
}

TEST_F(Installer, PassesOverHostileEntriesAndWritesNothingOutsideThePackFolder) {
  // The good movies stay in the archive, so the test shows that hostile entries are passed over
  // without failing the pack.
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
      // Only a file whose name ends in the movie extension, right in the pack folder, is a theme movie.
      {"velvoria_v2/x.fmv/../evil.sh", "x"},
      {"velvoria_v2/.fmv/../payload.exe", "x"},
      {"velvoria_v2/notes.fmv.txt", "x"},
      {"velvoria_v2/sub/nested.fmv", "x"},
      {"velvoria_v2/fifo.fmv", "", ZipItem::Fifo},
      {"velvoria_v2/new\nline.fmv", "x"},
      {"velvoria_v2/tab\t.fmv", "x"},
      {"velvoria_v2/E[2Jesc.fmv", "x"},
      {"velvoria_v2/del\x7f.fmv", "x"},
      // Too long a name, or too deep a one, for the file system.
      {"velvoria_v2/" + std::string(300, 'n') + ".fmv", "x"},
      {"velvoria_v2/" +
           [] {
             // Makes 2000 nested steps, 4000 characters of path before the file name.
             std::string deep;
             for (int i = 0; i < 2000; ++i) deep += "d/";
             return deep;
           }() +
           "deep.fmv",
       "x"},
  };
  items.insert(items.end(), hostile.begin(), hostile.end());
  auto bytes = zip(items);
  // These changes are made in the finished bytes, because an archive made in the ordinary way
  // would declare true sizes. The first entry claims 1 GiB and holds 1000 bytes; the second claims
  // 10 and holds 5000, so a check of the declared size alone would let it through.
  ASSERT_TRUE(test::forgeDeclaredSize(bytes, "velvoria_v2/huge.fmv", 1u << 30));   // beyond the cap
  ASSERT_TRUE(test::forgeDeclaredSize(bytes, "velvoria_v2/sneaky.fmv", 10));       // hides its real size
  // The prefix "velvoria_v2/" takes offsets 0 to 11, so offset 15 is the X of "nulX" and offset
  // 12, in the next line, is the E.
  ASSERT_TRUE(test::forgeNameByte(bytes, "velvoria_v2/nulX.fmv", 15, '\0'));       // would land as "nul .fmv"
  ASSERT_TRUE(test::forgeNameByte(bytes, "velvoria_v2/E[2Jesc.fmv", 12, '\x1b'));  // libzip writes no escape
  PackInstaller installer(storage_, kSecond, kIds, unbounded());
  ASSERT_TRUE(installer.open(std::move(bytes)));
  EXPECT_EQ(runToEnd(installer), PackInstaller::State::Done) << installer.failure();
  EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
  std::set<std::string> everything;
  // Walks the whole temporary directory and not only the storage, so a file that climbed out
  // through ".." steps is found as well.
  for (const auto& e : fs::recursive_directory_iterator(dir_.path())) everything.insert(e.path().filename().string());
  for (const std::string name :
       {"escaped.fmv", "intruder.fmv", "rivizurezav_v1", "link.fmv", "huge.fmv", "sneaky.fmv", "nul .fmv", "nul",
        "evil.sh", "payload.exe", "notes.fmv.txt", "x.fmv", ".fmv", "sub", "nested.fmv", "fifo.fmv", "d", "deep.fmv"})
    EXPECT_EQ(everything.count(name), 0u) << name;
  // The cast is needed because char may be signed: a byte of 0x80 or more would then be negative
  // and pass for a control character.
  for (const std::string& name : everything)
    for (const char c : name) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << name;
  // The count covers the whole archive, including the entries that were passed over.
  EXPECT_EQ(installer.entryCount(), items.size());
  // An absolute path lies outside the walk above, so it is looked for by itself.
  EXPECT_FALSE(fs::exists("/tmp/frk-escaped-absolute.fmv"));
}

TEST_F(Installer, LeavesNothingBehindWhenItFails) {
  // With opens false the archive must be refused by open itself; with true it opens and the
  // failure comes while stepping. The text in why need only be a part of the failure message.
  struct Case {
    const char* name;
    std::vector<ZipItem> items;
    PackInstaller::Limits limits;
    const char* faultOn;  // a write that fails, by file name; nullptr for none
    bool opens;
    const char* why;
    std::function<bool(std::vector<std::uint8_t>&)> forge = nullptr;  // what is changed in the made archive
  };
  // The three movies take 14 + 13 + 14 = 41 bytes, over the cap of 30, though no single one is.
  PackInstaller::Limits smallPack = unbounded();
  smallPack.packBytes = 30;  // three movies of 13 or 14 bytes
  PackInstaller::Limits smallEntries = unbounded();
  smallEntries.entryBytes = 13;  // "movie of beta" fits, "movie of alpha" does not
  const Case cases[] = {
      {"a theme's movie is missing", movies({"alpha", "gamma"}), unbounded(), nullptr, true, "\"beta\""},
      {"a theme's movie is only outside the folder",
       [] {
         // This beta resolves to a place beside the pack folder, so it is passed over and the
         // theme still counts as missing.
         auto m = movies({"alpha", "gamma"});
         m.push_back({"velvoria_v2/../beta.fmv", "x"});
         return m;
       }(),
       unbounded(), nullptr, true, "\"beta\""},
      {"a theme's movie is beyond the entry cap", movies(kIds), smallEntries, nullptr, true, "\"alpha\""},
      {"the movies declare more than the pack cap", movies(kIds), smallPack, nullptr, false, "more than 30 bytes"},
      {"more entries than a pack may have",
       [] {
         auto m = movies(kIds);
         // 3 movies and 1022 empty ones make 1025 entries, one past the limit. Being empty, they
         // cannot run into a size cap first.
         for (int i = 0; i < 1022; ++i) m.push_back({"velvoria_v2/empty" + std::to_string(i) + ".fmv", ""});
         return m;
       }(),
       unbounded(), nullptr, false, "1025 entries, more than the 1024"},
      {"a write fails", movies(kIds), unbounded(), "beta.fmv", true, "cannot write \"beta.fmv\""},
      // Two entries that lead to one file: whichever came first would stand for the other.
      {"an empty step ahead of a movie", withAhead("velvoria_v2//alpha.fmv"), unbounded(), nullptr, false,
       "two entries lead to the same file \"alpha.fmv\": \"velvoria_v2//alpha.fmv\" and \"velvoria_v2/alpha.fmv\""},
      {"a dot step ahead of a movie", withAhead("velvoria_v2/./alpha.fmv"), unbounded(), nullptr, false,
       "two entries lead to the same file \"alpha.fmv\""},
      {"a folder and its way back ahead of a movie", withAhead("velvoria_v2/x/../alpha.fmv"), unbounded(), nullptr,
       false, "two entries lead to the same file \"alpha.fmv\""},
      {"two entries of one name", withAhead("velvoria_v2/alpha.fmw"), unbounded(), nullptr, false,
       "two of its entries have the same name",
       [](auto& z) { return test::forgeNameByte(z, "velvoria_v2/alpha.fmw", 20, 'v'); }},
      // What the end record declares is refused before the archive is read.
      {"an end record that declares 60000 entries", movies(kIds), unbounded(), nullptr, false,
       "60000 entries, more than the 1024", [](auto& z) { return test::forgeEndRecord(z, 60000, 60000 * 46); }},
      {"a ZIP64 end record that declares 500000 entries", movies(kIds), unbounded(), nullptr, false,
       "500000 entries, more than the 1024",
       [](auto& z) {
         // The ZIP64 end record has to be added first, since a small archive has none whose count
         // could be forged.
         z = test::withZip64End(z);
         return test::forgeZip64Entries(z, 500000);
       }},
      {"an end record that declares a directory of 2 MiB", movies(kIds), unbounded(), nullptr, false,
       "directory takes 2097152 bytes, more than the 1048576",
       [](auto& z) { return test::forgeEndRecord(z, 3, 2u << 20); }},
      // In plain words, not libzip's.
      {"a ZIP64 size without its ZIP64 field", movies(kIds), unbounded(), nullptr, false,
       "marked as held in a ZIP64 field that the entry does not have",
       [](auto& z) { return test::forgeDeclaredSize(z, "velvoria_v2/beta.fmv", 0xFFFFFFFF); }},
  };
  // Each from the bytes and from a stored archive's file.
  for (const Case& c : cases)
    for (const bool fromFile : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (fromFile ? ", from the file" : ""));
      if (c.faultOn) {
        const std::string file = c.faultOn;
        // Matches by file name alone, so the fault strikes wherever the installer writes that
        // movie, the staging folder included. The name is captured by value, as the function
        // outlives this block.
        files_.setFaultForTesting([file](const fs::path& p) { return p.filename() == file; });
      }
      // Made anew for each round, because open takes the bytes over and forging changes them.
      auto bytes = zip(c.items);
      // For the case of two equal names, offset 20 is the final w of "alpha.fmw"; turning it into
      // v makes the name equal to the real movie's.
      if (c.forge) {
        ASSERT_TRUE(c.forge(bytes));
      }
      const fs::path stored = dir_ / "stored.zip";
      // Stored after forging and before the bytes are moved away, so both ways of opening see the
      // same archive.
      ASSERT_TRUE(writeFileAtomic(stored, bytes));
      PackInstaller installer(storage_, kSecond, kIds, c.limits);
      EXPECT_EQ(fromFile ? installer.openFile(stored) : installer.open(std::move(bytes)), c.opens);
      if (c.opens) {
        EXPECT_EQ(runToEnd(installer), PackInstaller::State::Failed);
      }
      // The writer is shared by all rounds, so a fault left in place would reach the next case.
      files_.setFaultForTesting(nullptr);
      // Holds for archives refused at opening too: a false from open also leaves the installer in
      // the failed state with a message.
      EXPECT_EQ(installer.state(), PackInstaller::State::Failed);
      EXPECT_NE(installer.failure().find(c.why), std::string::npos) << installer.failure();
      // Failure messages are written in the installer's own words, so none of the library's
      // phrases may show through.
      for (const char* libzipWords : test::kLibzipWords)
        EXPECT_EQ(installer.failure().find(libzipWords), std::string::npos) << installer.failure();
      EXPECT_FALSE(fs::exists(packFolder()));
      EXPECT_FALSE(fs::exists(staging()));
    }
  PackInstaller notZip(storage_, kSecond, kIds, unbounded());
  // Starts like a ZIP entry but is cut off at once and has no end record, so it is no archive.
  EXPECT_FALSE(notZip.open({'P', 'K', 3, 4, 'n', 'o'}));
  EXPECT_NE(notZip.failure().find("does not open"), std::string::npos);
  PackInstaller noFile(storage_, kSecond, kIds, unbounded());
  EXPECT_FALSE(noFile.openFile(dir_ / "missing.zip"));
  EXPECT_NE(noFile.failure().find("there is no such file"), std::string::npos) << noFile.failure();
  EXPECT_FALSE(fs::exists(staging()));
}

TEST_F(Installer, NeverReplacesAPackFolderThatHoldsFilesAndLeavesNoStagingWhenDropped) {
  // The file makes this a folder in use: the install must give up rather than replace it or add to
  // it.
  test::writeText(packFolder() / "kept.fmv", "mine");
  {
    // The inner blocks matter in this test: each installer is destroyed at the end of its block,
    // and the staging folder is looked for after that.
    PackInstaller installer(storage_, kSecond, kIds, unbounded());
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    // The archive itself is fine, so the failure comes from the folder already there.
    EXPECT_EQ(runToEnd(installer), PackInstaller::State::Failed);
    EXPECT_EQ(packFiles(), std::set<std::string>{"kept.fmv"});
  }
  EXPECT_FALSE(fs::exists(staging()));
  storage_.remove(packFolderPath(kSecond));
  {
    PackInstaller::Limits one = unbounded();
    // One entry a step stops the install halfway: after a single step alpha is staged while beta
    // and gamma are still to come.
    one.entriesPerFrame = 1;
    PackInstaller installer(storage_, kSecond, kIds, one);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    installer.step();
    EXPECT_TRUE(fs::exists(staging() / "alpha.fmv"));
  }
  // Dropping the unfinished installer clears what it staged, and the pack folder never appeared.
  EXPECT_FALSE(fs::exists(staging()));
  EXPECT_FALSE(fs::exists(packFolder()));
}

TEST_F(Installer, OnALoopTheArchiveIsReadWrittenAndFlushedOnItsWorkersAndTheFolderPutInPlaceWhenTheyReportBack) {
  EventLoop loop(TimeMode::Virtual);
  // One frame of virtual time. Reports from the workers reach the installer while the loop
  // advances, not in step, so the tests turn the loop between stages.
  const auto next = [&] { loop.advance(loop.frameInterval()); };
  {
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    // On a loop, true means only that the opening was started. An archive that is no good is found
    // out later, through state and failure.
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    // Nothing of the archive is read on the UI thread.
    EXPECT_EQ(installer.state(), PackInstaller::State::Opening);
    EXPECT_EQ(installer.entryCount(), 0u);
    // Stepping without turning the loop changes nothing, as the report of the opening has not been
    // delivered.
    EXPECT_EQ(installer.step(), PackInstaller::State::Opening);
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Writing) << installer.failure();
    EXPECT_EQ(installer.entryCount(), 3u);
    // A frame hands out a share; its result is back by the next frame, which finds none left.
    EXPECT_EQ(installer.step(), PackInstaller::State::Writing);
    EXPECT_EQ(installer.step(), PackInstaller::State::Writing);  // one share at a time
    // Entries are counted when the share's report comes in, not when the share is handed out.
    EXPECT_EQ(installer.numFiles(), 0u);
    next();
    EXPECT_EQ(installer.numFiles(), 3u);
    EXPECT_TRUE(fs::exists(staging() / "beta.fmv"));
    // This step finds no entries left and hands the flush to the workers. The pack folder has to
    // wait for it, so that it never appears before its contents are flushed.
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);  // until the report runs on the loop
    EXPECT_FALSE(fs::exists(packFolder()));
    // The flush report puts the folder in place here, so the install ends without another step.
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Done) << installer.failure();
    EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
    EXPECT_FALSE(fs::exists(staging()));
  }
  // From a stored archive's file, the same.
  storage_.remove(packFolderPath(kSecond));
  {
    const fs::path stored = dir_ / "stored.zip";
    ASSERT_TRUE(writeFileAtomic(stored, zip(movies(kIds))));
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    ASSERT_TRUE(installer.openFile(stored));
    EXPECT_EQ(installer.state(), PackInstaller::State::Opening);
    // Three turns are enough: the first reports the opening, the second the written share and the
    // third the flush. The fourth is slack, and the bound keeps a stuck install from looping for
    // ever.
    for (int frame = 0; frame < 4 && installer.state() != PackInstaller::State::Done; ++frame) {
      next();
      installer.step();
    }
    EXPECT_EQ(installer.state(), PackInstaller::State::Done) << installer.failure();
    EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
  }
  // A failure found on the workers comes back like one found here.
  storage_.remove(packFolderPath(kSecond));
  {
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    // Without a loop open refuses this same archive at once; here it returns true, and the refusal
    // shows only after the next turn.
    ASSERT_TRUE(installer.open(zip(withAhead("velvoria_v2//alpha.fmv"))));
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Failed);
    EXPECT_NE(installer.failure().find("the same file"), std::string::npos) << installer.failure();
    EXPECT_FALSE(fs::exists(staging()));
  }
  // Dropped while it opens, while a share is written, or while its flush is under way: the late report
  // is ignored, and nothing is left.
  for (int frames = 0; frames < 3; ++frames) {
    SCOPED_TRACE(frames);
    {
      PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
      ASSERT_TRUE(installer.open(zip(movies(kIds))));
      for (int f = 0; f < frames; ++f) {
        next();
        installer.step();
      }
    }
    // Turns the loop after the installer is gone, so that the late report runs: it must neither
    // touch the destroyed object nor bring a folder back.
    next();
    EXPECT_FALSE(fs::exists(packFolder()));
    EXPECT_FALSE(fs::exists(staging()));
  }
  {
    // A pack folder that appeared meanwhile is kept, and the attempt fails whole.
    PackInstaller installer(storage_, kSecond, kIds, unbounded(), &loop);
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    // The first turn ends the opening and its step hands out the movies; the second brings them
    // back and its step starts the flush.
    for (int f = 0; f < 2; ++f) {
      next();
      installer.step();
    }
    EXPECT_EQ(installer.step(), PackInstaller::State::Flushing);
    // Put there between the start of the flush and its report, so a check made only at the start
    // of the install would miss it.
    test::writeText(packFolder() / "kept.fmv", "mine");
    next();
    EXPECT_EQ(installer.state(), PackInstaller::State::Failed);
    EXPECT_NE(installer.failure().find("in place"), std::string::npos) << installer.failure();
    EXPECT_EQ(packFiles(), std::set<std::string>{"kept.fmv"});
    EXPECT_FALSE(fs::exists(staging()));
  }
}

TEST_F(Installer, AFileOrALinkWhereThePackFolderGoesMakesWayAndAnEmptyFolderIsTakenOver) {
  // Lies beside the storage root. Two of the links below lead into it, so any write or removal
  // that followed a link would show here.
  const fs::path outside = dir_ / "outside";
  test::writeText(outside / "theirs.txt", "not ours");
  struct Case {
    const char* name;
    std::function<void()> put;
  };
  const Case cases[] = {
      {"a file", [&] { test::writeText(packFolder(), "in the way"); }},
      {"a link to a folder outside", [&] { fs::create_directory_symlink(outside, packFolder()); }},
      {"a link to a file outside", [&] { fs::create_symlink(outside / "theirs.txt", packFolder()); }},
      {"a link that leads nowhere", [&] { fs::create_symlink(dir_ / "nowhere", packFolder()); }},
      {"an empty folder", [&] { fs::create_directories(packFolder()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file or a link can be put in place only if the parent folder exists.
    fs::create_directories(packFolder().parent_path());
    c.put();
    PackInstaller installer(storage_, kSecond, kIds, unbounded());
    ASSERT_TRUE(installer.open(zip(movies(kIds))));
    // Three entries fit in one share, so a single step does the whole install, and whatever stands
    // in the way must be cleared within it.
    EXPECT_EQ(installer.step(), PackInstaller::State::Done) << installer.failure();
    // Looks at the path itself without following it: a link left in place could otherwise pass for
    // a proper folder.
    EXPECT_FALSE(fs::is_symlink(packFolder()));
    EXPECT_EQ(packFiles(), (std::set<std::string>{"alpha.fmv", "beta.fmv", "gamma.fmv"}));
    // The link itself was removed and not what it leads to: the file keeps its text, and the next
    // check shows that no movie landed beside it.
    EXPECT_EQ(test::readText(outside / "theirs.txt"), "not ours");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    // Clears the installed pack, which would otherwise stand in the way of the next case as a
    // folder that holds files.
    storage_.remove(packFolderPath(kSecond));
  }
}

TEST_F(Installer, StartUpRemovesStagingFoldersAndStoredArchivesThatAnEndedRunLeft) {
  test::writeText(root() / stagingFolderPath(kPacks[0]) / "half.fmv", "x");
  test::writeText(root() / storedZipPartPath(kPacks[1]), "PK");
  // A file one level down, so the staging folder has to be removed with everything below it.
  test::writeText(staging() / "deep" / "half.fmv", "x");
  // A finished pack must survive the clean-up, even though a stored archive of the same pack is
  // deleted.
  test::writeText(root() / packFolderPath(kPacks[2]) / "kept.fmv", "x");
  // Whole stored archives too: a kill between storing and deleting one leaves it.
  test::writeText(root() / storedZipPath(kPacks[1]), "PK whole");
  test::writeText(root() / storedZipPath(kPacks[2]), "PK whole");
  // Works from the storage alone, with no installer around, since the run that left these files
  // has ended.
  removeUnfinishedInstalls(storage_);
  EXPECT_FALSE(fs::exists(root() / stagingFolderPath(kPacks[0])));
  EXPECT_FALSE(fs::exists(staging()));
  EXPECT_FALSE(fs::exists(root() / storedZipPartPath(kPacks[1])));
  // Goes over every pack, including the first, which had no stored archive: a missing one is no
  // obstacle.
  for (const PackRow& pack : kPacks) EXPECT_FALSE(fs::exists(root() / storedZipPath(pack))) << pack.tag;
  EXPECT_TRUE(fs::exists(root() / packFolderPath(kPacks[2]) / "kept.fmv"));
}
