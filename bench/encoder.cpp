// The sliced PNG encoder against a plain one-shot libpng write of the same 1080 x 1920 picture at the same
// settings: the slicing should cost little extra in total (ratio <= 1.3), and no slice may run much past
// its budget (max slice <= budget + 2 ms). Work is counted in CPU time of the UI thread, so that other
// programs taking the cores do not count against either side; slice lengths are wall time, as the player
// sees them.

#include <benchmark/benchmark.h>
#include <png.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "bench/thread_cpu.h"
#include "bench/timing.h"
#include "platform/display/bitmap_data.h"
#include "platform/loop/event_loop.h"
#include "platform/services/png_codec.h"
#include "platform/services/png_encoder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kW = 1080, kH = 1920;
constexpr double kBudgetMs = 20;

// Something like a dress-up scene: a sky gradient, a floor, soft discs, panels and a striped dress.
frk::BitmapData makeScene() {
  frk::BitmapData bmp(kW, kH, true, 0);
  std::uint32_t* px = bmp.data();
  auto blend = [](std::uint32_t dst, std::uint32_t argb) {  // source-over, both premultiplied
    const std::uint32_t s = frk::BitmapData::premultiply(argb), a = s >> 24;
    std::uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
      const std::uint32_t c = ((s >> sh) & 0xFF) + (((dst >> sh) & 0xFF) * (255 - a) + 127) / 255;
      out |= std::min(c, 255u) << sh;
    }
    return out;
  };
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const std::uint32_t r = 120 + 100 * y / kH, g = 170 + 60 * y / kH, b = 250 - 40 * x / kW;
      std::uint32_t p = 0xFF000000 | (r << 16) | (g << 8) | b;
      if (y > kH * 3 / 4) p = 0xFF000000 | ((90 + (x / 60 + y / 60) % 2 * 30) << 16) | (70 << 8) | 50;  // tiled floor
      px[std::size_t(y) * kW + x] = p;
    }
  }
  struct Disc {
    double cx, cy, r;
    std::uint32_t argb;
  };
  for (const Disc d :
       {Disc{540, 520, 180, 0xFFF2C9A0}, Disc{250, 300, 120, 0xC0FFFFFF}, Disc{860, 420, 90, 0x80FFE070}}) {
    for (int y = int(d.cy - d.r - 2); y <= int(d.cy + d.r + 2); ++y)
      for (int x = int(d.cx - d.r - 2); x <= int(d.cx + d.r + 2); ++x) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        const double edge = std::clamp(d.r - std::hypot(x - d.cx, y - d.cy) + 0.5, 0.0, 1.0);  // anti-aliased
        if (edge <= 0) continue;
        const std::uint32_t a = std::uint32_t(((d.argb >> 24) * edge));
        std::uint32_t& dst = px[std::size_t(y) * kW + x];
        dst = blend(dst, (a << 24) | (d.argb & 0xFFFFFF));
      }
  }
  for (int y = 760; y < 1500; ++y) {  // a dress: a widening trapezoid with diagonal stripes
    const int half = 120 + (y - 760) * 220 / 740;
    for (int x = 540 - half; x < 540 + half; ++x) {
      const bool stripe = ((x + y) / 24) % 2 == 0;
      std::uint32_t& dst = px[std::size_t(y) * kW + x];
      dst = blend(dst, stripe ? 0xFFD0306A : 0xFFF080A8);
    }
  }
  for (int y = 1600; y < 1860; ++y)  // a translucent button bar
    for (int x = 60; x < kW - 60; ++x) {
      std::uint32_t& dst = px[std::size_t(y) * kW + x];
      dst = blend(dst, 0x90202040 | (std::uint32_t(x * 255 / kW) << 8));
    }
  return bmp;
}

// The reference: libpng writing the same straight RGBA rows in one call, same level and filter.
double oneShotMs(const std::vector<std::uint8_t>& rgba, std::size_t& bytes) {
  std::vector<std::uint8_t> out;
  out.reserve(rgba.size() / 8);
  const double t0 = threadCpuMs();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return -1;
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep d, png_size_t n) {
        auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        o->insert(o->end(), d, d + n);
      },
      [](png_structp) {});
  png_set_IHDR(png, info, kW, kH, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, frk::kPngLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  std::vector<png_bytep> rows(kH);
  for (int y = 0; y < kH; ++y) rows[y] = const_cast<std::uint8_t*>(rgba.data()) + std::size_t(y) * kW * 4;
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  bytes = out.size();
  return threadCpuMs() - t0;
}

struct SlicedRun {
  double totalMs = 0;     // CPU: start() (the copy) plus every frame's work, not the waits between frames
  double startMs = 0;     // CPU: the copy taken by start()
  double maxSliceMs = 0;  // wall
  double maxSliceCpuMs = 0;
  int slices = 0;
  std::size_t bytes = 0;
};

SlicedRun slicedRun(const frk::BitmapData& scene) {
  frk::EventLoop loop(frk::TimeMode::Real, 60);
  frk::PngEncoder enc(loop.trace());
  bool done = false;
  enc.addEventListener(frk::ev::kComplete, [&](frk::Event&) { done = true; });
  enc.addEventListener(frk::ev::kError, [&](frk::Event&) { done = true; });
  SlicedRun run;
  double cpu0 = threadCpuMs();
  if (!enc.start(scene, kBudgetMs)) return run;
  run.totalMs = run.startMs = threadCpuMs() - cpu0;
  while (!done) {
    const std::uint64_t frames = loop.frameCount();
    const auto t0 = Clock::now();
    cpu0 = threadCpuMs();
    const double wait = loop.runDue();
    const double cpu = threadCpuMs() - cpu0, ms = msSince(t0);
    if (loop.frameCount() != frames) {
      ++run.slices;
      run.totalMs += cpu;
      run.maxSliceMs = std::max(run.maxSliceMs, ms);
      run.maxSliceCpuMs = std::max(run.maxSliceCpuMs, cpu);
    }
    if (!done && wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
  }
  run.bytes = enc.bytes().size();
  return run;
}

void BM_SlicedEncoderVsOneShot(benchmark::State& state) {
  const frk::BitmapData scene = makeScene();
  std::vector<std::uint8_t> rgba(std::size_t(kW) * kH * 4);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const std::uint32_t c = scene.getPixel32(x, y);  // straight ARGB
      std::uint8_t* d = &rgba[(std::size_t(y) * kW + x) * 4];
      d[0] = std::uint8_t(c >> 16), d[1] = std::uint8_t(c >> 8), d[2] = std::uint8_t(c), d[3] = std::uint8_t(c >> 24);
    }

  std::vector<double> totals, oneShots, starts;
  double maxSlice = 0, maxSliceCpu = 0;
  int slices = 0;
  std::size_t slicedBytes = 0, oneShotBytes = 0;
  bool slicedFirst = true;  // alternated, so neither side always meets the caches the other left warm
  for (auto _ : state) {
    if (!slicedFirst) oneShots.push_back(oneShotMs(rgba, oneShotBytes));
    const SlicedRun run = slicedRun(scene);
    totals.push_back(run.totalMs);
    starts.push_back(run.startMs);
    maxSlice = std::max(maxSlice, run.maxSliceMs);
    maxSliceCpu = std::max(maxSliceCpu, run.maxSliceCpuMs);
    slices = run.slices;
    slicedBytes = run.bytes;
    if (slicedFirst) oneShots.push_back(oneShotMs(rgba, oneShotBytes));
    slicedFirst = !slicedFirst;
  }
  const double total = median(totals), oneShot = median(oneShots);
  state.counters["total_ms"] = total;
  state.counters["oneshot_ms"] = oneShot;
  state.counters["start_ms"] = median(starts);
  state.counters["ratio"] = oneShot > 0 ? total / oneShot : 0;
  state.counters["target_ratio"] = 1.3;
  state.counters["max_slice_ms"] = maxSlice;
  state.counters["max_slice_cpu_ms"] = maxSliceCpu;
  state.counters["budget_ms"] = kBudgetMs;
  state.counters["slice_limit_ms"] = kBudgetMs + 2;
  state.counters["slices"] = slices;
  state.counters["png_kb"] = double(slicedBytes) / 1024;
  state.counters["oneshot_kb"] = double(oneShotBytes) / 1024;
}
BENCHMARK(BM_SlicedEncoderVsOneShot)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
