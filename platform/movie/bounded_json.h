#pragma once
// JSON text to a DOM with hard bounds: nesting depth and the number of values are capped while parsing
// (so hostile input cannot exhaust the stack or memory), and a repeated key in one object is an error
// instead of silently keeping the last one. Safe to call on any thread.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace frk {

struct JsonLimits {
  int maxDepth = 160;
  std::size_t maxValues = 4'000'000;
};

// True on success. On failure `error` says what and where: "truncated: ...", "not JSON: ...", or a
// path to the offending value ("root.children[2]: duplicate field \"x\"").
bool parseBoundedJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out, std::string& error);

}  // namespace frk
