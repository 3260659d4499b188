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
    Point start{}, last{};
    bool open = false;
    void span(std::initializer_list<Point> pts) {
      const Point from = m.apply(last);
      double top = from.y, bottom = from.y, left = from.x, right = from.x;
      for (Point p : pts) {
        const Point q = m.apply(p);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
        left = std::min(left, q.x), right = std::max(right, q.x);
      }
      last = *(pts.end() - 1);
      const double rows = std::min(bottom + pad, area.bottom()) - std::max(top - pad, area.y);
      const double columns = std::min(right + pad, area.right()) - std::max(left - pad, area.x);
      sum += 1 + (rows >= 0 && columns >= 0 ? rows + columns : 0);
    }
    // Every subpath is closed when filled, with or without a close of its own.
    void end() {
      if (open && !(last == start)) span({start});
      open = false;
    }
    void moveTo(Point p) {
      end();
      last = start = p;
    }
    void lineTo(Point p) {
      open = true;
      span({p});
    }
    void curveTo(Point c1, Point c2, Point p) {
      open = true;
      span({c1, c2, p});
    }
    void close() {
      end();
      last = start;
    }
  } span{m, area, pad};
  walkPath(path, span);
  span.end();
  return span.sum;
}

bool DrawBudget::take(const Path& path, const Matrix& m, const Rect& area, double strokeWidth,
                      const std::string& shape) {
  const double scale = std::sqrt(std::abs(m.determinant()));
  // A stroke's outline runs along both sides of every edge.
  const double work = strokeWidth > 0 ? 2 * edgeSpan(path, m, area, strokeWidth / 2 * scale + 1)
                                      : edgeSpan(path, m, area, 1);
  if (!(work <= left_)) {
    if (!told_)
      trace("render: this frame's drawing budget (" + std::to_string(static_cast<long long>(kPixels)) +
            " pixels of edges) is spent: parts of shape \"" + shape + "\", and of any later shape that does not " +
            "fit, are left out");
    told_ = true;
    return false;
  }
  left_ -= work;
  return true;
}

}  // namespace frk
