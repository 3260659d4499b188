#include <memory>

#include "platform/backend/wheel_notches.h"
#include "platform/input/touch_scroller.h"
#include "tests/platform/input/input_fixture.h"

using namespace frk;
using namespace frk::input_test;

namespace {
// A list on the stage: a 400 x 300 viewport at y 100 of the list, content holding one tall thumbnail.
class ScrollerTest : public InputTest {
 protected:
  void build(double thumbHeight, double contentScale = 1) {
    list = Container::create();
    list->setName("list");
    stage->addChild(list);
    content = Container::create();
    content->setScale(contentScale);
    content->setY(kViewport.y);
    list->addChild(content);
    thumb = box(0, 0, 400, thumbHeight, "thumb");
    content->addChild(thumb);
    log.watch(*thumb, {ev::kClick});
    scroller = std::make_unique<TouchScroller>(input, content, list, kViewport);
  }
  void SetUp() override { build(1000); }

  // A finger drawn straight up or down in steps of `step` pixels, one frame apart.
  void swipe(Point from, double dy, double step, bool release = true) {
    input.pointerDown(1, from);
    Point p = from;
    for (double done = 0; std::abs(done) < std::abs(dy);) {
      done += dy > 0 ? step : -step;
      loop.advance(16);
      p.y = from.y + done;
      input.pointerMove(1, p);
    }
    if (release) input.pointerUp(1, p);
  }

  static constexpr Rect kViewport{0, 100, 400, 300};
  ContainerPtr list, content, thumb;
  std::unique_ptr<TouchScroller> scroller;
  EventLog log;
};
}  // namespace

TEST_F(ScrollerTest, ADragScrollsWithTheFingerAndSuppressesTheClick) {
  tap({200, 300});
  EXPECT_EQ(log["thumb:click"], 1);  // a plain tap still opens the thumbnail

  input.pointerDown(1, {200, 300});
  input.pointerMove(1, {200, 294});  // within the take distance
  EXPECT_FALSE(scroller->scrolling());
  EXPECT_EQ(content->y(), 100);
  input.pointerMove(1, {200, 250});
  EXPECT_TRUE(scroller->scrolling());
  EXPECT_EQ(content->y(), 50);  // follows the finger from the press
  input.pointerUp(1, {200, 250});
  EXPECT_EQ(log["thumb:click"], 1);

  // Sideways the list does not move, but a finger that wandered beyond the slop opens nothing either.
  input.pointerDown(1, {200, 300});
  input.pointerMove(1, {200 + InputManager::kTapSlop + 20, 300});
  input.pointerUp(1, {200 + InputManager::kTapSlop + 20, 300});
  EXPECT_EQ(content->y(), 50);
  EXPECT_EQ(log["thumb:click"], 1);
}

TEST_F(ScrollerTest, ContentNeverLeavesAGapInTheViewport) {
  struct Case {
    const char* name;
    double thumbHeight, dy, wantY;
  };
  const Case cases[] = {
      {"pulled down at the top", 1000, 200, 100},
      {"pushed past the bottom", 1000, -1500, 100 + 300 - 1000},
      {"in between", 1000, -250, -150},
      {"shorter than the viewport", 200, -100, 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    stage->removeChildren();
    build(k.thumbHeight);
    input.pointerDown(1, {200, 300});
    input.pointerMove(1, {200, 300 + k.dy});  // one jump: no speed, no fling
    EXPECT_EQ(content->y(), k.wantY);
    input.pointerUp(1, {200, 300 + k.dy});
    loop.advance(1000);
    EXPECT_EQ(content->y(), k.wantY);
  }
}

TEST_F(ScrollerTest, AFlingEasesOutAndStopsAtTheEdge) {
  swipe({200, 700}, -200, 40);  // 2.5 px/ms upwards
  const double atRelease = content->y();
  EXPECT_EQ(atRelease, -100);
  EXPECT_TRUE(scroller->flinging());
  loop.advance(50);
  EXPECT_LT(content->y(), atRelease);  // carries on after the finger is gone
  loop.advance(550);                   // long enough to reach the edge, far from easing out on its own
  EXPECT_EQ(content->y(), 100 + 300 - 1000);
  EXPECT_FALSE(scroller->flinging());

  // A slow flick eases out on its own before any edge.
  scroller->setScrollPosition({0, 300});
  swipe({200, 400}, 40, 4);  // 0.25 px/ms downwards
  const double released = content->y();
  loop.advance(5000);
  EXPECT_FALSE(scroller->flinging());
  EXPECT_GT(content->y(), released);
  EXPECT_LT(content->y(), 100);
}

TEST_F(ScrollerTest, ATouchThatCatchesAFlingOnlyStopsIt) {
  swipe({200, 700}, -200, 40);
  ASSERT_TRUE(scroller->flinging());
  loop.advance(20);
  tap({200, 300});
  EXPECT_FALSE(scroller->flinging());
  EXPECT_EQ(log["thumb:click"], 0);
}

TEST_F(ScrollerTest, ScrollPositionRoundTripsInContentUnits) {
  stage->removeChildren();
  build(1000, 2);  // 2000 tall in the list's space
  struct Case {
    double set, want, contentY;
  };
  for (const Case& k : {Case{150, 150, -200}, Case{0, 0, 100}, Case{-40, 0, 100}, Case{5000, 850, -1600}}) {
    scroller->setScrollPosition({0, k.set});
    EXPECT_EQ(scroller->scrollPosition(), (Point{0, k.want})) << k.set;
    EXPECT_EQ(content->y(), k.contentY) << k.set;
  }
  scroller->setScrollPosition({0, NAN});  // ignored
  EXPECT_EQ(content->y(), -1600);
}

TEST(WheelNotches, CountAwayFromTheUserAndPreferThePreciseAmount) {
  struct Case {
    int clicks;
    float precise;
    double notches;
  };
  for (const Case& c : {Case{-1, 0, -1}, Case{1, 0, 1}, Case{-1, -1.25f, -1.25}, Case{0, 0.5f, 0.5}, Case{0, 0, 0}})
    EXPECT_EQ(wheelNotches(c.clicks, c.precise), c.notches) << c.clicks << " " << c.precise;
}

TEST_F(ScrollerTest, TheWheelScrollsByAStepOverTheList) {
  EXPECT_EQ(scroller->wheelStep(), kViewport.h * 0.075);
  input.wheel({200, 300}, wheelNotches(-1, 0));  // turned towards the user: what lies below comes up
  EXPECT_EQ(content->y(), 100 - scroller->wheelStep());
  input.wheel({200, 300}, 3);  // back up, clamped at the top
  EXPECT_EQ(content->y(), 100);
  stage->addChild(box(0, 0, 400, 50, "bar"));
  input.wheel({200, 20}, -1);  // over something else
  EXPECT_EQ(content->y(), 100);
}

TEST_F(ScrollerTest, DetachStopsEverything) {
  swipe({200, 700}, -200, 40);
  ASSERT_TRUE(scroller->flinging());
  scroller->detach();
  EXPECT_FALSE(scroller->flinging());
  const double y = content->y();
  loop.advance(1000);
  EXPECT_EQ(content->y(), y);

  swipe({200, 400}, -100, 20);
  input.wheel({200, 300}, -1);
  EXPECT_EQ(content->y(), y);
  EXPECT_EQ(log["thumb:click"], 1);  // with no scroller the swipe is a tap on the thumbnail
  EXPECT_FALSE(scroller->attached());
}
