/*
 * Decides whether a per-frame job may start, and ties the job's callback to a single hook on the
 * current loop.
 */
#include "platform/loop/frame_job.h"

#include <cmath>

namespace frk {

bool frameJobCanStart(Trace& trace, const std::string& who, bool busy, bool valid, const std::string& invalidWhy,
                      double msPerFrame) {
  // The first failing check gives the logged reason; the negated comparison also catches NaN.
  const char* why = nullptr;
  if (busy) why = "busy with another picture";
  else if (!valid) why = invalidWhy.c_str();
  else if (!(msPerFrame > 0) || !std::isfinite(msPerFrame)) why = "the time per frame must be positive";
  else if (!EventLoop::exists()) why = "no event loop to run on";
  if (why) trace(who + ": " + why);
  return why == nullptr;
}

void FrameJobHook::attach(std::function<void()> everyFrame) {
  detach();
  loop_ = &EventLoop::current();
  id_ = loop_->addFrameHook(std::move(everyFrame));
}

void FrameJobHook::detach() {
  // Hook ids belong to one loop, so a hook is removed only while that loop is still the current
  // one.
  if (id_ && EventLoop::exists() && &EventLoop::current() == loop_) loop_->removeFrameHook(id_);
  id_ = 0;
  loop_ = nullptr;
}

}  // namespace frk
