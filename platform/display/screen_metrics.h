#pragma once
// A screen's width and height in pixels, portrait, and the sizes given as fractions of them.

#include "platform/display/sizing.h"

namespace frk {

struct ScreenMetrics {
  double width = 0;
  double height = 0;

  // The object's width (height) becomes that fraction of the screen's, its other side in proportion.
  void scalingwidth(DisplayObject& obj, double fraction) const { scaleToWidth(obj, fraction * width); }
  void scalingheight(DisplayObject& obj, double fraction) const { scaleToHeight(obj, fraction * height); }
};

}  // namespace frk
