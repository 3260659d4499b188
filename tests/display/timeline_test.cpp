/*
 * Moves clips, event loops and a stage by hand and checks which callbacks run and in what order.
 * The loops keep virtual time, so timers, intervals and frame hooks fire inside advance and their
 * times can be compared exactly. Background jobs do their work in real time and hand back a
 * closure for the loop to run. The callbacks write to locals of the test by reference, so those
 * must outlive the calls that may still run them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/subscriptions.h"
#include "platform/loop/timer.h"

using namespace frk;

TEST(Timeline, FrameScriptsRunWhenAFrameIsEntered) {
  auto c = Clip::create(3);
  std::vector<int> entered;
  for (int f = 1; f <= 3; ++f) c->addFrameScript(f, [&, f] { entered.push_back(f); });
  // This runs the script of frame 1 as well, so the three advances add 2, 3 and, past the end, 1
  // again: four entries in all.
  c->enterFirstFrame();
  c->advance();
  c->advance();
  c->advance();  // wraps
  EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 1}));
  c->gotoAndStop(1);  // already there: no re-entry
  EXPECT_EQ(entered.size(), 4u);
  c->advance();  // stopped
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_FALSE(c->gotoAndStop(9));
}

TEST(Timeline, OneFrameTimelineNeverReentersItsFrame) {
  auto c = Clip::create(1);
  int runs = 0;
  c->addFrameScript(1, [&] { ++runs; });
  c->enterFirstFrame();
  // From frame 1 the wrap leads back to frame 1, which does not count as entering it, so five
  // advances leave the count at 1.
  for (int i = 0; i < 5; ++i) c->advance();
  EXPECT_EQ(runs, 1);
}

TEST(Timeline, ScenesAndLabels) {
  auto c = Clip::create();
  c->addScene("MainScene", 1);
  c->addScene("Game", 1);
  c->addLabel("menu", 1);
  c->addLabel("play", 2);
  int gameEntered = 0;
  c->addFrameScript(2, [&] { ++gameEntered; });
  c->enterFirstFrame();
  ASSERT_EQ(c->totalFrames(), 2);
  // With a scene given, the number counts within that scene, while labels and frame scripts count
  // over the whole clip: frame 1 of Game is frame 2 here, and a frame 2 of Game does not exist.
  EXPECT_TRUE(c->gotoAndStop(1, "Game"));
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_EQ(c->currentScene(), "Game");
  EXPECT_EQ(c->currentLabel(), "play");
  EXPECT_EQ(gameEntered, 1);
  EXPECT_FALSE(c->gotoAndStop(2, "Game"));
  EXPECT_FALSE(c->gotoAndStop("nowhere"));
  EXPECT_TRUE(c->gotoAndStop("menu"));
  EXPECT_EQ(c->currentScene(), "MainScene");
}

TEST(Timeline, KeyframesHoldAndTween) {
  auto c = Clip::create(11);
  auto dot = Shape::create();
  dot->setName("dot");
  dot->fill(0xFF000000).circle(0, 0, 5);
  c->addChild(dot);
  ChildState a, b;
  a.alpha = 0.0;
  b.alpha = 1.0;
  b.visible = true;
  c->setKeyframes("dot", {Keyframe{1, a, true}, Keyframe{11, b, false}});
  c->enterFirstFrame();
  EXPECT_DOUBLE_EQ(dot->alpha(), 0);
  for (int i = 0; i < 5; ++i) c->advance();
  // Five advances lead from frame 1 to frame 6, half of the way between the keyframes: (6 - 1) /
  // (11 - 1) = 0.5.
  EXPECT_NEAR(dot->alpha(), 0.5, 1e-9);
  for (int i = 0; i < 5; ++i) c->advance();
  EXPECT_DOUBLE_EQ(dot->alpha(), 1);
}

TEST(Loop, TimersIntervalsAndFramesRunInVirtualTimeOrder) {
  EventLoop loop(TimeMode::Virtual, 10);  // a frame every 100 ms
  std::vector<std::string> log;
  loop.addFrameHook([&] { log.push_back("frame@" + std::to_string(int(loop.now()))); });
  loop.setTimeout(150, [&] { log.push_back("timeout@" + std::to_string(int(loop.now()))); });
  auto iv = loop.setInterval(120, [&] { log.push_back("interval@" + std::to_string(int(loop.now()))); });
  // Callbacks fall due at 100, 120, 150, 200 and 240 in this stretch, and inside each one
  // loop.now() reads its own due time, not the 250 at which the call ends.
  loop.advance(250);
  loop.clear(iv);
  loop.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"frame@100", "interval@120", "timeout@150", "frame@200",
                                           "interval@240", "frame@300"}));
  EXPECT_DOUBLE_EQ(loop.now(), 350);
}

TEST(Loop, TimerTicksCountAndCompleteAndSubscriptionsUndoEverything) {
  EventLoop loop(TimeMode::Virtual, 60);
  Timer t(1000, 2);
  int ticks = 0, completes = 0;
  t.addEventListener(ev::kTimer, [&](Event&) { ++ticks; });
  t.addEventListener(ev::kTimerComplete, [&](Event&) { ++completes; });
  t.start();
  // The two ticks are used up at 2000 ms, so the other 3000 must bring neither a third tick nor a
  // second completion.
  loop.advance(5000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.running());

  auto stage = Stage::create(10, 10);
  int heard = 0, fired = 0, frames = 0;
  {
    // The clock stands still inside this block, so the timeout and the frame hook are still
    // waiting when subs is destroyed; the 1000 ms advanced later would run both if its destructor
    // had not cancelled them.
    Subscriptions subs;
    subs.listen(*stage, "ping", [&](Event&) { ++heard; });
    subs.timeout(10, [&] { ++fired; });
    subs.onFrame([&] { ++frames; });
    stage->dispatchEvent("ping");
  }
  stage->dispatchEvent("ping");
  loop.advance(1000);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(stage->listenerCount("ping"), 0u);
}

TEST(Loop, BackgroundWorkArrivesBeforeTheNextVirtualFrame) {
  EventLoop loop(TimeMode::Virtual, 60);
  int result = 0;
  double arrived = -1;
  loop.runInBackground([&] {
    int sum = 0;
    for (int i = 1; i <= 100; ++i) sum += i;
    // The closure runs after the job has returned, so the job's local sum is copied, while the
    // test's own locals can be referenced.
    return std::function<void()>([&, sum] {
      result = sum;
      arrived = loop.now();
    });
  });
  loop.advance(20);
  EXPECT_EQ(result, 5050);
  EXPECT_NEAR(arrived, 1000.0 / 60, 1e-9);
}

TEST(Loop, SettlingLandsWorkUnderWayAndWhatItStartsWithoutMovingTheClock) {
  EventLoop loop(TimeMode::Virtual, 60);
  std::vector<std::string> landed;
  auto slowJob = [](std::string name, std::vector<std::string>& out) {
    return [name, &out]() -> std::function<void()> {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return [name, &out] { out.push_back(name); };
    };
  };
  loop.runInBackground([&]() -> std::function<void()> {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return [&] {
      landed.push_back("encoded");
      loop.runInBackground(slowJob("written", landed));
    };
  });
  loop.advance(0);  // no frame yet: nothing has to land
  // Landing "encoded" starts the job for "written", so one round is not enough: settle has to go
  // on until that second job has landed too.
  loop.settle();
  EXPECT_EQ(landed, (std::vector<std::string>{"encoded", "written"}));
  EXPECT_EQ(loop.now(), 0);
  EXPECT_EQ(loop.pendingJobs(), 0u);
}

TEST(Stage, TickAdvancesOnlyPlayingClipsOnStage) {
  auto stage = Stage::create(10, 10);
  auto on = Clip::create(3);
  auto off = Clip::create(3);
  auto stopped = Clip::create(3);
  stopped->stop();
  stage->addChild(on);
  stage->addChild(stopped);
  int enterFrames = 0;
  stage->addEventListener(ev::kEnterFrame, [&](Event&) { ++enterFrames; });
  stage->tickFrame();
  EXPECT_EQ(on->currentFrame(), 2);
  // This clip was never added to the stage, so the tick must pass it by.
  EXPECT_EQ(off->currentFrame(), 1);
  EXPECT_EQ(stopped->currentFrame(), 1);
  EXPECT_EQ(enterFrames, 1);
}
