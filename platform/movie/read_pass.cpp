/*
 * Words the errors of the movie reader and parses colours. The inline checks in ReadPass call a
 * refuse function only on failure; each builds its message from the stack of open frames and ends
 * in reject(), which does not return. The frames must therefore still be on the stack, with their
 * member or count up to date, when a check runs.
 */
#include "platform/movie/read_pass.h"

#include <algorithm>
#include <cmath>

namespace frk::movie_read {

namespace mf = movie_format;

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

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

// Starts at 1 because the top level has no name. Frames named "a" and "b", then element 2 of b,
// then its member "c" give "a.b[2].c".
std::string ReadPass::place(std::size_t depth) const {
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

std::string ReadPass::objectPlace(std::size_t depth) const {
  std::string p = place(depth);
  return p.empty() ? "top level" : p;
}

std::string ReadPass::memberPlace(std::size_t depth, std::string_view member) const {
  std::string p = place(depth);
  return p.empty() ? std::string(member) : p + "." + std::string(member);
}

std::string ReadPass::here() const {
  if (stack_.empty()) return "top level";
  const Frame& f = stack_.back();
  // count includes the element being read, so the third one has count 3 and is shown as [2].
  if (isArray(f.kind)) return place(depth()) + '[' + std::to_string(f.count - 1) + ']';
  return memberPlace(depth(), f.members.name(f.member));
}

std::uint32_t ReadPass::color(const Value& v) const {
  const std::string& s = text(v, 64);
  if ((s.size() == 9 || s.size() == 7) && s[0] == '#') {
    std::uint32_t c = 0;
    bool ok = true;
    for (std::size_t i = 1; i < s.size() && ok; ++i) {
      const int d = hexDigit(s[i]);
      ok = d >= 0;
      // A bad digit is -1 and enters as 0; ok then ends the loop and the value is dropped.
      c = (c << 4) | static_cast<std::uint32_t>(std::max(d, 0));
    }
    // Six digits carry no alpha and are made opaque: "#FF8000" gives 0xFFFF8000, while "#80FF8000"
    // stays 0x80FF8000.
    if (ok) return s.size() == 7 ? (c | 0xFF000000u) : c;
  }
  reject(here() + ": bad colour " + quote(s) + " (expected #AARRGGBB or #RRGGBB)");
}

void ReadPass::refuseNumber(const Value& v, double lo, double hi) const {
  if (!v.isNumber()) refuseKind(v, "a number");
  // NaN arrives here because number() asks whether the value is inside the range, which is false
  // for NaN.
  if (!std::isfinite(v.number)) reject(here() + ": not a finite number");
  reject(here() + ": " + show(v.number) + " is out of range " + show(lo) + ".." + show(hi));
}

void ReadPass::refuseKind(const Value& v, const char* expected) const {
  reject(here() + ": expected " + expected + ", got " + kindOf(v));
}

void ReadPass::refuseIntegerRange(const Value& v, int lo, int hi) const {
  // Prints the stored integer, since a double cannot hold every 64-bit value exactly.
  reject(here() + ": " + v.integerText() + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
}

void ReadPass::refuseLength(std::size_t maxBytes) const {
  reject(here() + ": longer than " + std::to_string(maxBytes) + " bytes");
}

void ReadPass::refuseChoice(const std::string& s, const std::string& allowed) const {
  reject(here() + ": unknown value " + quote(s) + " (" + allowed + ")");
}

void ReadPass::refuseValueCount() const {
  reject("too many JSON values (more than " + std::to_string(mf::kMaxJsonValues) + ")");
}

void ReadPass::refuseNodeCount(const char* where) const {
  // Without where, this names the innermost open container, as the node itself has no frame yet.
  reject((where ? std::string(where) : place(depth())) + ": the file holds more than " + std::to_string(mf::kMaxNodes) +
         " display nodes");
}

void ReadPass::refuseMissing(const Frame& f, std::uint8_t member) const {
  // Names the innermost object, so f must be the frame on top of the stack.
  reject(objectPlace(depth()) + ": missing field \"" + std::string(f.members.name(member)) + "\"");
}

void ReadPass::refuseExtra(const Frame& f, std::uint64_t allowed) const {
  const std::uint64_t extra = f.seen & ~allowed;
  const Members& m = f.members;
  std::string_view first;
  // The rows need not be sorted, so all are compared: with "text" and "parts" both extra, "parts"
  // is reported.
  for (std::uint8_t i = 0; i < m.count; ++i)
    if ((extra & bit(i)) && (first.empty() || m.name(i) < first)) first = m.name(i);
  reject(objectPlace(depth()) + ": unknown field " + quote(std::string(first)));
}

}  // namespace frk::movie_read
