/*
 * Checks how clips move through their frames: when frame scripts run, how scenes and labels name
 * frames, how keyframes set a child, and which clips a stage tick advances. Most tests drive a
 * clip by hand, calling enterFirstFrame once to enter frame 1 and then advance for each step; the
 * last one lets the stage do it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace frk;

TEST(Timeline, FrameScriptsRunWhenAFrameIsEntered) {
  auto c = Clip::create(3);
  std::vector<int> entered;
  for (int f = 1; f <= 3; ++f) c->addFrameScript(f, [&, f] { entered.push_back(f); });
  c->enterFirstFrame();
  c->advance();
  c->advance();
  c->advance();  // wraps
  EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 1}));
  c->gotoAndStop(1);  // already there: no re-entry
  EXPECT_EQ(entered.size(), 4u);
  c->advance();  // stopped
  EXPECT_EQ(c->currentFrame(), 1);
  // The clip has three frames, so the jump is refused.
  EXPECT_FALSE(c->gotoAndStop(9));
}

TEST(Timeline, OneFrameTimelineNeverReentersItsFrame) {
  auto c = Clip::create(1);
  int runs = 0;
  c->addFrameScript(1, [&] { ++runs; });
  c->enterFirstFrame();
  for (int i = 0; i < 5; ++i) c->advance();
  // Wrapping from frame 1 to frame 1 is no entry, so the script runs just once.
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
  // Frame numbers count within the named scene: frame 1 of the second scene is frame 2 of the
  // clip.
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
  // Five steps lead to frame 6, halfway from 1 to 11, so alpha is 5 / 10.
  for (int i = 0; i < 5; ++i) c->advance();
  EXPECT_NEAR(dot->alpha(), 0.5, 1e-9);
  for (int i = 0; i < 5; ++i) c->advance();
  EXPECT_DOUBLE_EQ(dot->alpha(), 1);
}

TEST(Stage, TickAdvancesOnlyPlayingClipsOnStage) {
  auto stage = Stage::create(10, 10);
  auto on = Clip::create(3);
  // Never added to the stage, so the tick must leave it on frame 1 although it is playing.
  auto off = Clip::create(3);
  auto stopped = Clip::create(3);
  stopped->stop();
  stage->addChild(on);
  stage->addChild(stopped);
  int enterFrames = 0;
  stage->addEventListener(ev::kEnterFrame, [&](Event&) { ++enterFrames; });
  stage->tickFrame();
  EXPECT_EQ(on->currentFrame(), 2);
  EXPECT_EQ(off->currentFrame(), 1);
  EXPECT_EQ(stopped->currentFrame(), 1);
  EXPECT_EQ(enterFrames, 1);
}
