/*
 * Checks the display tree on small hand-built trees: bounds, size setters, child order and names,
 * hit tests and parent links. Each test builds its own tree, mostly from rectangles made by one
 * helper, and shares nothing with the others. Hit tests need the tree on a stage, as the stage is
 * asked and the points are in its coordinates.
 */
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace frk;

namespace {
ShapePtr box(double x, double y, double w, double h, const std::string& name = "") {
  auto s = Shape::create();
  s->fill(0xFFFF0000).rect(x, y, w, h);
  s->setName(name);
  return s;
}
}  // namespace

TEST(DisplayTree, BoundsCoverHiddenChildrenAndIgnoreEmptyOnes) {
  auto c = Container::create();
  c->addChild(box(0, 0, 10, 10));
  auto far = box(90, 40, 10, 10);
  far->setVisible(false);
  c->addChild(far);
  c->addChild(Container::create());  // an empty child adds nothing
  // The hidden box reaches from 90, 40 to 100, 50 and sets the far corner. Were hidden children
  // left out, the bounds would be 10 by 10.
  EXPECT_EQ(c->getBounds(c.get()), (Rect{0, 0, 100, 50}));
  EXPECT_DOUBLE_EQ(c->width(), 100);
  EXPECT_DOUBLE_EQ(c->height(), 50);
}

TEST(DisplayTree, SizeSettersRescaleAndKeepPosition) {
  struct Case {
    double setW, setH, wantSx, wantSy;
  };
  // A -1 leaves that side unset. The content is 100 by 50, so a width of 200 gives scale 2, a
  // height of 25 gives 0.5, and 50 by 100 gives 0.5 and 2.
  for (const Case& k : {Case{200, -1, 2, 1}, Case{-1, 25, 1, 0.5}, Case{50, 100, 0.5, 2}}) {
    auto parent = Container::create();
    auto c = Container::create();
    c->addChild(box(0, 0, 100, 50));
    c->setPosition(7, 9);
    parent->addChild(c);
    if (k.setW >= 0) c->setWidth(k.setW);
    if (k.setH >= 0) c->setHeight(k.setH);
    EXPECT_DOUBLE_EQ(c->scaleX(), k.wantSx);
    EXPECT_DOUBLE_EQ(c->scaleY(), k.wantSy);
    EXPECT_DOUBLE_EQ(c->x(), 7);
    EXPECT_DOUBLE_EQ(c->y(), 9);
  }
  auto empty = Container::create();
  // No scale can make a width of 0 into 300, so the scale has to stay at 1.
  empty->setWidth(300);
  EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, ChildByNameReturnsTheFirstAndReAddRaises) {
  auto c = Container::create();
  auto a = box(0, 0, 1, 1, "twin"), b = box(0, 0, 1, 1, "twin"), d = box(0, 0, 1, 1, "d");
  c->addChild(a);
  c->addChild(b);
  c->addChild(d);
  EXPECT_EQ(c->childByName("twin"), a);
  c->addChild(a);  // raising a present child
  // The order is now b, d, a. The child leaves its old place first, so its index is 2 and not 3.
  EXPECT_EQ(c->childIndex(a.get()), 2);
  EXPECT_EQ(c->childByName("twin"), b);
  auto other = Container::create();
  other->addChild(b);  // moving to another parent
  EXPECT_EQ(c->numChildren(), 2u);
  EXPECT_EQ(b->parent(), other.get());
}

TEST(DisplayTree, HitTestFindsTopMostVisibleAndSkipsHidden) {
  auto stage = Stage::create(100, 100);
  auto bottom = Container::create();
  bottom->setName("bottom");
  bottom->addChild(box(0, 0, 50, 50));
  auto top = Container::create();
  top->setName("top");
  top->addChild(box(0, 0, 50, 50));
  stage->addChild(bottom);
  stage->addChild(top);
  EXPECT_EQ(stage->hitTest({10, 10}), top);
  top->setVisible(false);
  EXPECT_EQ(stage->hitTest({10, 10}), bottom);
  top->setVisible(true);
  top->setTouchable(false);  // not a target itself: the touch falls to its ancestor, the stage
  // The container below is not reached, though it lies under the same point.
  EXPECT_EQ(stage->hitTest({10, 10}), stage);
  EXPECT_EQ(stage->hitTest({80, 80}), stage);
  // alpha 0 still takes touches
  top->setTouchable(true);
  top->setAlpha(0);
  EXPECT_EQ(stage->hitTest({10, 10}), top);
}

TEST(DisplayTree, AnOverlayClosedToTouchesLetsThemThrough) {
  auto stage = Stage::create(100, 100);
  auto button = Container::create();
  button->addChild(box(0, 0, 50, 50));
  auto sheet = Container::create();  // a dimming sheet over everything
  sheet->addChild(box(0, 0, 100, 100));
  stage->addChild(button);
  stage->addChild(sheet);
  EXPECT_EQ(stage->hitTest({10, 10}), sheet);
  sheet->setTouchable(false);  // not a target, but its shape still catches the touch for its parent
  EXPECT_EQ(stage->hitTest({10, 10}), stage);
  sheet->setTouchChildren(false);
  // With its children closed as well, nothing in the sheet catches the point and the button
  // beneath gets it.
  EXPECT_EQ(stage->hitTest({10, 10}), button);
  EXPECT_EQ(stage->hitTest({80, 80}), stage);
}

TEST(DisplayTree, ScaledAndNestedHitTest) {
  auto stage = Stage::create(1000, 1000);
  auto holder = Container::create();
  holder->setScale(2);
  holder->setPosition(100, 100);
  auto btn = Container::create();
  btn->addChild(box(0, 0, 10, 10));
  btn->setPosition(50, 50);
  holder->addChild(btn);
  stage->addChild(holder);
  EXPECT_EQ(stage->hitTest({205, 205}), btn);  // 100 + 2 * (50 + 2.5)
  // On the stage the button covers 200 to 220, from 100 + 2 * 50 to 100 + 2 * 60, so 195 misses
  // it.
  EXPECT_EQ(stage->hitTest({195, 195}), stage);
  EXPECT_EQ(btn->localToGlobal({5, 5}), (Point{210, 210}));
}

TEST(DisplayTree, AChildOutlivingItsContainerHasNoParent) {
  auto kept = box(0, 0, 5, 5, "kept");
  {
    auto c = Container::create();
    c->addChild(kept);
  }
  // The container ends with its last pointer, at the brace above, and must clear the link in a
  // child that lives on.
  EXPECT_EQ(kept->parent(), nullptr);
  auto other = Container::create();
  other->addChild(kept);  // re-parenting must not reach the container that is gone
  EXPECT_EQ(kept->parent(), other.get());
}
