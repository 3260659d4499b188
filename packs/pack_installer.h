#pragma once
// Unpacks a pack's verified archive into its pack folder so that the folder, whose existence is what
// makes a pack installed, only ever appears complete: the theme movies are written into a staging folder
// beside it, a bounded share each frame; once every theme of the pack's range is there and on disk, the
// staging folder is renamed into place in one step (a file or a link standing in the folder's place is
// removed first). A failure, or an installer dropped before the end, leaves no staging folder behind.
//
// Reading the archive and writing and flushing the movies take far longer than a frame may, so with an
// event loop all of it runs on the loop's workers, one job at a time, and the frames only hand out the
// shares and take back the results (a result for a dropped installer is ignored). Without one (tools),
// each step does its share itself.
//
// Capped against archives that unpack to far more than they weigh: the number of entries and the size
// of the directory, as the end record declares them, before the archive is read at all; one movie, and
// all the movies of a pack together, by their declared sizes before anything is written (the reader
// checks each real size against the declared one). An archive in which two entries lead to the same
// file is refused whole.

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
}  // namespace frk

namespace frk::packs {

class PackInstaller {
 public:
  struct Limits {
    // A pack has a few dozen entries; an archive of thousands of tiny ones would fill the disk with
    // files over many frames, and reading its directory alone would take seconds and hundreds of MB.
    std::size_t maxEntries = 1024;
    // A pack's directory takes a few KiB; this leaves a KiB to each entry the cap allows.
    std::uint64_t directoryBytes = std::uint64_t(1) << 20;
    // The largest theme movie weighs under half a MiB.
    std::uint64_t entryBytes = std::uint64_t(8) << 20;
    std::uint64_t packBytes = std::uint64_t(256) << 20;
    int entriesPerFrame = 32;
    // Without a loop, where the step itself does the work, its share also ends once this much real time
    // is spent (after at least one entry), so the caller's frame keeps moving.
    double frameBudgetMs = 8;
  };
  enum class State { Idle, Opening, Writing, Flushing, Done, Failed };

  // `themeIds` are the ids of the pack's range: each must arrive as "<id>" + the movie extension.
  PackInstaller(AppStorage& storage, const PackRow& pack, std::vector<std::string> themeIds, Limits limits,
                EventLoop* loop = nullptr);
  ~PackInstaller();
  PackInstaller(const PackInstaller&) = delete;
  PackInstaller& operator=(const PackInstaller&) = delete;

  // Reads the archive from exactly these bytes, or from a stored archive's file (read from it as the
  // entries are unpacked), and makes a fresh staging folder: with a loop on its workers (state Opening
  // until the result is back), without one here and now. The archive is refused (state Failed) when
  // its end records declare more entries or a larger directory than the caps allow, which is looked at
  // before libzip reads it; when it does not open, holds or declares more than the caps allow, or has
  // two entries that lead to one file; or when the folder cannot be made. False when that is known at
  // once.
  bool open(std::vector<std::uint8_t> archive);
  bool openFile(const std::filesystem::path& archive);
  // One frame's share: at most entriesPerFrame entries; after the last, the flush to disk starts, and
  // the state stays Flushing until it has reported back and the folder is in place. With a loop, the
  // share is written on the workers, and the next share waits for its result.
  State step();

  State state() const { return state_; }
  const std::string& failure() const { return failure_; }
  // The index of the next entry the frame step looks at.
  std::size_t numFiles() const { return numFiles_; }
  std::size_t entryCount() const { return entryCount_; }

 private:
  struct Token {
    PackInstaller* owner;
  };
  struct Work;
  struct Opened;
  struct Share;

  // On a worker, or here without a loop: the archive read, its entries planned, the staging folder made
  // afresh; and entries [from, to) passed over or written into it.
  static Opened openArchive(Work& work);
  static Share writeShare(Work& work, std::size_t from, std::size_t to, double budgetMs);
  // Hands the archive in `work_` to the open job.
  bool startOpening();
  void opened(Opened result);
  void written(Share result);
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
  std::shared_ptr<Work> work_;
  // A job that writes into the staging folder is under way: only it may touch the archive and the folder.
  bool busy_ = false;
  State state_ = State::Idle;
  std::string failure_;
  std::size_t numFiles_ = 0;
  std::size_t entryCount_ = 0;
  std::vector<std::string> written_;  // file names in the pack folder, in the order written
  std::set<std::string> writtenSet_;
};

// The staging folder of a pack, beside its pack folder, relative to the app's storage.
std::string stagingFolderPath(const PackRow& pack);
// Start-up: what an ended run left behind is removed: staging folders and stored archives, whole or partly
// written.
void removeUnfinishedInstalls(AppStorage& storage);

}  // namespace frk::packs
