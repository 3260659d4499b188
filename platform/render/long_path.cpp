#include "platform/render/long_path.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/render/cairo_steps.h"
#include "platform/render/shape_paint.h"

namespace frk {

namespace {

// Where no segment reaches a pixel column (a scribble inside one), a piece is cut all the same.
constexpr std::size_t kForcedCut = 4 * kPieceSegments;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

struct Segment {
  bool curve = false;
  Point c1, c2, to;
};

// A pixel column strictly past `from` and up to `to`, if one lies between them.
bool columnBetween(double from, double to, double& column) {
  if (to > from) column = std::floor(to);
  else if (to < from) column = std::ceil(to);
  else return false;
  return column != from && (column - from) * (to - from) > 0;
}

// Fills in mask pixels, each piece of at most about kPieceSegments segments exclusive-or'ed into the
// mask. A piece runs from one cut to the next; both cuts lie on pixel columns, and the piece is closed
// straight down each of them to the mask's bottom edge and along it. Consecutive pieces draw each
// shared column edge in opposite directions, so their sum winds as the whole path does, and an edge on
// a pixel boundary covers every pixel wholly or not at all, so the seams cancel but in the pixel where
// a cut lies.
class FillPieces {
 public:
  FillPieces(cairo_t* cr, double bottom) : cr_(cr), bottom_(bottom) {}

  void moveTo(Point p) {
    endSubpath();
    start_ = cur_ = p;
    open_ = hasPoint_ = true;
  }
  void lineTo(Point p) {
    begin(p);
    double column = 0;
    if (wantCut() && columnBetween(cur_.x, p.x, column)) {
      const double t = (column - cur_.x) / (p.x - cur_.x);
      Point mid = lerp(cur_, p, t);
      mid.x = column;
      add({false, {}, {}, mid});
      cut();
      if (mid == p) return;
    } else if (piece_.size() >= kForcedCut) {
      cut();
    }
    add({false, {}, {}, p});
  }
  void curveTo(Point c1, Point c2, Point p) {
    begin(c1);
    double column = 0;
    if (wantCut() && columnBetween(cur_.x, p.x, column)) {
      // The end points lie either side of the column, so the curve crosses it; split it there.
      const Point p0 = cur_;
      double lo = 0, hi = 1;
      for (int i = 0; i < 48; ++i) {
        const double t = (lo + hi) / 2;
        const double u = 1 - t;
        const double x = u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p.x;
        ((x - column) * (p.x - p0.x) < 0 ? lo : hi) = t;
      }
      const double t = hi;
      const Point a = lerp(p0, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p, t);
      const Point ab = lerp(a, b, t), bc = lerp(b, c, t);
      Point mid = lerp(ab, bc, t);
      mid.x = column;
      add({true, a, ab, mid});
      cut();
      if (mid == p) return;
      add({true, bc, c, p});
      return;
    }
    if (piece_.size() >= kForcedCut) cut();
    add({true, c1, c2, p});
  }
  void close() {
    if (!open_) return;
    if (!(cur_ == start_)) lineTo(start_);
    endSubpath();
    cur_ = start_;
  }
  void finish() { endSubpath(); }

 private:
  // A drawing op without a current point starts a subpath where it begins, as in Cairo.
  void begin(Point p) {
    if (open_) return;
    if (!hasPoint_) cur_ = p;
    start_ = cur_;
    open_ = true;
  }
  bool wantCut() const { return piece_.size() >= kPieceSegments; }
  void add(const Segment& s) {
    piece_.push_back(s);
    cur_ = s.to;
    hasPoint_ = true;
  }
  // Ends the piece at the current point.
  void cut() {
    if (!cut_) {
      // The subpath's first stretch waits to be drawn with its last, so every piece starts on a column.
      head_.swap(piece_);
      firstCut_ = cur_;
      cut_ = true;
    } else {
      fillPiece(cur_);
    }
    piece_.clear();
    pieceStart_ = cur_;
  }
  void endSubpath() {
    if (!open_) return;
    open_ = false;
    if (!cut_) {
      // Short enough to be drawn whole: no seams.
      pieceStart_ = start_;
      trace();
      cairo_close_path(cr_);
      cairo_fill(cr_);
    } else {
      if (!(cur_ == start_)) add({false, {}, {}, start_});
      piece_.insert(piece_.end(), head_.begin(), head_.end());
      fillPiece(firstCut_);
    }
    piece_.clear();
    head_.clear();
    cut_ = false;
  }
  void trace() {
    cairo_move_to(cr_, pieceStart_.x, pieceStart_.y);
    for (const Segment& s : piece_) {
      if (s.curve) cairo_curve_to(cr_, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
      else cairo_line_to(cr_, s.to.x, s.to.y);
    }
  }
  void fillPiece(Point end) {
    trace();
    cairo_line_to(cr_, end.x, bottom_);
    cairo_line_to(cr_, pieceStart_.x, bottom_);
    cairo_close_path(cr_);
    cairo_fill(cr_);
  }

  cairo_t* cr_;
  double bottom_;
  std::vector<Segment> piece_, head_;
  Point start_, cur_, pieceStart_, firstCut_;
  bool open_ = false, hasPoint_ = false, cut_ = false;
};

// Strokes in path units, cut every kPieceSegments segments. The cut ends take round caps, which cover
// what the round join there would have: the union of the pieces is the stroke. A line that ends within
// a tenth of a pixel of where it starts (Cairo's own tolerance for curves) is held back until the path
// has moved further, so a finely stepped path costs the stroker what its pixels need.
class StrokePieces {
 public:
  StrokePieces(cairo_t* cr, const Matrix& toDevice) : cr_(cr), toDevice_(toDevice) {}

  void moveTo(Point p) {
    flush();
    cairo_move_to(cr_, p.x, p.y);
    start_ = cur_ = p;
    startInPiece_ = true;
  }
  void lineTo(Point p) {
    if (near(cur_, p)) {
      held_ = p;
      holding_ = true;
      return;
    }
    holding_ = false;
    cairo_line_to(cr_, p.x, p.y);
    step(p);
  }
  void curveTo(Point c1, Point c2, Point p) {
    flush();
    cairo_curve_to(cr_, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
    step(p);
  }
  void close() {
    flush();
    if (startInPiece_) cairo_close_path(cr_);
    else cairo_line_to(cr_, start_.x, start_.y);
    step(start_);
  }
  void finish() {
    flush();
    cairo_stroke(cr_);
  }

 private:
  static constexpr double kNear = 0.1;  // device pixels

  bool near(Point a, Point b) const {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double x = toDevice_.a * dx + toDevice_.c * dy, y = toDevice_.b * dx + toDevice_.d * dy;
    return x * x + y * y < kNear * kNear;
  }
  void flush() {
    if (!holding_) return;
    holding_ = false;
    cairo_line_to(cr_, held_.x, held_.y);
    step(held_);
  }
  void step(Point p) {
    cur_ = p;
    if (++segments_ < kPieceSegments) return;
    cairo_stroke(cr_);
    cairo_move_to(cr_, cur_.x, cur_.y);
    segments_ = 0;
    startInPiece_ = false;
  }

  cairo_t* cr_;
  Matrix toDevice_;
  Point start_, cur_, held_;
  std::size_t segments_ = 0;
  bool startInPiece_ = true;
  bool holding_ = false;
};

// The path's points mapped into mask pixels, so that pixel columns are columns of the path.
template <class Inner>
struct Mapped {
  Inner& inner;
  Matrix m;
  void moveTo(Point p) { inner.moveTo(m.apply(p)); }
  void lineTo(Point p) { inner.lineTo(m.apply(p)); }
  void curveTo(Point c1, Point c2, Point p) { inner.curveTo(m.apply(c1), m.apply(c2), m.apply(p)); }
  void close() { inner.close(); }
};

}  // namespace

bool isLongPath(const Path& path) { return path.ops().size() > kPieceSegments; }

bool fillInPieces(const Path& path, const Matrix& m, double top, double bottom) {
  if (!isLongPath(path) || !(bottom > top)) return false;
  constexpr double kMaxRows = 1 << 15;
  if (bottom - top > kMaxRows) return true;
  // The path as runs that only go down or only go up: such a run cannot cross itself, and two edges
  // that cross share the row they cross in, so the pairs of runs within each row bound the crossings.
  const int first = int(std::floor(top)), rows = int(std::ceil(bottom)) - first;
  std::vector<int> starts(std::size_t(rows) + 1, 0);
  struct Runs {
    const Matrix& m;
    int first, rows;
    std::vector<int>& starts;
    Point last{};
    double lo = 0, hi = 0;  // the open run's rows
    int direction = 0;      // of the open run: 1 down, -1 up, 0 not yet known
    bool open = false;

    void count(double top, double bottom) {
      const double a = std::max(std::floor(top) - first, 0.0), b = std::min(std::ceil(bottom) - first, double(rows));
      if (!(b > a)) return;
      ++starts[std::size_t(a)];
      --starts[std::size_t(b)];
    }
    void endRun() {
      if (open) count(lo, hi);
      open = false;
      direction = 0;
    }
    // Goes on from `a` (at row `y`) to row `to`, in the open run while it keeps its direction.
    void go(Point a, double y, double to) {
      const int d = to > y ? 1 : to < y ? -1 : 0;
      if (!open || !(a == last) || (d != 0 && direction != 0 && d != direction)) {
        endRun();
        lo = hi = y;
        open = true;
      }
      if (d != 0) direction = d;
      lo = std::min(lo, to), hi = std::max(hi, to);
    }
    void line(Point a, Point b) {
      go(a, m.apply(a).y, m.apply(b).y);
      last = b;
    }
    void curve(Point a, Point c1, Point c2, Point b) {
      const double y0 = m.apply(a).y, y1 = m.apply(c1).y, y2 = m.apply(c2).y, y3 = m.apply(b).y;
      if ((y0 <= y1 && y1 <= y2 && y2 <= y3) || (y0 >= y1 && y1 >= y2 && y2 >= y3)) {
        go(a, y0, y3);
      } else {
        // A curve that turns is a run of its own, as tall as its control points.
        endRun();
        count(std::min({y0, y1, y2, y3}), std::max({y0, y1, y2, y3}));
      }
      last = b;
    }
  } runs{m, first, rows, starts};
  walkFilledEdges(path, runs);
  runs.endRun();
  const double budget = kCrossingsPerSegment * double(path.ops().size());
  double pairs = 0;
  int active = 0;
  for (int r = 0; r < rows; ++r) {
    active += starts[std::size_t(r)];
    pairs += double(active) * active / 2;
    if (pairs > budget) return true;
  }
  return false;
}

void addLongPathCoverage(cairo_t* mask, const Path& path, const Matrix& toMask, int maskHeight, double strokeWidth) {
  cairo_new_path(mask);
  if (!finitePath(path)) return;
  if (strokeWidth > 0) {
    cairo_set_operator(mask, CAIRO_OPERATOR_OVER);
    setCairoMatrix(mask, toMask);
    cairo_set_line_width(mask, strokeWidth);
    StrokePieces pieces(mask, toMask);
    walkPath(path, pieces);
    pieces.finish();
    return;
  }
  cairo_set_operator(mask, CAIRO_OPERATOR_XOR);
  cairo_set_fill_rule(mask, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_identity_matrix(mask);
  FillPieces pieces(mask, maskHeight);
  Mapped<FillPieces> mapped{pieces, toMask};
  walkPath(path, mapped);
  pieces.finish();
}

}  // namespace frk
