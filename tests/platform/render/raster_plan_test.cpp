// Leaves' pixels made on the render workers: frame after frame, a renderer that makes them there draws
// what one drawing on the UI thread alone draws, to the byte, and counts the same.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

constexpr int kW = 360, kH = 640;

// A small deterministic generator, so that every run builds the same scene.
struct Lcg {
  std::uint32_t s = 2024;
  double in(double lo, double hi) {
    s = s * 1664525u + 1013904223u;
    return lo + (hi - lo) * double(s >> 8) / double(1 << 24);
  }
  std::uint32_t colour() { return 0xFF000000 | ((s = s * 1664525u + 1013904223u) >> 8); }
};

// A garment: curved parts with solid, linear and radial paints, some outlined, one with a hairline.
ShapePtr garment(Lcg& rnd, double w, double h) {
  auto s = Shape::create();
  for (int p = 0; p < 5; ++p) {
    const Paint paint = p % 3 == 0   ? Paint::linear(0, 0, w, h, {{0, rnd.colour()}, {1, rnd.colour()}})
                        : p % 3 == 1 ? Paint::radial(w / 2, h / 2, w / 2, {{0, rnd.colour()}, {1, rnd.colour()}})
                                     : Paint::solid(rnd.colour());
    std::optional<Stroke> stroke;
    if (p == 1) stroke = Stroke{Paint::solid(0xFF202020), 2.5};
    if (p == 4) stroke = Stroke{Paint::linear(0, 0, w, 0, {{0, 0xFF000000}, {1, 0xFFFFFFFF}}), 0};  // a hairline
    const double x = rnd.in(0, w / 2), y = rnd.in(0, h / 2), pw = rnd.in(w / 3, w / 2), ph = rnd.in(h / 3, h / 2);
    s->addPart(paint, stroke)
        .path.moveTo(x, y)
        .cubicTo(x + pw * 0.3, y - ph * 0.2, x + pw * 0.7, y - ph * 0.2, x + pw, y)
        .lineTo(x + pw * 1.1, y + ph)
        .quadTo(x + pw / 2, y + ph * 1.2, x - pw * 0.1, y + ph)
        .close();
  }
  return s;
}

struct Scene {
  StagePtr stage;
  ContainerPtr zoom;  // what the steps pinch and pan
  ShapePtr item;      // what they recolour
  int steps;
  int coldAhead;  // leaves the cold frame makes on the workers
};

// A dressed figure over a gradient backdrop: garments, an outlined figure, a half-transparent group of
// overlapping leaves, a text label, a picture, and the buttons along the bottom.
Scene dressedFigure(const TextMeasurer& measurer) {
  // Every leaf but the text, whose pixels are made as it is painted.
  Scene sc{Stage::create(kW, kH), Container::create(), nullptr, 9, 1 + 24 + 2 + 1 + 4};
  auto backdrop = Shape::create();
  backdrop->addPart(Paint::linear(0, 0, 0, kH, {{0, 0xFFFFE0F0}, {1, 0xFFB0D0FF}})).path.rect(0, 0, kW, kH);
  sc.stage->addChild(backdrop);
  sc.zoom->addChild(outlinedEllipse(180, 300, 80, 200, 0xFFF2C9A8));
  Lcg rnd;
  for (int i = 0; i < 24; ++i) {
    auto g = garment(rnd, rnd.in(40, 160), rnd.in(40, 200));
    g->setPosition(rnd.in(20, 240), rnd.in(40, 460));
    sc.zoom->addChild(g);
    if (i == 5) sc.item = g;
  }
  auto veil = Container::create();
  veil->setAlpha(0.6);
  veil->addChild(outlinedEllipse(150, 200, 60, 40, 0xFF40A0E0));
  veil->addChild(outlinedEllipse(190, 220, 60, 40, 0xFFE040A0));
  sc.zoom->addChild(veil);
  auto label = TextField::create(measurer);
  label->setBoxSize(200, 40);
  label->setPosition(80, 20);
  label->setText("Party dress");
  sc.zoom->addChild(label);
  auto picture = Bitmap::create(std::make_shared<BitmapData>(24, 24, true, 0xFF30C060));
  picture->setPosition(300, 40);
  sc.zoom->addChild(picture);
  sc.stage->addChild(sc.zoom);
  for (int i = 0; i < 4; ++i) {
    auto b = Shape::create();
    b->addPart(Paint::linear(0, 0, 0, 60, {{0, 0xFFFFFFFF}, {1, 0xFFE070A0}}), Stroke{Paint::solid(0xFF904060), 3})
        .path.roundRect(0, 0, 70, 60, 14);
    b->setPosition(15 + i * 85, 570);
    sc.stage->addChild(b);
  }
  return sc;
}

// A figure zoomed in past the target: the largest leaves' pixels are kept only around what the screen shows.
Scene zoomedIn(const TextMeasurer& measurer) {
  Scene sc = dressedFigure(measurer);
  sc.coldAhead = 0;  // counted below: what the screen shows of it
  sc.zoom->setScale(4.5);
  sc.zoom->setPosition(-630, -1030);
  return sc;
}

// A frame with more path than its budget allows: the same parts are left out either way.
Scene pastTheBudget(const TextMeasurer&) {
  // Those before the scrawl: its cost is beyond what the plan takes on.
  Scene sc{Stage::create(kW, kH), Container::create(), nullptr, 2, 3};
  auto hostile = scrawlPastTheBudget(kH, 0xFF0000FF);
  Lcg rnd;
  for (int i = 0; i < 6; ++i) {
    auto g = garment(rnd, 80, 80);
    g->setPosition(20 + i * 50, 40 + i * 80);
    sc.zoom->addChild(g);
    if (i == 2) sc.zoom->addChild(hostile);
  }
  sc.item = std::dynamic_pointer_cast<Shape>(sc.zoom->childAt(0));
  sc.stage->addChild(sc.zoom);
  return sc;
}

// Frame by frame: cold, held still until it is flattened, pinched (layers, stretched leaves), held still
// again, an item recoloured, panned by a fraction of a pixel.
void step(Scene& sc, int i) {
  switch (i) {
    case 4:
    case 5: sc.zoom->setScale(sc.zoom->scaleX() * 1.013); break;
    case 7: sc.item->mutableParts()[0].fill = Paint::solid(0xFF20C0C0); break;
    case 8: sc.zoom->setPosition(sc.zoom->x() + 0.3, sc.zoom->y() + 0.6); break;
    default: break;
  }
}

bool sameStats(const RenderStats& a, const RenderStats& b) {
  return a.drawn == b.drawn && a.culled == b.culled && a.occluded == b.occluded && a.groups == b.groups &&
         a.cacheHits == b.cacheHits && a.cacheMade == b.cacheMade && a.stretched == b.stretched &&
         a.layers == b.layers && a.layersMade == b.layersMade && a.flats == b.flats && a.flatsMade == b.flatsMade;
}

struct SceneCase {
  const char* name;
  Scene (*build)(const TextMeasurer&);
};

class WorkersDrawTheSame : public ::testing::TestWithParam<SceneCase> {};

TEST_P(WorkersDrawTheSame, FrameAfterFrame) {
  Trace trace;
  std::string aloneLog, workersLog;
  const text::TextLayout measurer(trace);
  Scene sc = GetParam().build(measurer);
  const std::string name = GetParam().name;
  Trace aloneTrace, workersTrace;
  aloneTrace.setSink([&](std::string_view l) { aloneLog += std::string(l) + "\n"; });
  workersTrace.setSink([&](std::string_view l) { workersLog += std::string(l) + "\n"; });
  Renderer alone(aloneTrace), withWorkers(workersTrace);
  alone.setWorkers(false);
  BitmapData a(kW, kH), b(kW, kH);
  RenderStats seen;  // what the frames took together
  for (int i = 0; i < sc.steps; ++i) {
    step(sc, i);
    alone.renderStage(*sc.stage, a);
    withWorkers.renderStage(*sc.stage, b);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), std::size_t(a.strideBytes()) * std::size_t(a.height())), 0)
        << name << ", frame " << i << ": " << pixelsOff(a, b, 0) << " pixels differ";
    EXPECT_TRUE(sameStats(alone.lastStats(), withWorkers.lastStats())) << name << ", frame " << i;
    const RenderStats& t = withWorkers.lastStats();
    seen.groups += t.groups;
    seen.stretched += t.stretched;
    seen.layersMade += t.layersMade;
    seen.flatsMade += t.flatsMade;
    EXPECT_EQ(alone.lastStats().madeAhead, 0);
    EXPECT_LE(withWorkers.lastStats().madeAhead, withWorkers.lastStats().cacheMade);
    if (i == 0) {
      EXPECT_GT(withWorkers.lastStats().madeAhead, 0) << name;
      if (sc.coldAhead > 0) {
        EXPECT_EQ(withWorkers.lastStats().madeAhead, sc.coldAhead) << name;
      }
    }
  }
  EXPECT_EQ(aloneLog, workersLog);
  if (sc.steps > 2) {
    // The steps reached every way a leaf is drawn.
    EXPECT_GT(seen.groups, 0);
    EXPECT_GT(seen.stretched, 0);
    EXPECT_GT(seen.layersMade, 0);
    EXPECT_GT(seen.flatsMade, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorkersDrawTheSame,
                         ::testing::Values(SceneCase{"DressedFigure", dressedFigure}, SceneCase{"ZoomedIn", zoomedIn},
                                           SceneCase{"PastTheBudget", pastTheBudget}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frk::testing
