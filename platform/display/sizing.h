#pragma once
// Sizing a display object against an area: one side set with the other in proportion, and the cover fit.

#include "platform/display/display_object.h"

namespace frk {

// Sets the object's width (height) and its other side in proportion; the position is untouched. An
// object without a size stays as it is.
void scaleToWidth(DisplayObject& obj, double width);
void scaleToHeight(DisplayObject& obj, double height);

// Scales the object alike on both axes so that it covers the area: the width fitted, or the height if
// the width's fit leaves a gap below. Measured at its current size; an object without a size stays as
// it is.
void scaleToCover(DisplayObject& obj, double areaWidth, double areaHeight);

}  // namespace frk
