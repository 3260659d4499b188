/*
 * Each drawn leaf has an entry, and draw() lets assess() choose between painting the kept pixels
 * as they are, stretching them, making them afresh, or leaving the leaf to the caller. plan() asks
 * the same assess() and freshFor() without changing anything, so claim() and adopt() can have
 * pixels ready that draw() then finds as a hit. Both paths charge the same count, pixels_, and
 * makeRoom() evicts idle entries to keep it within the budget. beginFrame() has to come before a
 * frame's draws, since "idle", "changing" and "made ahead" are all judged against frame_.
 */
#include "platform/render/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/cairo_steps.h"
#include "platform/render/object_record.h"
#include "platform/render/rect_ops.h"

namespace frk {

namespace {
constexpr int kPhases = 4;  // sub-pixel positions per pixel
// The area limit binds as well: a surface 4096 wide may be at most 1024 tall.
constexpr int kMaxSide = 4096;
// Stretching further than this looks worse than drawing afresh.
constexpr double kMaxStretch = 2.0;

// The key of `content` drawn through `m`, and the whole-pixel part of m's translation.
RasterCache::Key keyOf(std::uint64_t content, const Matrix& m, double& wholeX, double& wholeY) {
  wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
  int qx = int(std::lround((m.tx - wholeX) * kPhases)), qy = int(std::lround((m.ty - wholeY) * kPhases));
  // Rounding can reach the next pixel: tx = 10.9 gives floor 10 and lround(3.6) = 4, which becomes
  // phase 0 of pixel 11. Phases thus stay within 0..3, and equal positions get equal keys.
  if (qx == kPhases) qx = 0, wholeX += 1;
  if (qy == kPhases) qy = 0, wholeY += 1;
  return {content, m.a, m.b, m.c, m.d, qx, qy};
}

}  // namespace

void RasterCache::beginFrame() {
  // The first frame is number 1, which leaves seenFrame 0 to mean "never drawn".
  ++frame_;
  settling_ = false;
}

void RasterCache::release(Entry& e) {
  // The area must be subtracted before the reset below forgets it.
  pixels_ -= e.pixels.area;
  e.pixels = {};
}

// Evicts the longest unseen entries first and stops as soon as `area` fits. What was evicted stays
// gone even when the answer is false.
bool RasterCache::makeRoom(std::size_t area) {
  if (pixels_ + area <= kBudgetPixels) return true;
  std::vector<Entry*> idle;
  for (auto& [leaf, e] : entries_)
    if (e.pixels.surface && e.seenFrame < frame_ && e.claimFrame < frame_) idle.push_back(&e);
  std::sort(idle.begin(), idle.end(), [](Entry* l, Entry* r) { return l->seenFrame < r->seenFrame; });
  for (Entry* e : idle) {
    if (pixels_ + area <= kBudgetPixels) break;
    release(*e);
  }
  return pixels_ + area <= kBudgetPixels;
}

// made.tx is a whole pixel plus a phase below 1, so its floor gives back the whole pixel that x0
// counts from.
Matrix RasterCache::stretchedToDevice(const Entry& e, const Matrix& m) {
  // Pixel -> the device space the pixels were made in -> local -> today's device space.
  return Matrix::translation(std::floor(e.made.tx) + e.pixels.x0, std::floor(e.made.ty) + e.pixels.y0)
      .then(e.made.inverted().then(m));
}

bool RasterCache::canStretch(const Entry& e, const Matrix& m, const Rect& visible) const {
  // The root of the area scale is a mean linear scale: pixels made at scale 1 and shown at 1.5
  // have determinant 2.25 and stretch 1.5. A mirrored transform counts by its size alone, and a
  // collapsed one gives 0 and is refused.
  const double stretch = std::sqrt(std::abs(e.made.inverted().then(m).determinant()));
  if (!(stretch > 1 / kMaxStretch && stretch < kMaxStretch)) return false;
  const KeptPixels& p = e.pixels;
  return !p.partial ||
         inside(stretchedToDevice(e, m).inverted().mapRect(visible), Rect{0, 0, double(p.w), double(p.h)});
}

void RasterCache::drawStretched(cairo_t* cr, const Entry& e, const Matrix& m, double alpha) {
  setCairoMatrix(cr, stretchedToDevice(e, m));
  cairo_set_source_surface(cr, e.pixels.surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  // Replacing the source drops the context's reference to the kept surface.
  cairo_set_source_rgb(cr, 0, 0, 0);
}

bool RasterCache::reserve(std::size_t area) {
  if (!makeRoom(area)) return false;
  pixels_ += area;
  return true;
}

RasterCache::Step RasterCache::assess(const Entry* e, const Key& key, double wholeX, double wholeY, const Matrix& m,
                                      const Rect& visible, bool moving) const {
  if (!e) return Step::Fresh;
  // Drawn on the previous frame too, with another key: the leaf is animating.
  const bool changing = e->seenFrame != 0 && (e->seenFrame + 1 == frame_ || moving) && !(e->seen == key);
  // Tested before `changing`, so an animating leaf that comes back to the key of its pixels still
  // shows them unstretched.
  if (e->pixels.surface && e->key == key && e->pixels.holds(visible, wholeX, wholeY)) return Step::Hit;
  // Content that changes frame after frame would be rasterised twice; moving content is made once
  // and stretched until it holds still.
  if (changing && e->seen.content != key.content) return Step::Direct;
  // The kept key stays that of the old pixels while draw() moves `seen` on. Once the same key
  // comes twice running, `changing` is false and the leaf is made sharp.
  if (changing && e->pixels.surface && e->key.content == key.content && canStretch(*e, m, visible))
    return Step::Stretch;
  return Step::Fresh;
}

RasterCache::Fresh RasterCache::freshFor(const Key& key, double wholeX, double wholeY, const Matrix& m,
                                         const Rect& local, const Rect& target) const {
  Fresh f;
  f.key = key;
  f.wholeX = wholeX;
  f.wholeY = wholeY;
  // Fresh pixels at the quantised phase.
  f.snapped = Matrix{m.a, m.b, m.c, m.d, wholeX + double(key.phaseX) / kPhases, wholeY + double(key.phaseY) / kPhases};
  // Antialiasing reaches about a pixel past the geometry; a large leaf (a zoomed-in backdrop) is kept
  // only around what the target shows, with room for scrolling and panning.
  f.keep = pixelsToKeep(f.snapped.mapRect(local), 1, target, f.partial);
  // Moves the corner of `keep` to the surface's (0, 0).
  f.at = f.snapped.then(Matrix::translation(-f.keep.x, -f.keep.y));
  // The sides are compared as doubles before they are cast, so a huge size cannot overflow; w and
  // h then stay 0.
  if (f.keep.w > 0 && f.keep.h > 0 && f.keep.w <= kMaxSide && f.keep.h <= kMaxSide &&
      std::size_t(f.keep.w) * std::size_t(f.keep.h) <= kMaxLeafPixels) {
    f.w = int(f.keep.w);
    f.h = int(f.keep.h);
  }
  return f;
}

RasterCache::Planned RasterCache::plan(const DisplayObject& leaf, std::uint64_t content, const Matrix& m,
                                       const Rect& local, const Rect& target, bool moving, Fresh& fresh) const {
  // Matches the case where recordFor() makes draw() return Direct.
  if (leaf.weak_from_this().expired()) return Planned::Direct;
  double wholeX = 0, wholeY = 0;
  const Key key = keyOf(content, m, wholeX, wholeY);
  const Rect visible = intersected(m.mapRect(local), target);
  switch (assess(recordOf(entries_, leaf), key, wholeX, wholeY, m, visible, moving)) {
    case Step::Hit:
    case Step::Stretch: return Planned::Kept;
    case Step::Direct: return Planned::Direct;
    case Step::Fresh: break;
  }
  fresh = freshFor(key, wholeX, wholeY, m, local, target);
  return fresh.w == 0 ? Planned::Direct : Planned::Fresh;
}

bool RasterCache::claim(const DisplayObject& leaf, const Fresh& f) {
  Entry& e = entries_[&leaf];
  if (!recordFor(e, leaf, [this](Entry& old) { release(old); })) return false;
  release(e);  // as draw() does before it makes pixels
  // Until its draw() comes, the leaf still has an older seenFrame; this mark keeps makeRoom() from
  // evicting the adopted pixels meanwhile.
  e.claimFrame = frame_;
  return reserve(std::size_t(f.w) * std::size_t(f.h));
}

// Needs a successful claim() first, which has already counted the area; adding it to pixels_ here
// would count it twice.
void RasterCache::adopt(const DisplayObject& leaf, const Fresh& f, CairoSurfacePtr pixels) {
  Entry& e = entries_[&leaf];
  e.pixels.take(std::move(pixels), f.keep, f.wholeX, f.wholeY, f.partial);
  e.key = f.key;
  e.made = f.snapped;
  e.madeFrame = frame_;
}

RasterCache::Outcome RasterCache::draw(cairo_t* cr, const DisplayObject& leaf, std::uint64_t content, const Matrix& m,
                                       const Rect& local, double alpha, const Rect& target, const Rasterize& rasterize,
                                       bool moving) {
  double wholeX = 0, wholeY = 0;
  const Key key = keyOf(content, m, wholeX, wholeY);
  Entry& e = entries_[&leaf];
  if (!recordFor(e, leaf, [this](Entry& old) { release(old); })) return Outcome::Direct;
  // What of the leaf the target shows, antialiasing included; partial pixels must hold all of it.
  const Rect visible = intersected(m.mapRect(local), target);
  const Step step = assess(&e, key, wholeX, wholeY, m, visible, moving);
  // Set only after assess(), which compares with the previous drawing.
  e.seen = key;
  e.seenFrame = frame_;
  switch (step) {
    case Step::Hit:
      paintPixelsAt(cr, e.pixels.surface.get(), wholeX + e.pixels.x0, wholeY + e.pixels.y0, alpha);
      // Pixels adopted in this frame are reported as made, just as if draw() had rasterised them.
      return e.madeFrame == frame_ ? Outcome::Made : Outcome::Hit;
    case Step::Direct: release(e); return Outcome::Direct;
    case Step::Stretch:
      drawStretched(cr, e, m, alpha);
      settling_ = true;
      return Outcome::Stretched;
    case Step::Fresh: break;
  }

  const Fresh f = freshFor(key, wholeX, wholeY, m, local, target);
  // The old pixels go first, so their room counts towards the new ones.
  release(e);
  if (f.w == 0) return Outcome::Direct;
  const std::size_t area = std::size_t(f.w) * std::size_t(f.h);
  if (!makeRoom(area)) return Outcome::Direct;
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.w, f.h));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Outcome::Direct;
  {
    CairoPtr rc(cairo_create(surface.get()));
    rasterize(rc.get(), f.at);
  }
  cairo_surface_flush(surface.get());
  e.pixels.take(std::move(surface), f.keep, wholeX, wholeY, f.partial);
  e.key = key;
  e.made = f.snapped;
  // Counted only once the surface exists, so the early returns above have nothing to give back.
  pixels_ += area;

  paintPixelsAt(cr, e.pixels.surface.get(), f.keep.x, f.keep.y, alpha);
  return Outcome::Made;
}

void RasterCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // A leaf last seen in frame 100 is kept through frame 400 and dropped at the end of 401.
    if (e.owner.expired() || e.seenFrame + kKeepFrames < frame_) {
      release(e);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace frk
