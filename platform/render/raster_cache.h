#pragma once
// Pixels of drawn leaves kept from frame to frame, so that an unchanged leaf costs one composite instead
// of a fresh rasterisation. Pixels are keyed by the leaf's content, the linear part of its device
// transform and its sub-pixel phase (in quarter pixels), so moving by whole pixels reuses them.
// A leaf whose transform changes on consecutive frames (pinch-zoom) is drawn from its old pixels,
// stretched, and made sharp again once it holds still. The pixel budget is shared with the layers of
// moving subtrees (layer_cache.h).

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/display/display_object.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/kept_pixels.h"

namespace frk {

class RasterCache {
 public:
  // What kept pixels were made for: the leaf's content, the linear part of its device transform and
  // its quantised sub-pixel phase.
  struct Key {
    std::uint64_t content = 0;
    double a = 0, b = 0, c = 0, d = 0;
    int phaseX = 0, phaseY = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  // Draws the leaf's content through the given device matrix at full alpha.
  using Rasterize = std::function<void(cairo_t*, const Matrix&)>;

  static constexpr std::size_t kBudgetPixels = 16u << 20;  // 64 MB of ARGB32
  static constexpr std::size_t kMaxLeafPixels = 4u << 20;
  static constexpr int kKeepFrames = 300;  // unused pixels outlive a few seconds off screen

  // Marks the start of a frame; pixels last used before the previous frame count as idle.
  void beginFrame();
  enum class Outcome { Direct, Hit, Made, Stretched };
  // Draws `leaf` (content fingerprint `content`, own bounds `local`, device matrix `m`) at `alpha`
  // into `cr`, whose drawable area is `target` in device pixels: of a large leaf only the pixels around
  // the target are made. Direct: nothing drawn, the caller draws the leaf itself (too large, over budget, or its
  // content is changing). `moving`: the leaf is known to be in motion although it was not drawn on the
  // previous frame (it was inside a moving layer), so its old pixels may be stretched.
  Outcome draw(cairo_t* cr, const DisplayObject& leaf, std::uint64_t content, const Matrix& m, const Rect& local,
               double alpha, const Rect& target, const Rasterize& rasterize, bool moving = false);
  // Drops pixels of leaves that are gone or long unused.
  void endFrame();

  // Whether this frame showed stretched pixels that a later frame should redraw sharp.
  bool settling() const { return settling_; }

  // Pixels held by others under the same budget; idle leaves give way. False when they do not fit.
  bool reserve(std::size_t area);
  void unreserve(std::size_t area) { pixels_ -= std::min(area, pixels_); }

  // Pixels to be made beside the frame, on other threads, before the leaf is drawn: where draw() would
  // make them, with the same arguments, it can be told so ahead (see raster_plan.h).
  struct Fresh {
    Matrix at;         // draws the leaf into the pixels, from (0, 0)
    int w = 0, h = 0;  // 0 when the leaf is too large to keep
    Rect keep;         // the device pixels they cover
    bool partial = false;
    Key key;
    double wholeX = 0, wholeY = 0;
    Matrix snapped;  // the device matrix they are made at
  };
  // What draw() would do with these arguments in this frame, short of finding no room: show kept pixels
  // (Kept, as they are or stretched), leave the leaf to its caller (Direct), or make pixels `fresh`
  // (Fresh). Changes nothing.
  enum class Planned { Kept, Direct, Fresh };
  Planned plan(const DisplayObject& leaf, std::uint64_t content, const Matrix& m, const Rect& local, const Rect& target,
               bool moving, Fresh& fresh) const;
  // Makes room for planned pixels, as draw() would just before making them; false when there is none.
  bool claim(const DisplayObject& leaf, const Fresh& f);
  // Takes the pixels made for a claim: the leaf's next draw() this frame shows them, as made.
  void adopt(const DisplayObject& leaf, const Fresh& f, CairoSurfacePtr pixels);
  // Gives back the room of a claim whose pixels could not be made.
  void unclaim(const Fresh& f) { unreserve(std::size_t(f.w) * std::size_t(f.h)); }

  std::size_t pixels() const { return pixels_; }
  std::size_t entries() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> owner;
    Key seen;  // the key of the last frame the leaf was drawn in
    std::uint64_t seenFrame = 0;
    Key key;  // the key the pixels were made for
    KeptPixels pixels;
    Matrix made;                   // device matrix the pixels were made with
    std::uint64_t madeFrame = 0;   // made ahead for this frame's draw (adopt)
    std::uint64_t claimFrame = 0;  // planned for in this frame: not idle
  };
  enum class Step { Hit, Direct, Stretch, Fresh };

  void release(Entry& e);
  // Where draw() goes for leaf record `e` (null: none yet), before it makes anything.
  Step assess(const Entry* e, const Key& key, double wholeX, double wholeY, const Matrix& m, const Rect& visible,
              bool moving) const;
  // Whether kept pixels may be drawn through today's transform: not stretched too far, missing no part of
  // `visible`.
  bool canStretch(const Entry& e, const Matrix& m, const Rect& visible) const;
  // The matrix draw() makes pixels at, and the pixels it keeps.
  Fresh freshFor(const Key& key, double wholeX, double wholeY, const Matrix& m, const Rect& local,
                 const Rect& target) const;
  // The entry's pixels through today's transform, once canStretch() said they may be.
  void drawStretched(cairo_t* cr, const Entry& e, const Matrix& m, double alpha);
  static Matrix stretchedToDevice(const Entry& e, const Matrix& m);
  bool makeRoom(std::size_t area);

  std::unordered_map<const DisplayObject*, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t pixels_ = 0;
  bool settling_ = false;
};

}  // namespace frk
