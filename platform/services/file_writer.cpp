/*
 * Passes each write on to writeFileAtomic or FileSink::create with one shared fault closure, which
 * looks up the current test fault under a lock each time it is asked.
 */
#include "platform/services/file_writer.h"

#include <mutex>

namespace frk {

struct FileWriter::Chosen {
  std::mutex mutex;  // writes come from workers too
  WriteFault shouldFail;
};

// The closure holds its own reference to Chosen, not `this`, so copies of it keep working after
// the writer is gone.
FileWriter::FileWriter()
    : chosen_(std::make_shared<Chosen>()), fault_([chosen = chosen_](const std::filesystem::path& target) {
        // Held while shouldFail runs, so that function must not call setFaultForTesting on the
        // same writer.
        std::lock_guard lock(chosen->mutex);
        return chosen->shouldFail && chosen->shouldFail(target);
      }) {}

bool FileWriter::writeAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error,
                             Replace replace) const {
  return writeFileAtomic(file, bytes, error, replace, fault_);
}

std::unique_ptr<FileSink> FileWriter::createSink(const std::filesystem::path& file, std::string* error) const {
  return FileSink::create(file, error, fault_);
}

void FileWriter::setFaultForTesting(WriteFault shouldFail) {
  std::lock_guard lock(chosen_->mutex);
  chosen_->shouldFail = std::move(shouldFail);
}

}  // namespace frk
