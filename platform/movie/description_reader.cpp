/*
 * Turns movie JSON text straight into a MovieDescription, with no DOM in between. The parser's
 * events reach DescriptionBuilder, which keeps a stack of frames in the shared ReadPass, one per
 * open object or array. key() records which member comes next, and dispatch() hands the value to
 * the reader for the innermost frame's kind, which stores it or opens a frame for a nested
 * container. close() checks for missing members and drops the frame. A problem raises Invalid
 * through reject(), which ends the pass at once; finish() resolves instances after the last event.
 */
#include "platform/movie/description_reader.h"

#include <nlohmann/json.hpp>

#include "platform/movie/instance_check.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/read_members.h"
#include "platform/movie/read_nodes.h"
#include "platform/movie/read_paints.h"
#include "platform/movie/read_text.h"
#include "platform/movie/read_timelines.h"

namespace frk {

namespace {

using json = nlohmann::json;
namespace mf = movie_format;
using namespace movie_read;

// nlohmann's SAX events, each handed to the reader of the object it lies in. The top level and the
// symbol library are read here.
class DescriptionBuilder {
 public:
  explicit DescriptionBuilder(MovieDescription& out)
      : pass_(out), timelines_(pass_), paints_(pass_), text_(pass_), nodes_(pass_, timelines_, paints_, text_) {}

  // After the text has been read through: symbol instances.
  void finish() { resolveInstances(pass_.out(), nodes_.references()); }

  // nlohmann's SAX interface.
  bool null() { return scalar({Value::Null}); }
  bool boolean(bool b) {
    Value v{Value::Boolean};
    v.boolean = b;
    return scalar(v);
  }
  // Inside a Coords array, numbers go straight to the paint reader. Elsewhere the Value carries
  // both the exact integer and its double, so a reader can use either.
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
    // v only borrows the parser's string, so a reader has to take the text before this callback
    // returns.
    v.string = &s;
    return scalar(v);
  }
  bool binary(json::binary_t&) { reject(pass_.here() + ": binary data is not JSON text"); }
  bool start_object(std::size_t) { return open(Value::Object); }
  bool start_array(std::size_t) { return open(Value::Array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    Frame& f = pass_.top();
    // The member's position in the kind's name table serves both as its number and as its bit in
    // seen. For the top level the table is kTopNames, and the switch in topMember() relies on TopF
    // having the same numbering.
    const Members& m = f.members;
    std::uint8_t i = 0;
    while (i < m.count && k != m.name(i)) ++i;
    if (i == m.count) reject(pass_.objectPlace(pass_.depth()) + ": unknown field " + quote(k));
    if (f.seen & bit(i)) reject(pass_.objectPlace(pass_.depth()) + ": duplicate field \"" + k + "\"");
    f.seen |= bit(i);
    f.member = i;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    // parseMovie words JSON-level problems itself; this only stops the pass.
    reject(std::string("not JSON: ") + ex.what());
  }

 private:
  bool inCoords() const { return !pass_.stack().empty() && pass_.stack().back().kind == Kind::Coords; }
  bool coordinate(double d) {
    if (paints_.coordinate(d)) return true;
    Value v{Value::Float};
    v.number = d;
    return scalar(v);  // the general path words the refusal
  }

  bool scalar(const Value& v) {
    pass_.countValue();
    if (pass_.stack().empty()) reject("not a movie file: the top level is not a JSON object");
    dispatch(v);
    return true;
  }

  bool open(Value::Type type) {
    pass_.countValue();
    auto& stack = pass_.stack();
    // Compares the containers already open, so kMaxJsonDepth of them may be open at once and the
    // next is refused.
    if (stack.size() >= static_cast<std::size_t>(mf::kMaxJsonDepth))
      reject(pass_.here() + ": JSON nested deeper than " + std::to_string(mf::kMaxJsonDepth) + " levels");
    if (stack.empty()) {
      if (type != Value::Object) reject("not a movie file: the top level is not a JSON object");
      stack.push_back({Kind::Top});
      stack.back().target = &pass_.out();
      stack.back().members = membersOf(kTopNames);
      return true;
    }
    const std::size_t depth = stack.size();
    dispatch(Value{type});
    // Every member and element either opens a container for what follows or refuses it; nothing nested
    // may ever be read into the enclosing object.
    if (stack.size() != depth + 1) reject(pass_.here() + ": unexpected " + kindOf(Value{type}));
    return true;
  }

  bool close() {
    // f refers into the stack, so the frame is popped only after the checks have read it.
    const Frame& f = pass_.top();
    switch (f.kind) {
      case Kind::Top: endTop(f); break;
      case Kind::Symbol: pass_.need(f, SymbolF::name), pass_.need(f, SymbolF::node); break;
      case Kind::Node: nodes_.end(f); break;
      case Kind::Part: pass_.need(f, PartF::path); break;
      case Kind::Path: paints_.endPath(f); break;
      case Kind::Paint: paints_.endPaint(f); break;
      case Kind::Stroke: pass_.need(f, StrokeF::paint); break;
      case Kind::Stop: pass_.need(f, StopF::color); break;
      case Kind::Label: timelines_.endLabel(f); break;
      case Kind::Scene: timelines_.endScene(f); break;
      case Kind::Track: timelines_.endTrack(f); break;
      case Kind::Key: pass_.need(f, KeyF::frame); break;
      default: break;
    }
    pass_.stack().pop_back();
    return true;
  }

  void dispatch(const Value& v) {
    Frame& f = pass_.top();
    if (isArray(f.kind)) {
      // Counted before the reader sees it, so the first element is handled with count at 1.
      ++f.count;
      element(f, v);
      return;
    }
    switch (f.kind) {
      case Kind::Top: topMember(f, v); break;
      case Kind::Symbol: symbolMember(f, v); break;
      case Kind::Node: nodes_.member(f, v); break;
      case Kind::Part: paints_.partMember(f, v); break;
      case Kind::Path: paints_.pathMember(f, v); break;
      case Kind::Paint: paints_.paintMember(f, v); break;
      case Kind::Stroke: paints_.strokeMember(f, v); break;
      case Kind::Stop: paints_.stopMember(f, v); break;
      case Kind::Format: text_.formatMember(f, v); break;
      case Kind::Label: timelines_.labelMember(f, v); break;
      case Kind::Scene: timelines_.sceneMember(f, v); break;
      case Kind::Track: timelines_.trackMember(f, v); break;
      case Kind::Key: timelines_.keyMember(f, v); break;
      default: break;
    }
  }

  void element(Frame& a, const Value& v) {
    switch (a.kind) {
      case Kind::Symbols:
        pass_.countNodes("symbols");
        pass_.openElement(v, pass_.out().symbols, Kind::Symbol, membersOf(kSymbolNames));
        return;
      case Kind::Children: nodes_.child(a, v); return;
      case Kind::Coords:
      case Kind::Parts:
      case Kind::Stops: paints_.element(a, v); return;
      case Kind::Labels:
      case Kind::Scenes:
      case Kind::Tracks:
      case Kind::Keys: timelines_.element(a, v); return;
      default: return;
    }
  }

  // --- Top level and symbols ---

  void topMember(Frame& f, const Value& v) {
    MovieDescription& out = pass_.out();
    switch (f.member) {
      case TopF::format:
        // v.string is set for strings only, so the type is tested before the text is read, here
        // and in the message.
        if (v.type != Value::String || *v.string != mf::kFormatTag)
          reject("not a movie file: format is " + (v.type == Value::String ? quote(*v.string) : kindOf(v)) +
                 ", expected \"" + mf::kFormatTag + "\"");
        break;
      case TopF::version:
        if (v.type != Value::Integer && v.type != Value::Unsigned)
          reject("version: expected an integer, got " + kindOf(v));
        // Both bounds are the same, so a single version passes. The parser reports non-negative
        // integers as unsigned, so a negative version arrives as Integer and is called older.
        if (!v.integerWithin(kMovieFormatVersion, kMovieFormatVersion)) {
          const bool newer = v.type == Value::Unsigned && v.unsignedInteger > std::uint64_t(kMovieFormatVersion);
          reject("unsupported version " + v.integerText() + ": this build reads version " +
                 std::to_string(kMovieFormatVersion) + (newer ? " (the file is newer)" : " (the file is older)"));
        }
        break;
      case TopF::className: out.className = std::move(pass_.text(v)); break;
      case TopF::key: out.key = std::move(pass_.text(v)); break;
      case TopF::width: out.width = pass_.number(v, 0); break;
      case TopF::height: out.height = pass_.number(v, 0); break;
      case TopF::frameRate:
        out.frameRate = pass_.number(v, 0, mf::kMaxFrameRate);
        // The lower bound given to number() is 0, so a zero rate is refused here.
        if (out.frameRate <= 0) reject("frameRate: must be above 0");
        break;
      case TopF::symbols:
        pass_.needContainer(v, Value::Array);
        pass_.push(Kind::Symbols, &out);
        break;
      case TopF::root:
        pass_.needContainer(v, Value::Object);
        pass_.countNodes("root");
        // begin() has to push the node's frame, as open() checks; the node's members then go to
        // the NodeReader.
        nodes_.begin(out.root, 1);
        break;
    }
  }

  // Members may come in any order, so what is missing is known only at the closing brace. format
  // is tested first, so {} is reported as not a movie file rather than as lacking a version.
  void endTop(const Frame& f) {
    if (!(f.seen & bit(TopF::format))) reject("not a movie file: no \"format\" field");
    if (!(f.seen & bit(TopF::version))) reject("version: missing");
    pass_.need(f, TopF::root);
  }

  void symbolMember(Frame& f, const Value& v) {
    // The cast holds only because a Symbol frame is opened on an entry of out.symbols.
    auto& sym = *static_cast<SymbolDescription*>(f.target);
    switch (f.member) {
      case SymbolF::name: {
        sym.name = pass_.text(v);
        if (sym.name.empty()) reject(pass_.here() + ": a symbol needs a name");
        // emplace() returns false and leaves the index as it was when the name is taken; otherwise
        // the name now maps to f.at.
        if (!pass_.out().symbolIndex.emplace(sym.name, static_cast<int>(f.at)).second)
          reject(pass_.here() + ": duplicate symbol name " + quote(sym.name));
        break;
      }
      case SymbolF::node:
        pass_.needContainer(v, Value::Object);
        nodes_.begin(sym.node, 1);
        break;
    }
  }

  // Members are built in this order: pass_ comes first because each reader takes it, and nodes_
  // last because it also takes the other three.
  ReadPass pass_;
  TimelineReader timelines_;
  PaintReader paints_;
  TextReader text_;
  NodeReader nodes_;
};

}  // namespace

// out is filled as the text is read, so after a failure it may hold part of a movie. Only Invalid
// is caught here; other exceptions, such as std::bad_alloc, reach the caller.
bool readDescription(std::string_view text, MovieDescription& out, std::string& error) {
  try {
    DescriptionBuilder builder(out);
    if (!json::sax_parse(text.data(), text.data() + text.size(), &builder)) {
      error = "not JSON";
      return false;
    }
    // Symbols may appear after the nodes that use them, so instances are resolved only when
    // everything has been read.
    builder.finish();
    return true;
  } catch (const Invalid& e) {
    error = e.message;
    return false;
  }
}

}  // namespace frk
