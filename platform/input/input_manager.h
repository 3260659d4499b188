#pragma once
// Turns a backend's pointer events into touches, clicks, double taps and drags on the stage, and passes
// every finger on to the gesture helpers (pinch recognisers, touch scrollers). The first finger down
// while none is down is the primary one: only it makes touch and click events. UI thread only; time is
// the EventLoop's clock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/stage.h"
#include "platform/input/pointer_observer.h"

namespace frk {

class Trace;

class InputManager {
 public:
  // How far a finger may wander from its press point and still tap, while a scroller or drag claims it.
  static constexpr double kTapSlop = 10;
  // A second click on the same double-tap object within this time and distance is a double tap.
  static constexpr double kDoubleTapMs = 300;
  static constexpr double kDoubleTapDistance = 40;

  // Input it ignores (non-finite points, a press while down) is a line in `trace`, which must outlive it.
  InputManager(Stage& stage, Trace& trace);
  ~InputManager();
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;

  // Stage coordinates. Moves and releases of fingers that are not down are ignored (a hovering mouse).
  void pointerDown(int id, Point stagePt);
  void pointerMove(int id, Point stagePt);
  void pointerUp(int id, Point stagePt);
  // Forgets every finger without releases or clicks; the stage hears one touchEnd so that whoever waits
  // for the end of a touch can finish. Any drag stops.
  void cancelAll();
  // A mouse wheel over `stagePt`; `dy` > 0 turns away from the user.
  void wheel(Point stagePt, double dy);
  // A pinch from a desktop without multi-touch: Began, Changed..., Ended. It goes to the recogniser whose
  // target holds the topmost hit at the centre when it begins, and stays with it until it ends.
  void pinch(GesturePhase phase, double scaleSinceLast, Point centre);

  // The current primary touch will not click (a scroller took the gesture).
  void cancelClick();
  // A scroller watches the current primary touch: should the finger wander beyond the tap slop, no click.
  void claimGesture();

  // Moves `obj` with the primary finger, keeping the finger's offset to its origin (measured now when a
  // primary finger is down, else at the next press), its position clamped to `boundsInParent`. Replaces
  // any earlier drag; lasts until stopDrag().
  void startDrag(const DisplayPtr& obj, std::optional<Rect> boundsInParent = std::nullopt);
  void stopDrag();
  DisplayObject* dragging() const;

  Stage& stage() const { return stage_; }
  // The log of the input and of the gesture helpers on it.
  Trace& trace() const { return trace_; }
  std::optional<int> primaryId() const;
  std::optional<Point> pointerPosition(int id) const;
  std::size_t pointersDown() const { return down_.size(); }
  // The object the primary finger pressed on (nullptr when no primary finger is down or it is gone).
  DisplayObject* pressTarget() const;

  PointerRegistration observe(PointerObserver& observer);

 private:
  struct Primary {
    int id = 0;
    std::uint64_t serial = 0;
    Point press;
    std::weak_ptr<DisplayObject> target;
    bool cancelled = false;  // cancelClick()
    bool claimed = false;    // claimGesture()
    bool wandered = false;   // beyond the tap slop while claimed or dragging
  };
  struct Drag {
    std::weak_ptr<DisplayObject> obj;
    std::optional<Rect> bounds;
    std::optional<Point> offset;  // finger minus origin, in the parent's space
  };
  struct Tap {
    std::weak_ptr<DisplayObject> receiver;
    double time = 0;
    Point at;
  };

  void noteWander(Point p);
  void measureDragOffset(Point stagePt);
  void applyDrag(Point stagePt);
  void click(const DisplayPtr& target, Point p, int id);
  void endSyntheticPinch(Point centre);

  Stage& stage_;
  Trace& trace_;
  std::map<int, Point> down_;
  std::optional<Primary> primary_;
  std::uint64_t serial_ = 0;
  std::optional<Drag> drag_;
  std::optional<Tap> lastTap_;
  PointerObserverList observers_;
  std::shared_ptr<detail::ObserverSlot> pinchSlot_;  // the receiver of the synthetic pinch under way
};

}  // namespace frk
