/*
 * Records the source's look once, then replays that recording into the target band by band, one
 * slice() for each frame of the loop. A set target_ is what makes the job busy: start() sets it
 * last but for the counters and the hook, and stop() clears it. Completion, cancelling and
 * destruction all go through stop(), but only completion dispatches an event.
 */
#include "platform/render/sliced_draw.h"

#include <chrono>
#include <string>

#include "platform/loop/trace.h"
#include "platform/render/tree_painter.h"

namespace frk {

SlicedDraw::~SlicedDraw() { stop(); }

// Rounded up so a short last band counts: 1080 rows make 17 bands, the last with 56 rows. Reads 0
// once the job has stopped.
int SlicedDraw::bandsTotal() const { return target_ ? (target_->height() + kBandRows - 1) / kBandRows : 0; }

bool SlicedDraw::start(BitmapData& target, const DisplayObject& source, const Matrix& m, double msPerFrame) {
  if (!frameJobCanStart(trace_, "sliced draw", busy(), target.valid(), "the target bitmap is empty", msPerFrame))
    return false;
  const cairo_rectangle_t extents{0, 0, double(target.width()), double(target.height())};
  CairoSurfacePtr recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
  {
    CairoPtr cr(cairo_create(recording.get()));
    TreePainter painter(cr.get(), trace_, &target);
    painter.ownSources();  // the recording outlives the bitmaps' pixels as they are now
    painter.drawContent(source, m, 1.0);
  }
  // Checked before any member changes, so a failed recording leaves the job idle and ready for
  // another start().
  if (cairo_surface_status(recording.get()) != CAIRO_STATUS_SUCCESS) {
    trace_(std::string("sliced draw: cannot record the picture: ") +
           cairo_status_to_string(cairo_surface_status(recording.get())));
    return false;
  }
  recording_ = std::move(recording);
  target_ = &target;
  msPerFrame_ = msPerFrame;
  next_ = 0;
  hook_.attach([this] { slice(); });
  return true;
}

void SlicedDraw::stop() {
  hook_.detach();
  target_ = nullptr;
  recording_.reset();
}

void SlicedDraw::cancel() {
  if (busy()) trace_("sliced draw: cancelled");
  stop();
}

void SlicedDraw::drawBand(cairo_surface_t* into, int band) {
  CairoPtr cr(cairo_create(into));
  // The clip limits each replay to its own rows, so with OVER blending no pixel receives the
  // translucent parts of the picture twice.
  cairo_rectangle(cr.get(), 0, double(band) * kBandRows, target_->width(), kBandRows);
  cairo_clip(cr.get());
  cairo_set_source_surface(cr.get(), recording_.get(), 0, 0);
  cairo_paint(cr.get());
}

void SlicedDraw::slice() {
  if (!target_) return;
  const int total = bandsTotal();
  if (next_ >= total) {
    // A frame of its own, as the encoder's completion: the last bands spent this frame's budget.
    stop();
    // Sent after stop(), so busy() is already false and a listener may start the next job from its
    // handler.
    dispatchEvent(ev::kComplete);
    return;
  }
  CairoSurfacePtr surface = surfaceOver(*target_);
  if (hook_.loop()->isVirtual()) {
    for (int i = 0; i < kModelBandsPerFrame && next_ < total; ++i) drawBand(surface.get(), next_++);
  } else {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    for (int done = 1; next_ < total; ++done) {
      drawBand(surface.get(), next_++);
      const double spent = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      // Stop before the next band would likely go past the budget.
      if (spent + spent / done > msPerFrame_) break;
    }
  }
  cairo_surface_flush(surface.get());
}

}  // namespace frk
