#pragma once
// What the jobs that work a slice a frame (the PNG encoder, the sliced snapshot) share: the checks a
// start must pass, and the frame hook they run on.

#include <functional>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"

namespace frk {

// False, with the line "<who>: <why>" in `trace`, when `busy`, when `what` is not `valid` ("cannot work
// on an empty bitmap", say), when msPerFrame is not a positive number, or without an event loop.
bool frameJobCanStart(Trace& trace, const std::string& who, bool busy, bool valid, const std::string& invalidWhy,
                      double msPerFrame);

// A hook on the current loop's frames, removed when detached or destroyed.
class FrameJobHook {
 public:
  FrameJobHook() = default;
  ~FrameJobHook() { detach(); }
  FrameJobHook(const FrameJobHook&) = delete;
  FrameJobHook& operator=(const FrameJobHook&) = delete;

  void attach(std::function<void()> everyFrame);
  void detach();
  EventLoop* loop() const { return loop_; }

 private:
  EventLoop* loop_ = nullptr;
  EventLoop::HookId id_ = 0;
};

}  // namespace frk
