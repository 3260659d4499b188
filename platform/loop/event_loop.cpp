/*
 * Runs timers, frame hooks and posted callbacks on the loop's thread, while worker threads run
 * jobs whose continuations return through posted_. The owner drives it with advance() in virtual
 * time, or by calling runDue() again after the wait it returns. mutex_ guards what threads share:
 * both queues, the job count, the stop flag and the wakeup. Timers, hooks and external work are
 * used without it and must stay on the loop's thread. Once quit_ is set, the stepping functions
 * stop early.
 */
#include "platform/loop/event_loop.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <stdexcept>

namespace frk {

namespace {
EventLoop* g_current = nullptr;

double steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

EventLoop::EventLoop(TimeMode mode, double frameRate) : mode_(mode), fps_(frameRate) {
  if (g_current) throw std::logic_error("only one EventLoop may exist at a time");
  g_current = this;
  realStart_ = steadyMs();
  nextFrame_ = frameInterval();
  // Half the hardware threads, between two and four: 16 gives 4, and an unknown count, reported as
  // 0, gives 2.
  const unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
  for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { workerMain(); });
}

EventLoop::~EventLoop() {
  {
    // Queued jobs are dropped, but one already running finishes before join() returns. Setting the
    // flag under the lock keeps a worker from missing it between its test and its sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  jobsCv_.notify_all();
  for (auto& w : workers_) w.join();
  g_current = nullptr;
}

EventLoop& EventLoop::current() {
  if (!g_current) throw std::logic_error("no EventLoop");
  return *g_current;
}

bool EventLoop::exists() { return g_current != nullptr; }

double EventLoop::now() const {
  return isVirtual() ? virtualNow_.load(std::memory_order_relaxed) : steadyMs() - realStart_;
}

EventLoop::TaskId EventLoop::schedule(double ms, double repeat, std::function<void()> fn) {
  const TaskId id = ++nextId_;
  // The negated test also turns NaN into 0; a NaN due time would break the ordering in nextTask.
  if (!(ms >= 0)) ms = 0;
  tasks_.emplace(id, Task{now() + ms, repeat, ++seq_, std::move(fn)});
  return id;
}

EventLoop::TaskId EventLoop::setTimeout(double ms, std::function<void()> fn) { return schedule(ms, 0, std::move(fn)); }

EventLoop::TaskId EventLoop::setInterval(double ms, std::function<void()> fn) {
  // An interval shorter than a millisecond would starve everything else.
  return schedule(ms, std::max(ms, 1.0), std::move(fn));
}

void EventLoop::clear(TaskId id) { tasks_.erase(id); }

void EventLoop::setFrameRate(double fps) {
  // Out-of-range and NaN rates are ignored. The frame already scheduled in nextFrame_ keeps its
  // time.
  if (fps > 0 && fps <= 240) fps_ = fps;
}

EventLoop::HookId EventLoop::addFrameHook(std::function<void()> fn, int order) {
  const HookId id = ++nextHook_;
  Hook h{id, order, std::move(fn)};
  // Keeps hooks sorted by order; upper_bound puts a new one after those of equal order, so they
  // run as they were added.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), order, [](int o, const Hook& x) { return o < x.order; });
  hooks_.insert(pos, std::move(h));
  return id;
}

void EventLoop::removeFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void EventLoop::setWakeup(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void EventLoop::post(std::function<void()> fn) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(fn));
    // Copied under the lock but called outside it, so the wakeup may itself use the loop without
    // deadlock.
    wake = wake_;
  }
  idleCv_.notify_all();
  if (wake) wake();
}

void EventLoop::runInBackground(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Counts queued jobs as well as running ones, so waitForJobs covers both.
    ++running_;
  }
  jobsCv_.notify_one();
}

std::size_t EventLoop::pendingJobs() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void EventLoop::workerMain() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      jobsCv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    std::function<void()> done;
    try {
      done = job();
    } catch (...) {
      done = nullptr;  // a job reports its own failures through its continuation
    }
    std::function<void()> wake;
    {
      std::lock_guard lock(mutex_);
      // Queued under the same lock that lowers running_: whoever sees the count reach zero also
      // finds the continuation in posted_.
      if (done) posted_.push_back(std::move(done));
      --running_;
      wake = wake_;
    }
    idleCv_.notify_all();
    if (wake) wake();
  }
}

void EventLoop::addExternalWork(ExternalWork* work) {
  if (work && std::find(external_.begin(), external_.end(), work) == external_.end()) external_.push_back(work);
}

void EventLoop::removeExternalWork(ExternalWork* work) { std::erase(external_, work); }

bool EventLoop::externalBusy() const {
  return std::any_of(external_.begin(), external_.end(), [](const ExternalWork* w) { return w->busy(); });
}

void EventLoop::pumpExternal(double limitMs) {
  // What a pump reports back may add or remove external work; go over a snapshot and skip the removed.
  auto pumpAll = [this](double waitMs) {
    const std::vector<ExternalWork*> snapshot = external_;
    for (ExternalWork* w : snapshot) {
      if (std::find(external_.begin(), external_.end(), w) == external_.end()) continue;
      // The first pass, with no wait, pumps every source; later slices spend time only on busy
      // ones.
      if (waitMs <= 0 || w->busy()) w->pump(waitMs);
      if (quit_) return;
    }
  };
  pumpAll(0);
  if (limitMs <= 0) return;
  // Real time even when the loop is virtual, because the wait itself takes real time.
  const double deadline = steadyMs() + limitMs;
  // Short slices, so that several sources are each waited on in turn.
  constexpr double kSliceMs = 20;
  while (!quit_ && externalBusy()) {
    const double left = deadline - steadyMs();
    if (left <= 0) break;
    pumpAll(std::min(left, kSliceMs));
  }
}

void EventLoop::waitForJobs() {
  std::unique_lock lock(mutex_);
  idleCv_.wait(lock, [this] { return running_ == 0 || stopping_; });
}

void EventLoop::runPosted() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Callbacks run without the lock and may post more; those land in the fresh queue and wait for
    // the next call.
    batch.swap(posted_);
  }
  for (auto& fn : batch) fn();
}

void EventLoop::settle() {
  // Bounded: work that keeps posting more work must not hold the end of a run forever.
  // External work shares one wait limit over the whole settle, however many rounds it takes.
  const double externalDeadline = steadyMs() + externalWaitMs_;
  for (int round = 0; round < 64; ++round) {
    waitForJobs();
    pumpExternal(std::max(0.0, externalDeadline - steadyMs()));
    // Past the deadline, external work that is still busy no longer holds up the end.
    const bool externalDone = !externalBusy() || steadyMs() >= externalDeadline;
    {
      std::lock_guard lock(mutex_);
      if (posted_.empty() && running_ == 0 && externalDone) return;
    }
    runPosted();
  }
}

bool EventLoop::nextTask(double& due, TaskId& id) const {
  bool found = false;
  std::uint64_t bestSeq = 0;
  for (const auto& [tid, t] : tasks_) {
    // Equal due times run in the order they were scheduled, by seq.
    if (!found || t.due < due || (t.due == due && t.seq < bestSeq)) {
      found = true;
      due = t.due;
      id = tid;
      bestSeq = t.seq;
    }
  }
  return found;
}

void EventLoop::runTask(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // A copy, because the callback may clear its own timer and destroy the stored function while it
  // runs.
  auto fn = it->second.fn;
  if (it->second.repeat > 0) {
    // Counted from the old due time, not from now, so intervals don't drift: one of 100 ms due at
    // 100 but run at 130 is next due at 200. It is rescheduled before the call so that the
    // callback can clear it.
    it->second.due += it->second.repeat;
    it->second.seq = ++seq_;
  } else {
    tasks_.erase(it);
  }
  fn();
}

void EventLoop::runFrame() {
  ++frames_;
  // Hooks may add or remove hooks; run over a snapshot and skip the removed ones.
  std::vector<HookId> ids;
  ids.reserve(hooks_.size());
  for (const auto& h : hooks_) ids.push_back(h.id);
  for (HookId id : ids) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    // A copy, since a hook that removes itself or adds another changes hooks_ under the running
    // function.
    auto fn = it->fn;
    fn();
    if (quit_) return;
  }
}

void EventLoop::advance(double ms) {
  if (!isVirtual()) throw std::logic_error("advance() needs virtual time");
  const double target = now() + std::max(0.0, ms);
  for (;;) {
    if (quit_) return;
    double due = 0;
    TaskId id = 0;
    const bool hasTask = nextTask(due, id);
    // Timers and frames interleave by time, a timer first on a tie. With a frame due at 16 and
    // timers at 10 and 20, advancing from 0 to 20 runs 10, 16, 20.
    if (hasTask && due <= nextFrame_ && due <= target) {
      // An overdue timer must not move the clock backwards.
      virtualNow_ = std::max(now(), due);
      runTask(id);
      continue;
    }
    if (nextFrame_ <= target) {
      virtualNow_ = std::max(now(), nextFrame_);
      nextFrame_ += frameInterval();
      pumpExternal(externalWaitMs_);
      if (quit_) return;
      // Background jobs finish and their continuations run before the hooks, so a frame's outcome
      // doesn't depend on how fast the workers are.
      waitForJobs();
      runPosted();
      if (quit_) return;
      runFrame();
      continue;
    }
    break;
  }
  virtualNow_ = target;
  runPosted();
}

double EventLoop::runDue() {
  runPosted();
  pumpExternal(0);
  const double t = now();
  // Timers that came due, oldest first; ones scheduled meanwhile wait for the next step.
  for (int guard = 0; guard < 1000 && !quit_; ++guard) {
    double due = 0;
    TaskId id = 0;
    if (!nextTask(due, id) || due > t) break;
    runTask(id);
  }
  // With a 16 ms interval and a frame due at 100, running at 105 schedules 116; running at 150
  // schedules 158, half an interval ahead, instead of 116, which has already passed.
  if (!quit_ && t >= nextFrame_) {
    // A late frame is run once; the schedule does not try to catch up on missed frames.
    nextFrame_ = std::max(nextFrame_ + frameInterval(), t + frameInterval() * 0.5);
    runFrame();
  }
  runPosted();
  double wait = nextFrame_ - now();
  double due = 0;
  TaskId id = 0;
  if (nextTask(due, id)) wait = std::min(wait, due - now());
  {
    std::lock_guard lock(mutex_);
    // Callbacks posted since the last run need another step at once.
    if (!posted_.empty()) wait = 0;
  }
  return std::max(0.0, wait);
}

void EventLoop::requestQuit(int exitCode) {
  // The first request's exit code stands; later ones don't replace it.
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

}  // namespace frk
