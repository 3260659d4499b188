#pragma once
// Threads that draw beside the UI thread. A frame's drawing is split into tasks that each write memory
// of their own; run() hands them out to every thread (the caller's among them) and returns once all are
// done, so the display tree stays untouched while they read it. One set for the process, started on
// first use and sleeping between frames.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace frk {

class RenderWorkers {
 public:
  // A task: its index, and the number of the thread it runs on (0 is the caller's), below threads().
  using Task = std::function<void(std::size_t index, int thread)>;

  static constexpr int kMaxThreads = 8;

  static RenderWorkers& shared();
  ~RenderWorkers();
  RenderWorkers(const RenderWorkers&) = delete;
  RenderWorkers& operator=(const RenderWorkers&) = delete;

  // Threads a run uses, the caller's included.
  int threads() const { return int(helpers_.size()) + 1; }
  // Runs task(i, thread) for every i below `count`. While another thread's run is under way, or for a
  // single task, the caller runs them all itself.
  void run(std::size_t count, const Task& task);

 private:
  explicit RenderWorkers(int helpers);
  void help(int thread);
  void work(const Task& task, std::size_t count, int thread);

  std::mutex runMutex_;  // one run at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const Task* task_ = nullptr;  // the run under way
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  std::uint64_t generation_ = 0;
  int busy_ = 0;  // helpers inside the run under way
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace frk
