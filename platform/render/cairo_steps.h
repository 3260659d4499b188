#pragma once
// Two Cairo steps the painters and caches all take: a display matrix as cr's matrix, and kept pixels
// painted at a device position.

#include <cairo.h>

#include "platform/display/geom.h"

namespace frk {

inline void setCairoMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

// Paints `pixels` with its (0, 0) at device (x, y), at `alpha`. The source is reset afterwards: the
// pattern must not outlive the pixels.
inline void paintPixelsAt(cairo_t* cr, cairo_surface_t* pixels, double x, double y, double alpha) {
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, pixels, x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

}  // namespace frk
