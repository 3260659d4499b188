#pragma once
// A small white stage rendered into a bitmap of its size, with colour checks that print in hex.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/shape.h"
#include "platform/render/draw.h"
#include "platform/render/draw_budget.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace frk::testing {

inline std::string hex(std::uint32_t argb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", argb);
  return buf;
}

// Each channel within `tol` of the expected straight ARGB colour.
MATCHER_P2(IsColorWithin, expected, tol, "is " + hex(expected)) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = int((arg >> shift) & 0xFF), e = int((std::uint32_t(expected) >> shift) & 0xFF);
    if (std::abs(a - e) > tol) {
      *result_listener << "which is " << hex(arg);
      return false;
    }
  }
  return true;
}
inline auto IsColor(std::uint32_t expected) { return IsColorWithin(expected, 3); }

// The largest difference in any channel between two pictures of one size.
inline int maxChannelDiff(const BitmapData& a, const BitmapData& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(
            worst, std::abs(int((a.getPixel32(x, y) >> shift) & 0xFF) - int((b.getPixel32(x, y) >> shift) & 0xFF)));
  return worst;
}

// How many pixels differ by more than `tol` in a channel.
inline int pixelsOff(const BitmapData& a, const BitmapData& b, int tol) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a.getPixel32(x, y) >> shift) & 0xFF) - int((b.getPixel32(x, y) >> shift) & 0xFF)) > tol) {
          ++n;
          break;
        }
  return n;
}

inline ShapePtr rectShape(double x, double y, double w, double h, std::uint32_t argb) {
  auto s = Shape::create();
  s->fill(argb).rect(x, y, w, h);
  return s;
}

// A curved shape outlined in dark grey: a leaf whose pixels the renderer keeps.
inline ShapePtr outlinedEllipse(double cx, double cy, double rx, double ry, std::uint32_t argb) {
  auto s = Shape::create();
  s->addPart(Paint::solid(argb), Stroke{Paint::solid(0xFF202020), 2}).path.ellipse(cx, cy, rx, ry);
  return s;
}

// A shape named "scrawl" whose zigzag spans `height` rows with more edges than a frame's budget draws.
inline ShapePtr scrawlPastTheBudget(double height, std::uint32_t argb) {
  Path tall;
  tall.moveTo(0, 0);
  const int segments = int(DrawBudget::kPixels / height) + 1000;
  for (int i = 0; i < segments; ++i) tall.lineTo(i % 2 ? 200 : 10, i % 2 ? height : 0);
  auto s = Shape::create();
  s->setName("scrawl");
  s->addPart(Paint::solid(argb)).path = tall;
  return s;
}

class RenderTest : public ::testing::Test {
 protected:
  explicit RenderTest(int w = 100, int h = 100) : stage(Stage::create(w, h)), out(w, h) {}

  void render(double scale = 1.0) { renderer.renderStage(*stage, out, scale); }
  std::uint32_t px(int x, int y) const { return out.getPixel32(x, y); }
  // The stage drawn straight into a bitmap, without the renderer or its caches.
  BitmapData exact() {
    BitmapData d(out.width(), out.height(), true, stage->color());
    drawInto(d, *stage, trace);
    return d;
  }
  // The same frame from a renderer that holds nothing yet. Leaves cut by the edge of the target are
  // rasterised whole by a renderer but clipped by a direct draw, which moves a few edge pixels a little,
  // so a frame with such leaves is compared with this rather than with exact().
  BitmapData fresh() {
    BitmapData d(out.width(), out.height());
    Renderer(trace).renderStage(*stage, d);
    return d;
  }

  static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  static constexpr std::uint32_t kRed = 0xFFFF0000;
  static constexpr std::uint32_t kBlue = 0xFF0000FF;

  Trace trace;  // the log of what the tests draw
  Renderer renderer{trace};
  text::TextLayout textLayout{trace};  // the measurer of the fields the tests make, as the app's is
  StagePtr stage;
  BitmapData out;
};

}  // namespace frk::testing
