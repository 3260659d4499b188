// Full 1080x1920 frames of the two heaviest screens: a dressed figure and the scrolled home grid.
// Each reports its median frame time beside the 4 ms budget, and the 90th percentile. The steady
// frames are what the screens cost while shown (kept pixels reused); the cold frames draw everything
// afresh (the first frame of a screen), the zooming frames change the scale every frame (pinch-zoom),
// and the zoomed-in frames are steady ones with the figure at twice its size, mostly off the screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/render/fonts.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace frk {
namespace {

constexpr double kTargetMs = 4.0;
// A frame drawn by a fresh renderer (every leaf made anew) need only fit one 60 Hz frame.
constexpr double kColdTargetMs = 1000.0 / 60;
constexpr int kW = 1080, kH = 1920;

// A small deterministic generator, so every run draws the same scene.
struct Lcg {
  std::uint32_t s = 12345;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  }
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }
  std::uint32_t colour() { return 0xFF000000 | (s = s * 1664525u + 1013904223u) >> 8; }
};

Paint somePaint(Lcg& rnd, double w, double h) {
  const double pick = rnd.next();
  if (pick < 0.2) return Paint::linear(0, 0, w, h, {{0, rnd.colour()}, {1, rnd.colour()}});
  if (pick < 0.3) return Paint::radial(w / 2, h / 2, std::max(w, h) / 2, {{0, rnd.colour()}, {1, rnd.colour()}});
  return Paint::solid(rnd.colour());
}

// One garment: 3-8 curved paths inside a w x h box, a third of them outlined.
ShapePtr garment(Lcg& rnd, double w, double h) {
  auto s = Shape::create();
  const int paths = 3 + int(rnd.next() * 6);
  for (int p = 0; p < paths; ++p) {
    std::optional<Stroke> stroke;
    if (rnd.next() < 0.35) stroke = Stroke{Paint::solid(0xFF202020), rnd.in(1.5, 4)};
    Path& path = s->addPart(somePaint(rnd, w, h), stroke).path;
    const double x = rnd.in(0, w * 0.5), y = rnd.in(0, h * 0.5), pw = rnd.in(w * 0.3, w * 0.5),
                 ph = rnd.in(h * 0.3, h * 0.5);
    path.moveTo(x, y + ph * 0.2)
        .cubicTo(x + pw * 0.3, y - ph * 0.1, x + pw * 0.7, y - ph * 0.1, x + pw, y + ph * 0.2)
        .lineTo(x + pw * 1.1, y + ph)
        .quadTo(x + pw * 0.5, y + ph * 1.15, x - pw * 0.1, y + ph)
        .close();
  }
  return s;
}

// About 20 paths: head, hair, neck, torso, arms, legs, face details.
ShapePtr figure() {
  auto s = Shape::create();
  const std::uint32_t skin = 0xFFF2C9A8, line = 0xFF7A4A30;
  s->addPart(Paint::linear(0, 0, 0, 260, {{0, 0xFF5A3520}, {1, 0xFF2E1A10}})).path.ellipse(540, 420, 190, 230);
  s->addPart(Paint::solid(skin), Stroke{Paint::solid(line), 3}).path.ellipse(540, 430, 150, 180);
  s->addPart(Paint::solid(skin)).path.rect(500, 590, 80, 90);
  s->addPart(Paint::solid(skin), Stroke{Paint::solid(line), 3})
      .path.moveTo(400, 680)
      .cubicTo(460, 650, 620, 650, 680, 680)
      .lineTo(720, 1150)
      .lineTo(360, 1150)
      .close();
  for (double side : {-1.0, 1.0}) {
    Path& arm = s->addPart(Paint::solid(skin), Stroke{Paint::solid(line), 3}).path;
    arm.moveTo(540 + side * 140, 700)
        .quadTo(540 + side * 260, 900, 540 + side * 230, 1180)
        .lineTo(540 + side * 190, 1180)
        .quadTo(540 + side * 200, 920, 540 + side * 110, 760)
        .close();
    s->addPart(Paint::solid(skin), Stroke{Paint::solid(line), 3})
        .path.moveTo(540 + side * 30, 1150)
        .lineTo(540 + side * 150, 1150)
        .lineTo(540 + side * 130, 1750)
        .lineTo(540 + side * 50, 1750)
        .close();
    s->addPart(Paint::solid(0xFFFFFFFF), Stroke{Paint::solid(line), 2}).path.ellipse(540 + side * 55, 420, 30, 20);
    s->addPart(Paint::radial(540 + side * 55, 420, 14, {{0, 0xFF3070C0}, {1, 0xFF102040}}))
        .path.circle(540 + side * 55, 420, 14);
    s->addPart(Paint::solid(0x60FF8080)).path.ellipse(540 + side * 90, 500, 28, 16);
    s->addPart(std::nullopt, Stroke{Paint::solid(line), 4})
        .path.moveTo(540 + side * 25, 370)
        .quadTo(540 + side * 55, 350, 540 + side * 85, 370);
    s->addPart(Paint::solid(0xFF402020)).path.ellipse(540 + side * 90, 1760, 60, 25);
  }
  s->addPart(Paint::solid(0xFFD05060))
      .path.moveTo(500, 540)
      .quadTo(540, 575, 580, 540)
      .quadTo(540, 555, 500, 540)
      .close();
  s->addPart(std::nullopt, Stroke{Paint::solid(line), 2}).path.moveTo(540, 450).lineTo(530, 490).lineTo(545, 495);
  return s;
}

StagePtr dressupScene() {
  Lcg rnd;
  auto stage = Stage::create(kW, kH);
  auto backdrop = Shape::create();
  backdrop->addPart(Paint::linear(0, 0, 0, kH, {{0, 0xFFFFE0F0}, {1, 0xFFB0D0FF}})).path.rect(0, 0, kW, kH);
  stage->addChild(backdrop);
  auto zoom = Container::create();  // what pinch-zoom scales
  zoom->addChild(figure());
  // Garments of a wardrobe: 10 large (dresses, coats, hair), 20 medium (tops, skirts, bags), 30 small
  // (shoes, jewellery, bows).
  for (int i = 0; i < 60; ++i) {
    const double lo = i < 10 ? 300 : i < 30 ? 150 : 60, hi = i < 10 ? 450 : i < 30 ? 300 : 150;
    const double w = rnd.in(lo, hi), h = rnd.in(lo, hi * 1.4);
    auto item = garment(rnd, w, h);
    item->setPosition(rnd.in(200, 880 - w * 0.5), rnd.in(250, 1800 - h));
    zoom->addChild(item);
  }
  stage->addChild(zoom);
  // Category buttons along the bottom.
  for (int i = 0; i < 6; ++i) {
    auto b = Shape::create();
    b->addPart(Paint::linear(0, 0, 0, 140, {{0, 0xFFFFFFFF}, {1, 0xFFE070A0}}), Stroke{Paint::solid(0xFF904060), 4})
        .path.roundRect(0, 0, 160, 140, 30);
    b->setPosition(20 + i * 175, 1760);
    stage->addChild(b);
  }
  return stage;
}

StagePtr homeGrid(ContainerPtr& scroller, const TextMeasurer& measurer) {
  Lcg rnd;
  auto stage = Stage::create(kW, kH);
  stage->setColor(0xFFFFF4FA);
  scroller = Container::create();
  const double cell = 360, row = 420;
  for (int i = 0; i < 112; ++i) {
    auto thumb = Container::create();
    thumb->setPosition((i % 3) * cell, (i / 3) * row);
    auto art = Shape::create();
    art->addPart(Paint::linear(0, 0, 0, 320, {{0, 0xFFFFFFFF}, {1, rnd.colour()}}), Stroke{Paint::solid(0xFFD080A0), 4})
        .path.roundRect(20, 10, 320, 320, 36);
    for (int k = 0; k < 9; ++k)
      art->addPart(Paint::solid(rnd.colour()))
          .path.ellipse(rnd.in(80, 280), rnd.in(70, 270), rnd.in(15, 60), rnd.in(15, 60));
    thumb->addChild(art);
    auto label = TextField::create(measurer);
    TextFormat f;
    f.size = 26;
    f.color = 0xFF603040;
    f.align = TextAlign::Center;
    label->setFormat(f);
    label->setEmbedFonts(true);
    label->setWordWrap(true);
    label->setMultiline(true);
    label->setBoxSize(320, 70);
    label->setPosition(20, 334);
    label->setText("Dress-up theme number " + std::to_string(i + 1) + " party");
    thumb->addChild(label);
    scroller->addChild(thumb);
  }
  stage->addChild(scroller);
  return stage;
}

double medianMs(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double p90Ms(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() * 9 / 10];
}

void report(benchmark::State& state, const std::vector<double>& ms, double targetMs) {
  const double median = medianMs(ms);
  state.counters["median_ms"] = median;
  state.counters["p90_ms"] = p90Ms(ms);
  state.counters["target_ms"] = targetMs;
  state.counters["ratio"] = median / targetMs;
}

// Times `frames` renders of `stage`; `before` runs ahead of each untimed.
template <class Before>
void runFrames(benchmark::State& state, const Stage& stage, bool freshRenderer, Before before) {
  Trace trace;
  auto renderer = std::make_unique<Renderer>(trace);
  BitmapData frame(kW, kH);
  renderer->renderStage(stage, frame);  // the screen's first frame, untimed
  std::vector<double> ms;
  for (auto _ : state) {
    before();
    if (freshRenderer) renderer = std::make_unique<Renderer>(trace);
    const auto t0 = std::chrono::steady_clock::now();
    renderer->renderStage(stage, frame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    benchmark::DoNotOptimize(frame.data());
  }
  report(state, ms, freshRenderer ? kColdTargetMs : kTargetMs);
}

void BM_DressupFrame(benchmark::State& state) {
  auto stage = dressupScene();
  runFrames(state, *stage, false, [] {});
}
BENCHMARK(BM_DressupFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DressupFrameCold(benchmark::State& state) {
  auto stage = dressupScene();
  runFrames(state, *stage, true, [] {});
}
BENCHMARK(BM_DressupFrameCold)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DressupZooming(benchmark::State& state) {
  auto stage = dressupScene();
  auto zoom = stage->childAt(1);
  double scale = 1;
  runFrames(state, *stage, false, [&] {
    scale = scale >= 1.5 ? 1 : scale + 0.01;
    zoom->setScale(scale);
  });
}
BENCHMARK(BM_DressupZooming)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DressupFrameZoomedIn(benchmark::State& state) {
  auto stage = dressupScene();
  auto zoom = stage->childAt(1);
  zoom->setScale(2);
  zoom->setPosition(-540, -900);  // about the figure's middle
  runFrames(state, *stage, false, [] {});
}
BENCHMARK(BM_DressupFrameZoomedIn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void initFonts(Trace& trace) { fonts::init(fonts::assetFontFiles(FRK_ASSETS_DIR), trace); }

void BM_HomeGridFrame(benchmark::State& state) {
  Trace trace;
  initFonts(trace);
  const text::TextLayout textLayout(trace);
  ContainerPtr scroller;
  auto stage = homeGrid(scroller, textLayout);
  double scroll = -2100;
  // Scrolling moves the grid by whole pixels every frame.
  runFrames(state, *stage, false, [&] {
    scroll = scroll <= -2300 ? -2100 : scroll - 3;
    scroller->setY(scroll);
  });
}
BENCHMARK(BM_HomeGridFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_HomeGridFrameCold(benchmark::State& state) {
  Trace trace;
  initFonts(trace);
  const text::TextLayout textLayout(trace);
  ContainerPtr scroller;
  auto stage = homeGrid(scroller, textLayout);
  scroller->setY(-2100);
  runFrames(state, *stage, true, [] {});
}
BENCHMARK(BM_HomeGridFrameCold)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace frk

BENCHMARK_MAIN();
