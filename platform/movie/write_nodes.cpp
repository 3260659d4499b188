/*
 * Writes one display node as a JSON object and recurses into its children. node puts down the type
 * and shared members first, then hands shapes, texts and clips to their writers, which add members
 * to the same open object through the shared pass. Optional members at their defaults are left
 * out. A value that cannot be stored ends the whole write through refuse, which throws.
 */
#include "platform/movie/write_nodes.h"

#include "platform/display/clip.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/symbol_instance.h"
#include "platform/movie/write_paints.h"
#include "platform/movie/write_text.h"
#include "platform/movie/write_timelines.h"

namespace frk::movie_write {

namespace mf = movie_format;
namespace fd = movie_fields;
using P = NumberPrecision;

void NodeWriter::node(const DisplayObject& o, const std::string& where, int level, bool isRoot) {
  // This also bounds the recursion, since a child is written only through this call at level + 1.
  if (level > mf::kMaxDepth) refuse(where + ": the tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
  pass_.countNode(where);
  JsonText& out = pass_.out();
  out.beginObject();
  // A SymbolInstance is itself a Container, so it is recognised by its class before the type
  // decides anything; its symbol name stands in for a tree.
  const auto* instance = dynamic_cast<const SymbolInstance*>(&o);
  if (instance) {
    out.key(fd::kType).string(std::string(fd::node_type::kInstance));
    out.key(fd::kSymbol).string(instance->symbol());
    if (instance->numChildren() != 0) refuse(where + ": a symbol instance has no children of its own");
  } else {
    if (o.type() == NodeType::Bitmap) refuse(where + ": bitmaps are not stored in movie files");
    out.key(fd::kType).string(valueName(fd::kNodeTypes, o.type()));
  }
  if (!o.name().empty()) out.key(fd::kName).string(o.name());
  if (!isRoot && !o.className().empty()) out.key(fd::kClassName).string(o.className());
  pass_.number(where, fd::kX, o.x(), 0, P::Coordinate);
  pass_.number(where, fd::kY, o.y(), 0, P::Coordinate);
  pass_.number(where, fd::kScaleX, o.scaleX(), 1, P::Scale);
  pass_.number(where, fd::kScaleY, o.scaleY(), 1, P::Scale);
  rotation(where, o.rotation());
  pass_.number(where, fd::kAlpha, o.alpha(), 1, P::Fraction);
  if (!o.visible()) out.key(fd::kVisible).boolean(false);
  if (!o.touchable()) out.key(fd::kTouchable).boolean(false);
  if (o.doubleTapEnabled()) out.key(fd::kDoubleTap).boolean(true);
  if (!instance) {
    switch (o.type()) {
      case NodeType::Shape: paints_.parts(static_cast<const Shape&>(o), where); break;
      case NodeType::Text: text_.nodeMembers(static_cast<const TextField&>(o), where); break;
      // A clip writes its timeline members, then falls through because it is also a container with
      // children.
      case NodeType::Clip: timelines_.nodeMembers(static_cast<const Clip&>(o), where); [[fallthrough]];
      case NodeType::Container: {
        const auto& c = static_cast<const Container&>(o);
        if (!c.touchChildren()) out.key(fd::kTouchChildren).boolean(false);
        if (c.numChildren() != 0) {
          out.key(fd::kChildren).beginArray();
          for (std::size_t i = 0; i < c.numChildren(); ++i)
            node(*c.children()[i], where + ".children[" + std::to_string(i) + "]", level + 1, false);
          out.endArray();
        }
        break;
      }
      case NodeType::Bitmap: break;
    }
  }
  out.endObject();
}

// A display object keeps its rotation in (-180, 180]; rounding may land on -180, which reads back as
// 180, so 180 is what is written.
void NodeWriter::rotation(const std::string& where, double deg) {
  // Rotation does not go through pass_.number, so it needs its own finite check. The wrap comes
  // after rounding: a result of -180 becomes 180, and 0 is left out.
  finite(deg, place(where, fd::kRotation));
  double r = movieNumber(deg, P::Angle);
  if (r <= -180) r += 360;
  if (r != 0) pass_.out().key(fd::kRotation).number(movieNumberText(r, P::Angle));
}

}  // namespace frk::movie_write
