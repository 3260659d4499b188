// The archive services against the command-line tools, in the same run on the same files:
// - SHA-256 of a 10 MB buffer, and of the second pack's generated archive, against `openssl dgst
//   -sha256` of the same bytes as a file (target ratio <= 1.1); the time to read the file first is
//   reported beside it;
// - every entry of a pack-like archive (35 generated movies, deflated) read with the zip reader, in
//   memory and also written out as files, against `unzip -o -q` of it into a fresh folder (target
//   ratio <= 1.2);
// - the app's installer on the second pack's generated archive (read, checked, unpacked into its
//   staging folder, renamed into place; on the loop's workers, as in the app) against `unzip -o -q` of
//   it (target ratio <= 1.2). unzip does not wait for the disk; the installer flushes every movie before
//   the rename, and that flush is reported apart (flush_ms) and left out of the ratio.
// Both sides are wall time, measured alternately, medians over the iterations.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/run_program.h"
#include "bench/scratch_dir.h"
#include "bench/timing.h"
#include "packs/pack_installer.h"
#include "packs/pack_table.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/sha256.h"
#include "platform/services/zip_reader.h"
#include "shell/data/theme_catalogue.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Scratch : ScratchDir {
  Scratch() : ScratchDir("archive") {}
};

// A pack-like archive: a folder entry and 35 movie entries, cycled from the generated movies.
bool makePackArchive(const fs::path& file) {
  std::vector<fs::path> movies;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(FRK_ASSETS_DIR) / "movies", ec))
    if (e.path().extension() == ".fmv") movies.push_back(e.path());
  std::sort(movies.begin(), movies.end());
  if (movies.empty()) return false;
  int code = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) return false;
  zip_dir_add(za, "velvoria_v2", 0);
  for (int i = 0; i < 35; ++i) {
    const std::string name = "velvoria_v2/theme" + std::to_string(i) + ".fmv";
    zip_source_t* src = zip_source_file(za, movies[i % movies.size()].c_str(), 0, -1);
    if (!src || zip_file_add(za, name.c_str(), src, 0) < 0) return zip_discard(za), false;
  }
  return zip_close(za) == 0;
}

fs::path secondPackArchive() {
  return fs::path(FRK_ASSETS_DIR) / "packs" / std::string(frk::packs::kPacks[1].serverFile);
}

void sha256VsOpensslDgst(benchmark::State& state, const fs::path& file) {
  std::vector<double> ours, withRead, theirs;
  bool oursFirst = true;
  for (auto _ : state) {
    auto mine = [&] {
      const auto t0 = Clock::now();
      const auto bytes = frk::readFileBytes(file);
      const auto t1 = Clock::now();
      benchmark::DoNotOptimize(frk::sha256Hex(*bytes));
      ours.push_back(msSince(t1));
      withRead.push_back(msSince(t0));
    };
    auto reference = [&] {
      const auto t0 = Clock::now();
      if (!runProgram({"openssl", "dgst", "-sha256", file.string()})) state.SkipWithError("openssl dgst did not run");
      theirs.push_back(msSince(t0));
    };
    if (oursFirst) mine(), reference();
    else reference(), mine();
    oursFirst = !oursFirst;
  }
  std::error_code ec;
  state.counters["file_kb"] = double(fs::file_size(file, ec)) / 1024;
  state.counters["sha256_ms"] = median(ours);
  state.counters["read_sha256_ms"] = median(withRead);
  state.counters["openssl_ms"] = median(theirs);
  state.counters["ratio"] = median(ours) / median(theirs);
  state.counters["read_ratio"] = median(withRead) / median(theirs);
  state.counters["target_ratio"] = 1.1;
}

void BM_Sha256VsOpensslDgst(benchmark::State& state) {
  Scratch scratch;
  const fs::path file = scratch.dir / "ten.bin";
  {
    std::mt19937 rng(1);
    std::vector<std::uint8_t> bytes(10u << 20);
    for (auto& b : bytes) b = std::uint8_t(rng());
    frk::writeFileAtomic(file, bytes);
  }
  sha256VsOpensslDgst(state, file);
}
BENCHMARK(BM_Sha256VsOpensslDgst)->Iterations(15)->Unit(benchmark::kMillisecond);

// The archive a download of the second pack verifies (openssl's start-up weighs much beside 1 MB).
void BM_Sha256OfThePackArchiveVsOpensslDgst(benchmark::State& state) {
  sha256VsOpensslDgst(state, secondPackArchive());
}
BENCHMARK(BM_Sha256OfThePackArchiveVsOpensslDgst)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_ZipReadAllVsUnzip(benchmark::State& state) {
  Scratch scratch;
  const fs::path archive = scratch.dir / "velvoria_z2_v1.zip";
  if (!makePackArchive(archive)) {
    state.SkipWithError("no generated movies to pack (run make assets)");
    for (auto _ : state) {
    }
    return;
  }
  std::vector<double> read, readWrite, unzip;
  std::uint64_t bytes = 0;
  int round = 0;
  frk::Trace trace;
  for (auto _ : state) {
    auto mine = [&](bool write) {
      const fs::path out = scratch.dir / ("ours" + std::to_string(round));
      const auto t0 = Clock::now();
      auto zip = frk::ZipReader::openFile(archive, trace);
      bytes = 0;
      for (std::size_t i = 0; i < zip->entries().size(); ++i) {
        const auto& e = zip->entries()[i];
        if (e.directory) {
          if (write) fs::create_directories(out / e.name);
          continue;
        }
        const auto data = zip->read(i, std::uint64_t(64) << 20);
        bytes += data->size();
        if (write) {
          fs::create_directories((out / e.name).parent_path());
          std::ofstream(out / e.name, std::ios::binary)
              .write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
        }
      }
      (write ? readWrite : read).push_back(msSince(t0));
    };
    auto reference = [&] {
      const fs::path out = scratch.dir / ("unzip" + std::to_string(round));
      const auto t0 = Clock::now();
      if (!runProgram({"unzip", "-o", "-q", archive.string(), "-d", out.string()}))
        state.SkipWithError("unzip did not run");
      unzip.push_back(msSince(t0));
    };
    if (round % 2 == 0) mine(false), mine(true), reference();
    else reference(), mine(true), mine(false);
    ++round;
  }
  std::error_code ec;
  state.counters["archive_kb"] = double(fs::file_size(archive, ec)) / 1024;
  state.counters["entries_kb"] = double(bytes) / 1024;
  state.counters["read_ms"] = median(read);
  state.counters["read_write_ms"] = median(readWrite);
  state.counters["unzip_ms"] = median(unzip);
  state.counters["ratio"] = median(readWrite) / median(unzip);
  state.counters["read_ratio"] = median(read) / median(unzip);
  state.counters["target_ratio"] = 1.2;
}
BENCHMARK(BM_ZipReadAllVsUnzip)->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_PackInstallVsUnzip(benchmark::State& state) {
  namespace packs = frk::packs;
  const packs::PackRow& pack = packs::kPacks[1];
  const fs::path archive = secondPackArchive();
  std::vector<std::string> ids;
  for (int i = pack.firstIndex; i <= pack.lastIndex; ++i) ids.emplace_back(frk::catalogue::themeIds()[std::size_t(i)]);
  Scratch scratch;
  std::vector<double> unpack, flush, unzip;
  int round = 0;
  // As in the app: the flush runs on the loop's workers, and its report renames the folder into place.
  frk::EventLoop loop(frk::TimeMode::Virtual);
  const frk::FileWriter files;
  for (auto _ : state) {
    auto mine = [&] {
      frk::AppStorage storage(scratch.dir / ("ours" + std::to_string(round)), files, loop.trace());
      packs::PackInstaller::Limits limits;
      limits.frameBudgetMs = 1e9;
      packs::PackInstaller installer(storage, pack, ids, limits, &loop);
      using S = packs::PackInstaller::State;
      auto t0 = Clock::now();
      S s = installer.open(*frk::readFileBytes(archive)) ? installer.state() : S::Failed;
      // Each frame waits for the work under way on the workers and runs its report, then takes a step.
      while (s == S::Opening || s == S::Writing) {
        loop.advance(loop.frameInterval());
        s = installer.step();
      }
      unpack.push_back(msSince(t0));
      t0 = Clock::now();
      while (s == S::Flushing) {
        loop.advance(loop.frameInterval());
        s = installer.state();
      }
      flush.push_back(msSince(t0));
      if (s != S::Done) state.SkipWithError(installer.failure().c_str());
    };
    auto reference = [&] {
      const fs::path out = scratch.dir / ("unzip" + std::to_string(round));
      const auto t0 = Clock::now();
      if (!runProgram({"unzip", "-o", "-q", archive.string(), "-d", out.string()}))
        state.SkipWithError("unzip did not run");
      unzip.push_back(msSince(t0));
    };
    if (round % 2 == 0) mine(), reference();
    else reference(), mine();
    ++round;
  }
  std::error_code ec;
  state.counters["archive_kb"] = double(fs::file_size(archive, ec)) / 1024;
  state.counters["unpack_ms"] = median(unpack);
  state.counters["flush_ms"] = median(flush);
  state.counters["install_ms"] = median(unpack) + median(flush);
  state.counters["unzip_ms"] = median(unzip);
  state.counters["ratio"] = median(unpack) / median(unzip);
  state.counters["target_ratio"] = 1.2;
}
BENCHMARK(BM_PackInstallVsUnzip)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
