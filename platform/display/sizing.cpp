/*
 * Resizes an object from the proportions of its current reported size.
 */
#include "platform/display/sizing.h"

namespace frk {

void scaleToWidth(DisplayObject& obj, double width) {
  const double w = obj.width(), h = obj.height();
  // Written as !(w > 0) so that NaN is refused too.
  if (!(w > 0) || !(h > 0)) return;
  const double ratio = h / w;
  obj.setWidth(width);
  obj.setHeight(obj.width() * ratio);
}

void scaleToHeight(DisplayObject& obj, double height) {
  const double w = obj.width(), h = obj.height();
  if (!(w > 0) || !(h > 0)) return;
  const double ratio = w / h;
  obj.setHeight(height);
  obj.setWidth(obj.height() * ratio);
}

void scaleToCover(DisplayObject& obj, double areaWidth, double areaHeight) {
  const double w = obj.width(), h = obj.height();
  if (!(w > 0) || !(h > 0)) return;
  double scale = areaWidth / w;
  // A 100x50 object on 200x200: the width gives 2, but 50 * 2 is short of 200, so 4.
  if (h * scale < areaHeight) scale = areaHeight / h;
  obj.setScale(scale);
}

}  // namespace frk
