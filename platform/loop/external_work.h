#pragma once
// Work outside the process (network transfers) that is driven from the UI thread: the loop pumps it at
// every step, and everything it reports back runs inside pump(), on the UI thread.

namespace frk {

class ExternalWork {
 public:
  virtual ~ExternalWork() = default;
  // Does what is ready now and runs the callbacks that result; when `waitMs` > 0 and work is still in
  // flight, waits up to that long (real time) for more to arrive and does that too. 0 never blocks.
  virtual void pump(double waitMs) = 0;
  // Something is in flight that a later pump will move on.
  virtual bool busy() const = 0;
};

}  // namespace frk
