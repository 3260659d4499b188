#pragma once
// Leaves' kept pixels made on the render workers (render_workers.h) before a frame is painted. A painter
// first walks the frame in plan mode (TreePainter::planInto): each shape whose pixels the raster cache
// would make in this frame becomes a job, in painting order. The jobs are then drawn all at once, each
// into fresh pixels of its own exactly as the cache would draw it, and the cache adopts them: the
// painting pass finds them made, and the frame is the one the UI thread alone would draw, to the byte.
// What the frame's drawing may cost (draw_budget.h) is judged in painting order as the plan is made, so
// that a frame past its budget leaves out what it would leave out without the workers: the plan ends at
// the first drawing whose cost it cannot see ahead (a subtree drawn as a layer or from flattened pixels),
// and before half of the budget is spent.

#include <vector>

#include "platform/display/shape.h"
#include "platform/loop/trace.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw_budget.h"
#include "platform/render/raster_cache.h"
#include "platform/render/render_workers.h"

namespace frk {

class RasterPlan {
 public:
  // Claims room in `cache` and spends `budget` (the frame's) as jobs are planned.
  RasterPlan(RasterCache& cache, DrawBudget& budget) : cache_(cache), budget_(budget) {}
  ~RasterPlan();
  RasterPlan(const RasterPlan&) = delete;
  RasterPlan& operator=(const RasterPlan&) = delete;

  // The cache would make pixels `f` for leaf `s` in this frame.
  void addFresh(const Shape& s, const RasterCache::Fresh& f);
  // The painting pass draws something itself, spending `work` of the budget.
  void addDrawn(double work);
  // Nothing from here on is planned.
  void end() { ended_ = true; }
  bool ended() const { return ended_; }
  bool empty() const { return jobs_.empty(); }

  // Draws the jobs on `workers`, each thread masking in its own scratch of `masks` (one per thread), and
  // hands the pixels to the cache; returns how many it handed over.
  int run(RenderWorkers& workers, std::vector<MaskScratch>& masks, Trace& trace);

 private:
  struct Job {
    const Shape* shape = nullptr;
    RasterCache::Fresh fresh;
    double work = 0;
    CairoSurfacePtr pixels;
    bool drawn = false;
  };

  // Draws the job's pixels; false when Cairo failed.
  static bool draw(const Job& job, MaskScratch& masks, Trace& trace);

  RasterCache& cache_;
  DrawBudget& budget_;
  std::vector<Job> jobs_;
  double seen_ = 0;  // the work of every drawing walked so far, planned or not
  bool ended_ = false;
};

}  // namespace frk
