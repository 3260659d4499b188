/*
 * Computes hashes that change when the drawn content of a shape, a text field or a whole subtree
 * changes. Leaf content goes through one running Hasher; for a container, a depth-first walk also
 * feeds in each visible child's identity and placement while Gathered collects bounds, leaf count
 * and area in the root's coordinates. The root's own position, scale and alpha are never hashed,
 * so moving the root alone keeps its hash. The walk gives up early, with no result, on a visible
 * bitmap or too many leaves.
 */
#include "platform/render/content_hash.h"

#include <pango/pango.h>

#include <cstring>
#include <type_traits>

#include "platform/display/container.h"
#include "platform/render/text_layout.h"

namespace frk {

namespace {

// Eight bytes a step: shapes of a few hundred parts are hashed every frame they move. Collisions between
// two versions of one leaf are not a practical concern.
struct Hasher {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  // The state is mixed at each step, so the order of the words counts as well as their values.
  void word(std::uint64_t w) {
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    // The length goes first, so "ab" then "c" differs from "a" then "bc". Eleven bytes take three
    // words: the length, the first eight bytes, and the last three padded with zeros.
    word(n);
    for (; n >= 8; n -= 8, b += 8) {
      std::uint64_t w;
      std::memcpy(&w, b, 8);
      word(w);
    }
    if (n) {
      std::uint64_t w = 0;
      std::memcpy(&w, b, n);
      word(w);
    }
  }
  // Hashes the bit pattern, so 0.0 and -0.0 count as different.
  void value(double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, 8);
    word(w);
  }
  template <class T>
  void value(const T& v) requires std::is_integral_v<T> || std::is_enum_v<T> {
    word(static_cast<std::uint64_t>(v));
  }
  void paint(const Paint& p) {
    value(p.kind);
    value(p.argb);
    for (double d : {p.x0, p.y0, p.x1, p.y1, p.r}) value(d);
    value(p.stops.size());
    for (const GradientStop& s : p.stops) value(s.offset), value(s.argb);
  }
};

void hashShape(Hasher& h, const Shape& s) {
  for (const ShapePart& p : s.parts()) {
    h.bytes(p.path.ops().data(), p.path.ops().size() * sizeof(PathOp));
    h.bytes(p.path.coords().data(), p.path.coords().size() * sizeof(double));
    // The presence flags keep a part with only a fill apart from one with only a stroke of the
    // same paint.
    h.value(p.fill.has_value());
    if (p.fill) h.paint(*p.fill);
    h.value(p.stroke.has_value());
    if (p.stroke) h.value(p.stroke->width), h.paint(p.stroke->paint);
  }
}

void hashText(Hasher& h, const TextField& t) {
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
}

// What a subtree's walk gathers besides the hash.
struct Gathered {
  std::optional<Rect> bounds;
  std::size_t leaves = 0;
  double leafArea = 0;
  std::size_t maxLeaves = 0;
  // False once there are more leaves than wanted.
  bool add(const Rect& r) {
    bounds = bounds ? bounds->united(r) : r;
    // Areas are summed without regard to overlap: two 10 by 10 leaves on the same spot give 200,
    // while the bounds cover 100.
    leafArea += r.w * r.h;
    return ++leaves <= maxLeaves;
  }
};

// Hidden children are left out: showing one adds it, which changes the hash all the same.
bool surveyChildren(const Container& c, const Matrix& toRoot, Hasher& h, Gathered& g) {
  for (const DisplayPtr& child : c.children()) {
    if (!child->visible() || child->alpha() <= 0) continue;
    // The address stands for the child's identity, so replacing a child by an equal twin changes
    // the hash. It also makes a subtree hash meaningful only within the running process.
    h.value(reinterpret_cast<std::uintptr_t>(child.get()));
    h.value(child->type());
    for (double v : {child->x(), child->y(), child->scaleX(), child->scaleY(), child->rotation(), child->alpha()})
      h.value(v);
    // From the child's space through its parent to the root, so that bounds from all depths can be
    // united.
    const Matrix m = child->matrix().then(toRoot);
    switch (child->type()) {
      // Pixels are not hashed here, so a change to them would go unnoticed; the whole subtree is
      // refused instead.
      case NodeType::Bitmap: return false;
      case NodeType::Shape: {
        const auto& s = static_cast<const Shape&>(*child);
        hashShape(h, s);
        // A shape without bounds is still hashed but does not count as a leaf.
        if (auto own = s.ownBounds(); own && !g.add(m.mapRect(*own))) return false;
        break;
      }
      case NodeType::Text: {
        const auto& t = static_cast<const TextField&>(*child);
        hashText(h, t);
        if (auto own = t.ownBounds(); own && (!t.text().empty() || t.background()) && !g.add(m.mapRect(*own)))
          return false;
        break;
      }
      case NodeType::Container:
      case NodeType::Clip:
        // The count, hidden children included, goes in before the nested children and helps tell
        // apart trees that list the same nodes under different parents.
        h.value(static_cast<const Container&>(*child).numChildren());
        if (!surveyChildren(static_cast<const Container&>(*child), m, h, g)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

std::uint64_t contentHash(const Shape& s) {
  Hasher h;
  hashShape(h, s);
  return h.h;
}

std::uint64_t contentHash(const TextField& t) {
  Hasher h;
  hashText(h, t);
  return h.h;
}

// Bounds are in the root's own space, as the walk starts from the identity matrix.
std::optional<SubtreeContent> subtreeContent(const DisplayObject& root, std::size_t maxLeaves) {
  SubtreeContent out;
  Hasher h;
  Gathered g;
  g.maxLeaves = maxLeaves;
  switch (root.type()) {
    case NodeType::Bitmap: return std::nullopt;
    case NodeType::Shape: {
      const auto& s = static_cast<const Shape&>(root);
      hashShape(h, s);
      if (auto own = s.ownBounds()) g.add(*own);
      break;
    }
    case NodeType::Text: {
      const auto& t = static_cast<const TextField&>(root);
      hashText(h, t);
      if (auto own = t.ownBounds()) g.add(*own);
      break;
    }
    case NodeType::Container:
    case NodeType::Clip:
      if (!surveyChildren(static_cast<const Container&>(root), Matrix{}, h, g)) return std::nullopt;
      break;
  }
  // A root that is itself a leaf ignores what add() returns, so a limit of 0 is enforced here.
  if (g.leaves > maxLeaves) return std::nullopt;
  out.hash = h.h;
  out.bounds = g.bounds;
  out.leaves = g.leaves;
  out.leafArea = g.leafArea;
  return out;
}

}  // namespace frk
