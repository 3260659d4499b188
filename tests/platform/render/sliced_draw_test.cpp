/*
 * Checks that a drawing spread over several frames ends with the same pixels as one drawInto()
 * call, give or take 1 per channel for rounding. The drawer works from the loop's frames: start()
 * takes the scene and a time budget, later frames draw bands into the canvas, and a complete event
 * follows. Most of the tests step a virtual loop, so frame counts are exact; the last one runs on
 * real time to see a small budget at work.
 */
#include "platform/render/sliced_draw.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/render/draw.h"
#include "platform/render/text_layout.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// The ellipse is flatter than the circular gradient, 0.8 of the radius high, so the outline cuts
// the gradient off above and below before it reaches its outer colour.
ShapePtr gradientBlob(double cx, double cy, double r, std::uint32_t inner, std::uint32_t outer) {
  auto s = Shape::create();
  s->addPart(Paint::radial(cx, cy, r, {{0, inner}, {1, outer}}), Stroke{Paint::solid(0xFF303030), 3})
      .path.ellipse(cx, cy, r, r * 0.8);
  return s;
}

// A scene with gradients (drawn through coverage masks), text and a bitmap, drawn over a filled canvas
// over a virtual loop's frames.
class SlicedDrawTest : public ::testing::Test {
 protected:
  static constexpr int kW = 200, kH = 300;  // 5 bands, one frame's worth under the virtual model
  static constexpr std::uint32_t kFill = 0x80FF9900;

  SlicedDrawTest() {
    scene->addChild(rectShape(0, 0, kW, kH, 0xFFDDEEFF));
    scene->addChild(gradientBlob(60, 80, 40, 0xFFFFFF00, 0xFFFF0000));
    scene->addChild(gradientBlob(140, 220, 50, 0xFF00FFFF, 0xFF0000FF));
    auto label = TextField::create(textLayout);
    label->setBoxSize(150, 30);
    label->setBackground(true, 0xFF00A000);
    label->setText("Saved look");
    label->setPosition(20, 150);
    scene->addChild(label);
    picture->setPosition(150, 20);
    scene->addChild(picture);
    drawer.addEventListener(ev::kComplete, [this](Event&) { completeFrame = int(loop.frameCount()); });
  }
  // The reference picture starts from the same fill and uses the same 1.5 scale as the sliced
  // jobs. It draws the scene as it stands at the call, so a test that alters the scene must take
  // it first.
  BitmapData exact() {
    BitmapData d(kW, kH, true, kFill);
    drawInto(d, *scene, trace, Matrix::scaling(1.5, 1.5));
    return d;
  }
  void runFrames(int n) { loop.advance(n * loop.frameInterval()); }

  // Members are built in this order: `trace` refers into the loop, and the text layout and the
  // drawer are handed `trace`, so the loop has to come first and be destroyed last.
  EventLoop loop{TimeMode::Virtual, 60};
  Trace& trace = loop.trace();
  text::TextLayout textLayout{trace};
  BitmapDataPtr pixels = std::make_shared<BitmapData>(20, 20, true, 0xFFFF00FF);
  BitmapPtr picture = Bitmap::create(pixels);
  ContainerPtr scene = Container::create();
  BitmapData canvas{kW, kH, true, kFill};
  SlicedDraw drawer{trace};
  // -1 means that no complete event has arrived; otherwise it holds the loop's frame count at the
  // time of the event.
  int completeFrame = -1;
};

// The first frame draws all 5 bands and the second sends the event, so with a start at frame f the
// event comes at f + 2. busy() is checked only after that.
TEST_F(SlicedDrawTest, DrawsTheSamePixelsAsDrawIntoInBandsOverFrames) {
  const BitmapData expected = exact();
  const int startFrame = int(loop.frameCount());
  ASSERT_TRUE(drawer.start(canvas, *scene, Matrix::scaling(1.5, 1.5), 20));
  EXPECT_TRUE(drawer.busy());
  EXPECT_EQ(drawer.bandsTotal(), 5);
  EXPECT_EQ(canvas.getPixel32(10, 10), kFill) << "nothing is drawn at start";
  runFrames(1);
  EXPECT_EQ(drawer.bandsDone(), 5);
  EXPECT_EQ(completeFrame, -1) << "complete comes a frame later";
  runFrames(3);
  EXPECT_EQ(completeFrame, startFrame + 2);
  EXPECT_FALSE(drawer.busy());
  EXPECT_LE(maxChannelDiff(canvas, expected), 1);  // to rounding
}

// What the tree does after start() does not reach the picture: it is the look of that moment.
TEST_F(SlicedDrawTest, ThePictureIsTheLookAtStart) {
  const BitmapData expected = exact();
  ASSERT_TRUE(drawer.start(canvas, *scene, Matrix::scaling(1.5, 1.5), 20));
  // Each change touches something different that a job might still be reading: visibility, a
  // part's fill, the bitmap's pixels, the list of children and, with the two resets, the test's
  // own hold on the bitmap.
  scene->childAt(1)->setVisible(false);
  std::static_pointer_cast<Shape>(scene->childAt(2))->mutableParts()[0].fill = Paint::solid(0xFF000000);
  pixels->fill(0xFF00FF00);
  scene->removeChild(picture.get());
  picture.reset();
  pixels.reset();
  runFrames(4);
  ASSERT_NE(completeFrame, -1);
  EXPECT_LE(maxChannelDiff(canvas, expected), 1);  // to rounding
}

// The cancel comes before any frame has run, so the canvas still has its first fill. The second
// job relies on that: drawn over leftovers of the first, it could not be compared with exact().
TEST_F(SlicedDrawTest, CancelStopsTheDrawingAndItsEvents) {
  ASSERT_TRUE(drawer.start(canvas, *scene, Matrix::scaling(1.5, 1.5), 20));
  drawer.cancel();
  EXPECT_FALSE(drawer.busy());
  runFrames(4);
  EXPECT_EQ(completeFrame, -1);
  EXPECT_EQ(canvas.getPixel32(10, 10), kFill);
  // And a new job runs as the first would have.
  ASSERT_TRUE(drawer.start(canvas, *scene, Matrix::scaling(1.5, 1.5), 20));
  runFrames(4);
  EXPECT_LE(maxChannelDiff(canvas, exact()), 1);
}

TEST_F(SlicedDrawTest, RefusesBadStarts) {
  BitmapData empty(0, 0);
  EXPECT_FALSE(drawer.start(empty, *scene, {}, 20));
  EXPECT_FALSE(drawer.start(canvas, *scene, {}, 0));
  EXPECT_FALSE(drawer.start(canvas, *scene, {}, std::nan("")));
  // This start succeeding also shows that the refused ones left no job behind to block it.
  ASSERT_TRUE(drawer.start(canvas, *scene, {}, 20));
  EXPECT_FALSE(drawer.start(canvas, *scene, {}, 20)) << "one job at a time";
}

TEST(SlicedDrawRealTime, ATightBudgetSpreadsTheBandsAndGivesTheSamePixels) {
  EventLoop loop{TimeMode::Real, 240};
  Trace& trace = loop.trace();
  auto scene = Container::create();
  for (int i = 0; i < 12; ++i)
    scene->addChild(gradientBlob(90 + 20 * i, 100 + 140 * i, 80, 0xFFFFFFFF, 0xFF000000 | (0x151515u * i)));
  BitmapData canvas(1080, 1920, true, 0);
  BitmapData expected(1080, 1920, true, 0);
  drawInto(expected, *scene, trace);
  SlicedDraw drawer(trace);
  bool complete = false;
  int frames = 0;
  drawer.addEventListener(ev::kComplete, [&](Event&) { complete = true; });
  const auto hook = loop.addFrameHook([&] { ++frames; });
  ASSERT_TRUE(drawer.start(canvas, *scene, {}, 0.05));
  // The bound on rounds turns a job that never completes into a failed assertion instead of a
  // hang. runDue() gives the milliseconds until more work is due, and sleeping for them avoids a
  // busy loop.
  for (int guard = 0; !complete && guard < 100000; ++guard) {
    const double wait = loop.runDue();
    if (!complete && wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
  }
  // The hook refers to `frames`, which is destroyed before the loop, so it is taken off while both
  // still exist.
  loop.removeFrameHook(hook);
  ASSERT_TRUE(complete);
  EXPECT_GT(frames, 3) << "more than one band a frame under a budget this small";
  EXPECT_LE(maxChannelDiff(canvas, expected), 1);  // to rounding
}

}  // namespace
}  // namespace frk::testing
