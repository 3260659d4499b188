#pragma once
// The app's storage folder. Every path the app hands in is relative and is checked to stay inside the
// folder before anything touches the disk: no absolute paths, no "..", no NUL bytes, and no symlink
// anywhere along the way that leads outside. Failures leave a trace line and return false / nullopt.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frk {

class FileSink;
class FileWriter;
class Trace;

class AppStorage {
 public:
  // Creates the folder when it is missing. Every write goes through `files`, and every failure is a line
  // in `trace`; both must outlive the storage.
  AppStorage(const std::filesystem::path& root, const FileWriter& files, Trace& trace);

  // The canonical root folder.
  const std::filesystem::path& root() const { return root_; }
  // The log of the storage, and of what installs into it.
  Trace& trace() const { return trace_; }
  // What it writes through; what writes into a folder of it by its own means follows its fault too.
  const FileWriter& files() const { return files_; }

  // The absolute path for `rel` (the root joined with the normalised relative path), or nullopt when the
  // path is malformed or would lead outside the root. "." names the root itself.
  std::optional<std::filesystem::path> resolve(std::string_view rel) const;

  bool exists(std::string_view rel) const;
  bool isDirectory(std::string_view rel) const;
  std::optional<std::vector<std::uint8_t>> readBytes(std::string_view rel) const;
  // Atomic replace; makes the parent folders.
  bool writeBytes(std::string_view rel, std::span<const std::uint8_t> bytes);
  // Creates a file that must not exist yet (making its folders), written piece by piece as its bytes
  // come in, not waiting for the disk; null on failure.
  std::unique_ptr<FileSink> createFile(std::string_view rel);
  // Moves a file or a folder to a new name inside the storage, in one step; a folder may take the place
  // of an empty one.
  bool rename(std::string_view from, std::string_view to);
  // Removes a file or a whole folder; removing what is not there succeeds. The root itself stays.
  bool remove(std::string_view rel);
  bool makeDirs(std::string_view rel);
  // Removes what stands at `rel` unless it is a folder: a file, or a link itself, wherever it leads
  // (outside the storage, nowhere). What was removed ("a file", "a symbolic link"), or nullopt when
  // nothing was (nothing there, a folder, or a path that does not resolve).
  std::optional<std::string> removeUnlessFolder(std::string_view rel);
  // Names in a folder, sorted; temporary files of unfinished writes are left out.
  std::optional<std::vector<std::string>> list(std::string_view rel) const;

 private:
  // The file's folders made, then `write` on its absolute path; failures leave a trace line.
  bool writeWith(std::string_view rel,
                 const std::function<bool(const std::filesystem::path&, std::string* error)>& write);

  std::filesystem::path root_;
  const FileWriter& files_;
  Trace& trace_;
};

}  // namespace frk
