/*
 * Builds a five-petalled blossom as one closed outline of arcs, fills it, and lays a small disc
 * over its middle.
 */
#include "tools/artkit/item_blossom.h"

#include <cmath>

namespace frk::art {

Path blossomPath(Point at, double size, double turn) {
  const double r = size / 4;
  Path b;
  for (int j = 0; j < 5; ++j) {
    const double a = turn + j * 2 * M_PI / 5 - M_PI / 2;
    // Each arc spans 3 radians around its petal's outward direction; the first starts the path.
    arcTo(b, at.x + std::cos(a) * r, at.y + std::sin(a) * r, r * 1.05, r * 1.05, a - 1.5, a + 1.5, j > 0);
  }
  return b.close();
}

void blossomMark(Pen& p, Point at, double size, Argb petals, Argb centre) {
  flat(*p.s, blossomPath(at, size), petals, withAlpha(p.c.ink, 0.6), 2);
  Path c;
  c.circle(at.x, at.y, size * 0.14);
  flat(*p.s, c, centre);
}

}  // namespace frk::art
