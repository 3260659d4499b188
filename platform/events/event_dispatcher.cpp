/*
 * Stores listeners by event type and runs them along a path that starts at the dispatcher and
 * continues with what collectBubblePath adds. A dispatch works from a copied list, so removing an
 * entry must also clear its `alive` flag, which is the only sign of the removal that the copy can
 * see.
 */
#include "platform/events/event_dispatcher.h"

#include <algorithm>

namespace frk {

namespace {
ListenerId nextListenerId() {
  // One counter serves every dispatcher, so ids from different tables do not coincide; numbering
  // starts at 1.
  static ListenerId next = 0;
  return ++next;
}
}  // namespace

bool detail::ListenerTable::remove(const std::string& type, ListenerId id) {
  auto it = byType.find(type);
  if (it == byType.end()) return false;
  auto& list = it->second;
  for (auto e = list.begin(); e != list.end(); ++e) {
    if ((*e)->id == id) {
      (*e)->alive = false;
      list.erase(e);
      // Dropping the emptied list ends the life of `list` as well, hence the return straight
      // after.
      if (list.empty()) byType.erase(it);
      return true;
    }
  }
  return false;
}

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
  // Snapshots of a running dispatch may still hold these entries after the table is gone.
  for (auto& [type, list] : table_->byType)
    for (auto& e : list) e->alive = false;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
  const ListenerId id = nextListenerId();
  table_->byType[type].push_back(std::make_shared<detail::ListenerEntry>(detail::ListenerEntry{id, std::move(fn)}));
  return id;
}

bool EventDispatcher::removeEventListener(const std::string& type, ListenerId id) { return table_->remove(type, id); }

void EventDispatcher::removeAllListeners() {
  for (auto& [type, list] : table_->byType)
    for (auto& e : list) e->alive = false;
  table_->byType.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = table_->byType.find(type);
  return it != table_->byType.end() && !it->second.empty();
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
  auto it = table_->byType.find(type);
  return it == table_->byType.end() ? 0 : it->second.size();
}

// A plain dispatcher has no ancestors, so its path is itself alone.
void EventDispatcher::collectBubblePath(std::vector<std::shared_ptr<void>>&, std::vector<EventDispatcher*>&, bool) {}

void EventDispatcher::invokeListeners(Event& e) {
  auto it = table_->byType.find(e.type());
  if (it == table_->byType.end()) return;
  // A snapshot: listeners added now wait for the next dispatch; removed ones are skipped by `alive`.
  const auto snapshot = it->second;
  const auto table = table_;  // keeps the table while a listener destroys this dispatcher
  for (const auto& entry : snapshot) {
    if (!entry->alive) continue;
    auto fn = entry->fn;  // the entry may be erased by its own call
    fn(e);
    if (e.immediateStopped()) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& e) {
  std::vector<std::shared_ptr<void>> keep;
  std::vector<EventDispatcher*> path;
  path.push_back(this);
  // The path is fixed before any listener runs: re-parenting during the dispatch does not change
  // the route, and `keep` holds the owners behind the raw pointers.
  collectBubblePath(keep, path, e.bubbles());
  e.target_ = this;
  for (EventDispatcher* d : path) {
    e.currentTarget_ = d;
    d->invokeListeners(e);
    if (e.propagationStopped()) break;
  }
  e.currentTarget_ = nullptr;
  return !e.defaultPrevented();
}

}  // namespace frk
