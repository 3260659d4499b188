// A pack download inside the app against the local pack server, as the player meets it: a locked
// thumbnail's alert, YES, the progress bar, and the pack's thumbnails opening their themes; and every
// way it can go wrong leaving the app usable, the pack locked and nothing half-written.
#include <filesystem>

#include "packs/pack_download.h"
#include "packs/pack_installer.h"
#include "platform/input/touch_scroller.h"
#include "platform/loop/trace.h"
#include "platform/services/file_bytes.h"
#include "platform/services/zip_reader.h"
#include "shell/data/theme_catalogue.h"
#include "shell/download_views.h"
#include "shell/home_grid.h"
#include "tests/shell/shell_rig.h"
#include "tests/support/served_packs.h"
#include "tests/support/zip_fixture.h"

using namespace frk;
using namespace frk::download_test;
using namespace frk::shell_test;
namespace fs = std::filesystem;

namespace {

// Compared letter for letter with what the status line shows, so a change of wording in the app
// has to be made here as well.
constexpr const char* kFailedLine = "The download failed. Please try again.";
constexpr const char* kNoNetworkLine = "Please check your internet connection.";

// One running app whose pack downloads go to the server named in its configuration. A test starts
// the server first, since its port is part of that configuration, then builds this and acts
// through taps and waits.
class AppDownload {
 public:
  // A test that needs files on disk before the app starts, such as something in the way of a pack
  // folder, passes its own dataDir.
  explicit AppDownload(const std::string& config, fs::path dataDir = {})
      : rig_({.config = config, .dataDir = std::move(dataDir)}) {
    // The first dialogs lie over the home, so they have to go before a tap can reach a thumbnail.
    rig_.dismissFirstDialogs();
  }
  ShellRig& rig() { return rig_; }
  packs::PackDownload& download() { return rig_.shell().download(); }
  // The pack paths are relative to this folder and are always joined to it before the disk is
  // looked at.
  fs::path storage() const { return rig_.dir() / "storage"; }

  // A theme's id is also the name of its thumbnail, so the catalogue index is enough to find it.
  DisplayPtr thumbnail(int index) { return rig_.find(std::string(catalogue::themeIds()[std::size_t(index)])); }
  // The player's tap on a thumbnail, scrolled into view first.
  void tapThumbnail(int index) {
    DisplayPtr t = thumbnail(index);
    // A failed ASSERT leaves only this helper. The calling test goes on, so its own checks after
    // the tap still run.
    ASSERT_TRUE(t) << index;
    // The grid is scrolled so that the thumbnail stands 600 below the top: one at y 2000 gives
    // position 1400. One at y 450 would give -150, which the maximum turns into 0, the top of the
    // grid.
    rig_.shell().grid().scroller()->setScrollPosition({0, std::max(0.0, t->y() - 600)});
    rig_.run("tapname " + t->name() + "\nwait 100\n");
  }
  // Asks for the shadow as well as the box, so a box left visible without its shadow does not
  // count as an open alert.
  bool alertShown() {
    auto alert = rig_.find("downAlertBox");
    return alert && alert->visible() && rig_.find("shadow");
  }
  // The alert of a locked thumbnail, then YES, and time for the download to run.
  void download(int index, int waitMs = 1000) {
    tapThumbnail(index);
    // Without the alert there is no YES to tap, so the helper stops here and names the thumbnail.
    ASSERT_TRUE(alertShown()) << index;
    // A test that serves a slow archive passes a longer wait, and one that looks at a download
    // still waiting for the network passes a shorter one.
    rig_.run("tapname btndialogyes\nwait " + std::to_string(waitMs) + "\n");
  }
  // A line that is hidden, absent or not a text field reads as empty, so text left in a hidden
  // line is not taken for a message.
  std::string statusShown() {
    auto line = std::dynamic_pointer_cast<TextField>(rig_.find("internetStatusTF"));
    return line && line->visible() ? line->text() : "";
  }
  bool barShown() { return rig_.find("pbcontainer")->visible(); }
  // True only if every thumbnail from firstIndex to lastIndex, both included, stands at alpha 0.5.
  // A false answer therefore means that at least one is unlocked, not that all are; the EveryPack
  // test looks at each one for that.
  bool locked(const packs::PackRow& pack) {
    for (int i = pack.firstIndex; i <= pack.lastIndex; ++i)
      if (thumbnail(i)->alpha() != 0.5) return false;
    return true;
  }
  // Nothing of the pack on disk: no folder, no staging, no stored archive, whole or partly written.
  void expectNothingOf(const packs::PackRow& pack) {
    EXPECT_FALSE(fs::exists(storage() / packs::packFolderPath(pack)));
    EXPECT_FALSE(fs::exists(storage() / packs::stagingFolderPath(pack)));
    EXPECT_FALSE(fs::exists(storage() / packs::storedZipPath(pack)));
    EXPECT_FALSE(fs::exists(storage() / packs::storedZipPartPath(pack)));
  }
  // After a failure: the line, no bar, the flag clear, the pack locked, and the alert offered again.
  void expectFailedAndUsable(const packs::PackRow& pack) {
    // The line is read before the next tap, because opening the alert again clears it.
    EXPECT_EQ(statusShown(), kFailedLine);
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(download().isDownloading());
    EXPECT_TRUE(locked(pack));
    expectNothingOf(pack);
    tapThumbnail(pack.firstIndex);
    EXPECT_TRUE(alertShown());
    EXPECT_EQ(statusShown(), "");
    // NO closes the alert again, so the caller can go on to another download in the same app.
    rig_.run("tapname btndialogno\nwait 50\n");
    EXPECT_FALSE(alertShown());
  }

 private:
  ShellRig rig_;
};

// The entries made by hand below spell out this pack's folder, velvoria_v2, so choosing another
// pack here means changing those names too.
const packs::PackRow& second() { return packs::kPacks[1]; }

// The second pack's generated archive made anew with `ahead` before its entries.
std::vector<std::uint8_t> secondPackWith(const std::vector<test::ZipItem>& ahead) {
  const fs::path generated = fs::path(FRK_ASSETS_DIR) / "packs" / std::string(second().serverFile);
  Trace trace;
  auto zip = ZipReader::openFile(generated, trace);
  // The added entries come first, so one that leads to the same file as a movie is met before the
  // movie itself.
  std::vector<test::ZipItem> items = ahead;
  // If the generated archive does not open, the loop is skipped and the result holds only the
  // added entries.
  for (std::size_t i = 0; zip && i < zip->entries().size(); ++i) {
    const auto& e = zip->entries()[i];
    // A folder entry has no bytes to read and is carried over as a folder.
    if (e.directory) {
      items.push_back({e.name, "", test::ZipItem::Folder});
      continue;
    }
    // The shift makes 64 * 1,048,576 = 67,108,864 bytes, which is 64 MiB. A read that gives
    // nothing leaves an empty entry under the same name.
    const auto bytes = zip->read(i, std::uint64_t(64) << 20);
    items.push_back({e.name, bytes ? std::string(bytes->begin(), bytes->end()) : std::string()});
  }
  return test::makeZip(app_test::freshDir("remade") / "remade.zip", items);
}

}  // namespace

// The parameter is an index into kPacks, so each pack runs as a test of its own, with its own
// server and app.
class EveryPack : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryPack, DownloadsVerifiesInstallsAndUnlocksFromALockedThumbnail) {
  const packs::PackRow& pack = packs::kPacks.at(GetParam());
  // The next pack, with the last one paired with the first: for three packs, index 2 gives (2 + 1)
  // % 3 = 0. It must still be locked at the end.
  const packs::PackRow& other = packs::kPacks.at((GetParam() + 1) % packs::kPacks.size());
  ServedPacks served;
  // The server has to be up before the app is built, since the configuration needs its port.
  auto srv = served.start();
  AppDownload app(localConfig(srv->port(), served));
  auto& rig = app.rig();

  // NO first, from another pack's thumbnail: the alert closes and only the index stays.
  app.tapThumbnail(other.firstIndex);
  ASSERT_TRUE(app.alertShown());
  rig.run("tapname btndialogno\nwait 50\n");
  EXPECT_FALSE(app.alertShown());
  EXPECT_EQ(app.download().downloadIndex(), other.firstIndex);
  EXPECT_FALSE(app.download().isDownloading());
  // Neither the alert nor NO may reach the network, so the server has seen no request up to here.
  EXPECT_TRUE(served.log().empty());

  // Taps the pack's last thumbnail, the upper end of its range, and the whole range has to unlock
  // all the same.
  app.download(pack.lastIndex);
  EXPECT_EQ(served.log(), happyRequests(pack));
  EXPECT_FALSE(app.download().isDownloading());
  EXPECT_TRUE(app.download().done());
  // The bar stopped full and went away; the status line is not up.
  auto bar = std::dynamic_pointer_cast<Container>(rig.find("pbcontainer"));
  EXPECT_FALSE(bar->visible());
  EXPECT_EQ(rig.text(bar, "pb_text")->text(), "100%");
  EXPECT_NEAR(bar->childByName("pb_bar")->width(), bar->childByName("pb_holder")->width(), 1e-9);
  EXPECT_EQ(app.statusShown(), "");
  // Every theme's movie in the pack folder, the stored archive gone, no staging left.
  const auto& ids = catalogue::themeIds();
  // file_size() is called without an error code, so a missing movie throws and fails the test just
  // as one that is too small does.
  for (int i = pack.firstIndex; i <= pack.lastIndex; ++i)
    EXPECT_GT(fs::file_size(app.storage() / packs::packMoviePath(pack, ids[std::size_t(i)])), 1000u) << i;
  EXPECT_FALSE(fs::exists(app.storage() / packs::storedZipPath(pack)));
  EXPECT_FALSE(fs::exists(app.storage() / packs::stagingFolderPath(pack)));
  // Unlocked in place, borders and all; a tap opens the theme, not the alert.
  for (int i = pack.firstIndex; i <= pack.lastIndex; ++i) {
    EXPECT_EQ(app.thumbnail(i)->alpha(), 1.0) << i;
    auto border = std::dynamic_pointer_cast<Container>(
        std::dynamic_pointer_cast<Container>(app.thumbnail(i))->childByName(std::string(pack.border)));
    ASSERT_TRUE(border) << i;                                     // the border stays until the next build
    EXPECT_FALSE(border->childByName("badges")->visible()) << i;  // but says no more that it is locked
  }
  EXPECT_TRUE(app.locked(other));
  // The second theme of the pack is tapped, so a mix-up that always opened the first one would
  // show in the id checked below.
  app.tapThumbnail(pack.firstIndex + 1);
  rig.run("wait 300\n");
  EXPECT_FALSE(app.alertShown());
  ASSERT_TRUE(rig.themeShown()) << rig.traceLog();
  EXPECT_EQ(rig.lastOpening().id, ids[std::size_t(pack.firstIndex + 1)]);
}

// The range leaves out its upper end, so the indices are exactly those of kPacks. The tag becomes
// part of the test's name, and GoogleTest accepts there only letters, digits and underscores, with
// no name used twice.
INSTANTIATE_TEST_SUITE_P(Packs, EveryPack, ::testing::Range<std::size_t>(0, packs::kPacks.size()),
                         [](const auto& info) { return std::string(packs::kPacks.at(info.param).tag); });

// Unlike its neighbours, this test does not build the configuration with localConfig(): the app
// gets the settings file that the server wrote.
TEST(AppDownload, TheSettingsTheServerWritesAndTheCompiledInDigestsInstallEachPack) {
  ServedPacks served;
  const fs::path settings = served.dir() / "app-settings.json";
  auto srv = served.start("good", 0, {"--app-settings", settings.string()});
  AppDownload app(app_test::readText(settings));
  // One app takes the packs in turn. Each download has to be over within the default wait, because
  // a locked thumbnail ignores taps while another download is under way.
  for (const packs::PackRow& pack : packs::kPacks) {
    app.download(pack.firstIndex);
    EXPECT_FALSE(app.locked(pack)) << pack.tag << "\n" << app.rig().traceLog();
  }
  // One archive request for each of the three packs, so nothing was fetched twice.
  EXPECT_EQ(countLines(served.log(), "GET /packs/"), 3);
}

TEST(AppDownload, TakesThePacksFallbackWhenTheCounterGivesNoUrl) {
  struct Case {
    const char* name;
    std::string fault;
    bool deadEndpoint;
  };
  const Case cases[] = {
      {"the count document is not JSON", "counter-not-json", false},
      {"the counter endpoint does not answer", "good", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServedPacks served;
    auto srv = served.start(c.fault);
    // Only the counter's endpoint is dead in the second case; the server that holds the fallback
    // archive is up in both.
    AppDownload app(localConfig(srv->port(), served, c.deadEndpoint ? "http://127.0.0.1:1" : ""));
    app.download(second().firstIndex);
    const auto log = served.log();
    // No request under /packs/ and exactly one answered under /fallback/: the app neither makes up
    // a counted address nor asks for the fallback twice.
    EXPECT_EQ(countLines(log, "GET /packs/"), 0);
    EXPECT_EQ(countLines(log, "GET /fallback/" + std::string(second().serverFile) + " 200"), 1);
    EXPECT_EQ(app.download().serverURL(), srv->base() + "/fallback/" + std::string(second().serverFile));
    EXPECT_FALSE(app.download().isDownloading());
    EXPECT_FALSE(app.locked(second()));
  }
}

TEST(AppDownload, AnArchiveThatIsWrongOrDoesNotArriveLeavesThePackLockedAndNothingBehind) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* name;
    std::string fault;
    std::function<Bytes(const Bytes& generated)> serve;  // other bytes, with their digest set; null: the generated
    const char* why;                                     // in the log
  };
  // The generated archive, the entry "velvoria_v2/<spelling>" ahead of the first theme's movie.
  const auto withAhead = [](const std::string& spelling) {
    // The spelling is captured by value because the returned function is called later, when the
    // argument of withAhead is gone.
    return [spelling](const Bytes&) { return secondPackWith({{"velvoria_v2/" + spelling, "not the movie"}}); };
  };
  // The added entry collides only if it ends in this exact file name: velvoria_v2/x/../ followed
  // by it leads to the same file as velvoria_v2/ followed by it.
  const std::string first = std::string(catalogue::themeIds()[std::size_t(second().firstIndex)]) + ".fmv";
  // The first three cases fail through the server, before the archive is opened. The others serve
  // altered bytes together with the digest of those bytes, so the digest check passes and the
  // refusal has to come from opening the archive or looking at its entries.
  const Case cases[] = {
      {"wrong digest", "digest", nullptr, "SHA-256"},
      {"body cut short", "truncated", nullptr, "did not arrive"},
      {"no archive on the server", "404", nullptr, "did not arrive"},
      {"an archive that does not open", "good", [](const Bytes&) { return Bytes(5000, 'z'); }, "does not open"},
      {"an empty step ahead of a movie of the same name", "good", withAhead("/" + first), "lead to the same file"},
      {"a dot step ahead of it", "good", withAhead("./" + first), "lead to the same file"},
      {"a folder and its way back ahead of it", "good", withAhead("x/../" + first), "lead to the same file"},
      {"two entries of one name", "good",
       [&](const Bytes&) {
         // libzip writes no two entries of one name: the last letter of one is changed afterwards.
         const std::string almost = "velvoria_v2/" + first.substr(0, first.size() - 1) + "w";
         // The entry is written with a name ending in .fmw. Its last byte, at index size - 1, is
         // then set back to v, which makes it equal to the name of the real movie.
         auto z = secondPackWith({{almost, "not the movie"}});
         test::forgeNameByte(z, almost, almost.size() - 1, 'v');
         return z;
       },
       "two of its entries have the same name"},
      {"an end record that declares 500000 entries", "good",
       [](const Bytes& generated) {
         // The zip64 end record is added first, since the count that is changed next stands in it.
         // The entries themselves stay as generated.
         auto z = test::withZip64End(generated);
         test::forgeZip64Entries(z, 500000);
         return z;
       },
       "500000 entries, more than the 1024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServedPacks served;
    // The altered bytes go in before the server starts and before the configuration is made from
    // served, so both speak of the same archive.
    if (c.serve) served.put(second(), c.serve(served.bytes(second())));
    auto srv = served.start(c.fault);
    AppDownload app(localConfig(srv->port(), served));
    app.download(second().firstIndex);
    app.expectFailedAndUsable(second());
    // The player sees the same line in every case. Only the log tells whether the archive was
    // refused for the reason meant here.
    EXPECT_NE(app.rig().traceLog().find(c.why), std::string::npos) << app.rig().traceLog();
  }
}

TEST(AppDownload, AFileOrALinkWhereThePackFolderGoesMakesWayAndThePackInstalls) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& elsewhere)> put;
  };
  const Case cases[] = {
      {"a file", [](const fs::path& folder, const fs::path&) { app_test::writeText(folder, "in the way"); }},
      {"a link to a folder elsewhere",
       [](const fs::path& folder, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, folder); }},
      {"a link that leads nowhere",
       [](const fs::path& folder, const fs::path& elsewhere) { fs::create_symlink(elsewhere / "nowhere", folder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = app_test::freshDir("in-the-way"), elsewhere = app_test::freshDir("elsewhere");
    app_test::writeText(elsewhere / "theirs.txt", "not ours");
    const fs::path folder = dir / "storage" / packs::packFolderPath(second());
    // Only the parent is made, which leaves the pack folder's own place free for what put() sets
    // there.
    fs::create_directories(folder.parent_path());
    c.put(folder, elsewhere);
    ServedPacks served;
    auto srv = served.start();
    AppDownload app(localConfig(srv->port(), served), dir);
    // The pack must start locked even when a link there leads to a real folder, which a check that
    // follows links would take for an installed pack.
    ASSERT_TRUE(app.locked(second()));
    app.download(second().firstIndex);
    EXPECT_FALSE(app.download().isDownloading());
    EXPECT_FALSE(app.locked(second())) << app.rig().traceLog();
    // symlink_status() does not follow links, so a link to a folder would fail here; a real folder
    // has to stand in its place.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_NE(app.rig().traceLog().find("that stood where " + packs::packFolderPath(second()) + " goes"),
              std::string::npos);
    EXPECT_EQ(app_test::readText(elsewhere / "theirs.txt"), "not ours");
    // Still one entry, theirs.txt: nothing was unpacked through the link, and making way removed
    // the link and not what it leads to.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
  }
}

TEST(AppDownload, WaitsWithoutNetworkAndResumesByItselfWhenItIsBack) {
  ServedPacks served;
  auto srv = served.start("down");
  // Kept so that the second server can come up on the port the app already has in its
  // configuration.
  const int port = srv->port();
  AppDownload app(localConfig(port, served));
  app.download(second().firstIndex, 100);
  EXPECT_EQ(app.statusShown(), kNoNetworkLine);
  EXPECT_FALSE(app.barShown());
  EXPECT_TRUE(app.download().isDownloading());
  // No second download while one waits: a locked thumbnail of any pack ignores taps.
  app.tapThumbnail(packs::kPacks[2].firstIndex);
  EXPECT_FALSE(app.alertShown());
  // Several seconds without a network must not turn the wait into a failure: the line stays and
  // the download is not given up.
  app.rig().run("wait 6000\n");
  EXPECT_EQ(app.statusShown(), kNoNetworkLine);

  // The old server has to go first. The assignment alone would start the new one while the old one
  // still held the port.
  srv.reset();
  srv = served.start("good", port);
  // No tap happens here, so the waiting download has to try again on its own and finish within
  // this time.
  app.rig().run("wait 3100\n");
  EXPECT_EQ(app.statusShown(), "");
  EXPECT_FALSE(app.download().isDownloading());
  EXPECT_FALSE(app.locked(second()));
  EXPECT_EQ(countLines(served.log(), "GET /packs/"), 1);
}

TEST(AppDownload, AHostileArchiveInstallsOnlyThePacksOwnMovies) {
  ServedPacks served;
  std::vector<test::ZipItem> items;
  const auto& ids = catalogue::themeIds();
  for (int i = second().firstIndex; i <= second().lastIndex; ++i)
    items.push_back({"velvoria_v2/" + std::string(ids[std::size_t(i)]) + ".fmv", "movie " + std::to_string(i)});
  // Names that climb out of the folder, start at the root, go to another folder, carry a link or
  // only resemble a movie, and one entry that will lie about its size. None of them is a theme of
  // the pack.
  const std::vector<test::ZipItem> hostile = {
      {"velvoria_v2/../escaped.fmv", "x"},
      {"/tmp/frk-download-escaped.fmv", "x"},
      {"rivizurezav_v1/teenpopdressup.fmv", "x"},
      {"velvoria_v2/link.fmv", "/etc/passwd", test::ZipItem::Link},
      {"velvoria_v2/huge.fmv", std::string(2000, 'h')},
      {"velvoria_v2/x.fmv/../evil.sh", "x"},
      {"velvoria_v2/notes.fmv.txt", "x"},
      {"velvoria_v2/new\nline.fmv", "x"},
  };
  // They go in after the third movie, so the installer has to get past them to reach the rest of
  // the pack.
  items.insert(items.begin() + 3, hostile.begin(), hostile.end());
  auto bytes = test::makeZip(app_test::freshDir("hostile") / "hostile.zip", items);
  // The entry holds 2000 bytes but now declares 3 << 30 = 3,221,225,472. A forgery that failed
  // would leave nothing to test, hence the ASSERT.
  ASSERT_TRUE(test::forgeDeclaredSize(bytes, "velvoria_v2/huge.fmv", 3u << 30));
  served.put(second(), bytes);
  auto srv = served.start();
  AppDownload app(localConfig(srv->port(), served));
  app.download(second().firstIndex);
  EXPECT_FALSE(app.download().isDownloading());
  EXPECT_FALSE(app.locked(second()));
  std::size_t movies = 0;
  // The walk covers the app's whole data folder and not just the storage, and it visits folders
  // too, so rivizurezav_v1 is caught as a folder name.
  for (const auto& e : fs::recursive_directory_iterator(app.rig().dir())) {
    const std::string name = e.path().filename().string();
    for (const char* bad :
         {"escaped.fmv", "link.fmv", "huge.fmv", "rivizurezav_v1", "evil.sh", "notes.fmv.txt", "new\nline.fmv"})
      EXPECT_NE(name, bad);
    // Counts whatever stands directly in the pack folder. A stray x.fmv, which the list above does
    // not name, would make the total one more than the pack's themes.
    movies += e.path().parent_path().filename() == "velvoria_v2";
  }
  EXPECT_EQ(movies, std::size_t(second().themes));
  EXPECT_FALSE(fs::exists("/tmp/frk-download-escaped.fmv"));
  EXPECT_TRUE(app.locked(packs::kPacks[0]));
}

// A write that fails as on a full disk: of the archive's file while it streams in (after a few pieces of
// the slow archive), or of a movie while the pack unpacks.
TEST(AppDownload, AWriteThatFailsMidStreamOrMidUnpackLeavesNothingAndTheNextTrySucceeds) {
  struct Case {
    const char* name;
    const char* fault;
    std::string victim;  // the file name whose writes fail
    int writesBefore;    // how many of them go through first
    int waitMs;          // for a whole download
  };
  // Theme 80 lies inside the second pack, which runs from 61 to 95. In the mid-stream case the
  // victim is the archive's partly written file.
  const Case cases[] = {
      {"mid-stream", "slow", fs::path(packs::storedZipPartPath(second())).filename().string(), 3, 3500},
      {"mid-unpack", "good", std::string(catalogue::themeIds()[80]) + ".fmv", 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServedPacks served;
    auto srv = served.start(c.fault);
    AppDownload app(localConfig(srv->port(), served));
    FileWriter& files = app.rig().runtime().files();
    // The count lives in the function object and goes down only for the victim, since && stops at
    // any other name. Starting from 3, it lets writes through at 3, 2 and 1 and fails from the
    // fourth on; starting from 0, the first write fails.
    files.setFaultForTesting([victim = c.victim, left = c.writesBefore](const fs::path& p) mutable {
      return p.filename() == victim && left-- <= 0;
    });
    app.download(second().firstIndex, c.waitMs);
    // The fault has to be lifted before the second try, which uses the same app and the same
    // server.
    files.setFaultForTesting(nullptr);
    app.expectFailedAndUsable(second());
    EXPECT_NE(app.rig().traceLog().find("No space left on device"), std::string::npos);
    app.download(second().firstIndex, c.waitMs);
    EXPECT_FALSE(app.locked(second()));
    // This is the movie whose writes failed in the mid-unpack case, so the retry has to have
    // written it.
    EXPECT_TRUE(fs::exists(app.storage() / packs::packMoviePath(second(), std::string(catalogue::themeIds()[80]))));
  }
}

TEST(AppDownload, StartUpRemovesAStagingFolderAndAStoredArchiveThatAnEndedRunLeft) {
  const fs::path dir = app_test::freshDir("leftover");
  const fs::path staging = dir / "storage" / packs::stagingFolderPath(second());
  const fs::path stored = dir / "storage" / packs::storedZipPath(second());
  app_test::writeText(staging / "halfway.fmv", "x");
  app_test::writeText(stored, "PK");
  // No server and no tap: building the rig is all it takes, so the leftovers have to go during
  // start-up.
  ShellRig rig({.dataDir = dir});
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_FALSE(fs::exists(stored));
  // Theme 61 is the first of the second pack. Its dimmed thumbnail shows that a staging folder
  // does not count as an installed pack.
  EXPECT_EQ(rig.find(std::string(catalogue::themeIds()[61]))->alpha(), 0.5);
}

TEST(AppDownload, YesShowsTheCheckingLineAndAnEmptyBarBeforeTheNetworkAnswers) {
  ServedPacks served;
  auto srv = served.start();
  AppDownload app(localConfig(srv->port(), served));
  app.download(second().firstIndex);  // a finished download leaves the bar full
  app.tapThumbnail(packs::kPacks[2].firstIndex);
  app.download().yesBtnClicked();  // YES, without a frame for the network to answer in
  EXPECT_EQ(app.statusShown(), "Checking internet connection.");
  EXPECT_TRUE(app.barShown());
  // A bar that kept its state from the first download would read 100% here.
  EXPECT_EQ(app.rig().text(app.rig().find("pbcontainer"), "pb_text")->text(), "0%");
  EXPECT_FALSE(app.alertShown());
}

TEST(DownloadTexts, FollowTheLanguageAndACodeWithoutTextsTurnsIntoEnglish) {
  ShellRig rig({.lang = "fr"});
  rig.dismissFirstDialogs();
  // The views are driven by hand: through the app, a code without texts never reaches them, since the
  // home entry turns it into English first.
  auto& views = rig.shell().downloads();
  views.openAlert(nullptr, nullptr);
  auto alert = rig.find("downAlertBox");
  EXPECT_EQ(rig.text(alert, "downloadtxt")->text(), "Voulez-vous continuer le téléchargement ?");
  EXPECT_EQ(rig.text(alert, "YES")->text(), "OUI");
  EXPECT_FALSE(rig.text(alert, "YES")->embedFonts());
  views.closeAlert();
  EXPECT_EQ(rig.shell().state().language, "fr");

  // Writing and reading are kept apart so that the language can be set just before each write and
  // looked at after it.
  struct Case {
    std::function<void()> write;
    std::function<std::string()> shown;
  };
  const Case cases[] = {
      {[&] { views.updateDownloadingTxt(); }, [&] { return rig.text(rig.find("pbcontainer"), "textIn")->text(); }},
      {[&] { views.openAlert(nullptr, nullptr); }, [&] { return rig.text(alert, "NO")->text(); }},
      {[&] { views.showStatus(packs::DownloadScreen::Status::NoNetwork); },
       [&] { return std::dynamic_pointer_cast<TextField>(rig.find("internetStatusTF"))->text(); }},
  };
  // In the order of the cases above, since both are read with the same index.
  const char* english[] = {"Downloading...", "NO", kNoNetworkLine};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Set again in each round, because the write before has already turned the language into
    // English.
    rig.shell().state().language = "el";
    cases[i].write();
    EXPECT_EQ(cases[i].shown(), english[i]) << i;
    EXPECT_EQ(rig.shell().state().language, "en") << i;
  }
}
