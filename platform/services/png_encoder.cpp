#include "platform/services/png_encoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/loop/trace.h"
#include "platform/services/png_codec.h"
#include "platform/services/png_row_writer.h"

namespace frk {

struct PngEncoder::Job {
  Job(const BitmapData& bmp, double ms)
      : pixels(bmp.data(), bmp.data() + std::size_t(bmp.width()) * std::size_t(bmp.height())),
        writer(bmp.width(), bmp.height(), kPngLevel),
        msPerFrame(ms) {}
  std::vector<std::uint32_t> pixels;  // the copy taken at start
  PngRowWriter writer;
  double msPerFrame;
};

PngEncoder::PngEncoder() = default;

PngEncoder::~PngEncoder() { stop(); }

int PngEncoder::modelRowsPerSlice(int width, double msPerFrame) {
  if (width <= 0 || !(msPerFrame > 0)) return 1;
  // The small allowance keeps a budget meant as an exact number of rows from losing one to rounding.
  const double rows = std::floor(msPerFrame * 1e6 / (double(width) * kModelNsPerPixel) + 1e-6);
  return int(std::clamp(rows, 1.0, double(BitmapData::kMaxSide)));
}

bool PngEncoder::start(const BitmapData& bmp, double msPerFrame) {
  if (busy()) {
    trace("png encoder: busy with another picture");
    return false;
  }
  if (!bmp.valid()) {
    trace("png encoder: cannot encode an empty bitmap");
    return false;
  }
  if (!(msPerFrame > 0) || !std::isfinite(msPerFrame)) {
    trace("png encoder: the time per frame must be positive");
    return false;
  }
  if (!EventLoop::exists()) {
    trace("png encoder: no event loop to run on");
    return false;
  }
  auto job = std::make_unique<Job>(bmp, msPerFrame);
  if (!job->writer.ok()) {
    trace("png encoder: cannot start: " + job->writer.error());
    return false;
  }
  bytes_.clear();
  job_ = std::move(job);
  ++generation_;
  loop_ = &EventLoop::current();
  hook_ = loop_->addFrameHook([this] { slice(); });
  return true;
}

void PngEncoder::stop() {
  if (hook_ && EventLoop::exists() && &EventLoop::current() == loop_) loop_->removeFrameHook(hook_);
  hook_ = 0;
  loop_ = nullptr;
  job_.reset();
  ++generation_;
}

void PngEncoder::cancel() {
  if (busy()) trace("png encoder: cancelled");
  stop();
}

int PngEncoder::rowsDone() const { return job_ ? job_->writer.rowsWritten() : 0; }
int PngEncoder::rowsTotal() const { return job_ ? job_->writer.height() : 0; }

void PngEncoder::slice() {
  if (!job_) return;
  Job& job = *job_;
  PngRowWriter& w = job.writer;
  if (loop_->isVirtual()) {
    w.writeRows(job.pixels.data(), modelRowsPerSlice(w.width(), job.msPerFrame));
  } else {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    int rows = 0;
    for (;;) {
      if (!w.writeRows(job.pixels.data(), kRowsPerClockCheck) || w.done()) break;
      rows += kRowsPerClockCheck;
      const double spent = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      // Stop before the next group of rows would go past the budget.
      if (spent + spent / rows * kRowsPerClockCheck > job.msPerFrame) break;
    }
  }

  const std::weak_ptr<int> alive = alive_;
  const std::uint64_t gen = generation_;
  if (!w.ok()) {
    const std::string text = "png encoder: encoding failed: " + w.error();
    trace(text);
    stop();
    ErrorEvent e(ev::kError, text);
    dispatchEvent(e);
    return;
  }
  ProgressEvent p(ev::kProgress, std::uint64_t(w.rowsWritten()), std::uint64_t(w.height()));
  dispatchEvent(p);
  if (alive.expired() || gen != generation_) return;  // a listener cancelled, restarted or destroyed us
  if (job_->writer.done()) {
    bytes_ = job_->writer.take();
    stop();
    dispatchEvent(ev::kComplete);
  }
}

}  // namespace frk
