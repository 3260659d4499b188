#pragma once
// A small picture with what snapshots hold: gradients, a soft-edged disc, a translucent band and clear
// pixels, so encode/decode round trips cover every alpha case.

#include <cmath>

#include "platform/display/bitmap_data.h"

namespace frk::test {

inline BitmapData makePicture(int w, int h) {
  BitmapData bmp(w, h, true, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t a = 255;
      const double dx = x - w * 0.6, dy = y - h * 0.4, r = std::sqrt(dx * dx + dy * dy);
      if (y > h * 3 / 4) a = 0;                                 // clear
      else if (y > h / 2) a = std::uint32_t(40 + x * 200 / w);  // translucent ramp
      if (r < w / 5.0) a = std::uint32_t(std::clamp(255.0 - (r - w / 6.0) * 40, 60.0, 255.0));
      const std::uint32_t red = std::uint32_t(x * 255 / w), green = std::uint32_t(y * 255 / h), blue = (x ^ y) & 0xFF;
      bmp.setPixel32(x, y, (a << 24) | (red << 16) | (green << 8) | blue);
    }
  }
  return bmp;
}

inline bool samePixels(const BitmapData& a, const BitmapData& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + std::size_t(a.width()) * a.height(), b.data());
}

}  // namespace frk::test
