#include "platform/movie/movie_numbers.h"

#include <charconv>
#include <cmath>

namespace frk {

namespace {

int decimals(NumberPrecision p) {
  switch (p) {
    case NumberPrecision::Coordinate: return 2;
    case NumberPrecision::Scale: return 6;
    case NumberPrecision::Angle:
    case NumberPrecision::Fraction: return 4;
    case NumberPrecision::Exact: break;
  }
  return -1;
}

// Past this magnitude a value is far outside what a movie may hold (the reader refuses it); it is
// written as it is rather than in a fixed form hundreds of digits long.
constexpr double kFixedLimit = 1e15;

}  // namespace

std::string movieNumberText(double v, NumberPrecision p) {
  char buf[64];
  const int digits = decimals(p);
  std::to_chars_result r;
  if (digits < 0 || !(std::fabs(v) < kFixedLimit)) {
    r = std::to_chars(buf, buf + sizeof buf, v);
  } else {
    // Rounds the exact binary value, so the digits do not depend on how the value was computed, and a
    // value read back from them rounds to the same digits again.
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits);
    if (r.ec == std::errc()) {
      while (r.ptr[-1] == '0') --r.ptr;
      if (r.ptr[-1] == '.') --r.ptr;
    }
  }
  if (r.ec != std::errc()) return "0";  // not reached for finite values: the buffer holds any of them
  std::string text(buf, r.ptr);
  if (text == "-0") text = "0";
  return text;
}

double movieNumber(double v, NumberPrecision p) {
  const std::string text = movieNumberText(v, p);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

}  // namespace frk
