/*
 * Checks which display trees count as hiding a whole target, and that the renderer then leaves out
 * what lies behind them. The parameterised cases each hand a small tree to findOccluder with a 100
 * by 100 target and look only at whether a node comes back. The fixture tests go through the
 * renderer instead: they put a page under a theme on one stage, then read the frame's counts and
 * its pixels. Both use the landscape backdrop, whose two parts cover the target only together.
 */
#include "platform/render/occlusion.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/container.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// Both colours have full alpha, which the covering cases depend on; the Translucent case swaps in
// an alpha of 0x80.
constexpr std::uint32_t kSky = 0xFF90D0FF;
constexpr std::uint32_t kGrass = 0xFF90E070;

// A backdrop as the art draws one: a sky box over the top and grass with a rolling top edge below.
ShapePtr landscape(double w, double h, double grassTop = 0.4) {
  // With h = 100 and the default grassTop the sky ends at y = 70 and the grass edge rolls between
  // about 47 and 53, so the two overlap everywhere. With 0.65 the edge rolls between about 72 and
  // 78, which leaves a gap below the sky.
  auto s = Shape::create();
  s->fill(kSky).rect(0, 0, w, h * 0.7);
  s->addPart(Paint::linear(0, h * grassTop, 0, h, {{0, kGrass}, {1, 0xFF408030}}))
      .path.moveTo(0, h * (grassTop + 0.1))
      .cubicTo(w * 0.3, h * grassTop, w * 0.6, h * (grassTop + 0.2), w, h * (grassTop + 0.1))
      .lineTo(w, h)
      .lineTo(0, h)
      .close();
  return s;
}

struct CoverCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Builds the tree inside the running test, so no two cases share a node.
  std::function<DisplayPtr()> make;
  bool covers;
  friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class Covers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covers, TheWholeTarget) {
  const DisplayPtr node = GetParam().make();
  auto root = Container::create();
  root->addChild(node);
  const DisplayObject* found = findOccluder(*root, Matrix{}, Rect{0, 0, 100, 100});
  EXPECT_EQ(found != nullptr, GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, Covers,
    ::testing::Values(CoverCase{"OpaqueBox", [] { return rectShape(-5, -5, 110, 110, kSky); }, true},
                      CoverCase{"BoxOnTheEdges", [] { return rectShape(0, 0, 100, 100, kSky); }, true},
                      CoverCase{"SkyAndRollingGrass", [] { return landscape(100, 100); }, true},
                      CoverCase{"GrassTooLow", [] { return landscape(100, 100, 0.65); }, false},
                      CoverCase{"HalfPixelShort", [] { return rectShape(0.5, 0, 100, 100, kSky); }, false},
                      // Kept pixels of a leaf off a quarter pixel may sit an eighth of a pixel off: not enough to
                      // reach the edge surely.
                      CoverCase{"OnTheEdgeOffAQuarterPixel",
                                [] {
                                  // The box lands on -0.05 to 100 across: it reaches both edges,
                                  // but with less than an eighth of a pixel to spare on either
                                  // side.
                                  auto s = rectShape(0, 0, 100.05, 100, kSky);
                                  s->setX(-0.05);
                                  return s;
                                },
                                false},
                      CoverCase{"Translucent", [] { return rectShape(0, 0, 100, 100, 0x80FF0000); }, false},
                      CoverCase{"Turned",
                                [] {
                                  // Unturned, this box would pass the target by 20 on each side;
                                  // the turn alone makes the expected answer no.
                                  auto s = rectShape(-20, -20, 140, 140, kSky);
                                  s->setRotation(3);
                                  return s;
                                },
                                false},
                      CoverCase{"FadedParent",
                                [] {
                                  // The box itself is opaque and fits the target, so the search
                                  // has to take the alpha of its parents into account.
                                  auto c = Container::create();
                                  c->addChild(rectShape(0, 0, 100, 100, kSky));
                                  c->setAlpha(0.5);
                                  return c;
                                },
                                false},
                      CoverCase{"Ring",
                                [] {
                                  auto s = Shape::create();
                                  s->fill(kSky).rect(0, 0, 100, 100).rect(40, 40, 20, 20);  // even-odd: a hole
                                  return s;
                                },
                                false},
                      // Two boxes that only meet leave the pixels of the seam partly see-through: inside a pixel row,
                      // or on a row's edge, as kept pixels may sit an eighth of a pixel off.
                      CoverCase{"SeamInsideAPixel",
                                [] {
                                  // Each box covers half of pixel row 50. The first leaves 0.5 of
                                  // what is behind, the second half of that, so 0.25 still shows
                                  // through.
                                  auto s = Shape::create();
                                  s->fill(kSky).rect(0, 0, 100, 50.5);
                                  s->fill(kGrass).rect(0, 50.5, 100, 49.5);
                                  return s;
                                },
                                false},
                      CoverCase{"SeamOnAPixelEdge",
                                [] {
                                  auto s = Shape::create();
                                  s->fill(kSky).rect(0, 0, 100, 50);
                                  s->fill(kGrass).rect(0, 50, 100, 50);
                                  return s;
                                },
                                false},
                      CoverCase{"OverlappingBoxes",
                                [] {
                                  // The boxes share rows 48 to 52, so an edge an eighth of a pixel
                                  // off opens no gap.
                                  auto s = Shape::create();
                                  s->fill(kSky).rect(0, 0, 100, 52);
                                  s->fill(kGrass).rect(0, 48, 100, 52);
                                  return s;
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The more-apps page under a theme: a full page of content that the theme's backdrop hides.
class OcclusionTest : public RenderTest {
 protected:
  OcclusionTest() {
    // Five bars, the first over x 10 to 22 and the last ending at 82, all over y 10 to 90. The
    // page is added before the theme, and so lies beneath it.
    for (int i = 0; i < 5; ++i) page->addChild(rectShape(10 + 15 * i, 10, 12, 80, 0xFFFF0000));
    stage->addChild(page);
    theme->addChild(landscape(100, 100));
    theme->addChild(button);
    stage->addChild(theme);
  }
  ContainerPtr page = Container::create();
  ContainerPtr theme = Container::create();
  ShapePtr button = rectShape(40, 40, 20, 20, 0xFF0000FF);
};

TEST_F(OcclusionTest, WhatTheBackdropHidesIsNotPainted) {
  out.fill(0xFFFF00FF);  // neither this nor the stage colour may show
  render();
  // Counts go by node, not by part or child: the page is one though it holds five bars, and the
  // landscape is one though it has two parts.
  EXPECT_EQ(renderer.lastStats().occluded, 1) << "the page, skipped whole";
  EXPECT_EQ(renderer.lastStats().drawn, 2) << "the backdrop and the button over it";
  BitmapData exact(100, 100, true, 0xFFFFFFFF);
  drawInto(exact, *stage, trace);
  // The corners show that the backdrop reaches the edges, (50, 45) lies in the button, and (15,
  // 60) lies on grass right over the first bar, where a page painted too late would show red.
  for (Point p : {Point{0, 0}, Point{99, 0}, Point{50, 45}, Point{15, 60}, Point{0, 99}, Point{99, 99}})
    EXPECT_THAT(px(int(p.x), int(p.y)), IsColor(exact.getPixel32(int(p.x), int(p.y)))) << p.x << "," << p.y;
}

TEST_F(OcclusionTest, AHiddenOrFadedBackdropHidesNothing) {
  // The fade is on the container, while the landscape in it stays opaque.
  theme->setAlpha(0.5);
  render();
  EXPECT_EQ(renderer.lastStats().occluded, 0);
  // This pixel is sky over the first bar; at half alpha the red beneath moves it far beyond the
  // tolerance of IsColor.
  EXPECT_THAT(px(15, 20), ::testing::Not(IsColor(kSky))) << "the page shows through";
}

}  // namespace
}  // namespace frk::testing
