/*
 * Parses JSON text into a DOM through nlohmann's SAX events, checking the limits before a value is
 * stored. The parser calls the builder, where open() pushes a frame for a container, key() notes
 * the member name and place() puts the value into the innermost frame. A callback that returns
 * false stops the parse, with the reason kept in error_. On failure parseBoundedJson() hands over
 * a reason and an empty DOM, so the caller does not get a half-built tree.
 */
#include "platform/movie/bounded_json.h"

#include <new>
#include <vector>

namespace frk {

namespace {

using json = nlohmann::json;

// A SAX consumer that builds the DOM itself, so it can stop at the first bound crossed.
class BoundedBuilder {
 public:
  BoundedBuilder(json& root, const JsonLimits& limits, std::size_t inputSize)
      : root_(root), limits_(limits), inputSize_(inputSize) {}

  const std::string& error() const { return error_; }

  bool null() { return place(json(nullptr)) != nullptr; }
  bool boolean(bool v) { return place(json(v)) != nullptr; }
  bool number_integer(json::number_integer_t v) { return place(json(v)) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return place(json(v)) != nullptr; }
  bool number_float(json::number_float_t v, const std::string&) { return place(json(v)) != nullptr; }
  bool string(std::string& v) { return place(json(std::move(v))) != nullptr; }
  bool binary(json::binary_t&) { return fail(where() + ": binary data is not JSON text"); }

  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    Frame& f = stack_.back();
    // Refused before the second value is read, so the first one is not overwritten.
    if (f.value->contains(k)) return fail(where() + ": duplicate field \"" + k + "\"");
    f.key = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // nlohmann starts its message with a bracketed exception id; only the text after it is kept.
    if (auto cut = what.find("] "); cut != std::string::npos) what.erase(0, cut + 2);
    // The lexer reads one past the last byte only when the text stopped in the middle of something.
    if (position > inputSize_ || what.find("unexpected end of input") != std::string::npos)
      return fail("truncated: the JSON text ends before it is complete (" + std::to_string(inputSize_) + " bytes)");
    if (auto cut = what.find("parse error at "); cut != std::string::npos) what.erase(0, cut + 15);
    // The quoted input may hold the very bytes that are not UTF-8; keep the message printable.
    for (char& c : what)
      if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) c = '?';
    return fail("not JSON" + (stack_.empty() ? std::string() : " at " + where(true)) + ": " + what);
  }

 private:
  struct Frame {
    // Points into the parent container. It stays valid because only the innermost container grows,
    // so no ancestor's storage moves while a child is open.
    json* value;
    std::string key;        // objects: the member being read
    std::size_t index = 0;  // arrays: elements so far
  };

  bool fail(std::string message) {
    // Only the first reason is kept; the false result is what stops the parser.
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // The open container, written the way movie errors name places (root.children[2]); with `next`, the
  // place of the value being read (root.children[2].x).
  std::string where(bool next = false) const {
    std::string out;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      const bool last = i + 1 == stack_.size();
      if (f.value->is_object()) {
        if (last && (!next || f.key.empty())) break;
        if (!out.empty()) out += '.';
        out += f.key;
      } else if (!last) {
        // place() has already counted the child that is open, hence the minus one: while
        // root.children[2] is being read, index is 3.
        out += '[' + std::to_string(f.index - 1) + ']';
      } else if (next) {
        // The value being read is not stored yet, so index is already its position: after two
        // elements this gives [2].
        out += '[' + std::to_string(f.index) + ']';
      }
    }
    return out.empty() ? "top level" : out;
  }

  json* place(json v) {
    // Containers and scalars count once each, keys do not; exactly maxValues values still pass.
    if (++values_ > limits_.maxValues) {
      fail("too many JSON values (more than " + std::to_string(limits_.maxValues) + ")");
      return nullptr;
    }
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = stack_.back();
    if (f.value->is_array()) {
      f.value->push_back(std::move(v));
      ++f.index;
      return &f.value->back();
    }
    json& slot = (*f.value)[f.key];
    slot = std::move(v);
    return &slot;
  }

  bool open(json v) {
    // Checked before the push, so with maxDepth 160 the 160th open container passes and the 161st
    // is refused.
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      return fail(where(true) + ": JSON nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    json* slot = place(std::move(v));
    if (!slot) return false;
    stack_.push_back({slot, {}, 0});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  json& root_;
  JsonLimits limits_;
  std::size_t inputSize_;
  std::vector<Frame> stack_;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

bool parseBoundedJson(std::string_view text, const JsonLimits& limits, json& out, std::string& error) {
  out = json();
  if (text.empty()) {
    error = "empty: no bytes at all";
    return false;
  }
  BoundedBuilder builder(out, limits, text.size());
  bool ok = false;
  try {
    ok = json::sax_parse(text.data(), text.data() + text.size(), &builder);
  } catch (const std::bad_alloc&) {
    // Caught ahead of std::exception, its base class, so that running out of memory is not
    // reported as bad JSON.
    error = "out of memory while parsing";
    out = json();
    return false;
  } catch (const std::exception& e) {
    error = std::string("not JSON: ") + e.what();
    out = json();
    return false;
  }
  if (!ok) {
    error = builder.error().empty() ? "not JSON" : builder.error();
    out = json();
    return false;
  }
  return true;
}

}  // namespace frk
