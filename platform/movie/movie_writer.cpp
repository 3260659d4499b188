#include "platform/movie/movie_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/symbol_instance.h"

namespace frk {

namespace {

// Insertion order keeps "type" first and fields in the documented order, which reads better in a diff.
using ojson = nlohmann::ordered_json;
namespace mf = movie_format;

struct Unwritable {
  std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Unwritable{std::move(message)}; }

std::string colorText(std::uint32_t argb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", static_cast<unsigned>(argb));
  return buf;
}

double finite(double v, const std::string& where) {
  if (!std::isfinite(v)) refuse(where + ": not a finite number");
  return v;
}

void putNumber(ojson& o, const std::string& where, const char* key, double v, double def) {
  finite(v, where.empty() ? std::string(key) : where + "." + key);
  if (v != def) o[key] = v;
}

template <class E>
const char* enumName(E v, std::initializer_list<std::pair<E, const char*>> names) {
  for (const auto& [value, name] : names)
    if (value == v) return name;
  return names.begin()->second;
}

const char* alignName(TextAlign a) {
  return enumName(a, {std::pair{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}});
}

const char* autoSizeName(AutoSize a) {
  return enumName(a, {std::pair{AutoSize::None, "none"}, {AutoSize::Left, "left"}, {AutoSize::Center, "center"},
                      {AutoSize::Right, "right"}});
}

class Writer {
 public:
  ojson movie(const MovieFile& m) {
    if (!m.root) refuse("root: the movie has no root clip");
    std::string documentClass = m.className;
    if (!m.root->className().empty()) {
      if (!documentClass.empty() && documentClass != m.root->className())
        refuse("root: its class name \"" + m.root->className() + "\" differs from the document class \"" +
               documentClass + "\"");
      documentClass = m.root->className();
    }
    ojson doc = ojson::object();
    doc["format"] = mf::kFormatTag;
    doc["version"] = kMovieFormatVersion;
    if (!documentClass.empty()) doc["className"] = documentClass;
    if (!m.key.empty()) doc["key"] = m.key;
    putNumber(doc, "", "width", m.width, 0);
    putNumber(doc, "", "height", m.height, 0);
    putNumber(doc, "", "frameRate", m.frameRate, 60);
    if (!m.symbols.empty()) {
      ojson syms = ojson::array();
      std::size_t i = 0;
      for (const auto& [name, node] : m.symbols) {
        const std::string where = "symbols[" + std::to_string(i++) + "]";
        if (!node) refuse(where + ": symbol \"" + name + "\" has no display tree");
        ojson s = ojson::object();
        s["name"] = name;
        s["node"] = this->node(*node, where + ".node", 1, false);
        syms.push_back(std::move(s));
      }
      doc["symbols"] = std::move(syms);
    }
    doc["root"] = node(*m.root, "root", 1, true);
    return doc;
  }

 private:
  ojson node(const DisplayObject& o, const std::string& where, int level, bool isRoot) {
    if (level > mf::kMaxDepth) refuse(where + ": the tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
    if (++nodes_ > mf::kMaxNodes) refuse(where + ": more than " + std::to_string(mf::kMaxNodes) + " display nodes");
    ojson j = ojson::object();
    const auto* instance = dynamic_cast<const SymbolInstance*>(&o);
    if (instance) {
      j["type"] = "instance";
      j["symbol"] = instance->symbol();
      if (instance->numChildren() != 0) refuse(where + ": a symbol instance has no children of its own");
    } else {
      if (o.type() == NodeType::Bitmap) refuse(where + ": bitmaps are not stored in movie files");
      j["type"] = o.typeName();
    }
    if (!o.name().empty()) j["name"] = o.name();
    if (!isRoot && !o.className().empty()) j["className"] = o.className();
    putNumber(j, where, "x", o.x(), 0);
    putNumber(j, where, "y", o.y(), 0);
    putNumber(j, where, "scaleX", o.scaleX(), 1);
    putNumber(j, where, "scaleY", o.scaleY(), 1);
    putNumber(j, where, "rotation", o.rotation(), 0);
    putNumber(j, where, "alpha", o.alpha(), 1);
    if (!o.visible()) j["visible"] = false;
    if (!o.touchable()) j["touchable"] = false;
    if (o.doubleTapEnabled()) j["doubleTap"] = true;
    if (instance) return j;

    switch (o.type()) {
      case NodeType::Shape: shape(static_cast<const Shape&>(o), where, j); break;
      case NodeType::Text: text(static_cast<const TextField&>(o), where, j); break;
      case NodeType::Clip: clip(static_cast<const Clip&>(o), where, j); [[fallthrough]];
      case NodeType::Container: {
        const auto& c = static_cast<const Container&>(o);
        if (!c.touchChildren()) j["touchChildren"] = false;
        if (c.numChildren() != 0) {
          ojson kids = ojson::array();
          for (std::size_t i = 0; i < c.numChildren(); ++i) {
            const DisplayPtr& k = c.children()[i];
            kids.push_back(node(*k, where + ".children[" + std::to_string(i) + "]", level + 1, false));
          }
          j["children"] = std::move(kids);
        }
        break;
      }
      case NodeType::Bitmap: break;
    }
    return j;
  }

  ojson paint(const Paint& p, const std::string& where) {
    ojson j = ojson::object();
    if (p.kind == Paint::Kind::Solid) {
      j["kind"] = "solid";
      j["color"] = colorText(p.argb);
      return j;
    }
    if (p.kind == Paint::Kind::Linear) {
      j["kind"] = "linear";
      putNumber(j, where, "x0", p.x0, 0);
      putNumber(j, where, "y0", p.y0, 0);
      putNumber(j, where, "x1", p.x1, 0);
      putNumber(j, where, "y1", p.y1, 0);
    } else {
      j["kind"] = "radial";
      putNumber(j, where, "cx", p.x0, 0);
      putNumber(j, where, "cy", p.y0, 0);
      putNumber(j, where, "r", p.r, 0);
    }
    ojson stops = ojson::array();
    for (std::size_t i = 0; i < p.stops.size(); ++i) {
      ojson s = ojson::object();
      s["offset"] = finite(p.stops[i].offset, where + ".stops[" + std::to_string(i) + "].offset");
      s["color"] = colorText(p.stops[i].argb);
      stops.push_back(std::move(s));
    }
    if (!stops.empty()) j["stops"] = std::move(stops);
    const std::uint32_t fallback = p.stops.empty() ? 0xFF000000u : p.stops.front().argb;
    if (p.argb != fallback) j["color"] = colorText(p.argb);
    return j;
  }

  void shape(const Shape& s, const std::string& where, ojson& j) {
    if (s.parts().empty()) return;
    ojson parts = ojson::array();
    for (std::size_t i = 0; i < s.parts().size(); ++i) {
      const ShapePart& part = s.parts()[i];
      const std::string at = where + ".parts[" + std::to_string(i) + "]";
      std::string ops;
      ops.reserve(part.path.ops().size());
      for (PathOp op : part.path.ops()) ops += "MLQCZ"[static_cast<int>(op)];
      ojson coords = ojson::array();
      for (std::size_t k = 0; k < part.path.coords().size(); ++k)
        coords.push_back(finite(part.path.coords()[k], at + ".path.coords[" + std::to_string(k) + "]"));
      ojson p = ojson::object();
      p["path"] = ojson{{"ops", std::move(ops)}, {"coords", std::move(coords)}};
      if (part.fill) p["fill"] = paint(*part.fill, at + ".fill");
      if (part.stroke) {
        ojson st = ojson::object();
        st["paint"] = paint(part.stroke->paint, at + ".stroke.paint");
        putNumber(st, at + ".stroke", "width", part.stroke->width, 1);
        p["stroke"] = std::move(st);
      }
      parts.push_back(std::move(p));
    }
    j["parts"] = std::move(parts);
  }

  void text(const TextField& t, const std::string& where, ojson& j) {
    if (!t.text().empty()) j["text"] = t.text();
    const TextFormat def;
    const TextFormat& f = t.format();
    ojson fj = ojson::object();
    if (f.font != def.font) fj["font"] = f.font;
    putNumber(fj, where + ".format", "size", f.size, def.size);
    if (f.color != def.color) fj["color"] = colorText(f.color);
    if (f.bold) fj["bold"] = true;
    if (f.italic) fj["italic"] = true;
    if (f.align != def.align) fj["align"] = alignName(f.align);
    if (!fj.empty()) j["format"] = std::move(fj);
    if (t.embedFonts()) j["embedFonts"] = true;
    putNumber(j, where, "width", t.authoredBoxWidth(), 100);
    putNumber(j, where, "height", t.authoredBoxHeight(), 100);
    if (t.wordWrap()) j["wordWrap"] = true;
    if (t.multiline()) j["multiline"] = true;
    if (t.autoSize() != AutoSize::None) j["autoSize"] = autoSizeName(t.autoSize());
    if (t.background()) j["background"] = true;
    if (t.backgroundColor() != 0xFFFFFFFF) j["backgroundColor"] = colorText(t.backgroundColor());
    if (!t.selectable()) j["selectable"] = false;
  }

  void clip(const Clip& c, const std::string& where, ojson& j) {
    if (c.totalFrames() != 1) j["totalFrames"] = c.totalFrames();
    if (!c.isPlaying()) j["playing"] = false;
    if (!c.labels().empty()) {
      ojson labels = ojson::array();
      for (const auto& [name, frame] : c.labels()) labels.push_back(ojson{{"name", name}, {"frame", frame}});
      j["labels"] = std::move(labels);
    }
    if (!c.scenes().empty()) {
      ojson scenes = ojson::array();
      for (const Scene& s : c.scenes()) scenes.push_back(ojson{{"name", s.name}, {"frames", s.numFrames}});
      j["scenes"] = std::move(scenes);
    }
    if (!c.keyframes().empty()) {
      ojson tracks = ojson::array();
      std::size_t t = 0;
      for (const auto& [child, frames] : c.keyframes()) {
        const std::string at = where + ".tracks[" + std::to_string(t++) + "]";
        ojson keys = ojson::array();
        for (std::size_t i = 0; i < frames.size(); ++i) {
          const Keyframe& k = frames[i];
          const std::string kat = at + ".keys[" + std::to_string(i) + "]";
          ojson kj = ojson::object();
          kj["frame"] = k.frame;
          if (k.tween) kj["tween"] = true;
          auto opt = [&](const char* name, const std::optional<double>& v) {
            if (v) kj[name] = finite(*v, kat + "." + name);
          };
          opt("x", k.state.x);
          opt("y", k.state.y);
          opt("scaleX", k.state.scaleX);
          opt("scaleY", k.state.scaleY);
          opt("rotation", k.state.rotation);
          opt("alpha", k.state.alpha);
          if (k.state.visible) kj["visible"] = *k.state.visible;
          keys.push_back(std::move(kj));
        }
        tracks.push_back(ojson{{"child", child}, {"keys", std::move(keys)}});
      }
      j["tracks"] = std::move(tracks);
    }
  }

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
    const ojson doc = Writer().movie(movie);
    text = doc.dump(-1, ' ', false, ojson::error_handler_t::strict);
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
  namespace fs = std::filesystem;
  std::string why;
  const std::string text = serializeMovie(movie, &why);
  if (text.empty()) return failWith(error, path + ": " + why);

  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return failWith(error, path + ": cannot make its folder: " + ec.message());
  }
  // Unique per process and call, so concurrent writers never share a temporary file.
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return failWith(error, path + ": cannot create a temporary file: " + std::strerror(errno));
  auto abandon = [&](const std::string& what) {
    const std::string reason = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return failWith(error, path + ": " + what + ": " + reason);
  };
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon("write failed");
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon("flush failed");
  if (::close(fd) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(temp.c_str());
    return failWith(error, path + ": close failed: " + reason);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(temp.c_str());
    return failWith(error, path + ": cannot rename the temporary file into place: " + reason);
  }
  if (error) error->clear();
  return true;
}

}  // namespace frk
