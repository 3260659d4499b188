#pragma once
// Pixels: 32-bit premultiplied ARGB, rows top-down, the layout Cairo draws into. Drawing a display object
// into a BitmapData lives in the renderer (platform/render/draw.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/geom.h"

namespace frk {

class BitmapData {
 public:
  // Refuses absurd sizes so a bad request cannot exhaust memory; such a bitmap is 0 x 0.
  static constexpr int kMaxSide = 8192;

  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);

  int width() const { return w_; }
  int height() const { return h_; }
  bool transparent() const { return transparent_; }
  bool valid() const { return w_ > 0 && h_ > 0; }

  void fill(std::uint32_t argb);
  void fillRect(const Rect& r, std::uint32_t argb);
  // Straight (not premultiplied) ARGB, as the API user thinks of colours.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);

  std::uint32_t* data() { return px_.data(); }
  const std::uint32_t* data() const { return px_.data(); }
  int strideBytes() const { return w_ * 4; }
  std::shared_ptr<BitmapData> clone() const { return std::make_shared<BitmapData>(*this); }

  static std::uint32_t premultiply(std::uint32_t argb);
  static std::uint32_t unpremultiply(std::uint32_t p);

 private:
  int w_ = 0, h_ = 0;
  bool transparent_ = true;
  std::vector<std::uint32_t> px_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace frk
