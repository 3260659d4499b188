#include "platform/render/raster_plan.h"

#include <algorithm>
#include <numeric>

#include "platform/render/shape_draw.h"

namespace frk {

namespace {

// Past this share of the frame's budget nothing more is planned: everyday frames spend a small part of it.
constexpr double kPlannedShare = 0.5;
// What a unit of budget work costs beside a pixel of the picture, for handing out the dearest jobs first.
constexpr double kPixelsPerWork = 8;

}  // namespace

RasterPlan::~RasterPlan() {
  for (Job& j : jobs_) cache_.unclaim(j.fresh);
}

void RasterPlan::addDrawn(double work) {
  seen_ += work;
  if (seen_ > DrawBudget::kPixels * kPlannedShare) end();
}

void RasterPlan::addFresh(const Shape& s, const RasterCache::Fresh& f) {
  if (ended_) return;
  const double work = shapeDrawWork(s, f.at, Rect{0, 0, double(f.w), double(f.h)});
  if (seen_ + work > DrawBudget::kPixels * kPlannedShare || !cache_.claim(s, f)) {
    end();
    return;
  }
  // Made here, on the UI thread, as the cache would make it: its memory comes from where the pixels
  // the cache let go went, not from fresh pages each worker would fault in.
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.w, f.h));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    cache_.unclaim(f);
    end();
    return;
  }
  seen_ += work;
  budget_.spend(work);
  jobs_.push_back({&s, f, work, std::move(surface), false});
}

bool RasterPlan::draw(const Job& job, MaskScratch& masks, Trace& trace) {
  CairoPtr cr(cairo_create(job.pixels.get()));
  prepareForArt(cr.get());
  // The job's work was taken from the frame's budget when it was planned.
  DrawBudget budget(trace);
  drawShapeParts(cr.get(), *job.shape, job.fresh.at, 1.0, budget, masks);
  const bool drawn = cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
  cr.reset();
  cairo_surface_flush(job.pixels.get());
  return drawn;
}

int RasterPlan::run(RenderWorkers& workers, std::vector<MaskScratch>& masks, Trace& trace) {
  if (masks.size() < std::size_t(workers.threads())) masks.resize(std::size_t(workers.threads()));
  // The dearest first, so that the last to finish is a small one.
  std::vector<std::size_t> order(jobs_.size());
  std::iota(order.begin(), order.end(), 0);
  const auto cost = [&](std::size_t i) {
    return double(jobs_[i].fresh.w) * jobs_[i].fresh.h + jobs_[i].work * kPixelsPerWork;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cost(a) > cost(b); });
  workers.run(order.size(), [&](std::size_t i, int thread) {
    Job& job = jobs_[order[i]];
    job.drawn = draw(job, masks[std::size_t(thread)], trace);
  });
  int adopted = 0;
  for (Job& j : jobs_) {
    if (j.drawn) {
      cache_.adopt(*j.shape, j.fresh, std::move(j.pixels));
      ++adopted;
    } else {
      cache_.unclaim(j.fresh);  // the painting pass draws it as it would have
    }
  }
  jobs_.clear();
  return adopted;
}

}  // namespace frk
