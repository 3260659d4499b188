/*
 * Checks that drawInto paints a source's children in the source's own space, or through a given
 * matrix, and that a target without pixels leaves a trace line instead. Each test gets a fresh
 * grey target and source tree.
 */
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/loop/trace.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

constexpr std::uint32_t kGrey = 0xFF808080;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// A hidden, moved and scaled source with a shown red child and a hidden blue one.
struct DrawIntoTest : ::testing::Test {
  DrawIntoTest() : target(40, 40, true, kGrey) {
    // Were position and scale applied, red would span 80 to 110 on both axes (50 + 3 * 10 to 50 +
    // 3 * 20), wholly off the 40-pixel target.
    source->setPosition(50, 50);
    source->setScale(3);
    source->setAlpha(0.5);
    source->setVisible(false);
    auto red = rectShape(0, 0, 10, 10, kRed);
    red->setPosition(10, 10);
    source->addChild(red);
    auto blue = rectShape(0, 0, 10, 10, kBlue);
    blue->setVisible(false);
    source->addChild(blue);
  }
  ContainerPtr source = Container::create();
  BitmapData target;
  Trace trace;
};

TEST_F(DrawIntoTest, IgnoresTheSourcesOwnTransformAndVisibility) {
  drawInto(target, *source, trace);
  EXPECT_THAT(target.getPixel32(15, 15), IsColor(kRed));
  EXPECT_THAT(target.getPixel32(5, 5), IsColor(kGrey)) << "a hidden child stays hidden";
  EXPECT_THAT(target.getPixel32(25, 25), IsColor(kGrey));
}

TEST_F(DrawIntoTest, MapsThroughTheGivenMatrix) {
  drawInto(target, *source, trace, Matrix::compose(10, 10, 2, 2, 0));  // red lands at 30..50 on both axes
  // Blue would cover 10 to 30 under this matrix, so both grey points also show that it stays
  // hidden.
  EXPECT_THAT(target.getPixel32(15, 15), IsColor(kGrey));
  EXPECT_THAT(target.getPixel32(29, 29), IsColor(kGrey));
  EXPECT_THAT(target.getPixel32(31, 31), IsColor(kRed));
  EXPECT_THAT(target.getPixel32(39, 39), IsColor(kRed)) << "drawn up to the edge, cut there";
}

TEST_F(DrawIntoTest, EmptyTargetIsTraced) {
  std::string log;
  auto previous = trace.setSink([&](std::string_view l) { log += l; });
  BitmapData none(0, 0);
  drawInto(none, *source, trace);
  // The sink captures log by reference and trace outlives this body, so the sink is replaced
  // before log goes.
  trace.setSink(previous);
  EXPECT_THAT(log, ::testing::HasSubstr("drawInto skipped"));
}

}  // namespace
}  // namespace frk::testing
