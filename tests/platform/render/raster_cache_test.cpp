/*
 * Checks that leaf pixels kept between frames look like a fresh drawing and are reused, stretched,
 * remade or dropped when they should be. Each test changes the tree, renders, and reads the counts
 * of that last frame; most then compare the bitmap with direct(), which draws the tree as it
 * stands at the call, so it must follow the render with no edit between.
 */
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/render/draw.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

// A curved, outlined, gradient shape: the kind of leaf whose pixels are kept.
ShapePtr badge() {
  auto s = Shape::create();
  // The outline runs from 16.5 to 19.5 around (20, 20), so the badge fills 0.5 to 39.5 each way.
  s->addPart(Paint::radial(20, 20, 20, {{0, 0xFFFFFF00}, {1, 0xFFFF0000}}), Stroke{Paint::solid(0xFF0000FF), 3})
      .path.circle(20, 20, 18);
  return s;
}

class RasterCacheTest : public RenderTest {
 protected:
  // The same tree drawn without kept pixels.
  BitmapData direct() {
    BitmapData d(out.width(), out.height(), true, stage->color());
    drawInto(d, *stage, trace, Matrix::scaling(1, 1));
    return d;
  }
};

TEST_F(RasterCacheTest, KeptPixelsMatchDirectDrawingAtQuarterPixelPositions) {
  auto s = badge();
  s->setPosition(10.25, 20.75);
  s->setScale(1.5);
  stage->addChild(s);
  render();
  EXPECT_EQ(renderer.lastStats().cacheMade, 1);
  EXPECT_LE(maxChannelDiff(out, direct()), 2);
  // Nothing changed, so this frame must come from the kept pixels.
  render();
  EXPECT_EQ(renderer.lastStats().cacheHits, 1);
  EXPECT_LE(maxChannelDiff(out, direct()), 2);
}

TEST_F(RasterCacheTest, WholePixelMovesReuseAndEditsRedraw) {
  auto s = badge();
  stage->addChild(s);
  render();
  // A move from (0, 0) by whole pixels keeps the same fraction of a pixel, so the kept pixels
  // still fit.
  s->setPosition(30, 40);
  render();
  EXPECT_EQ(renderer.lastStats().cacheHits, 1);
  EXPECT_LE(maxChannelDiff(out, direct()), 2);
  s->mutableParts()[0].stroke->paint = Paint::solid(0xFF00FF00);
  render();
  EXPECT_EQ(renderer.lastStats().cacheHits, 0);
  // Local pixel (2, 20) has its centre about 17.5 from the badge's centre, well inside the
  // outline.
  EXPECT_THAT(px(30 + 2, 40 + 20), IsColorWithin(0xFF00FF00, 40)) << "the edited stroke, not the kept one";
}

TEST_F(RasterCacheTest, ZoomingStretchesThenSettlesSharp) {
  auto s = badge();
  stage->addChild(s);
  render();
  s->setScale(1.2);
  render();
  s->setScale(1.4);
  // Read after setScale, so that a later rise can come only from the render.
  const auto before = DisplayObject::revision();
  render();
  EXPECT_EQ(renderer.lastStats().stretched, 1);
  EXPECT_GT(DisplayObject::revision(), before) << "a stretched frame asks for one more";
  render();  // held still: drawn afresh
  EXPECT_EQ(renderer.lastStats().stretched, 0);
  EXPECT_LE(maxChannelDiff(out, direct()), 2);
}

// A backdrop zoomed far past the stage keeps only pixels around what the stage shows, and still draws
// right as it scrolls.
TEST_F(RasterCacheTest, LargeLeavesKeepOnlyThePartAroundTheTarget) {
  auto s = Shape::create();
  s->addPart(Paint::radial(600, 600, 600, {{0, 0xFFFFFF00}, {1, 0xFF0000FF}})).path.circle(600, 600, 600);
  // Puts the circle's centre at (50, 50), with the stage deep inside it.
  s->setPosition(-550, -550);
  stage->addChild(s);
  render();
  EXPECT_EQ(renderer.lastStats().cacheMade, 1);
  EXPECT_LT(renderer.cache().pixels(), 200u * 200u) << "not the 1.4 million pixels of the whole leaf";
  int hits = 0;
  for (int i = 1; i <= 8; ++i) {
    // Whole-pixel steps, so a miss comes from running out of kept area, not from a new fraction.
    s->setPosition(-550 + 6 * i, -550 + 4 * i);
    render();
    hits += renderer.lastStats().cacheHits;
    EXPECT_LE(maxChannelDiff(out, direct()), 2) << "step " << i;
  }
  EXPECT_GT(hits, 0) << "small scrolls are served by the kept part";
  EXPECT_LT(hits, 8) << "and longer ones make it again";
}

TEST_F(RasterCacheTest, PixelsOfRemovedLeavesAreDropped) {
  auto s = badge();
  stage->addChild(s);
  render();
  EXPECT_EQ(renderer.cache().entries(), 1u);
  stage->removeChildren();
  // The test lets go of its own reference too; the counts are read after the next render.
  s.reset();
  render();
  EXPECT_EQ(renderer.cache().entries(), 0u);
  EXPECT_EQ(renderer.cache().pixels(), 0u);
}

}  // namespace
}  // namespace frk::testing
