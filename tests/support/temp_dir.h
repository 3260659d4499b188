/*
 * Builds a uniquely named folder under GoogleTest's temporary directory and deletes it with the
 * object.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>

#include "tests/support/text_file.h"

namespace frk::test {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> n{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id separates test processes running at once, the counter separates objects
    // within one.
    std::string name = std::string("frk-services-") + std::to_string(::getpid()) + "-" + std::to_string(n++);
    if (info) name += std::string("-") + info->name();
    // Parameterised test names contain a slash: "Reads/0" becomes "Reads_0", keeping the folder
    // one level deep.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

}  // namespace frk::test
