#pragma once
// Walks a display tree into a cairo_t: the shared core of the renderer and of drawInto.
// Leaves whose device bounds miss the target are skipped; alpha < 1 is multiplied into paints and only
// becomes an offscreen group where drawn content overlaps. One DrawBudget bounds the path drawing of a
// painter and of the painters it starts for layers and flattened subtrees. In plan mode the same walk
// paints nothing and only gathers the leaves whose pixels are to be made (raster_plan.h).

#include <cairo.h>

#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw_budget.h"
#include "platform/render/flat_cache.h"
#include "platform/render/layer_cache.h"
#include "platform/render/raster_cache.h"
#include "platform/render/raster_plan.h"
#include "platform/render/render_stats.h"
#include "platform/render/text_layout.h"

namespace frk {

class TreePainter {
 public:
  // `cr` stays the caller's; its state is restored when the painter goes. `target` names the pixels
  // `cr` draws into, so a bitmap showing those same pixels is read from a copy. With a `cache`, leaves
  // are drawn from pixels kept between frames; with `layers` too, moving subtrees are drawn as one, and
  // with `flats`, subtrees that hold still. Masks are drawn in `masks` when given, else in the painter's
  // own scratch. What cannot be drawn is a line in `trace`.
  TreePainter(cairo_t* cr, Trace& trace, const BitmapData* target = nullptr, RasterCache* cache = nullptr,
              LayerCache* layers = nullptr, FlatCache* flats = nullptr, MaskScratch* masks = nullptr);
  ~TreePainter();
  TreePainter(const TreePainter&) = delete;
  TreePainter& operator=(const TreePainter&) = delete;

  // Draws `o` as on screen: its visibility, alpha and transform (into `parentToDevice`) apply.
  void drawObject(const DisplayObject& o, const Matrix& parentToDevice, double alpha);
  // Leaves painted before `occluder` (see occlusion.h) are skipped: it hides them all.
  void skipBefore(const DisplayObject* occluder) { occluder_ = occluder; }
  // Draws `o`'s content through `toDevice` at `alpha`, ignoring o's own visibility, alpha and transform.
  void drawContent(const DisplayObject& o, const Matrix& toDevice, double alpha);
  // Bitmaps are drawn from copies of their pixels: for a recording kept after the tree has moved on.
  void ownSources() { ownSources_ = true; }
  // Spends `budget` (which must outlive the painter) instead of a budget of its own.
  void spendFrom(DrawBudget& budget) { budget_ = &budget; }
  // From here on the painter paints nothing: drawObject() walks the tree as it would paint it, and each
  // shape whose kept pixels the cache would make goes into `plan`, in painting order (see raster_plan.h).
  void planInto(RasterPlan& plan) { plan_ = &plan; }

  const RenderStats& stats() const { return stats_; }

 private:
  struct Coverage {
    std::vector<Rect> rects;
    Rect bounds;
    bool overlap = false;
  };

  void drawShape(const Shape& s, const Matrix& m, double alpha);
  // drawShape() in plan mode, for a shape that reaches the target at device bounds `device`.
  void planShape(const Shape& s, const Matrix& m, const Rect& local, const Rect& device, double alpha);
  void drawText(const TextField& t, const Matrix& m, double alpha);
  // Through the cache when there is one; false when the leaf is to be drawn directly.
  bool drawCached(const DisplayObject& leaf, std::uint64_t content, const Matrix& m, const Rect& local, double alpha,
                  const RasterCache::Rasterize& rasterize);
  void drawBitmap(const Bitmap& b, const Matrix& m, double alpha);
  // From a layer kept while the container moves; false when it is to be drawn child by child.
  bool drawLayer(const DisplayObject& c, const Matrix& m, double alpha);
  // `o` (device matrix `m`) without a layer or flattened pixels of its own; `alpha` is its parent's.
  void drawWalked(const DisplayObject& o, const Matrix& m, double alpha);
  // From the kept pixels of a subtree that holds still.
  FlatCache::Outcome drawFlat(const DisplayObject& c, const Matrix& m, double alpha);
  void drawGrouped(const DisplayObject& o, const Matrix& m, double alpha, const Rect& deviceBounds);

  // Device bounds of local content, false when they miss the target.
  bool onTarget(const Rect& local, const Matrix& m, Rect& device) const;
  // onTarget() for a leaf about to be drawn, counting it as drawn or culled.
  bool reached(const Rect& local, const Matrix& m, Rect& device);
  // The leaves a painter drawing a layer or flattened subtree for this one counted.
  void addLeaves(const RenderStats& sub);
  void survey(const DisplayObject& o, const Matrix& m, Coverage& cov) const;
  // The device pixels an alpha group over `deviceBounds` covers.
  Rect groupArea(const Rect& deviceBounds) const;
  void beginGroup(const Rect& deviceBounds);
  void endGroup(double alpha);

  cairo_t* cr_;
  Trace& trace_;
  const BitmapData* target_;
  RasterCache* cache_;
  LayerCache* layers_;
  FlatCache* flats_;
  bool ownSources_ = false;
  bool moving_ = false;                      // drawing a moving layer: leaves may be stretched from their kept pixels
  const DisplayObject* occluder_ = nullptr;  // until it is reached, nothing is painted
  RasterPlan* plan_ = nullptr;               // plan mode: nothing is painted at all
  Rect clip_;                                // the target area (or the open group's), in device pixels
  std::vector<Rect> outerClips_;
  RenderStats stats_;
  DrawBudget ownBudget_{trace_};
  DrawBudget* budget_ = &ownBudget_;  // a painter drawing a layer or flattened subtree spends its owner's
  text::TextLayout text_{trace_};
  MaskScratch ownMasks_;
  MaskScratch* masks_;  // and draws its masks in its owner's scratch
};

}  // namespace frk
