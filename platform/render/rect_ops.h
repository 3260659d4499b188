#pragma once
// Small rectangle sums the render caches share, all in one space (device pixels, mostly).

#include <algorithm>
#include <cmath>

#include "platform/display/geom.h"

namespace frk {

inline Rect expanded(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The overlap of two rectangles; empty (zero width or height) when they miss.
inline Rect intersected(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
  return {l, t, std::max(0.0, r - l), std::max(0.0, bt - t)};
}

inline bool isEmpty(const Rect& r) { return !(r.w > 0 && r.h > 0); }

// The whole pixels `r` touches.
inline Rect wholePixels(const Rect& r) {
  const double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// Whether `outer` holds all of `inner`, give or take rounding; an empty `inner` is held anywhere.
inline bool inside(const Rect& inner, const Rect& outer) {
  constexpr double tol = 1e-6;
  return isEmpty(inner) || (inner.x >= outer.x - tol && inner.y >= outer.y - tol &&
                            inner.right() <= outer.right() + tol && inner.bottom() <= outer.bottom() + tol);
}

// The whole pixels to keep of a drawing whose device bounds are `dev`, with `bleed` for antialiasing.
// One of over a megapixel (a zoomed-in figure) is kept only around the target, with an eighth of the
// target's size to spare on each side; `partial` says whether it was cut so.
inline Rect pixelsToKeep(const Rect& dev, double bleed, const Rect& target, bool& partial) {
  constexpr double kPartialAbovePixels = 1024.0 * 1024.0;
  constexpr double kMargin = 0.125;
  const Rect all = wholePixels(expanded(dev, bleed));
  partial = false;
  if (all.w * all.h <= kPartialAbovePixels) return all;
  const Rect around{target.x - target.w * kMargin, target.y - target.h * kMargin, target.w * (1 + 2 * kMargin),
                    target.h * (1 + 2 * kMargin)};
  const Rect part = wholePixels(intersected(all, around));
  if (isEmpty(part) || part.w * part.h >= all.w * all.h) return all;
  partial = true;
  return part;
}

}  // namespace frk
