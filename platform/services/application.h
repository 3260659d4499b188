#pragma once
// The app's lifecycle as the backend reports it: the back key, going to the background and coming back.
// The app asks to end through exit().

#include "platform/events/event_dispatcher.h"

namespace frk {

class Trace;

class Application : public EventDispatcher {
 public:
  // exit() is a line in `trace`, which must outlive the application.
  explicit Application(Trace& trace) : trace_(trace) {}

  // Dispatches "keyDown" with keys::kBack; true when a listener prevented the default (leaving the app).
  bool pressBack();
  // Dispatch "deactivate" / "activate".
  void deactivate();
  void activate();
  bool active() const { return active_; }
  // Asks the event loop to quit with this code (a trace line when there is no loop).
  void exit(int code);

 private:
  Trace& trace_;
  bool active_ = true;
};

}  // namespace frk
