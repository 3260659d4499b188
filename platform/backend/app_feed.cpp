/*
 * Passes what a device reports on to the input manager, the application and the event loop. The
 * one thing remembered here is the centre of a pinch under way, so that letGo() can end it
 * unaided.
 */
#include "platform/backend/app_feed.h"

#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "platform/services/application.h"

namespace frk {

void AppFeed::fingerDown(int id, Point p) { input_.pointerDown(id, p); }

void AppFeed::fingerMove(int id, Point p) { input_.pointerMove(id, p); }

void AppFeed::fingerUp(int id, Point p) { input_.pointerUp(id, p); }

void AppFeed::pinch(GesturePhase phase, double factor, Point centre) {
  if (phase == GesturePhase::Ended) pinchCentre_.reset();
  else pinchCentre_ = centre;
  input_.pinch(phase, factor, centre);
}

void AppFeed::wheel(Point p, double notches) { input_.wheel(p, notches); }

void AppFeed::backKey() {
  if (!app_.pressBack()) loop_.requestQuit(0);
}

void AppFeed::letGo() {
  // Forgetting fingers also stops a drag, so only when a finger is down.
  if (input_.pointersDown() != 0) input_.cancelAll();
  // Going through pinch() also clears the stored centre, so a second letGo() sends no second end.
  if (pinchCentre_) pinch(GesturePhase::Ended, 1.0, *pinchCentre_);
}

void AppFeed::toBackground() {
  letGo();
  app_.deactivate();
}

void AppFeed::toForeground() { app_.activate(); }

bool AppFeed::inBackground() const { return !app_.active(); }

void AppFeed::quit() { loop_.requestQuit(0); }

}  // namespace frk
