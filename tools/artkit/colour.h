#pragma once
// Colour arithmetic on straight ARGB words (0xAARRGGBB), the form every Paint takes.

#include <cstdint>

namespace frk::art {

using Argb = std::uint32_t;

constexpr Argb argb(int a, int r, int g, int b) {
  return (Argb(a & 0xFF) << 24) | (Argb(r & 0xFF) << 16) | (Argb(g & 0xFF) << 8) | Argb(b & 0xFF);
}
constexpr int alphaOf(Argb c) { return int(c >> 24); }
constexpr int redOf(Argb c) { return int((c >> 16) & 0xFF); }
constexpr int greenOf(Argb c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Argb c) { return int(c & 0xFF); }

// Channel-wise blend from `a` (t = 0) to `b` (t = 1), alpha included.
Argb mix(Argb a, Argb b, double t);
// Towards white / black by `t` (0..1); alpha is kept.
Argb lighter(Argb c, double t = 0.3);
Argb darker(Argb c, double t = 0.3);
// The same colour at another opacity (0..1).
Argb withAlpha(Argb c, double alpha);
// Opaque colour from hue (degrees), saturation and lightness (0..1).
Argb hsl(double hueDeg, double sat, double light);
// Perceived brightness 0..1, for picking dark or light ink on a fill.
double luminance(Argb c);
// Dark ink for light fills, white for dark ones.
Argb inkOn(Argb fill);
// How far apart two colours look, roughly: the largest channel difference (0..255).
int colourDistance(Argb a, Argb b);

}  // namespace frk::art
