#pragma once
// The phone's photo gallery, as a folder of PNG files. The permission answer and whether adding is
// possible at all are settable, so every branch of a save can be driven from a test.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/bitmap_data.h"

namespace frk {

class FileWriter;
class Trace;

class Gallery {
 public:
  static constexpr const char* kGranted = "granted";
  static constexpr const char* kDenied = "denied";
  static constexpr const char* kUnknown = "unknown";
  // Pictures are named <prefix><number>.png, numbers counting up from 1.
  static constexpr const char* kNamePrefix = "picture-";

  // Creates the folder when it is missing. Pictures are written through `files`, and every failure is a
  // line in `trace`; both must outlive the gallery and the pictures it is adding.
  Gallery(std::filesystem::path dir, const FileWriter& files, Trace& trace);

  const std::filesystem::path& dir() const { return dir_; }

  std::string permissionStatus() const { return status_; }
  void setPermissionStatus(std::string status) { status_ = std::move(status); }
  // Asking the player: the status becomes the configured outcome ("granted" unless set otherwise).
  void requestPermission();
  void setRequestOutcome(std::string outcome) { outcome_ = std::move(outcome); }

  bool supportsAdd() const { return supportsAdd_; }
  void setSupportsAdd(bool supported) { supportsAdd_ = supported; }

  // Copies the pixels now, encodes and writes the file on a worker and calls `done` on the UI thread, with
  // the new file's path on success. Fails (ok = false, a trace line) when adding is not supported, the
  // bitmap is invalid or the file cannot be written. Needs an event loop.
  void add(const BitmapData& bmp, std::function<void(bool ok, std::string path)> done);

  // The PNG files in the folder.
  std::size_t pictureCount() const;

 private:
  std::filesystem::path dir_;
  const FileWriter& files_;
  Trace& trace_;
  std::string status_ = kUnknown;
  std::string outcome_ = kGranted;
  bool supportsAdd_ = true;
  // The next number to try; shared with the workers, which may outlive this object.
  std::shared_ptr<std::atomic<int>> next_ = std::make_shared<std::atomic<int>>(1);
};

}  // namespace frk
