#pragma once
// Unpacks a pack's verified archive into its pack folder so that the folder, whose existence is what
// makes a pack installed, only ever appears complete: the theme movies are written into a staging folder
// beside it, a bounded share each frame; once every theme of the pack's range is there and on disk, the
// staging folder is renamed into place in one step. A failure, or an installer dropped before the end,
// leaves no staging folder behind.
//
// Waiting for the disk takes far longer than a frame may, so with an event loop the flush runs on its
// workers and the rename follows on the UI thread when the flush reports back (a report for a dropped
// installer is ignored). Without one (tools), the step that ends the writes flushes too.
//
// Capped against archives that unpack to far more than they weigh: the number of entries, one movie,
// and all the movies of a pack together, by their declared sizes before anything is written (the reader
// checks each real size against the declared one).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "packs/pack_table.h"

namespace frk {
class AppStorage;
class EventLoop;
class ZipReader;
}  // namespace frk

namespace frk::packs {

class PackInstaller {
 public:
  struct Limits {
    // A pack has a few dozen entries; an archive of thousands of tiny ones would fill the disk with
    // files and folders over many frames.
    std::size_t maxEntries = 1024;
    std::uint64_t entryBytes = std::uint64_t(32) << 20;
    std::uint64_t packBytes = std::uint64_t(256) << 20;
    int entriesPerFrame = 32;
    // A frame's share ends once this much real time is spent (after at least one step of work), so the
    // screen keeps moving while large movies are written.
    double frameBudgetMs = 8;
  };
  enum class State { Idle, Writing, Flushing, Done, Failed };

  // `themeIds` are the ids of the pack's range: each must arrive as "<id>" + the movie extension.
  PackInstaller(AppStorage& storage, const PackRow& pack, std::vector<std::string> themeIds, Limits limits,
                EventLoop* loop = nullptr);
  ~PackInstaller();
  PackInstaller(const PackInstaller&) = delete;
  PackInstaller& operator=(const PackInstaller&) = delete;

  // Reads the archive from exactly these bytes and makes a fresh staging folder. False (state Failed)
  // when the archive does not open, holds or declares more than the caps allow, or the folder cannot be
  // made.
  bool open(std::vector<std::uint8_t> archive);
  // The same from a stored archive, read from the file as the entries are unpacked.
  bool openFile(const std::filesystem::path& archive);
  // One frame's share: at most entriesPerFrame entries; after the last, the flush to disk starts, and
  // the state stays Flushing until it has reported back and the folder is in place.
  State step();

  State state() const { return state_; }
  const std::string& failure() const { return failure_; }
  // The index of the next entry the frame step looks at.
  std::size_t numFiles() const { return numFiles_; }
  std::size_t entryCount() const;

 private:
  struct Token {
    PackInstaller* owner;
  };

  // The checks of open() once the reader is made (null: it did not open, for `error`).
  bool opened(const std::string& error);
  void writeEntry(std::size_t index);
  void checkComplete();
  void startFlush();
  void flushed(const std::string& error);
  // On the loop's workers, its continuation back on the UI thread; here and now without a loop.
  void offFrame(std::function<std::function<void()>()> job);
  void fail(std::string why);

  AppStorage& storage_;
  const PackRow& pack_;
  std::vector<std::string> themeIds_;
  Limits limits_;
  EventLoop* loop_;
  std::shared_ptr<Token> token_;
  std::string staging_;
  std::unique_ptr<ZipReader> zip_;
  State state_ = State::Idle;
  std::string failure_;
  std::size_t numFiles_ = 0;
  std::vector<std::string> written_;  // paths below the pack folder, in the order written
  std::set<std::string> writtenSet_;
};

// The staging folder of a pack, beside its pack folder, relative to the app's storage.
std::string stagingFolderPath(const PackRow& pack);
// Start-up: what an ended run left behind is removed: staging folders and stored archives, whole or partly
// written.
void removeUnfinishedInstalls(AppStorage& storage);

}  // namespace frk::packs
