#pragma once
// Placing composed art: fitting a tree into a box and moving a container's children so that its origin
// becomes a chosen reference point.

#include "platform/display/container.h"

namespace frk::artgen {

// Scales and moves `art` (within its parent) so that its bounds fill `box`, centred, proportions kept.
void fitInto(DisplayObject& art, const Rect& box);
// Moves every child by (dx, dy): the container's origin moves the other way over its content.
void shiftChildren(Container& c, double dx, double dy);
// The origin at the centre of the content, or at the middle of its top edge.
void originAtCentre(Container& c);
void originAtTopCentre(Container& c);

}  // namespace frk::artgen
