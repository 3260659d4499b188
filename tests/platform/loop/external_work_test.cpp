/*
 * Checks how the event loop pumps outside work that it does not run itself. A fake job counts down
 * on pumps that may wait and records the wait it was offered, which shows when the loop was
 * willing to block. In virtual time a frame holds back for busy work up to a limit; in real time
 * pumps do not wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/event_loop.h"

namespace frk {
namespace {

// Stands in for a network client: each pump that is allowed to wait moves it one step nearer the end.
struct FakeWork : ExternalWork {
  int stepsLeft = 0;
  std::vector<double> waits;
  std::function<void()> onDone;
  // Sleeps at most 1 ms however long the offered wait, which keeps the tests quick. A pump with a
  // wait of 0 is recorded but makes no progress.
  void pump(double waitMs) override {
    waits.push_back(waitMs);
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(waitMs, 1.0)));
    // The count reaches zero before onDone runs, so busy() is already false inside the callback.
    if (waitMs > 0 && stepsLeft > 0 && --stepsLeft == 0 && onDone) onDone();
  }
  bool busy() const override { return stepsLeft > 0; }
};

TEST(ExternalWork, AVirtualFrameWaitsForItUntilIdleBeforeTheFrameRuns) {
  EventLoop loop(TimeMode::Virtual);
  FakeWork work;
  loop.addExternalWork(&work);
  std::vector<std::string> order;
  loop.addFrameHook([&] { order.push_back("frame"); });
  work.stepsLeft = 3;
  work.onDone = [&] { order.push_back("done"); };
  loop.advance(loop.frameInterval());
  EXPECT_FALSE(work.busy());
  EXPECT_EQ(order, (std::vector<std::string>{"done", "frame"}));
  EXPECT_DOUBLE_EQ(loop.now(), loop.frameInterval());
  // The loop holds a plain pointer and, being declared first, outlives the work, so the work is
  // taken out before it is destroyed.
  loop.removeExternalWork(&work);
}

TEST(ExternalWork, TheVirtualWaitIsBounded) {
  EventLoop loop(TimeMode::Virtual);
  FakeWork stuck;
  // Far more steps than the test can pump, so the work stays busy throughout.
  stuck.stepsLeft = 1 << 30;
  loop.addExternalWork(&stuck);
  loop.setExternalWaitLimit(30);
  int frames = 0;
  loop.addFrameHook([&] { ++frames; });
  loop.advance(loop.frameInterval() * 2);
  EXPECT_EQ(frames, 2);  // each frame gave up waiting and ran
  for (double w : stuck.waits) EXPECT_LE(w, 30);
  loop.settle();  // bounded too
  loop.removeExternalWork(&stuck);
}

TEST(ExternalWork, RealTimeStepsPumpWithoutWaiting) {
  EventLoop loop(TimeMode::Real);
  FakeWork work;
  work.stepsLeft = 5;
  loop.addExternalWork(&work);
  for (int i = 0; i < 3; ++i) loop.runDue();
  ASSERT_FALSE(work.waits.empty());
  for (double w : work.waits) EXPECT_EQ(w, 0);
  EXPECT_EQ(work.stepsLeft, 5);
  loop.removeExternalWork(&work);
}

TEST(ExternalWork, SettleLandsItAndWorkRemovedByAnotherIsNotPumped) {
  EventLoop loop(TimeMode::Virtual);
  FakeWork first, second;
  first.stepsLeft = 2;
  second.stepsLeft = 2;
  bool landed = false;
  // Runs inside the first job's pump, so the loop's list of work changes while the loop is using
  // it.
  first.onDone = [&] {
    landed = true;
    loop.removeExternalWork(&second);
  };
  loop.addExternalWork(&first);
  loop.addExternalWork(&second);
  loop.settle();
  EXPECT_TRUE(landed);
  EXPECT_DOUBLE_EQ(loop.now(), 0);
  const std::size_t pumpsOfSecond = second.waits.size();
  loop.advance(loop.frameInterval() * 3);
  EXPECT_EQ(second.waits.size(), pumpsOfSecond);
  EXPECT_TRUE(second.busy());
  loop.removeExternalWork(&first);
}

}  // namespace
}  // namespace frk
