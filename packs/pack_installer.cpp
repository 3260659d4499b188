#include "packs/pack_installer.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "packs/pack_entries.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_file.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/zip_reader.h"
#include "platform/services/zip_stored_names.h"

namespace frk::packs {

namespace fs = std::filesystem;

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What the flush waits for, by the name the log shows and its absolute path.
using FlushList = std::vector<std::pair<std::string, fs::path>>;

// Worker thread: plain paths only. Empty when all is on disk, else what failed.
std::string flushAll(const FlushList& files) {
  for (const auto& [shown, path] : files) {
    std::string error;
    if (!syncFile(path, &error)) return "cannot flush " + quotedForTrace(shown) + ": " + error;
  }
  return {};
}

// What the file system of `folder` allows, with the common limits where it does not say.
long pathLimit(const fs::path& folder, int name, long otherwise) {
  const long limit = ::pathconf(folder.c_str(), name);
  return limit > 0 ? limit : otherwise;
}

}  // namespace

// What the jobs work on, in plain paths and values only. While a job is under way it alone touches the
// archive, the plan and the staging folder; the UI thread does so only between jobs.
struct PackInstaller::Work {
  struct Planned {
    std::string file;  // its file name in the pack folder; empty: passed over
    std::string why;   // why it is passed over
  };
  Work(const PackRow& pack, const Limits& limits, std::string stagingShown, Trace& trace, WriteFault fault)
      : pack(pack), limits(limits), stagingShown(std::move(stagingShown)), trace(trace), fault(std::move(fault)) {}

  const PackRow pack;  // a copy: a job may outlive the installer
  const Limits limits;
  const std::string stagingShown;     // relative, for the log
  Trace& trace;                       // the storage's, which outlives the jobs
  const WriteFault fault;             // the storage's writer's, for the movies written here
  fs::path staging;                   // absolute
  std::vector<std::uint8_t> archive;  // until the reader takes it; or
  fs::path archiveFile;               // a stored archive's file
  std::unique_ptr<ZipReader> zip;
  std::vector<Planned> plan;  // by entry index
  // The installer is gone: a job stops at the next entry.
  std::atomic<bool> dropped{false};

  // Before a job that writes into the staging folder is handed to a worker.
  void begin() {
    std::lock_guard lock(mutex);
    writing = true;
  }
  // At the end of that job: an installer dropped meanwhile left the folder to it.
  void end() {
    std::lock_guard lock(mutex);
    writing = false;
    std::error_code ec;
    if (dropped) fs::remove_all(staging, ec);
  }
  // The installer is dropped: whether the folder is for it to remove, as no job writes into it.
  bool drop() {
    std::lock_guard lock(mutex);
    dropped = true;
    return !writing;
  }

 private:
  std::mutex mutex;
  bool writing = false;
};

struct PackInstaller::Opened {
  std::string failure;
  std::size_t entries = 0;
};

struct PackInstaller::Share {
  std::size_t done = 0;              // entries looked at
  std::vector<std::string> written;  // file names
  std::string failure;
};

std::string stagingFolderPath(const PackRow& pack) { return packFolderPath(pack) + ".staging"; }

void removeUnfinishedInstalls(AppStorage& storage) {
  // A stored archive is read only by the installation that stored it, so one found at start-up is always
  // stale.
  for (const PackRow& pack : kPacks)
    for (const std::string& leftover : {stagingFolderPath(pack), storedZipPartPath(pack), storedZipPath(pack)}) {
      if (!storage.exists(leftover)) continue;
      storage.trace()("packs: removing " + leftover + ", left by a download that did not finish");
      storage.remove(leftover);
    }
}

PackInstaller::PackInstaller(AppStorage& storage, const PackRow& pack, std::vector<std::string> themeIds, Limits limits,
                             EventLoop* loop)
    : storage_(storage),
      pack_(pack),
      themeIds_(std::move(themeIds)),
      limits_(limits),
      loop_(loop),
      token_(std::make_shared<Token>(Token{this})),
      staging_(stagingFolderPath(pack)),
      work_(std::make_shared<Work>(pack, limits, staging_, storage.trace(), storage.files().fault())) {}

PackInstaller::~PackInstaller() {
  token_->owner = nullptr;
  // A job under way removes the folder itself once it has stopped writing into it.
  const bool unfinished = state_ == State::Opening || state_ == State::Writing || state_ == State::Flushing;
  if (work_->drop() && unfinished) storage_.remove(staging_);
}

PackInstaller::Opened PackInstaller::openArchive(Work& work) {
  Opened r;
  const auto refuse = [&r](std::string why) {
    r.failure = std::move(why);
    return r;
  };
  const auto& limits = work.limits;
  const auto tooManyEntries = [&](std::uint64_t entries) {
    return refuse("the archive holds " + std::to_string(entries) + " entries, more than the " +
                  std::to_string(limits.maxEntries) + " a pack may have");
  };
  // libzip reads every directory an end record names before it tells how many entries there are: what
  // they declare is checked first, from the last 64 KiB.
  const bool inFile = !work.archiveFile.empty();
  if (const auto declared = inFile ? declaredDirectory(work.archiveFile) : declaredDirectory(work.archive)) {
    if (declared->entries > limits.maxEntries) return tooManyEntries(declared->entries);
    if (declared->bytes > limits.directoryBytes)
      return refuse("the archive's directory takes " + std::to_string(declared->bytes) + " bytes, more than the " +
                    std::to_string(limits.directoryBytes) + " a pack's may take");
  }
  std::string error;
  work.zip = inFile ? ZipReader::openFile(work.archiveFile, work.trace, &error)
                    : ZipReader::openBytes(std::move(work.archive), work.trace, &error);
  if (!work.zip) return refuse("the archive does not open: " + error);
  const auto& entries = work.zip->entries();
  if (entries.size() > limits.maxEntries) return tooManyEntries(entries.size());
  work.plan.assign(entries.size(), {});
  std::map<std::string, std::size_t> firstOf;  // file name -> the entry that leads to it
  std::uint64_t declared = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ZipEntry& e = entries[i];
    const auto file = entryInPack(e, work.pack, &work.plan[i].why);
    if (!file) continue;
    // Whichever came first, one of them would silently stand for the other.
    if (const auto [at, fresh] = firstOf.emplace(*file, i); !fresh)
      return refuse("two entries lead to the same file " + quotedForTrace(*file) + ": " +
                    quotedForTrace(entries[at->second].name) + " and " + quotedForTrace(e.name));
    work.plan[i].file = *file;
    if (e.size > limits.entryBytes) continue;  // passed over when its turn comes
    declared += e.size;
    if (declared > limits.packBytes)
      return refuse("its movies declare more than " + std::to_string(limits.packBytes) + " bytes");
  }
  // A staging folder of an earlier attempt is never mixed into this one.
  std::error_code ec;
  fs::remove_all(work.staging, ec);
  ec.clear();
  fs::create_directories(work.staging, ec);
  if (ec || !fs::is_directory(work.staging, ec)) return refuse("cannot make the staging folder " + work.stagingShown);
  // A name the file system cannot hold is passed over like any other unfit entry.
  const auto nameMax = std::size_t(pathLimit(work.staging, _PC_NAME_MAX, 255));
  const auto pathMax = std::size_t(pathLimit(work.staging, _PC_PATH_MAX, 4096));
  for (auto& planned : work.plan)
    if (!planned.file.empty() &&
        (planned.file.size() > nameMax || work.staging.native().size() + 1 + planned.file.size() >= pathMax)) {
      planned.file.clear();
      planned.why = "its name is too long for the file system";
    }
  r.entries = entries.size();
  return r;
}

PackInstaller::Share PackInstaller::writeShare(Work& work, std::size_t from, std::size_t to, double budgetMs) {
  Share s;
  const auto t0 = std::chrono::steady_clock::now();
  for (std::size_t i = from; i < to; ++i) {
    if (work.dropped || (i > from && msSince(t0) >= budgetMs)) break;
    ++s.done;
    const auto& planned = work.plan[i];
    std::string why = planned.why;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!planned.file.empty()) bytes = work.zip->read(i, work.limits.entryBytes, &why);
    if (!bytes) {
      work.trace("packs: " + std::string(work.pack.serverFile) + ": passed over " +
                 quotedForTrace(work.zip->entries()[i].name) + ": " + why);
      continue;
    }
    std::string error;
    if (!writeFileNew(work.staging / planned.file, *bytes, &error, work.fault)) {
      s.failure = "cannot write " + quotedForTrace(planned.file) + ": " + error;
      break;
    }
    s.written.push_back(planned.file);
  }
  return s;
}

bool PackInstaller::open(std::vector<std::uint8_t> archive) {
  work_->archive = std::move(archive);
  return startOpening();
}

bool PackInstaller::openFile(const fs::path& archive) {
  work_->archiveFile = archive;
  return startOpening();
}

bool PackInstaller::startOpening() {
  const auto staging = storage_.resolve(staging_);
  if (!staging) return fail("cannot make the staging folder " + staging_), false;
  work_->staging = *staging;
  state_ = State::Opening;
  busy_ = true;
  work_->begin();
  std::weak_ptr<Token> weak = token_;
  offFrame([weak, work = work_]() -> std::function<void()> {
    auto result = openArchive(*work);
    work->end();
    return [weak, result = std::move(result)]() mutable {
      if (auto t = weak.lock(); t && t->owner) t->owner->opened(std::move(result));
    };
  });
  return state_ != State::Failed;
}

void PackInstaller::opened(Opened result) {
  busy_ = false;
  if (!result.failure.empty()) return fail(std::move(result.failure));
  entryCount_ = result.entries;
  state_ = State::Writing;
}

PackInstaller::State PackInstaller::step() {
  if (state_ != State::Writing || busy_) return state_;
  if (numFiles_ < entryCount_) {
    const std::size_t from = numFiles_, to = std::min(entryCount_, from + std::size_t(limits_.entriesPerFrame));
    // On the workers a share holds the UI thread for no time, and its size alone keeps runs alike.
    const double budgetMs = loop_ ? std::numeric_limits<double>::infinity() : limits_.frameBudgetMs;
    busy_ = true;
    work_->begin();
    std::weak_ptr<Token> weak = token_;
    offFrame([weak, work = work_, from, to, budgetMs]() -> std::function<void()> {
      auto share = writeShare(*work, from, to, budgetMs);
      work->end();
      return [weak, share = std::move(share)]() mutable {
        if (auto t = weak.lock(); t && t->owner) t->owner->written(std::move(share));
      };
    });
  }
  if (state_ == State::Writing && !busy_ && numFiles_ == entryCount_) checkComplete();
  return state_;
}

void PackInstaller::written(Share share) {
  busy_ = false;
  numFiles_ += share.done;
  for (std::string& file : share.written) {
    writtenSet_.insert(file);
    written_.push_back(std::move(file));
  }
  if (!share.failure.empty()) fail(std::move(share.failure));
}

void PackInstaller::checkComplete() {
  for (const std::string& id : themeIds_)
    if (!writtenSet_.count(id + kMovieExtension))
      return fail("the archive holds no movie of the theme \"" + id + "\" that could be unpacked");
  startFlush();
}

void PackInstaller::startFlush() {
  state_ = State::Flushing;
  // Each movie, then the staging folder that lists them.
  FlushList files;
  for (const std::string& file : written_) files.emplace_back(file, work_->staging / file);
  files.emplace_back(staging_, work_->staging);
  std::weak_ptr<Token> weak = token_;
  offFrame([weak, files = std::move(files)]() -> std::function<void()> {
    return [weak, error = flushAll(files)] {
      if (auto t = weak.lock(); t && t->owner) t->owner->flushed(error);
    };
  });
}

void PackInstaller::flushed(const std::string& error) {
  if (state_ != State::Flushing) return;
  if (!error.empty()) return fail(error);
  const std::string folder = packFolderPath(pack_);
  // Only a folder there counts as installed; anything else in its place would fail every download.
  if (const auto removed = storage_.removeUnlessFolder(folder))
    storage_.trace()("packs: removed " + *removed + " that stood where " + folder + " goes");
  if (!storage_.rename(staging_, folder)) return fail("cannot put " + folder + " in place");
  // The rename itself on disk; the pack is complete either way, so nothing waits for it.
  if (auto base = storage_.resolve(std::string(kStorageBase)))
    offFrame([base = std::move(*base)]() -> std::function<void()> {
      syncFile(base);
      return nullptr;
    });
  work_->zip.reset();
  state_ = State::Done;
  storage_.trace()("packs: " + folder + " is in place with " + std::to_string(written_.size()) + " movies");
}

void PackInstaller::offFrame(std::function<std::function<void()>()> job) {
  if (loop_) return loop_->runInBackground(std::move(job));
  if (auto done = job()) done();
}

void PackInstaller::fail(std::string why) {
  failure_ = std::move(why);
  state_ = State::Failed;
  work_->zip.reset();
  storage_.remove(staging_);
}

}  // namespace frk::packs
