#pragma once
// Whole files as text, for tests that write their inputs and read back what was written.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace frk::test {

// "" for a file that cannot be read.
inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the folders on the way.
inline void writeText(const std::filesystem::path& p, const std::string& text) {
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace frk::test
