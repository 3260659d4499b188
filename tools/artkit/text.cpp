/*
 * Builds configured text fields for the art, with the box height worked out from font size and
 * line count instead of measured text.
 */
#include "tools/artkit/text.h"

#include <algorithm>
#include <cmath>

namespace frk::art {

double textBoxHeight(double size, int lines) {
  // Each line takes 1.3 times the size: two lines at 22 give 57.2 plus both gutters, rounded up. A
  // count below one is treated as one.
  return std::ceil(std::max(1, lines) * size * 1.3 + 2 * TextField::kGutter);
}

TextFieldPtr makeText(std::string name, std::string text, double size, Argb colour, double width, TextAlign align,
                      bool embedded, bool bold) {
  auto t = TextField::create(TextMeasurer::rough());  // art for a file: never measured here
  t->setName(std::move(name));
  const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
  t->setText(std::move(text));
  TextFormat f;
  f.font = embedded ? kArtFont : "_sans";
  f.size = size;
  f.color = colour;
  f.bold = bold;
  f.align = align;
  t->setFormat(f);
  t->setEmbedFonts(embedded);
  t->setMultiline(lines > 1);
  t->setWordWrap(lines > 1);
  t->setSelectable(false);
  t->setBoxSize(std::max(1.0, width), textBoxHeight(size, lines));
  return t;
}

}  // namespace frk::art
