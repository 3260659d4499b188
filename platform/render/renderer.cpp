/*
 * Draws one frame in two walks over the same tree. When workers are on, makeAhead() first runs a
 * painter that only plans, and the planned pixels are made on the worker threads; then a second
 * painter draws, with the caches already filled. Both walks share the caches, the occluder and one
 * draw budget. draw() and renderStage() differ only in how they find the target and the occluder
 * before they meet in paint().
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/occlusion.h"
#include "platform/render/raster_plan.h"
#include "platform/render/render_workers.h"
#include "platform/render/tree_painter.h"

namespace frk {

namespace {

// Asks for one more frame. A view that notes the revision after drawing would miss a bump made during
// the draw, so the loop (when there is one) bumps it again at its next step.
void askForAnotherFrame() {
  DisplayObject::touchRevision();
  if (EventLoop::exists()) EventLoop::current().post([] { DisplayObject::touchRevision(); });
}

}  // namespace

void Renderer::draw(cairo_t* cr, const DisplayObject& root, const Matrix& base) {
  stats_ = {};
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    trace_("render: draw skipped: the cairo context is missing or in an error state");
    return;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  // Rounded outwards to whole pixels, so partly covered edge pixels count as target: a clip from
  // 10.4 to 20.2 becomes x 10, width 11.
  const Rect target{std::floor(x1), std::floor(y1), std::ceil(x2) - std::floor(x1), std::ceil(y2) - std::floor(y1)};
  paint(cr, root, base, findOccluder(root, base, target));
}

void Renderer::paint(cairo_t* cr, const DisplayObject& root, const Matrix& base, const DisplayObject* occluder) {
  // Both walks must fall between beginFrame() and endFrame(), so that what the workers make and
  // what the painter then uses belong to one frame.
  cache_.beginFrame();
  layers_.beginFrame();
  flats_.beginFrame();
  DrawBudget budget(trace_);
  const int ahead = workers_ ? makeAhead(cr, root, base, occluder, budget) : 0;
  {
    TreePainter painter(cr, trace_, nullptr, &cache_, &layers_, &flats_, &masks_);
    painter.spendFrom(budget);
    painter.skipBefore(occluder);
    painter.drawObject(root, base, 1.0);
    stats_ = painter.stats();
    // Set after the copy, which replaces the whole of stats_ with the painter's counts.
    stats_.madeAhead = ahead;
  }
  flats_.endFrame();
  layers_.endFrame();
  cache_.endFrame();
  if (cache_.settling() || layers_.settling()) askForAnotherFrame();
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    trace_(std::string("render: cairo failed while drawing: ") + cairo_status_to_string(cairo_status(cr)));
}

int Renderer::makeAhead(cairo_t* cr, const DisplayObject& root, const Matrix& base, const DisplayObject* occluder,
                        DrawBudget& budget) {
  RasterPlan plan(cache_, budget);
  {
    TreePainter planner(cr, trace_, nullptr, &cache_, &layers_, &flats_, &masks_);
    planner.planInto(plan);
    planner.skipBefore(occluder);
    planner.drawObject(root, base, 1.0);
  }
  // An empty plan returns before shared() is called, so a process that never plans a leaf here
  // starts no threads from this path.
  return plan.empty() ? 0 : plan.run(RenderWorkers::shared(), workerMasks_, trace_);
}

void Renderer::renderStage(const Stage& stage, BitmapData& out, double scale) {
  stats_ = {};
  if (!out.valid() || !std::isfinite(scale) || scale <= 0) {
    trace_("render: frame skipped: empty target bitmap or bad scale");
    return;
  }
  CairoSurfacePtr surface = surfaceOver(out);
  if (!surface) {
    trace_("render: frame skipped: no cairo surface over the target bitmap");
    return;
  }
  CairoPtr cr(cairo_create(surface.get()));
  const Matrix base = Matrix::scaling(scale, scale);
  // Under a leaf that hides the whole frame, neither the fill nor what is painted before it shows.
  const DisplayObject* occluder = findOccluder(stage, base, Rect{0, 0, double(out.width()), double(out.height())});
  // The fill uses SOURCE to replace old pixels instead of blending with them, then puts OVER back
  // for the art. Colour 0xFF8000 gives red 1, green 128/255 and blue 0.
  if (!occluder) {
    const std::uint32_t c = stage.color();
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
  }
  paint(cr.get(), stage, base, occluder);
  cr.reset();
  cairo_surface_flush(surface.get());
}

}  // namespace frk
