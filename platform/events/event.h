/*
 * Defines the objects handed to listeners. An event carries its type string and the state of its
 * dispatch: the dispatcher writes the targets as a friend class, while listeners set flags that it
 * reads back to decide whether to go on and what to return. Subclasses add public payload fields,
 * and a listener that receives a plain Event reaches them through as().
 */
#pragma once
// String-typed events. Subclasses carry the payload of touch, gesture, key, progress and error events.

#include <cstdint>
#include <string>

namespace frk {

class EventDispatcher;

// The event names the platform itself raises.
namespace ev {
inline constexpr const char* kClick = "click";
inline constexpr const char* kDoubleClick = "doubleClick";
inline constexpr const char* kTouchBegin = "touchBegin";  // finger down on an object (bubbles)
inline constexpr const char* kTouchMove = "touchMove";
inline constexpr const char* kTouchEnd = "touchEnd";  // finger up over an object (bubbles)
// Sent without bubbling to the object that was pressed, when the finger lifts over another one.
inline constexpr const char* kReleaseOutside = "releaseOutside";
inline constexpr const char* kPointerOver = "pointerOver";
inline constexpr const char* kPointerOut = "pointerOut";
inline constexpr const char* kEnterFrame = "enterFrame";
inline constexpr const char* kAdded = "added";
inline constexpr const char* kRemoved = "removed";
inline constexpr const char* kChange = "change";
inline constexpr const char* kTimer = "timer";
inline constexpr const char* kTimerComplete = "timerComplete";
inline constexpr const char* kProgress = "progress";
inline constexpr const char* kComplete = "complete";
inline constexpr const char* kError = "error";
inline constexpr const char* kGestureZoom = "gestureZoom";
inline constexpr const char* kKeyDown = "keyDown";
inline constexpr const char* kActivate = "activate";
inline constexpr const char* kDeactivate = "deactivate";
inline constexpr const char* kResize = "resize";
}  // namespace ev

// The flags only go from false to true and a dispatch does not clear them, so an event that was
// stopped once is still stopped if dispatched again.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  // Being virtual, it also makes the class polymorphic, which the dynamic_cast in as() relies on.
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  // Not owned. Null until the first dispatch and kept afterwards, whereas currentTarget goes back
  // to null when the dispatch ends.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // The current object's remaining listeners still run; only the objects further along the path
  // are skipped.
  void stopPropagation() { stopped_ = true; }
  // Sets both flags, since ending the listener loop alone would let the event go on to the next
  // object.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool propagationStopped() const { return stopped_; }
  bool immediateStopped() const { return stoppedNow_; }

  // Stops nothing by itself: it makes dispatchEvent return false to whoever raised the event.
  void preventDefault() { defaultPrevented_ = true; }
  bool defaultPrevented() const { return defaultPrevented_; }

  template <class T>
  T* as() {
    // Null when the event is of another class, so the result has to be checked.
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_ = false;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool defaultPrevented_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

// A finger (or the mouse) on the stage. Coordinates are stage units; local ones are the current target's.
class TouchEvent : public Event {
 public:
  // Bubbles unless told otherwise.
  TouchEvent(std::string type, double stageX, double stageY, int touchId = 0, bool bubbles = true)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), touchId(touchId) {}
  double stageX = 0;
  double stageY = 0;
  int touchId = 0;
};

enum class GesturePhase { Began, Changed, Ended };

// A pinch: `scale` is the factor since the previous notification; the centre is in stage units.
class GestureEvent : public Event {
 public:
  GestureEvent(GesturePhase phase, double scale, double stageX, double stageY)
      : Event(ev::kGestureZoom, false), phase(phase), scale(scale), stageX(stageX), stageY(stageY) {}
  GesturePhase phase;
  // Successive factors multiply: two notifications of 1.1 make 1.21 in total.
  double scale = 1;
  double stageX = 0;
  double stageY = 0;
};

namespace keys {
inline constexpr int kBack = 0x01000004;  // the hardware back key
inline constexpr int kMenu = 0x01000012;
}  // namespace keys

class KeyEvent : public Event {
 public:
  KeyEvent(std::string type, int keyCode) : Event(std::move(type), false), keyCode(keyCode) {}
  int keyCode = 0;
};

class ProgressEvent : public Event {
 public:
  ProgressEvent(std::string type, std::uint64_t loaded, std::uint64_t total)
      : Event(std::move(type), false), loaded(loaded), total(total) {}
  std::uint64_t loaded = 0;
  std::uint64_t total = 0;
};

class ErrorEvent : public Event {
 public:
  ErrorEvent(std::string type, std::string text) : Event(std::move(type), false), text(std::move(text)) {}
  std::string text;
};

}  // namespace frk
