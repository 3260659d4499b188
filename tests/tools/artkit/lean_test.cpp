// Leaning art by moving its points: it ends where turning the node would put it, every node stays
// upright, and a gradient keeps its direction; art that holds text is turned as a whole instead.
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "tools/artkit/lean.h"

using namespace frk;

namespace {

// A 20 x 100 bar standing on (0, 0) inside a container placed at (50, 200) and mirrored, as an item
// drawn for the other hand is.
ContainerPtr standingBar(ShapePtr& bar) {
  auto outer = Container::create();
  outer->setPosition(50, 200);
  outer->setScaleX(-1);
  bar = Shape::create();
  bar->addPart(Paint::linear(0, -100, 0, 0, {{0, 0xFFFFFFFF}, {1, 0xFF000000}})).path.rect(-10, -100, 20, 100);
  outer->addChild(bar);
  return outer;
}

}  // namespace

TEST(LeanDrawing, MovesThePointsWhereTheTurnWouldPutThemAndKeepsGradientsUpright) {
  ShapePtr turned, leaned;
  auto byNode = standingBar(turned), byPoints = standingBar(leaned);
  const Point pivot{50, 200};
  byNode->setRotation(10);
  art::leanDrawing(*byPoints, 10, pivot);
  EXPECT_EQ(byPoints->rotation(), 0);
  EXPECT_EQ(leaned->rotation(), 0);
  // The bar's top end lands where the turned node puts it.
  const Matrix a = turned->matrix().then(byNode->matrix()), b = leaned->matrix().then(byPoints->matrix());
  const auto& c = leaned->parts()[0].path.coords();
  const Point want = a.apply({-10, -100}), got = b.apply({c[0], c[1]});
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  const Paint& shade = *leaned->parts()[0].fill;
  EXPECT_DOUBLE_EQ(shade.x0, shade.x1);
  EXPECT_DOUBLE_EQ(shade.y1 - shade.y0, 100);
}

TEST(LeanDrawing, ArtHoldingTextTurnsAsAWhole) {
  ShapePtr bar;
  auto node = standingBar(bar);
  node->addChild(TextField::create(TextMeasurer::rough()));
  art::leanDrawing(*node, 10, {50, 300});
  EXPECT_DOUBLE_EQ(node->rotation(), 10);
  // Turned about the pivot below it: the node's origin swings to the right of it.
  EXPECT_GT(node->x(), 50);
  EXPECT_EQ(bar->parts()[0].path.coords()[0], -10);
}
