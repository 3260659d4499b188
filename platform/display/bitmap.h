/*
 * Puts a BitmapData on the display list as an object that takes no input. The pixels are shared,
 * not copied, so several bitmaps can show the same data.
 */
#pragma once
// A display object showing a BitmapData at one pixel per unit.

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace frk {

class Bitmap : public DisplayObject {
 public:
  static std::shared_ptr<Bitmap> create(BitmapDataPtr data = nullptr) {
    auto b = std::shared_ptr<Bitmap>(new Bitmap());
    b->data_ = std::move(data);
    return b;
  }
  NodeType type() const override { return NodeType::Bitmap; }
  bool interactive() const override { return false; }

  const BitmapDataPtr& bitmapData() const { return data_; }
  // Swapping the data reports a change; writing into the shared pixels does not pass through here.
  void setBitmapData(BitmapDataPtr d) {
    data_ = std::move(d);
    changed();
  }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) { smoothing_ = s; }

  std::optional<Rect> ownBounds() const override {
    // Missing or 0 x 0 data means no bounds at all, not an empty rectangle at the origin.
    if (!data_ || !data_->valid()) return std::nullopt;
    return Rect{0, 0, double(data_->width()), double(data_->height())};
  }

 protected:
  Bitmap() = default;

 private:
  BitmapDataPtr data_;
  bool smoothing_ = true;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace frk
