/*
 * Turns paths and paints into Cairo state on the context it is given, drawing nothing itself.
 * Paths pass finitePath() before walkPath() feeds them to Cairo, and colours pass through rgba()
 * whether they are solid or gradient stops.
 */
#include "platform/render/shape_paint.h"

#include <cmath>

#include "platform/render/cairo_handles.h"

namespace frk {

namespace {

struct Rgba {
  double r, g, b, a;
};

Rgba rgba(std::uint32_t argb, double alpha) {
  return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
          (argb >> 24) / 255.0 * alpha};
}

}  // namespace

bool finitePath(const Path& path) {
  for (double v : path.coords())
    if (!std::isfinite(v)) return false;
  return true;
}

bool setCairoPath(cairo_t* cr, const Path& path) {
  // Cleared before the check, so a refused path leaves no earlier one behind to be filled by
  // mistake.
  cairo_new_path(cr);
  if (!finitePath(path)) return false;
  struct ToCairo {
    cairo_t* cr;
    void moveTo(Point p) { cairo_move_to(cr, p.x, p.y); }
    void lineTo(Point p) { cairo_line_to(cr, p.x, p.y); }
    void curveTo(Point c1, Point c2, Point p) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y); }
    void close() { cairo_close_path(cr); }
  } to{cr};
  walkPath(path, to);
  return true;
}

bool isRectangle(const Path& path) {
  const auto& ops = path.ops();
  const auto& c = path.coords();
  // Accepts a move and three lines, left open since a fill closes it, or the same with a fifth
  // step that is a close or a line back to the start.
  if (ops.size() < 4 || ops.size() > 5 || ops[0] != PathOp::Move) return false;
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i] != PathOp::Line && !(i == 4 && ops[i] == PathOp::Close)) return false;
  if (c.size() < 8) return false;
  const auto b = path.bounds();
  int corners = 0;
  for (std::size_t i = 0; i < 8; i += 2) {
    const bool onX = c[i] == b->x || c[i] == b->right(), onY = c[i + 1] == b->y || c[i + 1] == b->bottom();
    if (!onX || !onY) return false;
    // Each corner sets its own bit: top left 1, top right 2, bottom left 4, bottom right 8. A box
    // without width only ever sets the left bits, 1 and 4, so it never reaches 0xF.
    corners |= 1 << ((c[i] == b->x ? 0 : 1) + (c[i + 1] == b->y ? 0 : 2));
  }
  return corners == 0xF && (c.size() == 8 || (c[8] == c[0] && c[9] == c[1]));
}

void setCairoSource(cairo_t* cr, const Paint& paint, double alpha) {
  // A gradient without stops falls back to the paint's plain colour.
  if (paint.kind == Paint::Kind::Solid || paint.stops.empty()) {
    const Rgba c = rgba(paint.argb, alpha);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    return;
  }
  CairoPatternPtr pattern(paint.kind == Paint::Kind::Linear
                              ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
                              : cairo_pattern_create_radial(paint.x0, paint.y0, 0, paint.x0, paint.y0, paint.r));
  for (const GradientStop& s : paint.stops) {
    const Rgba c = rgba(s.argb, alpha);
    cairo_pattern_add_color_stop_rgba(pattern.get(), s.offset, c.r, c.g, c.b, c.a);
  }
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  // The context takes its own reference, so the pattern outlives this handle.
  cairo_set_source(cr, pattern.get());
}

}  // namespace frk
