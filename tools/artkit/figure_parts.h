#pragma once
// Drawing the parts of a figure from its reference anchors; shared by the figure and by items that
// repaint the body (another skin tone).

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "tools/artkit/anchors.h"

namespace frk::art {

// Adds the figure's layers ("tail", "body", "underwear", "head", "face", "hairbase") to `into`, drawn in
// reference units with the skin and hair of `ref`.
void drawFigureParts(Container& into, const Anchors& ref);
// The outline colour that goes with a skin or fur colour.
Argb skinInk(Argb skin);
// A turned face's puckered lips, pushed out from `centre` to their `front`, `height` tall.
void drawKissingLips(Shape& into, Point centre, Point front, double height, double line);

}  // namespace frk::art
