#pragma once
// Placing composed art: fitting a tree into a box and moving a container's children so that its origin
// becomes a chosen reference point.

#include <string>

#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "tools/artkit/button.h"

namespace frk::artgen {

// A centred text field that wraps over up to `lines` lines.
TextFieldPtr wrappedText(std::string name, std::string text, double size, art::Argb colour, double width, int lines,
                         bool embedded, bool bold = false);

// The No and Yes buttons of a question box `w` x `h`: "btndialogno" on the left and "btndialogyes" on the
// right, each `bw` x `bh`, `inset` in from the side and `fromBottom` up from the bottom edge, their labels
// in text fields named as the labels.
struct ButtonPair {
  std::string noLabel, yesLabel;
  art::ButtonColours no, yes;
  double bw = 300, bh = 120, inset = 100, fromBottom = 170;
};
void addNoYesButtons(Container& box, double w, double h, const ButtonPair& pair);

// Scales and moves `art` (within its parent) so that its bounds fill `box`, centred, proportions kept.
void fitInto(DisplayObject& art, const Rect& box);
// Moves every child by (dx, dy): the container's origin moves the other way over its content.
void shiftChildren(Container& c, double dx, double dy);
// The origin at the centre of the content, or at the middle of its top edge.
void originAtCentre(Container& c);
void originAtTopCentre(Container& c);

}  // namespace frk::artgen
