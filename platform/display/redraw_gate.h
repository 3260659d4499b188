#pragma once
// When a view of the stage has to draw a frame: after a change that can show (the display revision
// moved), or when the view lost its pixels (exposed, resized, shown again). A hidden view draws nothing.

#include <cstdint>

#include "platform/display/display_object.h"

namespace frk {

class RedrawGate {
 public:
  bool due() const { return !hidden_ && (stale_ || DisplayObject::revision() != drawn_); }

  // Runs `paint` when a frame is due; returns whether it did.
  template <class Paint>
  bool drawIfDue(Paint&& paint) {
    if (!due()) return false;
    // Noted first: a change made while drawing (a renderer asking for a sharper frame) still counts.
    const std::uint64_t revision = DisplayObject::revision();
    paint();
    drawn_ = revision;
    stale_ = false;
    ++draws_;
    return true;
  }

  // The view's pixels are gone (exposed, resized): the next step draws whatever the revision says.
  void invalidate() { stale_ = true; }
  void setHidden(bool hidden) {
    if (hidden_ && !hidden) stale_ = true;
    hidden_ = hidden;
  }
  bool hidden() const { return hidden_; }
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t drawn_ = 0;
  std::uint64_t draws_ = 0;
  bool stale_ = true;
  bool hidden_ = false;
};

}  // namespace frk
