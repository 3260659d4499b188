/*
 * Passes back presses and activation changes to listeners as events, and hands exit requests to
 * the current event loop.
 */
#include "platform/services/application.h"

#include <string>

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"

namespace frk {

bool Application::pressBack() {
  KeyEvent e(ev::kKeyDown, keys::kBack);
  dispatchEvent(e);
  // True when a listener prevented the default.
  return e.defaultPrevented();
}

void Application::deactivate() {
  // Set before dispatching, so listeners already see the new state.
  active_ = false;
  dispatchEvent(ev::kDeactivate);
}

void Application::activate() {
  active_ = true;
  dispatchEvent(ev::kActivate);
}

void Application::exit(int code) {
  trace_("app: exit " + std::to_string(code));
  if (!EventLoop::exists()) {
    trace_("app: no event loop to end");
    return;
  }
  EventLoop::current().requestQuit(code);
}

}  // namespace frk
