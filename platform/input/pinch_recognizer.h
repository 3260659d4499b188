#pragma once
// Recognises a two-finger pinch over a target and dispatches GestureEvent (ev::kGestureZoom) on itself:
// Began at the first move that changes the fingers' distance, Changed for each later one, Ended (scale 1)
// when either finger lifts. `scale` is the factor since the previous notification, the centre the
// fingers' midpoint in stage units. Synthetic pinches from InputManager::pinch arrive the same way.

#include <memory>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/events/event_dispatcher.h"
#include "platform/input/input_manager.h"
#include "platform/input/pointer_observer.h"

namespace frk {

class PinchRecognizer : public EventDispatcher, private PointerObserver {
 public:
  PinchRecognizer(InputManager& input, const DisplayPtr& target);
  ~PinchRecognizer() override;

  DisplayObject* target() const { return target_.lock().get(); }
  // Whether two fingers are pinching over the target now.
  bool tracking() const { return pinch_.has_value(); }

 private:
  struct Pinch {
    int first = 0, second = 0;
    Point a, b;
    double lastDistance = 0;  // 0: no usable distance yet
    bool began = false;
  };

  void pointerDown(int id, Point stagePt, bool primary) override;
  void pointerMove(int id, Point stagePt, bool primary) override;
  void pointerUp(int id, Point stagePt, bool primary) override;
  void pointersCancelled() override;
  const DisplayObject* pinchTarget() const override;
  void syntheticPinch(GesturePhase phase, double scale, Point centre) override;

  bool takesTouchesNow() const;
  void finish();
  void notify(GesturePhase phase, double scale, Point centre);

  InputManager& input_;
  std::weak_ptr<DisplayObject> target_;
  std::optional<Pinch> pinch_;
  PointerRegistration registration_;
};

}  // namespace frk
