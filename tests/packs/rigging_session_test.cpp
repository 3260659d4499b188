// The rigging engine on one theme at a time: cover fit, pinch cap and edge push, pan bounds, double
// tap, the clean view and save controls, a movie that lacks named parts, and the end of a session.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/pinch_recognizer.h"
#include "platform/loop/trace.h"
#include "tests/packs/pack_rig.h"

using namespace frk;
using namespace frk::packs;
using frk::packs_test::MovieOptions;
using frk::packs_test::PackRig;

namespace {

const RigTable& table(const char* id) {
  const RigTable* t = riggingTableFor(id);
  EXPECT_NE(t, nullptr) << id;
  return *t;
}

// A debug log whose lines the test reads.
struct TraceLines {
  TraceLines() {
    trace.setSink([this](std::string_view l) { text += std::string(l) + "\n"; });
  }
  Trace trace;
  std::string text;
};

// The stage covers the screen: no edge of it inside the screen's by a push step or more (the push up
// may pass its limit by less than a step).
void expectCovers(PackRig& rig) {
  auto z = rig.zoomall();
  EXPECT_LT(z->x(), 0.1);
  EXPECT_LT(z->y(), 0.1);
  EXPECT_GT(z->x() + z->width(), rig.W() - 0.1);
  EXPECT_GT(z->y() + z->height(), rig.H() - 0.1);
}

}  // namespace

TEST(CoverFit, TheStageCoversTheScreenOnBothAxesAndKeepsItsPlace) {
  struct Case {
    double stageW, stageH, screenW, screenH;
    double w, h;  // the fitted size
  };
  for (const Case& c : {Case{1200, 1920, 1080, 1920, 1200, 1920},  // the width fit leaves a gap: height fit
                        Case{1200, 1920, 720, 1280, 800, 1280},
                        Case{900, 2000, 1080, 1920, 1080, 2400},  // the width fit covers already
                        Case{1080, 1920, 1080, 1920, 1080, 1920}, Case{300, 480, 1080, 1920, 1200, 1920}}) {
    PackRig rig(table("SantaClause"), c.screenW, c.screenH, MovieOptions{c.stageW, c.stageH, {-30, 12}});
    auto z = rig.zoomall();
    EXPECT_NEAR(z->width(), c.w, 1e-6) << c.stageW << "x" << c.stageH << " on " << c.screenW;
    EXPECT_NEAR(z->height(), c.h, 1e-6) << c.stageW << "x" << c.stageH << " on " << c.screenW;
    EXPECT_DOUBLE_EQ(z->scaleX(), z->scaleY());
    EXPECT_DOUBLE_EQ(rig.session().fitScale(), z->scaleX());
    EXPECT_EQ(z->x(), -30);  // where the movie put it
    EXPECT_EQ(z->y(), 12);
  }
}

TEST(Pinch, ZoomStaysBetweenTheFitAndThreeAndTheEdgesComeBack) {
  PackRig rig(table("WinterBff"), 1080, 1920, MovieOptions{1200, 1920, {-60, 0}});
  auto z = rig.zoomall();
  const double fit = rig.session().fitScale();
  rig.pinch({900, 1500}, 10);
  EXPECT_DOUBLE_EQ(z->scaleX(), 3);
  EXPECT_DOUBLE_EQ(z->scaleY(), 3);
  rig.pinch({900, 1500}, 1.5, 4);
  EXPECT_DOUBLE_EQ(z->scaleX(), 3);
  expectCovers(rig);
  // Closing from a corner: the scale lands on the fit exactly, and the edge push brings the stage back
  // over the screen's edges.
  rig.pinch({50, 50}, 0.8, 3);
  expectCovers(rig);
  rig.pinch({50, 50}, 0.5, 10);
  EXPECT_EQ(z->scaleX(), fit);
  expectCovers(rig);
}

TEST(Pinch, WithAFitScaleOfThreeOrMoreNothingEnlargesTheStage) {
  PackRig rig(table("WinterBff"), 1080, 1920, MovieOptions{300, 480});
  auto z = rig.zoomall();
  const double fit = rig.session().fitScale();
  ASSERT_GE(fit, 3);
  rig.pinch({540, 960}, 2, 3);
  EXPECT_DOUBLE_EQ(z->scaleX(), fit);
}

TEST(Pinch, ANotificationWithoutAFiniteStepOrCentreChangesNothing) {
  PackRig rig(table("WinterBff"));
  auto z = rig.zoomall();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (auto [scale, x] : {std::pair{nan, 500.0}, std::pair{inf, 500.0}, std::pair{0.0, 500.0}, std::pair{2.0, inf}}) {
    rig.session().onGesture(GestureEvent(GesturePhase::Changed, scale, x, 900));
    EXPECT_EQ(z->scaleX(), rig.session().fitScale());
    EXPECT_EQ(z->x(), 0);
    EXPECT_EQ(z->y(), 0);
  }
}

TEST(Pinch, AStageWithoutASizeKeepsFiniteNumbersThroughFitZoomPanAndDoubleTap) {
  PackRig rig(table("WinterBff"), 1080, 1920, MovieOptions{0, 0});
  auto z = rig.zoomall();
  EXPECT_EQ(z->scaleX(), 1);  // nothing to fit
  rig.pinch({540, 960}, 2, 3);
  rig.session().onGesture(GestureEvent(GesturePhase::Changed, 2, 540, 960));  // no part to pinch on
  rig.drag({540, 960}, {300, 500});
  rig.doubleTap({540, 960});
  for (double v : {z->x(), z->y(), z->scaleX(), z->scaleY()}) EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_LE(z->scaleX(), RiggingSession::kZoomCap);
}

TEST(Pan, AtTheFitScaleTheStageMovesOnlyAlongTheAxisItOverhangs) {
  PackRig rig(table("WinterBff"));  // 1200 x 1920 on 1080 x 1920: 120 px over on the right
  auto z = rig.zoomall();
  rig.drag({500, 900}, {200, 500});
  EXPECT_DOUBLE_EQ(z->x(), -120);  // as far as the right edge allows
  EXPECT_DOUBLE_EQ(z->y(), 0);
  rig.drag({500, 900}, {560, 1300});
  EXPECT_DOUBLE_EQ(z->x(), -60);
  EXPECT_DOUBLE_EQ(z->y(), 0);
  EXPECT_EQ(rig.input().dragging(), nullptr);  // the release ended the drag
  expectCovers(rig);
}

TEST(Pan, ZoomedTheStageMovesBothWaysWithinTheScreen) {
  PackRig rig(table("WinterBff"));
  auto z = rig.zoomall();
  rig.pinch({540, 960}, 2);
  rig.drag({100, 100}, {1070, 1910});
  EXPECT_DOUBLE_EQ(z->x(), 0);
  EXPECT_DOUBLE_EQ(z->y(), 0);
  rig.drag({540, 960}, {-2000, -3000});
  EXPECT_NEAR(z->x(), 1080 - z->width(), 1e-9);
  EXPECT_NEAR(z->y(), 1920 - z->height(), 1e-9);
}

TEST(DoubleTap, RestoresTheCoverFitAtTheOriginWhereverTheMoviePutTheStage) {
  PackRig rig(table("ParkBff"), 1080, 1920, MovieOptions{1200, 1920, {-60, 0}});
  auto z = rig.zoomall();
  const double fit = rig.session().fitScale();
  rig.tapOn("btnlefthair");
  rig.pinch({700, 700}, 2.5);
  rig.drag({540, 960}, {300, 600});
  ASSERT_GT(z->scaleX(), fit);
  rig.doubleTap({540, 960});
  EXPECT_DOUBLE_EQ(z->scaleX(), fit);
  EXPECT_EQ(z->x(), 0);
  EXPECT_EQ(z->y(), 0);
  EXPECT_TRUE(rig.shows("lefthair2"));  // what is worn stays
}

TEST(Controls, TheCleanViewHidesTheColumnsAndTheSaveButtonGoesToTheShellsSave) {
  PackRig rig(table("qx2NurseView"));
  rig.tapOn("btnhide");
  EXPECT_FALSE(rig.child("btnhide")->visible());
  EXPECT_TRUE(rig.child("btnshow")->visible());
  for (const auto* column : {&rig.session().table().left, &rig.session().table().right})
    for (const auto& b : *column) EXPECT_FALSE(rig.child(b.name)->visible()) << b.name;
  EXPECT_TRUE(rig.child("btnsave")->visible());
  rig.tapOn("btnshow");
  EXPECT_TRUE(rig.child("btnhide")->visible());
  EXPECT_TRUE(rig.child("btnhat")->visible());
  rig.tapOn("btnsave");
  EXPECT_EQ(rig.saved, std::vector<std::string>{"btnsave"});
}

TEST(Reopening, StartsFromTheStartLookWithEveryIndexAtZero) {
  PackRig rig(table("StrawberryDressup"));
  const auto start = rig.look();
  for (const char* b : {"btntop", "btnhair", "btnhair", "btnshoes", "btnbottom"}) rig.tapOn(b);
  EXPECT_NE(rig.look(), start);
  EXPECT_GT(rig.session().counter(Counter::X5), 0u);
  rig.open();
  EXPECT_EQ(rig.look(), start);
  EXPECT_EQ(rig.session().counter(Counter::X3), 0u);
  EXPECT_EQ(rig.session().counter(Counter::X5), 0u);
  rig.tapOn("btnhair");
  EXPECT_TRUE(rig.shows("hair2"));
  EXPECT_EQ(rig.interstitials, 2);  // one attempt per set-up
}

TEST(MissingParts, AMissingButtonOrItemIsLoggedItsSlotStaysEmptyAndTheRestIsRigged) {
  TraceLines log;
  PackRig rig(table("qx2NurseView"), 1080, 1920, MovieOptions{.leaveOut = {"btnhat", "hat2", "btnsave"}}, &log.trace);
  ASSERT_TRUE(rig.rigged());
  EXPECT_NE(log.text.find("packs: qx2NurseView: the movie has no button \"btnhat\"; it is left out"), std::string::npos)
      << log.text;
  EXPECT_NE(log.text.find("packs: qx2NurseView: no item \"hat2\" on the dress-up stage; its slot stays empty"),
            std::string::npos);
  EXPECT_NE(log.text.find("the movie has no control \"btnsave\""), std::string::npos);
  // The others keep their places: the necklace is still the third button on the left.
  EXPECT_NEAR(rig.child("btnnecklace")->y(), 0.12 * 1920 + 2 * 0.135 * 1920, 1e-6);
  EXPECT_FALSE(rig.shows("hat3"));
  rig.tapOn("btnnecklace");
  EXPECT_TRUE(rig.shows("necklace2"));
}

TEST(MissingParts, AListWithAnEmptySlotStillCountsEveryEntry) {
  TraceLines log;
  PackRig rig(table("qx2FortunetellerView"), 1080, 1920, MovieOptions{.leaveOut = {"object2"}}, &log.trace);
  rig.tapOn("drp_objectBtn");  // onto the empty slot: the first object goes, nothing shows
  EXPECT_FALSE(rig.shows("object1"));
  rig.tapOn("drp_objectBtn");
  EXPECT_TRUE(rig.shows("object3"));
}

TEST(MissingParts, AMovieWithoutADressUpStageIsNotRigged) {
  TraceLines log;
  const RigTable& t = table("qx2NurseView");
  auto stage = Stage::create(1080, 1920);
  InputManager input(*stage, log.trace);
  auto root = packs_test::movieFor(t);
  root->removeChild(root->childByName("zoomall").get());
  int attempts = 0;
  RiggingSession session({*stage, input, {1080, 1920}, columnMetricsFor({1080, 1920}), [&] { ++attempts; }, {}}, root,
                         t);
  EXPECT_NE(log.text.find("the movie has no dress-up stage; nothing is rigged"), std::string::npos);
  EXPECT_EQ(attempts, 0);
  EXPECT_EQ(root->childByName("btnhat")->x(), 0);
}

TEST(Dispatch, AnIdWithoutATableRigsNothing) {
  TraceLines log;
  auto stage = Stage::create(1080, 1920);
  InputManager input(*stage, log.trace);
  auto root = packs_test::movieFor(table("SantaClause"));
  auto session = setupTheme("Brisavel", root, {*stage, input, {1080, 1920}, columnMetricsFor({1080, 1920}), {}, {}});
  EXPECT_EQ(session, nullptr);
  EXPECT_NE(log.text.find("packs: no rigging for \"Brisavel\"; the movie stays as loaded"), std::string::npos);
  EXPECT_EQ(root->childByName("btnhat")->width(), 120);
}

TEST(Session, EndingItRemovesEveryListenerTheDragAndTheRecogniser) {
  PackRig rig(table("WinterBff"));
  ClipPtr movie = rig.root();
  auto z = rig.zoomall();
  // A press on the stage starts a drag and waits for its release.
  rig.input().pointerDown(0, {540, 960});
  ASSERT_EQ(rig.input().dragging(), z.get());
  const double scale = z->scaleX();
  rig.close();
  EXPECT_EQ(rig.input().dragging(), nullptr);
  EXPECT_FALSE(rig.stage().hasEventListener(ev::kTouchEnd));
  EXPECT_FALSE(z->hasEventListener(ev::kTouchBegin));
  EXPECT_FALSE(z->hasEventListener(ev::kDoubleClick));
  for (const char* name : {"btnlefthair", "leftjacket", "btnrightsandal", "btnhide", "btnshow", "btnsave"})
    EXPECT_FALSE(movie->childByName(name)->hasEventListener(ev::kClick)) << name;
  // Nothing answers a pinch on the stage any more.
  rig.stage().addChild(movie);
  rig.input().pointerUp(0, {540, 960});
  rig.pinch({540, 960}, 2);
  EXPECT_EQ(z->scaleX(), scale);
}
