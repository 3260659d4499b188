#pragma once
// Turning shape data into Cairo paths and sources.

#include <cairo.h>

#include "platform/display/shape.h"

namespace frk {

// Replaces cr's current path with `path` (quadratic curves raised to cubics). False, with no path set,
// when a coordinate is not finite.
bool setCairoPath(cairo_t* cr, const Path& path);
// Whether a path is exactly one axis-aligned rectangle.
bool isRectangle(const Path& path);
// Makes `paint` the source, every colour's alpha multiplied by `alpha`.
void setCairoSource(cairo_t* cr, const Paint& paint, double alpha);

}  // namespace frk
