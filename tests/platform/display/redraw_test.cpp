// What makes a window draw again: only changes that can show on the stage, and only while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/redraw_gate.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace frk;

namespace {
// A stage with a shown, a hidden and a transparent branch, and a fourth branch on no stage, each
// holding one shape. A case can so make the same kind of change where it shows and where it can't.
struct Rig {
  StagePtr stage = Stage::create(100, 100);
  ContainerPtr shown = Container::create();
  ContainerPtr hidden = Container::create();
  ContainerPtr clear = Container::create();  // fully transparent
  ContainerPtr loose = Container::create();  // on no stage
  std::shared_ptr<Shape> inShown = Shape::create(), inHidden = Shape::create(), inClear = Shape::create(),
                         inLoose = Shape::create();
  Rig() {
    for (auto& c : {shown, hidden, clear}) stage->addChild(c);
    hidden->setVisible(false);
    clear->setAlpha(0);
    shown->addChild(inShown);
    hidden->addChild(inHidden);
    clear->addChild(inClear);
    loose->addChild(inLoose);
  }
};

// One change to a fresh rig, and whether it must move the revision.
struct RevisionCase {
  const char* what;
  std::function<void(Rig&)> change;
  bool shows;
};
}  // namespace

TEST(Revision, OnlyChangesThatCanShowOnTheStageMoveIt) {
  const std::vector<RevisionCase> cases = {
      {"a shown shape moves", [](Rig& s) { s.inShown->setX(5); }, true},
      {"a shown shape is redrawn", [](Rig& s) { s.inShown->fill(0xFFFF0000).rect(0, 0, 4, 4); }, true},
      {"a shown shape hides", [](Rig& s) { s.inShown->setVisible(false); }, true},
      {"a shown shape fades out", [](Rig& s) { s.inShown->setAlpha(0); }, true},
      {"a hidden branch shows", [](Rig& s) { s.hidden->setVisible(true); }, true},
      {"a transparent branch fades in", [](Rig& s) { s.clear->setAlpha(0.5); }, true},
      {"a child leaves a shown branch", [](Rig& s) { s.shown->removeChild(s.inShown.get()); }, true},
      {"a shape moves from a hidden branch into a shown one", [](Rig& s) { s.shown->addChild(s.inHidden); }, true},
      {"a shape under a hidden branch moves", [](Rig& s) { s.inHidden->setScale(2); }, false},
      {"a shape under a hidden branch is redrawn", [](Rig& s) { s.inHidden->fill(0xFF00FF00).rect(0, 0, 4, 4); },
       false},
      {"a shape under a transparent branch turns", [](Rig& s) { s.inClear->setRotation(30); }, false},
      {"a shape under a transparent branch fades", [](Rig& s) { s.inClear->setAlpha(0.2); }, false},
      {"a hidden branch gains a child", [](Rig& s) { s.hidden->addChild(Shape::create()); }, false},
      {"a shown shape is shown again", [](Rig& s) { s.inShown->setVisible(true); }, false},
      {"a shape on no stage moves", [](Rig& s) { s.inLoose->setY(9); }, false},
      {"a branch on no stage hides", [](Rig& s) { s.loose->setVisible(false); }, false},
  };
  for (const auto& c : cases) {
    Rig s;
    // The revision is one number for all display objects, and building the rig may move it too. So
    // it is read after the setup and compared only with itself, never with a fixed value.
    const auto before = DisplayObject::revision();
    c.change(s);
    EXPECT_EQ(DisplayObject::revision() != before, c.shows) << c.what;
  }
}

TEST(Revision, AHiddenAnimationPlaysOnWithoutAskingForFrames) {
  auto stage = Stage::create(100, 100);
  auto spinner = Clip::create(10);
  auto dot = Shape::create();
  dot->setName("dot");
  spinner->addChild(dot);
  // Alpha falls from 1 at frame 1 to 0.2 at frame 10, so every frame in between changes the dot.
  spinner->setKeyframes("dot", {{1, {.alpha = 1.0}, true}, {10, {.alpha = 0.2}, false}});
  stage->addChild(spinner);
  spinner->setVisible(false);
  // Read after hiding, because hiding a shown clip is itself a change that shows.
  const auto before = DisplayObject::revision();
  for (int i = 0; i < 5; ++i) stage->tickFrame();
  // Five ticks lead from frame 1 to frame 6, where alpha is about 0.56: the animation has moved on
  // although no frame was asked for.
  EXPECT_EQ(spinner->currentFrame(), 6);
  EXPECT_LT(dot->alpha(), 1.0);
  EXPECT_EQ(DisplayObject::revision(), before);
  spinner->setVisible(true);
  stage->tickFrame();
  EXPECT_NE(DisplayObject::revision(), before);
}

TEST(Stage, TickCountsFollowPlayingClipsThroughTheTree) {
  auto stage = Stage::create(10, 10);
  auto branch = Container::create();
  auto outer = Clip::create(3);
  auto inner = Clip::create(2);
  auto still = Clip::create(1);
  outer->addChild(inner);
  outer->addChild(still);
  branch->addChild(outer);
  // The outer and the inner clip count; the third has a single frame and nothing to play. The
  // count is kept even before the branch is on a stage.
  EXPECT_EQ(branch->tickingClips(), 2);
  stage->addChild(branch);
  EXPECT_EQ(stage->tickingClips(), 2);
  inner->stop();
  EXPECT_EQ(stage->tickingClips(), 1);
  inner->gotoAndPlay(1);
  // With four frames this clip has something to play and starts to count, without a call to play
  // it.
  still->setTotalFrames(4);
  EXPECT_EQ(stage->tickingClips(), 3);
  stage->addChild(inner);  // moved up: counted once, in its new place
  EXPECT_EQ(stage->tickingClips(), 3);
  // The outer clip and the one with four frames stay here; the stage adds the moved clip to them
  // and gets 3.
  EXPECT_EQ(branch->tickingClips(), 2);
  branch->removeChild(outer.get());
  // Only the clip moved up to the stage is left. The removed branch part keeps its own count of 2.
  EXPECT_EQ(stage->tickingClips(), 1);
  EXPECT_EQ(outer->tickingClips(), 2);
}

TEST(Stage, TickAdvancesParentsBeforeChildrenInChildOrder) {
  auto stage = Stage::create(10, 10);
  std::vector<std::string> order;
  auto make = [&](const std::string& name) {
    auto c = Clip::create(2);
    // Clips start on frame 1, so the first tick takes each of them to frame 2 and its script notes
    // the name. The name is captured by copy, as the parameter is gone by the time the script
    // runs.
    c->addFrameScript(2, [&order, name] { order.push_back(name); });
    return c;
  };
  auto a = make("a"), a1 = make("a1"), b = make("b");
  auto holder = Container::create();
  holder->addChild(a);
  a->addChild(a1);
  stage->addChild(holder);
  stage->addChild(b);
  stage->tickFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a1", "b"}));
}

// Follows one gate through its reasons to draw: a new view, a change, being shown again and being
// invalidated. Each drawIfDue tells whether it drew, and a draw settles what was due.
TEST(RedrawGate, DrawsOnceAChangeShowsAndNothingWhileHidden) {
  auto stage = Stage::create(100, 100);
  auto box = Shape::create();
  stage->addChild(box);
  RedrawGate gate;
  int paints = 0;
  auto paint = [&] { ++paints; };
  EXPECT_TRUE(gate.drawIfDue(paint)) << "a new view draws its first frame";
  EXPECT_FALSE(gate.drawIfDue(paint)) << "nothing changed";
  box->setX(3);
  EXPECT_TRUE(gate.drawIfDue(paint));
  EXPECT_FALSE(gate.due());

  gate.setHidden(true);
  // This change falls while the window is hidden and must not be lost: the draw after showing it
  // again has to include it.
  box->setX(4);
  EXPECT_FALSE(gate.drawIfDue(paint)) << "a minimised window draws nothing";
  gate.setHidden(false);
  EXPECT_TRUE(gate.drawIfDue(paint)) << "shown again";

  gate.invalidate();
  EXPECT_TRUE(gate.drawIfDue(paint)) << "exposed: the pixels are drawn again";
  // A change made while drawing (one more, sharper frame) is drawn at the next step.
  box->setX(5);
  // The revision moves during the draw itself. If the gate took the drawing for up to date as of
  // its end, this change would never reach the screen.
  EXPECT_TRUE(gate.drawIfDue([&] { DisplayObject::touchRevision(); }));
  EXPECT_TRUE(gate.due());
  // The first frame, the move to 3, the showing and the invalidation make four. The fifth draw ran
  // its own lambda, which doesn't count here, so the gate's total is one higher.
  EXPECT_EQ(paints, 4);
  EXPECT_EQ(gate.draws(), 5u);
}
