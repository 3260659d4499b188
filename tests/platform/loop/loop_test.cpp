/*
 * Checks the event loop's clock, its timers and frames, and the hand-over of background results to
 * the loop's thread. Most steps run in virtual time, where advance moves the clock and runs what
 * falls due, so exact times can be compared. A background job is a function run on a worker that
 * returns a second function, which the loop runs later on its own thread. Settling waits for such
 * jobs without moving the clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/subscriptions.h"
#include "platform/loop/timer.h"

using namespace frk;

TEST(Loop, TimersIntervalsAndFramesRunInVirtualTimeOrder) {
  EventLoop loop(TimeMode::Virtual, 10);  // a frame every 100 ms
  std::vector<std::string> log;
  loop.addFrameHook([&] { log.push_back("frame@" + std::to_string(int(loop.now()))); });
  loop.setTimeout(150, [&] { log.push_back("timeout@" + std::to_string(int(loop.now()))); });
  auto iv = loop.setInterval(120, [&] { log.push_back("interval@" + std::to_string(int(loop.now()))); });
  loop.advance(250);
  loop.clear(iv);
  loop.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"frame@100", "interval@120", "timeout@150", "frame@200", "interval@240",
                                           "frame@300"}));
  // The clock ends at the full 250 + 100 asked for, not at the frame at 300 that ran last.
  EXPECT_DOUBLE_EQ(loop.now(), 350);
}

TEST(Loop, TimerTicksCountAndCompleteAndSubscriptionsUndoEverything) {
  EventLoop loop(TimeMode::Virtual, 60);
  // Ticks at 1000 and 2000 ms and is then complete; the rest of the 5000 ms shows that no third
  // tick follows.
  Timer t(1000, 2);
  int ticks = 0, completes = 0;
  t.addEventListener(ev::kTimer, [&](Event&) { ++ticks; });
  t.addEventListener(ev::kTimerComplete, [&](Event&) { ++completes; });
  t.start();
  loop.advance(5000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.running());

  auto stage = Stage::create(10, 10);
  int heard = 0, fired = 0, frames = 0;
  {
    // The end of this scope undoes the listener, the timeout and the frame hook. The clock does
    // not move inside it, so the last two never get to run, while the first ping is heard.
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
    // sum is a local of the worker's function and is gone when this runs, so it is copied; result
    // and arrived are written on the loop's side.
    return std::function<void()>([&, sum] {
      result = sum;
      arrived = loop.now();
    });
  });
  // Long enough for one frame, at about 16.7 ms, which is when the result lands.
  loop.advance(20);
  EXPECT_EQ(result, 5050);
  EXPECT_NEAR(arrived, 1000.0 / 60, 1e-9);
}

// Workers stamp their trace lines with the clock while the UI thread moves it, and a backend swaps its
// wakeup while workers finish: both are safe (ThreadSanitizer checks it in `make tsan`).
TEST(Loop, WorkersReadTheClockAndMeetAWakeupThatChangesWhileTheUiThreadRuns) {
  EventLoop loop(TimeMode::Virtual, 60);
  std::atomic<int> wakes = 0;
  loop.setWakeup([&] { ++wakes; });
  // Written by one worker without a lock, so the test must not read it until settle has seen that
  // job finish.
  std::vector<double> seen;
  loop.runInBackground([&]() -> std::function<void()> {
    // A limit in real time: if the clock never reached 10 the test would fail instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    double t = 0;
    while (t < 10 && std::chrono::steady_clock::now() < giveUp) {
      t = loop.now();
      // Equal readings are skipped, so the list rises strictly unless the clock ever runs
      // backwards.
      if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    return [] {};
  });
  for (int i = 0; i < 4; ++i)
    loop.runInBackground([]() -> std::function<void()> {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return [] {};
    });
  for (int ms = 1; ms <= 10; ++ms)
    loop.setTimeout(ms, [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); });
  loop.advance(10);  // the timers move the clock before the first frame, while the jobs run
  // Swapped while the short jobs may still be finishing, which is the moment when a worker could
  // be calling the old wakeup.
  loop.setWakeup(nullptr);
  loop.settle();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 10);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
  EXPECT_EQ(loop.pendingJobs(), 0u);
}

TEST(Loop, SettlingLandsWorkUnderWayAndWhatItStartsWithoutMovingTheClock) {
  EventLoop loop(TimeMode::Virtual, 60);
  std::vector<std::string> landed;
  // Three layers: this call names the job, the next function sleeps on a worker, and the innermost
  // adds the name when the loop lands it.
  auto slowJob = [](const std::string& name, std::vector<std::string>& out) {
    return [name, &out]() -> std::function<void()> {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return [name, &out] { out.push_back(name); };
    };
  };
  loop.runInBackground([&]() -> std::function<void()> {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return [&] {
      landed.push_back("encoded");
      // Started from a landing result, so settle cannot stop at the jobs it found at the
      // beginning; it has to go on until none are left.
      loop.runInBackground(slowJob("written", landed));
    };
  });
  loop.advance(0);  // no frame yet: nothing has to land
  loop.settle();
  EXPECT_EQ(landed, (std::vector<std::string>{"encoded", "written"}));
  EXPECT_EQ(loop.now(), 0);
  EXPECT_EQ(loop.pendingJobs(), 0u);
}
