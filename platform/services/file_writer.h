#pragma once
// What a run's files are written through: the storage, the stores, the gallery and the driver's outputs
// each hold the run's one FileWriter, so that a test can make the writes of the part it tests fail as on
// a full disk, on that part alone. Safe to use from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/services/file_bytes.h"
#include "platform/services/file_sink.h"

namespace frk {

class FileWriter {
 public:
  FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // writeFileAtomic and FileSink::create (file_bytes.h, file_sink.h) under this writer's fault.
  bool writeAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                   Replace replace = Replace::Allow) const;
  std::unique_ptr<FileSink> createSink(const std::filesystem::path& file, std::string* error = nullptr) const;

  // The fault for writes made some other way (a PNG file, a worker's write); it follows every later
  // setFaultForTesting and may outlive the writer.
  const WriteFault& fault() const { return fault_; }
  // Tests: from now on the writes `shouldFail` picks stop half-way and fail; an empty one ends that.
  void setFaultForTesting(WriteFault shouldFail);

 private:
  struct Chosen;
  std::shared_ptr<Chosen> chosen_;
  WriteFault fault_;  // asks chosen_
};

}  // namespace frk
