#include "packs/pack_installer.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "packs/pack_entries.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_file.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/zip_reader.h"

namespace frk::packs {

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What the flush waits for, by the name the log shows and its absolute path.
using FlushList = std::vector<std::pair<std::string, std::filesystem::path>>;

// Worker thread: plain paths only. Empty when all is on disk, else what failed.
std::string flushAll(const FlushList& files) {
  for (const auto& [shown, path] : files) {
    std::string error;
    if (!syncFile(path, &error)) return "cannot flush " + quotedForTrace(shown) + ": " + error;
  }
  return {};
}

}  // namespace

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

PackInstaller::PackInstaller(AppStorage& storage, const PackRow& pack, std::vector<std::string> themeIds,
                             Limits limits, EventLoop* loop)
    : storage_(storage), pack_(pack), themeIds_(std::move(themeIds)), limits_(limits), loop_(loop),
      token_(std::make_shared<Token>(Token{this})), staging_(stagingFolderPath(pack)) {}

PackInstaller::~PackInstaller() {
  token_->owner = nullptr;
  if (state_ == State::Writing || state_ == State::Flushing) storage_.remove(staging_);
}

std::size_t PackInstaller::entryCount() const { return zip_ ? zip_->entries().size() : 0; }

bool PackInstaller::open(std::vector<std::uint8_t> archive) {
  std::string error;
  zip_ = ZipReader::openBytes(std::move(archive), storage_.trace(), &error);
  return opened(error);
}

bool PackInstaller::openFile(const std::filesystem::path& archive) {
  std::string error;
  zip_ = ZipReader::openFile(archive, storage_.trace(), &error);
  return opened(error);
}

bool PackInstaller::opened(const std::string& error) {
  if (!zip_) return fail("the archive does not open: " + error), false;
  if (zip_->entries().size() > limits_.maxEntries)
    return fail("the archive holds " + std::to_string(zip_->entries().size()) + " entries, more than the " +
                std::to_string(limits_.maxEntries) + " a pack may have"), false;
  std::uint64_t declared = 0;
  for (const ZipEntry& e : zip_->entries()) {
    if (!entryInPack(e, pack_)) continue;
    if (e.size > limits_.entryBytes) continue;  // passed over when its turn comes
    declared += e.size;
    if (declared > limits_.packBytes)
      return fail("its movies declare more than " + std::to_string(limits_.packBytes) + " bytes"), false;
  }
  // A staging folder of an earlier attempt is never mixed into this one.
  if (!storage_.remove(staging_) || !storage_.makeDirs(staging_))
    return fail("cannot make the staging folder " + staging_), false;
  state_ = State::Writing;
  return true;
}

PackInstaller::State PackInstaller::step() {
  const auto t0 = std::chrono::steady_clock::now();
  bool worked = false;
  auto more = [&] { return !worked || msSince(t0) < limits_.frameBudgetMs; };
  for (int n = 0; state_ == State::Writing && n < limits_.entriesPerFrame && more(); ++n) {
    if (numFiles_ == zip_->entries().size()) break;
    writeEntry(numFiles_++);
    worked = true;
  }
  if (state_ == State::Writing && numFiles_ == zip_->entries().size()) checkComplete();
  return state_;
}

void PackInstaller::writeEntry(std::size_t index) {
  const ZipEntry& e = zip_->entries()[index];
  std::string why;
  const auto path = entryInPack(e, pack_, &why);
  if (path && writtenSet_.count(*path)) why = "a second entry of that name";
  std::optional<std::vector<std::uint8_t>> bytes;
  if (path && why.empty()) bytes = zip_->read(index, limits_.entryBytes, &why);
  if (!bytes) {
    storage_.trace()("packs: " + std::string(pack_.serverFile) + ": passed over " + quotedForTrace(e.name) + ": " +
                     why);
    return;
  }
  if (!storage_.writeNew(staging_ + "/" + *path, *bytes)) return fail("cannot write " + quotedForTrace(*path));
  written_.push_back(*path);
  writtenSet_.insert(*path);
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
  for (const std::string& file : written_) {
    auto path = storage_.resolve(staging_ + "/" + file);
    if (!path) return fail("cannot flush " + quotedForTrace(file));
    files.emplace_back(file, std::move(*path));
  }
  auto folder = storage_.resolve(staging_);
  if (!folder) return fail("cannot flush " + staging_);
  files.emplace_back(staging_, std::move(*folder));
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
  if (!storage_.rename(staging_, folder)) return fail("cannot put " + folder + " in place");
  // The rename itself on disk; the pack is complete either way, so nothing waits for it.
  if (auto base = storage_.resolve(std::string(kStorageBase)))
    offFrame([base = std::move(*base)]() -> std::function<void()> {
      syncFile(base);
      return nullptr;
    });
  zip_.reset();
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
  zip_.reset();
  storage_.remove(staging_);
}

}  // namespace frk::packs
