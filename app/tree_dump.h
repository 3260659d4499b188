#pragma once
// The display tree as JSON, for the headless driver's `dump` and for tests.

#include <nlohmann/json.hpp>

#include "platform/display/display_object.h"

namespace frk::app {

// Each node: name, type, class, visible, alpha, x, y, scaleX, scaleY, bounds (global x, y, w, h), frame and
// label for clips, text for text fields, children.
nlohmann::json dumpTree(const DisplayObject& node);

// The first visible, touchable object named `name`, depth-first with the top-most child first.
DisplayPtr findTouchable(const DisplayPtr& root, const std::string& name);

}  // namespace frk::app
