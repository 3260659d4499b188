#pragma once
// Draws display trees with Cairo: whole frames of the stage, or any subtree into any cairo_t.
// A renderer keeps the pixels of the leaves it drew for its next call (see raster_cache.h), moving
// subtrees as single layers (see layer_cache.h) and subtrees that hold still as single pictures (see
// flat_cache.h), so give each view that is drawn repeatedly (the window, say) its own renderer. The
// leaves a frame draws for the first time (a theme just opened) are made on the render workers while the
// UI thread waits (raster_plan.h). Drawing into a BitmapData (draw.h) never uses any of them: snapshots
// are exact.

#include <cairo.h>

#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw_budget.h"
#include "platform/render/flat_cache.h"
#include "platform/render/layer_cache.h"
#include "platform/render/raster_cache.h"
#include "platform/render/render_stats.h"

namespace frk {

class Renderer {
 public:
  // What cannot be drawn is a line in `trace`, which must outlive the renderer.
  explicit Renderer(Trace& trace) : trace_(trace) {}

  // Draws `root` and its subtree into `cr`, as on screen. `base` maps the root's parent space to device
  // pixels (a stage drawn into a half-size window passes a 0.5 scale). Content off the target is skipped.
  // When leaves or layers were shown stretched mid-zoom, the display revision is bumped so a next frame
  // sharpens them.
  void draw(cairo_t* cr, const DisplayObject& root, const Matrix& base = {});
  // A whole frame: fills `out` with the stage colour, then draws the stage at `scale`.
  void renderStage(const Stage& stage, BitmapData& out, double scale = 1.0);

  // Whether leaves' kept pixels are made on the render workers (render_workers.h) while the UI thread
  // waits, as they are unless turned off. Either way every frame comes out the same, to the byte.
  void setWorkers(bool on) { workers_ = on; }

  // Counts of the last draw or frame.
  const RenderStats& lastStats() const { return stats_; }
  const RasterCache& cache() const { return cache_; }
  const LayerCache& layers() const { return layers_; }
  const FlatCache& flats() const { return flats_; }

 private:
  void paint(cairo_t* cr, const DisplayObject& root, const Matrix& base, const DisplayObject* occluder);
  // Makes on the workers the leaves' pixels the frame is about to make, spending `budget` for them;
  // returns how many it made.
  int makeAhead(cairo_t* cr, const DisplayObject& root, const Matrix& base, const DisplayObject* occluder,
                DrawBudget& budget);

  Trace& trace_;
  RenderStats stats_;
  RasterCache cache_;
  LayerCache layers_{cache_};  // under cache_'s pixel budget, so declared after it
  FlatCache flats_{cache_};
  MaskScratch masks_;                     // kept from frame to frame, so a frame's gradients do not each make a mask
  std::vector<MaskScratch> workerMasks_;  // one for each worker thread
  bool workers_ = true;
};

}  // namespace frk
