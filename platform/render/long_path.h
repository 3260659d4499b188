#pragma once
// Long paths handed to Cairo in pieces. Cairo's scan conversion pays for every crossing of two edges of
// one path, so a scribble of n segments that cross each other costs about n * n; cut into pieces of at
// most kPieceSegments segments, no piece can cross itself more than a bounded number of times and the
// whole costs about n. The pieces are drawn into a coverage mask: strokes as the union of the pieces,
// fills as their exclusive-or (even-odd), each piece closed down to the mask's bottom edge along a
// pixel column so that the seams between pieces leave no trace (but in the pixel of each cut).

#include <cairo.h>

#include <cstddef>

#include "platform/display/shape.h"

namespace frk {

inline constexpr std::size_t kPieceSegments = 256;
// A long fill is drawn whole while the crossings it could make stay under this many per segment, which
// is what a path of kPieceSegments segments may cost at worst: a long outline that never crosses itself
// keeps Cairo's own drawing.
inline constexpr double kCrossingsPerSegment = kPieceSegments / 2.0;

// Whether `path` has more segments than one piece takes; its stroke is then drawn in pieces.
bool isLongPath(const Path& path);
// Whether `path`, filled through device matrix `m` on rows `top`..`bottom` of the target, is to be
// filled in pieces: it is long and could cross itself too often.
bool fillInPieces(const Path& path, const Matrix& m, double top, double bottom);

// Adds the coverage of `path` to the A8 mask that `mask` draws into: a fill with `strokeWidth` 0, else a
// stroke that wide (in path units). `toMask` maps path units to mask pixels; `maskHeight` is the mask's
// height in pixels. Uses mask's caps and joins; changes its operator, path and matrix.
void addLongPathCoverage(cairo_t* mask, const Path& path, const Matrix& toMask, int maskHeight, double strokeWidth);

}  // namespace frk
