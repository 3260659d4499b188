#pragma once
// Finding what a frame need not paint: a leaf whose opaque paint covers the whole target hides every
// leaf painted before it (a theme's backdrop over the screens beneath it), and the fill under them.

#include "platform/display/display_object.h"

namespace frk {

// The last leaf in painting order whose paint covers every pixel of `target` (device pixels, whole)
// with full opacity when `root` is drawn as on screen through `parentToDevice`; nullptr when none.
// Only what is cheap to prove counts: a shape at full alpha under upright transforms whose opaque fills
// jointly cover the target.
const DisplayObject* findOccluder(const DisplayObject& root, const Matrix& parentToDevice, const Rect& target);

}  // namespace frk
