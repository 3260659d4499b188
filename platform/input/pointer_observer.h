#pragma once
// Helpers that follow the fingers beyond the touch events InputManager dispatches (pinch recognisers,
// touch scrollers) hear every finger, the wheel and the desktop's synthetic pinches through this
// interface. A registration unhooks on destruction and turns inert when the manager goes first.

#include <memory>
#include <vector>

#include "platform/display/geom.h"
#include "platform/events/event.h"

namespace frk {

class DisplayObject;

class PointerObserver {
 public:
  virtual ~PointerObserver() = default;
  // `primary`: the finger that makes the touch and click events.
  virtual void pointerDown(int /*id*/, Point /*stagePt*/, bool /*primary*/) {}
  virtual void pointerMove(int /*id*/, Point /*stagePt*/, bool /*primary*/) {}
  virtual void pointerUp(int /*id*/, Point /*stagePt*/, bool /*primary*/) {}
  // Every finger is gone at once (the window lost the pointer): no release, no click.
  virtual void pointersCancelled() {}
  // The wheel turned over `hit`, the topmost target under the pointer; `dy` > 0 turns away from the user.
  virtual void wheelOver(const DisplayObject& /*hit*/, double /*dy*/) {}
  // The object whose synthetic pinches this observer takes right now; nullptr when it takes none.
  virtual const DisplayObject* pinchTarget() const { return nullptr; }
  virtual void syntheticPinch(GesturePhase /*phase*/, double /*scale*/, Point /*centre*/) {}
};

namespace detail {
struct ObserverSlot {
  PointerObserver* observer = nullptr;
};
}  // namespace detail

// Keeps one observer registered while it lives.
class PointerRegistration {
 public:
  PointerRegistration() = default;
  explicit PointerRegistration(std::shared_ptr<detail::ObserverSlot> slot) : slot_(std::move(slot)) {}
  ~PointerRegistration() { reset(); }
  PointerRegistration(PointerRegistration&& o) noexcept = default;
  PointerRegistration& operator=(PointerRegistration&& o) noexcept {
    if (this != &o) {
      reset();
      slot_ = std::move(o.slot_);
    }
    return *this;
  }
  PointerRegistration(const PointerRegistration&) = delete;
  PointerRegistration& operator=(const PointerRegistration&) = delete;

  void reset() {
    if (slot_) slot_->observer = nullptr;
    slot_.reset();
  }
  bool active() const { return slot_ && slot_->observer; }

 private:
  std::shared_ptr<detail::ObserverSlot> slot_;
};

// The manager's list. Observers may register or unregister while a notification runs: an unregistered one
// is not called again, a new one only from the next notification.
class PointerObserverList {
 public:
  ~PointerObserverList() { clear(); }

  std::shared_ptr<detail::ObserverSlot> add(PointerObserver& o) {
    std::erase_if(slots_, [](const auto& s) { return !s->observer; });
    slots_.push_back(std::make_shared<detail::ObserverSlot>(detail::ObserverSlot{&o}));
    return slots_.back();
  }

  template <class F>
  void forEach(F&& fn) const {
    const auto snapshot = slots_;
    for (const auto& s : snapshot)
      if (s->observer) fn(*s->observer);
  }

  // The slot of the first live observer that satisfies `pred`.
  template <class P>
  std::shared_ptr<detail::ObserverSlot> find(P&& pred) const {
    for (const auto& s : slots_)
      if (s->observer && pred(*s->observer)) return s;
    return nullptr;
  }

  void clear() {
    for (auto& s : slots_) s->observer = nullptr;
    slots_.clear();
  }

 private:
  std::vector<std::shared_ptr<detail::ObserverSlot>> slots_;
};

}  // namespace frk
