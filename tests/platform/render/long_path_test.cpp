// Long paths: drawn in pieces they look as Cairo draws them whole, and a frame's path drawing is bounded.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/loop/trace.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/draw_budget.h"
#include "platform/render/long_path.h"
#include "platform/render/shape_paint.h"
#include "render_fixture.h"

namespace frk::testing {
namespace {

constexpr int kSide = 240;

struct Lcg {
  std::uint32_t s = 7;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  }
};

// A wavy ring of `n` segments: an outline that never crosses itself.
Path outline(int n, double cx = 120, double cy = 120, double r = 90) {
  Path p;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n, rr = r + 12 * std::sin(a * 9);
    const Point q{cx + rr * std::cos(a), cy + rr * std::sin(a)};
    i == 0 ? p.moveTo(q.x, q.y) : p.lineTo(q.x, q.y);
  }
  return p.close();
}

// The same ring drawn with curves, and a hole in it: two subpaths, the inner one reversed.
Path curvedRingWithHole(int n) {
  Path p;
  for (int ring = 0; ring < 2; ++ring) {
    const double r = ring == 0 ? 100 : 40, dir = ring == 0 ? 1 : -1;
    p.moveTo(120 + r, 120);
    for (int i = 1; i <= n; ++i) {
      const double a0 = dir * 2 * M_PI * (i - 1) / n, a1 = dir * 2 * M_PI * i / n, am = (a0 + a1) / 2;
      const double rm = r + 6 * std::sin(am * 7);
      p.quadTo(120 + rm * std::cos(am), 120 + rm * std::sin(am), 120 + r * std::cos(a1), 120 + r * std::sin(a1));
    }
    p.close();
  }
  return p;
}

// `n` segments between random points of a box: nearly every edge crosses many others.
Path scribble(int n, double x = 20, double y = 20, double w = 200, double h = 200) {
  Lcg rnd;
  Path p;
  p.moveTo(x + w / 2, y + h / 2);
  for (int i = 0; i < n; ++i) p.lineTo(x + rnd.next() * w, y + rnd.next() * h);
  return p.close();
}

// An A8 mask of the coverage of `path`, whole (as one Cairo path) or in pieces.
std::vector<int> coverage(const Path& path, double strokeWidth, bool pieces) {
  CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide));
  {
    CairoPtr cr(cairo_create(mask.get()));
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    if (pieces) {
      addLongPathCoverage(cr.get(), path, Matrix{}, kSide, strokeWidth);
    } else {
      setCairoPath(cr.get(), path);
      cairo_set_line_width(cr.get(), strokeWidth);
      strokeWidth > 0 ? cairo_stroke(cr.get()) : cairo_fill(cr.get());
    }
  }
  cairo_surface_flush(mask.get());
  const unsigned char* px = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  std::vector<int> out;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) out.push_back(px[y * stride + x]);
  return out;
}

struct CoverageCase {
  const char* name;
  std::function<Path()> make;
  double strokeWidth;
  friend void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }
};

class PiecesCover : public ::testing::TestWithParam<CoverageCase> {};

// The seams between pieces lie on pixel columns, so they leave no trace: the pieces cover what the
// whole path covers, to within rounding, but for a few pixels at each cut, which two pieces share.
TEST_P(PiecesCover, WhatTheWholePathCovers) {
  const Path path = GetParam().make();
  ASSERT_GT(path.ops().size(), 4 * kPieceSegments);
  const auto whole = coverage(path, GetParam().strokeWidth, false);
  const auto pieces = coverage(path, GetParam().strokeWidth, true);
  int worst = 0, off = 0, covered = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const int d = std::abs(whole[i] - pieces[i]);
    worst = std::max(worst, d);
    off += d > 3;
    covered += whole[i] > 0;
  }
  const std::size_t cuts = path.ops().size() / kPieceSegments + 2;
  EXPECT_LE(worst, 96);  // where two pieces share a pixel
  EXPECT_LE(off, int(8 * cuts));
  EXPECT_GT(covered, kSide * kSide / 50);  // the case draws something
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PiecesCover,
    ::testing::Values(CoverageCase{"OutlineFill", [] { return outline(4000); }, 0},
                      CoverageCase{"CurvedRingWithHoleFill", [] { return curvedRingWithHole(1500); }, 0},
                      CoverageCase{"OffPixelOutlineFill", [] { return outline(3000, 120.37, 119.71, 80.5); }, 0},
                      CoverageCase{"OutlineStroke", [] { return outline(4000); }, 5},
                      CoverageCase{"CurvedRingStroke", [] { return curvedRingWithHole(1500); }, 1.5}));

TEST(FillInPieces, OnlyLongPathsThatCouldCrossThemselvesOften) {
  const Matrix none;
  EXPECT_FALSE(fillInPieces(scribble(int(kPieceSegments) - 2), none, 0, kSide));  // with its move and close
  EXPECT_FALSE(fillInPieces(outline(20000), none, 0, kSide));
  EXPECT_TRUE(fillInPieces(scribble(4000), none, 0, kSide));
  // Off the target rows, nothing can cross where it shows.
  EXPECT_FALSE(fillInPieces(scribble(4000), Matrix::translation(0, 1000), 0, kSide));
}

class LongPathRender : public RenderTest {
 protected:
  LongPathRender() : RenderTest(kSide, kSide) {}

  // The shape as one Cairo path per paint, on white.
  BitmapData reference(const Shape& s) {
    BitmapData ref(kSide, kSide, false, kWhite);
    CairoSurfacePtr surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(ref.data()),
                                                                CAIRO_FORMAT_ARGB32, kSide, kSide, ref.strideBytes()));
    CairoPtr cr(cairo_create(surface.get()));
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    for (const ShapePart& p : s.parts()) {
      setCairoPath(cr.get(), p.path);
      if (p.fill) {
        setCairoSource(cr.get(), *p.fill, 1);
        cairo_fill_preserve(cr.get());
      }
      if (p.stroke) {
        cairo_set_line_width(cr.get(), p.stroke->width);
        setCairoSource(cr.get(), p.stroke->paint, 1);
        cairo_stroke_preserve(cr.get());
      }
    }
    cairo_surface_flush(surface.get());
    return ref;
  }
};

// A scribble that crosses itself all over, filled and outlined: drawn in pieces, it still looks the same
// but at some of the pixels where edges of two pieces cross.
TEST_F(LongPathRender, ScribbleLooksAsOneCairoPath) {
  auto s = Shape::create();
  s->addPart(Paint::solid(0xFFCC3366), Stroke{Paint::solid(0xFF202020), 1.5}).path = scribble(3000);
  stage->addChild(s);
  render();
  const BitmapData ref = reference(*s);
  EXPECT_LT(pixelsOff(out, ref, 64), kSide * kSide / 100);
  EXPECT_THAT(px(5, 5), IsColor(kWhite));
}

// More edges from top to bottom than a frame draws: the frame still ends, with the other shapes drawn
// and one trace line naming the shape left out.
TEST_F(LongPathRender, PathsPastTheFramesBudgetAreLeftOut) {
  stage->addChild(rectShape(0, 0, 40, 40, kRed));
  stage->addChild(scrawlPastTheBudget(kSide, kBlue));
  stage->addChild(rectShape(200, 200, 40, 40, kRed));
  std::string log;
  const TraceSink previous = trace.setSink([&](std::string_view l) { log += std::string(l) + "\n"; });
  render();
  trace.setSink(previous);
  EXPECT_THAT(px(20, 20), IsColor(kRed));
  EXPECT_THAT(px(220, 220), IsColor(kRed));
  EXPECT_THAT(px(100, 120), IsColor(kWhite));  // the scrawl would have covered it
  EXPECT_NE(log.find("\"scrawl\""), std::string::npos) << log;
}

TEST(EdgeSpan, CountsThePixelsEveryEdgeSpansOnTheTarget) {
  Path box;
  box.rect(10, 10, 20, 50);  // two edges of 50 rows, two of 20 columns
  const Rect target{0, 0, 100, 100};
  EXPECT_DOUBLE_EQ(edgeSpan(box, Matrix{}, target, 0), 4 + 2 * 50 + 2 * 20);
  EXPECT_DOUBLE_EQ(edgeSpan(box, Matrix::scaling(1, 2), target, 0), 4 + 2 * 80 + 20);  // cut at the bottom
  EXPECT_DOUBLE_EQ(edgeSpan(box, Matrix{}, target, 1), 4 + 2 * (52 + 2) + 2 * (2 + 22));
  EXPECT_DOUBLE_EQ(edgeSpan(box, Matrix::translation(500, 0), target, 1), 4);  // off the target
}

}  // namespace
}  // namespace frk::testing
