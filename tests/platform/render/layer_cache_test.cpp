#include <gtest/gtest.h>

#include <functional>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/loop/event_loop.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// A curved, outlined shape: a leaf whose pixels are kept.
ShapePtr blob(double x, double y, std::uint32_t argb) { return outlinedEllipse(x + 15, y + 10, 14, 9, argb); }

// A dress-up stage: an opaque backdrop and a few items in a container that pinch-zoom rescales.
class LayerCacheTest : public RenderTest {
 public:
  LayerCacheTest() : RenderTest(120, 160) {
    zoom->addChild(rectShape(0, 0, 120, 160, 0xFFB0D0FF));
    zoom->addChild(blob(20, 30, 0xFFE04040));
    zoom->addChild(blob(60, 80, 0xFF40A040));
    zoom->addChild(hat);
    hat->setVisible(false);
    stage->addChild(zoom);
    stage->addChild(rectShape(5, 140, 30, 15, 0xFF8040C0));  // a button over the stage, not zoomed
  }
  // One pinch step about (60, 70).
  void zoomBy(double f) {
    zoom->setScale(zoom->scaleX() * f);
    zoom->setPosition(60 + (zoom->x() - 60) * f, 70 + (zoom->y() - 70) * f);
  }

  ContainerPtr zoom = Container::create();
  ShapePtr hat = blob(40, 50, 0xFF2040E0);
};

TEST_F(LayerCacheTest, APinchDrawsTheStageAsOneLayerCloseToTheExactPicture) {
  render();
  for (int i = 0; i < 6; ++i) {
    zoomBy(1.03);
    render();
    EXPECT_EQ(renderer.lastStats().layers, 1) << "frame " << i;
    EXPECT_LE(pixelsOff(out, exact(), 64), 120) << "only edges may be off, frame " << i;
  }
  EXPECT_EQ(renderer.lastStats().layersMade, 0) << "a few steps are served by the first layer";
  EXPECT_EQ(renderer.layers().layers(), 1u);
  render();  // held still
  EXPECT_EQ(renderer.lastStats().layers, 0);
  EXPECT_EQ(renderer.layers().layers(), 0u);
  EXPECT_LE(maxChannelDiff(out, fresh()), 2);
}

// Whatever changes inside the moving stage is on the very next frame, not the stale layer.
struct ChangeCase {
  const char* name;
  std::function<void(LayerCacheTest&)> change;
  Point at;  // a stage point the change shows at, after the zoom steps below
  std::uint32_t expected;
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class ChangeDuringMotion : public LayerCacheTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeDuringMotion, ShowsAtOnce) {
  render();
  zoomBy(1.02);
  render();
  ASSERT_EQ(renderer.lastStats().layers, 1);
  GetParam().change(*this);
  zoomBy(1.02);
  render();
  EXPECT_EQ(renderer.lastStats().layersMade, 1) << "made again for the change";
  EXPECT_THAT(px(int(GetParam().at.x), int(GetParam().at.y)), IsColorWithin(GetParam().expected, 24));
  zoomBy(1.02);
  render();
  EXPECT_EQ(renderer.lastStats().layersMade, 0) << "and served again after it";
  EXPECT_THAT(px(int(GetParam().at.x), int(GetParam().at.y)), IsColorWithin(GetParam().expected, 24));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeDuringMotion,
    ::testing::Values(
        // The hat's centre, (55, 60) in the stage's space, is drawn near (54, 59) after three 2% steps.
        ChangeCase{"ItemShown", [](LayerCacheTest& t) { t.hat->setVisible(true); }, {54, 59}, 0xFF2040E0},
        ChangeCase{"ItemRecoloured",
                   [](LayerCacheTest& t) {
                     t.hat->setVisible(true);
                     t.hat->mutableParts()[0].fill = Paint::solid(0xFFFFD000);
                   },
                   {54, 59},
                   0xFFFFD000},
        ChangeCase{"ItemFaded",
                   [](LayerCacheTest& t) {
                     t.zoom->childAt(1)->setAlpha(0);  // the red blob at (35, 40)
                   },
                   {33, 39},
                   0xFFB0D0FF},
        ChangeCase{"ItemMoved", [](LayerCacheTest& t) { t.zoom->childAt(1)->setX(40); }, {73, 39}, 0xFFE04040}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerCacheTest, TextChangesShowAtOnce) {
  auto label = TextField::create(textLayout);
  label->setBoxSize(100, 30);
  label->setBackground(true, 0xFF00FF00);
  label->setPosition(10, 100);
  zoom->addChild(label);
  render();
  zoomBy(1.02);
  render();
  ASSERT_EQ(renderer.lastStats().layers, 1);
  label->setBackground(true, 0xFFFF00FF);
  zoomBy(1.02);
  render();
  EXPECT_THAT(px(30, 110), IsColorWithin(0xFFFF00FF, 24));
}

TEST_F(LayerCacheTest, ContentChangingEveryFrameIsDrawnLeafByLeaf) {
  render();
  for (int i = 0; i < 4; ++i) {
    zoom->childAt(2)->setRotation(10.0 * i);  // a spinning item on the moving stage
    zoomBy(1.02);
    render();
  }
  EXPECT_EQ(renderer.lastStats().layers, 0);
  EXPECT_EQ(renderer.layers().layers(), 0u);
  EXPECT_LE(pixelsOff(out, exact(), 64), 120);
}

TEST_F(LayerCacheTest, WholePixelPansReuseTheLeavesInstead) {
  render();
  for (int i = 1; i <= 3; ++i) {
    zoom->setY(-3.0 * i);
    render();
    EXPECT_EQ(renderer.lastStats().layers, 0);
    EXPECT_EQ(renderer.lastStats().cacheMade, 0) << "both blobs reused, one by one or flattened together";
    EXPECT_LE(maxChannelDiff(out, fresh()), 2) << "frame " << i;
  }
}

TEST_F(LayerCacheTest, BitmapsAreNeverKeptInALayer) {
  // Their pixels can change with nothing in the tree noticing.
  auto data = std::make_shared<BitmapData>(20, 20, true, 0xFF00FF00);
  auto picture = Bitmap::create(data);
  picture->setPosition(80, 20);
  zoom->addChild(picture);
  render();
  zoomBy(1.02);
  render();
  EXPECT_EQ(renderer.lastStats().layers, 0);
  data->fill(0xFFFF00FF);
  zoomBy(1.02);
  render();
  EXPECT_THAT(px(90, 28), IsColor(0xFFFF00FF));
}

// Zoomed in, most of the stage is off the target: the layer holds what shows, and zooming back out
// brings in the rest correctly.
TEST_F(LayerCacheTest, ContentBeyondTheTargetComesInWhenZoomingOut) {
  zoom->setScale(3);
  zoom->setPosition(-120, -140);
  render();
  for (int i = 0; i < 20; ++i) {
    zoomBy(1 / 1.04);
    out.fill(0xFFFF00FF);
    render();
    // The layer and the memory of the one before it, each at most the target and its margins.
    EXPECT_LE(renderer.layers().pixels(), std::size_t(3.5 * out.width() * out.height())) << "frame " << i;
    EXPECT_LE(pixelsOff(out, exact(), 64), 150) << "frame " << i;
  }
}

TEST_F(LayerCacheTest, ContentBeyondTheTargetComesInWhilePanning) {
  zoom->setScale(3);
  zoom->setPosition(-150, -200);
  render();
  for (int i = 0; i < 30; ++i) {
    zoom->setPosition(zoom->x() + 2.5, zoom->y() + 1.5);  // sub-pixel steps: leaves cannot be reused
    out.fill(0xFFFF00FF);                                 // what the layer misses would show
    render();
    EXPECT_EQ(renderer.lastStats().layers, 1) << "frame " << i;
    EXPECT_LE(pixelsOff(out, exact(), 64), 150) << "frame " << i;
  }
}

// A layer made from stretched leaves is soft even where it is copied unstretched, so a frame that shows
// it always asks for a sharp one.
TEST_F(LayerCacheTest, SoftLayersAlwaysAskForASharpFrame) {
  zoom->removeChildAt(0);  // without the backdrop all of it stays on the target, so the layer holds it all
  render();
  for (int i = 0; i < 3; ++i) {
    zoomBy(1.1);
    render();
  }
  ASSERT_EQ(renderer.lastStats().layersMade, 1) << "stretched past the layer's limit: made from stretched leaves";
  zoom->setX(zoom->x() + 2);
  const auto before = DisplayObject::revision();
  render();
  EXPECT_EQ(renderer.lastStats().layers, 1);
  EXPECT_EQ(renderer.lastStats().layersMade, 0);
  EXPECT_GT(DisplayObject::revision(), before) << "asks for one more frame";
  render();
  render();
  EXPECT_LE(maxChannelDiff(out, fresh()), 2);
}

// A window notes the revision after drawing; the request for a sharp frame must still reach it.
TEST_F(LayerCacheTest, TheRequestForASharpFrameOutlivesTheDraw) {
  EventLoop loop(TimeMode::Virtual);
  render();
  zoomBy(1.02);
  render();
  const auto drawn = DisplayObject::revision();
  loop.runPosted();
  EXPECT_GT(DisplayObject::revision(), drawn);
}

TEST_F(LayerCacheTest, SnapshotsAreExactWhileALayerIsShown) {
  render();
  zoomBy(1.1);
  render();
  zoomBy(1.1);
  render();
  ASSERT_EQ(renderer.layers().layers(), 1u);
  BitmapData during(120, 160);
  drawInto(during, *zoom, trace, zoom->matrix());
  render();  // held still: the layer goes
  ASSERT_EQ(renderer.layers().layers(), 0u);
  BitmapData after(120, 160);
  drawInto(after, *zoom, trace, zoom->matrix());
  EXPECT_EQ(maxChannelDiff(during, after), 0) << "drawInto draws the tree itself, never a layer";
}

}  // namespace
}  // namespace frk::testing
