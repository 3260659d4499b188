#pragma once
// What a piece of logic registered: listeners, timeouts, intervals, frame hooks and owned helpers.
// All of it is undone when the Subscriptions object is cleared or destroyed, so unloading a movie's
// logic leaves nothing behind on the stage or the loop.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "platform/loop/event_loop.h"

namespace frk {

class Subscriptions {
 public:
  Subscriptions() = default;
  ~Subscriptions() { clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  ListenerId listen(EventDispatcher& target, const std::string& type, Listener fn);
  // Removes one listener made through listen(); false when it was already gone.
  bool unlisten(ListenerId id);
  EventLoop::TaskId timeout(double ms, std::function<void()> fn);
  EventLoop::TaskId interval(double ms, std::function<void()> fn);
  void cancel(EventLoop::TaskId id);
  EventLoop::HookId onFrame(std::function<void()> fn, int order = 0);
  // Keeps a helper (a gesture recogniser, a drag, an encoder job) alive until clear().
  void own(std::shared_ptr<void> helper) { owned_.push_back(std::move(helper)); }

  void clear();
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Hooked {
    std::weak_ptr<detail::ListenerTable> table;
    std::string type;
    ListenerId id;
  };
  std::vector<Hooked> listeners_;
  std::vector<EventLoop::TaskId> tasks_;
  std::vector<EventLoop::HookId> hooks_;
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace frk
