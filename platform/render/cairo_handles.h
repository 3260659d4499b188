#pragma once
// Owning handles for Cairo objects, and Cairo surfaces over BitmapData pixels (both premultiplied ARGB32).

#include <cairo.h>

#include <memory>

#include "platform/display/bitmap_data.h"

namespace frk {

struct CairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;

// A surface drawing straight into `bd`'s pixels; it must not outlive `bd`. Null for an empty bitmap.
CairoSurfacePtr surfaceOver(BitmapData& bd);
// A surface reading `bd` as a source; Cairo never writes to a source, so the const is kept in spirit.
CairoSurfacePtr sourceSurface(const BitmapData& bd);
// A surface holding its own copy of `bd`'s pixels, for drawing that is kept (recorded) beyond them.
CairoSurfacePtr ownedCopy(const BitmapData& bd);

// Whether every pixel of an ARGB32 image surface is fully opaque.
bool allOpaque(cairo_surface_t* argb);
// The pixels of an ARGB32 image surface read as RGB24, which pixman copies instead of blending; null when
// some pixel is not opaque. It must not outlive `argb`'s memory.
CairoSurfacePtr opaqueView(cairo_surface_t* argb);

}  // namespace frk
