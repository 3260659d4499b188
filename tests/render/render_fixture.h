#pragma once
// A small white stage rendered into a bitmap of its size, with colour checks that print in hex.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/shape.h"
#include "platform/render/renderer.h"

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

inline ShapePtr rectShape(double x, double y, double w, double h, std::uint32_t argb) {
  auto s = Shape::create();
  s->fill(argb).rect(x, y, w, h);
  return s;
}

class RenderTest : public ::testing::Test {
 protected:
  explicit RenderTest(int w = 100, int h = 100) : stage(Stage::create(w, h)), out(w, h) {}

  void render(double scale = 1.0) { renderer.renderStage(*stage, out, scale); }
  std::uint32_t px(int x, int y) const { return out.getPixel32(x, y); }

  static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  static constexpr std::uint32_t kRed = 0xFFFF0000;
  static constexpr std::uint32_t kBlue = 0xFF0000FF;

  Renderer renderer;
  StagePtr stage;
  BitmapData out;
};

}  // namespace frk::testing
