/*
 * Measures and fits a text box lazily: a change that affects layout drops the cached extent, the
 * fitted box and the renderer's layout together, and the next size query works them out again. The
 * text sits either in the field's own string or in a shared one, and setting one empties the
 * other.
 */
#include "platform/display/text_field.h"

#include <algorithm>
#include <cmath>

namespace frk {

void TextField::invalidate() {
  extent_.reset();
  fitted_ = false;
  layoutCache_.reset();
  changed();
}

void TextField::setText(std::string t) {
  if (t == text()) return;
  text_ = std::move(t);
  shared_.reset();
  invalidate();
}

void TextField::shareText(std::shared_ptr<const std::string> t) {
  if (!t) return setText({});
  if (*t == text()) return;
  text_.clear();
  shared_ = std::move(t);
  invalidate();
}

void TextField::setFormat(const TextFormat& f) { update(format_, f); }

void TextField::setEmbedFonts(bool e) { update(embed_, e); }

void TextField::setBoxSize(double w, double h) {
  // A non-finite size leaves the old box in place.
  if (!std::isfinite(w) || !std::isfinite(h)) return;
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
  invalidate();
}

void TextField::setWordWrap(bool w) { update(wrap_, w); }

void TextField::setMultiline(bool m) { update(multiline_, m); }

void TextField::setAutoSize(AutoSize a) { update(autoSize_, a); }

void TextField::setBackground(bool on, std::uint32_t argb) {
  background_ = on;
  bgColor_ = argb;
  // The background plays no part in the fit, so the measurements are kept.
  changed();
}

TextExtent TextField::textExtent() const {
  if (!extent_) extent_ = measurer_->measure(*this);
  return *extent_;
}

// Auto-size keeps the box's anchor edge: the left edge for Left, the centre for Center. Text fields in
// our art are placed by their box's origin, so the anchor shifts the box inside local space.
void TextField::refit() const {
  if (fitted_) return;
  fitW_ = w_;
  fitH_ = h_;
  if (autoSize_ != AutoSize::None) {
    const TextExtent e = textExtent();
    fitH_ = e.height + 2 * kGutter;
    // Text measured 50 wide gives a box of 54; with word wrap the set width stays.
    if (!wrap_) fitW_ = e.width + 2 * kGutter;
  }
  fitted_ = true;
}

double TextField::boxWidth() const {
  refit();
  return fitW_;
}

double TextField::boxHeight() const {
  refit();
  return fitH_;
}

std::optional<Rect> TextField::ownBounds() const {
  refit();
  double x = 0;
  // Set width 100, fitted 60: Center starts at 20, Right at 40; wider text gives a negative x.
  if (!wrap_ && autoSize_ == AutoSize::Center) x = (w_ - fitW_) / 2;
  if (!wrap_ && autoSize_ == AutoSize::Right) x = w_ - fitW_;
  return Rect{x, 0, fitW_, fitH_};
}

}  // namespace frk
