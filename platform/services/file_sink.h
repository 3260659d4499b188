#pragma once
// A new file written piece by piece as its bytes come in, for data too large to hold whole. Until
// finish() has closed it the file is unfinished: a failed write ends the sink, and a sink destroyed
// before the end removes its file, so no partial file stays behind. Nothing waits for the disk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/services/file_bytes.h"

namespace frk {

class FileSink {
 public:
  // Creates `file`, which must not exist yet (its folder must); null with the reason in `error`. Each
  // append follows `fault` (see file_bytes.h).
  static std::unique_ptr<FileSink> create(const std::filesystem::path& file, std::string* error = nullptr,
                                          WriteFault fault = {});
  ~FileSink();
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Adds `bytes` at the end. False (with the reason) when they cannot all be written, as on a full disk:
  // the file is removed then, and every later call fails.
  bool append(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // Closes the file, which then stays as written. False (file removed) when the close fails or an
  // append has failed before.
  bool finish(std::string* error = nullptr);

  std::uint64_t size() const { return size_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  FileSink(std::filesystem::path path, int fd, WriteFault fault)
      : path_(std::move(path)), fd_(fd), fault_(std::move(fault)) {}
  void abandon();

  std::filesystem::path path_;
  int fd_ = -1;  // -1 once finished or abandoned
  WriteFault fault_;
  bool finished_ = false;
  std::uint64_t size_ = 0;
};

}  // namespace frk
