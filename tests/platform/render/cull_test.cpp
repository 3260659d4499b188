#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// A scrolled grid like the home screen's: 112 cells, 3 a row, most of them off the stage.
class CullTest : public RenderTest {
 protected:
  static constexpr int kCells = 112, kCols = 3, kSide = 100;
  CullTest() : RenderTest(300, 400) {
    scroller->setY(-1050);  // row 10 is cut in half at the top edge
    for (int i = 0; i < kCells; ++i) {
      auto cell = Container::create();
      cell->setPosition((i % kCols) * kSide, (i / kCols) * kSide);
      cell->addChild(rectShape(0, 0, kSide, kSide, colour(i)));
      scroller->addChild(cell);
    }
    stage->addChild(scroller);
  }
  static std::uint32_t colour(int i) { return 0xFF000000 | std::uint32_t(i * 2) << 16 | std::uint32_t(255 - i * 2); }

  ContainerPtr scroller = Container::create();
};

TEST_F(CullTest, EveryCellOnTheStageIsDrawnAndOnlyThose) {
  render();
  int onStage = 0;
  for (int i = 0; i < kCells; ++i) {
    const double top = (i / kCols) * kSide - 1050.0;
    if (top + kSide <= 0 || top >= 400) continue;
    ++onStage;
    const int y = int(std::max(top, 0.0)) + 2;  // just inside the visible part
    EXPECT_THAT(px((i % kCols) * kSide + 50, y), IsColor(colour(i))) << "cell " << i;
  }
  EXPECT_EQ(onStage, 15);
  EXPECT_EQ(renderer.lastStats().drawn, onStage);
  EXPECT_EQ(renderer.lastStats().culled, kCells - onStage);
}

TEST_F(CullTest, ContentReachingInFromOffStageIsKept) {
  auto turned = rectShape(0, 0, 300, 20, 0xFF00FF00);
  turned->setPosition(-100, 300);
  turned->setRotation(-45);  // starts off the left edge and climbs into the stage
  auto scaled = rectShape(0, 0, 10, 10, 0xFFFF0000);
  scaled->setPosition(-500, 395);
  scaled->setScaleX(60);  // reaches from -500 to 100
  stage->addChild(turned);
  stage->addChild(scaled);
  render();
  EXPECT_THAT(px(50, 160), IsColor(0xFF00FF00));
  EXPECT_THAT(px(50, 398), IsColor(0xFFFF0000));
}

}  // namespace
}  // namespace frk::testing
