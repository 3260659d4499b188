/*
 * Builds a square round a point and tests whether one rectangle lies within another, for checks on
 * where art falls.
 */
#pragma once
// Helpers shared by the art toolkit's tests.

#include "platform/display/container.h"
#include "platform/display/geom.h"

namespace frk::art::testing {

inline Rect around(Point p, double r) { return {p.x - r, p.y - r, 2 * r, 2 * r}; }

// Slack is allowed on every side: with 0.5, an inner x of -0.4 passes against 0.
inline bool inside(const Rect& inner, const Rect& outer, double slack = 0.5) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
         inner.bottom() <= outer.bottom() + slack;
}

}  // namespace frk::art::testing
