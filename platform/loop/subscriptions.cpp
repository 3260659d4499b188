/*
 * Passes each registration on to its event target or to the current loop and records the returned
 * id, so that clear() can undo them together. Listener records hold the target's table weakly, so
 * neither side has to outlive the other; timers and hooks need no removal once no loop exists.
 */
#include "platform/loop/subscriptions.h"

#include <algorithm>

namespace frk {

ListenerId Subscriptions::listen(EventDispatcher& target, const std::string& type, Listener fn) {
  const ListenerId id = target.addEventListener(type, std::move(fn));
  listeners_.push_back({target.listenerTable(), type, id});
  return id;
}

// The record is erased even when the target's table has expired; the result is then false.
bool Subscriptions::unlisten(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Hooked& h) { return h.id == id; });
  if (it == listeners_.end()) return false;
  bool removed = false;
  if (auto table = it->table.lock()) removed = table->remove(it->type, it->id);
  listeners_.erase(it);
  return removed;
}

EventLoop::TaskId Subscriptions::timeout(double ms, std::function<void()> fn) {
  const auto id = EventLoop::current().setTimeout(ms, std::move(fn));
  tasks_.push_back(id);
  return id;
}

EventLoop::TaskId Subscriptions::interval(double ms, std::function<void()> fn) {
  const auto id = EventLoop::current().setInterval(ms, std::move(fn));
  tasks_.push_back(id);
  return id;
}

void Subscriptions::cancel(EventLoop::TaskId id) {
  if (EventLoop::exists()) EventLoop::current().clear(id);
  std::erase(tasks_, id);
}

EventLoop::HookId Subscriptions::onFrame(std::function<void()> fn, int order) {
  const auto id = EventLoop::current().addFrameHook(std::move(fn), order);
  hooks_.push_back(id);
  return id;
}

void Subscriptions::clear() {
  for (auto& h : listeners_)
    if (auto table = h.table.lock()) table->remove(h.type, h.id);
  listeners_.clear();
  if (EventLoop::exists()) {
    auto& loop = EventLoop::current();
    for (auto id : tasks_) loop.clear(id);
    for (auto id : hooks_) loop.removeFrameHook(id);
  }
  tasks_.clear();
  hooks_.clear();
  // Helpers may unhook themselves in their destructors; release them last.
  auto owned = std::move(owned_);
  // Moved to a local first, so a helper whose destructor calls back into this object finds owned_
  // and the other lists already empty.
  owned_.clear();
  owned.clear();
}

}  // namespace frk
