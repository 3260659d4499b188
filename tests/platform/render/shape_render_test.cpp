/*
 * Builds small display trees on a stage, renders them and checks the colour of single pixels,
 * picked inside a shape or a little beyond its edge. The fixture supplies the stage, the renderer
 * and the target bitmap `out`; a test fills the stage, calls render() and only then reads pixels
 * with px(). Putting a new bitmap in `out` before render() changes the size of the target. Paints
 * and backdrops run from tables of cases, while alpha, visibility, transforms, bitmap filtering
 * and bad input have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/display/bitmap.h"
#include "platform/display/container.h"
#include "platform/loop/trace.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// `make` is a function rather than a finished shape, so every test builds a fresh one when it
// runs. `expected` is ARGB, and a `tol` of 0 is for places where no gradient is involved or the
// gradient has run out. GoogleTest finds PrintTo by argument lookup and shows the name when a case
// fails.
struct PaintCase {
  const char* name;
  std::function<ShapePtr()> make;
  Point at;
  std::uint32_t expected;
  int tol;
  friend void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }
};

class PaintAt : public RenderTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintAt, ColourAtKnownPoint) {
  stage->addChild(GetParam().make());
  render();
  EXPECT_THAT(px(int(GetParam().at.x), int(GetParam().at.y)), IsColorWithin(GetParam().expected, GetParam().tol));
}

// The gradient axis is as wide as the square, so x is the percentage of the way along: at x = 50
// red has fallen to about 128 and blue has risen to the same, giving 0xFF800080.
ShapePtr linearRedToBlue() {
  auto s = Shape::create();
  s->addPart(Paint::linear(0, 0, 100, 0, {{0, 0xFFFF0000}, {1, 0xFF0000FF}})).path.rect(0, 0, 100, 100);
  return s;
}
// The radius is 40, so (70, 50) lies 20 from the centre, halfway to black, and is expected at 0x80
// in each channel. (2, 2) is about 68 away, past the last stop, where the final colour goes on.
ShapePtr radialWhiteToBlack() {
  auto s = Shape::create();
  s->addPart(Paint::radial(50, 50, 40, {{0, 0xFFFFFFFF}, {1, 0xFF000000}})).path.rect(0, 0, 100, 100);
  return s;
}
// A stroke is centred on its path: 6 wide on the edge at x = 20, it covers x 17 to 23. The pixel
// at x = 20 is therefore stroke, and the fill shows from 23 inwards.
ShapePtr strokedSquare() {
  auto s = Shape::create();
  s->addPart(Paint::solid(0xFF00FF00), Stroke{Paint::solid(0xFF0000FF), 6}).path.rect(20, 20, 60, 60);
  return s;
}
// At its middle the curve is at y = 80/4 + 0/2 + 80/4 = 40 over x = 50, so y = 45 is filled and y
// = 30 is still background.
ShapePtr quadBump() {
  auto s = Shape::create();
  s->fill(0xFF000000).moveTo(0, 80).quadTo(50, 0, 100, 80).close();
  return s;
}

// The last argument makes the case name part of the test name, so names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Paints, PaintAt,
    ::testing::Values(
        PaintCase{"SolidInside", [] { return rectShape(10, 10, 30, 30, 0xFFFF0000); }, {25, 25}, 0xFFFF0000, 0},
        PaintCase{"SolidOutside", [] { return rectShape(10, 10, 30, 30, 0xFFFF0000); }, {45, 25}, 0xFFFFFFFF, 0},
        PaintCase{"LinearStart", linearRedToBlue, {0, 50}, 0xFFFF0000, 4},
        PaintCase{"LinearMiddle", linearRedToBlue, {50, 50}, 0xFF800080, 4},
        PaintCase{"LinearEnd", linearRedToBlue, {99, 50}, 0xFF0000FF, 4},
        PaintCase{"RadialCentre", radialWhiteToBlack, {50, 50}, 0xFFFFFFFF, 6},
        PaintCase{"RadialHalfway", radialWhiteToBlack, {70, 50}, 0xFF808080, 6},
        PaintCase{"RadialPadsOutside", radialWhiteToBlack, {2, 2}, 0xFF000000, 0},
        PaintCase{"FillInsideStroke", strokedSquare, {50, 50}, 0xFF00FF00, 0},
        PaintCase{"StrokeOnEdge", strokedSquare, {20, 50}, 0xFF0000FF, 0},
        PaintCase{"QuadCurveUnderApex", quadBump, {50, 45}, 0xFF000000, 0},
        // The curve peaks at y = 40, well below its control point.
        PaintCase{"QuadCurveAboveApex", quadBump, {50, 30}, 0xFFFFFFFF, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner square has 0.5 * 0.5 = 0.25 alpha, so over white its green and blue keep 255 * 0.75,
// about 0xBF; its sibling keeps half, 0x80. The two squares only touch at x = 50, which is why
// alpha can be applied to each one separately without a group.
TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
  auto outer = Container::create();
  outer->setAlpha(0.5);
  auto inner = rectShape(0, 0, 50, 50, kRed);
  inner->setAlpha(0.5);
  outer->addChild(inner);
  outer->addChild(rectShape(50, 0, 50, 50, kRed));
  stage->addChild(outer);
  render();
  EXPECT_THAT(px(25, 25), IsColor(0xFFFFBFBF));  // a quarter of red
  EXPECT_THAT(px(75, 25), IsColor(0xFFFF8080));  // half of red
  EXPECT_EQ(renderer.lastStats().groups, 0) << "content that does not overlap needs no group";
}

// Red and blue overlap from x 40 to 60. Faded one by one, the overlap would come out near
// 0xFF8040BF, with red showing through; faded as one layer it is plain blue at half strength,
// 0xFF8080FF. The framed shape asks the same of a fill and stroke: the stroke's inner half covers
// the first 5 pixels of the fill.
TEST_F(RenderTest, OverlappingContentFadesAsOneLayer) {
  auto c = Container::create();
  c->setAlpha(0.5);
  c->addChild(rectShape(0, 0, 60, 100, kRed));
  c->addChild(rectShape(40, 0, 60, 100, kBlue));
  stage->addChild(c);
  auto framed = Shape::create();
  framed->addPart(Paint::solid(kRed), Stroke{Paint::solid(kBlue), 10}).path.rect(0, 0, 100, 100);
  framed->setAlpha(0.5);
  framed->setY(100);
  // The framed shape spans y 100 to 200, so the target has to be made taller before rendering.
  out = BitmapData(100, 200);
  stage->addChild(framed);
  render();
  EXPECT_THAT(px(50, 50), IsColor(0xFF8080FF)) << "red must not show through blue";
  EXPECT_THAT(px(20, 50), IsColor(0xFFFF8080));
  EXPECT_THAT(px(2, 150), IsColor(0xFF8080FF)) << "a shape's fill must not show through its stroke";
}

TEST_F(RenderTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
  auto hiddenParent = Container::create();
  hiddenParent->addChild(rectShape(0, 0, 50, 50, kRed));
  hiddenParent->setVisible(false);
  auto hiddenChild = rectShape(50, 0, 50, 50, kRed);
  hiddenChild->setVisible(false);
  auto transparent = rectShape(0, 50, 50, 50, kRed);
  transparent->setAlpha(0);
  stage->addChild(hiddenParent);
  stage->addChild(hiddenChild);
  stage->addChild(transparent);
  // This visible square comes after the skipped nodes, so its colour shows that skipping them does
  // not end the walk over the siblings.
  stage->addChild(rectShape(50, 50, 50, 50, kBlue));
  render();
  EXPECT_THAT(px(25, 25), IsColor(kWhite));
  EXPECT_THAT(px(75, 25), IsColor(kWhite));
  EXPECT_THAT(px(25, 75), IsColor(kWhite));
  EXPECT_THAT(px(75, 75), IsColor(kBlue));
}

TEST_F(RenderTest, NestedTransformsCompose) {
  auto outer = Container::create();
  outer->setPosition(10, 20);
  outer->setScale(2);
  auto inner = rectShape(0, 0, 10, 10, kRed);
  inner->setPosition(5, 5);
  inner->setScale(1.5);
  // The origin is 10 + 2 * 5 = 20 across and 20 + 2 * 5 = 30 down, and the side is 10 * 1.5 * 2 =
  // 30.
  outer->addChild(inner);  // device rect: x 20..50, y 30..60
  auto turned = rectShape(0, 0, 20, 10, kBlue);
  turned->setPosition(90, 70);
  turned->setRotation(90);  // clockwise: covers x 80..90, y 70..90
  stage->addChild(outer);
  stage->addChild(turned);
  render();
  EXPECT_THAT(px(21, 31), IsColor(kRed));
  EXPECT_THAT(px(49, 59), IsColor(kRed));
  EXPECT_THAT(px(18, 31), IsColor(kWhite));
  EXPECT_THAT(px(51, 61), IsColor(kWhite));
  EXPECT_THAT(px(85, 85), IsColor(kBlue));
  EXPECT_THAT(px(95, 75), IsColor(kWhite));
}

TEST_F(RenderTest, StageScaleAndColour) {
  stage->setColor(0xFF00FF00);
  stage->addChild(rectShape(0, 0, 40, 40, kRed));
  out = BitmapData(50, 50);
  // At half scale the 40-unit square ends at pixel 20, so 15 is inside it and 25 shows the stage
  // colour.
  render(0.5);
  EXPECT_THAT(px(15, 15), IsColor(kRed));
  EXPECT_THAT(px(25, 25), IsColor(0xFF00FF00));
}

// The rotation turns the rectangle about the shape's own origin, which is the stage's top left
// corner here, not about its middle.
struct BackdropCase {
  const char* name;
  Rect rect;
  double rotation;
  std::uint32_t argb;
  friend void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }
};

class BackdropTest : public RenderTest, public ::testing::WithParamInterface<BackdropCase> {};

// A frame never shows what the bitmap held before, whether or not a backdrop spares the colour fill.
TEST_P(BackdropTest, NoStalePixelsAtTheEdges) {
  const BackdropCase& c = GetParam();
  stage->setColor(kBlue);
  auto backdrop = rectShape(c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.argb);
  backdrop->setRotation(c.rotation);
  stage->addChild(backdrop);
  // Stage blue and backdrop red have no green in them, so green found after rendering can only
  // come from this earlier fill. The check therefore looks at the green byte alone and works for
  // any mix of the two, as with the translucent backdrop.
  out.fill(0xFF00FF00);
  render();
  for (Point p : {Point{0, 0}, Point{99, 0}, Point{0, 99}, Point{99, 99}, Point{50, 50}})
    EXPECT_LE((px(int(p.x), int(p.y)) >> 8) & 0xFF, 2u) << "stale green at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Backdrops, BackdropTest,
                         ::testing::Values(BackdropCase{"Covering", {-10, -10, 120, 120}, 0, 0xFFFF0000},
                                           BackdropCase{"HalfPixelShort", {0.5, 0, 120, 120}, 0, 0xFFFF0000},
                                           BackdropCase{"Turned", {-10, -10, 120, 120}, 5, 0xFFFF0000},
                                           BackdropCase{"Translucent", {-10, -10, 120, 120}, 0, 0x80FF0000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two texels become 20 pixels wide each. Unsmoothed, the colour changes sharply between x = 19
// and 20; smoothed, pixel 20 has its centre at 20.5, just past halfway between the texel centres,
// hence the wide tolerance of 16. The second bitmap never sets smoothing, so the default is tested
// too.
TEST_F(RenderTest, BitmapSmoothingChoosesTheFilter) {
  auto data = std::make_shared<BitmapData>(2, 1);
  data->setPixel32(0, 0, kRed);
  data->setPixel32(1, 0, kBlue);
  auto sharp = Bitmap::create(data);
  sharp->setSmoothing(false);
  sharp->setScale(20);  // 40 x 20
  auto smooth = Bitmap::create(data);
  smooth->setScale(20);
  smooth->setY(50);
  stage->addChild(sharp);
  stage->addChild(smooth);
  render();
  EXPECT_THAT(px(19, 10), IsColor(kRed));
  EXPECT_THAT(px(20, 10), IsColor(kBlue));
  EXPECT_THAT(px(20, 60), IsColorWithin(0xFF800080, 16)) << "texel centres at 10 and 30 blend halfway";
  EXPECT_THAT(px(1, 60), IsColor(kRed)) << "edges are padded, not faded";
  EXPECT_THAT(px(45, 60), IsColor(kWhite));
}

// A bad node in the middle of a frame must not spoil the nodes after it.
TEST_F(RenderTest, DegenerateContentIsSkippedSafely) {
  auto flat = rectShape(0, 0, 50, 50, kRed);
  flat->setScaleX(0);
  auto broken = Shape::create();
  // The NaN sits in the first part of a shape whose second part is sound: the blue half must still
  // be drawn, so a bad part may not take the whole shape with it.
  broken->fill(kRed).rect(0, 0, std::numeric_limits<double>::quiet_NaN(), 10);
  broken->fill(kBlue).rect(50, 0, 50, 50);
  auto empty = Bitmap::create(std::make_shared<BitmapData>(0, 0));
  stage->addChild(flat);
  stage->addChild(broken);
  stage->addChild(empty);
  stage->addChild(rectShape(0, 50, 50, 50, kBlue));
  render();
  EXPECT_THAT(px(25, 25), IsColor(kWhite));
  EXPECT_THAT(px(75, 25), IsColor(kBlue));
  EXPECT_THAT(px(25, 75), IsColor(kBlue));
}

TEST_F(RenderTest, EmptyTargetIsTracedNotDrawn) {
  std::string log;
  auto previous = trace.setSink([&](std::string_view l) { log += l; });
  BitmapData none(0, 0);
  renderer.renderStage(*stage, none);
  // The sink writes to a local string, so the earlier one goes back before that string is gone.
  trace.setSink(previous);
  EXPECT_THAT(log, ::testing::HasSubstr("frame skipped"));
}

}  // namespace
}  // namespace frk::testing
