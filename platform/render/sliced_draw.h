#pragma once
// Draws a display object into a BitmapData over several frames, so a full-screen snapshot never stalls
// the UI thread. The object's look is taken whole at start() (recorded, so what changes in the tree
// afterwards does not show); the pixels are then filled a band of rows at a time, at most the given
// milliseconds of work a frame. "complete" comes at the frame after the last band; after cancel()
// nothing more is drawn and no event comes. One job at a time.

#include <cairo.h>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"
#include "platform/events/event_dispatcher.h"
#include "platform/loop/frame_job.h"
#include "platform/render/cairo_handles.h"

namespace frk {

class SlicedDraw : public EventDispatcher {
 public:
  static constexpr int kBandRows = 64;
  // In virtual time a frame fills this many bands, so a headless run draws in the same slices every time.
  static constexpr int kModelBandsPerFrame = 8;

  // What cannot be drawn is a line in `trace`, which must outlive the job.
  explicit SlicedDraw(Trace& trace) : trace_(trace) {}
  ~SlicedDraw() override;
  SlicedDraw(const SlicedDraw&) = delete;
  SlicedDraw& operator=(const SlicedDraw&) = delete;

  // As drawInto(target, source, trace, m), over what `target` holds; `target` must outlive the job (or cancel
  // it first) and is written only by it until "complete". False (and a trace line) when busy, on an
  // empty target, without an event loop, or when msPerFrame is not positive.
  bool start(BitmapData& target, const DisplayObject& source, const Matrix& m, double msPerFrame);
  void cancel();
  bool busy() const { return target_ != nullptr; }
  int bandsDone() const { return next_; }
  int bandsTotal() const;

 private:
  void slice();
  void drawBand(cairo_surface_t* into, int band);
  void stop();

  Trace& trace_;
  BitmapData* target_ = nullptr;
  CairoSurfacePtr recording_;
  double msPerFrame_ = 0;
  int next_ = 0;
  FrameJobHook hook_;
};

}  // namespace frk
