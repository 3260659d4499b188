/*
 * Runs one task over many indexes on helper threads and the caller together. run() publishes the
 * task under mutex_ with a new generation_, wakes the helpers and works beside them, each thread
 * taking its next index from one atomic counter. It returns only when busy_ is back at zero, since
 * the task belongs to the caller.
 */
#include "platform/render/render_workers.h"

#include <algorithm>

namespace frk {

RenderWorkers& RenderWorkers::shared() {
  // An unknown core count is reported as 0 and gives no helpers; 16 cores give 7, the caller being
  // the eighth thread.
  static RenderWorkers workers(std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads) - 1);
  return workers;
}

RenderWorkers::RenderWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this, i] { help(i + 1); });
}

RenderWorkers::~RenderWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void RenderWorkers::work(const Task& task, std::size_t count, int thread) {
  for (std::size_t i = next_.fetch_add(1); i < count; i = next_.fetch_add(1)) task(i, thread);
}

void RenderWorkers::help(int thread) {
  std::uint64_t seen = 0;
  for (;;) {
    const Task* task = nullptr;
    std::size_t count = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || (task_ && generation_ != seen); });
      if (stopping_) return;
      seen = generation_;
      task = task_;
      count = count_;
      // Counted under the lock that saw the task, so run() cannot find zero and return while this
      // helper still holds the pointer.
      ++busy_;
    }
    work(*task, count, thread);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_all();
  }
}

void RenderWorkers::run(std::size_t count, const Task& task) {
  std::unique_lock runLock(runMutex_, std::try_to_lock);
  if (!runLock || count < 2 || helpers_.empty()) {
    for (std::size_t i = 0; i < count; ++i) task(i, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  work(task, count, 0);
  // The caller's loop ends once every task is taken; the helpers still inside finish theirs. A helper
  // that wakes after the run is over finds no task.
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  task_ = nullptr;
}

}  // namespace frk
