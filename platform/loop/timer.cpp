/*
 * Counts the ticks of a loop interval and dispatches an event for each one; start() creates the
 * interval, and stop() or the last tick clears it.
 */
#include "platform/loop/timer.h"

#include <algorithm>

namespace frk {

Timer::Timer(double delayMs, int repeatCount) : delay_(std::max(1.0, delayMs)), repeat_(std::max(0, repeatCount)) {}

Timer::~Timer() { stop(); }

void Timer::start() {
  // A timer that has used up its repeats stays stopped until reset() clears the count.
  if (task_ || (repeat_ > 0 && count_ >= repeat_)) return;
  task_ = EventLoop::current().setInterval(delay_, [this] { tick(); });
}

void Timer::stop() {
  if (!task_) return;
  if (EventLoop::exists()) EventLoop::current().clear(task_);
  task_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delay_ = std::max(1.0, ms);
  if (task_) {
    stop();
    start();
  }
}

void Timer::tick() {
  ++count_;
  const bool last = repeat_ > 0 && count_ >= repeat_;
  // Stopped before dispatching, so listeners already see running() as false. With repeat_ 3, the
  // third tick stops, then sends kTimer and kTimerComplete.
  if (last) stop();
  Event e(ev::kTimer);
  dispatchEvent(e);
  if (last) {
    Event done(ev::kTimerComplete);
    dispatchEvent(done);
  }
}

}  // namespace frk
