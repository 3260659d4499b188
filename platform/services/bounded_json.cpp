#include "platform/services/bounded_json.h"

#include <iterator>
#include <new>
#include <vector>

namespace frk {

namespace {

using json = nlohmann::json;

// One step of a place in a document: a member's key or an element's index.
struct Step {
  const std::string* key = nullptr;  // null: an array element
  std::size_t index = 0;
};

// Places are written the way movie errors name them (root.children[2]); a deeper one is cut short after
// kShownSteps steps, since its beginning is what finds it in the file.
constexpr std::size_t kShownSteps = 16;

// Keys come from outside: a control character among them could break or forge a log line.
std::string printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

std::string placeText(const std::vector<Step>& steps) {
  std::string out;
  for (std::size_t i = 0; i < steps.size() && i < kShownSteps; ++i) {
    if (steps[i].key) {
      if (!out.empty()) out += '.';
      out += printable(*steps[i].key);
    } else {
      out += '[' + std::to_string(steps[i].index) + ']';
    }
  }
  if (steps.size() > kShownSteps) out += "...";
  return out.empty() ? "top level" : out;
}

std::string tooDeepReason(int maxDepth) { return ": JSON nested deeper than " + std::to_string(maxDepth) + " levels"; }

// A SAX consumer that builds the DOM itself, so it can stop at the first bound crossed.
class BoundedBuilder {
 public:
  BoundedBuilder(json& root, const JsonLimits& limits, std::size_t inputSize)
      : root_(root), limits_(limits), inputSize_(inputSize) {}

  const std::string& error() const { return error_; }
  JsonFault fault() const { return fault_; }

  bool null() { return place(json(nullptr)) != nullptr; }
  bool boolean(bool v) { return place(json(v)) != nullptr; }
  bool number_integer(json::number_integer_t v) { return place(json(v)) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return place(json(v)) != nullptr; }
  bool number_float(json::number_float_t v, const std::string&) { return place(json(v)) != nullptr; }
  bool string(std::string& v) { return place(json(std::move(v))) != nullptr; }
  bool binary(json::binary_t&) { return fail(JsonFault::NotJson, where() + ": binary data is not JSON text"); }

  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    Frame& f = stack_.back();
    if (f.value->contains(k))
      return fail(JsonFault::DuplicateKey, where() + ": duplicate field \"" + printable(k) + "\"");
    f.key = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    if (auto cut = what.find("] "); cut != std::string::npos) what.erase(0, cut + 2);
    // The lexer reads one past the last byte only when the text stopped in the middle of something.
    if (position > inputSize_ || what.find("unexpected end of input") != std::string::npos)
      return fail(JsonFault::NotJson,
                  "truncated: the JSON text ends before it is complete (" + std::to_string(inputSize_) + " bytes)");
    if (auto cut = what.find("parse error at "); cut != std::string::npos) what.erase(0, cut + 15);
    // The quoted input may hold the very bytes that are not UTF-8; keep the message printable.
    for (char& c : what)
      if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) c = '?';
    return fail(JsonFault::NotJson, "not JSON" + (stack_.empty() ? std::string() : " at " + where(true)) + ": " + what);
  }

 private:
  struct Frame {
    json* value;
    std::string key;        // objects: the member being read
    std::size_t index = 0;  // arrays: elements so far
  };

  bool fail(JsonFault fault, std::string message) {
    if (error_.empty()) {
      error_ = std::move(message);
      fault_ = fault;
    }
    return false;
  }

  // The open container (root.children[2]); with `next`, the place of the value being read
  // (root.children[2].x).
  std::string where(bool next = false) const {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      const bool last = i + 1 == stack_.size();
      if (f.value->is_object()) {
        if (last && (!next || f.key.empty())) break;
        steps.push_back({&f.key});
      } else if (!last) {
        steps.push_back({nullptr, f.index - 1});
      } else if (next) {
        steps.push_back({nullptr, f.index});
      }
    }
    return placeText(steps);
  }

  json* place(json v) {
    if (++values_ > limits_.maxValues) {
      fail(JsonFault::TooMany, "too many JSON values (more than " + std::to_string(limits_.maxValues) + ")");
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
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      return fail(JsonFault::TooDeep, where(true) + tooDeepReason(limits_.maxDepth));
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
  JsonFault fault_ = JsonFault::None;
};

}  // namespace

bool parseBoundedJson(std::string_view text, const JsonLimits& limits, json& out, std::string& error,
                      JsonFault* fault) {
  out = json();
  auto refuse = [&](JsonFault kind, std::string why) {
    out = json();
    error = std::move(why);
    if (fault) *fault = kind;
    return false;
  };
  if (text.empty()) return refuse(JsonFault::NotJson, "empty: no bytes at all");
  BoundedBuilder builder(out, limits, text.size());
  bool ok = false;
  try {
    ok = json::sax_parse(text.data(), text.data() + text.size(), &builder);
  } catch (const std::bad_alloc&) {
    return refuse(JsonFault::OutOfMemory, "out of memory while parsing");
  } catch (const std::exception& e) {
    return refuse(JsonFault::NotJson, std::string("not JSON: ") + e.what());
  }
  if (!ok) {
    if (builder.error().empty()) return refuse(JsonFault::NotJson, "not JSON");
    return refuse(builder.fault(), builder.error());
  }
  if (fault) *fault = JsonFault::None;
  return true;
}

std::optional<std::string> jsonTooDeep(const json& value, int maxDepth) {
  if (!value.is_structured()) return std::nullopt;
  // One frame per open container: the container and the next of its values to look at.
  struct Open {
    const json* container;
    json::const_iterator next;
    std::size_t index = 0;
  };
  std::vector<Open> open;
  open.push_back({&value, value.cbegin()});
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == top.container->cend()) {
      open.pop_back();
      continue;
    }
    const json::const_iterator at = top.next++;
    ++top.index;
    if (!at->is_structured()) continue;
    if (static_cast<int>(open.size()) >= maxDepth) {
      std::vector<std::string> keys;  // the keys outlive the steps that point at them
      keys.reserve(open.size());
      std::vector<Step> steps;
      for (const Open& o : open) {
        const json::const_iterator current = std::prev(o.next);
        if (o.container->is_object()) {
          keys.push_back(current.key());
          steps.push_back({&keys.back()});
        } else {
          steps.push_back({nullptr, o.index - 1});
        }
      }
      return placeText(steps) + tooDeepReason(maxDepth);
    }
    open.push_back({&*at, at->cbegin()});
  }
  return std::nullopt;
}

std::optional<std::string> dumpBoundedJson(const json& value, int indent, std::string& error, int maxDepth,
                                           char indentChar) {
  if (auto deep = jsonTooDeep(value, maxDepth)) {
    error = std::move(*deep);
    return std::nullopt;
  }
  try {
    return value.dump(indent, indentChar, false, json::error_handler_t::replace);
  } catch (const std::bad_alloc&) {
    error = "out of memory while writing JSON";
    return std::nullopt;
  }
}

}  // namespace frk
