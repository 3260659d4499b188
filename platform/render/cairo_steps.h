#pragma once
// Cairo steps the painters and caches all take: a display matrix as cr's matrix, kept pixels painted at
// a device position, and the device area a cairo_t can draw on.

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

// The extents of cr's clip in device pixels.
inline Rect deviceClip(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace frk
