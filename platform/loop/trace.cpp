/*
 * Sends each log line to one replaceable sink under a mutex, so lines from different threads do
 * not interleave. A sink must not write to the same Trace, because the mutex is not recursive.
 */
#include "platform/loop/trace.h"

#include <cstdio>
#include <cstdlib>

namespace frk {

namespace {
bool quietByEnvironment() {
  const char* q = std::getenv("FRK_QUIET");
  return q && *q && *q != '0';
}
}  // namespace

// quiet_ is declared before sink_ and so is set first; toStderr() reads it.
Trace::Trace() : quiet_(quietByEnvironment()), sink_(toStderr()) {}

TraceSink Trace::toStderr() const {
  if (quiet_) return [](std::string_view) {};
  return [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); };
}

void Trace::operator()(std::string_view line) const {
  std::lock_guard lock(mutex_);
  sink_(line);
}

TraceSink Trace::setSink(TraceSink sink) {
  std::lock_guard lock(mutex_);
  TraceSink old = std::move(sink_);
  sink_ = sink ? std::move(sink) : toStderr();
  return old;
}

std::string quotedForTrace(std::string_view text) {
  std::string s = "\"";
  // The cast keeps bytes from 0x80 up, which a signed char would make negative and so below 0x20.
  // UTF-8 text passes unchanged.
  for (char c : text) s += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  return s + '"';
}

}  // namespace frk
