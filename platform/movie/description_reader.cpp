#include "platform/movie/description_reader.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/movie/instance_check.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/read_error.h"

namespace frk {

namespace {

using json = nlohmann::json;
namespace mf = movie_format;
using movie_read::Invalid;
using movie_read::quote;
using movie_read::reject;
using movie_read::show;

// --- What the file may hold --------------------------------------------------------------------------

// The JSON containers of the format. Objects first, then the arrays.
enum class Kind : std::uint8_t {
  Top, Symbol, Node, Part, Path, Paint, Stroke, Stop, Format, Label, Scene, Track, Key,
  Symbols, Children, Parts, Coords, Stops, Labels, Scenes, Tracks, Keys,
};

bool isArray(Kind k) { return k >= Kind::Symbols; }

// The members of each object. A member's number is its bit in Frame::seen, and indexes its name.
struct TopF {
  enum : std::uint8_t { format, version, className, key, width, height, frameRate, symbols, root, count };
};
struct SymbolF {
  enum : std::uint8_t { name, node, count };
};
struct NodeF {
  enum : std::uint8_t {
    type, name, className, x, y, scaleX, scaleY, rotation, alpha, visible, touchable, doubleTap,      // every node
    touchChildren, children,                                                                        // containers
    totalFrames, playing, labels, scenes, tracks,                                                   // clips
    parts,                                                                                          // shapes
    text, format, embedFonts, width, height, wordWrap, multiline, autoSize, background, backgroundColor,
    selectable,                                                                                     // text
    symbol,                                                                                         // instances
    count
  };
};
struct PartF {
  enum : std::uint8_t { path, fill, stroke, count };
};
struct PathF {
  enum : std::uint8_t { ops, coords, count };
};
struct PaintF {
  enum : std::uint8_t { kind, color, x0, y0, x1, y1, cx, cy, r, stops, count };
};
struct StrokeF {
  enum : std::uint8_t { paint, width, count };
};
struct StopF {
  enum : std::uint8_t { offset, color, count };
};
struct FormatF {
  enum : std::uint8_t { font, size, color, bold, italic, align, count };
};
struct LabelF {
  enum : std::uint8_t { name, frame, count };
};
struct SceneF {
  enum : std::uint8_t { name, frames, count };
};
struct TrackF {
  enum : std::uint8_t { child, keys, count };
};
struct KeyF {
  enum : std::uint8_t { frame, tween, x, y, scaleX, scaleY, rotation, alpha, visible, count };
};

constexpr std::string_view kTopNames[] = {"format", "version", "className", "key",  "width",
                                          "height", "frameRate", "symbols", "root"};
constexpr std::string_view kSymbolNames[] = {"name", "node"};
constexpr std::string_view kNodeNames[] = {
    "type", "name", "className", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "touchable",
    "doubleTap", "touchChildren", "children", "totalFrames", "playing", "labels", "scenes", "tracks", "parts",
    "text", "format", "embedFonts", "width", "height", "wordWrap", "multiline", "autoSize", "background",
    "backgroundColor", "selectable", "symbol"};
constexpr std::string_view kPartNames[] = {"path", "fill", "stroke"};
constexpr std::string_view kPathNames[] = {"ops", "coords"};
constexpr std::string_view kPaintNames[] = {"kind", "color", "x0", "y0", "x1", "y1", "cx", "cy", "r", "stops"};
constexpr std::string_view kStrokeNames[] = {"paint", "width"};
constexpr std::string_view kStopNames[] = {"offset", "color"};
constexpr std::string_view kFormatNames[] = {"font", "size", "color", "bold", "italic", "align"};
constexpr std::string_view kLabelNames[] = {"name", "frame"};
constexpr std::string_view kSceneNames[] = {"name", "frames"};
constexpr std::string_view kTrackNames[] = {"child", "keys"};
constexpr std::string_view kKeyNames[] = {"frame",  "tween",    "x",     "y",      "scaleX",
                                          "scaleY", "rotation", "alpha", "visible"};

static_assert(std::size(kTopNames) == TopF::count && std::size(kSymbolNames) == SymbolF::count &&
              std::size(kNodeNames) == NodeF::count && std::size(kPartNames) == PartF::count &&
              std::size(kPathNames) == PathF::count && std::size(kPaintNames) == PaintF::count &&
              std::size(kStrokeNames) == StrokeF::count && std::size(kStopNames) == StopF::count &&
              std::size(kFormatNames) == FormatF::count && std::size(kLabelNames) == LabelF::count &&
              std::size(kSceneNames) == SceneF::count && std::size(kTrackNames) == TrackF::count &&
              std::size(kKeyNames) == KeyF::count && NodeF::count <= 64);

struct Members {
  const std::string_view* names;
  std::uint8_t count;
};

Members membersOf(Kind k) {
  switch (k) {
    case Kind::Top: return {kTopNames, TopF::count};
    case Kind::Symbol: return {kSymbolNames, SymbolF::count};
    case Kind::Node: return {kNodeNames, NodeF::count};
    case Kind::Part: return {kPartNames, PartF::count};
    case Kind::Path: return {kPathNames, PathF::count};
    case Kind::Paint: return {kPaintNames, PaintF::count};
    case Kind::Stroke: return {kStrokeNames, StrokeF::count};
    case Kind::Stop: return {kStopNames, StopF::count};
    case Kind::Format: return {kFormatNames, FormatF::count};
    case Kind::Label: return {kLabelNames, LabelF::count};
    case Kind::Scene: return {kSceneNames, SceneF::count};
    case Kind::Track: return {kTrackNames, TrackF::count};
    case Kind::Key: return {kKeyNames, KeyF::count};
    default: return {nullptr, 0};
  }
}

constexpr std::uint64_t bit(unsigned member) { return std::uint64_t(1) << member; }
constexpr std::uint64_t bits(unsigned from, unsigned to) { return (bit(to + 1) - 1) & ~(bit(from) - 1); }

// Which node members each node type allows.
enum NodeCode : std::int8_t { kNoType = -1, kContainer, kClip, kShape, kText, kInstance };
constexpr std::uint64_t kCommonMembers = bits(NodeF::type, NodeF::doubleTap);
constexpr std::uint64_t kContainerMembers = kCommonMembers | bits(NodeF::touchChildren, NodeF::children);
constexpr std::uint64_t kNodeMembers[] = {
    kContainerMembers,
    kContainerMembers | bits(NodeF::totalFrames, NodeF::tracks),
    kCommonMembers | bit(NodeF::parts),
    kCommonMembers | bits(NodeF::text, NodeF::selectable),
    kCommonMembers | bit(NodeF::symbol),
};

// Which paint members each paint kind allows.
enum PaintCode : std::int8_t { kNoKind = -1, kSolid, kLinear, kRadial };
constexpr std::uint64_t kPaintMembers[] = {
    bit(PaintF::kind) | bit(PaintF::color),
    bit(PaintF::kind) | bit(PaintF::color) | bits(PaintF::x0, PaintF::y1) | bit(PaintF::stops),
    bit(PaintF::kind) | bit(PaintF::color) | bits(PaintF::cx, PaintF::r) | bit(PaintF::stops),
};

// --- One JSON value as the SAX interface hands it over ----------------------------------------------

struct Value {
  enum Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
  Type type = Null;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double number = 0;
  std::string* string = nullptr;

  bool isNumber() const { return type == Integer || type == Unsigned || type == Float; }
  // The JSON integer as written, for messages.
  std::string integerText() const {
    return type == Unsigned ? std::to_string(unsignedInteger) : std::to_string(integer);
  }
  bool integerWithin(std::int64_t lo, std::int64_t hi) const {
    if (type == Unsigned)
      return unsignedInteger <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(unsignedInteger) >= lo;
    return integer >= lo && integer <= hi;
  }
};

std::string kindOf(const Value& v) {
  switch (v.type) {
    case Value::Null: return "a null";
    case Value::Boolean: return "a boolean";
    case Value::Integer:
    case Value::Unsigned: return "a number";
    case Value::Float: return "a fraction";
    case Value::String: return "a string";
    case Value::Object: return "a object";
    case Value::Array: return "a array";
  }
  return "a value";
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// --- The pass --------------------------------------------------------------------------------------

// An open JSON container.
struct Frame {
  Kind kind;
  std::uint8_t member = 0;      // objects: the member being read
  std::string_view name{};      // the member of the enclosing object this container is the value of
  std::size_t at = 0;           // otherwise its index in the enclosing array
  std::size_t count = 0;        // arrays: elements begun so far
  std::uint64_t seen = 0;       // objects: members present
  int level = 0;                // the level of the node this container lies in (the top node of a tree is 1)
  void* target = nullptr;       // the part of the description it fills
  Members members{};            // objects: the members it may have
};

// A keyframe's or label's frame, checked against totalFrames when the clip closes (it may come later).
struct PendingFrame {
  std::size_t track;  // labels: unused
  std::size_t index;  // the label, or the keyframe in its track
  Value value;        // the integer as read
};

// What a node keeps until it closes.
struct NodeScratch {
  NodeCode type = kNoType;
  std::vector<PendingFrame> labelFrames;
  std::vector<PendingFrame> keyFrames;
  std::set<std::string> labelNames, sceneNames, trackChildren;

  void reset() {
    type = kNoType;
    labelFrames.clear();
    keyFrames.clear();
    labelNames.clear();
    sceneNames.clear();
    trackChildren.clear();
  }
};

// Only one path and one paint are ever open at a time.
struct PathScratch {
  std::vector<PathOp> ops;
  std::size_t need = 0;
  std::vector<double> coords;  // reused: its capacity carries over from path to path
};

struct PaintScratch {
  PaintCode kind = kNoKind;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, cx = 0, cy = 0, r = 0;
  std::optional<std::uint32_t> color;
  std::vector<GradientStop> stops;
  Paint* target = nullptr;
};

class DescriptionBuilder {
 public:
  explicit DescriptionBuilder(MovieDescription& out) : out_(out), scratch_(mf::kMaxDepth + 2) {
    // Never reallocated, so references to frames stay good while deeper ones are pushed.
    stack_.reserve(mf::kMaxJsonDepth + 1);
  }

  // After the text has been read through: symbol instances.
  void finish() { resolveInstances(out_, refs_); }

  // nlohmann's SAX interface.
  bool null() { return scalar({Value::Null}); }
  bool boolean(bool b) {
    Value v{Value::Boolean};
    v.boolean = b;
    return scalar(v);
  }
  bool number_integer(json::number_integer_t i) {
    if (inCoords()) return coordinate(static_cast<double>(i));
    Value v{Value::Integer};
    v.integer = i;
    v.number = static_cast<double>(i);
    return scalar(v);
  }
  bool number_unsigned(json::number_unsigned_t u) {
    if (inCoords()) return coordinate(static_cast<double>(u));
    Value v{Value::Unsigned};
    v.unsignedInteger = u;
    v.number = static_cast<double>(u);
    return scalar(v);
  }
  bool number_float(json::number_float_t d, const std::string&) {
    if (inCoords()) return coordinate(d);
    Value v{Value::Float};
    v.number = d;
    return scalar(v);
  }
  bool string(std::string& s) {
    Value v{Value::String};
    v.string = &s;
    return scalar(v);
  }
  bool binary(json::binary_t&) { reject(here() + ": binary data is not JSON text"); }
  bool start_object(std::size_t) { return open(Value::Object); }
  bool start_array(std::size_t) { return open(Value::Array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    Frame& f = stack_.back();
    const Members& m = f.members;
    std::uint8_t i = 0;
    while (i < m.count && k != m.names[i]) ++i;
    if (i == m.count) reject(objectPlace(stack_.size() - 1) + ": unknown field " + quote(k));
    if (f.seen & bit(i)) reject(objectPlace(stack_.size() - 1) + ": duplicate field \"" + k + "\"");
    f.seen |= bit(i);
    f.member = i;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    // parseMovie words JSON-level problems itself; this only stops the pass.
    reject(std::string("not JSON: ") + ex.what());
  }

 private:
  // --- Places, for messages (built only when something is refused) ---

  std::string place(std::size_t depth) const {
    std::string out;
    for (std::size_t i = 1; i <= depth && i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      if (!f.name.empty()) {
        if (!out.empty()) out += '.';
        out += f.name;
      } else {
        out += '[' + std::to_string(f.at) + ']';
      }
    }
    return out;
  }
  std::string objectPlace(std::size_t depth) const {
    std::string p = place(depth);
    return p.empty() ? "top level" : p;
  }
  std::string memberPlace(std::size_t depth, std::string_view member) const {
    std::string p = place(depth);
    return p.empty() ? std::string(member) : p + "." + std::string(member);
  }
  // The place of the value being read.
  std::string here() const {
    if (stack_.empty()) return "top level";
    const std::size_t depth = stack_.size() - 1;
    const Frame& f = stack_.back();
    if (isArray(f.kind)) return place(depth) + '[' + std::to_string(f.count - 1) + ']';
    return memberPlace(depth, f.members.names[f.member]);
  }

  // --- Checked scalars ---

  double number(const Value& v, double lo = -mf::kMaxMagnitude, double hi = mf::kMaxMagnitude) const {
    if (!v.isNumber()) reject(here() + ": expected a number, got " + kindOf(v));
    if (!std::isfinite(v.number)) reject(here() + ": not a finite number");
    if (v.number < lo || v.number > hi)
      reject(here() + ": " + show(v.number) + " is out of range " + show(lo) + ".." + show(hi));
    return v.number;
  }
  void needInteger(const Value& v) const {
    if (v.type != Value::Integer && v.type != Value::Unsigned)
      reject(here() + ": expected an integer, got " + kindOf(v));
  }
  int integer(const Value& v, int lo, int hi) const {
    needInteger(v);
    if (!v.integerWithin(lo, hi))
      reject(here() + ": " + v.integerText() + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v.number);
  }
  bool flag(const Value& v) const {
    if (v.type != Value::Boolean) reject(here() + ": expected true or false, got " + kindOf(v));
    return v.boolean;
  }
  std::string& text(const Value& v, std::size_t maxBytes = mf::kMaxNameBytes) const {
    if (v.type != Value::String) reject(here() + ": expected a string, got " + kindOf(v));
    if (v.string->size() > maxBytes) reject(here() + ": longer than " + std::to_string(maxBytes) + " bytes");
    return *v.string;
  }
  std::uint32_t color(const Value& v) const {
    const std::string& s = text(v, 64);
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
    reject(here() + ": bad colour " + quote(s) + " (expected #AARRGGBB or #RRGGBB)");
  }
  template <class E>
  E choice(const Value& v, std::initializer_list<std::pair<const char*, E>> names) const {
    const std::string& s = text(v, 32);
    for (const auto& [name, value] : names)
      if (s == name) return value;
    std::string allowed;
    for (const auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    reject(here() + ": unknown value " + quote(s) + " (" + allowed + ")");
  }
  void needContainer(const Value& v, Value::Type type) const {
    if (v.type != type)
      reject(here() + (type == Value::Object ? ": expected an object, got " : ": expected an array, got ") + kindOf(v));
  }

  // --- Events ---

  void countValue() {
    if (++values_ > mf::kMaxJsonValues)
      reject("too many JSON values (more than " + std::to_string(mf::kMaxJsonValues) + ")");
  }

  // Path coordinates are most of a movie's values; they skip the general dispatch.
  bool inCoords() const { return !stack_.empty() && stack_.back().kind == Kind::Coords; }
  bool coordinate(double d) {
    Frame& f = stack_.back();
    if (!(d >= -mf::kMaxMagnitude && d <= mf::kMaxMagnitude) || values_ >= mf::kMaxJsonValues ||
        f.count >= mf::kMaxPathCoords) {
      Value v{Value::Float};
      v.number = d;
      return scalar(v);  // the general path words the refusal
    }
    ++values_;
    ++f.count;
    path_.coords.push_back(d);
    return true;
  }

  bool scalar(const Value& v) {
    countValue();
    if (stack_.empty()) reject("not a movie file: the top level is not a JSON object");
    dispatch(v);
    return true;
  }

  bool open(Value::Type type) {
    countValue();
    if (stack_.size() >= static_cast<std::size_t>(mf::kMaxJsonDepth))
      reject(here() + ": JSON nested deeper than " + std::to_string(mf::kMaxJsonDepth) + " levels");
    if (stack_.empty()) {
      if (type != Value::Object) reject("not a movie file: the top level is not a JSON object");
      stack_.push_back({Kind::Top});
      stack_.back().target = &out_;
      stack_.back().members = membersOf(Kind::Top);
      return true;
    }
    const std::size_t depth = stack_.size();
    dispatch(Value{type});
    // Every member and element either opens a container for what follows or refuses it; nothing nested
    // may ever be read into the enclosing object.
    if (stack_.size() != depth + 1) reject(here() + ": unexpected " + kindOf(Value{type}));
    return true;
  }

  // Opens the container the value being read starts.
  Frame& push(Kind kind, void* target) {
    const Frame& parent = stack_.back();
    Frame f{kind};
    if (isArray(parent.kind)) f.at = parent.count - 1;
    else f.name = parent.members.names[parent.member];
    f.level = parent.level;
    f.target = target;
    f.members = membersOf(kind);
    stack_.push_back(f);
    return stack_.back();
  }

  bool close() {
    const Frame& f = stack_.back();
    switch (f.kind) {
      case Kind::Top: endTop(f); break;
      case Kind::Symbol: need(f, SymbolF::name), need(f, SymbolF::node); break;
      case Kind::Node: endNode(f); break;
      case Kind::Part: need(f, PartF::path); break;
      case Kind::Path: endPath(f); break;
      case Kind::Paint: endPaint(f); break;
      case Kind::Stroke: need(f, StrokeF::paint); break;
      case Kind::Stop: need(f, StopF::color); break;
      case Kind::Label: endLabel(f); break;
      case Kind::Scene: endScene(f); break;
      case Kind::Track: endTrack(f); break;
      case Kind::Key: need(f, KeyF::frame); break;
      default: break;
    }
    stack_.pop_back();
    return true;
  }

  void need(const Frame& f, std::uint8_t member) const {
    if (!(f.seen & bit(member)))
      reject(objectPlace(stack_.size() - 1) + ": missing field \"" + std::string(f.members.names[member]) + "\"");
  }

  // A member the object's type or kind does not have: the first in name order, as a reader of the file
  // would look for it.
  void refuseMembers(const Frame& f, std::uint64_t allowed) const {
    const std::uint64_t extra = f.seen & ~allowed;
    if (!extra) return;
    const Members& m = f.members;
    std::string_view first;
    for (std::uint8_t i = 0; i < m.count; ++i)
      if ((extra & bit(i)) && (first.empty() || m.names[i] < first)) first = m.names[i];
    reject(objectPlace(stack_.size() - 1) + ": unknown field " + quote(std::string(first)));
  }

  void dispatch(const Value& v) {
    Frame& f = stack_.back();
    if (isArray(f.kind)) {
      ++f.count;
      element(f, v);
      return;
    }
    switch (f.kind) {
      case Kind::Top: topMember(f, v); break;
      case Kind::Symbol: symbolMember(f, v); break;
      case Kind::Node: nodeMember(f, v); break;
      case Kind::Part: partMember(f, v); break;
      case Kind::Path: pathMember(f, v); break;
      case Kind::Paint: paintMember(f, v); break;
      case Kind::Stroke: strokeMember(f, v); break;
      case Kind::Stop: stopMember(f, v); break;
      case Kind::Format: formatMember(f, v); break;
      case Kind::Label: labelMember(f, v); break;
      case Kind::Scene: sceneMember(f, v); break;
      case Kind::Track: trackMember(f, v); break;
      case Kind::Key: keyMember(f, v); break;
      default: break;
    }
  }

  // `where` names the array or member that holds the node; the innermost container when null.
  void countNodes(const char* where = nullptr) {
    if (++nodes_ > mf::kMaxNodes)
      reject((where ? std::string(where) : place(stack_.size() - 1)) + ": the file holds more than " +
             std::to_string(mf::kMaxNodes) + " display nodes");
  }

  // Opens a node object at `level`, the value being read.
  void beginNode(NodeDescription& n, int level) {
    if (level > mf::kMaxDepth)
      reject(here() + ": the display tree is deeper than " + std::to_string(mf::kMaxDepth) + " levels");
    Frame& f = push(Kind::Node, &n);
    f.level = level;
    scratch_[static_cast<std::size_t>(level)].reset();
  }

  void beginPaint(Paint& target) {
    paint_.kind = kNoKind;
    paint_.x0 = paint_.y0 = paint_.x1 = paint_.y1 = paint_.cx = paint_.cy = paint_.r = 0;
    paint_.color.reset();
    paint_.stops.clear();
    paint_.target = &target;
    push(Kind::Paint, &target);
  }

  // --- Arrays ---

  // An array element that is an object: a new entry at the end of `list`, read as `kind`.
  template <class T>
  void openElement(const Value& v, std::vector<T>& list, Kind kind) {
    needContainer(v, Value::Object);
    list.emplace_back();
    push(kind, &list.back());
  }

  void element(Frame& a, const Value& v) {
    switch (a.kind) {
      case Kind::Coords:
        if (a.count > mf::kMaxPathCoords)
          reject(place(stack_.size() - 1) + ": more than " + std::to_string(mf::kMaxPathCoords) + " coordinates");
        path_.coords.push_back(number(v));
        return;
      case Kind::Symbols:
        countNodes("symbols");
        openElement(v, out_.symbols, Kind::Symbol);
        return;
      case Kind::Children: {
        needContainer(v, Value::Object);
        countNodes();
        auto& parent = *static_cast<NodeDescription*>(a.target);
        parent.children.emplace_back();
        beginNode(parent.children.back(), a.level + 1);
        return;
      }
      case Kind::Parts: openElement(v, static_cast<NodeDescription*>(a.target)->parts, Kind::Part); return;
      case Kind::Stops:
        if (a.count > mf::kMaxGradientStops)
          reject(place(stack_.size() - 1) + ": more than " + std::to_string(mf::kMaxGradientStops) + " stops");
        openElement(v, paint_.stops, Kind::Stop);
        return;
      case Kind::Labels: openElement(v, static_cast<TimelineDescription*>(a.target)->labels, Kind::Label); return;
      case Kind::Scenes: openElement(v, static_cast<TimelineDescription*>(a.target)->scenes, Kind::Scene); return;
      case Kind::Tracks: openElement(v, static_cast<TimelineDescription*>(a.target)->tracks, Kind::Track); return;
      case Kind::Keys: openElement(v, *static_cast<std::vector<Keyframe>*>(a.target), Kind::Key); return;
      default: return;
    }
  }

  // --- Top level and symbols ---

  void topMember(Frame& f, const Value& v) {
    switch (f.member) {
      case TopF::format:
        if (v.type != Value::String || *v.string != mf::kFormatTag)
          reject("not a movie file: format is " + (v.type == Value::String ? quote(*v.string) : kindOf(v)) +
                 ", expected \"" + mf::kFormatTag + "\"");
        break;
      case TopF::version:
        if (v.type != Value::Integer && v.type != Value::Unsigned)
          reject("version: expected an integer, got " + kindOf(v));
        if (!v.integerWithin(kMovieFormatVersion, kMovieFormatVersion)) {
          const bool newer = v.type == Value::Unsigned && v.unsignedInteger > std::uint64_t(kMovieFormatVersion);
          reject("unsupported version " + v.integerText() + ": this build reads version " +
                 std::to_string(kMovieFormatVersion) + (newer ? " (the file is newer)" : " (the file is older)"));
        }
        break;
      case TopF::className: out_.className = std::move(text(v)); break;
      case TopF::key: out_.key = std::move(text(v)); break;
      case TopF::width: out_.width = number(v, 0); break;
      case TopF::height: out_.height = number(v, 0); break;
      case TopF::frameRate:
        out_.frameRate = number(v, 0, mf::kMaxFrameRate);
        if (out_.frameRate <= 0) reject("frameRate: must be above 0");
        break;
      case TopF::symbols:
        needContainer(v, Value::Array);
        push(Kind::Symbols, &out_);
        break;
      case TopF::root:
        needContainer(v, Value::Object);
        countNodes("root");
        beginNode(out_.root, 1);
        break;
    }
  }

  void endTop(const Frame& f) {
    if (!(f.seen & bit(TopF::format))) reject("not a movie file: no \"format\" field");
    if (!(f.seen & bit(TopF::version))) reject("version: missing");
    need(f, TopF::root);
  }

  void symbolMember(Frame& f, const Value& v) {
    auto& sym = *static_cast<SymbolDescription*>(f.target);
    switch (f.member) {
      case SymbolF::name: {
        sym.name = text(v);
        if (sym.name.empty()) reject(here() + ": a symbol needs a name");
        if (!out_.symbolIndex.emplace(sym.name, static_cast<int>(f.at)).second)
          reject(here() + ": duplicate symbol name " + quote(sym.name));
        break;
      }
      case SymbolF::node:
        needContainer(v, Value::Object);
        beginNode(sym.node, 1);
        break;
    }
  }

  // --- Nodes ---

  bool isRootNode() const { return stack_.size() == 2 && stack_[0].kind == Kind::Top; }

  static TimelineDescription& timeline(NodeDescription& n) {
    if (!n.clip) n.clip = std::make_unique<TimelineDescription>();
    return *n.clip;
  }
  static TextDescription& textOf(NodeDescription& n) {
    if (!n.text) n.text = std::make_unique<TextDescription>();
    return *n.text;
  }

  void nodeMember(Frame& f, const Value& v) {
    auto& n = *static_cast<NodeDescription*>(f.target);
    NodeScratch& s = scratch_[static_cast<std::size_t>(f.level)];
    switch (f.member) {
      case NodeF::type: nodeType(n, s, text(v, 32)); break;
      case NodeF::name: n.name = std::move(text(v)); break;
      case NodeF::className:
        if (isRootNode())
          reject(here() + ": the root's class is the document class; set the top-level \"className\"");
        n.className = std::move(text(v));
        break;
      case NodeF::x: n.x = number(v); break;
      case NodeF::y: n.y = number(v); break;
      case NodeF::scaleX: n.scaleX = number(v); break;
      case NodeF::scaleY: n.scaleY = number(v); break;
      case NodeF::rotation: n.rotation = number(v); break;
      case NodeF::alpha: n.alpha = number(v, 0, 1); break;
      case NodeF::visible: n.visible = flag(v); break;
      case NodeF::touchable: n.touchable = flag(v); break;
      case NodeF::doubleTap: n.doubleTap = flag(v); break;
      case NodeF::touchChildren: n.touchChildren = flag(v); break;
      case NodeF::children:
        needContainer(v, Value::Array);
        push(Kind::Children, &n);
        break;
      case NodeF::totalFrames: timeline(n).totalFrames = integer(v, 1, mf::kMaxFrames); break;
      case NodeF::playing: timeline(n).playing = flag(v); break;
      case NodeF::labels:
        needContainer(v, Value::Array);
        push(Kind::Labels, &timeline(n));
        break;
      case NodeF::scenes:
        needContainer(v, Value::Array);
        push(Kind::Scenes, &timeline(n));
        break;
      case NodeF::tracks:
        needContainer(v, Value::Array);
        push(Kind::Tracks, &timeline(n));
        break;
      case NodeF::parts:
        needContainer(v, Value::Array);
        push(Kind::Parts, &n);
        break;
      case NodeF::text:
        if (v.type != Value::String) reject(here() + ": expected a string, got " + kindOf(v));
        if (v.string->size() > mf::kMaxTextBytes)
          reject(here() + ": text longer than " + std::to_string(mf::kMaxTextBytes) + " bytes");
        textOf(n).text = std::move(*v.string);
        break;
      case NodeF::format:
        needContainer(v, Value::Object);
        push(Kind::Format, &textOf(n).format);
        break;
      case NodeF::embedFonts: textOf(n).embedFonts = flag(v); break;
      case NodeF::width: textOf(n).boxWidth = number(v, 0); break;
      case NodeF::height: textOf(n).boxHeight = number(v, 0); break;
      case NodeF::wordWrap: textOf(n).wordWrap = flag(v); break;
      case NodeF::multiline: textOf(n).multiline = flag(v); break;
      case NodeF::autoSize:
        textOf(n).autoSize = choice<AutoSize>(v, {{"none", AutoSize::None}, {"left", AutoSize::Left},
                                                  {"center", AutoSize::Center}, {"right", AutoSize::Right}});
        break;
      case NodeF::background: textOf(n).background = flag(v); break;
      case NodeF::backgroundColor: textOf(n).backgroundColor = color(v); break;
      case NodeF::selectable: textOf(n).selectable = flag(v); break;
      case NodeF::symbol:
        refs_.push_back({text(v), here()});
        n.symbol = static_cast<int>(refs_.size() - 1);
        break;
    }
  }

  void nodeType(NodeDescription& n, NodeScratch& s, const std::string& type) {
    static constexpr std::pair<const char*, NodeCode> kTypes[] = {
        {"shape", kShape}, {"clip", kClip}, {"container", kContainer}, {"text", kText}, {"instance", kInstance}};
    static constexpr NodeType kNodeTypes[] = {NodeType::Container, NodeType::Clip, NodeType::Shape, NodeType::Text,
                                              NodeType::Container};
    for (const auto& [name, code] : kTypes) {
      if (type != name) continue;
      if (isRootNode() && code == kInstance)
        reject(objectPlace(stack_.size() - 1) + ": the root must be a clip, not an instance");
      if (isRootNode() && code != kClip)
        reject(objectPlace(stack_.size() - 1) + ": the root must be a clip, got " + quote(type));
      s.type = code;
      n.type = kNodeTypes[code];
      n.instance = code == kInstance;
      return;
    }
    if (type == "bitmap") reject(here() + ": bitmaps are not stored in movie files");
    reject(here() + ": unknown node type " + quote(type));
  }

  void endNode(const Frame& f) {
    auto& n = *static_cast<NodeDescription*>(f.target);
    NodeScratch& s = scratch_[static_cast<std::size_t>(f.level)];
    need(f, NodeF::type);
    refuseMembers(f, kNodeMembers[s.type]);
    if (s.type == kInstance) need(f, NodeF::symbol);
    if (s.type == kText) textOf(n);
    if (s.type != kClip) return;
    const TimelineDescription& t = timeline(n);
    auto at = [&](const char* list, std::size_t i, const char* member) {
      return place(stack_.size() - 1) + "." + list + "[" + std::to_string(i) + "]" + member;
    };
    auto outOfRange = [&](const std::string& where, const Value& v) {
      reject(where + ": " + v.integerText() + " is out of range 1.." + std::to_string(t.totalFrames));
    };
    for (const auto& p : s.labelFrames)
      if (!p.value.integerWithin(1, t.totalFrames)) outOfRange(at("labels", p.index, ".frame"), p.value);
    int next = 1;
    for (std::size_t i = 0; i < t.scenes.size(); ++i) {
      const int frames = t.scenes[i].second;
      if (next + frames - 1 > t.totalFrames)
        reject(at("scenes", i, ".frames") + ": the scene ends at frame " + std::to_string(next + frames - 1) +
               ", beyond totalFrames " + std::to_string(t.totalFrames));
      next += frames;
    }
    std::set<int> frames;
    for (std::size_t i = 0; i < s.keyFrames.size(); ++i) {
      const PendingFrame& p = s.keyFrames[i];
      if (i == 0 || p.track != s.keyFrames[i - 1].track) frames.clear();
      auto where = [&] { return at("tracks", p.track, "") + ".keys[" + std::to_string(p.index) + "].frame"; };
      if (!p.value.integerWithin(1, t.totalFrames)) outOfRange(where(), p.value);
      const int frame = static_cast<int>(p.value.number);
      if (!frames.insert(frame).second) reject(where() + ": a second keyframe at frame " + std::to_string(frame));
    }
  }

  // --- Timelines ---

  NodeScratch& owner(const Frame& f) { return scratch_[static_cast<std::size_t>(f.level)]; }

  void labelMember(Frame& f, const Value& v) {
    auto& label = *static_cast<std::pair<std::string, int>*>(f.target);
    switch (f.member) {
      case LabelF::name: label.first = std::move(text(v)); break;
      case LabelF::frame:
        needInteger(v);
        if (v.integerWithin(1, mf::kMaxFrames)) label.second = static_cast<int>(v.number);
        owner(f).labelFrames.push_back({0, f.at, v});
        break;
    }
  }

  void endLabel(const Frame& f) {
    need(f, LabelF::name);
    need(f, LabelF::frame);
    const auto& label = *static_cast<const std::pair<std::string, int>*>(f.target);
    if (!owner(f).labelNames.insert(label.first).second)
      reject(memberPlace(stack_.size() - 1, "name") + ": duplicate label " + quote(label.first));
  }

  void sceneMember(Frame& f, const Value& v) {
    auto& scene = *static_cast<std::pair<std::string, int>*>(f.target);
    switch (f.member) {
      case SceneF::name: scene.first = std::move(text(v)); break;
      case SceneF::frames: scene.second = integer(v, 1, mf::kMaxFrames); break;
    }
  }

  void endScene(const Frame& f) {
    need(f, SceneF::name);
    need(f, SceneF::frames);
    const auto& scene = *static_cast<const std::pair<std::string, int>*>(f.target);
    if (!owner(f).sceneNames.insert(scene.first).second)
      reject(memberPlace(stack_.size() - 1, "name") + ": duplicate scene " + quote(scene.first));
  }

  void trackMember(Frame& f, const Value& v) {
    auto& track = *static_cast<std::pair<std::string, std::vector<Keyframe>>*>(f.target);
    switch (f.member) {
      case TrackF::child:
        track.first = std::move(text(v));
        if (!owner(f).trackChildren.insert(track.first).second)
          reject(here() + ": a second track for " + quote(track.first));
        break;
      case TrackF::keys:
        needContainer(v, Value::Array);
        push(Kind::Keys, &track.second);
        break;
    }
  }

  void endTrack(const Frame& f) {
    need(f, TrackF::child);
    need(f, TrackF::keys);
    const auto& track = *static_cast<const std::pair<std::string, std::vector<Keyframe>>*>(f.target);
    if (track.second.empty())
      reject(memberPlace(stack_.size() - 1, "keys") + ": a track needs at least one keyframe");
  }

  void keyMember(Frame& f, const Value& v) {
    auto& key = *static_cast<Keyframe*>(f.target);
    switch (f.member) {
      case KeyF::frame: {
        needInteger(v);
        if (v.integerWithin(1, mf::kMaxFrames)) key.frame = static_cast<int>(v.number);
        const std::size_t track = stack_[stack_.size() - 3].at;  // Track, Keys, this keyframe
        owner(f).keyFrames.push_back({track, f.at, v});
        break;
      }
      case KeyF::tween: key.tween = flag(v); break;
      case KeyF::x: key.state.x = number(v); break;
      case KeyF::y: key.state.y = number(v); break;
      case KeyF::scaleX: key.state.scaleX = number(v); break;
      case KeyF::scaleY: key.state.scaleY = number(v); break;
      case KeyF::rotation: key.state.rotation = number(v); break;
      case KeyF::alpha: key.state.alpha = number(v, 0, 1); break;
      case KeyF::visible: key.state.visible = flag(v); break;
    }
  }

  // --- Shapes ---

  void partMember(Frame& f, const Value& v) {
    auto& part = *static_cast<ShapePart*>(f.target);
    needContainer(v, Value::Object);
    switch (f.member) {
      case PartF::path:
        path_.ops.clear();
        path_.need = 0;
        path_.coords.clear();
        push(Kind::Path, &part);
        break;
      case PartF::fill: beginPaint(part.fill.emplace()); break;
      case PartF::stroke: push(Kind::Stroke, &part.stroke.emplace()); break;
    }
  }

  void pathMember(Frame& f, const Value& v) {
    switch (f.member) {
      case PathF::ops: {
        const std::string& ops = text(v, mf::kMaxPathOps);
        path_.ops.reserve(ops.size());
        for (std::size_t i = 0; i < ops.size(); ++i) {
          switch (ops[i]) {
            case 'M': path_.ops.push_back(PathOp::Move), path_.need += 2; break;
            case 'L': path_.ops.push_back(PathOp::Line), path_.need += 2; break;
            case 'Q': path_.ops.push_back(PathOp::Quad), path_.need += 4; break;
            case 'C': path_.ops.push_back(PathOp::Cubic), path_.need += 6; break;
            case 'Z': path_.ops.push_back(PathOp::Close); break;
            default:
              reject(here() + ": unknown path op " + quote(ops.substr(i, 1)) + " at " + std::to_string(i) +
                     " (M, L, Q, C or Z)");
          }
        }
        break;
      }
      case PathF::coords:
        needContainer(v, Value::Array);
        push(Kind::Coords, nullptr);
        break;
    }
  }

  void endPath(const Frame& f) {
    need(f, PathF::ops);
    need(f, PathF::coords);
    if (path_.need != path_.coords.size())
      reject(place(stack_.size() - 1) + ": " + std::to_string(path_.coords.size()) + " coordinates, the ops need " +
             std::to_string(path_.need));
    // An exact-size copy: the scratch keeps its capacity for the next path, the movie no slack.
    static_cast<ShapePart*>(f.target)->path.assign(std::move(path_.ops), path_.coords);
    path_.ops = {};
  }

  void paintMember(Frame& f, const Value& v) {
    switch (f.member) {
      case PaintF::kind: {
        const std::string& kind = text(v, 16);
        if (kind == "solid") paint_.kind = kSolid;
        else if (kind == "linear") paint_.kind = kLinear;
        else if (kind == "radial") paint_.kind = kRadial;
        else reject(here() + ": unknown paint kind " + quote(kind) + " (solid, linear or radial)");
        break;
      }
      case PaintF::color: paint_.color = color(v); break;
      case PaintF::x0: paint_.x0 = number(v); break;
      case PaintF::y0: paint_.y0 = number(v); break;
      case PaintF::x1: paint_.x1 = number(v); break;
      case PaintF::y1: paint_.y1 = number(v); break;
      case PaintF::cx: paint_.cx = number(v); break;
      case PaintF::cy: paint_.cy = number(v); break;
      case PaintF::r: paint_.r = number(v, 0); break;
      case PaintF::stops:
        needContainer(v, Value::Array);
        push(Kind::Stops, nullptr);
        break;
    }
  }

  void endPaint(const Frame& f) {
    need(f, PaintF::kind);
    refuseMembers(f, kPaintMembers[paint_.kind]);
    Paint p;
    switch (paint_.kind) {
      case kSolid: p = Paint::solid(paint_.color.value_or(0xFF000000)); break;
      case kLinear: p = Paint::linear(paint_.x0, paint_.y0, paint_.x1, paint_.y1, std::move(paint_.stops)); break;
      case kRadial: p = Paint::radial(paint_.cx, paint_.cy, paint_.r, std::move(paint_.stops)); break;
      case kNoKind: break;
    }
    if (paint_.color) p.argb = *paint_.color;
    *paint_.target = std::move(p);
    paint_.stops = {};
  }

  void strokeMember(Frame& f, const Value& v) {
    auto& stroke = *static_cast<Stroke*>(f.target);
    switch (f.member) {
      case StrokeF::paint:
        needContainer(v, Value::Object);
        beginPaint(stroke.paint);
        break;
      case StrokeF::width: stroke.width = number(v, 0); break;
    }
  }

  void stopMember(Frame& f, const Value& v) {
    auto& stop = *static_cast<GradientStop*>(f.target);
    switch (f.member) {
      case StopF::offset: stop.offset = number(v, 0, 1); break;
      case StopF::color: stop.argb = color(v); break;
    }
  }

  // --- Text ---

  void formatMember(Frame& f, const Value& v) {
    auto& format = *static_cast<TextFormat*>(f.target);
    switch (f.member) {
      case FormatF::font: format.font = std::move(text(v)); break;
      case FormatF::size:
        format.size = number(v, 0, mf::kMaxFontSize);
        if (format.size <= 0) reject(here() + ": a font size must be above 0");
        break;
      case FormatF::color: format.color = color(v); break;
      case FormatF::bold: format.bold = flag(v); break;
      case FormatF::italic: format.italic = flag(v); break;
      case FormatF::align:
        format.align = choice<TextAlign>(v, {{"left", TextAlign::Left}, {"center", TextAlign::Center},
                                             {"right", TextAlign::Right}});
        break;
    }
  }

  MovieDescription& out_;
  std::vector<Frame> stack_;
  std::vector<NodeScratch> scratch_;  // by node level
  PathScratch path_;
  PaintScratch paint_;
  std::vector<SymbolReference> refs_;
  std::size_t values_ = 0;
  std::size_t nodes_ = 0;
};

}  // namespace

bool readDescription(std::string_view text, MovieDescription& out, std::string& error) {
  try {
    DescriptionBuilder builder(out);
    if (!json::sax_parse(text.data(), text.data() + text.size(), &builder)) {
      error = "not JSON";
      return false;
    }
    builder.finish();
    return true;
  } catch (const Invalid& e) {
    error = e.message;
    return false;
  }
}

}  // namespace frk
