/*
 * Wraps the bitmap in a Cairo surface and has a TreePainter draw the source over it at full alpha.
 */
#include "platform/render/draw.h"

#include <string>

#include "platform/loop/trace.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/tree_painter.h"

namespace frk {

void drawInto(BitmapData& target, const DisplayObject& source, Trace& trace, const Matrix& m) {
  CairoSurfacePtr surface = surfaceOver(target);
  if (!surface) {
    trace("render: drawInto skipped: the target bitmap is empty");
    return;
  }
  CairoPtr cr(cairo_create(surface.get()));
  {
    TreePainter painter(cr.get(), trace, &target);
    painter.drawContent(source, m, 1.0);
  }
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
    trace(std::string("render: cairo failed in drawInto: ") + cairo_status_to_string(cairo_status(cr.get())));
  // The context goes first; the flush then completes pending drawing, so the bitmap's memory can
  // be read directly.
  cr.reset();
  cairo_surface_flush(surface.get());
}

}  // namespace frk
