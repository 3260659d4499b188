#pragma once
// Small drawing helpers of the shell's art: outlines made as single closed paths (fills are even-odd,
// so many non-overlapping shapes can share one part and one draw), gradients and the rounded card that
// thumbnails, icons and dialogs are cut to.

#include <functional>
#include <vector>

#include <string>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "tools/artkit/colour.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen {

using art::Argb;

inline constexpr Argb kWhite = 0xFFFFFFFF;

// A named, empty shape or one-frame clip to draw into.
inline ShapePtr shape(const char* name) {
  auto s = Shape::create();
  s->setName(name);
  return s;
}
inline ClipPtr clip(const std::string& name) {
  auto c = Clip::create(1);
  c->setName(name);
  return c;
}

using art::joined;
// A puffy cloud `w` wide standing on (cx, baseY), as one outline.
Path cloudPath(double cx, double baseY, double w);
// A leafy crown of a tree: a bumpy oval.
Path bushPath(double cx, double cy, double rx, double ry);
// A flower head of round petals as one outline (no centre).
Path flowerPath(double cx, double cy, double r, int petals = 5, double rotation = 0);
// A four-pointed twinkle.
Path sparklePath(double cx, double cy, double r);
// A teardrop pointing up, its round end centred on (cx, cy).
Path dropPath(double cx, double cy, double r);
// Top-to-bottom gradients of two and of three colours.
Paint vgrad(double y0, double y1, Argb top, Argb bottom);
Paint vgrad3(double y0, double y1, Argb top, Argb middle, Argb bottom);

// The region of the rounded square card (size x size, corner `radius`) between two curves, each a
// function of x: everything in the card with top(x) <= y <= bottom(x). Sampled densely, so the card's
// corners cut it as they would cut a picture.
Path cardRegion(double size, double radius, const std::function<double(double)>& top,
                const std::function<double(double)>& bottom);
// The same across: everything in the card with left(y) <= x <= right(y).
Path cardRegionAcross(double size, double radius, const std::function<double(double)>& left,
                      const std::function<double(double)>& right);
// The same over a w x h card.
Path cardRegion(double w, double h, double radius, const std::function<double(double)>& top,
                const std::function<double(double)>& bottom);
Path cardRegionAcross(double w, double h, double radius, const std::function<double(double)>& left,
                      const std::function<double(double)>& right);
// The card's horizontal band y0..y1.
Path cardBand(double size, double radius, double y0, double y1);
// A smooth wave through evenly spaced heights (from x = 0 to x = size), as a function of x.
std::function<double(double)> waveThrough(double size, std::vector<double> heights);

}  // namespace frk::artgen
