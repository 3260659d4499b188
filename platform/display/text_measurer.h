#pragma once
// How a text field learns the size of its laid-out text, for auto-size and the text's width and height.
// A field is given its measurer when it is made; the app's is the renderer's text layout, so that layout
// here and drawing there agree to the pixel.

namespace frk {

class TextField;

// Size of the laid-out text in pixels, without the box's 2-pixel gutter.
struct TextExtent {
  double width = 0;
  double height = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent measure(const TextField& field) const = 0;

  // A rough monospace estimate, for trees that are never drawn: tests of the tree alone, art that is
  // only written to a file.
  static const TextMeasurer& rough();
};

}  // namespace frk
