#include "platform/render/cairo_handles.h"

namespace frk {

CairoSurfacePtr surfaceOver(BitmapData& bd) {
  if (!bd.valid()) return nullptr;
  CairoSurfacePtr s(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bd.data()), CAIRO_FORMAT_ARGB32, bd.width(), bd.height(), bd.strideBytes()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

CairoSurfacePtr sourceSurface(const BitmapData& bd) { return surfaceOver(const_cast<BitmapData&>(bd)); }

}  // namespace frk
