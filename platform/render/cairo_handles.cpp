/*
 * Wraps bitmap pixels in Cairo image surfaces, either shared in place or copied, and makes a
 * second, alpha-free view of a surface whose pixels are all opaque. Cairo reports a failed
 * creation through the surface's status, not a null pointer, so each creation is followed by a
 * status check that turns failure into a null handle.
 */
#include "platform/render/cairo_handles.h"

#include <cstdint>
#include <cstring>

namespace frk {

CairoSurfacePtr surfaceOver(BitmapData& bd) {
  if (!bd.valid()) return nullptr;
  CairoSurfacePtr s(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bd.data()), CAIRO_FORMAT_ARGB32, bd.width(), bd.height(), bd.strideBytes()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// The result shares the bitmap's memory and its type does not prevent drawing, so use it only as a
// source.
CairoSurfacePtr sourceSurface(const BitmapData& bd) { return surfaceOver(const_cast<BitmapData&>(bd)); }

CairoSurfacePtr ownedCopy(const BitmapData& bd) {
  if (!bd.valid()) return nullptr;
  CairoSurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bd.width(), bd.height()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Cairo wants a flush before its pixels are touched directly and a mark_dirty after they were
  // written.
  cairo_surface_flush(s.get());
  unsigned char* out = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const auto* in = reinterpret_cast<const unsigned char*>(bd.data());
  // Row by row, since Cairo picks its own stride and each side must advance by its own.
  for (int y = 0; y < bd.height(); ++y)
    std::memcpy(out + std::size_t(y) * std::size_t(stride), in + std::size_t(y) * std::size_t(bd.strideBytes()),
                std::size_t(bd.strideBytes()));
  cairo_surface_mark_dirty(s.get());
  return s;
}

bool allOpaque(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  if (!data) return false;
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    // ANDing a row keeps an alpha of FF only if every pixel has it: FF & 80 gives 80, and the row
    // fails.
    std::uint32_t all = 0xFF000000;
    for (int x = 0; x < w; ++x) all &= row[x];
    if ((all & 0xFF000000) != 0xFF000000) return false;
  }
  return true;
}

CairoSurfacePtr opaqueView(cairo_surface_t* s) {
  if (!allOpaque(s)) return nullptr;
  // Same memory, size and stride, with the alpha byte ignored; no pixel is copied.
  CairoSurfacePtr view(cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(s), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s),
      cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s)));
  if (cairo_surface_status(view.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return view;
}

}  // namespace frk
