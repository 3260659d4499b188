#pragma once
// Appends one compact JSON object per line to a file, flushed at once; the stand-ins of outside services
// record their calls this way. Safe to use from several threads; never throws.

#include <cstdio>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace frk {

class Trace;

class JsonlRecorder {
 public:
  // The file (and its folder) is made on the first record. A failure is a line in `trace`, which must
  // outlive the recorder.
  JsonlRecorder(std::filesystem::path file, Trace& trace);
  ~JsonlRecorder();
  JsonlRecorder(const JsonlRecorder&) = delete;
  JsonlRecorder& operator=(const JsonlRecorder&) = delete;

  // False (and one trace line per failure) when the line could not be written.
  bool record(const nlohmann::json& entry) noexcept;
  const std::filesystem::path& path() const { return file_; }
  // The log of the stand-ins that record through it.
  Trace& trace() const { return trace_; }

 private:
  std::filesystem::path file_;
  Trace& trace_;
  std::mutex mutex_;
  std::FILE* out_ = nullptr;
};

}  // namespace frk
