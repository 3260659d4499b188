#include "platform/render/flat_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/container.h"
#include "platform/render/cairo_steps.h"
#include "platform/render/content_hash.h"
#include "platform/render/object_record.h"
#include "platform/render/rect_ops.h"

namespace frk {

namespace {

constexpr int kMaxSide = 4096;
// Sub-pixel positions closer than this are the same: a container scrolled by whole pixels gathers
// rounding noise in its translation.
constexpr double kPhaseTolerance = 1e-6;
// Antialiasing reaches about a pixel past the geometry.
constexpr double kBleed = 1;
// What one composite costs beyond its pixels, in pixels: flattening pays off when the leaves' composites
// together cost more than the one of the flattened pixels.
constexpr double kCompositeOverheadPixels = 64.0 * 64.0;

bool onTarget(const Rect& local, const Matrix& m, const Rect& clip) {
  return expanded(m.mapRect(local), kBleed).intersects(clip);
}

// The shown leaves under a container, counted (up to one past `maxLeaves`) and bounded in its space,
// without the cost of fingerprinting them. False for a bitmap or too many leaves.
bool glance(const Container& c, const Matrix& toRoot, std::size_t maxLeaves, std::size_t& leaves,
            std::optional<Rect>& bounds) {
  for (const DisplayPtr& child : c.children()) {
    if (!child->visible() || child->alpha() <= 0) continue;
    const Matrix m = child->matrix().then(toRoot);
    switch (child->type()) {
      case NodeType::Bitmap: return false;
      case NodeType::Shape:
      case NodeType::Text:
        if (auto own = child->ownBounds()) {
          const Rect r = m.mapRect(*own);
          bounds = bounds ? bounds->united(r) : r;
          if (++leaves > maxLeaves) return false;
        }
        break;
      case NodeType::Container:
      case NodeType::Clip:
        if (!glance(static_cast<const Container&>(*child), m, maxLeaves, leaves, bounds)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

FlatCache::Key FlatCache::keyOf(std::uint64_t content, const Matrix& m, double& wholeX, double& wholeY) {
  wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
  Key key{content, m.a, m.b, m.c, m.d, m.tx - wholeX, m.ty - wholeY};
  if (key.phaseX > 1 - kPhaseTolerance) key.phaseX = 0, wholeX += 1;
  if (key.phaseY > 1 - kPhaseTolerance) key.phaseY = 0, wholeY += 1;
  return key;
}

bool FlatCache::Key::operator==(const Key& o) const {
  return content == o.content && a == o.a && b == o.b && c == o.c && d == o.d &&
         std::abs(phaseX - o.phaseX) < kPhaseTolerance && std::abs(phaseY - o.phaseY) < kPhaseTolerance;
}

FlatCache::~FlatCache() {
  for (auto& [c, r] : records_) release(r);
}

void FlatCache::beginFrame() { ++frame_; }

void FlatCache::release(Record& r) {
  r.opaqueView.reset();  // reads the pixels' memory
  budget_.unreserve(r.pixels.area);
  pixels_ -= std::min(r.pixels.area, pixels_);
  r.pixels = {};
}

bool FlatCache::makeRoom(std::size_t area) {
  std::vector<Record*> idle;
  for (auto& [c, r] : records_)
    if (r.pixels.surface && r.usedFrame < frame_) idle.push_back(&r);
  std::sort(idle.begin(), idle.end(), [](Record* l, Record* r) { return l->usedFrame < r->usedFrame; });
  auto next = idle.begin();
  while (pixels_ + area > kMaxHeldPixels && next != idle.end()) release(**next++);
  if (pixels_ + area > kMaxHeldPixels) return false;
  while (!budget_.reserve(area)) {
    if (next == idle.end()) return false;
    release(**next++);
  }
  return true;
}

void FlatCache::composite(cairo_t* cr, const Record& r, double wholeX, double wholeY, double alpha) const {
  paintPixelsAt(cr, r.opaqueView ? r.opaqueView.get() : r.pixels.surface.get(), wholeX + r.pixels.x0,
                wholeY + r.pixels.y0, alpha);
}

bool FlatCache::make(Record& r, const Key& key, const Matrix& m, double wholeX, double wholeY, const Rect& clip,
                     std::size_t leaves, double leafArea, const Flatten& flatten, bool& keep) {
  bool partial = false;
  const Rect px = pixelsToKeep(m.mapRect(*r.bounds), kBleed, clip, partial);
  const double l = px.x, t = px.y, w = px.w, h = px.h;
  if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide)) return false;
  const std::size_t area = std::size_t(w) * std::size_t(h);
  if (area > kMaxPixels) return false;
  // Far-apart small leaves would make large, mostly empty pixels that cost more than the leaves.
  const double leafPixels = leafArea * std::abs(m.determinant()) + double(leaves) * kCompositeOverheadPixels;
  if (double(area) > leafPixels) return false;
  if (!makeRoom(area)) return false;
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    budget_.unreserve(area);
    return false;
  }
  {
    CairoPtr fc(cairo_create(surface.get()));
    // A whole-pixel shift keeps every leaf's sub-pixel phase, so the leaves' kept pixels serve.
    keep = flatten(fc.get(), m.then(Matrix::translation(-l, -t)));
  }
  cairo_surface_flush(surface.get());
  r.opaqueView = opaqueView(surface.get());
  r.pixels.take(std::move(surface), px, wholeX, wholeY, partial);
  r.key = key;
  pixels_ += area;
  return true;
}

FlatCache::Outcome FlatCache::draw(cairo_t* cr, const DisplayObject& c, const Matrix& m, double alpha, const Rect& clip,
                                   const Flatten& flatten) {
  if (c.type() != NodeType::Container && c.type() != NodeType::Clip) return Outcome::Declined;
  Record& r = records_[&c];
  if (!recordFor(r, c, [this](Record& old) { release(old); })) return Outcome::Declined;
  r.visitFrame = frame_;
  if (frame_ < r.waitUntil) return Outcome::Declined;
  const auto wait = [&](int frames) {
    release(r);
    r.steady = 0;
    r.waitUntil = frame_ + std::uint64_t(frames);
    return Outcome::Declined;
  };
  const auto& container = static_cast<const Container&>(c);
  if (!r.boundsKnown) {
    std::size_t leaves = 0;
    std::optional<Rect> bounds;
    if (!glance(container, Matrix{}, kMaxLeaves, leaves, bounds) || leaves < 2) return wait(kRecheckFrames);
    r.bounds = bounds;
    r.boundsKnown = true;
  }
  if (!r.bounds || !onTarget(*r.bounds, m, clip)) {
    r.steady = 0;
    return Outcome::Unseen;
  }

  const auto content = subtreeContent(c, kMaxLeaves);
  if (!content || content->leaves < 2 || !content->bounds) {
    r.boundsKnown = false;
    return wait(kRecheckFrames);
  }
  r.bounds = content->bounds;
  if (!onTarget(*r.bounds, m, clip)) {
    r.steady = 0;
    return Outcome::Unseen;
  }

  double wholeX = 0, wholeY = 0;
  const Key key = keyOf(content->hash, m, wholeX, wholeY);
  const bool lastFrameToo = r.seenFrame != 0 && r.seenFrame + 1 == frame_;
  const bool same = lastFrameToo && r.seen == key;
  r.seen = key;
  r.seenFrame = frame_;
  // Changed since the last frame (animating, fading, zooming by sub-pixel steps): flattening it would
  // be wasted, and fingerprinting it again soon too.
  if (lastFrameToo && !same) return wait(kQuietFrames);
  r.steady = same ? r.steady + 1 : 1;

  const Rect visible = intersected(expanded(m.mapRect(*r.bounds), kBleed), clip);
  if (r.pixels.surface && r.key == key && r.pixels.holds(visible, wholeX, wholeY)) {
    r.usedFrame = frame_;
    composite(cr, r, wholeX, wholeY, alpha);
    return Outcome::Hit;
  }
  release(r);
  if (r.steady < kSteadyFrames) return Outcome::Declined;
  bool keep = true;
  if (!make(r, key, m, wholeX, wholeY, clip, content->leaves, content->leafArea, flatten, keep))
    return wait(kRecheckFrames);
  r.usedFrame = frame_;
  composite(cr, r, wholeX, wholeY, alpha);
  if (!keep) release(r);
  return Outcome::Made;
}

bool FlatCache::mayTake(const DisplayObject& c, const Matrix& m) const {
  const Record* found = recordOf(records_, c);
  if (!found) return false;
  const Record& r = *found;
  // Hit needs pixels made at this scale and sub-pixel phase (the content is not fingerprinted here);
  // Made needs kSteadyFrames frames in a row, the last of them the previous one.
  double wholeX = 0, wholeY = 0;
  const bool keptFits = r.pixels.surface && r.key == keyOf(r.key.content, m, wholeX, wholeY);
  const bool steadied = r.seenFrame != 0 && r.seenFrame + 1 == frame_ && r.steady + 1 >= kSteadyFrames;
  return frame_ >= r.waitUntil && (keptFits || steadied);
}

void FlatCache::shown(const DisplayObject& c) {
  auto it = records_.find(&c);
  if (it != records_.end()) it->second.boundsKnown = false;
}

void FlatCache::endFrame() {
  for (auto it = records_.begin(); it != records_.end();) {
    Record& r = it->second;
    if (r.pixels.surface && r.usedFrame + kKeepFrames < frame_) release(r);
    if (r.owner.expired() || r.visitFrame + kKeepFrames < frame_) {
      release(r);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t FlatCache::entries() const {
  return std::size_t(
      std::count_if(records_.begin(), records_.end(), [](const auto& e) { return bool(e.second.pixels.surface); }));
}

}  // namespace frk
