#pragma once
// Drawing a display object into a BitmapData, as a phone runtime's BitmapData.draw does.

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "platform/loop/trace.h"

namespace frk {

// Draws `source` and its children through `m`, over what `target` already holds. The source's own
// transform, alpha and visibility are not applied (its origin maps through m, and it is drawn even when
// hidden); its children's apply as on screen, so a hidden child is not drawn. Content outside the
// bitmap is cut off. What cannot be drawn is a line in `trace`.
void drawInto(BitmapData& target, const DisplayObject& source, Trace& trace, const Matrix& m = {});

}  // namespace frk
