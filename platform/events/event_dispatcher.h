#pragma once
// Listeners as closures, keyed by event type. Adding or removing listeners while an event is being
// dispatched is safe: a removed listener is not called again, an added one only from the next dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/event.h"

namespace frk {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

namespace detail {
struct ListenerEntry {
  ListenerId id;
  Listener fn;
  bool alive = true;
};
// Shared so that a subscription can outlive its dispatcher and still unhook safely.
struct ListenerTable {
  std::unordered_map<std::string, std::vector<std::shared_ptr<ListenerEntry>>> byType;
  bool remove(const std::string& type, ListenerId id);
};
}  // namespace detail

class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const std::string& type, Listener fn);
  bool removeEventListener(const std::string& type, ListenerId id);
  void removeAllListeners();
  bool hasEventListener(const std::string& type) const;
  std::size_t listenerCount(const std::string& type) const;

  // Sets the target, calls this object's listeners, then bubbles to parents when the event bubbles.
  // Returns false when a listener prevented the default.
  bool dispatchEvent(Event& e);
  bool dispatchEvent(const std::string& type) {
    Event e(type);
    return dispatchEvent(e);
  }

  std::weak_ptr<detail::ListenerTable> listenerTable() const { return table_; }

 protected:
  // Display objects keep themselves alive in `keep` during a dispatch and, for bubbling events,
  // append their ancestors to `path`, nearest first.
  virtual void collectBubblePath(std::vector<std::shared_ptr<void>>& keep, std::vector<EventDispatcher*>& path,
                                 bool bubbles);
  // Calls this object's own listeners for `e` (currentTarget set by the caller).
  void invokeListeners(Event& e);

 private:
  std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace frk
