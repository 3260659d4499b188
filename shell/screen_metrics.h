#pragma once
// The shell's screen metrics: the display's width and height in pixels, portrait (the larger side is the
// height), computed once at start-up.

#include <string>

#include "platform/display/screen_metrics.h"

namespace frk::shell {

struct ScreenFacts {
  std::string platformName;                 // "iOS", "Android", anything else
  double resolutionX = 0, resolutionY = 0;  // the screen's resolution as the platform reports it
  double stageWidth = 0, stageHeight = 0;
  double visibleWidth = 0, visibleHeight = 0;  // the main screen's visible bounds
  bool immersiveSupported = false;             // the immersive full-screen service is supported
};

// displaySettings: where the numbers come from depends on the platform; then portrait is enforced.
ScreenMetrics displaySettings(const ScreenFacts& facts);

}  // namespace frk::shell
