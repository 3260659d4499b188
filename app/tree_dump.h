#pragma once
// The display tree as JSON, for the headless driver's `dump` and for tests.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/display_object.h"

namespace frk::app {

// Display levels a dump takes: a movie's own (at most 64) and the app's layers above them, with room
// to spare. Its JSON nests two levels a display level (a node and its children).
inline constexpr int kMaxDumpLevels = 96;
inline constexpr int kMaxDumpJsonNesting = 2 * kMaxDumpLevels;

// Each node: name, type, class, visible, alpha, x, y, scaleX, scaleY, bounds (global x, y, w, h), frame and
// label for clips, text for text fields, children. Nullopt (with the reason in `why`) for a tree deeper
// than kMaxDumpLevels.
std::optional<nlohmann::json> dumpTree(const DisplayObject& node, std::string& why);

// The first visible, touchable object named `name`, depth-first with the top-most child first.
DisplayPtr findTouchable(const DisplayPtr& root, const std::string& name);

}  // namespace frk::app
