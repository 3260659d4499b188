#pragma once
// Moving a dress-up stage: one pinch step of zoom about the pinch centre, and the edge push that brings
// the stage's edges back over the screen's. The theme movies and the pack rigging move their stages by
// these same rules (and size them with platform/display/sizing.h).

#include "platform/display/display_object.h"

namespace frk {
class GestureEvent;
}

namespace frk::theme {

// One pinch notification: the stage is scaled about the pinch centre by the gesture's step, clamped so
// that its horizontal scale stays between `fitScale` and `cap` (with a fit scale at or above the cap,
// every step lands on the fit scale). A step, scale or centre that is not a finite positive number is
// skipped; false then.
bool pinchZoom(DisplayObject& stage, const GestureEvent& e, double fitScale, double cap);

// While x > 0 or y > 0 they go down in 0.1 steps, then while x < screenW - width or y < screenH - height
// they go up in 0.1 steps, reached directly rather than step by step. A stage whose position or size is
// not finite stays where it is.
void edgePush(DisplayObject& stage, double screenW, double screenH);

}  // namespace frk::theme
