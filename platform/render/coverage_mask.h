#pragma once
// Gradient paints through a coverage mask. Cairo composites a gradient span by span along a curved
// edge, and each span pays a full gradient set-up; rasterising the path into an A8 mask first and
// compositing the gradient through it once is several times faster. Long paths of any paint are drawn
// this way too, in pieces (see long_path.h).

#include <cairo.h>

#include "platform/display/shape.h"
#include "platform/render/cairo_handles.h"

namespace frk {

// The A8 surface masks are drawn in, grown on demand and kept for the next mask. Whoever draws owns one
// (a renderer keeps its own from frame to frame), so two draws never share one.
class MaskScratch {
 public:
  // A surface of at least w x h pixels; null when none can be made.
  cairo_surface_t* atLeast(int w, int h);

 private:
  CairoSurfacePtr surface_;
};

// Fills (or, with `strokeWidth` > 0, strokes) `path` seen through device matrix `m` with `paint` at
// `alpha`, drawing the mask in `scratch`. Uses cr's fill rule, caps and joins; leaves cr's matrix at
// `m`. With `inPieces` the mask is drawn piece by piece (see long_path.h).
void paintThroughMask(cairo_t* cr, MaskScratch& scratch, const Path& path, const Matrix& m, const Paint& paint,
                      double alpha, double strokeWidth = 0, bool inPieces = false);

}  // namespace frk
