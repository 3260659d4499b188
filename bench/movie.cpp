// Loading the generated movies on one core: reading and parsing the app's main movie, instantiating it
// (no logic bound, so only the display trees count), and the whole road of a theme movie from its file
// to a built tree. Each reports its median beside its target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"

namespace frk {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kMainMovie = std::string(FRK_ASSETS_DIR) + "/frockora.fmv";
const std::string kThemeMovie = std::string(FRK_ASSETS_DIR) + "/movies/dressupanimekimono.fmv";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report(benchmark::State& state, const std::vector<double>& times, double target, const std::string& path) {
  const double m = median(times);
  state.counters["median_ms"] = m;
  state.counters["target_ms"] = target;
  state.counters["ratio"] = m / target;
  std::error_code ec;
  state.counters["file_kb"] = double(std::filesystem::file_size(path, ec)) / 1024;
}

// Classes the empty registry does not know would each write a trace line; the figure is the loading.
void silence(Trace& trace) {
  trace.setSink([](std::string_view) {});
}

bool present(benchmark::State& state, const std::string& path) {
  if (std::filesystem::exists(path)) return true;
  state.SkipWithError((path + " is missing: build the assets target first").c_str());
  return false;
}

void BM_MainMovieReadAndParse(benchmark::State& state) {
  if (!present(state, kMainMovie)) return;
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ParseResult r = readMovieFile(kMainMovie);
    times.push_back(ms(Clock::now() - t0));
    if (!r.description) return state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
  report(state, times, 60, kMainMovie);
}
BENCHMARK(BM_MainMovieReadAndParse)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_MainMovieInstantiate(benchmark::State& state) {
  if (!present(state, kMainMovie)) return;
  ParseResult r = readMovieFile(kMainMovie);
  if (!r.description) return state.SkipWithError(r.error.c_str());
  const LogicRegistry none;
  Trace trace;
  silence(trace);
  std::vector<double> times, symbolTimes;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto movie = instantiateMovie(r.description, {none, frk::TextMeasurer::rough(), trace});
    times.push_back(ms(Clock::now() - t0));
    if (!movie) return state.SkipWithError("the main movie did not instantiate");
    state.PauseTiming();
    // Beside the figure: one copy of every library symbol, about what the shell makes from it at start-up.
    std::vector<DisplayPtr> made;
    const auto t1 = Clock::now();
    for (const auto& name : movie->library().symbolNames()) made.push_back(movie->library().create(name));
    symbolTimes.push_back(ms(Clock::now() - t1));
    made.clear();
    movie.reset();  // tearing down is not part of the figures
    state.ResumeTiming();
  }
  report(state, times, 40, kMainMovie);
  state.counters["every_symbol_ms"] = median(symbolTimes);
}
BENCHMARK(BM_MainMovieInstantiate)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ThemeMovieLoad(benchmark::State& state) {
  if (!present(state, kThemeMovie)) return;
  const LogicRegistry none;
  Trace trace;
  silence(trace);
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ParseResult r = readMovieFile(kThemeMovie);
    auto movie = r.description ? instantiateMovie(r.description, {none, frk::TextMeasurer::rough(), trace}) : nullptr;
    times.push_back(ms(Clock::now() - t0));
    if (!movie) return state.SkipWithError(r.error.c_str());
    state.PauseTiming();
    movie.reset();
    state.ResumeTiming();
  }
  report(state, times, 12, kThemeMovie);
}
BENCHMARK(BM_ThemeMovieLoad)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace frk

BENCHMARK_MAIN();
