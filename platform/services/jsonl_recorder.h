#pragma once
// Appends one compact JSON object per line to a file, flushed at once; the stand-ins of outside services
// record their calls this way. Safe to use from several threads; never throws.

#include <cstdio>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace frk {

class JsonlRecorder {
 public:
  // The file (and its folder) is made on the first record.
  explicit JsonlRecorder(std::filesystem::path file);
  ~JsonlRecorder();
  JsonlRecorder(const JsonlRecorder&) = delete;
  JsonlRecorder& operator=(const JsonlRecorder&) = delete;

  // False (and one trace line per failure) when the line could not be written.
  bool record(const nlohmann::json& entry) noexcept;
  const std::filesystem::path& path() const { return file_; }

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  std::FILE* out_ = nullptr;
};

}  // namespace frk
