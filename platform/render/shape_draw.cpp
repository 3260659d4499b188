#include "platform/render/shape_draw.h"

#include <cmath>

#include "platform/render/cairo_steps.h"
#include "platform/render/long_path.h"
#include "platform/render/shape_paint.h"

namespace frk {

namespace {

bool isGradient(const Paint& p) { return p.kind != Paint::Kind::Solid && !p.stops.empty(); }

// A zero width is a hairline: one device pixel at any scale, in the units of a shape drawn through `m`.
// Cairo measures it through the same inverse of its matrix, so drawing and the budget agree.
double strokeWidthThrough(const Stroke& stroke, const Matrix& m) {
  if (stroke.width > 0) return stroke.width;
  cairo_matrix_t inverse;
  cairo_matrix_init(&inverse, m.a, m.b, m.c, m.d, m.tx, m.ty);
  double ux = 1, uy = 0;
  if (cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS) cairo_matrix_transform_distance(&inverse, &ux, &uy);
  return std::hypot(ux, uy);
}

}  // namespace

void prepareForArt(cairo_t* cr) {
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void drawShapeParts(cairo_t* cr, const Shape& s, const Matrix& m, double alpha, DrawBudget& budget,
                    MaskScratch& masks) {
  setCairoMatrix(cr, m);
  const Rect area = deviceClip(cr);
  for (const ShapePart& p : s.parts()) {
    if (!p.fill && !p.stroke) continue;
    if (!setCairoPath(cr, p.path)) continue;  // non-finite coordinates: the part is left out
    // Long paths are stroked in pieces, and filled so when they could cross themselves too often,
    // through a mask; so is a gradient, except on a box, which fills span by span as cheaply.
    const bool fill = p.fill && budget.take(p.path, m, area, 0, s.name());
    const bool fillPieces = fill && fillInPieces(p.path, m, area.y, area.bottom());
    if (fill && (fillPieces || (isGradient(*p.fill) && !(m.b == 0 && m.c == 0 && isRectangle(p.path))))) {
      paintThroughMask(cr, masks, p.path, m, *p.fill, alpha, 0, fillPieces);
      if (p.stroke) setCairoPath(cr, p.path);
    } else if (fill) {
      setCairoSource(cr, *p.fill, alpha);
      if (p.stroke) cairo_fill_preserve(cr);
      else cairo_fill(cr);
    }
    if (p.stroke) {
      const double width = strokeWidthThrough(*p.stroke, m);
      if (!budget.take(p.path, m, area, width, s.name())) continue;
      const bool strokePieces = isLongPath(p.path);
      if (strokePieces || isGradient(p.stroke->paint)) {
        cairo_new_path(cr);
        paintThroughMask(cr, masks, p.path, m, p.stroke->paint, alpha, width, strokePieces);
        continue;
      }
      cairo_set_line_width(cr, width);
      setCairoSource(cr, p.stroke->paint, alpha);
      cairo_stroke(cr);
    }
  }
}

double shapeDrawWork(const Shape& s, const Matrix& m, const Rect& area) {
  double work = 0;
  for (const ShapePart& p : s.parts()) {
    if (!p.fill && !p.stroke) continue;
    if (!finitePath(p.path)) continue;
    if (p.fill) work += DrawBudget::work(p.path, m, area, 0);
    if (p.stroke) work += DrawBudget::work(p.path, m, area, strokeWidthThrough(*p.stroke, m));
  }
  return work;
}

}  // namespace frk
