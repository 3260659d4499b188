#include <gtest/gtest.h>

#include <functional>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

ShapePtr blob(double x, double y, std::uint32_t argb) { return outlinedEllipse(x + 12, y + 10, 11, 8, argb); }

// A scrolling grid of four thumbnails, each a tile, an item and a caption.
class FlatCacheTest : public RenderTest {
 public:
  FlatCacheTest() : RenderTest(120, 160) {
    for (int i = 0; i < 4; ++i) {
      auto thumb = Container::create();
      thumb->setPosition(10 + 55 * (i % 2), 10 + 75 * (i / 2));
      thumb->addChild(rectShape(0, 0, 45, 65, 0xFFF0C0D0));
      thumb->addChild(blob(10, 15, 0xFF4060E0));
      auto caption = TextField::create(textLayout);
      caption->setBoxSize(45, 14);
      caption->setBackground(true, 0xFF303030);
      caption->setPosition(0, 50);
      thumb->addChild(caption);
      thumbs.push_back(thumb);
      grid->addChild(thumb);
    }
    stage->addChild(grid);
  }
  // Scrolls by whole pixels and draws, `frames` times.
  void scroll(int frames, double step = -2) {
    for (int i = 0; i < frames; ++i) {
      grid->setY(grid->y() + step);
      render();
    }
  }

  ContainerPtr grid = Container::create();
  std::vector<ContainerPtr> thumbs;
};

TEST_F(FlatCacheTest, ThumbnailsHoldingStillAreDrawnAsOnePictureEachAndMatchTheTree) {
  render();
  scroll(FlatCache::kSteadyFrames - 1);
  EXPECT_GT(renderer.lastStats().flatsMade, 0);
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
  for (int i = 0; i < 5; ++i) {
    scroll(1);
    EXPECT_GT(renderer.lastStats().flats, 0) << "frame " << i;
    EXPECT_EQ(renderer.lastStats().flatsMade, 0) << "whole-pixel moves reuse the pictures, frame " << i;
    EXPECT_LE(maxChannelDiff(out, exact()), 2) << "frame " << i;
  }
  EXPECT_GT(renderer.flats().entries(), 0u);
}

struct FlatChange {
  const char* name;
  std::function<void(FlatCacheTest&)> change;
  Point at;  // a stage point the change shows at
  std::uint32_t expected;
  friend void PrintTo(const FlatChange& c, std::ostream* os) { *os << c.name; }
};

class ChangeInsideAFlattenedThumbnail : public FlatCacheTest, public ::testing::WithParamInterface<FlatChange> {};

TEST_P(ChangeInsideAFlattenedThumbnail, ShowsOnTheNextFrame) {
  render();
  scroll(FlatCache::kSteadyFrames + 2, 0);
  ASSERT_GT(renderer.lastStats().flats, 0);
  GetParam().change(*this);
  render();
  EXPECT_THAT(px(int(GetParam().at.x), int(GetParam().at.y)), IsColorWithin(GetParam().expected, 8));
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
  scroll(FlatCache::kQuietFrames + FlatCache::kSteadyFrames + 2, 0);
  EXPECT_EQ(renderer.lastStats().flatsMade, 0) << "flattened again once it held still";
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeInsideAFlattenedThumbnail,
    ::testing::Values(
        // The first thumbnail's item is centred at (32, 35) on the stage.
        FlatChange{
            "ItemHidden", [](FlatCacheTest& t) { t.thumbs[0]->childAt(1)->setVisible(false); }, {32, 35}, 0xFFF0C0D0},
        FlatChange{"ItemRecoloured",
                   [](FlatCacheTest& t) {
                     std::static_pointer_cast<Shape>(t.thumbs[0]->childAt(1))->mutableParts()[0].fill =
                         Paint::solid(0xFF20C020);
                   },
                   {32, 35},
                   0xFF20C020},
        FlatChange{"CaptionRecoloured",
                   [](FlatCacheTest& t) {
                     std::static_pointer_cast<TextField>(t.thumbs[0]->childAt(2))->setBackground(true, 0xFFE0E000);
                   },
                   {30, 67},
                   0xFFE0E000},
        FlatChange{"ItemMoved", [](FlatCacheTest& t) { t.thumbs[0]->childAt(1)->setX(15); }, {47, 35}, 0xFF4060E0},
        FlatChange{"ThumbnailFaded", [](FlatCacheTest& t) { t.thumbs[0]->setAlpha(0.5); }, {12, 12}, 0xFFF8E0E8},
        FlatChange{"ItemAdded",
                   [](FlatCacheTest& t) { t.thumbs[0]->addChild(rectShape(2, 2, 8, 8, 0xFF000000)); },
                   {15, 15},
                   0xFF000000}),
    [](const auto& info) { return std::string(info.param.name); });

// Flattened at a sub-pixel position (in quarter pixels, as kept leaves are), thumbnails keep their exact
// look, and scrolling by whole pixels from there keeps it.
TEST_F(FlatCacheTest, SubPixelPositionsStayExact) {
  grid->setY(-3.25);
  thumbs[1]->setX(65.5);
  for (int i = 0; i < FlatCache::kSteadyFrames + 1; ++i) {
    render();
    EXPECT_LE(maxChannelDiff(out, exact()), 2) << "frame " << i;
  }
  ASSERT_GT(renderer.lastStats().flats, 0);
  for (int i = 0; i < 8; ++i) {
    scroll(1);
    EXPECT_LE(maxChannelDiff(out, exact()), 2) << "frame " << i;
  }
  EXPECT_GT(renderer.lastStats().flats, 0);
  EXPECT_EQ(renderer.lastStats().flatsMade, 0);
}

// A thumbnail scrolled out of sight and back comes back right, and one far out of sight lets its
// pixels go.
TEST_F(FlatCacheTest, ThumbnailsLeavingAndComingBackShowRight) {
  render();
  scroll(FlatCache::kSteadyFrames + 1);
  grid->setY(-400);
  render();
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
  // Back after a moment, changed while away.
  thumbs[0]->childAt(1)->setVisible(false);
  grid->setY(-8);
  render();
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
  scroll(FlatCache::kSteadyFrames + 1);
  grid->setY(-400);
  render();
  for (int i = 0; i < FlatCache::kKeepFrames + 2; ++i) render();
  EXPECT_EQ(renderer.flats().entries(), 0u);
  grid->setY(-20);
  thumbs[1]->childAt(1)->setVisible(false);  // changed while away
  render();
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
  scroll(FlatCache::kSteadyFrames + 2);
  EXPECT_LE(maxChannelDiff(out, exact()), 2);
}

// A subtree far larger than the target (a zoomed-in scene) is kept only around what shows; panning it
// by whole pixels brings the rest in correctly, frame by frame the same as drawn afresh.
TEST_F(FlatCacheTest, ALargeSubtreePannedFarShowsRight) {
  auto scene = Container::create();
  for (int i = 0; i < 12; ++i)
    scene->addChild(blob(40.0 * i, 35.0 * i, 0xFF000000 | (0x123456u * std::uint32_t(i + 1))));
  scene->setScale(4);
  grid->removeChildren();
  grid->setY(0);
  grid->addChild(scene);
  for (int i = 0; i < 40; ++i) {
    scene->setPosition(-12.0 * i, -10.0 * i);
    render();
    EXPECT_EQ(maxChannelDiff(out, fresh()), 0) << "frame " << i;
  }
  EXPECT_GT(renderer.lastStats().flats, 0);
  EXPECT_LE(renderer.flats().pixels(), FlatCache::kMaxHeldPixels);
}

TEST_F(FlatCacheTest, RemovedThumbnailsLeaveNothingBehind) {
  render();
  scroll(FlatCache::kSteadyFrames + 1);
  ASSERT_GT(renderer.flats().entries(), 0u);
  grid->removeChildren();
  thumbs.clear();
  render();
  EXPECT_EQ(renderer.flats().entries(), 0u);
  EXPECT_EQ(renderer.flats().pixels(), 0u);
  EXPECT_THAT(px(30, 30), IsColor(stage->color()));
}

TEST_F(FlatCacheTest, SubtreesShowingABitmapAreNeverFlattened) {
  // Its pixels can change with nothing in the tree noticing.
  auto data = std::make_shared<BitmapData>(10, 10, true, 0xFF00FF00);
  auto picture = Bitmap::create(data);
  picture->setPosition(30, 30);
  thumbs[0]->addChild(picture);
  render();
  scroll(FlatCache::kSteadyFrames + 2, 0);
  data->fill(0xFFFF00FF);
  render();
  EXPECT_THAT(px(45, 45), IsColor(0xFFFF00FF));
}

}  // namespace
}  // namespace frk::testing
