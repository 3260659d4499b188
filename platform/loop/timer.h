#pragma once
// A timer object on the loop's clock: `delay` ms between ticks, `repeatCount` ticks (0 = for ever).
// It dispatches "timer" at each tick and "timerComplete" after the last one.

#include "platform/events/event_dispatcher.h"
#include "platform/loop/event_loop.h"

namespace frk {

class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();  // no change while running
  void stop();   // keeps the count
  void reset();  // stops and clears the count
  bool running() const { return task_ != 0; }
  int currentCount() const { return count_; }
  int repeatCount() const { return repeat_; }
  double delay() const { return delay_; }
  void setDelay(double ms);

 private:
  void tick();
  double delay_;
  int repeat_;
  int count_ = 0;
  EventLoop::TaskId task_ = 0;
};

}  // namespace frk
