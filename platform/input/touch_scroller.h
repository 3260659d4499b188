#pragma once
// Vertical touch scrolling of `content` inside `viewport` (in the content's parent space; horizontal
// scrolling is off). A primary touch that begins on `container` and moves more than kTakeDistance
// vertically takes the gesture, so the thumbnail under the finger does not open, and drags the content;
// the release flings it on with the finger's speed, easing out on frame hooks and stopping at the edges.
// The content never leaves a gap at the top or bottom of the viewport; content shorter than the viewport
// stays at the top. Its height is measured afresh each time (bounds in its parent's space).

#include <deque>
#include <memory>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/input/input_manager.h"
#include "platform/input/pointer_observer.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/subscriptions.h"

namespace frk {

class TouchScroller : private PointerObserver {
 public:
  // Stage pixels of vertical travel before a touch becomes a scroll.
  static constexpr double kTakeDistance = 10;
  // A wheel notch moves the content this part of the viewport's height: about three lines of text on a
  // portrait screen, whatever its resolution.
  static constexpr double kWheelStepOfViewport = 0.075;

  TouchScroller(InputManager& input, const DisplayPtr& content, const DisplayPtr& container, Rect viewport);
  ~TouchScroller() override;
  TouchScroller(const TouchScroller&) = delete;
  TouchScroller& operator=(const TouchScroller&) = delete;

  // Stops listening and any fling; the content stays where it is.
  void detach();
  bool attached() const { return registration_.active(); }

  // The top-left corner of the visible part of the content, in the content's own units.
  Point scrollPosition() const;
  // Jumps there at once (clamped; the horizontal part is kept, since only vertical scrolling is on).
  void setScrollPosition(Point p);

  // The finger is moving the content.
  bool scrolling() const { return track_ && track_->taken; }
  bool flinging() const { return hook_ != 0; }
  const Rect& viewport() const { return viewport_; }
  // Units of the content's parent space per wheel notch.
  double wheelStep() const { return viewport_.h * kWheelStepOfViewport; }

 private:
  struct Sample {
    double time;
    double y;  // the finger in the content's parent space
  };
  struct Track {
    int id = 0;
    Point press;        // stage
    double pressY = 0;  // the finger in the content's parent space
    double startY = 0;  // content.y at the press
    bool taken = false;
    std::deque<Sample> samples;
  };

  void onTouchBegin(Event& e);
  void pointerMove(int id, Point stagePt, bool primary) override;
  void pointerUp(int id, Point stagePt, bool primary) override;
  void pointersCancelled() override;
  void wheelOver(const DisplayObject& hit, double dy) override;

  double clampY(const DisplayObject& content, double y) const;
  double parentY(const DisplayObject& content, Point stagePt) const;
  void addSample(double y);
  double releaseVelocity() const;
  void startFling(double velocity);
  void stepFling();
  void stopFling();

  InputManager& input_;
  std::weak_ptr<DisplayObject> content_;
  std::weak_ptr<DisplayObject> container_;
  Rect viewport_;
  Subscriptions subs_;
  PointerRegistration registration_;
  std::optional<Track> track_;
  EventLoop::HookId hook_ = 0;
  double velocity_ = 0;  // parent units per millisecond
  double lastStep_ = 0;
};

}  // namespace frk
