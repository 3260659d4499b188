#pragma once
// Whole subtrees kept as one picture while they hold still. A container whose content and device
// transform (whole-pixel moves aside) stayed the same for a few frames in a row, such as a thumbnail of
// the scrolling home grid or a dressed figure on a steady stage, is drawn once into pixels of its own and
// then composited once a frame instead of once per leaf. Its content is fingerprinted on every frame it
// shows, so any change inside (an item a tap hides, a fade, new text) draws it leaf by leaf at once.
// The pixels are made from the leaves' kept pixels at the container's exact sub-pixel position, so they
// match a frame drawn leaf by leaf. They are held under the leaf cache's pixel budget.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/display_object.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/kept_pixels.h"
#include "platform/render/raster_cache.h"

namespace frk {

class FlatCache {
 public:
  // Draws the container's content through the given device matrix at full alpha. Returns false when the
  // result is not worth keeping (some leaf in it was shown stretched).
  using Flatten = std::function<bool(cairo_t*, const Matrix&)>;

  // Frames in a row a subtree must be seen unchanged before it is flattened.
  static constexpr int kSteadyFrames = 3;
  // A subtree seen changing is drawn leaf by leaf, without fingerprinting it, for this many frames.
  static constexpr int kQuietFrames = 4;
  // One that cannot be flattened (a bitmap inside, too many leaves, not worth it) is looked at again
  // only after this many frames.
  static constexpr int kRecheckFrames = 30;
  // Larger subtrees cost more to fingerprint every frame than their leaves cost to draw.
  static constexpr std::size_t kMaxLeaves = 256;
  static constexpr std::size_t kMaxPixels = 4u << 20;
  // Flattened subtrees never hold more than this share of the budget: the leaves need room too.
  static constexpr std::size_t kMaxHeldPixels = RasterCache::kBudgetPixels / 2;
  // Pixels not shown for this many frames are dropped (a thumbnail scrolled far away).
  static constexpr int kKeepFrames = RasterCache::kKeepFrames;

  explicit FlatCache(RasterCache& budget) : budget_(budget) {}
  ~FlatCache();
  FlatCache(const FlatCache&) = delete;
  FlatCache& operator=(const FlatCache&) = delete;

  void beginFrame();
  // Declined: nothing drawn, the caller draws the subtree. Unseen: nothing drawn, as by its bounds when
  // last fingerprinted the subtree misses the target; the caller draws it all the same (its leaves are
  // culled one by one) and calls shown() if any of them was drawn after all. Hit: drawn from the kept
  // pixels. Made: flattened afresh and drawn.
  enum class Outcome { Declined, Unseen, Hit, Made };
  // Draws container `c` (device matrix `m`, combined alpha `alpha`) into `cr`, whose drawable area is
  // `clip` in device pixels.
  Outcome draw(cairo_t* cr, const DisplayObject& c, const Matrix& m, double alpha, const Rect& clip,
               const Flatten& flatten);
  // Whether draw() could draw container `c` (device matrix `m`) from kept or freshly flattened pixels this
  // frame; false when it surely answers Declined or Unseen. Changes nothing.
  bool mayTake(const DisplayObject& c, const Matrix& m) const;
  // After Unseen: some of `c` was drawn, so its remembered bounds are stale.
  void shown(const DisplayObject& c);
  // Drops the records of containers that are gone and pixels long unused.
  void endFrame();

  // Flattened subtrees held, and their pixels.
  std::size_t entries() const;
  std::size_t pixels() const { return pixels_; }

 private:
  struct Key {
    std::uint64_t content = 0;
    double a = 0, b = 0, c = 0, d = 0;
    double phaseX = 0, phaseY = 0;  // of the translation, in [0, 1)
    bool operator==(const Key& o) const;
  };
  struct Record {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t visitFrame = 0;
    std::uint64_t waitUntil = 0;  // not fingerprinted before this frame
    bool boundsKnown = false;
    std::optional<Rect> bounds;  // of the shown leaves, local, as last surveyed
    Key seen;                    // as last fingerprinted
    std::uint64_t seenFrame = 0;
    int steady = 0;  // frames in a row seen with the same key
    KeptPixels pixels;
    CairoSurfacePtr opaqueView;  // the same memory read as RGB24 when every pixel is opaque
    Key key;
    std::uint64_t usedFrame = 0;
  };

  // The key of content `content` drawn through `m`, and the whole-pixel part of m's translation.
  static Key keyOf(std::uint64_t content, const Matrix& m, double& wholeX, double& wholeY);
  void release(Record& r);
  bool makeRoom(std::size_t area);
  // Flattens `r`'s subtree through `m`; false when it does not fit or is not worth it.
  bool make(Record& r, const Key& key, const Matrix& m, double wholeX, double wholeY, const Rect& clip,
            std::size_t leaves, double leafArea, const Flatten& flatten, bool& keep);
  void composite(cairo_t* cr, const Record& r, double wholeX, double wholeY, double alpha) const;

  RasterCache& budget_;
  std::unordered_map<const DisplayObject*, Record> records_;
  std::uint64_t frame_ = 0;
  std::size_t pixels_ = 0;
};

}  // namespace frk
