#include "platform/render/render_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace frk::testing {
namespace {

// Each task is run exactly once, on a thread numbered below threads(), and run() returns only once all
// are done.
TEST(RenderWorkers, RunEachTaskOnceOnANumberedThread) {
  RenderWorkers& workers = RenderWorkers::shared();
  ASSERT_GE(workers.threads(), 1);
  for (std::size_t count : {0u, 1u, 3u, 200u}) {
    std::vector<std::atomic<int>> runs(count);
    std::atomic<bool> badThread{false};
    workers.run(count, [&](std::size_t i, int thread) {
      runs[i].fetch_add(1);
      if (thread < 0 || thread >= workers.threads()) badThread = true;
    });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "task " << i << " of " << count;
    EXPECT_FALSE(badThread);
  }
}

// Two threads drawing at once (two windows, say) both get their tasks done: while one run is under way,
// the other caller runs its own tasks itself.
TEST(RenderWorkers, TwoCallersAtOnceBothFinish) {
  RenderWorkers& workers = RenderWorkers::shared();
  constexpr std::size_t kTasks = 64;
  std::vector<std::atomic<int>> a(kTasks), b(kTasks);
  auto busy = [](std::vector<std::atomic<int>>& runs) {
    return [&runs](std::size_t i, int) {
      volatile double x = 0;
      for (int k = 0; k < 20000; ++k) x = x + k;
      runs[i].fetch_add(1);
    };
  };
  std::thread other([&] {
    for (int round = 0; round < 20; ++round) workers.run(kTasks, busy(b));
  });
  for (int round = 0; round < 20; ++round) workers.run(kTasks, busy(a));
  other.join();
  for (std::size_t i = 0; i < kTasks; ++i) {
    EXPECT_EQ(a[i].load(), 20);
    EXPECT_EQ(b[i].load(), 20);
  }
}

}  // namespace
}  // namespace frk::testing
