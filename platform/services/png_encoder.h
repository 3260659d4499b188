#pragma once
// Encodes a bitmap to PNG a few rows per frame, so a full-screen save never stalls the UI thread. The
// bitmap is copied at start(); each frame's slice does at most the given milliseconds of work, then
// "progress" (rows done / total) is dispatched; "complete" comes at the frame after the last slice, when
// bytes() holds the file; "error" reports a failure. One job at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/events/event_dispatcher.h"
#include "platform/loop/frame_job.h"

namespace frk {

class PngEncoder : public EventDispatcher {
 public:
  // In virtual time a slice is sized by this model instead of the clock, so a headless run encodes in
  // the same slices every time. 30 ns per pixel is about what a mid-range phone core spends at kPngLevel
  // (a desktop core needs some 13), so a 1080 x 1920 save at 20 ms a frame takes 4 slices, as on a phone.
  static constexpr double kModelNsPerPixel = 30.0;
  // In real time the clock is read after every few rows: often enough to stop close to the budget, rarely
  // enough to cost nothing next to the compression.
  static constexpr int kRowsPerClockCheck = 4;

  // Its lines go to `trace`, which must outlive it.
  explicit PngEncoder(Trace& trace);
  ~PngEncoder() override;

  // False (and a trace line) when busy, when the bitmap is invalid, without an event loop, or when
  // msPerFrame is not positive.
  bool start(const BitmapData& bmp, double msPerFrame);
  // Drops the job; no further events come from it.
  void cancel();
  bool busy() const { return job_ != nullptr; }
  // The PNG file after "complete"; empty before and after a new start().
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  int rowsDone() const;
  int rowsTotal() const;

  // Rows per slice under the virtual-time model (at least one).
  static int modelRowsPerSlice(int width, double msPerFrame);

 private:
  struct Job;
  void slice();
  void stop();

  std::unique_ptr<Job> job_;
  Trace& trace_;
  FrameJobHook hook_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace frk
