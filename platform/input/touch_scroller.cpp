/*
 * Moves the content by finger, wheel or fling, passing each position through clampY. A primary
 * touch on the container opens track_, moves add samples and may take the gesture, and the release
 * turns the samples into a velocity. From there a frame hook calls stepFling until the speed fades
 * or an edge is met. Starting a touch, turning the wheel over the container or setting a position
 * ends a running fling first, so two sources never move the content together.
 */
#include "platform/input/touch_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/input/tree_path.h"
#include "platform/loop/trace.h"

namespace frk {

namespace {
// The finger's speed is taken over this much of the end of its track.
constexpr double kVelocityWindowMs = 100;
// Velocity kept per 60 Hz frame while flinging, the speed below which it stops, and its cap, in parent
// units per millisecond.
constexpr double kFrictionPerFrame = 0.95;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kStopVelocity = 0.02;
constexpr double kMaxVelocity = 8;

double nowMs() { return EventLoop::exists() ? EventLoop::current().now() : 0; }
}  // namespace

TouchScroller::TouchScroller(InputManager& input, const DisplayPtr& content, const DisplayPtr& container, Rect viewport)
    : input_(input), content_(content), container_(container), viewport_(viewport) {
  // Nothing is subscribed or registered in this case, so attached() stays false.
  if (!content || !container) {
    input_.trace()("input: touch scroller without content or container; it stays idle");
    return;
  }
  subs_.listen(*container, ev::kTouchBegin, [this](Event& e) { onTouchBegin(e); });
  registration_ = input.observe(*this);
}

TouchScroller::~TouchScroller() { detach(); }

void TouchScroller::detach() {
  subs_.clear();
  registration_.reset();
  track_.reset();
  stopFling();
}

double TouchScroller::clampY(const DisplayObject& content, double y) const {
  const double h = content.height();
  // Written as a negation so that a NaN height is pinned too; it also keeps the lower bound below
  // the upper one, as std::clamp requires.
  if (!(h > viewport_.h)) return viewport_.y;  // shorter (or nothing to bound): pinned at the top
  // With a viewport at y 100, 400 high, and content 1000 high, y may run from -500 (bottom edges
  // meet) to 100 (top edges meet).
  return std::clamp(y, viewport_.y + viewport_.h - h, viewport_.y);
}

double TouchScroller::parentY(const DisplayObject& content, Point stagePt) const {
  const Container* parent = content.parent();
  return parent ? parent->globalToLocal(stagePt).y : stagePt.y;
}

Point TouchScroller::scrollPosition() const {
  const DisplayPtr c = content_.lock();
  if (!c) return {};
  const double sx = c->scaleX(), sy = c->scaleY();
  // Inverse of setScrollPosition: viewport y 100, content y -100 and scale 2 give 100. A zero
  // scale would divide by zero, so that axis reads 0.
  return {sx != 0 ? (viewport_.x - c->x()) / sx : 0, sy != 0 ? (viewport_.y - c->y()) / sy : 0};
}

void TouchScroller::setScrollPosition(Point p) {
  const DisplayPtr c = content_.lock();
  if (!c) return;
  if (!std::isfinite(p.y)) {
    input_.trace()("input: scroll position with a non-finite y, ignored");
    return;
  }
  // Otherwise the next frame would carry the content on from the new place.
  stopFling();
  c->setY(clampY(*c, viewport_.y - p.y * c->scaleY()));
}

void TouchScroller::onTouchBegin(Event& e) {
  const auto* t = e.as<TouchEvent>();
  const DisplayPtr c = content_.lock();
  const auto primary = input_.primaryId();
  if (!t || !c || !primary || *primary != t->touchId) return;
  if (flinging()) {
    // A touch that catches a moving list only stops it.
    stopFling();
    input_.cancelClick();
  }
  input_.claimGesture();
  const Point press{t->stageX, t->stageY};
  const double y = parentY(*c, press);
  if (!std::isfinite(y)) return;
  track_ = Track{*primary, press, y, c->y(), false, {}};
  addSample(y);
}

void TouchScroller::pointerMove(int id, Point stagePt, bool) {
  if (!track_ || track_->id != id) return;
  const DisplayPtr c = content_.lock();
  if (!c) return;
  const double y = parentY(*c, stagePt);
  if (!std::isfinite(y)) return;
  addSample(y);
  if (!track_->taken) {
    // A drag of something inside the list keeps the gesture to itself.
    if (std::abs(stagePt.y - track_->press.y) <= kTakeDistance || input_.dragging()) return;
    track_->taken = true;
    input_.cancelClick();
  }
  // Measured from the press, not from the previous move, so clamping loses nothing: a finger that
  // overshoots an edge must come back the same way before the content follows. The first taken
  // move also includes the travel made before the gesture was taken.
  c->setY(clampY(*c, track_->startY + (y - track_->pressY)));
}

void TouchScroller::pointerUp(int id, Point stagePt, bool) {
  if (!track_ || track_->id != id) return;
  const DisplayPtr c = content_.lock();
  if (c && track_->taken) {
    if (const double y = parentY(*c, stagePt); std::isfinite(y)) addSample(y);
  }
  const bool taken = track_->taken;
  // Read before track_ is reset, since the samples live in it.
  const double v = taken ? releaseVelocity() : 0;
  track_.reset();
  if (taken) startFling(v);
}

void TouchScroller::pointersCancelled() { track_.reset(); }

void TouchScroller::wheelOver(const DisplayObject& hit, double dy) {
  const DisplayPtr c = content_.lock();
  const DisplayPtr holder = container_.lock();
  if (!c || !holder || !isWithin(&hit, holder.get())) return;
  stopFling();
  // A positive dy moves the content down, towards its top. With a viewport 800 high a notch is 60,
  // so y goes from -100 to -40.
  c->setY(clampY(*c, c->y() + dy * wheelStep()));
}

void TouchScroller::addSample(double y) {
  const double t = nowMs();
  // Needs an open track_. At least two samples are kept however old they are, which is why
  // releaseVelocity checks the window again.
  auto& s = track_->samples;
  s.push_back({t, y});
  while (s.size() > 2 && s.front().time < t - kVelocityWindowMs) s.pop_front();
}

double TouchScroller::releaseVelocity() const {
  const auto& s = track_->samples;
  if (s.size() < 2) return 0;
  const Sample& last = s.back();
  // The oldest sample inside the window; a finger that rested before lifting has no speed.
  const Sample* from = nullptr;
  for (const Sample& k : s)
    if (k.time >= last.time - kVelocityWindowMs) {
      from = &k;
      break;
    }
  // A single sample in the window, or a span under a millisecond, gives no reliable speed and
  // would divide by almost nothing.
  if (!from || last.time - from->time < 1) return 0;
  // From y 300 at 900 ms to y 240 at 1000 ms is -0.6 units per millisecond.
  const double v = (last.y - from->y) / (last.time - from->time);
  return std::isfinite(v) ? std::clamp(v, -kMaxVelocity, kMaxVelocity) : 0;
}

void TouchScroller::startFling(double velocity) {
  stopFling();
  if (std::abs(velocity) < kStopVelocity || !EventLoop::exists()) return;
  velocity_ = velocity;
  lastStep_ = nowMs();
  hook_ = EventLoop::current().addFrameHook([this] { stepFling(); });
}

void TouchScroller::stepFling() {
  const DisplayPtr c = content_.lock();
  if (!c) {
    stopFling();
    return;
  }
  const double t = nowMs(), dt = t - lastStep_;
  lastStep_ = t;
  if (dt <= 0) return;
  const double want = c->y() + velocity_ * dt;
  const double got = clampY(*c, want);
  c->setY(got);
  // Scaled by elapsed time so the slowdown doesn't depend on frame rate: one 60 Hz frame keeps
  // 0.95, a gap of two keeps 0.9025.
  velocity_ *= std::pow(kFrictionPerFrame, dt / kFrameMs);
  // clampY returns an in-range value unchanged, so any difference means an edge was reached.
  if (got != want || std::abs(velocity_) < kStopVelocity) stopFling();
}

void TouchScroller::stopFling() {
  if (hook_ && EventLoop::exists()) EventLoop::current().removeFrameHook(hook_);
  hook_ = 0;
  velocity_ = 0;
}

}  // namespace frk
