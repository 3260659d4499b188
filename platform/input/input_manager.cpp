/*
 * Turns pointer, wheel and pinch input into events on the display tree and calls to registered
 * observers. A pointer pressed while no other is down becomes the primary one: it alone raises
 * touch events, moves the dragged object and can click, while observers hear of the others too.
 * Handlers update the state first, then dispatch, then tell the observers. Listeners may call back
 * in and cancel everything, so the state is checked again after a touch event before going on.
 */
#include "platform/input/input_manager.h"

#include <string>

#include "platform/input/tree_path.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"

namespace frk {

namespace {
// Without an event loop the time is 0, so any two taps then count as simultaneous.
double nowMs() { return EventLoop::exists() ? EventLoop::current().now() : 0; }

std::string describe(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// A value clamped to the range between two ends in either order, so that negative sizes work.
double clampBetween(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

bool finiteRect(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// An object's x and y are in its parent's space, so drags are worked out there; an object without
// a parent uses the stage point as it is.
Point inParentOf(const DisplayObject& obj, Point stagePt) {
  const Container* parent = obj.parent();
  return parent ? parent->globalToLocal(stagePt) : stagePt;
}
}  // namespace

InputManager::InputManager(Stage& stage, Trace& trace) : stage_(stage), trace_(trace) {}

InputManager::~InputManager() { observers_.clear(); }

PointerRegistration InputManager::observe(PointerObserver& observer) {
  return PointerRegistration(observers_.add(observer));
}

std::optional<int> InputManager::primaryId() const {
  if (!primary_) return std::nullopt;
  return primary_->id;
}

std::optional<Point> InputManager::pointerPosition(int id) const {
  auto it = down_.find(id);
  if (it == down_.end()) return std::nullopt;
  return it->second;
}

// The target is held weakly: null once it is destroyed, and the returned pointer does not keep it
// alive.
DisplayObject* InputManager::pressTarget() const { return primary_ ? primary_->target.lock().get() : nullptr; }

void InputManager::cancelClick() {
  if (primary_) primary_->cancelled = true;
}

// Does not drop the click by itself. It makes movement beyond kTapSlop count as wandering, which
// does.
void InputManager::claimGesture() {
  if (primary_) primary_->claimed = true;
}

void InputManager::pointerDown(int id, Point p) {
  if (!finitePoint(p)) {
    trace_("input: pointer " + std::to_string(id) + " pressed at a non-finite point, ignored");
    return;
  }
  if (down_.count(id)) {
    trace_("input: pointer " + std::to_string(id) + " pressed again while down, ignored");
    return;
  }
  // Must be read before the pointer is entered. A second finger that stays down after the first
  // lifts is not promoted; the next primary needs all pointers up.
  const bool primary = down_.empty();
  down_[id] = p;
  if (primary) {
    const DisplayPtr target = stage_.hitTest(p);
    primary_ = Primary{id, ++serial_, p, target};
    // A drag started with no finger down gets its grip point from this press.
    if (drag_) measureDragOffset(p);
    TouchEvent e(ev::kTouchBegin, p.x, p.y, id);
    target->dispatchEvent(e);
    if (!down_.count(id)) return;  // a listener cancelled everything
  }
  observers_.forEach([&](PointerObserver& o) { o.pointerDown(id, p, primary); });
}

void InputManager::pointerMove(int id, Point p) {
  auto it = down_.find(id);
  if (it == down_.end()) return;
  if (!finitePoint(p)) {
    trace_("input: pointer " + std::to_string(id) + " moved to a non-finite point, ignored");
    return;
  }
  it->second = p;
  const bool primary = primary_ && primary_->id == id;
  if (primary) {
    noteWander(p);
    // Runs before the hit test below, which therefore sees the dragged object at its new place.
    applyDrag(p);
    TouchEvent e(ev::kTouchMove, p.x, p.y, id);
    stage_.hitTest(p)->dispatchEvent(e);
    if (!down_.count(id)) return;
  }
  observers_.forEach([&](PointerObserver& o) { o.pointerMove(id, p, primary); });
}

void InputManager::pointerUp(int id, Point p) {
  auto it = down_.find(id);
  if (it == down_.end()) return;
  if (!finitePoint(p)) {
    trace_("input: pointer " + std::to_string(id) + " released at a non-finite point; using " + describe(it->second));
    p = it->second;
  }
  // Erased before the dispatch, so listeners already find this pointer up.
  down_.erase(it);
  const bool primary = primary_ && primary_->id == id;
  if (primary) {
    noteWander(p);
    applyDrag(p);
    // A listener may cancel this touch and start another with the same id; the serial tells the
    // two apart.
    const std::uint64_t serial = primary_->serial;
    const DisplayPtr pressed = primary_->target.lock();
    const DisplayPtr over = stage_.hitTest(p);
    TouchEvent end(ev::kTouchEnd, p.x, p.y, id);
    over->dispatchEvent(end);
    // touchEnd listeners may still cancel the click; a cancelAll() among them ends this touch outright.
    if (!primary_ || primary_->serial != serial) return;
    const bool clicks = !primary_->cancelled && !primary_->wandered;
    primary_.reset();
    // Pressed on one object and released over another: releaseOutside and no click. If the pressed
    // object no longer exists, neither is sent.
    if (pressed && pressed != over) {
      TouchEvent outside(ev::kReleaseOutside, p.x, p.y, id, false);
      pressed->dispatchEvent(outside);
    } else if (pressed && clicks) {
      click(pressed, p, id);
    }
  }
  observers_.forEach([&](PointerObserver& o) { o.pointerUp(id, p, primary); });
}

void InputManager::click(const DisplayPtr& target, Point p, int id) {
  // Found before the click runs: a click listener may rebuild the tree.
  DisplayPtr receiver;
  // The nearest object, from the target upwards, that accepts double taps; two taps on different
  // children of it can therefore form a pair.
  for (DisplayObject* n = target.get(); n; n = n->parent())
    if (n->doubleTapEnabled()) {
      receiver = n->self();
      break;
    }
  TouchEvent c(ev::kClick, p.x, p.y, id);
  target->dispatchEvent(c);

  const double t = nowMs();
  // The second tap has already sent its own click, so a double tap yields click, click,
  // doubleClick.
  if (receiver && lastTap_ && lastTap_->receiver.lock() == receiver && t - lastTap_->time < kDoubleTapMs &&
      pointDistance(lastTap_->at, p) <= kDoubleTapDistance) {
    lastTap_.reset();  // a third tap starts a new pair
    TouchEvent d(ev::kDoubleClick, p.x, p.y, id);
    receiver->dispatchEvent(d);
    return;
  }
  // A tap on another receiver starts a new pair, and one without a receiver breaks the pair off.
  if (receiver) lastTap_ = Tap{receiver, t, p};
  else lastTap_.reset();
}

// Copies what it needs and clears the state before notifying anyone, so listeners that call back
// in find no touch or drag in progress. The touchEnd goes to the stage itself, and no click
// follows.
void InputManager::cancelAll() {
  const bool hadPrimary = primary_.has_value();
  const int id = hadPrimary ? primary_->id : 0;
  // During a touchEnd dispatch the pointer is already out of down_, so the press point is used
  // instead.
  const Point at = hadPrimary ? pointerPosition(id).value_or(primary_->press) : Point{};
  const bool anyDown = !down_.empty();
  down_.clear();
  primary_.reset();
  stopDrag();
  if (hadPrimary) {
    TouchEvent e(ev::kTouchEnd, at.x, at.y, id);
    stage_.dispatchEvent(e);
  }
  // Asks for any pointer, not the primary: a second finger may be down after the first has lifted.
  if (anyDown) observers_.forEach([](PointerObserver& o) { o.pointersCancelled(); });
  if (pinchSlot_) endSyntheticPinch(at);
}

void InputManager::wheel(Point p, double dy) {
  if (!finitePoint(p) || !std::isfinite(dy)) {
    trace_("input: wheel with a non-finite point or step, ignored");
    return;
  }
  if (dy == 0) return;
  // Held here because observers receive only a reference, and one of them may change the tree.
  const DisplayPtr hit = stage_.hitTest(p);
  observers_.forEach([&](PointerObserver& o) { o.wheelOver(*hit, dy); });
}

void InputManager::pinch(GesturePhase phase, double scale, Point centre) {
  if (!finitePoint(centre) || !std::isfinite(scale) || scale <= 0) {
    trace_("input: synthetic pinch with a non-finite centre or a scale that is not positive, ignored");
    return;
  }
  if (pinchSlot_ && !pinchSlot_->observer) pinchSlot_.reset();  // its recogniser is gone
  if (phase == GesturePhase::Ended) {
    if (pinchSlot_) endSyntheticPinch(centre);
    return;
  }
  if (phase == GesturePhase::Changed && pinchSlot_) {
    pinchSlot_->observer->syntheticPinch(GesturePhase::Changed, scale, centre);
    return;
  }
  // Began, or a Changed that arrives without one: route it afresh.
  if (pinchSlot_) endSyntheticPinch(centre);
  const DisplayPtr hit = stage_.hitTest(centre);
  // Climbs from the object under the centre, so the innermost pinch target wins over those around
  // it.
  for (const DisplayObject* n = hit.get(); n && !pinchSlot_; n = n->parent())
    pinchSlot_ = observers_.find([n](const PointerObserver& o) { return o.pinchTarget() == n; });
  if (pinchSlot_) pinchSlot_->observer->syntheticPinch(GesturePhase::Began, scale, centre);
}

void InputManager::endSyntheticPinch(Point centre) {
  // Emptied before the call, so that an observer calling back in does not end the same pinch
  // twice. The scale of 1 adds no further zoom.
  auto slot = std::move(pinchSlot_);
  pinchSlot_.reset();
  if (slot && slot->observer) slot->observer->syntheticPinch(GesturePhase::Ended, 1, centre);
}

void InputManager::startDrag(const DisplayPtr& obj, std::optional<Rect> bounds) {
  if (!obj) {
    trace_("input: startDrag without an object; no drag");
    drag_.reset();
    return;
  }
  if (bounds && !finiteRect(*bounds)) {
    trace_("input: startDrag with non-finite bounds; no drag");
    drag_.reset();
    return;
  }
  drag_ = Drag{obj, bounds, std::nullopt};
  if (primary_) measureDragOffset(down_.at(primary_->id));
}

void InputManager::stopDrag() { drag_.reset(); }

DisplayObject* InputManager::dragging() const { return drag_ ? drag_->obj.lock().get() : nullptr; }

void InputManager::measureDragOffset(Point stagePt) {
  const DisplayPtr obj = drag_->obj.lock();
  if (!obj) return;
  const Point local = inParentOf(*obj, stagePt);
  // Pointer at 130 with the object at 100 gives an offset of 30; a move to 150 then puts the
  // object at 120.
  if (finitePoint(local)) drag_->offset = Point{local.x - obj->x(), local.y - obj->y()};
}

void InputManager::applyDrag(Point stagePt) {
  if (!drag_) return;
  const DisplayPtr obj = drag_->obj.lock();
  if (!obj) {
    drag_.reset();
    return;
  }
  // No grip point has been measured yet, so the object stays where it is.
  if (!drag_->offset) return;
  const Point local = inParentOf(*obj, stagePt);
  if (!finitePoint(local)) return;  // a parent scaled to nothing
  double x = local.x - drag_->offset->x, y = local.y - drag_->offset->y;
  if (const auto& b = drag_->bounds) {
    // The bounds limit the object's position, not its edges: with x from 0 to 110, a computed 120
    // becomes 110.
    x = clampBetween(x, b->x, b->right());
    y = clampBetween(y, b->y, b->bottom());
  }
  obj->setPosition(x, y);
}

void InputManager::noteWander(Point p) {
  if (!primary_ || primary_->wandered) return;
  // Without a claim or a drag, a finger may move any distance and still click, provided it lifts
  // over the pressed object. Once set, the flag stays, even if the finger returns.
  if ((primary_->claimed || dragging()) && pointDistance(p, primary_->press) > kTapSlop) primary_->wandered = true;
}

}  // namespace frk
