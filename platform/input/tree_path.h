#pragma once
// Small questions about a node's place in the display tree that the gesture code asks again and again.

#include <cmath>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace frk {

// Whether `node` is `ancestor` or lies below it.
inline bool isWithin(const DisplayObject* node, const DisplayObject* ancestor) {
  if (!ancestor) return false;
  for (const DisplayObject* n = node; n; n = n->parent())
    if (n == ancestor) return true;
  return false;
}

// Whether `node` is on `stage` with itself and every ancestor visible, so that it can take touches.
inline bool shownOn(const DisplayObject& node, const Stage& stage) {
  for (const DisplayObject* n = &node; n; n = n->parent())
    if (!n->visible()) return false;
  return node.root() == &stage;
}

inline bool finitePoint(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline double pointDistance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace frk
