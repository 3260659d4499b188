#pragma once
// Text for the art: labels, titles and messages as TextFields in the art's embedded font ("MyFont",
// drawn with the embedded face) or in the device's fonts (which cover every script the app shows).

#include <string>

#include "platform/display/text_field.h"
#include "tools/artkit/colour.h"

namespace frk::art {

inline constexpr const char* kArtFont = "MyFont";

// A text box `width` wide and as tall as its lines; multi-line when the text has line breaks. The box's
// origin is its top-left corner.
TextFieldPtr makeText(std::string name, std::string text, double size, Argb colour, double width,
                      TextAlign align = TextAlign::Center, bool embedded = true, bool bold = false);
// The height makeText gives a box of `lines` lines at `size`.
double textBoxHeight(double size, int lines = 1);

}  // namespace frk::art
