#pragma once
// The desktop window: a portrait SDL2 window showing the stage scaled to fit (the stage keeps the
// device's size in pixels). The mouse is one finger; Ctrl+wheel or a right-button drag pinches; the
// wheel scrolls; Escape or Backspace is the back key; minimising or losing focus sends the app to the
// background and restoring brings it back. A frame is drawn only when something in sight changed, and
// none while the window is minimised or hidden.

#include <memory>
#include <string>

#include "platform/display/geom.h"

namespace frk {

class Stage;
class AppFeed;
class EventLoop;
class Renderer;

class SdlWindow {
 public:
  // What the mouse, the keys and the window's state mean to the app goes through `feed`.
  SdlWindow(Stage& stage, AppFeed& feed, EventLoop& loop, Renderer& renderer, int width, int height, const char* title);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video on a display that shows windows; false with the reason when there is none. The
  // window's constructor does the same, so calling it first only makes the answer come early.
  static bool openDisplay(std::string& why);

  bool ok() const;
  // Runs until the app quits; returns its exit code.
  int run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace frk
