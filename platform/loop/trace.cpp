#include "platform/loop/trace.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace frk {

namespace {
std::mutex g_mutex;

void stderrSink(std::string_view line) {
  static const bool quiet = [] {
    const char* q = std::getenv("FRK_QUIET");
    return q && *q && *q != '0';
  }();
  if (quiet) return;
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

TraceSink& sink() {
  static TraceSink s = stderrSink;
  return s;
}
}  // namespace

void trace(std::string_view line) {
  std::lock_guard lock(g_mutex);  // workers may log too
  sink()(line);
}

std::string quotedForTrace(std::string_view text) {
  std::string s = "\"";
  for (char c : text) s += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  return s + '"';
}

TraceSink setTraceSink(TraceSink s) {
  std::lock_guard lock(g_mutex);
  TraceSink old = std::move(sink());
  sink() = s ? std::move(s) : TraceSink(stderrSink);
  return old;
}

}  // namespace frk
