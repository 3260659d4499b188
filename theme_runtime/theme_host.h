#pragma once
// What a theme movie's logic needs of the platform around it.

namespace frk {
class Stage;
class InputManager;
class Gallery;
class Trace;
struct DeviceInfo;
}  // namespace frk

namespace frk::theme {

struct ThemeHost {
  Stage& stage;              // the display stage: its size bounds the pan
  InputManager& input;       // drags and pinches
  Gallery& gallery;          // where the movie's own save goes
  const DeviceInfo& device;  // the visible screen size
  Trace& trace;              // the run's debug log
};

}  // namespace frk::theme
