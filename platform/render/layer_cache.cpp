#include "platform/render/layer_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/render/cairo_steps.h"
#include "platform/render/content_hash.h"
#include "platform/render/object_record.h"
#include "platform/render/rect_ops.h"

namespace frk {

namespace {

// A layer stretched further than this (with the fast filter) starts to show; past it the layer is made
// again at today's scale.
constexpr double kMaxStretch = 1.25;
// Room kept on the sides that the motion uncovers: as much as this many more frames of the same motion
// would show, at most a fraction of the target on each side.
constexpr double kLeadFrames = 12;
constexpr double kMaxMargin = 0.125;
constexpr int kMaxSide = 8192;
constexpr double kEpsilon = 1e-9;

bool same(const Matrix& x, const Matrix& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
bool sameLinear(const Matrix& x, const Matrix& y) { return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d; }
bool whole(double v) { return std::abs(v - std::round(v)) < kEpsilon; }

bool drawable(const Matrix& m) {
  const double det = m.determinant();
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && std::isfinite(det) && det != 0;
}

double stretchOf(const Matrix& from, const Matrix& to) {
  return std::sqrt(std::abs(from.inverted().then(to).determinant()));
}
bool stretchFits(const Matrix& from, const Matrix& to) {
  const double s = stretchOf(from, to);
  return s >= 1 / kMaxStretch && s <= kMaxStretch;
}

// What of the container's content the target shows through `m`, in the device space of `at`. The
// whole pixels around it hold all of its antialiasing.
Rect neededIn(const Matrix& at, const Matrix& m, const Rect& local, const Rect& clip) {
  return intersected(m.inverted().then(at).mapRect(clip), at.mapRect(local));
}

}  // namespace

LayerCache::~LayerCache() {
  for (auto& [c, r] : records_) release(r.layer);
  dropSpare();
}

void LayerCache::dropSpare() {
  spare_.reset();
  budget_.unreserve(std::exchange(spareSize_, 0));
}

void LayerCache::beginFrame() {
  ++frame_;
  settling_ = false;
}

CairoSurfacePtr LayerCache::takeStorage(int w, int h, std::size_t& size) {
  if (spare_ && cairo_image_surface_get_width(spare_.get()) >= w && cairo_image_surface_get_height(spare_.get()) >= h) {
    size = std::exchange(spareSize_, 0);
    return std::move(spare_);
  }
  size = std::size_t(w) * std::size_t(h);
  if (!budget_.reserve(size)) return nullptr;
  CairoSurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    budget_.unreserve(size);
    return nullptr;
  }
  return s;
}

void LayerCache::giveBack(CairoSurfacePtr storage, std::size_t size) {
  if (!storage) return;
  if (size > spareSize_) {
    // Kept for the next layer, whose first frame would otherwise pay for fresh pages.
    dropSpare();
    spare_ = std::move(storage);
    spareSize_ = size;
    spareFrame_ = frame_;
  } else {
    budget_.unreserve(size);
  }
}

void LayerCache::release(Layer& l) {
  l.opaqueView.reset();  // both read the storage's memory
  l.pixels.reset();
  giveBack(std::move(l.storage), std::exchange(l.size, 0));
}

bool LayerCache::serves(const Layer& l, const Matrix& m, const Rect& local, const Rect& clip) const {
  if (!stretchFits(l.made, m)) return false;
  const Rect need = neededIn(l.made, m, local, clip);
  return inside(need, l.area);
}

bool LayerCache::layerArea(const Matrix& at, const Matrix& prev, const Matrix& m, const Rect& local, const Rect& clip,
                           Rect& area) const {
  if (!drawable(at)) return false;
  const Rect need = neededIn(at, m, local, clip);
  if (isEmpty(need)) return false;  // nothing on the target: the plain walk culls it all for free
  // Room on the sides the motion uncovers (zooming out, panning), for the frames to come.
  const Rect before = neededIn(at, prev, local, clip);
  const double left = std::clamp((before.x - need.x) * kLeadFrames, 0.0, need.w * kMaxMargin);
  const double top = std::clamp((before.y - need.y) * kLeadFrames, 0.0, need.h * kMaxMargin);
  const double right = std::clamp((need.right() - before.right()) * kLeadFrames, 0.0, need.w * kMaxMargin);
  const double bottom = std::clamp((need.bottom() - before.bottom()) * kLeadFrames, 0.0, need.h * kMaxMargin);
  const Rect reach = at.mapRect(local);
  area =
      wholePixels(intersected(Rect{need.x - left, need.y - top, need.w + left + right, need.h + top + bottom}, reach));
  auto fits = [](const Rect& r) {
    return r.w <= kMaxSide && r.h <= kMaxSide && std::size_t(r.w) * std::size_t(r.h) <= kMaxLayerPixels;
  };
  if (!fits(area)) area = wholePixels(need);
  return fits(area);
}

bool LayerCache::makeLayer(Layer& l, const Matrix& at, const Matrix& prev, const Matrix& m, const Rect& local,
                           const Rect& clip, std::uint64_t content, const MakeLayer& make) {
  Rect area;
  if (!layerArea(at, prev, m, local, clip, area)) return false;
  const int w = int(area.w), h = int(area.h);

  // The last layer's memory is reused when it is large enough: fresh pages cost more than clearing.
  l.opaqueView.reset();
  l.pixels.reset();
  if (!(l.storage && cairo_image_surface_get_width(l.storage.get()) >= w &&
        cairo_image_surface_get_height(l.storage.get()) >= h)) {
    release(l);
    l.storage = takeStorage(w, h, l.size);
    if (!l.storage) return false;
  }
  unsigned char* data = cairo_image_surface_get_data(l.storage.get());
  const int stride = cairo_image_surface_get_stride(l.storage.get());
  cairo_surface_flush(l.storage.get());
  for (int y = 0; y < h; ++y) std::memset(data + std::size_t(y) * std::size_t(stride), 0, std::size_t(w) * 4);
  CairoSurfacePtr surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    release(l);
    return false;
  }
  bool soft = false;
  {
    CairoPtr rc(cairo_create(surface.get()));
    // A whole-pixel shift keeps the leaves' sub-pixel phases, so their kept pixels serve.
    soft = make(rc.get(), at.then(Matrix::translation(-area.x, -area.y)));
  }
  cairo_surface_flush(surface.get());
  // Opaque pixels read as RGB24 let pixman copy instead of blend.
  if (allOpaque(surface.get())) {
    l.opaqueView.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, w, h, stride));
    if (cairo_surface_status(l.opaqueView.get()) != CAIRO_STATUS_SUCCESS) l.opaqueView.reset();
  }
  l.pixels = std::move(surface);
  l.made = at;
  l.area = area;
  l.content = content;
  l.soft = soft;
  l.resamples = 0;
  return true;
}

bool LayerCache::resample(Layer& l, const Matrix& prev, const Matrix& m, const Rect& local, const Rect& clip,
                          const MakeLayer& make) {
  if (l.resamples >= kMaxResamples) return false;  // each pass softens a little more: back to the leaves
  Rect area;
  if (!layerArea(m, prev, m, local, clip, area)) return false;
  const Matrix oldToNew = Matrix::translation(l.area.x, l.area.y)
                              .then(l.made.inverted())
                              .then(m)
                              .then(Matrix::translation(-area.x, -area.y));
  // What the old pixels cover, in whole pixels of the new layer, a pixel in from their edge so that
  // smooth sampling never reads past it. The rest, if any, comes from the leaves.
  const Rect inNew = oldToNew.mapRect(Rect{0, 0, l.area.w, l.area.h});
  const bool upright = std::abs(oldToNew.b) < kEpsilon && std::abs(oldToNew.c) < kEpsilon;
  const double cl = std::max(0.0, std::ceil(inNew.x) + 1), ct = std::max(0.0, std::ceil(inNew.y) + 1);
  const double cr = std::min(area.w, std::floor(inNew.right()) - 1),
               cb = std::min(area.h, std::floor(inNew.bottom()) - 1);
  const Rect covered{cl, ct, std::max(0.0, cr - cl), std::max(0.0, cb - ct)};
  const bool whole = covered.x == 0 && covered.y == 0 && covered.w == area.w && covered.h == area.h;
  if (!upright || covered.w * covered.h < 0.5 * area.w * area.h) return false;

  const int w = int(area.w), h = int(area.h);
  std::size_t size = 0;
  CairoSurfacePtr storage = takeStorage(w, h, size);
  if (!storage) return false;
  unsigned char* data = cairo_image_surface_get_data(storage.get());
  const int stride = cairo_image_surface_get_stride(storage.get());
  CairoSurfacePtr surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    giveBack(std::move(storage), size);
    return false;
  }
  bool opaque = bool(l.opaqueView);  // smooth sampling of opaque pixels stays opaque
  {
    CairoPtr rc(cairo_create(surface.get()));
    cairo_save(rc.get());
    cairo_rectangle(rc.get(), covered.x, covered.y, covered.w, covered.h);
    cairo_clip(rc.get());
    setCairoMatrix(rc.get(), oldToNew);
    cairo_set_source_surface(rc.get(), l.pixels.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(rc.get()), CAIRO_FILTER_GOOD);
    cairo_set_operator(rc.get(), CAIRO_OPERATOR_SOURCE);  // the memory is reused: every pixel is written
    cairo_paint(rc.get());
    cairo_restore(rc.get());
    if (!whole) {
      cairo_set_fill_rule(rc.get(), CAIRO_FILL_RULE_EVEN_ODD);
      cairo_rectangle(rc.get(), 0, 0, area.w, area.h);
      cairo_rectangle(rc.get(), covered.x, covered.y, covered.w, covered.h);
      cairo_clip(rc.get());
      cairo_set_operator(rc.get(), CAIRO_OPERATOR_CLEAR);
      cairo_paint(rc.get());
      cairo_set_operator(rc.get(), CAIRO_OPERATOR_OVER);
      make(rc.get(), m.then(Matrix::translation(-area.x, -area.y)));
    }
  }
  cairo_surface_flush(surface.get());
  if (!whole) opaque = opaque && allOpaque(surface.get());
  const int resamples = l.resamples + 1;
  release(l);
  l.storage = std::move(storage);
  l.size = size;
  l.pixels = std::move(surface);
  if (opaque) {
    l.opaqueView.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, w, h, stride));
    if (cairo_surface_status(l.opaqueView.get()) != CAIRO_STATUS_SUCCESS) l.opaqueView.reset();
  }
  l.made = m;
  l.area = area;
  l.soft = true;
  l.resamples = resamples;
  return true;
}

bool LayerCache::composite(cairo_t* cr, const Layer& l, const Matrix& m, double alpha) const {
  // Layer pixel -> device space at `made` -> the container's space -> today's device space.
  const Matrix toDevice = Matrix::translation(l.area.x, l.area.y).then(l.made.inverted()).then(m);
  const bool exact = std::abs(toDevice.a - 1) < kEpsilon && std::abs(toDevice.b) < kEpsilon &&
                     std::abs(toDevice.c) < kEpsilon && std::abs(toDevice.d - 1) < kEpsilon && whole(toDevice.tx) &&
                     whole(toDevice.ty);
  cairo_surface_t* source = l.opaqueView ? l.opaqueView.get() : l.pixels.get();
  if (exact) {
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, source, std::round(toDevice.tx), std::round(toDevice.ty));
  } else {
    setCairoMatrix(cr, toDevice);
    cairo_set_source_surface(cr, source, 0, 0);
    // The fast filter costs half of the smooth one over a screenful; it is only seen while moving.
    const double painted = l.area.w * l.area.h * std::abs(toDevice.determinant());
    cairo_pattern_set_filter(cairo_get_source(cr), painted <= kSmoothPixels ? CAIRO_FILTER_GOOD : CAIRO_FILTER_FAST);
  }
  cairo_paint_with_alpha(cr, alpha);
  cairo_set_source_rgb(cr, 0, 0, 0);  // the pattern must not outlive the pixels
  return !exact;
}

LayerCache::Outcome LayerCache::draw(cairo_t* cr, const DisplayObject& c, const Matrix& m, double alpha,
                                     const Rect& clip, const MakeLayer& make) {
  Record& r = records_[&c];
  if (!recordFor(r, c, [this](Record& old) { release(old.layer); })) return Outcome::Declined;
  const bool moved = r.seenFrame != 0 && r.seenFrame + 1 == frame_ && !same(r.seen, m);
  const Matrix prev = r.seen;
  r.seen = m;
  r.seenFrame = frame_;
  Layer& l = r.layer;
  if (!moved) {
    release(l);  // held still (or first seen): drawn afresh, sharp
    return Outcome::Declined;
  }
  // Whole-pixel moves reuse every leaf's kept pixels exactly; a layer only pays off once it exists.
  const bool wholeMove = sameLinear(prev, m) && whole(m.tx - prev.tx) && whole(m.ty - prev.ty);
  if (wholeMove && !l.pixels) return Outcome::Declined;

  const auto content = subtreeContent(c);
  if (!content || !content->bounds) {
    release(l);
    return Outcome::Declined;
  }
  // Content that changes frame after frame would make a layer every frame: drawn leaf by leaf instead.
  const bool changed = r.contentFrame != 0 && r.contentFrame + 1 == frame_ && r.content != content->hash;
  const bool changing = changed && r.contentChangedFrame + 1 == frame_;
  if (changed) r.contentChangedFrame = frame_;
  r.content = content->hash;
  r.contentFrame = frame_;
  if (changing) {
    release(l);
    return Outcome::Declined;
  }

  const Rect& local = *content->bounds;
  bool made = false;
  if (!(l.pixels && l.content == content->hash && serves(l, m, local, clip))) {
    if (wholeMove) {
      release(l);
      return Outcome::Declined;
    }
    // Stretched too far or moved past its edge: resampled, with what it lacks drawn from the leaves,
    // far cheaper than drawing it all from them. Otherwise drawn where the leaves' kept pixels are: the
    // layer's own matrix after a change inside it, the previous frame's when motion starts; else at
    // today's matrix, the leaves stretched.
    if (l.pixels && l.content == content->hash) made = resample(l, prev, m, local, clip, make);
    else if (l.pixels && stretchFits(l.made, m)) made = makeLayer(l, l.made, prev, m, local, clip, content->hash, make);
    else if (!l.pixels && stretchFits(prev, m)) made = makeLayer(l, prev, prev, m, local, clip, content->hash, make);
    if (!made) made = makeLayer(l, m, prev, m, local, clip, content->hash, make);
    if (!made) {
      release(l);
      return Outcome::Declined;
    }
  }
  l.usedFrame = frame_;
  const bool stretched = composite(cr, l, m, alpha);
  if (stretched || l.soft) settling_ = true;
  return made ? Outcome::Made : stretched ? Outcome::Stretched : Outcome::Hit;
}

bool LayerCache::mayTake(const DisplayObject& c, const Matrix& m) const {
  const Record* found = recordOf(records_, c);
  if (!found) return false;
  const Record& r = *found;
  if (!(r.seenFrame != 0 && r.seenFrame + 1 == frame_ && !same(r.seen, m))) return false;
  const bool wholeMove = sameLinear(r.seen, m) && whole(m.tx - r.seen.tx) && whole(m.ty - r.seen.ty);
  return !(wholeMove && !r.layer.pixels);
}

void LayerCache::endFrame() {
  if (spare_ && spareFrame_ + kKeepSpareFrames < frame_) dropSpare();
  for (auto it = records_.begin(); it != records_.end();) {
    Record& r = it->second;
    if (r.layer.pixels && r.layer.usedFrame != frame_) release(r.layer);
    // Only the previous frame's matrix matters; older records are dropped.
    if (r.owner.expired() || (!r.layer.pixels && r.seenFrame + 1 < frame_)) {
      release(r.layer);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t LayerCache::layers() const {
  return std::size_t(
      std::count_if(records_.begin(), records_.end(), [](const auto& e) { return bool(e.second.layer.pixels); }));
}

std::size_t LayerCache::pixels() const {
  std::size_t n = spareSize_;
  for (const auto& [c, r] : records_) n += r.layer.size;
  return n;
}

}  // namespace frk
