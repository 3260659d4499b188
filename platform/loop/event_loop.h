#pragma once
// The single UI-thread event loop. Its clock is virtual in headless runs (it moves only when the driver
// advances it, so every timed behaviour is deterministic) and real time in the window. Worker threads
// never touch the display tree: they hand a continuation back, which runs here.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/loop/external_work.h"
#include "platform/loop/trace.h"

namespace frk {

enum class TimeMode { Virtual, Real };

class EventLoop {
 public:
  using TaskId = std::uint64_t;
  using HookId = std::uint64_t;
  // A background job returns the continuation that the loop then runs on the UI thread.
  using Job = std::function<std::function<void()>()>;

  explicit EventLoop(TimeMode mode, double frameRate = 60.0);
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The loop of the UI thread; there is one per process while it lives.
  static EventLoop& current();
  static bool exists();

  // The run's debug log. It outlives the loop's workers, which may write to it.
  Trace& trace() { return trace_; }

  TimeMode mode() const { return mode_; }
  bool isVirtual() const { return mode_ == TimeMode::Virtual; }
  // Milliseconds since the loop was made. Safe on any thread (workers stamp their trace lines with it);
  // only the UI thread moves the virtual clock.
  double now() const;

  TaskId setTimeout(double ms, std::function<void()> fn);
  TaskId setInterval(double ms, std::function<void()> fn);
  void clear(TaskId id);
  bool scheduled(TaskId id) const { return tasks_.count(id) != 0; }

  void setFrameRate(double fps);
  double frameRate() const { return fps_; }
  double frameInterval() const { return 1000.0 / fps_; }
  std::uint64_t frameCount() const { return frames_; }
  // Hooks run once a frame in ascending `order`, then in the order they were added.
  HookId addFrameHook(std::function<void()> fn, int order = 0);
  void removeFrameHook(HookId id);

  // Thread-safe: runs `fn` on the UI thread at the loop's next step.
  void post(std::function<void()> fn);
  // Called (from any thread) when work is posted, so a backend sleeping on its own queue wakes up. May
  // be replaced or cleared while workers run.
  void setWakeup(std::function<void()> wake);
  // Runs `job` on a worker thread; its continuation runs on the UI thread. In virtual time a job always
  // finishes before the next frame, so results arrive at a deterministic moment.
  void runInBackground(Job job);
  std::size_t pendingJobs() const;

  // External work is pumped at every step without blocking in real time. In virtual time each frame
  // first waits for it, in real time, until it is idle or the wait limit has passed, so a run against a
  // local server ends in the same state every time. The work must be removed before it is destroyed.
  void addExternalWork(ExternalWork* work);
  void removeExternalWork(ExternalWork* work);
  void setExternalWaitLimit(double ms) { externalWaitMs_ = ms > 0 ? ms : 0; }
  double externalWaitLimit() const { return externalWaitMs_; }
  bool externalBusy() const;

  // Virtual time: moves the clock forward, running due timers, frames and finished background work in order.
  void advance(double ms);
  // Real time: runs everything due now and returns the milliseconds until something is due next.
  double runDue();
  // Runs posted continuations now (both modes).
  void runPosted();
  // Virtual time, at the end of a run: waits for the background and external work under way and runs what
  // it posts back (and what that starts in turn), without moving the clock, so a run ends the same way
  // every time.
  void settle();

  void requestQuit(int exitCode = 0);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

 private:
  struct Task {
    double due;
    double repeat;  // 0: once
    std::uint64_t seq;
    std::function<void()> fn;
  };
  struct Hook {
    HookId id;
    int order;
    std::function<void()> fn;
  };

  TaskId schedule(double ms, double repeat, std::function<void()> fn);
  bool nextTask(double& due, TaskId& id) const;
  void runTask(TaskId id);
  void runFrame();
  void waitForJobs();
  void workerMain();
  // Pumps every external work; waits up to `limitMs` of real time while any is busy.
  void pumpExternal(double limitMs);

  Trace trace_;
  TimeMode mode_;
  double fps_;
  std::atomic<double> virtualNow_ = 0;
  double realStart_ = 0;
  double nextFrame_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t seq_ = 0;
  TaskId nextId_ = 0;
  std::map<TaskId, Task> tasks_;
  std::vector<Hook> hooks_;
  HookId nextHook_ = 0;
  bool quit_ = false;
  int exitCode_ = 0;
  std::vector<ExternalWork*> external_;
  double externalWaitMs_ = 5000;

  mutable std::mutex mutex_;
  std::condition_variable jobsCv_;
  std::condition_variable idleCv_;
  std::deque<Job> jobs_;
  std::deque<std::function<void()>> posted_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
  std::function<void()> wake_;  // under mutex_
};

}  // namespace frk
