/*
 * Draws a path by rasterising its coverage into an A8 surface at device resolution and compositing
 * the paint through it in one step. paintThroughMask cuts the mask to what the clip can show,
 * clears it, draws the path into it, and falls back to drawing directly when no mask can be had.
 * MaskScratch lends its surface from call to call, so it can arrive holding old coverage.
 */
#include "platform/render/coverage_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/cairo_steps.h"
#include "platform/render/long_path.h"
#include "platform/render/shape_paint.h"

namespace frk {

namespace {

constexpr int kMaxSide = 8192;

}  // namespace

cairo_surface_t* MaskScratch::atLeast(int w, int h) {
  cairo_surface_t* s = surface_.get();
  // The sides grow separately: a 100 x 50 surface asked for 60 x 80 is replaced by one of 100 x
  // 80, so wide and tall masks in turn soon stop reallocating.
  if (!s || cairo_image_surface_get_width(s) < w || cairo_image_surface_get_height(s) < h) {
    const int sw = std::max(w, s ? cairo_image_surface_get_width(s) : 0);
    const int sh = std::max(h, s ? cairo_image_surface_get_height(s) : 0);
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, sw, sh));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) surface_.reset();
  }
  return surface_.get();
}

void paintThroughMask(cairo_t* cr, MaskScratch& scratch, const Path& path, const Matrix& m, const Paint& paint,
                      double alpha, double strokeWidth, bool inPieces) {
  setCairoMatrix(cr, m);
  auto local = path.bounds();
  if (!local) return;
  // The device area the mask must cover, cut to what the target can show.
  Rect dev = m.mapRect(*local);
  // The root of the determinant is m's mean scale: a 4 unit stroke at scale 3 gives 1 + 2 * 3 = 7
  // pixels.
  const double pad = 1 + strokeWidth / 2 * std::sqrt(std::abs(m.determinant()));
  cairo_save(cr);
  // Cairo reports clip extents in user space, so the identity matrix makes them device pixels.
  cairo_identity_matrix(cr);
  double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
  cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
  cairo_restore(cr);
  const double x0 = std::max(std::floor(dev.x - pad), std::floor(cx1));
  const double y0 = std::max(std::floor(dev.y - pad), std::floor(cy1));
  const double x1 = std::min(std::ceil(dev.right() + pad), std::ceil(cx2));
  const double y1 = std::min(std::ceil(dev.bottom() + pad), std::ceil(cy2));
  if (!(x1 > x0 && y1 > y0)) return;
  const int w = int(x1 - x0), h = int(y1 - y0);

  // A recording keeps the mask it was given, so it gets one of its own rather than the scratch.
  CairoSurfacePtr own;
  const bool recording = cairo_surface_get_type(cairo_get_group_target(cr)) == CAIRO_SURFACE_TYPE_RECORDING;
  if (recording && w <= kMaxSide && h <= kMaxSide) {
    own.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    if (cairo_surface_status(own.get()) != CAIRO_STATUS_SUCCESS) own.reset();
  }
  cairo_surface_t* mask = recording ? own.get() : w <= kMaxSide && h <= kMaxSide ? scratch.atLeast(w, h) : nullptr;
  if (!mask) {
    // No room for a mask: the slow way still draws the right thing.
    setCairoPath(cr, path);
    setCairoSource(cr, paint, alpha);
    if (strokeWidth > 0) {
      cairo_set_line_width(cr, strokeWidth);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
    return;
  }
  cairo_surface_flush(mask);
  unsigned char* px = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < h; ++y) std::memset(px + std::size_t(y) * stride, 0, std::size_t(w));
  cairo_surface_mark_dirty(mask);

  // The scratch can be larger than w x h and is cleared only that far; this view keeps the rest,
  // with its older coverage, out of the composite.
  CairoSurfacePtr area(cairo_surface_create_for_rectangle(mask, 0, 0, w, h));
  {
    CairoPtr mc(cairo_create(area.get()));
    cairo_set_fill_rule(mc.get(), cairo_get_fill_rule(cr));
    cairo_set_line_cap(mc.get(), cairo_get_line_cap(cr));
    cairo_set_line_join(mc.get(), cairo_get_line_join(cr));
    // x0 and y0 are whole, so the shift keeps the path's sub-pixel position.
    const Matrix toMask = m.then(Matrix::translation(-x0, -y0));
    setCairoMatrix(mc.get(), toMask);
    if (inPieces) {
      addLongPathCoverage(mc.get(), path, toMask, h, strokeWidth);
    } else {
      setCairoPath(mc.get(), path);
      if (strokeWidth > 0) {
        cairo_set_line_width(mc.get(), strokeWidth);
        cairo_stroke(mc.get());
      } else {
        cairo_fill(mc.get());
      }
    }
  }
  setCairoSource(cr, paint, alpha);  // locked to the shape's space
  // Must follow setCairoSource: the mask is already in device pixels, while the paint keeps the
  // matrix it was set under.
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, area.get(), x0, y0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  setCairoMatrix(cr, m);
}

}  // namespace frk
