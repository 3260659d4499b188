#pragma once
// The children of a DropDown's art that the control sizes and places: the box's background and the
// arrow. The control and its stand-in art both spell them from here.

namespace frk::shell::drop_down_names {
inline constexpr const char* kBox = "ddBkg";
inline constexpr const char* kArrow = "ddArrow";
}  // namespace frk::shell::drop_down_names
