/*
 * Prices a path by the device pixel rows and columns its edges span, and refuses what no longer
 * fits. edgeSpan sums the extents, work turns them into a price for a fill or a stroke, and take
 * compares that with what is left. A refusal takes nothing, so a cheaper path can still be drawn
 * later.
 */
#include "platform/render/draw_budget.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/loop/trace.h"
#include "platform/render/shape_paint.h"

namespace frk {

double edgeSpan(const Path& path, const Matrix& m, const Rect& area, double pad) {
  struct Span {
    const Matrix& m;
    const Rect& area;
    double pad;
    double sum = 0;
    void add(std::initializer_list<Point> pts) {
      // A curve stays within the hull of its control points, so the box around the mapped points
      // holds all of it.
      const Point q0 = m.apply(*pts.begin());
      double top = q0.y, bottom = q0.y, left = q0.x, right = q0.x;
      for (Point p : pts) {
        const Point q = m.apply(p);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
        left = std::min(left, q.x), right = std::max(right, q.x);
      }
      const double rows = std::min(bottom + pad, area.bottom()) - std::max(top - pad, area.y);
      const double columns = std::min(right + pad, area.right()) - std::max(left - pad, area.x);
      // Well inside the area with pad 1, an edge from (0, 0) to (30, 40) adds 1 + 42 + 32 = 75;
      // one outside still adds 1.
      sum += 1 + (rows >= 0 && columns >= 0 ? rows + columns : 0);
    }
    void line(Point a, Point b) { add({a, b}); }
    void curve(Point a, Point c1, Point c2, Point b) { add({a, c1, c2, b}); }
  } span{m, area, pad};
  walkFilledEdges(path, span);
  return span.sum;
}

double DrawBudget::work(const Path& path, const Matrix& m, const Rect& area, double strokeWidth) {
  const double scale = std::sqrt(std::abs(m.determinant()));
  // A stroke's outline runs along both sides of every edge.
  return strokeWidth > 0 ? 2 * edgeSpan(path, m, area, strokeWidth / 2 * scale + 1) : edgeSpan(path, m, area, 1);
}

bool DrawBudget::take(const Path& path, const Matrix& m, const Rect& area, double strokeWidth,
                      const std::string& shape) {
  const double work = DrawBudget::work(path, m, area, strokeWidth);
  // spend() can push left_ below zero, after which nothing fits.
  if (!(work <= left_)) {
    if (!told_)
      trace_("render: this frame's drawing budget (" + std::to_string(static_cast<long long>(kPixels)) +
             " pixels of edges) is spent: parts of shape \"" + shape + "\", and of any later shape that does not " +
             "fit, are left out");
    told_ = true;
    return false;
  }
  left_ -= work;
  return true;
}

}  // namespace frk
