#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file in the same folder,
// is flushed to disk and then renamed over the target, so a reader (or the next start after a crash)
// sees either the old content or the new one, never a mix.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frk {

// Bigger files are refused rather than read: nothing the app stores comes near this.
inline constexpr std::size_t kMaxReadBytes = std::size_t(256) << 20;

// Why a read failed: the file is too big for the reader, or it cannot be read at all (missing, not
// allowed, not a regular file, an I/O error).
enum class ReadFailure { TooLarge, Unreadable };

// The whole file, or nullopt (with the reason in `error`, and its kind in `failure`) when it is missing,
// unreadable, too big, or not a regular file (a folder, a FIFO, a device: refused without waiting on them).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file,
                                                       std::size_t maxBytes = kMaxReadBytes,
                                                       std::string* error = nullptr, ReadFailure* failure = nullptr);

enum class Replace { Allow, Never };

// Picks the writes (by their target) that stop half-way and fail as on a full disk: a test's fault, set
// on the FileWriter it hands the part under test (file_writer.h). Empty: every write goes through.
using WriteFault = std::function<bool(const std::filesystem::path& target)>;

// Writes `bytes` as `file` atomically. The parent folder must exist. With Replace::Never an existing
// file is left alone and the write fails (the fresh-name guarantee of the gallery rests on this).
// On failure the target is untouched and no temporary file is left behind.
bool writeFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr, Replace replace = Replace::Allow, const WriteFault& fault = {});

// Creates `file` (it must not exist yet) and writes `bytes` into it, without waiting for the disk: for
// files that are only put in place later as a whole folder, after syncFile() on each. On failure no
// file is left behind.
bool writeFileNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                  const WriteFault& fault = {});

// Writes all of `bytes` to `fd`, an open descriptor of `file`; false (errno set) when they cannot all be
// written. When `fault` picks `file` it writes half and fails with ENOSPC, as a full disk would.
bool writeAllTo(int fd, const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                const WriteFault& fault = {});

// Waits until a file's (or a folder's) content is on disk.
bool syncFile(const std::filesystem::path& path, std::string* error = nullptr);

// Whether a file name is one of the temporary files writeFileAtomic makes (".<name>.tmp-XXXXXX").
bool isUnfinishedWrite(std::string_view fileName);

struct RemovedFiles {
  std::size_t files = 0;
  std::uintmax_t bytes = 0;
};
// Removes the temporary files of writes that a crash or a kill interrupted, in `dir` and every folder
// below it (symlinks are not followed). A write under way at the time would lose its file, so this is
// for start-up.
RemovedFiles removeUnfinishedWrites(const std::filesystem::path& dir);

}  // namespace frk
