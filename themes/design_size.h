#pragma once
// The size, in pixels, of the portrait screen every movie of the app is drawn for: the stage of the shell
// and of each theme movie. A saved picture is cut at it too, whatever the device's screen.

namespace frk::theme {

struct DesignSize {
  int width;
  int height;
};

inline constexpr DesignSize kDesignSize{1080, 1920};

}  // namespace frk::theme
