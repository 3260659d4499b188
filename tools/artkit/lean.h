#pragma once
// Leaning a piece of art (a kissing figure and what it wears) by moving the points of its drawing instead
// of turning the node: every node keeps its upright transform and every gradient its direction, so the
// leaning art fills as fast as upright art does (a turned vertical gradient is filled pixel by pixel).

#include "platform/display/display_object.h"

namespace frk::art {

// Leans `node` by `degrees` (clockwise on screen) about `pivot`, a point of its parent's space. A subtree
// holding anything but containers and shapes is turned as a whole instead, as setRotation would.
void leanDrawing(DisplayObject& node, double degrees, Point pivot);

}  // namespace frk::art
