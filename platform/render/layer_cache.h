#pragma once
// Whole subtrees kept as one picture while they move. When a container's transform changes from frame
// to frame but nothing inside it does (a pinch or a pan of the dress-up stage), its content is drawn
// once into a layer and the layer is stretched onto later frames: one paint instead of one per leaf.
// A frame where the container holds still draws it afresh, sharp; any change inside makes the layer
// again at once. Layers only live while their container moves, under the leaf cache's pixel budget.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/display/display_object.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/raster_cache.h"

namespace frk {

class LayerCache {
 public:
  // Draws the container's content through the given device matrix at full alpha; the leaves inside may
  // be stretched from their kept pixels, as they are moving. Returns whether any of them was.
  using MakeLayer = std::function<bool(cairo_t*, const Matrix&)>;

  // Past this many pixels a layer is not worth its memory; the container is drawn leaf by leaf.
  static constexpr std::size_t kMaxLayerPixels = 4u << 20;
  // Below this many painted pixels a layer is stretched with the smooth filter, above it with the fast one.
  static constexpr double kSmoothPixels = 512.0 * 1024.0;
  // A layer resampled from its own pixels this often is drawn from the leaves again.
  static constexpr int kMaxResamples = 6;
  // The memory of the largest released layer is kept this many frames for the next one.
  static constexpr int kKeepSpareFrames = 300;

  explicit LayerCache(RasterCache& budget) : budget_(budget) {}
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  void beginFrame();
  enum class Outcome { Declined, Hit, Made, Stretched };
  // Draws container `c` (device matrix `m`, combined alpha `alpha`) from its layer into `cr`, whose
  // drawable area is `clip` in device pixels. Declined: nothing drawn, the caller draws the subtree
  // (the container holds still, moves by whole pixels, shows changing content or a bitmap, or its
  // layer would not fit). Made: the layer was drawn afresh this frame.
  Outcome draw(cairo_t* cr, const DisplayObject& c, const Matrix& m, double alpha, const Rect& clip,
               const MakeLayer& make);
  // Whether draw() could draw container `c` through `m` from a layer this frame; false when it would
  // surely decline (the container holds still, was not drawn last frame, or moves by whole pixels
  // without a layer). Changes nothing.
  bool mayTake(const DisplayObject& c, const Matrix& m) const;
  // Drops the layers not drawn this frame and the records of containers that are gone.
  void endFrame();
  // Whether this frame showed a stretched layer that a later frame should redraw sharp.
  bool settling() const { return settling_; }

  std::size_t layers() const;
  // Pixels held, the spare memory included.
  std::size_t pixels() const;

 private:
  struct Layer {
    CairoSurfacePtr storage;     // memory, kept for the next layer of the same container
    CairoSurfacePtr pixels;      // premultiplied ARGB32 over the top left of `storage`
    CairoSurfacePtr opaqueView;  // the same pixels read as RGB24 when all of them are opaque
    Matrix made;                 // device matrix the content was drawn with
    Rect area;                   // device area at `made` the pixels hold, whole pixels
    std::uint64_t content = 0;
    bool soft = false;     // holds stretched pixels: never the last word, even when shown unstretched
    int resamples = 0;     // times the pixels were resampled from an earlier layer
    std::size_t size = 0;  // of `storage`, in pixels
    std::uint64_t usedFrame = 0;
  };
  struct Record {
    std::weak_ptr<const DisplayObject> owner;
    Matrix seen;  // device matrix of the last frame the container was drawn in
    std::uint64_t seenFrame = 0;
    std::uint64_t content = 0;  // fingerprint of the last frame it was taken in
    std::uint64_t contentFrame = 0;
    std::uint64_t contentChangedFrame = 0;
    Layer layer;
  };

  void release(Layer& l);
  // Memory for a layer of w x h: the spare when it is large enough, else fresh under the budget.
  CairoSurfacePtr takeStorage(int w, int h, std::size_t& size);
  // Memory a layer no longer needs: the spare if it is the largest, else freed.
  void giveBack(CairoSurfacePtr storage, std::size_t size);
  void dropSpare();
  // Remakes `l` at `m` from its own pixels, smoothly resampled, and the leaves where those do not
  // reach; false when they cover too little of it.
  bool resample(Layer& l, const Matrix& prev, const Matrix& m, const Rect& local, const Rect& clip,
                const MakeLayer& make);
  // Whether `l` holds every pixel the container shows through `m` within `clip`, not stretched too far.
  bool serves(const Layer& l, const Matrix& m, const Rect& local, const Rect& clip) const;
  // The device area at `at` a layer needs to cover what `m` shows within `clip`, and room for the motion
  // from `prev` to `m` to go on; false when it is empty or too large.
  bool layerArea(const Matrix& at, const Matrix& prev, const Matrix& m, const Rect& local, const Rect& clip,
                 Rect& area) const;
  // Draws the layer afresh through `at`.
  bool makeLayer(Layer& l, const Matrix& at, const Matrix& prev, const Matrix& m, const Rect& local, const Rect& clip,
                 std::uint64_t content, const MakeLayer& make);
  // Paints the layer through `m`; true when it had to be stretched.
  bool composite(cairo_t* cr, const Layer& l, const Matrix& m, double alpha) const;

  RasterCache& budget_;
  std::unordered_map<const DisplayObject*, Record> records_;
  CairoSurfacePtr spare_;
  std::size_t spareSize_ = 0;
  std::uint64_t spareFrame_ = 0;
  std::uint64_t frame_ = 0;
  bool settling_ = false;
};

}  // namespace frk
