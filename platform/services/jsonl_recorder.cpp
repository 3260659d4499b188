/*
 * Turns each entry into one line of JSON and appends it to a file that is opened on first use and
 * stays open between records. Serializing comes before the lock; opening, writing and flushing
 * happen under it, so lines from different threads do not mix.
 */
#include "platform/services/jsonl_recorder.h"

#include <string>
#include <system_error>

#include "platform/loop/trace.h"
#include "platform/services/bounded_json.h"

namespace frk {

JsonlRecorder::JsonlRecorder(std::filesystem::path file, Trace& trace) : file_(std::move(file)), trace_(trace) {}

JsonlRecorder::~JsonlRecorder() {
  if (out_) std::fclose(out_);
}

bool JsonlRecorder::record(const nlohmann::json& entry) noexcept {
  try {
    // Bad UTF-8 in a caller's text is replaced rather than thrown about; dump() of an object has no newline.
    std::string problem;
    // Indent -1 selects the compact form, which keeps an entry on one line.
    const auto dumped = dumpBoundedJson(entry, -1, problem);
    if (!dumped) {
      trace_("recorder: a call for " + file_.string() + " is not recorded: " + problem);
      return false;
    }
    const std::string line = *dumped + "\n";
    std::lock_guard lock(mutex_);
    if (!out_) {
      std::error_code ec;
      if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
      // "a" keeps the lines of earlier runs; "e" keeps the descriptor from being inherited by
      // programs this process starts.
      out_ = std::fopen(file_.c_str(), "ae");
      if (!out_) {
        trace_("recorder: cannot open " + file_.string());
        return false;
      }
    }
    // A short write skips the flush and counts as a failure.
    const bool ok = std::fwrite(line.data(), 1, line.size(), out_) == line.size() && std::fflush(out_) == 0;
    if (!ok) {
      trace_("recorder: cannot write " + file_.string());
      std::fclose(out_);
      out_ = nullptr;  // reopened on the next record
    }
    return ok;
  } catch (...) {
    trace_("recorder: could not record a call");
    return false;
  }
}

}  // namespace frk
