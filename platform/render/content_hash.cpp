#include "platform/render/content_hash.h"

#include <pango/pango.h>

#include <cstring>
#include <string_view>

#include "platform/render/text_layout.h"

namespace frk {

namespace {

// FNV-1a: fast, and collisions between two versions of one leaf are not a practical concern.
struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  void paint(const Paint& p) {
    value(p.kind);
    value(p.argb);
    for (double d : {p.x0, p.y0, p.x1, p.y1, p.r}) value(d);
    value(p.stops.size());
    for (const GradientStop& s : p.stops) value(s.offset), value(s.argb);
  }
};

}  // namespace

std::uint64_t contentHash(const Shape& s) {
  Hasher h;
  for (const ShapePart& p : s.parts()) {
    h.value(p.path.ops().size());
    h.bytes(p.path.ops().data(), p.path.ops().size() * sizeof(PathOp));
    h.bytes(p.path.coords().data(), p.path.coords().size() * sizeof(double));
    h.value(p.fill.has_value());
    if (p.fill) h.paint(*p.fill);
    h.value(p.stroke.has_value());
    if (p.stroke) h.value(p.stroke->width), h.paint(p.stroke->paint);
  }
  return h.h;
}

std::uint64_t contentHash(const TextField& t) {
  Hasher h;
  h.value(t.text().size());
  h.bytes(t.text().data(), t.text().size());
  const TextFormat& f = t.format();
  h.bytes(f.font.data(), f.font.size());
  h.value(f.size), h.value(f.color), h.value(f.bold), h.value(f.italic), h.value(f.align);
  h.value(t.embedFonts()), h.value(t.wordWrap()), h.value(t.authoredBoxWidth());
  const Rect box = t.ownBounds().value_or(Rect{});
  h.value(box.x), h.value(box.y), h.value(box.w), h.value(box.h);
  h.value(t.background()), h.value(t.backgroundColor());
  // New fonts change the drawing of unchanged text.
  h.value(pango_context_get_serial(text::context()));
  return h.h;
}

}  // namespace frk
