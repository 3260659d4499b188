#pragma once
// JSON nested far past any bound, as text and as a document built in code.

#include <string>

#include <nlohmann/json.hpp>

namespace frk::test {

inline constexpr int kDeepLevels = 100'000;

// `levels` arrays inside one another: "[[...]]".
inline std::string deepArraysText(int levels = kDeepLevels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// The same built in code, each level moved in (a copy would recurse once a level).
inline nlohmann::json deepArrays(int levels = kDeepLevels) {
  nlohmann::json v = nlohmann::json::array();
  for (int i = 1; i < levels; ++i) {
    nlohmann::json outer = nlohmann::json::array();
    outer.push_back(std::move(v));
    v = std::move(outer);
  }
  return v;
}

}  // namespace frk::test
