#pragma once
// How finely the writer keeps each number. A file stores every number as a short decimal rounded to the
// step its field needs, which keeps files small and quick to read: a coordinate to 1/100 of a unit stays
// invisible even at the app's largest zoom (3x), while a scale, which multiplies whole drawings, keeps
// six decimals. Reading never rounds: a file holds exactly the values its text says.

#include <string>

namespace frk {

enum class NumberPrecision {
  Coordinate,  // 0.01: path coordinates, positions, gradient geometry, stroke widths, box and movie sizes
  Scale,       // 0.000001: scaleX, scaleY
  Angle,       // 0.0001 degrees: rotation
  Fraction,    // 0.0001: alpha, gradient stop offsets (a 1/255 colour step is 0.0039)
  Exact,       // the shortest text that reads back as the same double: frame rate, font size
};

// The text the writer stores for the finite number `v`: rounded to `p`'s step, in plain decimal without
// a trailing ".0" or a negative zero. Writing the value read back from it gives the same text again.
std::string movieNumberText(double v, NumberPrecision p);

// The value a reader gets back from movieNumberText(v, p).
double movieNumber(double v, NumberPrecision p);

}  // namespace frk
