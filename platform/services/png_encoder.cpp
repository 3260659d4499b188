#include "platform/services/png_encoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/services/png_codec.h"
#include "platform/services/png_row_writer.h"

namespace frk {

struct PngEncoder::Job {
  Job(const BitmapData& bmp, double ms, Trace& trace)
      : pixels(bmp.data(), bmp.data() + std::size_t(bmp.width()) * std::size_t(bmp.height())),
        writer(bmp.width(), bmp.height(), kPngLevel, trace),
        msPerFrame(ms) {}
  std::vector<std::uint32_t> pixels;  // the copy taken at start
  PngRowWriter writer;
  double msPerFrame;
};

PngEncoder::PngEncoder(Trace& trace) : trace_(trace) {}

PngEncoder::~PngEncoder() { stop(); }

int PngEncoder::modelRowsPerSlice(int width, double msPerFrame) {
  if (width <= 0 || !(msPerFrame > 0)) return 1;
  // The small allowance keeps a budget meant as an exact number of rows from losing one to rounding.
  const double rows = std::floor(msPerFrame * 1e6 / (double(width) * kModelNsPerPixel) + 1e-6);
  return int(std::clamp(rows, 1.0, double(BitmapData::kMaxSide)));
}

bool PngEncoder::start(const BitmapData& bmp, double msPerFrame) {
  if (!frameJobCanStart(trace_, "png encoder", busy(), bmp.valid(), "cannot encode an empty bitmap", msPerFrame))
    return false;
  auto job = std::make_unique<Job>(bmp, msPerFrame, trace_);
  if (!job->writer.ok()) {
    trace_("png encoder: cannot start: " + job->writer.error());
    return false;
  }
  bytes_.clear();
  job_ = std::move(job);
  hook_.attach([this] { slice(); });
  return true;
}

void PngEncoder::stop() {
  hook_.detach();
  job_.reset();
}

void PngEncoder::cancel() {
  if (busy()) trace_("png encoder: cancelled");
  stop();
}

int PngEncoder::rowsDone() const { return job_ ? job_->writer.rowsWritten() : 0; }
int PngEncoder::rowsTotal() const { return job_ ? job_->writer.height() : 0; }

void PngEncoder::slice() {
  if (!job_) return;
  Job& job = *job_;
  PngRowWriter& w = job.writer;
  if (w.done()) {
    // A frame of its own: the one that wrote the last rows has spent its budget, and what listeners do
    // with the file (hand it to the gallery, say) must not come on top.
    bytes_ = w.take();
    stop();
    dispatchEvent(ev::kComplete);
    return;
  }
  if (hook_.loop()->isVirtual()) {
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

  if (!w.ok()) {
    const std::string text = "png encoder: encoding failed: " + w.error();
    trace_(text);
    stop();
    ErrorEvent e(ev::kError, text);
    dispatchEvent(e);
    return;
  }
  ProgressEvent p(ev::kProgress, std::uint64_t(w.rowsWritten()), std::uint64_t(w.height()));
  dispatchEvent(p);
}

}  // namespace frk
