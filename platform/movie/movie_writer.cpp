#include "platform/movie/movie_writer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/json_text.h"
#include "platform/movie/movie_fields.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/movie_numbers.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/symbol_instance.h"
#include "platform/services/file_bytes.h"

namespace frk {

namespace {

namespace mf = movie_format;
namespace fd = movie_fields;
using P = NumberPrecision;

struct Unwritable {
  std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Unwritable{std::move(message)}; }

std::string colorText(std::uint32_t argb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", static_cast<unsigned>(argb));
  return buf;
}

std::string place(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

double finite(double v, const std::string& where) {
  if (!std::isfinite(v)) refuse(where + ": not a finite number");
  return v;
}

// The file's name of an enumerated value.
template <class E, std::size_t N>
std::string valueName(const fd::Named<E> (&names)[N], E value) {
  return std::string(fd::nameOf(names, value));
}

// Members go out in the documented order with "type" first, which reads better in a diff; a number
// field whose rounded value is its default is left out.
class Writer {
 public:
  std::string movie(const MovieFile& m) {
    if (!m.root) refuse("root: the movie has no root clip");
    std::string documentClass = m.className;
    if (!m.root->className().empty()) {
      if (!documentClass.empty() && documentClass != m.root->className())
        refuse("root: its class name \"" + m.root->className() + "\" differs from the document class \"" +
               documentClass + "\"");
      documentClass = m.root->className();
    }
    out_.beginObject();
    out_.key(fd::kFormat).string(mf::kFormatTag);
    out_.key(fd::kVersion).integer(kMovieFormatVersion);
    if (!documentClass.empty()) out_.key(fd::kClassName).string(documentClass);
    if (!m.key.empty()) out_.key(fd::kKey).string(m.key);
    number("", fd::kWidth, m.width, 0, P::Coordinate);
    number("", fd::kHeight, m.height, 0, P::Coordinate);
    number("", fd::kFrameRate, m.frameRate, 60, P::Exact);
    if (!m.symbols.empty()) {
      out_.key(fd::kSymbols).beginArray();
      std::size_t i = 0;
      for (const auto& [name, node] : m.symbols) {
        const std::string where = "symbols[" + std::to_string(i++) + "]";
        if (!node) refuse(where + ": symbol \"" + name + "\" has no display tree");
        out_.beginObject();
        out_.key(fd::kName).string(name);
        out_.key(fd::kNode);
        this->node(*node, where + ".node", 1, false);
        out_.endObject();
      }
      out_.endArray();
    }
    out_.key(fd::kRoot);
    node(*m.root, std::string(fd::kRoot), 1, true);
    out_.endObject();
    return out_.take();
  }

 private:
  void number(const std::string& where, std::string_view key, double v, double def, NumberPrecision p) {
    finite(v, place(where, key));
    if (movieNumber(v, p) != def) out_.key(key).number(movieNumberText(v, p));
  }

  void node(const DisplayObject& o, const std::string& where, int level, bool isRoot) {
    if (level > mf::kMaxDepth) refuse(where + ": the tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
    if (++nodes_ > mf::kMaxNodes) refuse(where + ": more than " + std::to_string(mf::kMaxNodes) + " display nodes");
    out_.beginObject();
    const auto* instance = dynamic_cast<const SymbolInstance*>(&o);
    if (instance) {
      out_.key(fd::kType).string(std::string(fd::node_type::kInstance));
      out_.key(fd::kSymbol).string(instance->symbol());
      if (instance->numChildren() != 0) refuse(where + ": a symbol instance has no children of its own");
    } else {
      if (o.type() == NodeType::Bitmap) refuse(where + ": bitmaps are not stored in movie files");
      out_.key(fd::kType).string(valueName(fd::kNodeTypes, o.type()));
    }
    if (!o.name().empty()) out_.key(fd::kName).string(o.name());
    if (!isRoot && !o.className().empty()) out_.key(fd::kClassName).string(o.className());
    number(where, fd::kX, o.x(), 0, P::Coordinate);
    number(where, fd::kY, o.y(), 0, P::Coordinate);
    number(where, fd::kScaleX, o.scaleX(), 1, P::Scale);
    number(where, fd::kScaleY, o.scaleY(), 1, P::Scale);
    rotation(where, o.rotation());
    number(where, fd::kAlpha, o.alpha(), 1, P::Fraction);
    if (!o.visible()) out_.key(fd::kVisible).boolean(false);
    if (!o.touchable()) out_.key(fd::kTouchable).boolean(false);
    if (o.doubleTapEnabled()) out_.key(fd::kDoubleTap).boolean(true);
    if (!instance) {
      switch (o.type()) {
        case NodeType::Shape: shape(static_cast<const Shape&>(o), where); break;
        case NodeType::Text: text(static_cast<const TextField&>(o), where); break;
        case NodeType::Clip: clip(static_cast<const Clip&>(o), where); [[fallthrough]];
        case NodeType::Container: {
          const auto& c = static_cast<const Container&>(o);
          if (!c.touchChildren()) out_.key(fd::kTouchChildren).boolean(false);
          if (c.numChildren() != 0) {
            out_.key(fd::kChildren).beginArray();
            for (std::size_t i = 0; i < c.numChildren(); ++i)
              node(*c.children()[i], where + ".children[" + std::to_string(i) + "]", level + 1, false);
            out_.endArray();
          }
          break;
        }
        case NodeType::Bitmap: break;
      }
    }
    out_.endObject();
  }

  // A display object keeps its rotation in (-180, 180]; rounding may land on -180, which reads back
  // as 180, so 180 is what is written.
  void rotation(const std::string& where, double deg) {
    finite(deg, place(where, fd::kRotation));
    double r = movieNumber(deg, P::Angle);
    if (r <= -180) r += 360;
    if (r != 0) out_.key(fd::kRotation).number(movieNumberText(r, P::Angle));
  }

  void paint(const Paint& p, const std::string& where) {
    out_.beginObject();
    out_.key(fd::kKind).string(valueName(fd::kPaintKinds, p.kind));
    if (p.kind == Paint::Kind::Solid) {
      out_.key(fd::kColor).string(colorText(p.argb));
      out_.endObject();
      return;
    }
    if (p.kind == Paint::Kind::Linear) {
      number(where, fd::kX0, p.x0, 0, P::Coordinate);
      number(where, fd::kY0, p.y0, 0, P::Coordinate);
      number(where, fd::kX1, p.x1, 0, P::Coordinate);
      number(where, fd::kY1, p.y1, 0, P::Coordinate);
    } else {
      number(where, fd::kCx, p.x0, 0, P::Coordinate);
      number(where, fd::kCy, p.y0, 0, P::Coordinate);
      number(where, fd::kR, p.r, 0, P::Coordinate);
    }
    if (!p.stops.empty()) {
      out_.key(fd::kStops).beginArray();
      for (std::size_t i = 0; i < p.stops.size(); ++i) {
        out_.beginObject();
        number(where + ".stops[" + std::to_string(i) + "]", fd::kOffset, p.stops[i].offset, 0, P::Fraction);
        out_.key(fd::kColor).string(colorText(p.stops[i].argb));
        out_.endObject();
      }
      out_.endArray();
    }
    const std::uint32_t fallback = p.stops.empty() ? 0xFF000000u : p.stops.front().argb;
    if (p.argb != fallback) out_.key(fd::kColor).string(colorText(p.argb));
    out_.endObject();
  }

  void shape(const Shape& s, const std::string& where) {
    if (s.parts().empty()) return;
    out_.key(fd::kParts).beginArray();
    for (std::size_t i = 0; i < s.parts().size(); ++i) {
      const ShapePart& part = s.parts()[i];
      const std::string at = where + ".parts[" + std::to_string(i) + "]";
      std::string ops;
      ops.reserve(part.path.ops().size());
      for (PathOp op : part.path.ops()) ops += "MLQCZ"[static_cast<int>(op)];
      out_.beginObject();
      out_.key(fd::kPath).beginObject();
      out_.key(fd::kOps).string(ops);
      out_.key(fd::kCoords).beginArray();
      const auto& coords = part.path.coords();
      for (std::size_t k = 0; k < coords.size(); ++k)
        out_.number(movieNumberText(finite(coords[k], at + ".path.coords[" + std::to_string(k) + "]"), P::Coordinate));
      out_.endArray();
      out_.endObject();
      if (part.fill) {
        out_.key(fd::kFill);
        paint(*part.fill, at + ".fill");
      }
      if (part.stroke) {
        out_.key(fd::kStroke).beginObject();
        out_.key(fd::kPaint);
        paint(part.stroke->paint, at + ".stroke.paint");
        number(at + ".stroke", fd::kWidth, part.stroke->width, 1, P::Coordinate);
        out_.endObject();
      }
      out_.endObject();
    }
    out_.endArray();
  }

  void text(const TextField& t, const std::string& where) {
    if (!t.text().empty()) out_.key(fd::kText).string(t.text());
    const TextFormat def;
    const TextFormat& f = t.format();
    const std::string fwhere = where + ".format";
    finite(f.size, fwhere + ".size");
    const bool sizeSet = movieNumber(f.size, P::Exact) != def.size;
    if (f.font != def.font || sizeSet || f.color != def.color || f.bold || f.italic || f.align != def.align) {
      out_.key(fd::kFormat).beginObject();
      if (f.font != def.font) out_.key(fd::kFont).string(f.font);
      number(fwhere, fd::kSize, f.size, def.size, P::Exact);
      if (f.color != def.color) out_.key(fd::kColor).string(colorText(f.color));
      if (f.bold) out_.key(fd::kBold).boolean(true);
      if (f.italic) out_.key(fd::kItalic).boolean(true);
      if (f.align != def.align) out_.key(fd::kAlign).string(valueName(fd::kAligns, f.align));
      out_.endObject();
    }
    if (t.embedFonts()) out_.key(fd::kEmbedFonts).boolean(true);
    number(where, fd::kWidth, t.authoredBoxWidth(), 100, P::Coordinate);
    number(where, fd::kHeight, t.authoredBoxHeight(), 100, P::Coordinate);
    if (t.wordWrap()) out_.key(fd::kWordWrap).boolean(true);
    if (t.multiline()) out_.key(fd::kMultiline).boolean(true);
    if (t.autoSize() != AutoSize::None) out_.key(fd::kAutoSize).string(valueName(fd::kAutoSizes, t.autoSize()));
    if (t.background()) out_.key(fd::kBackground).boolean(true);
    if (t.backgroundColor() != 0xFFFFFFFF) out_.key(fd::kBackgroundColor).string(colorText(t.backgroundColor()));
    if (!t.selectable()) out_.key(fd::kSelectable).boolean(false);
  }

  void clip(const Clip& c, const std::string& where) {
    if (c.totalFrames() != 1) out_.key(fd::kTotalFrames).integer(c.totalFrames());
    if (!c.isPlaying()) out_.key(fd::kPlaying).boolean(false);
    if (!c.labels().empty()) {
      out_.key(fd::kLabels).beginArray();
      for (const auto& [name, frame] : c.labels()) {
        out_.beginObject();
        out_.key(fd::kName).string(name);
        out_.key(fd::kFrame).integer(frame);
        out_.endObject();
      }
      out_.endArray();
    }
    if (!c.scenes().empty()) {
      out_.key(fd::kScenes).beginArray();
      for (const Scene& s : c.scenes()) {
        out_.beginObject();
        out_.key(fd::kName).string(s.name);
        out_.key(fd::kFrames).integer(s.numFrames);
        out_.endObject();
      }
      out_.endArray();
    }
    if (!c.keyframes().empty()) {
      out_.key(fd::kTracks).beginArray();
      std::size_t t = 0;
      for (const auto& [child, frames] : c.keyframes()) {
        const std::string at = where + ".tracks[" + std::to_string(t++) + "]";
        out_.beginObject();
        out_.key(fd::kChild).string(child);
        out_.key(fd::kKeys).beginArray();
        for (std::size_t i = 0; i < frames.size(); ++i) {
          const Keyframe& k = frames[i];
          const std::string kat = at + ".keys[" + std::to_string(i) + "]";
          out_.beginObject();
          out_.key(fd::kFrame).integer(k.frame);
          if (k.tween) out_.key(fd::kTween).boolean(true);
          // Present state fields are written even at their defaults: presence is what sets a property.
          auto opt = [&](std::string_view name, const std::optional<double>& v, NumberPrecision p) {
            if (v) out_.key(name).number(movieNumberText(finite(*v, place(kat, name)), p));
          };
          opt(fd::kX, k.state.x, P::Coordinate);
          opt(fd::kY, k.state.y, P::Coordinate);
          opt(fd::kScaleX, k.state.scaleX, P::Scale);
          opt(fd::kScaleY, k.state.scaleY, P::Scale);
          opt(fd::kRotation, k.state.rotation, P::Angle);
          opt(fd::kAlpha, k.state.alpha, P::Fraction);
          if (k.state.visible) out_.key(fd::kVisible).boolean(*k.state.visible);
          out_.endObject();
        }
        out_.endArray();
        out_.endObject();
      }
      out_.endArray();
    }
  }

  JsonText out_;
  std::size_t nodes_ = 0;
};

bool failWith(std::string* error, const std::string& message) {
  trace("movie writer: " + message);
  if (error) *error = message;
  return false;
}

}  // namespace

std::string serializeMovie(const MovieFile& movie, std::string* error) {
  std::string text;
  try {
    text = Writer().movie(movie);
    text += '\n';
  } catch (const Unwritable& e) {
    failWith(error, e.message);
    return {};
  } catch (const nlohmann::json::exception& e) {
    // Names and text must be UTF-8; dump() refuses anything else.
    failWith(error, std::string("a string is not valid UTF-8 (") + e.what() + ")");
    return {};
  } catch (const std::bad_alloc&) {
    failWith(error, "out of memory");
    return {};
  }
  if (text.size() > mf::kMaxFileBytes) {
    failWith(error, "the movie is " + std::to_string(text.size()) + " bytes, over the 64 MiB limit");
    return {};
  }
  const ParseResult check = parseMovie(text);
  if (!check.description) {
    failWith(error, "the movie would not read back: " + check.error);
    return {};
  }
  if (error) error->clear();
  return text;
}

bool writeMovieFile(const std::string& path, const MovieFile& movie, std::string* error) {
  std::string why;
  const std::string text = serializeMovie(movie, &why);
  if (text.empty()) return failWith(error, path + ": " + why);
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return failWith(error, path + ": cannot make its folder: " + ec.message());
  }
  if (!writeFileAtomic(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &why))
    return failWith(error, path + ": " + why);
  if (error) error->clear();
  return true;
}

}  // namespace frk
