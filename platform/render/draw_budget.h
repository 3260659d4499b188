#pragma once
// How much path drawing one draw may do. Cairo's work on a path grows with the pixel rows and columns
// each of its edges spans, so a few megabytes of long segments could hold the UI thread for minutes;
// past the budget the remaining parts are left out (with one trace line) and the draw ends in good time.
// Everyday frames use a small fraction of it.

#include <string>

#include "platform/display/shape.h"

namespace frk {

class Trace;

class DrawBudget {
 public:
  // Pixels spanned by edges: at Cairo's pace, a few seconds of drawing at most.
  static constexpr double kPixels = 8e6;

  // The first refusal is a line in `trace`.
  explicit DrawBudget(Trace& trace) : trace_(trace) {}

  // Takes what filling (`strokeWidth` 0) or stroking `path` through device matrix `m` costs within the
  // device rectangle `area`; false, taking nothing, when that does not fit in what is left. `shape`
  // names the shape for the trace line the first refusal writes.
  bool take(const Path& path, const Matrix& m, const Rect& area, double strokeWidth, const std::string& shape);
  // Takes `work` that was judged to fit elsewhere (drawing done beside this draw, for it).
  void spend(double work) { left_ -= work; }
  double left() const { return left_; }

  // What take() would take for the same arguments.
  static double work(const Path& path, const Matrix& m, const Rect& area, double strokeWidth);

 private:
  Trace& trace_;
  double left_ = kPixels;
  bool told_ = false;
};

// The pixel rows and columns the edges of `path` span through `m` within the device rectangle `area`,
// each edge widened by `pad` device pixels, plus one for every edge.
double edgeSpan(const Path& path, const Matrix& m, const Rect& area, double pad);

}  // namespace frk
