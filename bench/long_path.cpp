// One shape of a 100,000-segment path, drawn afresh in a 1080x1920 frame (the first frame it shows in,
// or a zoom step): a fine outline, and scribbles whose segments cross each other all over. Each reports
// its median beside the 50 ms target. The outline is what long art looks like; the scribbles are what a
// hostile file holds: the small one crosses itself about a billion times (whole, Cairo's drawing of it
// grows with the square of its length), the large one spans so many pixels that the frame's drawing
// budget leaves it out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/shape.h"
#include "platform/loop/trace.h"
#include "platform/render/renderer.h"

namespace frk {
namespace {

constexpr double kTargetMs = 50;
constexpr int kW = 1080, kH = 1920;
constexpr int kSegments = 100'000;

struct Lcg {
  std::uint32_t s = 12345;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  }
};

// A wavy ring, like a traced silhouette at a very fine step.
void outline(Path& p) {
  for (int i = 0; i < kSegments; ++i) {
    const double a = 2 * M_PI * i / kSegments, r = 420 + 60 * std::sin(a * 7) + 8 * std::sin(a * 90);
    const double x = 540 + r * std::cos(a), y = 960 + r * std::sin(a);
    i == 0 ? p.moveTo(x, y) : p.lineTo(x, y);
  }
  p.close();
}

// Points anywhere in a box `side` pixels wide.
void scribble(Path& p, double side) {
  Lcg rnd;
  p.moveTo(540, 960);
  for (int i = 0; i < kSegments; ++i) p.lineTo(540 + (rnd.next() - 0.5) * side, 960 + (rnd.next() - 0.5) * side);
  p.close();
}

void drawFresh(benchmark::State& state, const std::function<void(Path&)>& make, bool stroke) {
  auto stage = Stage::create(kW, kH);
  auto s = Shape::create();
  std::optional<Stroke> outlineStroke;
  if (stroke) outlineStroke = Stroke{Paint::solid(0xFF402030), 3};
  make(s->addPart(Paint::solid(0xFFE07090), outlineStroke).path);
  stage->addChild(s);
  BitmapData frame(kW, kH);
  std::vector<double> ms;
  Trace trace;
  for (auto _ : state) {
    Renderer renderer(trace);  // nothing kept from the last frame
    const auto t0 = std::chrono::steady_clock::now();
    renderer.renderStage(*stage, frame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    benchmark::DoNotOptimize(frame.data());
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["target_ms"] = kTargetMs;
  state.counters["ratio"] = median / kTargetMs;
}

void BM_LongOutlineFilled(benchmark::State& state) { drawFresh(state, outline, false); }
BENCHMARK(BM_LongOutlineFilled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LongOutlineFilledAndStroked(benchmark::State& state) { drawFresh(state, outline, true); }
BENCHMARK(BM_LongOutlineFilledAndStroked)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SmallScribbleFilled(benchmark::State& state) {
  drawFresh(
      state, [](Path& p) { scribble(p, 24); }, false);
}
BENCHMARK(BM_SmallScribbleFilled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SmallScribbleFilledAndStroked(benchmark::State& state) {
  drawFresh(
      state, [](Path& p) { scribble(p, 24); }, true);
}
BENCHMARK(BM_SmallScribbleFilledAndStroked)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LargeScribbleFilledAndStroked(benchmark::State& state) {
  drawFresh(
      state, [](Path& p) { scribble(p, 1000); }, true);
}
BENCHMARK(BM_LargeScribbleFilledAndStroked)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace frk

BENCHMARK_MAIN();
