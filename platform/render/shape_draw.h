#pragma once
// A shape's parts drawn into a cairo_t, and what that drawing takes of a draw budget: shared by the tree
// painter, which draws on the UI thread, and the raster workers, which draw leaves' kept pixels beside it.

#include <cairo.h>

#include "platform/display/shape.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw_budget.h"

namespace frk {

// Even-odd, as touches are tested; round caps and joins, as the art is drawn.
void prepareForArt(cairo_t* cr);

// Draws `s`'s parts through device matrix `m` at `alpha`, spending `budget` and drawing masks in
// `masks`.
void drawShapeParts(cairo_t* cr, const Shape& s, const Matrix& m, double alpha, DrawBudget& budget, MaskScratch& masks);

// What drawShapeParts takes of a budget for `s` through `m` when it can draw on the device area `area`.
double shapeDrawWork(const Shape& s, const Matrix& m, const Rect& area);

}  // namespace frk
