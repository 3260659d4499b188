// How long a pack installation keeps the UI thread, in a real-time loop whose frames drive the installer
// as the download does (the first frame opens the stored archive, every later one takes a step):
// - an archive at every cap: as many entries as a pack may have, a central directory of the size the
//   caps allow, the second pack's movies, and movies of zeros (so the archive stays small) that declare
//   the per-entry cap and bring the whole to the pack cap. Reported: the slowest turn of the loop
//   (slowest_frame_ms, target 20 ms), the turns over 20 ms, and the whole installation's wall time.
// - an archive of 500,000 empty entries, which is refused: the time the UI thread is kept until it is
//   (refuse_ms) and the turn it is kept longest (target 20 ms).

#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/scratch_dir.h"
#include "bench/timing.h"
#include "packs/pack_installer.h"
#include "packs/pack_table.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/zip_reader.h"
#include "shell/data/theme_catalogue.h"

namespace {

namespace fs = std::filesystem;
namespace packs = frk::packs;
using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 20;

const packs::PackRow& second() { return packs::kPacks[1]; }

std::vector<std::string> secondIds() {
  std::vector<std::string> ids;
  for (int i = second().firstIndex; i <= second().lastIndex; ++i)
    ids.emplace_back(frk::catalogue::themeIds()[std::size_t(i)]);
  return ids;
}

struct Scratch : ScratchDir {
  Scratch() : ScratchDir("frames") {}
};

struct Item {
  std::string name;
  const std::vector<std::uint8_t>* bytes;  // nullptr: a folder
  std::string comment;
};

std::vector<std::uint8_t> writeZip(const fs::path& file, const std::vector<Item>& items) {
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return {};
  for (const Item& it : items) {
    zip_int64_t i = -1;
    if (!it.bytes) {
      i = zip_dir_add(za, it.name.c_str(), 0);
    } else {
      zip_source_t* src = zip_source_buffer(za, it.bytes->data(), it.bytes->size(), 0);
      i = zip_file_add(za, it.name.c_str(), src, 0);
    }
    if (i < 0) return zip_discard(za), std::vector<std::uint8_t>{};
    if (!it.comment.empty())
      zip_file_set_comment(za, zip_uint64_t(i), it.comment.data(), zip_uint16_t(it.comment.size()), 0);
  }
  if (zip_close(za) != 0) return zip_discard(za), std::vector<std::uint8_t>{};
  return frk::readFileBytes(file).value_or(std::vector<std::uint8_t>{});
}

// The archive at every cap of `limits`, from the generated second pack's movies.
std::vector<std::uint8_t> archiveAtTheCaps(const fs::path& file, const packs::PackInstaller::Limits& limits) {
  const fs::path generated = fs::path(FRK_ASSETS_DIR) / "packs" / std::string(second().serverFile);
  frk::Trace quiet;
  quiet.setSink([](std::string_view) {});
  auto pack = frk::ZipReader::openFile(generated, quiet);
  if (!pack) return {};
  static std::vector<std::vector<std::uint8_t>> movies;
  movies.clear();
  movies.reserve(pack->entries().size() + 3);
  std::vector<Item> items;
  std::uint64_t declared = 0;
  for (std::size_t i = 0; i < pack->entries().size(); ++i) {
    const auto& e = pack->entries()[i];
    if (e.directory) {
      items.push_back({e.name, nullptr, {}});
      continue;
    }
    movies.push_back(*pack->read(i, limits.entryBytes));
    declared += movies.back().size();
    items.push_back({e.name, &movies.back(), {}});
  }
  const std::string folder = std::string(second().folder) + "/";
  static const std::vector<std::uint8_t> tiny(1, 'x');
  const std::size_t fillers = 64;  // small movies that are not of the pack's themes
  movies.emplace_back(limits.entryBytes, 0);
  const std::vector<std::uint8_t>& full = movies.back();
  const std::uint64_t room = limits.packBytes - declared - fillers * tiny.size();
  int bomb = 0;
  for (std::uint64_t n = room / limits.entryBytes; n > 0; --n)
    items.push_back({folder + "zeros" + std::to_string(bomb++) + ".fmv", &full, {}});
  movies.emplace_back(room % limits.entryBytes, 0);
  items.push_back({folder + "zeros" + std::to_string(bomb++) + ".fmv", &movies.back(), {}});
  for (std::size_t i = 0; i < fillers; ++i) items.push_back({folder + "small" + std::to_string(i) + ".fmv", &tiny, {}});
  // Passed-over entries up to the entry cap, and comments that fill the directory.
  for (int i = 0; items.size() < limits.maxEntries; ++i)
    items.push_back({folder + "note" + std::to_string(i) + ".txt", &tiny, {}});
  std::uint64_t names = 0;
  for (const Item& it : items) names += 46 + it.name.size();
  const std::size_t comment = std::size_t((limits.directoryBytes - names) / items.size()) - 16;
  for (Item& it : items) it.comment.assign(comment, 'c');
  return writeZip(file, items);
}

struct Turns {
  double slowest = 0, total = 0;
  int over = 0;
  bool ok = true;
  std::string failure;
};

// Runs the loop in real time until the installation ends; each turn of the loop is timed.
Turns install(frk::EventLoop& loop, packs::PackInstaller& installer, const fs::path& archive) {
  Turns t;
  bool opened = false;
  auto state = packs::PackInstaller::State::Idle;
  const auto hook = loop.addFrameHook([&] {
    if (!opened) {
      opened = true;
      state = installer.openFile(archive) ? installer.state() : packs::PackInstaller::State::Failed;
      return;
    }
    state = installer.step();
  });
  const auto t0 = Clock::now();
  while (state != packs::PackInstaller::State::Done && state != packs::PackInstaller::State::Failed &&
         msSince(t0) < 120000) {
    const auto turn = Clock::now();
    const double wait = loop.runDue();
    const double ms = msSince(turn);
    t.slowest = std::max(t.slowest, ms);
    t.over += ms > kTargetMs;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, 2.0)));
  }
  t.total = msSince(t0);
  loop.removeFrameHook(hook);
  t.ok = state == packs::PackInstaller::State::Done;
  t.failure = installer.failure();
  return t;
}

void BM_SlowestFrameWhileAnArchiveAtTheCapsInstalls(benchmark::State& state) {
  Scratch scratch;
  const packs::PackInstaller::Limits limits;
  const auto archive = archiveAtTheCaps(scratch.dir / "caps.zip", limits);
  if (archive.empty()) {
    state.SkipWithError("no generated pack archive (run make assets)");
    for (auto _ : state) {
    }
    return;
  }
  frk::EventLoop loop(frk::TimeMode::Real);
  loop.trace().setSink([](std::string_view) {});
  const frk::FileWriter files;
  std::vector<double> slowest, total;
  int over = 0, round = 0;
  for (auto _ : state) {
    frk::AppStorage storage(scratch.dir / ("storage" + std::to_string(round++)), files, loop.trace());
    Turns t;
    {
      packs::PackInstaller installer(storage, second(), secondIds(), limits, &loop);
      t = install(loop, installer, scratch.dir / "caps.zip");
    }
    if (!t.ok) state.SkipWithError(("the installation failed: " + t.failure).c_str());
    slowest.push_back(t.slowest);
    total.push_back(t.total);
    over += t.over;
    state.PauseTiming();
    fs::remove_all(storage.root());
    state.ResumeTiming();
  }
  state.counters["archive_kb"] = double(archive.size()) / 1024;
  state.counters["declared_mb"] = double(limits.packBytes) / (1 << 20);
  state.counters["slowest_frame_ms"] = *std::max_element(slowest.begin(), slowest.end());
  state.counters["frames_over_20ms"] = double(over) / double(slowest.size());
  state.counters["install_ms"] = *std::min_element(total.begin(), total.end());
  state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_SlowestFrameWhileAnArchiveAtTheCapsInstalls)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RefusingAnArchiveOf500000Entries(benchmark::State& state) {
  Scratch scratch;
  std::vector<std::uint8_t> archive;
  {
    static const std::vector<std::uint8_t> empty;
    std::vector<Item> items;
    for (int i = 0; i < 500000; ++i) items.push_back({"velvoria_v2/e" + std::to_string(i) + ".fmv", &empty, {}});
    archive = writeZip(scratch.dir / "huge.zip", items);
  }
  frk::EventLoop loop(frk::TimeMode::Real);
  loop.trace().setSink([](std::string_view) {});
  const frk::FileWriter files;
  std::vector<double> slowest, total;
  int round = 0;
  for (auto _ : state) {
    frk::AppStorage storage(scratch.dir / ("storage" + std::to_string(round++)), files, loop.trace());
    packs::PackInstaller installer(storage, second(), secondIds(), packs::PackInstaller::Limits{}, &loop);
    const Turns t = install(loop, installer, scratch.dir / "huge.zip");
    if (t.ok) state.SkipWithError("the archive was not refused");
    slowest.push_back(t.slowest);
    total.push_back(t.total);
  }
  state.counters["archive_mb"] = double(archive.size()) / (1 << 20);
  state.counters["slowest_frame_ms"] = *std::max_element(slowest.begin(), slowest.end());
  state.counters["refuse_ms"] = *std::min_element(total.begin(), total.end());
  state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_RefusingAnArchiveOf500000Entries)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
