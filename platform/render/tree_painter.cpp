/*
 * Paints a display tree by recursion: drawObject() settles visibility, occlusion and the matrix,
 * then tries a kept layer, then flattened pixels, then drawWalked(), which reaches the children
 * again through drawContent(). Leaves are tested against clip_ and counted by reached(), then come
 * from the raster cache or are drawn straight to cairo. clip_ is shared by culling, caches and
 * groups: beginGroup() narrows it and endGroup() brings the outer one back, so the two must pair
 * up. In plan mode the same walk runs, but shapes end in planShape() and cairo is left alone.
 */
#include "platform/render/tree_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/cairo_steps.h"
#include "platform/render/content_hash.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/draw_budget.h"
#include "platform/render/rect_ops.h"
#include "platform/render/shape_draw.h"
#include "platform/render/text_layout.h"

namespace frk {

namespace {

// Antialiasing reaches about a pixel past the geometry.
constexpr double kBleed = 1;
// Past this many drawn leaves an alpha container is grouped without comparing them all.
constexpr std::size_t kMaxCompared = 48;

// Finite entries can still multiply to an infinite determinant, so it is tested as well. NaN would
// pass `det != 0`, which is why the finite test is needed beside it.
bool drawable(const Matrix& m) {
  const double det = m.determinant();
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && std::isfinite(det) && det != 0;
}

// The colour's own alpha byte is multiplied by `alpha`: 0x80FF0000 at 0.5 gives full red at 128 /
// 255 * 0.5, about 0.25. The colour channels stay unmultiplied, as cairo expects here.
void setRgba(cairo_t* cr, std::uint32_t argb, double alpha) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                        (argb >> 24) / 255.0 * alpha);
}

// Half of a stroke lies on each side of its path, so a width of 4 adds 2 to the bounds. A path
// without bounds gives nullopt, stroke or not.
std::optional<Rect> partBounds(const ShapePart& p) {
  auto b = p.path.bounds();
  if (b && p.stroke) b = expanded(*b, p.stroke->width / 2);
  return b;
}

// Whether drawing the shape's paints one by one at reduced alpha would show one through another.
bool paintsOverlap(const Shape& s) {
  // Holds the bounds of the parts passed so far, which are known not to touch one another.
  std::vector<Rect> seen;
  for (const ShapePart& p : s.parts()) {
    if (!p.fill && !p.stroke) continue;
    // The inner half of a stroke lies over the fill of its own part, so one such part is enough.
    if (p.fill && p.stroke) return true;
    if (seen.size() >= kMaxCompared) return true;  // too many to compare pairwise: grouped all the same
    auto b = partBounds(p);
    if (!b) continue;
    for (const Rect& r : seen)
      if (r.intersects(*b)) return true;
    seen.push_back(*b);
  }
  return false;
}

// Works in the field's local space, so the field's matrix must already be set on `cr`. Callers
// that pass an alpha below 1 must not have both a background and text, or the background would
// show through the glyphs.
void drawTextContent(cairo_t* cr, const text::TextLayout& text, const TextField& t, double alpha) {
  const Rect box = t.ownBounds().value_or(Rect{});
  if (t.background()) {
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    setRgba(cr, t.backgroundColor(), alpha);
    cairo_fill(cr);
  }
  // An empty field is done once its background is filled; no layout is made for it.
  if (t.text().empty()) return;
  PangoLayout* layout = text.layoutFor(t);
  const Point origin = text.layoutOrigin(t);
  const Rect ink = text.inkBounds(t);
  // Text never shows outside its box; the clip is only paid for when the ink reaches past it.
  const bool clip = ink.x < box.x || ink.y < box.y || ink.right() > box.right() || ink.bottom() > box.bottom();
  // The save keeps this clip from staying on `cr` for whatever is drawn next.
  if (clip) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
  }
  setRgba(cr, t.format().color, alpha);
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout);
  if (clip) cairo_restore(cr);
}

// One solid rectangle fills as fast as its kept pixels would be copied.
bool cheapToDraw(const Shape& s) {
  if (s.parts().size() != 1) return false;
  const ShapePart& p = s.parts().front();
  // Five ops hold a rectangle either as a move, three lines and a close, or as a move and four
  // lines. Curves are ruled out whatever the count.
  return !p.stroke && p.fill && p.fill->kind == Paint::Kind::Solid && p.path.ops().size() <= 5 &&
         std::none_of(p.path.ops().begin(), p.path.ops().end(),
                      [](PathOp op) { return op == PathOp::Quad || op == PathOp::Cubic; });
}

}  // namespace

TreePainter::TreePainter(cairo_t* cr, Trace& trace, const BitmapData* target, RasterCache* cache, LayerCache* layers,
                         FlatCache* flats, MaskScratch* masks)
    : cr_(cr),
      trace_(trace),
      target_(target),
      cache_(cache),
      layers_(cache ? layers : nullptr),
      flats_(cache ? flats : nullptr),
      masks_(masks ? masks : &ownMasks_) {
  cairo_save(cr_);
  // With the identity matrix set, the clip read next is in device pixels, the space all culling is
  // done in.
  cairo_identity_matrix(cr_);
  clip_ = deviceClip(cr_);
  prepareForArt(cr_);
}

// Pairs with the save in the constructor, so a group left open at this point would unbalance the
// caller's context.
TreePainter::~TreePainter() { cairo_restore(cr_); }

// Kept pixels are made at full alpha by the callers' `rasterize`, and `alpha` is handed to the
// cache apart from them. On false nothing has been painted and the caller must draw the leaf
// itself.
bool TreePainter::drawCached(const DisplayObject& leaf, std::uint64_t content, const Matrix& m, const Rect& local,
                             double alpha, const RasterCache::Rasterize& rasterize) {
  if (!cache_) return false;
  switch (cache_->draw(cr_, leaf, content, m, local, alpha, clip_, rasterize, moving_)) {
    case RasterCache::Outcome::Direct: return false;
    case RasterCache::Outcome::Hit: ++stats_.cacheHits; return true;
    case RasterCache::Outcome::Made: ++stats_.cacheMade; return true;
    case RasterCache::Outcome::Stretched: ++stats_.stretched; return true;
  }
  return false;
}

// `device` is set even when the answer is false. The bleed keeps edge pixels: with a clip starting
// at x = 0, a leaf ending at -0.5 still counts as on target.
bool TreePainter::onTarget(const Rect& local, const Matrix& m, Rect& device) const {
  device = m.mapRect(local);
  return expanded(device, kBleed).intersects(clip_);
}

// Call it once per leaf, since each call moves a counter. survey() uses onTarget() instead, so
// looking ahead does not count leaves twice.
bool TreePainter::reached(const Rect& local, const Matrix& m, Rect& device) {
  if (!onTarget(local, m, device)) {
    ++stats_.culled;
    return false;
  }
  ++stats_.drawn;
  return true;
}

// Layer, flat and occluded counts are not added: the painters made here get no layers, flats or
// occluder, so theirs stay zero.
void TreePainter::addLeaves(const RenderStats& sub) {
  stats_.drawn += sub.drawn, stats_.culled += sub.culled, stats_.groups += sub.groups;
  stats_.cacheHits += sub.cacheHits, stats_.cacheMade += sub.cacheMade, stats_.stretched += sub.stretched;
}

// `alpha` is the product of the ancestors' alphas, without the object's own.
void TreePainter::drawObject(const DisplayObject& o, const Matrix& parentToDevice, double alpha) {
  if (!o.visible() || o.alpha() <= 0 || (plan_ && plan_->ended())) return;
  const bool container = o.type() == NodeType::Container || o.type() == NodeType::Clip;
  if (occluder_) {
    if (&o == occluder_) {
      occluder_ = nullptr;
    } else if (!container || !static_cast<const Container&>(o).contains(occluder_)) {
      ++stats_.occluded;
      return;  // painted over by the occluder
    }
  }
  // The object's own transform applies first, then its parent's.
  const Matrix m = o.matrix().then(parentToDevice);
  if (!drawable(m)) return;  // squashed flat: nothing shows
  if (plan_) {
    // What a layer or flattened pixels would draw is beyond the plan.
    if (container && ((layers_ && layers_->mayTake(o, m)) || (flats_ && flats_->mayTake(o, m)))) plan_->end();
    if (!plan_->ended()) drawWalked(o, m, alpha);
    return;
  }
  // Layers and flats take the full product of alphas, while drawWalked() takes the parent's and
  // multiplies by the object's itself. Passing the product there would apply it twice.
  if (container && layers_ && drawLayer(o, m, alpha * o.alpha())) {
    occluder_ = nullptr;  // whatever it held, the occluder included, is painted
    return;
  }
  const auto flat = container && flats_ ? drawFlat(o, m, alpha * o.alpha()) : FlatCache::Outcome::Declined;
  if (flat == FlatCache::Outcome::Hit || flat == FlatCache::Outcome::Made) {
    occluder_ = nullptr;
    return;
  }
  // Leaves painted by nested layers and flats also raise this count, through addLeaves(), so it
  // tells whether anything below showed.
  const int drawnBefore = stats_.drawn;
  drawWalked(o, m, alpha);
  // Its bounds as last fingerprinted said it missed the target, but some of it showed.
  if (flat == FlatCache::Outcome::Unseen && stats_.drawn != drawnBefore) flats_->shown(o);
}

void TreePainter::drawWalked(const DisplayObject& o, const Matrix& m, double alpha) {
  const bool container = o.type() == NodeType::Container || o.type() == NodeType::Clip;
  // Two overlapping children at 0.5 each would cover 0.75 where they meet and let the lower one
  // show. Only then is the cost of a group paid; otherwise the alpha is passed down to the leaves.
  if (container && o.alpha() < 1) {
    Coverage cov;
    survey(o, m, cov);
    // No leaf reaches the target, so the subtree is left without being walked, and its leaves are
    // not counted as culled.
    if (cov.rects.empty()) return;
    if (cov.overlap) {
      drawGrouped(o, m, alpha * o.alpha(), cov.bounds);
      return;
    }
  }
  drawContent(o, m, alpha * o.alpha());
}

bool TreePainter::drawLayer(const DisplayObject& c, const Matrix& m, double alpha) {
  const auto outcome = layers_->draw(cr_, c, m, alpha, clip_, [&](cairo_t* layer, const Matrix& at) {
    // The inner painter has no layers or flats, so containers nested in this one are drawn plainly
    // into it. It shares the budget and mask scratch of its owner.
    TreePainter sub(layer, trace_, nullptr, cache_, nullptr, nullptr, masks_);
    sub.budget_ = budget_;
    sub.moving_ = true;
    // The content goes in at full alpha, since the container's alpha is given to the cache with
    // the call.
    sub.drawContent(c, at, 1.0);
    addLeaves(sub.stats());
    // True reports that some leaf was stretched; the callback in drawFlat() answers the other way
    // round.
    return sub.stats().stretched > 0;
  });
  if (outcome == LayerCache::Outcome::Declined) return false;
  ++stats_.layers;
  if (outcome == LayerCache::Outcome::Made) ++stats_.layersMade;
  return true;
}

FlatCache::Outcome TreePainter::drawFlat(const DisplayObject& c, const Matrix& m, double alpha) {
  const auto outcome = flats_->draw(cr_, c, m, alpha, clip_, [&](cairo_t* flat, const Matrix& at) {
    TreePainter sub(flat, trace_, nullptr, cache_, nullptr, nullptr, masks_);
    sub.budget_ = budget_;
    sub.drawContent(c, at, 1.0);
    addLeaves(sub.stats());
    // True only when every leaf was drawn without stretching.
    return sub.stats().stretched == 0;
  });
  if (outcome == FlatCache::Outcome::Hit || outcome == FlatCache::Outcome::Made) ++stats_.flats;
  if (outcome == FlatCache::Outcome::Made) ++stats_.flatsMade;
  // Hit and Made mean the subtree is painted; on the other outcomes the caller still has to walk
  // it.
  return outcome;
}

void TreePainter::drawContent(const DisplayObject& o, const Matrix& m, double alpha) {
  // Tested again because callers may come here directly with a matrix that drawObject() has not
  // checked.
  if (!drawable(m)) return;
  switch (o.type()) {
    case NodeType::Shape: drawShape(static_cast<const Shape&>(o), m, alpha); break;
    case NodeType::Text: drawText(static_cast<const TextField&>(o), m, alpha); break;
    case NodeType::Bitmap: drawBitmap(static_cast<const Bitmap&>(o), m, alpha); break;
    case NodeType::Container:
    case NodeType::Clip:
      for (const DisplayPtr& child : static_cast<const Container&>(o).children()) drawObject(*child, m, alpha);
      break;
  }
}

// Collects the device rectangles of the leaves that would draw, and whether any two overlap.
void TreePainter::survey(const DisplayObject& o, const Matrix& m, Coverage& cov) const {
  if (o.type() == NodeType::Container || o.type() == NodeType::Clip) {
    for (const DisplayPtr& child : static_cast<const Container&>(o).children()) {
      // The same tests as in drawObject(), so that what is surveyed matches what would be painted.
      if (!child->visible() || child->alpha() <= 0) continue;
      const Matrix cm = child->matrix().then(m);
      if (drawable(cm)) survey(*child, cm, cov);
    }
    return;
  }
  auto own = o.ownBounds();
  Rect device;
  if (!own || !onTarget(*own, m, device)) return;
  if (!cov.overlap) {
    // With 48 rectangles held, the 49th leaf settles the matter as an overlap.
    if (cov.rects.size() >= kMaxCompared) cov.overlap = true;
    for (const Rect& r : cov.rects)
      if (r.intersects(device)) {
        cov.overlap = true;
        break;
      }
  }
  // Bounds keep growing after an overlap is found, because the group must cover every leaf. The
  // first rectangle replaces the default one instead of being joined to it.
  cov.bounds = cov.rects.empty() ? device : cov.bounds.united(device);
  cov.rects.push_back(device);
}

Rect TreePainter::groupArea(const Rect& deviceBounds) const {
  // Whole pixels keep the clip's edge from being antialiased, which would fade the group's border.
  return wholePixels(intersected(expanded(deviceBounds, kBleed), clip_));
}

void TreePainter::beginGroup(const Rect& deviceBounds) {
  const Rect area = groupArea(deviceBounds);
  // The clip is narrowed in plan mode too, so leaves inside a group are culled as they would be
  // when painting.
  outerClips_.push_back(clip_);
  clip_ = area;
  ++stats_.groups;
  if (plan_) return;
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, area.x, area.y, area.w, area.h);
  cairo_clip(cr_);
  // The group surface is as large as the clip, so it only covers what is drawn.
  cairo_push_group(cr_);
}

void TreePainter::endGroup(double alpha) {
  clip_ = outerClips_.back();
  outerClips_.pop_back();
  if (plan_) return;
  // The finished group becomes the source and is painted once, so alpha acts on the combined
  // image. The restore then drops the group's clip and source.
  cairo_pop_group_to_source(cr_);
  cairo_identity_matrix(cr_);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void TreePainter::drawGrouped(const DisplayObject& o, const Matrix& m, double alpha, const Rect& deviceBounds) {
  beginGroup(deviceBounds);
  // Full alpha inside, as endGroup() applies it; 0.5 in both places would come out as 0.25.
  drawContent(o, m, 1.0);
  endGroup(alpha);
}

void TreePainter::drawShape(const Shape& s, const Matrix& m, double alpha) {
  const auto own = s.ownBounds();
  Rect device;
  if (!own || !reached(*own, m, device)) return;
  if (plan_) return planShape(s, m, *own, device, alpha);
  // A shape is offered to the cache before any group is considered, since pixels made at full
  // alpha already hold its paints combined.
  if (!cheapToDraw(s) && drawCached(s, contentHash(s), m, *own, alpha, [&](cairo_t* c, const Matrix& at) {
        prepareForArt(c);
        drawShapeParts(c, s, at, 1.0, *budget_, *masks_);
      }))
    return;
  if (alpha < 1 && paintsOverlap(s)) {
    beginGroup(device);
    drawShapeParts(cr_, s, m, 1.0, *budget_, *masks_);
    endGroup(alpha);
    return;
  }
  drawShapeParts(cr_, s, m, alpha, *budget_, *masks_);
}

// Follows the choices of drawShape() in the same order, and must change with it. Kept pixels need
// no work, fresh ones are added to the plan, and a direct drawing is recorded by its work.
void TreePainter::planShape(const Shape& s, const Matrix& m, const Rect& local, const Rect& device, double alpha) {
  if (!cheapToDraw(s) && cache_) {
    RasterCache::Fresh fresh;
    switch (cache_->plan(s, contentHash(s), m, local, clip_, moving_, fresh)) {
      case RasterCache::Planned::Kept: return;
      case RasterCache::Planned::Fresh: plan_->addFresh(s, fresh); return;
      case RasterCache::Planned::Direct: break;
    }
  }
  // An overlapping shape would be drawn inside a group, so its work is measured over that smaller
  // area.
  const Rect area = alpha < 1 && paintsOverlap(s) ? groupArea(device) : clip_;
  plan_->addDrawn(shapeDrawWork(s, m, area));
}

void TreePainter::drawText(const TextField& t, const Matrix& m, double alpha) {
  // Text is laid out by Pango, which is not for other threads: its pixels are made as it is painted.
  if ((t.text().empty() && !t.background()) || plan_) return;
  const auto own = t.ownBounds();
  Rect device;
  if (!own || !reached(*own, m, device)) return;
  // A field with only a background skips the cache, as it is a single rectangle fill.
  if (!t.text().empty() && drawCached(t, contentHash(t), m, *own, alpha, [this, &t](cairo_t* c, const Matrix& at) {
        prepareForArt(c);
        setCairoMatrix(c, at);
        drawTextContent(c, text_, t, 1.0);
      }))
    return;
  // Only a background under text can show through it; either one alone takes the alpha directly.
  if (alpha < 1 && t.background() && !t.text().empty()) {
    beginGroup(device);
    setCairoMatrix(cr_, m);
    drawTextContent(cr_, text_, t, 1.0);
    endGroup(alpha);
    return;
  }
  setCairoMatrix(cr_, m);
  drawTextContent(cr_, text_, t, alpha);
}

// `copy` and `surface` are declared here so that they last until the source is replaced at the
// end.
void TreePainter::drawBitmap(const Bitmap& b, const Matrix& m, double alpha) {
  const BitmapDataPtr& data = b.bitmapData();
  if (!data || !data->valid() || plan_) return;
  Rect device;
  if (!reached(Rect{0, 0, double(data->width()), double(data->height())}, m, device)) return;
  // Reading the pixels being written would smear them.
  BitmapDataPtr copy = data.get() == target_ && !ownSources_ ? data->clone() : nullptr;
  // With ownSources_ the surface is a copy already, so no clone is made for the target's own
  // pixels.
  CairoSurfacePtr surface = ownSources_ ? ownedCopy(*data) : sourceSurface(copy ? *copy : *data);
  if (!surface) return;
  CairoPatternPtr pattern(cairo_pattern_create_for_surface(surface.get()));
  cairo_pattern_set_filter(pattern.get(), b.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  // Padding keeps scaled edges from fading into transparency; the rectangle gives the edge.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  setCairoMatrix(cr_, m);
  cairo_set_source(cr_, pattern.get());
  cairo_rectangle(cr_, 0, 0, data->width(), data->height());
  if (alpha >= 1) {
    cairo_fill(cr_);
  } else {
    // cairo_fill() takes no alpha, so the rectangle becomes a clip and the source is painted
    // through it. The restore removes that clip.
    cairo_save(cr_);
    cairo_clip(cr_);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
  }
  // The pattern must not outlive the pixels it reads.
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

}  // namespace frk
