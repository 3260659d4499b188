#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "platform/loop/trace.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/text_layout.h"
#include "platform/render/tree_painter.h"

namespace frk {

namespace {

bool opaque(const Paint& p) {
  if (p.kind == Paint::Kind::Solid || p.stops.empty()) return (p.argb >> 24) == 0xFF;
  return std::all_of(p.stops.begin(), p.stops.end(), [](const GradientStop& s) { return (s.argb >> 24) == 0xFF; });
}

// Whether a path is exactly one axis-aligned rectangle.
bool isRectangle(const Path& path) {
  const auto& ops = path.ops();
  const auto& c = path.coords();
  if (ops.size() < 4 || ops.size() > 5 || ops[0] != PathOp::Move) return false;
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i] != PathOp::Line && !(i == 4 && ops[i] == PathOp::Close)) return false;
  if (c.size() < 8) return false;
  const auto b = path.bounds();
  int corners = 0;
  for (std::size_t i = 0; i < 8; i += 2) {
    const bool onX = c[i] == b->x || c[i] == b->right(), onY = c[i + 1] == b->y || c[i + 1] == b->bottom();
    if (!onX || !onY) return false;
    corners |= 1 << ((c[i] == b->x ? 0 : 1) + (c[i + 1] == b->y ? 0 : 2));
  }
  return corners == 0xF && (c.size() == 8 || (c[8] == c[0] && c[9] == c[1]));
}

// Whether the first thing the stage draws is an opaque rectangle over all of `target` (a backdrop),
// which makes filling with the stage colour first wasted work.
bool backdropCovers(const Stage& stage, const Matrix& base, const Rect& target) {
  const DisplayObject* n = &stage;
  Matrix m = base;
  while (n) {
    if (!n->visible() || n->alpha() < 1) return false;
    m = n->matrix().then(m);
    if (n->type() != NodeType::Container && n->type() != NodeType::Clip) break;
    const DisplayObject* next = nullptr;
    for (const DisplayPtr& c : static_cast<const Container*>(n)->children())
      if (c->visible() && c->alpha() > 0) {
        next = c.get();
        break;
      }
    n = next;
  }
  if (!n || n->type() != NodeType::Shape || m.b != 0 || m.c != 0) return false;
  const auto& parts = static_cast<const Shape*>(n)->parts();
  if (parts.size() != 1 || !parts[0].fill || parts[0].stroke || !opaque(*parts[0].fill) || !isRectangle(parts[0].path))
    return false;
  const Rect dev = m.mapRect(*parts[0].path.bounds());
  return dev.x <= target.x - 1 && dev.y <= target.y - 1 && dev.right() >= target.right() + 1 &&
         dev.bottom() >= target.bottom() + 1;
}

}  // namespace

Renderer::Renderer() { text::installMeasurer(); }

void Renderer::draw(cairo_t* cr, const DisplayObject& root, const Matrix& base) {
  stats_ = {};
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    trace("render: draw skipped: the cairo context is missing or in an error state");
    return;
  }
  cache_.beginFrame();
  {
    TreePainter painter(cr, nullptr, &cache_);
    painter.drawObject(root, base, 1.0);
    stats_ = painter.stats();
  }
  cache_.endFrame();
  if (cache_.settling()) DisplayObject::touchRevision();
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    trace(std::string("render: cairo failed while drawing: ") + cairo_status_to_string(cairo_status(cr)));
}

void Renderer::renderStage(const Stage& stage, BitmapData& out, double scale) {
  stats_ = {};
  if (!out.valid() || !std::isfinite(scale) || scale <= 0) {
    trace("render: frame skipped: empty target bitmap or bad scale");
    return;
  }
  CairoSurfacePtr surface = surfaceOver(out);
  if (!surface) {
    trace("render: frame skipped: no cairo surface over the target bitmap");
    return;
  }
  CairoPtr cr(cairo_create(surface.get()));
  const Matrix base = Matrix::scaling(scale, scale);
  if (!backdropCovers(stage, base, Rect{0, 0, double(out.width()), double(out.height())})) {
    const std::uint32_t c = stage.color();
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
  }
  draw(cr.get(), stage, base);
  cr.reset();
  cairo_surface_flush(surface.get());
}

}  // namespace frk
