/*
 * Estimates text size without a font, from line count, longest line and font size.
 */
#include "platform/display/text_measurer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/text_field.h"

namespace frk {

namespace {
class RoughMeasurer final : public TextMeasurer {
 public:
  TextExtent measure(const TextField& f) const override {
    std::size_t longest = 0, cur = 0, lines = 1;
    for (unsigned char ch : f.text()) {
      if (ch == '\n') {
        longest = std::max(longest, cur), cur = 0, ++lines;
      } else if ((ch & 0xC0) != 0x80) {
        // Only a character's first UTF-8 byte counts, so a two-byte letter adds one.
        ++cur;
      }
    }
    longest = std::max(longest, cur);
    const double size = f.format().size;
    // Five characters on one line at size 10 give 30 by 12.
    return {std::ceil(longest * size * 0.6), std::ceil(lines * size * 1.2)};
  }
};
}  // namespace

const TextMeasurer& TextMeasurer::rough() {
  static const RoughMeasurer measurer;
  return measurer;
}

}  // namespace frk
