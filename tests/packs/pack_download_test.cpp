// The pack download by itself, against the local pack server over a virtual-time loop whose frames wait
// only briefly for the network, so that a slow archive spans many frames and many reports of the
// network monitor.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "packs/download_screen.h"
#include "packs/pack_download.h"
#include "platform/loop/event_loop.h"
#include "platform/net/http_client.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_writer.h"
#include "shell/data/theme_catalogue.h"
#include "tests/packs/grown_archive.h"
#include "tests/support/served_packs.h"

using namespace frk;
using namespace frk::download_test;
namespace fs = std::filesystem;

namespace {

const packs::PackRow& second() { return packs::kPacks[1]; }

// What the download showed, one word a call, and whether the status line and the bar are up.
struct RecordingScreen : packs::DownloadScreen {
  std::vector<std::string> shown;
  int percent = -1;
  bool statusUp = false, barUp = false;
  bool statusUpAtFull = false;  // when the bar reached 100%
  void openAlert(std::function<void()>, std::function<void()>) override { shown.push_back("alert"); }
  void closeAlert() override { shown.push_back("close"); }
  void showStatus(Status s) override {
    shown.push_back(s == Status::Checking ? "checking" : s == Status::NoNetwork ? "no network" : "failed");
    statusUp = true;
  }
  void hideStatus() override { statusUp = false; }
  void showBar() override { barUp = true; }
  void hideBar() override { barUp = false; }
  void showPercent(int p) override {
    if (p == 0 || percent != p) shown.push_back(std::to_string(p) + "%");
    if (p == 100) statusUpAtFull = statusUp;
    percent = p;
  }
  int count(const std::string& what) const { return int(std::count(shown.begin(), shown.end(), what)); }
};

std::vector<std::string> catalogueIds() {
  std::vector<std::string> ids;
  for (auto id : catalogue::themeIds()) ids.emplace_back(id);
  return ids;
}

// A probe of the test's own, which answers or fails as the test says while the archive keeps coming
// from the pack server.
class Probe {
 public:
  Probe() {
    server_.Get("/probe", [this](const httplib::Request&, httplib::Response& r) { r.status = up_ ? 200 : 503; });
    // One request a connection, so that stopping never waits for a kept-alive one to time out.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");  // listening from here on
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~Probe() {
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
  void answer(bool up) { up_ = up; }

 private:
  httplib::Server server_;
  std::atomic<bool> up_{true};
  int port_ = 0;
  std::thread thread_;
};

class PackDownloadTest : public ::testing::Test {
 protected:
  PackDownloadTest() { loop_.setExternalWaitLimit(15); }

  std::unique_ptr<packs::PackDownload> make(int port, net::HttpLimits streamLimits = packs::packStreamLimits(),
                                            packs::PackInstaller::Limits limits = {},
                                            const std::string& probeUrl = "") {
    const auto config = nlohmann::json::parse(localConfig(port, served_))["packs"];
    packs::DownloadSettings s;
    s.probeUrl = probeUrl.empty() ? std::string(config["probeUrl"]) : probeUrl;
    s.counterEndpoint = config["counterEndpoint"];
    for (std::size_t i = 0; i < packs::kPacks.size(); ++i) {
      s.fallbackUrl[i] = config["fallbackUrl"][std::string(packs::kPacks[i].tag)];
      s.digest[i] = config["digest"][std::string(packs::kPacks[i].tag)];
    }
    s.pollIntervalMs = 100;
    return std::make_unique<packs::PackDownload>(packs::PackDownload::Needs{
        .screen = screen_,
        .http = http_,
        .storage = storage_,
        .loop = loop_,
        .settings = s,
        .themeIds = ids_,
        .unlocked = [this](const packs::PackRow& p) { unlocked_.push_back(std::string(p.tag)); },
        .limits = limits,
        .streamLimits = streamLimits});
  }
  // Frames until `done` holds, at most `ms` of virtual time.
  bool until(const std::function<bool()>& done, double ms = 20000) {
    for (double t = 0; t < ms && !done(); t += loop_.frameInterval()) loop_.advance(loop_.frameInterval());
    return done();
  }

  ServedPacks served_;
  fs::path dir_ = frk::testing::scratchDir("download");
  EventLoop loop_{TimeMode::Virtual};
  net::HttpClient http_{loop_};
  FileWriter files_;
  AppStorage storage_{dir_, files_, loop_.trace()};
  RecordingScreen screen_;
  std::vector<std::string> ids_ = catalogueIds();
  std::vector<std::string> unlocked_;
};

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
  ASSERT_TRUE(until([&] { return screen_.percent >= 20; }));
  srv.reset();
  ASSERT_TRUE(until([&] { return screen_.count("no network") > 0; }));
  EXPECT_TRUE(download->isDownloading());
  loop_.advance(500);  // still no network: it keeps waiting
  EXPECT_TRUE(download->isDownloading());
  srv = served_.start("good", port);
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(screen_.count("failed"), 0);
  EXPECT_EQ(unlocked_, std::vector<std::string>{"kiss"});
  EXPECT_EQ(countLines(served_.log(), "GET /packs/"), 2);  // the cut one and the whole one
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPath(second())));
}

// "truncated" breaks off; "trickle" sends a few bytes a quarter second, which would keep it alive for
// ever under a rule of one byte a second, and the pack stream's rule ends it (its half a minute shortened
// here to one second); an archive beyond the pack cap (made small here) is refused as it arrives.
struct StreamFault {
  const char* name;
  const char* fault;
  std::uint64_t packBytes = packs::PackInstaller::Limits{}.packBytes;
};
class StreamThatFails : public PackDownloadTest, public ::testing::WithParamInterface<StreamFault> {};

TEST_P(StreamThatFails, WhileTheNetworkIsThereEndsTheAttemptAndThePlayerMayAskAgain) {
  auto limits = packs::packStreamLimits();
  limits.lowSpeedSeconds = 1;
  packs::PackInstaller::Limits caps;
  caps.packBytes = GetParam().packBytes;
  auto srv = served_.start(GetParam().fault);
  auto download = make(srv->port(), limits, caps);
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(screen_.count("failed"), 1);
  EXPECT_EQ(screen_.count("no network"), 0);
  EXPECT_TRUE(unlocked_.empty());
  EXPECT_EQ(countLines(served_.log(), "GET /packs/"), 1);
  EXPECT_FALSE(fs::exists(dir_ / packs::packFolderPath(second())));
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPath(second())));
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPartPath(second())));
  // The player may ask again; the monitor of the failed attempt is gone.
  const auto polls = countLines(served_.log(), "HEAD /probe");
  loop_.advance(1000);
  EXPECT_EQ(countLines(served_.log(), "HEAD /probe"), polls);
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  EXPECT_TRUE(download->isDownloading());
}

INSTANTIATE_TEST_SUITE_P(Faults, StreamThatFails,
                         ::testing::Values(StreamFault{"truncated", "truncated"}, StreamFault{"trickle", "trickle"},
                                           StreamFault{"beyondThePackCap", "good", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The probe fails while the archive arrives: the no-network line shows and the bar hides, but the stream
// goes on, counting on behind the line. Whether the probe answers again before the end (the bar is back
// at once) or not (the line stays to the last byte), the archive is checked and installed as usual, and
// the line and the bar follow the install.
class ProbeFailsMidStream : public PackDownloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProbeFailsMidStream, TheStreamGoesOnAndThePackInstalls) {
  const bool answersAgain = GetParam();
  Probe probe;
  auto srv = served_.start("slow");
  auto download = make(srv->port(), packs::packStreamLimits(), {}, probe.url());
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  ASSERT_TRUE(until([&] { return screen_.percent >= 10; }));
  probe.answer(false);
  ASSERT_TRUE(until([&] { return screen_.count("no network") > 0; }));
  const int atLoss = screen_.percent;
  EXPECT_LT(atLoss, 100);
  EXPECT_TRUE(screen_.statusUp);
  EXPECT_FALSE(screen_.barUp);
  ASSERT_TRUE(until([&] { return screen_.percent > atLoss; }));
  EXPECT_TRUE(screen_.statusUp);  // the bytes that come in do not hide the line
  EXPECT_FALSE(screen_.barUp);
  if (answersAgain) {
    probe.answer(true);
    ASSERT_TRUE(until([&] { return screen_.barUp && !screen_.statusUp; }));
    EXPECT_LT(screen_.percent, 100);
  }
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }));
  EXPECT_EQ(screen_.statusUpAtFull, !answersAgain);
  EXPECT_EQ(unlocked_, std::vector<std::string>{"kiss"});
  EXPECT_EQ(screen_.count("failed"), 0);
  EXPECT_EQ(screen_.count("0%"), 1);  // never started again from nothing
  EXPECT_EQ(countLines(served_.log(), "GET /packs/"), 1);
  EXPECT_FALSE(screen_.statusUp);
  EXPECT_FALSE(screen_.barUp);
  EXPECT_TRUE(fs::is_directory(dir_ / packs::packFolderPath(second())));
}

INSTANTIATE_TEST_SUITE_P(Probe, ProbeFailsMidStream, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AnswersAgain" : "StaysDown"; });

// 70 MB: beyond the HTTP client's own default cap, within the pack cap. The archive goes to its file
// piece by piece and the installer reads it from there.
TEST_F(PackDownloadTest, AnArchiveOfSeventyMegabytesStreamsToItsFileAndInstalls) {
  ASSERT_TRUE(test::writeGrownArchive(served_.bytes(second()), second(), 70'000'000,
                                      served_.dir() / std::string(second().serverFile)));
  ASSERT_GT(served_.bytes(second()).size(), std::uint64_t(70'000'000));
  auto srv = served_.start();
  auto download = make(srv->port());
  download->showAlertBox(second().firstIndex);
  download->yesBtnClicked();
  ASSERT_TRUE(until([&] { return !download->isDownloading(); }, 60000));
  EXPECT_EQ(unlocked_, std::vector<std::string>{"kiss"});
  EXPECT_EQ(screen_.count("100%"), 1);
  std::size_t movies = 0;
  for (const auto& e : fs::directory_iterator(dir_ / packs::packFolderPath(second())))
    movies += e.path().extension() == ".fmv";
  EXPECT_EQ(movies, std::size_t(second().themes));
  EXPECT_FALSE(fs::exists(dir_ / packs::packFolderPath(second()) / "padding.bin"));
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPath(second())));
  EXPECT_FALSE(fs::exists(dir_ / packs::storedZipPartPath(second())));
}
