// The pack download by itself, against the local pack server over a virtual-time loop whose frames wait
// only briefly for the network, so that a slow archive spans many frames and many reports of the
// network monitor.
#include <gtest/gtest.h>

#include <filesystem>

#include "packs/download_screen.h"
#include "packs/pack_download.h"
#include "platform/loop/event_loop.h"
#include "platform/net/http_client.h"
#include "platform/services/app_storage.h"
#include "shell/data/theme_catalogue.h"
#include "tests/download/served_packs.h"

using namespace frk;
using namespace frk::download_test;
namespace fs = std::filesystem;

namespace {

// What the download showed, one word a call.
struct RecordingScreen : packs::DownloadScreen {
  std::vector<std::string> shown;
  int percent = -1;
  void openAlert(std::function<void()>, std::function<void()>) override { shown.push_back("alert"); }
  void closeAlert() override { shown.push_back("close"); }
  void showStatus(Status s) override {
    shown.push_back(s == Status::Checking ? "checking" : s == Status::NoNetwork ? "no network" : "failed");
  }
  void hideStatus() override {}
  void showBar() override {}
  void hideBar() override {}
  void showPercent(int p) override {
    // A percentage is recorded only when it changes, except 0, which is recorded every time so
    // that a fresh start shows: 0, 20, 20, 0, 0 gives 0%, 20%, 0%, 0%.
    if (p == 0 || percent != p) shown.push_back(std::to_string(p) + "%");
    percent = p;
  }
  int count(const std::string& what) const { return int(std::count(shown.begin(), shown.end(), what)); }
};

std::vector<std::string> catalogueIds() {
  std::vector<std::string> ids;
  for (auto id : catalogue::themeIds()) ids.emplace_back(id);
  return ids;
}

class PackDownloadTest : public ::testing::Test {
 protected:
  PackDownloadTest() { loop_.setExternalWaitLimit(15); }

  // The port goes into the URLs the download is given, so the server has to be started before this
  // is called, and one that replaces it later must take the same port.
  std::unique_ptr<packs::PackDownload> make(int port) {
    const auto config = nlohmann::json::parse(localConfig(port, served_))["packs"];
    packs::DownloadSettings s;
    s.probeUrl = config["probeUrl"];
    s.counterEndpoint = config["counterEndpoint"];
    // The settings hold these values by position in kPacks, the configuration by tag, so both
    // arrays are filled at the pack's own index.
    for (std::size_t i = 0; i < packs::kPacks.size(); ++i) {
      s.fallbackUrl[i] = config["fallbackUrl"][std::string(packs::kPacks[i].tag)];
      s.digest[i] = config["digest"][std::string(packs::kPacks[i].tag)];
    }
    s.pollIntervalMs = 100;
    return std::make_unique<packs::PackDownload>(packs::PackDownload::Needs{
        .screen = screen_, .http = http_, .storage = storage_, .loop = loop_, .settings = s, .themeIds = ids_,
        .unlocked = [this](const packs::PackRow& p) { unlocked_.push_back(std::string(p.tag)); }});
  }
  // Frames until `done` holds, at most `ms` of virtual time.
  bool until(const std::function<bool()>& done, double ms = 20000) {
    // The condition is asked before each frame, so one that already holds costs no time, and once
    // more after the loop, so that the last frame still counts.
    for (double t = 0; t < ms && !done(); t += loop_.frameInterval()) loop_.advance(loop_.frameInterval());
    return done();
  }

  // The order of these members matters: http_ is built on loop_ and storage_ on dir_, so each of
  // those must be constructed before, and destroyed after, the member that takes it.
  ServedPacks served_;
  fs::path dir_ = app_test::freshDir("download");
  EventLoop loop_{TimeMode::Virtual};
  net::HttpClient http_{loop_};
  AppStorage storage_{dir_};
  RecordingScreen screen_;
  std::vector<std::string> ids_ = catalogueIds();
  std::vector<std::string> unlocked_;
};

const packs::PackRow& second() { return packs::kPacks[1]; }

}  // namespace

TEST_F(PackDownloadTest, ReportsOfTheNetworkDuringAStreamNeverStartASecondOne) {
  auto srv = served_.start("slow");
  auto download = make(srv->port());
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  // The bar starts empty, whatever an earlier download left on it.
  EXPECT_EQ(screen_.shown, (std::vector<std::string>{"alert", "checking", "0%", "close"}));
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(unlocked_, std::vector<std::string>{"kiss"});
  const auto log = served_.log();
  EXPECT_GE(countLines(log, "HEAD /probe"), 5);  // polled all along the slow stream
  // The probes counted above were answered while the archive was still coming in; a report that
  // started the download again would show up here as a second GET.
  EXPECT_EQ(countLines(log, "GET /packs/"), 1);
  EXPECT_EQ(countLines(log, "GET /frockora/download_counter.php"), 1);
  EXPECT_GT(screen_.count("50%"), 0);
  EXPECT_EQ(screen_.count("100%"), 1);
  EXPECT_TRUE(fs::is_directory(dir_ / packs::packFolderPath(second())));
}

TEST_F(PackDownloadTest, ANetworkLostMidStreamShowsTheNoNetworkLineAndStartsAfreshWhenItIsBack) {
  auto srv = served_.start("slow");
  const int port = srv->port();
  auto download = make(port);
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  // Some of the archive must have arrived before the server goes, or the cut would not fall in the
  // middle of a stream.
  ASSERT_TRUE(until([&] { return screen_.percent >= 20; }));
  srv.reset();
  ASSERT_TRUE(until([&] { return screen_.count("no network") > 0; }));
  EXPECT_TRUE(download->isDownloading());
  loop_.advance(500);  // still no network: it keeps waiting
  EXPECT_TRUE(download->isDownloading());
  // The download still holds the URLs with the old port, so the new server has to listen there to
  // be found.
  srv = served_.start("good", port);
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(screen_.count("failed"), 0);
  EXPECT_EQ(unlocked_, std::vector<std::string>{"kiss"});
  EXPECT_EQ(countLines(served_.log(), "GET /packs/"), 2);  // the cut one and the whole one
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPath(second())));
}

TEST_F(PackDownloadTest, AStreamThatBreaksOffWhileTheNetworkIsThereFails) {
  auto srv = served_.start("truncated");
  auto download = make(srv->port());
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  // The server cuts the archive short but the network still counts as present, which makes this a
  // failure and not a wait: one failed line, no second GET, nothing unlocked and no pack folder.
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(screen_.count("failed"), 1);
  EXPECT_EQ(screen_.count("no network"), 0);
  EXPECT_TRUE(unlocked_.empty());
  EXPECT_EQ(countLines(served_.log(), "GET /packs/"), 1);
  EXPECT_FALSE(fs::exists(dir_ / packs::packFolderPath(second())));
  // The player may ask again; the monitor of the failed attempt is gone.
  const auto polls = countLines(served_.log(), "HEAD /probe");
  // At the 100 ms interval this stretch would hold about ten polls, so an unchanged count shows
  // that the polling has stopped.
  loop_.advance(1000);
  EXPECT_EQ(countLines(served_.log(), "HEAD /probe"), polls);
}
