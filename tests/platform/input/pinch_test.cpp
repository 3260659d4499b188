/*
 * Feeds a pinch recognizer with finger events and with ready-made pinches, and checks the phase,
 * scale and centre of the zoom events it sends. The fixture puts one recognizer on a large box and
 * copies its events into a list, which the tests compare after each run of input. Scales are
 * ratios to the previous step, not to the start of the pinch. Other tests cover when a pinch may
 * start, which target gets it, and a recognizer destroyed half way through.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "platform/input/pinch_recognizer.h"
#include "tests/platform/input/input_fixture.h"

using namespace frk;
using namespace frk::input_test;

namespace {
struct Seen {
  GesturePhase phase;
  double scale;
  Point centre;
};

void record(PinchRecognizer& r, std::vector<Seen>& out) {
  // The values are copied out of the event for later checks. The list is held by reference, so it
  // must outlive the listener's last call.
  r.addEventListener(ev::kGestureZoom, [&out](Event& e) {
    const auto* g = e.as<GestureEvent>();
    out.push_back({g->phase, g->scale, {g->stageX, g->stageY}});
  });
}

class PinchTest : public InputTest {
 protected:
  void SetUp() override {
    // The target covers stage y 0 to 400 and the other box 500 to 600, so a point such as (100,
    // 700) hits neither.
    zoom = box(0, 0, 400, 400, "zoom");
    stage->addChild(zoom);
    stage->addChild(box(0, 500, 400, 100, "other"));
    recognizer = std::make_unique<PinchRecognizer>(input, zoom);
    record(*recognizer, seen);
  }
  ContainerPtr zoom;
  // As a member of the derived fixture it is destroyed before the base's input manager, which it
  // was built on.
  std::unique_ptr<PinchRecognizer> recognizer;
  std::vector<Seen> seen;
};
}  // namespace

TEST_F(PinchTest, ScalesMultiplyToTheDistanceRatio) {
  input.pointerDown(1, {100, 200});
  input.pointerDown(2, {200, 200});  // 100 apart
  // The steps give 110/100, 120/110 and so on up to 200/190; multiplied together the middle terms
  // cancel and leave 200/100. The repeated move would have a ratio of 1 and must send no event,
  // hence ten events for twenty moves.
  for (int k = 1; k <= 10; ++k) {
    input.pointerMove(2, {200.0 + 10 * k, 200});
    input.pointerMove(2, {200.0 + 10 * k, 200});  // same distance: ignored
  }
  input.pointerMove(1, {100, 200});  // the other finger, not moved
  ASSERT_EQ(seen.size(), 10u);
  double product = 1;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].phase, i == 0 ? GesturePhase::Began : GesturePhase::Changed);
    product *= seen[i].scale;
  }
  EXPECT_NEAR(product, 2.0, 1e-12);  // 200 / 100
  EXPECT_EQ(seen[0].scale, 110.0 / 100.0);
  // Midway between the fingers at (100, 200) and (300, 200).
  EXPECT_EQ(seen.back().centre, (Point{200, 200}));

  input.pointerUp(2, {300, 200});
  ASSERT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen.back().phase, GesturePhase::Ended);
  // A neutral scale, so a listener that multiplies every event into its zoom is not thrown off by
  // the end.
  EXPECT_EQ(seen.back().scale, 1);
  EXPECT_FALSE(recognizer->tracking());
  input.pointerMove(1, {50, 200});  // one finger left: no pinch
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(PinchTest, FingersThatStartTogetherWaitForARealDistanceAndAPinchDoesNotClick) {
  int clicks = 0;
  zoom->addEventListener(ev::kClick, [&](Event&) { ++clicks; });
  input.pointerDown(1, {100, 100});
  input.pointerDown(2, {100, 100});  // zero distance: no baseline yet
  // Gives the recognizer 50 to divide by. It sends no event itself, as a ratio to the zero
  // distance before it would be meaningless.
  input.pointerMove(2, {150, 100});  // the baseline
  input.pointerMove(1, {50, 100});   // 50 -> 100
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].phase, GesturePhase::Began);
  EXPECT_EQ(seen[0].scale, 2);
  EXPECT_EQ(seen[0].centre, (Point{100, 100}));
  input.pointerUp(1, {50, 100});
  input.pointerUp(2, {150, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(seen.back().phase, GesturePhase::Ended);
}

TEST_F(PinchTest, SecondFingerDoesNotStartAPinchUnlessThePressWasOnTheTarget) {
  struct Case {
    const char* name;
    Point firstDown;
    bool hideTarget;
  };
  for (const Case& k : {Case{"primary pressed elsewhere", {100, 550}, false},
                        Case{"target hidden after the press", {100, 100}, true}}) {
    SCOPED_TRACE(k.name);
    input.pointerDown(1, k.firstDown);
    // Hidden between the two presses, so in the second case the state at the second finger's press
    // decides, not just where the first one landed.
    zoom->setVisible(!k.hideTarget);
    input.pointerDown(2, {200, 200});  // inside the target
    input.pointerMove(2, {300, 300});
    input.pointerUp(2, {300, 300});
    input.pointerUp(1, k.firstDown);
    zoom->setVisible(true);
    EXPECT_TRUE(seen.empty());
  }
}

TEST_F(PinchTest, ADestroyedRecognizerHearsNothing) {
  // Destroyed by its own listener in the middle of a pinch, then by its owner.
  recognizer->addEventListener(ev::kGestureZoom, [&](Event&) { recognizer.reset(); });
  input.pointerDown(1, {100, 100});
  input.pointerDown(2, {200, 100});
  // The first zoom event is recorded and also resets the recognizer while its dispatch is still
  // running. The later move and releases must add nothing, so the list stays at one entry.
  input.pointerMove(2, {250, 100});
  input.pointerMove(2, {300, 100});
  input.pointerUp(2, {300, 100});
  input.pointerUp(1, {100, 100});
  EXPECT_EQ(recognizer, nullptr);
  EXPECT_EQ(seen.size(), 1u);

  auto again = std::make_unique<PinchRecognizer>(input, zoom);
  std::vector<Seen> later;
  record(*again, later);
  // Gone before any input arrives; neither the ready-made pinch nor the two-finger one below may
  // reach the list.
  again.reset();
  input.pinch(GesturePhase::Began, 1.5, {100, 100});
  input.pinch(GesturePhase::Ended, 1, {100, 100});
  input.pointerDown(1, {100, 100});
  input.pointerDown(2, {200, 100});
  input.pointerMove(2, {250, 100});
  input.cancelAll();
  EXPECT_TRUE(later.empty());
}

TEST_F(PinchTest, SyntheticPinchesGoToTheInnermostTargetUnderTheCentreAndStayThere) {
  // Covers stage 50 to 150 both ways, and its dot 60 to 80, so (70, 70) hits the dot and the
  // search has to climb to the box with a recognizer.
  auto inner = box(50, 50, 100, 100, "inner");
  zoom->addChild(inner);
  inner->addChild(box(10, 10, 20, 20, "dot"));  // the topmost hit lies below the target
  PinchRecognizer innerRecognizer(input, inner);
  std::vector<Seen> innerSeen;
  record(innerRecognizer, innerSeen);

  input.pinch(GesturePhase::Began, 1.25, {70, 70});     // over inner's dot
  input.pinch(GesturePhase::Changed, 0.5, {300, 300});  // moved over zoom: still inner's
  input.pinch(GesturePhase::Ended, 1, {300, 300});
  ASSERT_EQ(innerSeen.size(), 3u);
  EXPECT_EQ(innerSeen[0].phase, GesturePhase::Began);
  EXPECT_EQ(innerSeen[0].scale, 1.25);
  EXPECT_EQ(innerSeen[1].centre, (Point{300, 300}));
  EXPECT_EQ(innerSeen[2].phase, GesturePhase::Ended);
  EXPECT_TRUE(seen.empty());

  input.pinch(GesturePhase::Began, 2, {300, 300});      // over zoom only
  input.pinch(GesturePhase::Changed, NAN, {300, 300});  // ignored
  input.pinch(GesturePhase::Ended, 1, {300, 300});
  // Began and Ended alone: the NAN step is dropped without ending the pinch.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, GesturePhase::Began);
  EXPECT_EQ(seen[1].phase, GesturePhase::Ended);

  input.pinch(GesturePhase::Began, 2, {100, 700});  // nothing of ours there
  input.pinch(GesturePhase::Ended, 1, {100, 700});
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(innerSeen.size(), 3u);
}
