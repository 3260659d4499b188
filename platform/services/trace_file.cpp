/*
 * Puts a file-writing sink in place of the log's current one for the lifetime of the object, then
 * hands the old one back.
 */
#include "platform/services/trace_file.h"

#include <string>
#include <system_error>

namespace frk {

struct TraceFile::Sink {
  std::FILE* file = nullptr;
  std::function<double()> clock;
  ~Sink() {
    if (file) std::fclose(file);
  }
  // Called under the trace lock, one line at a time.
  void write(std::string_view line) {
    double ms = 0;
    try {
      ms = clock ? clock() : 0;
    } catch (...) {
    }
    std::fprintf(file, "%.1f ", ms);
    // A line stays one line in the file.
    for (char c : line) std::fputc(c == '\n' || c == '\r' ? ' ' : c, file);
    std::fputc('\n', file);
    std::fflush(file);
  }
};

TraceFile::TraceFile(Trace& trace, const std::filesystem::path& file, std::function<double()> clockMs)
    : trace_(trace), sink_(std::make_shared<Sink>()) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Appends to an earlier log; the e closes the descriptor on exec, so started programs do not
  // inherit it.
  sink_->file = std::fopen(file.c_str(), "ae");
  sink_->clock = std::move(clockMs);
  if (!sink_->file) {
    trace_("trace: cannot open " + file.string() + "; the log stays where it was");
    return;
  }
  // The lambda shares ownership of the sink, so the file stays open as long as a copy of the
  // lambda exists.
  previous_ = trace_.setSink([s = sink_](std::string_view line) { s->write(line); });
  installed_ = true;
}

TraceFile::~TraceFile() {
  // Without the flag, a failed open would end with the working sink replaced by an empty one.
  if (installed_) trace_.setSink(std::move(previous_));
}

}  // namespace frk
