#pragma once
// Fresh folders under the temporary folder for one test or benchmark process, all removed when the
// process ends, so runs leave nothing behind however many rigs they make.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace frk::testing {

inline std::filesystem::path scratchDir(const std::string& tag) {
  struct Made {
    std::mutex mutex;
    std::vector<std::filesystem::path> dirs;
    ~Made() {
      std::error_code ec;
      for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
  };
  static Made made;
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("frk-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  std::lock_guard lock(made.mutex);
  made.dirs.push_back(dir);
  return dir;
}

}  // namespace frk::testing
