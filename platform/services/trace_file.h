#pragma once
// Sends a debug log to a file: each line becomes "<ms> <line>" (milliseconds of the given clock, one
// decimal) and is flushed at once, so a crash loses nothing. The log's previous sink comes back on
// destruction, so trace files of one log must be destroyed in the reverse order of their making.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/loop/trace.h"

namespace frk {

class TraceFile {
 public:
  // The clock is read on whatever thread traces (workers too), so it must be safe to call from any.
  // When the file cannot be opened the previous sink stays and a line in `trace` says so. The log must
  // outlive the file.
  TraceFile(Trace& trace, const std::filesystem::path& file, std::function<double()> clockMs);
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  bool ok() const { return installed_; }

 private:
  struct Sink;
  Trace& trace_;
  std::shared_ptr<Sink> sink_;
  TraceSink previous_;
  bool installed_ = false;
};

}  // namespace frk
