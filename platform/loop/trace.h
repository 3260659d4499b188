#pragma once
// The debug log of a run: one plain line per event, never shown to the player. The run's event loop owns
// it (EventLoop::trace()), and every part writes to the Trace it was handed, so that a test reads the
// lines of what it tests on that part's own log. Lines go to stderr (silenced by FRK_QUIET=1, as the
// tests run) until a sink is set; the app's sends them to log/trace.log.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace frk {

using TraceSink = std::function<void(std::string_view)>;

class Trace {
 public:
  Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Writes one line; safe on any thread (workers log too).
  void operator()(std::string_view line) const;
  // Replaces the sink; an empty one restores stderr. Returns the previous sink.
  TraceSink setSink(TraceSink sink);

 private:
  TraceSink toStderr() const;

  bool quiet_;  // FRK_QUIET, read once
  mutable std::mutex mutex_;
  TraceSink sink_;
};

// Outside text (a path, an archive entry's name) for a trace line: in double quotes, every control
// character shown as '?', so it can never forge or break a line.
std::string quotedForTrace(std::string_view text);

}  // namespace frk
