#pragma once
// Reads zip archives (libzip) from a file or from bytes in memory: the list of entries as the archive
// declares them, and the bytes of one entry, bounded and checked against its declared size. It decides
// nothing about where entries may go (see entry_path.h). Failures leave a line in the debug log that
// says what is wrong with the archive. A reader is used by one thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/zip_stored_names.h"

namespace frk {

class Trace;

struct ZipEntry {
  // As stored, "/" between folders (UTF-8). A name that holds a control byte is listed byte for byte
  // as stored: libzip alone would show a NUL byte as a space, and take the name for CP437 and show the
  // other controls as pictographs. An entry whose name holds a NUL byte never reads.
  std::string name;
  std::uint64_t size = 0;  // the declared uncompressed size
  bool directory = false;  // a folder entry (trailing "/" or folder attributes)
  bool symlink = false;    // a symbolic link by its Unix attributes
  bool special = false;    // a FIFO, a device or a socket by its Unix attributes
};

class ZipReader {
 public:
  // Null (with the reason in `error`) when the archive does not open or is inconsistent. The file
  // stays open while the reader lives, so entries stay readable after the file is deleted.
  // Failures are lines in `trace`, which must outlive the reader.
  static std::unique_ptr<ZipReader> openFile(const std::filesystem::path& file, Trace& trace,
                                             std::string* error = nullptr);
  static std::unique_ptr<ZipReader> openBytes(std::vector<std::uint8_t> bytes, Trace& trace,
                                              std::string* error = nullptr);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  const std::vector<ZipEntry>& entries() const { return entries_; }

  // The uncompressed bytes of entry `index`. Nullopt when the index is out of range, the entry is a
  // folder or a link, its name holds a NUL byte, its declared size is beyond `maxBytes`, it does not
  // decompress, or its real size differs from the declared one (so a forged size cannot make it grow
  // without bound).
  std::optional<std::vector<std::uint8_t>> read(std::size_t index, std::uint64_t maxBytes,
                                                std::string* error = nullptr);

 private:
  struct Archive;
  ZipReader(std::unique_ptr<Archive> archive, std::string what, Trace& trace);
  // Puts back the control bytes of the names as the archive stores them; false when its central directory
  // cannot be read as libzip listed it.
  bool keepStoredNames(std::uint64_t archiveSize, const ArchiveReadAt& readAt);
  std::unique_ptr<Archive> archive_;
  std::string what_;  // the archive in log lines
  Trace& trace_;
  std::vector<ZipEntry> entries_;
};

}  // namespace frk
