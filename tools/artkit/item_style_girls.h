#pragma once
// What the girls' and the princesses' item styles (item_style_girls.cpp, item_style_princesses.cpp)
// share: the head's ellipse and straps over the camisole's. Internal to the toolkit.

#include "tools/artkit/item_pen.h"

namespace frk::art::girls {

// The head's ellipse grown by the hair, where headwear sits.
struct Head {
  double x, y, rx, ry;
};
inline Head headOf(const Anchors& r) {
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// Thin straps laid over the camisole's, for a bodice cut below the shoulders, so that the underwear does
// not show above it. Drawn before the bodice, which covers their lower ends.
void straps(Pen& p, Argb colour);

}  // namespace frk::art::girls
