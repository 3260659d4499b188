#pragma once
// How the stand-in art puts paint on paths: cartoon fills with a soft top-lit gradient and an outline,
// outlines that merge overlapping shapes into one silhouette, plain lines and glossy highlights.

#include <vector>

#include "platform/display/shape.h"
#include "tools/artkit/colour.h"

namespace frk::art {

// Light at the top of `box`, the colour itself in the middle, a touch darker at the bottom.
Paint shadeDown(Argb c, const Rect& box);
// Light at the left of `box`, darker at the right (round volumes lit from the side).
Paint shadeAcross(Argb c, const Rect& box);
// A radial glow: light at (cx, cy) to `c` at radius r.
Paint glow(Argb c, double cx, double cy, double r);

// A shaded, outlined part. line <= 0 draws no outline.
ShapePart& shaded(Shape& s, Path p, Argb fill, Argb ink, double line);
// A flat, optionally outlined part.
ShapePart& flat(Shape& s, Path p, Argb fill, Argb ink = 0, double line = 0);
// A stroke only.
ShapePart& stroke(Shape& s, Path p, Argb ink, double width);
// A part with any paint.
ShapePart& painted(Shape& s, Path p, Paint paint);
// Shapes that overlap (a sleeve and a bodice, two halves of an arm) drawn as one figure: every outline
// first, then every fill, so no seam shows where they meet. `shade` uses one gradient over all of them.
void silhouette(Shape& s, const std::vector<Path>& shapes, Argb fill, Argb ink, double line, bool shade = true);
// A soft white shine, as on glossy buttons and gems.
void shine(Shape& s, double cx, double cy, double rx, double ry, double alpha = 0.55);

// Union of the bounds of the paths (empty paths skipped); zero rect when none.
Rect boundsOf(const std::vector<Path>& shapes);

}  // namespace frk::art
