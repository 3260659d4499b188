/*
 * Checks how the input manager turns raw pointer calls into touch, click and double-click events,
 * and how it drags objects. Tests put boxes on the fixture's stage, press, move and release at
 * stage coordinates, and read the counts from an EventLog or the position of the dragged box.
 * Virtual time sets the gap between taps. Cases in a table share one stage and input manager, so
 * each round first clears the stage and builds new boxes.
 */
#include "tests/platform/input/input_fixture.h"

using namespace frk;
using namespace frk::input_test;

namespace {
// Watched one at a time in a loop, because EventLog::watch takes an initializer list and not an
// array.
constexpr const char* kTouchTypes[] = {ev::kTouchBegin, ev::kTouchEnd, ev::kClick, ev::kReleaseOutside};
}

TEST_F(InputTest, TapsClickOnlyWhenReleasedOverThePressedObject) {
  struct Case {
    const char* name;
    Point press, release;
    bool hideA;
    int aBegin, aClick, aOutside, bEnd;
  };
  // In the second row the press is inside a (x 0 to 100) and the release inside b (x 200 to 300):
  // a gets releaseOutside in place of the click, and b gets the touch end although it was never
  // pressed.
  const Case cases[] = {
      {"same object", {50, 50}, {60, 70}, false, 1, 1, 0, 0},
      {"released on another object", {50, 50}, {250, 50}, false, 1, 0, 1, 1},
      {"released on the empty stage", {50, 50}, {150, 500}, false, 1, 0, 1, 0},
      {"hidden object takes no touch", {50, 50}, {50, 50}, true, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    stage->removeChildren();
    auto a = box(0, 0, 100, 100, "a"), b = box(200, 0, 100, 100, "b");
    stage->addChild(a);
    stage->addChild(b);
    a->setVisible(!k.hideA);
    EventLog log;
    for (const char* t : kTouchTypes) {
      log.watch(*a, {t});
      log.watch(*b, {t});
    }
    int stageEnds = 0;
    Point stageEndAt;
    // There is no target check here, unlike in EventLog, so an end that bubbles up from a box
    // counts as well.
    stage->addEventListener(ev::kTouchEnd, [&](Event& e) {
      ++stageEnds;
      stageEndAt = {e.as<TouchEvent>()->stageX, e.as<TouchEvent>()->stageY};
    });

    input.pointerDown(1, k.press);
    input.pointerUp(1, k.release);

    EXPECT_EQ(log["a:touchBegin"], k.aBegin);
    EXPECT_EQ(log["a:click"], k.aClick);
    EXPECT_EQ(log["a:releaseOutside"], k.aOutside);
    EXPECT_EQ(log["b:touchEnd"], k.bEnd);
    EXPECT_EQ(stageEnds, 1);  // every release, anywhere
    EXPECT_EQ(stageEndAt, k.release);
    if (k.aClick) {
      EXPECT_EQ(log.lastAt["a:click"], k.release);
    }
    // The stage outlives the round, while its listener refers to the round's stageEnds and
    // stageEndAt.
    stage->removeAllListeners();
  }
}

TEST_F(InputTest, OnlyThePrimaryFingerMakesTouchEvents) {
  auto a = box(0, 0, 100, 100, "a"), b = box(200, 0, 100, 100, "b");
  stage->addChild(a);
  stage->addChild(b);
  EventLog log;
  log.watch(*a, {ev::kTouchBegin, ev::kClick});
  log.watch(*b, {ev::kTouchBegin, ev::kTouchMove, ev::kTouchEnd, ev::kClick});
  input.pointerDown(1, {50, 50});
  // A whole tap on b while the first finger still holds a. It must neither reach b nor spoil the
  // click that a gets later.
  tap({250, 50}, 2);
  input.pointerMove(2, {260, 50});  // no longer down: ignored
  input.pointerUp(1, {50, 50});
  EXPECT_EQ(log["a:touchBegin"], 1);
  EXPECT_EQ(log["a:click"], 1);
  EXPECT_EQ(log.counts.count("b:touchBegin") + log.counts.count("b:touchEnd") + log.counts.count("b:click"), 0u);
}

TEST_F(InputTest, CancelledClickAndBadPointsLeaveASafeState) {
  auto a = box(0, 0, 100, 100, "a");
  stage->addChild(a);
  EventLog log;
  log.watch(*a, {ev::kClick});
  int stageEnds = 0;
  stage->addEventListener(ev::kTouchEnd, [&](Event&) { ++stageEnds; });

  // Cancels during the press, so the release over the same object makes no click.
  a->addEventListener(ev::kTouchBegin, [&](Event&) { input.cancelClick(); });
  tap({50, 50});
  EXPECT_EQ(log["a:click"], 0);
  // This takes away the cancelling listener but the log's listener too, so the log has to watch
  // the box again.
  a->removeAllListeners();
  log.watch(*a, {ev::kClick});

  input.pointerDown(1, {NAN, 5});  // ignored
  EXPECT_EQ(input.pointersDown(), 0u);
  input.pointerDown(1, {50, 50});
  input.pointerMove(1, {INFINITY, 50});  // ignored
  // The move to INFINITY was dropped, so the last good place is (50, 50), still over the box, and
  // the release clicks.
  input.pointerUp(1, {NAN, NAN});        // released where the finger last was
  EXPECT_EQ(log["a:click"], 1);

  input.pointerDown(1, {50, 50});
  input.cancelAll();  // no click; the stage still hears the touch end
  input.pointerUp(1, {50, 50});
  EXPECT_EQ(log["a:click"], 1);
  // One end from the cancelled tap, one from the release at NAN and one from cancelAll. The
  // pointerUp after cancelAll finds no finger down and adds none.
  EXPECT_EQ(stageEnds, 3);
  EXPECT_FALSE(input.primaryId());
}

TEST_F(InputTest, DoubleTapNeedsTheSameObjectWithinTimeAndDistance) {
  struct Case {
    const char* name;
    double gapMs;
    Point second;
    int doubles;
  };
  // The time limit is exclusive: a gap of exactly 300 ms makes no pair. The first row's taps lie
  // about 7 pixels apart, the last row's 50.
  const Case cases[] = {
      {"quick and close", 120, {105, 95}, 1},
      {"at the time limit", 300, {100, 100}, 0},
      {"too slow", 450, {100, 100}, 0},
      {"too far apart", 120, {150, 100}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    stage->removeChildren();
    // The tap hits the inner box; its double-tap enabled holder hears the double tap.
    auto holder = Container::create();
    holder->setName("holder");
    holder->setDoubleTapEnabled(true);
    holder->addChild(box(0, 0, 300, 300, "inner"));
    stage->addChild(holder);
    EventLog log;
    // The log keeps events whose target is the watched object, so this also proves that the double
    // click is sent to the holder itself and does not bubble up from the inner box.
    log.watch(*holder, {ev::kDoubleClick});
    loop.advance(1000);  // well clear of the previous case
    tap({100, 100});
    loop.advance(k.gapMs);
    tap(k.second);
    EXPECT_EQ(log["holder:doubleClick"], k.doubles);
    if (k.doubles) {
      EXPECT_EQ(log.lastAt["holder:doubleClick"], k.second);
    }
  }
}

TEST_F(InputTest, ThirdTapStartsANewPairAndOtherObjectsBreakIt) {
  // The boxes touch at x 100, so taps at 90 and 110 are just 20 pixels apart yet hit different
  // objects.
  auto a = box(0, 0, 100, 100, "a"), b = box(100, 0, 100, 100, "b");
  a->setDoubleTapEnabled(true);
  b->setDoubleTapEnabled(true);
  stage->addChild(a);
  stage->addChild(b);
  EventLog log;
  log.watch(*a, {ev::kDoubleClick});
  log.watch(*b, {ev::kDoubleClick});
  // Taps one and two make a pair. The third comes 100 ms after the second but must not reuse it,
  // so the count stays at 1.
  for (int i = 0; i < 3; ++i) {
    tap({80, 50});
    loop.advance(100);
  }
  EXPECT_EQ(log["a:doubleClick"], 1);
  tap({80, 50});  // the fourth tap pairs with the third
  EXPECT_EQ(log["a:doubleClick"], 2);
  loop.advance(100);
  // The fourth tap was used up by its pair, so this one opens a new pair, which the tap on b then
  // breaks.
  tap({90, 50});
  loop.advance(50);
  tap({110, 50});  // close in time and space, but another object
  EXPECT_EQ(log["a:doubleClick"] + log["b:doubleClick"], 2);
}

TEST_F(InputTest, DragKeepsTheFingerOffsetAndClampsToTheBounds) {
  // A parent at (100, 100) scaled 2: stage distances are twice the parent's.
  auto parent = Container::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  stage->addChild(parent);
  auto knob = box(10, 10, 20, 20, "knob");
  parent->addChild(knob);
  // A negative width: x runs over [0, 50]; y over [0, 40].
  const Rect bounds{50, 0, -50, 40};
  // Started from the touch begin, when the finger is already down, so the offset is taken from
  // this press.
  knob->addEventListener(ev::kTouchBegin, [&](Event&) { input.startDrag(knob, bounds); });

  input.pointerDown(1, {130, 130});  // parent (15, 15): 5 from the knob's origin each way
  ASSERT_EQ(input.dragging(), knob.get());
  struct Case {
    Point finger;
    Point want;
  };
  // The first row: (140, 150) on the stage is (20, 25) in the parent, and less the offset of 5
  // gives (15, 20). The second gives (95, 10), and x is clamped to 50.
  const Case moves[] = {
      {{140, 150}, {15, 20}},  // inside: offset kept
      {{300, 130}, {50, 10}},  // right edge
      {{0, 0}, {0, 0}},        // left and top edges
      {{130, 300}, {10, 40}},  // bottom edge
  };
  for (const Case& k : moves) {
    // The place is worked out from the finger and the first offset, so overshoot at an edge does
    // not add up: after the corner, x returns to 10.
    input.pointerMove(1, k.finger);
    EXPECT_EQ((Point{knob->x(), knob->y()}), k.want) << k.finger.x << "," << k.finger.y;
  }
  input.stopDrag();
  EXPECT_EQ(input.dragging(), nullptr);
  // The finger is still down, but the knob stays where the last drag step left it.
  input.pointerMove(1, {140, 150});
  EXPECT_EQ((Point{knob->x(), knob->y()}), (Point{10, 40}));
  input.pointerUp(1, {140, 150});
}

TEST_F(InputTest, ADragThatWandersBeyondTheSlopDoesNotClick) {
  struct Case {
    double moveBy;
    int clicks;
  };
  // The knob moves along with the finger and is under it at release both times, so the distance
  // from the press alone decides about the click.
  for (const Case& k : {Case{InputManager::kTapSlop - 4, 1}, Case{InputManager::kTapSlop + 30, 0}}) {
    SCOPED_TRACE(k.moveBy);
    stage->removeChildren();
    auto knob = box(0, 0, 100, 100, "knob");
    stage->addChild(knob);
    EventLog log;
    log.watch(*knob, {ev::kClick});
    knob->addEventListener(ev::kTouchBegin, [&](Event&) { input.startDrag(knob, std::nullopt); });
    input.pointerDown(1, {50, 50});
    input.pointerMove(1, {50 + k.moveBy, 50});
    input.pointerUp(1, {50 + k.moveBy, 50});  // still over the knob, which followed the finger
    input.stopDrag();
    EXPECT_EQ(knob->x(), k.moveBy);
    EXPECT_EQ(log["knob:click"], k.clicks);
  }
}

TEST_F(InputTest, ADragStartedWithNoFingerDownTakesItsOffsetAtTheNextPressAndCancelEndsIt) {
  auto knob = box(100, 100, 50, 50, "knob");
  stage->addChild(knob);
  input.startDrag(knob, std::nullopt);
  input.pointerDown(1, {120, 130});  // 20, 30 from the origin: no jump
  EXPECT_EQ((Point{knob->x(), knob->y()}), (Point{100, 100}));
  // The finger less its offset: (200, 230) minus (20, 30) is (180, 200).
  input.pointerMove(1, {200, 230});
  EXPECT_EQ((Point{knob->x(), knob->y()}), (Point{180, 200}));
  input.cancelAll();
  EXPECT_EQ(input.dragging(), nullptr);
  input.startDrag(nullptr, std::nullopt);  // refused
  // A bound that is not a number could not clamp anything, so the drag is refused and nothing is
  // being dragged.
  input.startDrag(knob, Rect{0, 0, NAN, 10});
  EXPECT_EQ(input.dragging(), nullptr);
}
