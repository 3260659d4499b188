#pragma once
// What the app knows about the device it runs on. The app was made for an Android phone and behaves as
// on one, so the defaults describe a 1080 x 1920 Android phone; the backend fills in the real window.

#include <string>

#include "platform/display/geom.h"

namespace frk {

struct DeviceInfo {
  std::string platformName = "Android";
  int screenResolutionX = 1080;  // pixels
  int screenResolutionY = 1920;
  // The part of the screen the app may draw on (the whole screen in full-screen mode), pixels.
  Rect visibleBounds{0, 0, 1080, 1920};
  std::string cpuFamily = "ARM";
  std::string language = "en";   // ISO 639-1
  bool keepAwake = false;        // the app asks the screen not to dim
  bool runInBackground = false;  // the app asks to keep running while deactivated

  void setScreenResolution(int x, int y) {
    screenResolutionX = x;
    screenResolutionY = y;
  }
  void setVisibleBounds(const Rect& r) { visibleBounds = r; }
  void setLanguage(std::string code) { language = std::move(code); }
};

}  // namespace frk
