#pragma once
// A folder of a benchmark's own under the temporary folder, removed with everything in it at the end.

#include <unistd.h>

#include <filesystem>
#include <string>

struct ScratchDir {
  std::filesystem::path dir;
  explicit ScratchDir(const std::string& tag)
      : dir(std::filesystem::temp_directory_path() / ("frk-bench-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
};
