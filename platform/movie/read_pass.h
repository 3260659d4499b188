#pragma once
// What the movie reader's object readers share in one pass over a file: the stack of open JSON
// containers, the JSON value being read, the checked scalars, and the wording of where a problem lies.
// Each kind of object has its own reader (read_nodes.h, read_paints.h, read_timelines.h, read_text.h);
// description_reader.cpp drives them from nlohmann's SAX events.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/movie_description.h"
#include "platform/movie/movie_fields.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/read_error.h"

namespace frk::movie_read {

// The JSON containers of the format. Objects first, then the arrays.
enum class Kind : std::uint8_t {
  Top,
  Symbol,
  Node,
  Part,
  Path,
  Paint,
  Stroke,
  Stop,
  Format,
  Label,
  Scene,
  Track,
  Key,
  Symbols,
  Children,
  Parts,
  Coords,
  Stops,
  Labels,
  Scenes,
  Tracks,
  Keys,
};

inline bool isArray(Kind k) { return k >= Kind::Symbols; }

// One member of an object: its number and its name in the format.
struct MemberRow {
  std::uint8_t id;
  std::string_view name;
};

// The members an object may have. A member's number is its bit in Frame::seen, and indexes its row.
struct Members {
  const MemberRow* rows = nullptr;
  std::uint8_t count = 0;

  std::string_view name(std::uint8_t member) const { return rows[member].name; }
};

template <std::size_t N>
constexpr Members membersOf(const MemberRow (&rows)[N]) {
  static_assert(N <= 64);
  return {rows, static_cast<std::uint8_t>(N)};
}

constexpr std::uint64_t bit(unsigned member) { return std::uint64_t(1) << member; }
constexpr std::uint64_t bits(unsigned from, unsigned to) { return (bit(to + 1) - 1) & ~(bit(from) - 1); }

// One JSON value as the SAX interface hands it over.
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

// "a number", "a string"...: what a value is, for messages.
std::string kindOf(const Value& v);

// An open JSON container.
struct Frame {
  Kind kind;
  std::uint8_t member = 0;  // objects: the member being read
  std::string_view name{};  // the member of the enclosing object this container is the value of
  std::size_t at = 0;       // otherwise its index in the enclosing array
  std::size_t count = 0;    // arrays: elements begun so far
  std::uint64_t seen = 0;   // objects: members present
  int level = 0;            // the level of the node this container lies in (the top node of a tree is 1)
  void* target = nullptr;   // the part of the description it fills
  Members members{};        // objects: the members it may have
};

class ReadPass {
 public:
  explicit ReadPass(MovieDescription& out) : out_(out) {
    // Never reallocated, so references to frames stay good while deeper ones are pushed.
    stack_.reserve(movie_format::kMaxJsonDepth + 1);
  }

  MovieDescription& out() { return out_; }
  std::vector<Frame>& stack() { return stack_; }
  const std::vector<Frame>& stack() const { return stack_; }
  // The innermost open container, and its depth below the top level.
  Frame& top() { return stack_.back(); }
  std::size_t depth() const { return stack_.size() - 1; }

  // --- Places, for messages (built only when something is refused) ---

  std::string place(std::size_t depth) const;
  std::string objectPlace(std::size_t depth) const;
  std::string memberPlace(std::size_t depth, std::string_view member) const;
  // The place of the value being read.
  std::string here() const;

  // --- Checked scalars ---

  double number(const Value& v, double lo = -movie_format::kMaxMagnitude,
                double hi = movie_format::kMaxMagnitude) const {
    if (!v.isNumber() || !(v.number >= lo && v.number <= hi)) refuseNumber(v, lo, hi);
    return v.number;
  }
  void needInteger(const Value& v) const {
    if (v.type != Value::Integer && v.type != Value::Unsigned) refuseKind(v, "an integer");
  }
  int integer(const Value& v, int lo, int hi) const {
    needInteger(v);
    if (!v.integerWithin(lo, hi)) refuseIntegerRange(v, lo, hi);
    return static_cast<int>(v.number);
  }
  bool flag(const Value& v) const {
    if (v.type != Value::Boolean) refuseKind(v, "true or false");
    return v.boolean;
  }
  std::string& text(const Value& v, std::size_t maxBytes = movie_format::kMaxNameBytes) const {
    if (v.type != Value::String) refuseKind(v, "a string");
    if (v.string->size() > maxBytes) refuseLength(maxBytes);
    return *v.string;
  }
  std::uint32_t color(const Value& v) const;
  // The value among `names`, spelt exactly.
  template <class E, std::size_t N>
  E choice(const Value& v, const movie_fields::Named<E> (&names)[N]) const {
    const std::string& s = text(v, 32);
    for (const auto& [name, value] : names)
      if (s == name) return value;
    std::string allowed;
    for (const auto& n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n.name);
    refuseChoice(s, allowed);
  }
  void needContainer(const Value& v, Value::Type type) const {
    if (v.type != type) refuseKind(v, type == Value::Object ? "an object" : "an array");
  }

  // --- Containers ---

  void countValue() {
    if (++values_ > movie_format::kMaxJsonValues) refuseValueCount();
  }
  std::size_t values() const { return values_; }
  // A value that skipped countValue() (a path coordinate on its fast path).
  void countedValue() { ++values_; }

  // `where` names the array or member that holds the node; the innermost container when null.
  void countNodes(const char* where = nullptr) {
    if (++nodes_ > movie_format::kMaxNodes) refuseNodeCount(where);
  }

  // Opens the container the value being read starts.
  Frame& push(Kind kind, void* target, Members members = {}) {
    const Frame& parent = stack_.back();
    Frame f{kind};
    if (isArray(parent.kind)) f.at = parent.count - 1;
    else f.name = parent.members.name(parent.member);
    f.level = parent.level;
    f.target = target;
    f.members = members;
    stack_.push_back(f);
    return stack_.back();
  }

  // An array element that is an object: a new entry at the end of `list`, opened as `kind`.
  template <class T>
  void openElement(const Value& v, std::vector<T>& list, Kind kind, Members members) {
    needContainer(v, Value::Object);
    list.emplace_back();
    push(kind, &list.back(), members);
  }

  // The object closing lacks a required member.
  void need(const Frame& f, std::uint8_t member) const {
    if (!(f.seen & bit(member))) refuseMissing(f, member);
  }
  // A member the object's type or kind does not have: the first in name order, as a reader of the file
  // would look for it.
  void refuseMembers(const Frame& f, std::uint64_t allowed) const {
    if (f.seen & ~allowed) refuseExtra(f, allowed);
  }

 private:
  [[noreturn]] void refuseNumber(const Value& v, double lo, double hi) const;
  [[noreturn]] void refuseKind(const Value& v, const char* expected) const;
  [[noreturn]] void refuseIntegerRange(const Value& v, int lo, int hi) const;
  [[noreturn]] void refuseLength(std::size_t maxBytes) const;
  [[noreturn]] void refuseChoice(const std::string& s, const std::string& allowed) const;
  [[noreturn]] void refuseValueCount() const;
  [[noreturn]] void refuseNodeCount(const char* where) const;
  [[noreturn]] void refuseMissing(const Frame& f, std::uint8_t member) const;
  [[noreturn]] void refuseExtra(const Frame& f, std::uint64_t allowed) const;

  MovieDescription& out_;
  std::vector<Frame> stack_;
  std::size_t values_ = 0;
  std::size_t nodes_ = 0;
};

}  // namespace frk::movie_read
