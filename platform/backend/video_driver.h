#pragma once
// Whether a video driver shows windows to someone. With no display to talk to, SDL falls back on
// drivers that draw nowhere; a window there would run unseen, so one of those counts only when it was
// asked for by name (SDL_VIDEODRIVER, as in tests).

#include <string_view>

namespace frk {

inline bool showsWindows(std::string_view driver, const char* requested) {
  if (requested && *requested) return true;
  return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

}  // namespace frk
