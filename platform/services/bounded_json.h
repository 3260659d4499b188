#pragma once
// JSON read and written within hard bounds. nlohmann's parser keeps its own stack on the heap, but
// copying, comparing and dumping a document recurse once a level, so a document nested a hundred
// thousand levels deep overflows the stack long after it was read. Every reader therefore builds its
// DOM through parseBoundedJson, which caps nesting and the number of values while parsing (and refuses
// a repeated key in one object instead of silently keeping the last one), and every writer dumps through
// dumpBoundedJson, which measures a DOM built in code without recursing before it is dumped.
// Safe to call on any thread.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace frk {

// Nesting the app's own documents (settings, stores, recorded calls, the counter's answer) may have;
// the top-level object or array is level 1.
inline constexpr int kMaxJsonNesting = 64;

struct JsonLimits {
  int maxDepth = kMaxJsonNesting;
  std::size_t maxValues = 4'000'000;
};

// Why a text was refused: its bytes are not (complete) JSON, or it is JSON that crosses a bound.
enum class JsonFault { None, NotJson, TooDeep, TooMany, DuplicateKey, OutOfMemory };

// True on success. On failure `error` says what and where: "empty: ...", "truncated: ...", "not JSON:
// ...", or a path to the offending value ("root.children[2]: duplicate field \"x\"",
// "promo.apps[0][0]: JSON nested deeper than 64 levels"), and `fault` (if given) its kind. Only the
// "not JSON" kinds quote bytes of the text; the others name keys and places.
bool parseBoundedJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out, std::string& error,
                      JsonFault* fault = nullptr);

// Where `value` is nested deeper than `maxDepth` levels ("promo.apps[0][0]: JSON nested deeper than 64
// levels"), or nullopt when it is not. Walks the value without recursing.
std::optional<std::string> jsonTooDeep(const nlohmann::json& value, int maxDepth = kMaxJsonNesting);

// value.dump(indent), text that is not UTF-8 replaced, or nullopt (with jsonTooDeep's reason in `error`)
// for a value nested deeper than `maxDepth`.
std::optional<std::string> dumpBoundedJson(const nlohmann::json& value, int indent, std::string& error,
                                           int maxDepth = kMaxJsonNesting, char indentChar = ' ');

}  // namespace frk
