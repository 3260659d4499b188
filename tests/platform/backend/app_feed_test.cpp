#include "platform/backend/app_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pinch_recognizer.h"
#include "platform/services/application.h"
#include "tests/platform/input/input_fixture.h"

namespace frk {
namespace {

using input_test::box;
using input_test::EventLog;

class AppFeedTest : public input_test::InputTest {
 protected:
  Application app{loop.trace()};
  AppFeed feed{input, app, loop};
};

TEST(AppFeed, TheBackKeyEndsTheAppUnlessTheAppTakesIt) {
  for (const bool taken : {false, true}) {
    EventLoop loop(TimeMode::Virtual);
    StagePtr stage = Stage::create(400, 800);
    InputManager input(*stage, loop.trace());
    Application app(loop.trace());
    if (taken) app.addEventListener(ev::kKeyDown, [](Event& e) { e.preventDefault(); });
    AppFeed(input, app, loop).backKey();
    EXPECT_EQ(loop.quitRequested(), !taken) << "taken " << taken;
    EXPECT_EQ(loop.exitCode(), 0);
  }
}

TEST_F(AppFeedTest, TheBackgroundLetsGoOfFingersAndPinchWithoutAClick) {
  auto target = box(0, 0, 200, 200, "target");
  stage->addChild(target);
  EventLog log;
  log.watch(*target, {ev::kClick});
  int touchEnds = 0;  // a cancelled touch ends on the stage
  stage->addEventListener(ev::kTouchEnd, [&](Event&) { ++touchEnds; });
  PinchRecognizer pinch(input, target);
  std::vector<GesturePhase> phases;
  pinch.addEventListener(ev::kGestureZoom, [&](Event& e) { phases.push_back(e.as<GestureEvent>()->phase); });
  std::vector<std::string> heard;
  app.addEventListener(ev::kDeactivate, [&](Event&) { heard.push_back("deactivate"); });
  app.addEventListener(ev::kActivate, [&](Event&) { heard.push_back("activate"); });

  // A pinch without fingers (a wheel's, say) ends where it stood.
  feed.pinch(GesturePhase::Began, 1.5, {100, 100});
  feed.letGo();
  EXPECT_EQ(phases, (std::vector<GesturePhase>{GesturePhase::Began, GesturePhase::Ended}));

  // A finger still down is let go without a click.
  feed.fingerDown(0, {50, 50});
  feed.toBackground();
  EXPECT_EQ(input.pointersDown(), 0u);
  EXPECT_EQ(touchEnds, 1);
  EXPECT_TRUE(feed.inBackground());

  // Nothing is held any more: letting go again ends nothing, and the release that comes late is ignored.
  feed.letGo();
  feed.fingerUp(0, {50, 50});
  EXPECT_EQ(touchEnds, 1);
  EXPECT_EQ(log["target:click"], 0);
  EXPECT_EQ(phases.size(), 2u);

  feed.toForeground();
  EXPECT_FALSE(feed.inBackground());
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_FALSE(loop.quitRequested());
  feed.quit();
  EXPECT_TRUE(loop.quitRequested());
}

}  // namespace
}  // namespace frk
