// Gradient paints go through a mask drawn in the scratch of whoever draws: it grows to the largest mask
// asked for, and two draws on two threads never share one.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/display/container.h"
#include "platform/loop/trace.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk {
namespace {

using testing::maxChannelDiff;

TEST(MaskScratch, GrowsToTheLargestMaskAndKeepsIt) {
  MaskScratch scratch;
  cairo_surface_t* first = scratch.atLeast(40, 30);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(scratch.atLeast(10, 10), first);  // a smaller mask fits in what is there
  cairo_surface_t* wider = scratch.atLeast(50, 20);
  ASSERT_NE(wider, nullptr);
  EXPECT_GE(cairo_image_surface_get_width(wider), 50);
  EXPECT_GE(cairo_image_surface_get_height(wider), 30);  // the height already reached is kept
  EXPECT_EQ(cairo_image_surface_get_format(wider), CAIRO_FORMAT_A8);
}

// Gradient ellipses (drawn through masks) whose sizes differ with `seed`, so two trees ask for masks of
// other sizes and contents.
DisplayPtr gradientTree(int seed) {
  auto root = Container::create();
  for (int i = 0; i < 12; ++i) {
    auto s = Shape::create();
    const double r = 8 + (i * 7 + seed * 5) % 30;
    s->addPart(Paint::linear(0, 0, 2 * r, 2 * r, {{0, 0xFFFF0000u + std::uint32_t(seed)}, {1, 0xFF0000FF}}))
        .path.ellipse(r + (i * 13) % 60, r + (i * 29 + seed * 11) % 60, r, r * 0.7);
    root->addChild(s);
  }
  return root;
}

TEST(MaskScratch, TwoThreadsDrawGradientsAtOnceAsEachAlone) {
  constexpr int kThreads = 2, kRounds = 40, kSide = 120;
  Trace trace;
  std::vector<DisplayPtr> trees;
  std::vector<BitmapData> alone;
  for (int t = 0; t < kThreads; ++t) {
    trees.push_back(gradientTree(t));
    alone.emplace_back(kSide, kSide, false);
    drawInto(alone.back(), *trees.back(), trace);
  }
  std::vector<int> worst(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        BitmapData out(kSide, kSide, false);
        drawInto(out, *trees[t], trace);
        worst[t] = std::max(worst[t], maxChannelDiff(out, alone[t]));
      }
    });
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(worst[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace frk
