#pragma once
// The pixels a cache keeps of a leaf or a subtree, and where they sit: whole device pixels off the
// whole-pixel part of the translation they were made at, so a drawing that moves by whole pixels can
// reuse them.

#include <cstddef>

#include "platform/render/cairo_handles.h"
#include "platform/render/rect_ops.h"

namespace frk {

struct KeptPixels {
  CairoSurfacePtr surface;
  int x0 = 0, y0 = 0;  // where their (0, 0) sits, off the whole-pixel translation
  int w = 0, h = 0;
  bool partial = false;  // holds only the part around the target
  std::size_t area = 0;

  // Takes `made`, drawn over the device pixels `keep` (`cut` to the part around the target) of a
  // matrix whose translation has the whole-pixel part (wholeX, wholeY).
  void take(CairoSurfacePtr made, const Rect& keep, double wholeX, double wholeY, bool cut) {
    surface = std::move(made);
    x0 = int(keep.x - wholeX);
    y0 = int(keep.y - wholeY);
    w = int(keep.w);
    h = int(keep.h);
    partial = cut;
    area = std::size_t(w) * std::size_t(h);
  }
  // Whether, placed at the whole-pixel translation (wholeX, wholeY), they show all of `visible`.
  bool holds(const Rect& visible, double wholeX, double wholeY) const {
    return !partial || inside(visible, Rect{wholeX + x0, wholeY + y0, double(w), double(h)});
  }
};

}  // namespace frk
