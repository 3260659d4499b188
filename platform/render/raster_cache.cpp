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
constexpr int kMaxSide = 4096;
// Stretching further than this looks worse than drawing afresh.
constexpr double kMaxStretch = 2.0;

}  // namespace

void RasterCache::beginFrame() {
  ++frame_;
  settling_ = false;
}

void RasterCache::release(Entry& e) {
  pixels_ -= e.pixels.area;
  e.pixels = {};
}

bool RasterCache::makeRoom(std::size_t area) {
  if (pixels_ + area <= kBudgetPixels) return true;
  std::vector<Entry*> idle;
  for (auto& [leaf, e] : entries_)
    if (e.pixels.surface && e.seenFrame < frame_) idle.push_back(&e);
  std::sort(idle.begin(), idle.end(), [](Entry* l, Entry* r) { return l->seenFrame < r->seenFrame; });
  for (Entry* e : idle) {
    if (pixels_ + area <= kBudgetPixels) break;
    release(*e);
  }
  return pixels_ + area <= kBudgetPixels;
}

bool RasterCache::drawStretched(cairo_t* cr, const Entry& e, const Matrix& m, double alpha, const Rect& visible) {
  // Pixel -> the device space the pixels were made in -> local -> today's device space.
  const Matrix change = e.made.inverted().then(m);
  const double stretch = std::sqrt(std::abs(change.determinant()));
  if (!(stretch > 1 / kMaxStretch && stretch < kMaxStretch)) return false;
  const KeptPixels& p = e.pixels;
  const Matrix toDevice = Matrix::translation(std::floor(e.made.tx) + p.x0, std::floor(e.made.ty) + p.y0).then(change);
  if (p.partial && !inside(toDevice.inverted().mapRect(visible), Rect{0, 0, double(p.w), double(p.h)})) return false;
  setCairoMatrix(cr, toDevice);
  cairo_set_source_surface(cr, p.surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  cairo_set_source_rgb(cr, 0, 0, 0);
  return true;
}

bool RasterCache::reserve(std::size_t area) {
  if (!makeRoom(area)) return false;
  pixels_ += area;
  return true;
}

RasterCache::Outcome RasterCache::draw(cairo_t* cr, const DisplayObject& leaf, std::uint64_t content, const Matrix& m,
                                       const Rect& local, double alpha, const Rect& target, const Rasterize& rasterize,
                                       bool moving) {
  double wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
  int qx = int(std::lround((m.tx - wholeX) * kPhases)), qy = int(std::lround((m.ty - wholeY) * kPhases));
  if (qx == kPhases) qx = 0, wholeX += 1;
  if (qy == kPhases) qy = 0, wholeY += 1;
  const Key key{content, m.a, m.b, m.c, m.d, qx, qy};

  Entry& e = entries_[&leaf];
  if (!recordFor(e, leaf, [this](Entry& old) { release(old); })) return Outcome::Direct;
  // Drawn on the previous frame too, with another key: the leaf is animating.
  const bool changing = e.seenFrame != 0 && (e.seenFrame + 1 == frame_ || moving) && !(e.seen == key);
  const bool contentChanging = changing && e.seen.content != content;
  e.seen = key;
  e.seenFrame = frame_;

  // What of the leaf the target shows, antialiasing included; partial pixels must hold all of it.
  const Rect visible = intersected(m.mapRect(local), target);
  if (e.pixels.surface && e.key == key && e.pixels.holds(visible, wholeX, wholeY)) {
    paintPixelsAt(cr, e.pixels.surface.get(), wholeX + e.pixels.x0, wholeY + e.pixels.y0, alpha);
    return Outcome::Hit;
  }
  // Content that changes frame after frame would be rasterised twice; moving content is made once
  // and stretched until it holds still.
  if (contentChanging) {
    release(e);
    return Outcome::Direct;
  }
  if (changing && e.pixels.surface && e.key.content == content && drawStretched(cr, e, m, alpha, visible)) {
    settling_ = true;
    return Outcome::Stretched;
  }

  // Fresh pixels at the quantised phase.
  const Matrix snapped{m.a, m.b, m.c, m.d, wholeX + double(qx) / kPhases, wholeY + double(qy) / kPhases};
  // Antialiasing reaches about a pixel past the geometry; a large leaf (a zoomed-in backdrop) is kept
  // only around what the target shows, with room for scrolling and panning.
  bool partial = false;
  const Rect keep = pixelsToKeep(snapped.mapRect(local), 1, target, partial);
  const double l = keep.x, t = keep.y, w = keep.w, h = keep.h;
  release(e);
  if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide)) return Outcome::Direct;
  const std::size_t area = std::size_t(w) * std::size_t(h);
  if (area > kMaxLeafPixels || !makeRoom(area)) return Outcome::Direct;
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Outcome::Direct;
  {
    CairoPtr rc(cairo_create(surface.get()));
    rasterize(rc.get(), snapped.then(Matrix::translation(-l, -t)));
  }
  cairo_surface_flush(surface.get());
  e.pixels.take(std::move(surface), keep, wholeX, wholeY, partial);
  e.key = key;
  e.made = snapped;
  pixels_ += area;

  paintPixelsAt(cr, e.pixels.surface.get(), l, t, alpha);
  return Outcome::Made;
}

void RasterCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.owner.expired() || e.seenFrame + kKeepFrames < frame_) {
      release(e);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace frk
