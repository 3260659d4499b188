/*
 * Computes colours one channel at a time on packed words and keeps no state. mix does the blending
 * for lighter and darker, which then put the original alpha back, and luminance decides the ink
 * that inkOn returns.
 */
#include "tools/artkit/colour.h"

#include <algorithm>
#include <cmath>

namespace frk::art {

namespace {
int lerpChannel(int a, int b, double t) { return int(std::lround(a + (b - a) * t)); }
}  // namespace

Argb mix(Argb a, Argb b, double t) {
  // Outside 0..1 a channel could leave 0..255, and argb would wrap it with its mask.
  t = std::clamp(t, 0.0, 1.0);
  return argb(lerpChannel(alphaOf(a), alphaOf(b), t), lerpChannel(redOf(a), redOf(b), t),
              lerpChannel(greenOf(a), greenOf(b), t), lerpChannel(blueOf(a), blueOf(b), t));
}

// White is opaque, so the blend also raises alpha; the masks restore the one `c` came with.
Argb lighter(Argb c, double t) { return (mix(c, 0xFFFFFFFF, t) & 0x00FFFFFF) | (c & 0xFF000000); }

Argb darker(Argb c, double t) { return (mix(c, 0xFF000000, t) & 0x00FFFFFF) | (c & 0xFF000000); }

Argb withAlpha(Argb c, double alpha) {
  const int a = int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return (c & 0x00FFFFFF) | (Argb(a) << 24);
}

Argb hsl(double hueDeg, double sat, double light) {
  // Adding 360 between the two remainders brings negative hues into range: -30 becomes 330, sector
  // 5.5.
  const double h = std::fmod(std::fmod(hueDeg, 360.0) + 360.0, 360.0) / 60.0;
  sat = std::clamp(sat, 0.0, 1.0);
  light = std::clamp(light, 0.0, 1.0);
  const double c = (1 - std::abs(2 * light - 1)) * sat;
  const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const double m = light - c / 2;
  auto ch = [m](double v) { return int(std::lround((v + m) * 255)); };
  return argb(255, ch(r), ch(g), ch(b));
}

double luminance(Argb c) { return (0.299 * redOf(c) + 0.587 * greenOf(c) + 0.114 * blueOf(c)) / 255.0; }

Argb inkOn(Argb fill) { return luminance(fill) > 0.62 ? 0xFF4A3048 : 0xFFFFFFFF; }

// Alpha is ignored: two opacities of one colour are 0 apart.
int colourDistance(Argb a, Argb b) {
  return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

}  // namespace frk::art
