#pragma once
// What a backend hands the running app, whichever device it stands for (the desktop window, the
// headless driver's script): fingers and desktop gestures in stage coordinates, the back key, going to
// the background and coming back, and the end of the run. The rules a phone applies to these live here
// once, so every backend keeps them alike.

#include <optional>

#include "platform/display/geom.h"
#include "platform/events/event.h"

namespace frk {

class Application;
class EventLoop;
class InputManager;

class AppFeed {
 public:
  AppFeed(InputManager& input, Application& app, EventLoop& loop) : input_(input), app_(app), loop_(loop) {}

  void fingerDown(int id, Point p);
  void fingerMove(int id, Point p);
  void fingerUp(int id, Point p);
  // A pinch from a device without two fingers (a wheel, a drag of another button): Began, Changed...,
  // Ended, each step scaling by `factor` around `centre`.
  void pinch(GesturePhase phase, double factor, Point centre);
  // A wheel turned over `p`; `notches` > 0 turns away from the user.
  void wheel(Point p, double notches);

  // The back key: unless the app takes it, the app ends, as a phone's back key leaves it.
  void backKey();

  // Whatever is held is let go where it stands, without a click: fingers still down and a pinch under
  // way (their releases may never arrive once the device looks elsewhere).
  void letGo();
  // The app goes to the background: it lets go, then hears "deactivate".
  void toBackground();
  // The app comes back: it hears "activate".
  void toForeground();
  bool inBackground() const;

  // The device closes the app.
  void quit();

 private:
  InputManager& input_;
  Application& app_;
  EventLoop& loop_;
  std::optional<Point> pinchCentre_;  // of the pinch under way
};

}  // namespace frk
