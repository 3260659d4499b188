/*
 * Stores premultiplied pixels and converts at the edges, so callers give and get straight colours.
 * On a bitmap without transparency each write first forces alpha to 255.
 */
#include "platform/display/bitmap_data.h"

#include <algorithm>
#include <cmath>

namespace frk {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb) : transparent_(transparent) {
  // One bad side empties both: 9000 x 10 becomes 0 x 0.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) width = height = 0;
  w_ = width;
  h_ = height;
  px_.assign(std::size_t(w_) * std::size_t(h_), 0);
  fill(fillArgb);
}

std::uint32_t BitmapData::premultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  // Adding 127 rounds to the nearest value: 200 at alpha 128 is stored as 100.
  auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

std::uint32_t BitmapData::unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255 || a == 0) return a == 0 ? 0 : p;
  // Rounding loses a little: that 100 comes back as 199. The cap matters for pixels written
  // through data() with a channel above their alpha.
  auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

void BitmapData::fill(std::uint32_t argb) {
  if (!transparent_) argb |= 0xFF000000;
  std::fill(px_.begin(), px_.end(), premultiply(argb));
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
  if (!transparent_) argb |= 0xFF000000;
  // Rounding outwards fills each pixel the rectangle touches: x from 1.5 to 3.5 covers columns 1
  // to 3. Clamping crops what lies outside.
  const int x0 = std::clamp(int(std::floor(r.x)), 0, w_), x1 = std::clamp(int(std::ceil(r.right())), 0, w_);
  const int y0 = std::clamp(int(std::floor(r.y)), 0, h_), y1 = std::clamp(int(std::ceil(r.bottom())), 0, h_);
  const std::uint32_t p = premultiply(argb);
  for (int y = y0; y < y1; ++y) {
    const auto row = px_.begin() + std::ptrdiff_t{y} * w_;
    std::fill(row + x0, row + x1, p);
  }
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return unpremultiply(px_[std::size_t(y) * w_ + x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  if (!transparent_) argb |= 0xFF000000;
  px_[std::size_t(y) * w_ + x] = premultiply(argb);
}

}  // namespace frk
