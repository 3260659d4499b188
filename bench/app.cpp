// The app's own figures at 1080 x 1920 on the generated art: start-up to the first drawn home frame,
// a home-grid frame while scrolling, opening a theme (built-in, and a rigged pack theme) to its first
// drawn frame, the first frame of every theme drawn cold, a theme's set-up, a frame while pinching, the
// frames of a save, and idle frames that nobody touches. Each figure is reported beside its target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/headless_driver.h"
#include "app/runtime.h"
#include "bench/thread_cpu.h"
#include "bench/timing.h"
#include "packs/pack_table.h"
#include "platform/display/redraw_gate.h"
#include "platform/input/touch_scroller.h"
#include "platform/movie/movie_reader.h"
#include "shell/app_shell.h"
#include "shell/dialog_helpers.h"
#include "shell/home_grid.h"
#include "shell/pack_services.h"
#include "shell/theme_launcher.h"
#include "tests/support/scratch_dir.h"
#include "theme_runtime/dressup_document.h"
#include "tools/packinstall/pack_install.h"

using namespace frk;
using Clock = std::chrono::steady_clock;

namespace {
constexpr const char* kTheme = "dressupanimekimono";
constexpr const char* kPackTheme = "WeddingKiss";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double residentMb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024;
    }
    std::getline(in, key);
  }
  return 0;
}

std::filesystem::path dataDir() { return testing::scratchDir("bench"); }

app::Options options(bool virtualTime, std::optional<std::filesystem::path> movie = std::nullopt) {
  app::Options o;
  o.headless = virtualTime;
  o.dataDir = dataDir();
  o.assetsDir = FRK_ASSETS_DIR;
  o.lang = "en";
  o.movie = std::move(movie);
  return o;
}

struct Frame {
  BitmapData pixels{1080, 1920, false, 0xFF000000};
  void draw(app::Runtime& rt) { rt.renderer().renderStage(rt.stage(), pixels, 1.0); }
};

shell::AppShell& shellOf(app::Runtime& rt) { return *dynamic_cast<shell::AppShell*>(rt.movie()->root()->logic()); }

// The three packs unpacked into the run's storage, as finished downloads leave them; the reason when not.
std::string installPacks(const app::Options& o) {
  for (const auto& pack : packs::kPacks) {
    std::string why;
    const auto archive = std::filesystem::path(FRK_ASSETS_DIR) / "packs" / std::string(pack.serverFile);
    if (!packinstall::installArchive(archive, o.dataDir / "storage", why)) return why;
  }
  return {};
}

void report(benchmark::State& state, const char* name, double value, double target) {
  state.counters[std::string(name) + "_ms"] = value;
  state.counters["target_ms"] = target;
  state.counters["ratio"] = target > 0 ? value / target : 0;
}
}  // namespace

static void BM_StartupToFirstHomeFrame(benchmark::State& state) {
  std::vector<double> times;
  double rss = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    app::Runtime rt(options(true));
    std::string error;
    if (!rt.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    Frame f;
    f.draw(rt);
    times.push_back(ms(Clock::now() - t0));
    rss = std::max(rss, residentMb());
  }
  report(state, "median", median(times), 300);
  state.counters["rss_mb"] = rss;
  state.counters["rss_target_mb"] = 150;
}
BENCHMARK(BM_StartupToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_HomeGridFrameWhileScrolling(benchmark::State& state) {
  app::Runtime rt(options(true));
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  auto& shell = shellOf(rt);
  for (auto& d : {shell.art().moreAppsDialog, shell.art().moreAppsCover}) shell::moveOffScreen(*d, shell.screen());
  Frame f;
  f.draw(rt);
  double y = 0;
  std::vector<double> times;
  for (auto _ : state) {
    y = y > 6000 ? 0 : y + 3;
    shell.grid().scroller()->setScrollPosition({0, y});
    const auto t0 = Clock::now();
    f.draw(rt);
    times.push_back(ms(Clock::now() - t0));
  }
  report(state, "median", median(times), 4);
  state.counters["rss_mb"] = residentMb();
}
BENCHMARK(BM_HomeGridFrameWhileScrolling)->Unit(benchmark::kMillisecond)->Iterations(300);

// Each round opens the theme from the grid, runs frames until it shows and draws it, then goes home
// untimed; `shown` tells whether the round reached the theme.
static void openToFirstDrawnFrame(benchmark::State& state, app::Runtime& rt, std::string_view themeId,
                                  const std::function<bool(shell::AppShell&)>& shown, const char* failure) {
  auto& shell = shellOf(rt);
  const auto& ids = shell.catalogue().themeIds;
  const int index = int(std::find(ids.begin(), ids.end(), themeId) - ids.begin());
  Frame f;
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    shell.launcher().gotoGame(index);
    for (int i = 0; i < 100 && !shell.launcher().themeShown(); ++i) rt.loop().advance(rt.loop().frameInterval());
    f.draw(rt);
    times.push_back(ms(Clock::now() - t0));
    if (!shown(shell)) return state.SkipWithError(failure);
    state.PauseTiming();
    shell.launcher().backToMain();
    rt.loop().advance(100);
    state.ResumeTiming();
  }
  report(state, "median", median(times), 50);
}

static void BM_OpenThemeToFirstDrawnFrame(benchmark::State& state) {
  app::Runtime rt(options(true));
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  openToFirstDrawnFrame(
      state, rt, kTheme, [](shell::AppShell& s) { return s.launcher().themeShown(); }, "the theme did not open");
}
BENCHMARK(BM_OpenThemeToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// A rigged pack theme with the most buttons: its movie read whole from the app storage, loaded from
// the bytes, shown and rigged, then drawn.
static void BM_OpenPackThemeToFirstDrawnFrame(benchmark::State& state) {
  app::Options o = options(true);
  if (const std::string why = installPacks(o); !why.empty()) return state.SkipWithError(why.c_str());
  app::Runtime rt(o);
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  openToFirstDrawnFrame(
      state, rt, kPackTheme, [](shell::AppShell& s) { return s.packs().rigging() != nullptr; },
      "the pack theme was not rigged");
}
BENCHMARK(BM_OpenPackThemeToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first frame drawn of each newly opened theme, built-in and pack alike: all of its art drawn for
// the first time, which must fit in one frame at 60 Hz. Each round opens every catalogue theme; the
// figure is the slowest theme's first frame (its median over the rounds), and its id.
static void BM_ThemeFirstFrameCold(benchmark::State& state) {
  app::Options o = options(true);
  if (const std::string why = installPacks(o); !why.empty()) return state.SkipWithError(why.c_str());
  app::Runtime rt(o);
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  auto& shell = shellOf(rt);
  const auto& ids = shell.catalogue().themeIds;
  std::vector<std::vector<double>> times(ids.size());
  Frame f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      state.PauseTiming();
      shell.launcher().gotoGame(int(i));
      for (int k = 0; k < 100 && !shell.launcher().themeShown(); ++k) rt.loop().advance(rt.loop().frameInterval());
      state.ResumeTiming();
      const auto t0 = Clock::now();
      f.draw(rt);
      times[i].push_back(ms(Clock::now() - t0));
      state.PauseTiming();
      if (!shell.launcher().themeShown())
        return state.SkipWithError(("theme " + std::string(ids[i]) + " did not open").c_str());
      shell.launcher().backToMain();
      rt.loop().advance(100);
      f.draw(rt);
      state.ResumeTiming();
    }
  }
  std::vector<double> medians;
  std::size_t worst = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    medians.push_back(median(times[i]));
    if (medians[i] > medians[worst]) worst = i;
  }
  report(state, "worst", medians[worst], 1000.0 / 60);
  state.counters["median_ms"] = median(medians);
  state.counters["worst_theme"] = double(worst);
  state.SetLabel(std::string(ids[worst]));
}
BENCHMARK(BM_ThemeFirstFrameCold)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_ThemeSetUpFromLoadedMovie(benchmark::State& state) {
  const auto path = std::filesystem::path(FRK_ASSETS_DIR) / "movies" / (std::string(kTheme) + ".fmv");
  app::Runtime rt(options(true, path));
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  // The movie read and parsed once; each round binds a fresh copy and enters its first frame.
  auto parsed = readMovieFile(path.string());
  if (!parsed.description) return state.SkipWithError(parsed.error.c_str());
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto movie = instantiateMovie(parsed.description, rt.movieHost());
    times.push_back(ms(Clock::now() - t0));
    benchmark::DoNotOptimize(movie);
  }
  report(state, "median", median(times), 20);
}
BENCHMARK(BM_ThemeSetUpFromLoadedMovie)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_FrameWhilePinching(benchmark::State& state) {
  const auto path = std::filesystem::path(FRK_ASSETS_DIR) / "movies" / (std::string(kTheme) + ".fmv");
  app::Runtime rt(options(true, path));
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  auto* doc = dynamic_cast<theme::DressupDocumentClass*>(rt.movie()->root()->logic());
  if (!doc) return state.SkipWithError("no dress-up runtime");
  Frame f;
  f.draw(rt);
  std::vector<double> times;
  int n = 0;
  for (auto _ : state) {
    // Out to the cap and back in small steps, as two fingers would.
    const double g = (n++ / 40) % 2 ? 0.98 : 1.02;
    GestureEvent e(GesturePhase::Changed, g, 540, 900);
    const auto t0 = Clock::now();
    doc->onGesture(e);
    f.draw(rt);
    times.push_back(ms(Clock::now() - t0));
  }
  report(state, "median", median(times), 4);
}
BENCHMARK(BM_FrameWhilePinching)->Unit(benchmark::kMillisecond)->Iterations(400);

static void BM_SaveFramesFromTapToGalleryFile(benchmark::State& state) {
  const auto path = std::filesystem::path(FRK_ASSETS_DIR) / "movies" / (std::string(kTheme) + ".fmv");
  app::Runtime rt(options(false, path));  // the real clock: the encoder measures its slices
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  auto* doc = dynamic_cast<theme::DressupDocumentClass*>(rt.movie()->root()->logic());
  if (!doc) return state.SkipWithError("no dress-up runtime");
  double worst = 0, worstCpu = 0, total = 0;
  for (auto _ : state) {
    const std::size_t before = rt.gallery().pictureCount();
    const auto t0 = Clock::now();
    const double cpu0 = threadCpuMs();
    doc->saveImage();  // the tap's own frame: the snapshot is drawn there
    worst = std::max(worst, ms(Clock::now() - t0));
    worstCpu = std::max(worstCpu, threadCpuMs() - cpu0);
    // Frames as the window would run them, each timed on its own.
    while (rt.gallery().pictureCount() == before && ms(Clock::now() - t0) < 10000) {
      const auto f0 = Clock::now();
      const double c0 = threadCpuMs();
      rt.loop().runPosted();
      const double wait = rt.loop().runDue();
      worst = std::max(worst, ms(Clock::now() - f0));
      worstCpu = std::max(worstCpu, threadCpuMs() - c0);
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, 2.0)));
    }
    total = ms(Clock::now() - t0);
  }
  state.counters["max_frame_ms"] = worst;
  state.counters["max_frame_cpu_ms"] = worstCpu;  // the same without the time other processes took
  state.counters["target_ms"] = theme::DressupDocumentClass::kEncodeMsPerFrame + 2;
  state.counters["ratio"] = worst / (theme::DressupDocumentClass::kEncodeMsPerFrame + 2);
  state.counters["tap_to_file_ms"] = total;
}
BENCHMARK(BM_SaveFramesFromTapToGalleryFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Frames of an untouched window, drawn the way the window decides to draw them: the opening dialog over
// the first home grid, the home grid alone, and a theme. Nothing changes in these ten seconds (the promo
// banners swap every thirty), so nothing should be drawn.
static void BM_IdleFrames(benchmark::State& state) {
  constexpr int kFrames = 600;
  app::Runtime rt(options(true));
  std::string error;
  if (!rt.start(error)) return state.SkipWithError(error.c_str());
  app::HeadlessDriver driver(rt);
  auto& shell = shellOf(rt);
  driver.runText("wait 1000\n");
  if (state.range(0) >= 1) driver.runText("tapname start\nwait 100\ntapname cancelbtn\nwait 1000\n");
  if (state.range(0) == 2) {
    const auto& ids = shell.catalogue().themeIds;
    shell.launcher().gotoGame(int(std::find(ids.begin(), ids.end(), kTheme) - ids.begin()));
    driver.runText("wait 2000\n");
    if (!shell.launcher().themeShown()) return state.SkipWithError("the theme did not open");
    // The interstitial that the opening let through is closed, as the player would, before the quiet.
    rt.adNetwork().dismiss();
    driver.runText("wait 100\n");
  }
  Frame f;
  RedrawGate gate;
  gate.drawIfDue([&] { f.draw(rt); });
  const std::uint64_t drawsBefore = gate.draws();
  double cpu = 0;
  int frames = 0;
  for (auto _ : state) {
    const double c0 = threadCpuMs();
    for (int i = 0; i < kFrames; ++i) {
      rt.loop().advance(rt.loop().frameInterval());
      gate.drawIfDue([&] { f.draw(rt); });
    }
    cpu += threadCpuMs() - c0;
    frames += kFrames;
  }
  const double perFrame = cpu / frames;
  state.counters["cpu_ms_per_frame"] = perFrame;
  state.counters["target_ms"] = 0.05;
  state.counters["ratio"] = perFrame / 0.05;
  state.counters["draws"] = double(gate.draws() - drawsBefore);
  state.counters["draws_target"] = 0;
}
BENCHMARK(BM_IdleFrames)->ArgName("scene")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
