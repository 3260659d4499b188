#include "platform/movie/movie_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>
#include <set>
#include <sstream>

#include "platform/movie/bounded_json.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/movie_description.h"

namespace frk {

namespace {

using json = nlohmann::json;
namespace mf = movie_format;

// Thrown inside the reader only; parseMovie turns it into ParseResult::error.
struct Invalid {
  std::string message;
};

[[noreturn]] void reject(std::string message) { throw Invalid{std::move(message)}; }

std::string show(double v) {
  std::ostringstream o;
  o.precision(10);
  o << v;
  return o.str();
}

// A value quoted in an error, cut short so a hostile string cannot flood the message.
std::string quote(const std::string& s) {
  constexpr std::size_t kShown = 40;
  if (s.size() <= kShown) return "\"" + s + "\"";
  std::size_t n = kShown;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 sequence
  return "\"" + s.substr(0, n) + "...\"";
}

std::string kindOf(const json& v) {
  if (v.is_number_float()) return "a fraction";
  if (v.is_number()) return "a number";
  return std::string("a ") + v.type_name();
}

double asNumber(const json& v, const std::string& where, double lo, double hi) {
  if (!v.is_number()) reject(where + ": expected a number, got " + kindOf(v));
  const double d = v.get<double>();
  if (!std::isfinite(d)) reject(where + ": not a finite number");
  if (d < lo || d > hi) reject(where + ": " + show(d) + " is out of range " + show(lo) + ".." + show(hi));
  return d;
}

int asInt(const json& v, const std::string& where, int lo, int hi) {
  if (!v.is_number_integer()) reject(where + ": expected an integer, got " + kindOf(v));
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) reject(where + ": " + std::to_string(u) + " is out of range " +
                                                    std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(u);
  }
  const auto i = v.get<std::int64_t>();
  if (i < lo || i > hi)
    reject(where + ": " + std::to_string(i) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
  return static_cast<int>(i);
}

bool asBool(const json& v, const std::string& where) {
  if (!v.is_boolean()) reject(where + ": expected true or false, got " + kindOf(v));
  return v.get<bool>();
}

const std::string& asString(const json& v, const std::string& where, std::size_t maxBytes) {
  if (!v.is_string()) reject(where + ": expected a string, got " + kindOf(v));
  const auto& s = v.get_ref<const std::string&>();
  if (s.size() > maxBytes) reject(where + ": longer than " + std::to_string(maxBytes) + " bytes");
  return s;
}

const json& asArray(const json& v, const std::string& where) {
  if (!v.is_array()) reject(where + ": expected an array, got " + kindOf(v));
  return v;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint32_t asColor(const json& v, const std::string& where) {
  const std::string& s = asString(v, where, 64);
  if ((s.size() == 9 || s.size() == 7) && s[0] == '#') {
    std::uint32_t c = 0;
    bool ok = true;
    for (std::size_t i = 1; i < s.size() && ok; ++i) {
      const int d = hexDigit(s[i]);
      ok = d >= 0;
      c = (c << 4) | static_cast<std::uint32_t>(std::max(d, 0));
    }
    if (ok) return s.size() == 7 ? (c | 0xFF000000u) : c;
  }
  reject(where + ": bad colour " + quote(s) + " (expected #AARRGGBB or #RRGGBB)");
}

// The members of one JSON object: each lookup marks its key as known, finish() refuses the rest, so a
// misspelt field is an error instead of a silent default.
class Fields {
 public:
  Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j.is_object()) reject(where_ + ": expected an object, got " + kindOf(j));
  }

  const std::string& where() const { return where_; }
  std::string at(const char* key) const { return where_.empty() ? std::string(key) : where_ + "." + key; }

  const json* find(const char* key) {
    known_.push_back(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  const json& need(const char* key) {
    const json* v = find(key);
    if (!v) reject((where_.empty() ? std::string("top level") : where_) + ": missing field \"" + key + "\"");
    return *v;
  }

  double number(const char* key, double def, double lo = -mf::kMaxMagnitude, double hi = mf::kMaxMagnitude) {
    const json* v = find(key);
    return v ? asNumber(*v, at(key), lo, hi) : def;
  }
  int integer(const char* key, int def, int lo, int hi) {
    const json* v = find(key);
    return v ? asInt(*v, at(key), lo, hi) : def;
  }
  bool flag(const char* key, bool def) {
    const json* v = find(key);
    return v ? asBool(*v, at(key)) : def;
  }
  std::string text(const char* key, std::size_t maxBytes = mf::kMaxNameBytes) {
    const json* v = find(key);
    return v ? asString(*v, at(key), maxBytes) : std::string();
  }
  std::uint32_t color(const char* key, std::uint32_t def) {
    const json* v = find(key);
    return v ? asColor(*v, at(key)) : def;
  }

  void finish() const {
    for (auto it = j_.begin(); it != j_.end(); ++it) {
      const bool known = std::any_of(known_.begin(), known_.end(), [&](const char* k) { return it.key() == k; });
      if (!known)
        reject((where_.empty() ? std::string("top level") : where_) + ": unknown field " + quote(it.key()));
    }
  }

 private:
  const json& j_;
  std::string where_;
  std::vector<const char*> known_;
};

std::string indexed(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

struct Context {
  std::size_t nodes = 0;
  struct Ref {
    NodeDescription* node;
    std::string name;
    std::string where;
  };
  std::vector<Ref> refs;

  void count(std::size_t more, const std::string& where) {
    nodes += more;
    if (nodes > mf::kMaxNodes)
      reject(where + ": the file holds more than " + std::to_string(mf::kMaxNodes) + " display nodes");
  }
};

Paint readPaint(const json& j, const std::string& where) {
  Fields f(j, where);
  const std::string kind = asString(f.need("kind"), f.at("kind"), 16);
  Paint p;
  if (kind == "solid") {
    p = Paint::solid(f.color("color", 0xFF000000));
    f.finish();
    return p;
  }
  std::vector<GradientStop> stops;
  if (const json* s = f.find("stops")) {
    const json& arr = asArray(*s, f.at("stops"));
    if (arr.size() > mf::kMaxGradientStops)
      reject(f.at("stops") + ": more than " + std::to_string(mf::kMaxGradientStops) + " stops");
    for (std::size_t i = 0; i < arr.size(); ++i) {
      Fields sf(arr[i], indexed(f.at("stops"), i));
      GradientStop stop;
      stop.offset = sf.number("offset", 0, 0, 1);
      stop.argb = asColor(sf.need("color"), sf.at("color"));
      sf.finish();
      stops.push_back(stop);
    }
  }
  if (kind == "linear") {
    const double x0 = f.number("x0", 0), y0 = f.number("y0", 0), x1 = f.number("x1", 0), y1 = f.number("y1", 0);
    p = Paint::linear(x0, y0, x1, y1, std::move(stops));
  } else if (kind == "radial") {
    const double cx = f.number("cx", 0), cy = f.number("cy", 0), r = f.number("r", 0, 0, mf::kMaxMagnitude);
    p = Paint::radial(cx, cy, r, std::move(stops));
  } else {
    reject(f.at("kind") + ": unknown paint kind " + quote(kind) + " (solid, linear or radial)");
  }
  p.argb = f.color("color", p.argb);
  f.finish();
  return p;
}

Path readPath(const json& j, const std::string& where) {
  Fields f(j, where);
  const std::string& ops = asString(f.need("ops"), f.at("ops"), mf::kMaxPathOps);
  const json& coords = asArray(f.need("coords"), f.at("coords"));
  f.finish();
  if (coords.size() > mf::kMaxPathCoords)
    reject(f.at("coords") + ": more than " + std::to_string(mf::kMaxPathCoords) + " coordinates");
  std::vector<PathOp> opList;
  opList.reserve(ops.size());
  std::size_t need = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    switch (ops[i]) {
      case 'M': opList.push_back(PathOp::Move), need += 2; break;
      case 'L': opList.push_back(PathOp::Line), need += 2; break;
      case 'Q': opList.push_back(PathOp::Quad), need += 4; break;
      case 'C': opList.push_back(PathOp::Cubic), need += 6; break;
      case 'Z': opList.push_back(PathOp::Close); break;
      default:
        reject(f.at("ops") + ": unknown path op " + quote(ops.substr(i, 1)) + " at " + std::to_string(i) +
               " (M, L, Q, C or Z)");
    }
  }
  if (need != coords.size())
    reject(where + ": " + std::to_string(coords.size()) + " coordinates, the ops need " + std::to_string(need));
  std::vector<double> values;
  values.reserve(coords.size());
  for (std::size_t i = 0; i < coords.size(); ++i)
    values.push_back(asNumber(coords[i], indexed(f.at("coords"), i), -mf::kMaxMagnitude, mf::kMaxMagnitude));
  Path path;
  path.assign(std::move(opList), std::move(values));
  return path;
}

void readParts(const json& j, const std::string& where, std::vector<ShapePart>& parts) {
  const json& arr = asArray(j, where);
  parts.reserve(arr.size());
  for (std::size_t i = 0; i < arr.size(); ++i) {
    Fields f(arr[i], indexed(where, i));
    ShapePart part;
    part.path = readPath(f.need("path"), f.at("path"));
    if (const json* fill = f.find("fill")) part.fill = readPaint(*fill, f.at("fill"));
    if (const json* stroke = f.find("stroke")) {
      Fields sf(*stroke, f.at("stroke"));
      Stroke s;
      s.paint = readPaint(sf.need("paint"), sf.at("paint"));
      s.width = sf.number("width", 1, 0, mf::kMaxMagnitude);
      sf.finish();
      part.stroke = std::move(s);
    }
    f.finish();
    parts.push_back(std::move(part));
  }
}

template <class E>
E readEnum(Fields& f, const char* key, E def, std::initializer_list<std::pair<const char*, E>> names) {
  const json* v = f.find(key);
  if (!v) return def;
  const std::string& s = asString(*v, f.at(key), 32);
  for (const auto& [name, value] : names)
    if (s == name) return value;
  std::string allowed;
  for (const auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  reject(f.at(key) + ": unknown value " + quote(s) + " (" + allowed + ")");
}

std::unique_ptr<TextDescription> readText(Fields& f) {
  auto t = std::make_unique<TextDescription>();
  if (const json* v = f.find("text")) {
    if (!v->is_string()) reject(f.at("text") + ": expected a string, got " + kindOf(*v));
    if (v->get_ref<const std::string&>().size() > mf::kMaxTextBytes)
      reject(f.at("text") + ": text longer than " + std::to_string(mf::kMaxTextBytes) + " bytes");
    t->text = v->get<std::string>();
  }
  if (const json* v = f.find("format")) {
    Fields ff(*v, f.at("format"));
    if (const json* font = ff.find("font")) t->format.font = asString(*font, ff.at("font"), mf::kMaxNameBytes);
    t->format.size = ff.number("size", t->format.size, 0, mf::kMaxFontSize);
    if (t->format.size <= 0) reject(ff.at("size") + ": a font size must be above 0");
    t->format.color = ff.color("color", t->format.color);
    t->format.bold = ff.flag("bold", false);
    t->format.italic = ff.flag("italic", false);
    t->format.align = readEnum<TextAlign>(ff, "align", TextAlign::Left,
                                          {{"left", TextAlign::Left}, {"center", TextAlign::Center},
                                           {"right", TextAlign::Right}});
    ff.finish();
  }
  t->embedFonts = f.flag("embedFonts", false);
  t->boxWidth = f.number("width", 100, 0, mf::kMaxMagnitude);
  t->boxHeight = f.number("height", 100, 0, mf::kMaxMagnitude);
  t->wordWrap = f.flag("wordWrap", false);
  t->multiline = f.flag("multiline", false);
  t->autoSize = readEnum<AutoSize>(f, "autoSize", AutoSize::None,
                                   {{"none", AutoSize::None}, {"left", AutoSize::Left},
                                    {"center", AutoSize::Center}, {"right", AutoSize::Right}});
  t->background = f.flag("background", false);
  t->backgroundColor = f.color("backgroundColor", 0xFFFFFFFF);
  t->selectable = f.flag("selectable", true);
  return t;
}

std::unique_ptr<TimelineDescription> readClip(Fields& f) {
  auto c = std::make_unique<TimelineDescription>();
  c->totalFrames = f.integer("totalFrames", 1, 1, mf::kMaxFrames);
  c->playing = f.flag("playing", true);
  const int total = c->totalFrames;

  if (const json* v = f.find("labels")) {
    const json& arr = asArray(*v, f.at("labels"));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arr.size(); ++i) {
      Fields lf(arr[i], indexed(f.at("labels"), i));
      std::string name = asString(lf.need("name"), lf.at("name"), mf::kMaxNameBytes);
      const int frame = asInt(lf.need("frame"), lf.at("frame"), 1, total);
      lf.finish();
      if (!seen.insert(name).second) reject(lf.at("name") + ": duplicate label " + quote(name));
      c->labels.emplace_back(std::move(name), frame);
    }
  }
  if (const json* v = f.find("scenes")) {
    const json& arr = asArray(*v, f.at("scenes"));
    std::set<std::string> seen;
    int next = 1;
    for (std::size_t i = 0; i < arr.size(); ++i) {
      Fields sf(arr[i], indexed(f.at("scenes"), i));
      std::string name = asString(sf.need("name"), sf.at("name"), mf::kMaxNameBytes);
      const int frames = asInt(sf.need("frames"), sf.at("frames"), 1, mf::kMaxFrames);
      sf.finish();
      if (!seen.insert(name).second) reject(sf.at("name") + ": duplicate scene " + quote(name));
      if (next + frames - 1 > total)
        reject(sf.at("frames") + ": the scene ends at frame " + std::to_string(next + frames - 1) +
               ", beyond totalFrames " + std::to_string(total));
      next += frames;
      c->scenes.emplace_back(std::move(name), frames);
    }
  }
  if (const json* v = f.find("tracks")) {
    const json& arr = asArray(*v, f.at("tracks"));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arr.size(); ++i) {
      Fields tf(arr[i], indexed(f.at("tracks"), i));
      std::string child = asString(tf.need("child"), tf.at("child"), mf::kMaxNameBytes);
      if (!seen.insert(child).second) reject(tf.at("child") + ": a second track for " + quote(child));
      const json& keys = asArray(tf.need("keys"), tf.at("keys"));
      tf.finish();
      if (keys.empty()) reject(tf.at("keys") + ": a track needs at least one keyframe");
      std::vector<Keyframe> frames;
      std::set<int> at;
      for (std::size_t k = 0; k < keys.size(); ++k) {
        Fields kf(keys[k], indexed(tf.at("keys"), k));
        Keyframe key;
        key.frame = asInt(kf.need("frame"), kf.at("frame"), 1, total);
        if (!at.insert(key.frame).second)
          reject(kf.at("frame") + ": a second keyframe at frame " + std::to_string(key.frame));
        key.tween = kf.flag("tween", false);
        auto opt = [&](const char* name, double lo, double hi) -> std::optional<double> {
          const json* x = kf.find(name);
          if (!x) return std::nullopt;
          return asNumber(*x, kf.at(name), lo, hi);
        };
        key.state.x = opt("x", -mf::kMaxMagnitude, mf::kMaxMagnitude);
        key.state.y = opt("y", -mf::kMaxMagnitude, mf::kMaxMagnitude);
        key.state.scaleX = opt("scaleX", -mf::kMaxMagnitude, mf::kMaxMagnitude);
        key.state.scaleY = opt("scaleY", -mf::kMaxMagnitude, mf::kMaxMagnitude);
        key.state.rotation = opt("rotation", -mf::kMaxMagnitude, mf::kMaxMagnitude);
        key.state.alpha = opt("alpha", 0, 1);
        if (const json* vis = kf.find("visible")) key.state.visible = asBool(*vis, kf.at("visible"));
        kf.finish();
        frames.push_back(key);
      }
      c->tracks.emplace_back(std::move(child), std::move(frames));
    }
  }
  return c;
}

void readNode(const json& j, const std::string& where, int level, NodeDescription& n, Context& ctx, bool isRoot) {
  if (level > mf::kMaxDepth)
    reject(where + ": the display tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
  Fields f(j, where);
  const std::string type = asString(f.need("type"), f.at("type"), 32);

  n.name = f.text("name");
  if (isRoot) {
    if (f.find("className"))
      reject(f.at("className") + ": the root's class is the document class; set the top-level \"className\"");
  } else {
    n.className = f.text("className");
  }
  n.x = f.number("x", 0);
  n.y = f.number("y", 0);
  n.scaleX = f.number("scaleX", 1);
  n.scaleY = f.number("scaleY", 1);
  n.rotation = f.number("rotation", 0);
  n.alpha = f.number("alpha", 1, 0, 1);
  n.visible = f.flag("visible", true);
  n.touchable = f.flag("touchable", true);
  n.doubleTap = f.flag("doubleTap", false);

  auto readChildren = [&] {
    n.touchChildren = f.flag("touchChildren", true);
    const json* kids = f.find("children");
    if (!kids) return;
    const json& arr = asArray(*kids, f.at("children"));
    // Bounded before anything is allocated for them.
    ctx.count(arr.size(), f.at("children"));
    n.children.resize(arr.size());
    for (std::size_t i = 0; i < arr.size(); ++i)
      readNode(arr[i], indexed(f.at("children"), i), level + 1, n.children[i], ctx, false);
  };

  if (type == "container") {
    n.type = NodeType::Container;
    readChildren();
  } else if (type == "clip") {
    n.type = NodeType::Clip;
    n.clip = readClip(f);
    readChildren();
  } else if (type == "shape") {
    n.type = NodeType::Shape;
    if (const json* parts = f.find("parts")) readParts(*parts, f.at("parts"), n.parts);
  } else if (type == "text") {
    n.type = NodeType::Text;
    n.text = readText(f);
  } else if (type == "instance") {
    if (isRoot) reject(where + ": the root must be a clip, not an instance");
    n.instance = true;
    ctx.refs.push_back({&n, asString(f.need("symbol"), f.at("symbol"), mf::kMaxNameBytes), f.at("symbol")});
  } else if (type == "bitmap") {
    reject(f.at("type") + ": bitmaps are not stored in movie files");
  } else {
    reject(f.at("type") + ": unknown node type " + quote(type));
  }
  if (isRoot && n.type != NodeType::Clip) reject(where + ": the root must be a clip, got " + quote(type));
  f.finish();
}

// --- Symbol instances: references resolved, cycles refused, expansion bounded -----------------------

struct TreeSummary {
  std::size_t ownNodes = 0;
  int ownHeight = 0;
  std::vector<std::pair<int, int>> uses;  // level of the instance node, symbol index
};

void summarize(const NodeDescription& n, int level, TreeSummary& s) {
  if (n.instance) {
    s.uses.emplace_back(level, n.symbol);
    return;
  }
  ++s.ownNodes;
  s.ownHeight = std::max(s.ownHeight, level);
  for (const auto& c : n.children) summarize(c, level + 1, s);
}

struct Expansion {
  std::size_t nodes = 0;
  int height = 0;
};

class InstanceCheck {
 public:
  explicit InstanceCheck(const MovieDescription& movie) : movie_(movie), state_(movie.symbols.size(), 0),
                                                  expanded_(movie.symbols.size()) {
    summaries_.resize(movie.symbols.size());
    for (std::size_t i = 0; i < movie.symbols.size(); ++i) summarize(movie.symbols[i].node, 1, summaries_[i]);
  }

  void run() {
    std::vector<int> chain;
    for (std::size_t i = 0; i < movie_.symbols.size(); ++i) visit(static_cast<int>(i), chain);
    TreeSummary root;
    summarize(movie_.root, 1, root);
    check(combine(root), "root");
  }

 private:
  std::string label(int i) const { return "symbols[" + std::to_string(i) + "] " + quote(movie_.symbols[i].name); }

  void visit(int i, std::vector<int>& chain) {
    if (state_[i] == kDone) return;
    if (state_[i] == kActive) {
      std::string path;
      auto from = std::find(chain.begin(), chain.end(), i);
      for (auto it = from; it != chain.end(); ++it) path += movie_.symbols[*it].name + " -> ";
      reject(label(i) + ": the symbol contains itself through instances: " + path + movie_.symbols[i].name);
    }
    if (static_cast<int>(chain.size()) >= mf::kMaxDepth)
      reject(label(i) + ": symbol instances nest deeper than " + std::to_string(mf::kMaxDepth) + " levels");
    state_[i] = kActive;
    chain.push_back(i);
    for (const auto& use : summaries_[i].uses) visit(use.second, chain);
    chain.pop_back();
    state_[i] = kDone;
    expanded_[i] = combine(summaries_[i]);
    check(expanded_[i], label(i));
  }

  Expansion combine(const TreeSummary& s) const {
    Expansion e{s.ownNodes, s.ownHeight};
    for (const auto& [level, sym] : s.uses) {
      // Saturating: only "over the limit" matters, and a bomb must not overflow the count.
      e.nodes = std::min(e.nodes + expanded_[sym].nodes, mf::kMaxNodes + 1);
      e.height = std::max(e.height, level + expanded_[sym].height - 1);
    }
    return e;
  }

  static void check(const Expansion& e, const std::string& what) {
    if (e.nodes > mf::kMaxNodes)
      reject(what + ": expands to more than " + std::to_string(mf::kMaxNodes) + " display nodes through instances");
    if (e.height > mf::kMaxDepth)
      reject(what + ": deeper than " + std::to_string(mf::kMaxDepth) + " levels once its instances are expanded");
  }

  static constexpr char kActive = 1, kDone = 2;
  const MovieDescription& movie_;
  std::vector<char> state_;
  std::vector<TreeSummary> summaries_;
  std::vector<Expansion> expanded_;
};

void readMovie(const json& doc, MovieDescription& out) {
  if (!doc.is_object()) reject("not a movie file: the top level is not a JSON object");
  const auto format = doc.find("format");
  if (format == doc.end()) reject("not a movie file: no \"format\" field");
  if (!format->is_string() || format->get_ref<const std::string&>() != mf::kFormatTag)
    reject("not a movie file: format is " + (format->is_string() ? quote(format->get<std::string>()) : kindOf(*format)) +
           ", expected \"" + mf::kFormatTag + "\"");
  const auto version = doc.find("version");
  if (version == doc.end()) reject("version: missing");
  if (!version->is_number_integer()) reject("version: expected an integer, got " + kindOf(*version));
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() != std::uint64_t(kMovieFormatVersion)
                                    : version->get<std::int64_t>() != kMovieFormatVersion) {
    const bool newer = version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kMovieFormatVersion);
    reject("unsupported version " + version->dump() + ": this build reads version " +
           std::to_string(kMovieFormatVersion) + (newer ? " (the file is newer)" : " (the file is older)"));
  }

  Fields top(doc, "");
  top.find("format");
  top.find("version");
  out.className = top.text("className");
  out.key = top.text("key");
  out.width = top.number("width", 0, 0, mf::kMaxMagnitude);
  out.height = top.number("height", 0, 0, mf::kMaxMagnitude);
  out.frameRate = top.number("frameRate", 60, 0, mf::kMaxFrameRate);
  if (out.frameRate <= 0) reject("frameRate: must be above 0");

  Context ctx;
  if (const json* syms = top.find("symbols")) {
    const json& arr = asArray(*syms, "symbols");
    ctx.count(arr.size(), "symbols");
    out.symbols.resize(arr.size());
    for (std::size_t i = 0; i < arr.size(); ++i) {
      const std::string where = indexed("symbols", i);
      Fields sf(arr[i], where);
      SymbolDescription& sym = out.symbols[i];
      sym.name = asString(sf.need("name"), sf.at("name"), mf::kMaxNameBytes);
      if (sym.name.empty()) reject(sf.at("name") + ": a symbol needs a name");
      if (!out.symbolIndex.emplace(sym.name, static_cast<int>(i)).second)
        reject(sf.at("name") + ": duplicate symbol name " + quote(sym.name));
      readNode(sf.need("node"), sf.at("node"), 1, sym.node, ctx, false);
      sf.finish();
    }
  }
  ctx.count(1, "root");
  readNode(top.need("root"), "root", 1, out.root, ctx, true);
  top.finish();

  for (const auto& ref : ctx.refs) {
    auto it = out.symbolIndex.find(ref.name);
    if (it == out.symbolIndex.end()) reject(ref.where + ": unknown symbol " + quote(ref.name));
    ref.node->symbol = it->second;
    ref.node->type = NodeType::Container;  // settled below, once every symbol is known
  }
  InstanceCheck(out).run();
  // An instance takes the type of what it expands to; follow alias chains (bounded by the check above).
  for (const auto& ref : ctx.refs) {
    const NodeDescription* target = &out.symbols[ref.node->symbol].node;
    while (target->instance) target = &out.symbols[target->symbol].node;
    ref.node->type = target->type;
  }
}

}  // namespace

ParseResult parseMovie(std::string_view bytes) {
  if (bytes.size() > mf::kMaxFileBytes)
    return {nullptr, "too large: " + std::to_string(bytes.size()) + " bytes (the limit is 64 MiB)"};
  try {
    json doc;
    std::string error;
    if (!parseBoundedJson(bytes, JsonLimits{mf::kMaxJsonDepth, mf::kMaxJsonValues}, doc, error))
      return {nullptr, error};
    auto movie = std::make_shared<MovieDescription>();
    readMovie(doc, *movie);
    return {std::move(movie), {}};
  } catch (const Invalid& e) {
    return {nullptr, e.message};
  } catch (const std::bad_alloc&) {
    return {nullptr, "out of memory while reading the movie"};
  } catch (const std::exception& e) {
    return {nullptr, std::string("unreadable: ") + e.what()};
  }
}

bool readMovieBytes(const std::string& path, std::string& out, std::string* error, const ReadProgress& progress) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string message) {
    out.clear();
    if (error) *error = path + ": " + message;
    return false;
  };
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return fail("no such movie file");
  if (!fs::is_regular_file(status)) return fail("not a regular file");
  const std::uint64_t size = fs::file_size(path, ec);
  if (ec) return fail("cannot read its size: " + ec.message());
  if (size > mf::kMaxFileBytes)
    return fail("too large: " + std::to_string(size) + " bytes (the limit is 64 MiB)");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open it");
  try {
    out.assign(size, '\0');
  } catch (const std::bad_alloc&) {
    return fail("out of memory for " + std::to_string(size) + " bytes");
  }
  constexpr std::uint64_t kChunk = 1 << 20;
  std::uint64_t done = 0;
  while (done < size) {
    const std::uint64_t n = std::min(kChunk, size - done);
    in.read(out.data() + done, static_cast<std::streamsize>(n));
    if (static_cast<std::uint64_t>(in.gcount()) != n) return fail("read error after " + std::to_string(done) + " bytes");
    done += n;
    if (progress) progress(done, size);
  }
  if (size == 0 && progress) progress(0, 0);
  // A file that grew while being read would be cut short silently; refuse it instead.
  if (in.peek() != std::char_traits<char>::eof()) return fail("the file changed while it was read");
  return true;
}

ParseResult readMovieFile(const std::string& path, const ReadProgress& progress) {
  std::string bytes, error;
  if (!readMovieBytes(path, bytes, &error, progress)) return {nullptr, error};
  ParseResult r = parseMovie(bytes);
  if (!r.description) r.error = path + ": " + r.error;
  return r;
}

}  // namespace frk
