// A whole download and installation of the second pack from the local pack server, in the app on its
// real-time loop as the window runs it (each step sleeps until the next frame is due, and every frame is
// drawn): from YES to the pack's thumbnails unlocked. Reported beside the time curl takes to copy the
// same archive over loopback, with the slowest frame of the download and unpacking against its 20 ms,
// and how far the process's peak memory rose meanwhile. Run on the generated archive and on one grown
// to 70 MB (by an entry the installer passes over): the archive streams to its file, so the peak does
// not follow its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runtime.h"
#include "bench/run_program.h"
#include "bench/thread_cpu.h"
#include "bench/timing.h"
#include "packs/pack_download.h"
#include "packs/pack_table.h"
#include "platform/display/bitmap_data.h"
#include "platform/services/file_bytes.h"
#include "platform/services/sha256.h"
#include "shell/app_shell.h"
#include "shell/settings_keys.h"
#include "tests/packs/grown_archive.h"
#include "tests/support/pack_server_process.h"
#include "tests/support/scratch_dir.h"

using namespace frk;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& tag) { return frk::testing::scratchDir("bench-download-" + tag); }

// A figure of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when not there.
double statusMiB(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// Starts the peak (VmHWM) afresh at the present size.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

static void BM_DownloadAndInstallSecondPackVsCurl(benchmark::State& state) {
  const packs::PackRow& pack = packs::kPacks[1];
  const fs::path work = scratch("server");
  const fs::path root = work / "packs";
  fs::create_directories(root);
  for (const auto& p : packs::kPacks)
    fs::copy_file(fs::path(FRK_ASSETS_DIR) / "packs" / std::string(p.serverFile), root / std::string(p.serverFile));
  const fs::path archive = root / std::string(pack.serverFile);
  if (state.range(0) > 0 &&
      !test::writeGrownArchive(*readFileBytes(archive), pack, std::size_t(state.range(0)), archive))
    return state.SkipWithError("cannot grow the archive");
  const fs::path settings = work / "app-settings.json";
  test::PackServerProcess server(root, "good", 0, work / "server.log", {"--app-settings", settings.string()});
  if (!server.ok()) return state.SkipWithError("the local pack server did not start");
  {
    // The grown archive's digest beside the server's settings.
    std::ifstream in(settings);
    auto json = nlohmann::json::parse(in);
    json[shell::keys::kPacksDigestPrefix + std::string(pack.tag)] = sha256Hex(*readFileBytes(archive));
    std::ofstream(settings) << json.dump(2);
  }
  const std::string url = server.base() + "/packs/" + std::string(pack.serverFile);
  const double archiveMb = double(fs::file_size(archive)) / 1e6;

  std::vector<double> ours, curl, slowestFrame, slowestFrameCpu, peakGrowth;
  std::size_t frames = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::Options o;
    o.dataDir = scratch("app" + std::to_string(round++));
    o.assetsDir = FRK_ASSETS_DIR;
    o.lang = "en";
    o.config = settings;
    app::Runtime rt(o);
    std::string error;
    if (!rt.start(error)) return state.SkipWithError(error.c_str());
    auto& shell = *dynamic_cast<shell::AppShell*>(rt.movie()->root()->logic());
    BitmapData pixels(1080, 1920, false, 0xFF000000);
    // Half a second of frames first, as the player looks at the grid before tapping.
    for (const auto w0 = Clock::now(); msSince(w0) < 500;) {
      const double waitMs = rt.loop().runDue();
      rt.renderer().renderStage(rt.stage(), pixels, 1.0);
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::clamp(waitMs, 1.0, 100.0)));
    }
    const double before = statusMiB("VmRSS");
    resetPeakMemory();
    state.ResumeTiming();

    const auto t0 = Clock::now();
    shell.download().showAlertBox(pack.firstIndex);
    shell.download().yesBtnClicked();
    double slowest = 0, slowestCpu = 0;
    while (shell.download().isDownloading() && msSince(t0) < 30000) {
      const std::uint64_t before = rt.loop().frameCount();
      const auto s0 = Clock::now();
      const double c0 = threadCpuMs();
      const double waitMs = rt.loop().runDue();
      if (rt.loop().frameCount() != before) {
        rt.renderer().renderStage(rt.stage(), pixels, 1.0);
        slowest = std::max(slowest, msSince(s0));
        slowestCpu = std::max(slowestCpu, threadCpuMs() - c0);
        ++frames;
      }
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::clamp(waitMs, 1.0, 100.0)));
    }
    ours.push_back(msSince(t0));
    peakGrowth.push_back(statusMiB("VmHWM") - before);
    if (shell.download().isDownloading() || !shell.download().done())
      return state.SkipWithError("the pack did not install");
    slowestFrame.push_back(slowest);
    slowestFrameCpu.push_back(slowestCpu);

    const auto c0 = Clock::now();
    if (!runProgram({"curl", "-s", "-f", "-o", "/dev/null", url})) state.SkipWithError("curl did not run");
    curl.push_back(msSince(c0));
    state.PauseTiming();
    fs::remove_all(o.dataDir);
    state.ResumeTiming();
  }
  fs::remove_all(work);
  state.counters["download_install_ms"] = median(ours);
  state.counters["curl_ms"] = median(curl);
  state.counters["ratio"] = median(ours) / median(curl);
  state.counters["slowest_frame_ms"] = *std::max_element(slowestFrame.begin(), slowestFrame.end());
  state.counters["slowest_frame_cpu_ms"] = *std::max_element(slowestFrameCpu.begin(), slowestFrameCpu.end());
  state.counters["target_frame_ms"] = 20;
  state.counters["frames"] = double(frames) / double(ours.size());
  state.counters["archive_mb"] = archiveMb;
  state.counters["peak_growth_mib"] = *std::max_element(peakGrowth.begin(), peakGrowth.end());
}
BENCHMARK(BM_DownloadAndInstallSecondPackVsCurl)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->Arg(0)
    ->Arg(70'000'000)
    ->ArgName("grown_to");

BENCHMARK_MAIN();
