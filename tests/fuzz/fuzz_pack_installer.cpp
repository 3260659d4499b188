// Feeds arbitrary bytes to the pack installer as the first pack's archive whose digest matched (the
// digest is the download's check, not the installer's), on a virtual-time loop as in the app: the
// archive is read, written and flushed on the loop's workers, a frame at a time. Beyond "no crash, no
// sanitizer report", and an end within a bounded number of frames:
// - nothing lands outside the pack folder: the storage holds only its folders, the pack folder, and
//   whatever stood beside the storage is untouched;
// - a failure, or an installer dropped on the way, leaves nothing behind: no file anywhere in the storage;
// - only theme movies are written: regular files right in the pack folder, whose names end in the movie
//   extension and hold no control character, each with the bytes of the archive entry it came from, and
//   every theme of the pack among them.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "packs/pack_entries.h"
#include "packs/pack_installer.h"
#include "packs/pack_table.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_file.h"
#include "platform/services/app_storage.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/zip_reader.h"
#include "themes/theme_catalogue.h"

namespace {

namespace fs = std::filesystem;
namespace packs = frk::packs;

const packs::PackRow& kPack = packs::kPacks[0];
// The first pack's theme ids, from its catalogue range, as its archive must carry them.
const std::vector<std::string> kIds = [] {
  std::vector<std::string> ids;
  for (int i = kPack.firstIndex; i <= kPack.lastIndex; ++i) ids.emplace_back(frk::theme::kCatalogue[std::size_t(i)].id);
  return ids;
}();
constexpr int kMostFrames = 4096;

struct Place {
  frk::EventLoop loop{frk::TimeMode::Virtual, 60};
  frk::Trace& trace = loop.trace();
  const frk::FileWriter files;
  fs::path dir = fs::temp_directory_path() / ("frk-fuzz-packs-" + std::to_string(::getpid()));
  fs::path storage = dir / "storage";
  fs::path beside = dir / "beside";  // what an entry that got out would land in or next to

  Place() {
    trace.setSink([](std::string_view) {});
    fs::remove_all(dir);
    fs::create_directories(beside);
    frk::writeFileAtomic(beside / "kept.txt", std::vector<std::uint8_t>{'k'});
  }
};

Place* place = nullptr;

void check(bool ok) {
  if (!ok) std::abort();
}

bool hasControl(const std::string& name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Everything beside the storage is as it was.
void checkBeside() {
  std::set<std::string> top;
  for (const auto& e : fs::directory_iterator(place->dir)) top.insert(e.path().filename().string());
  check(top == std::set<std::string>{"beside", "storage"});
  std::size_t n = 0;
  for (const auto& e : fs::recursive_directory_iterator(place->beside)) {
    ++n;
    check(e.path().filename() == "kept.txt" && e.is_regular_file() && !e.is_symlink());
  }
  check(n == 1 && frk::readFileBytes(place->beside / "kept.txt") == std::vector<std::uint8_t>{'k'});
}

// The files under the storage (links and other kinds included), relative to it.
std::vector<fs::path> filesInStorage() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(place->storage))
    if (e.is_symlink() || !e.is_directory()) files.push_back(fs::relative(e.path(), place->storage));
  return files;
}

void checkInstalled(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = place->storage / packs::packFolderPath(kPack);
  check(fs::is_directory(fs::symlink_status(folder)));
  check(!fs::exists(fs::symlink_status(place->storage / packs::stagingFolderPath(kPack))));
  auto zip = frk::ZipReader::openBytes(std::vector<std::uint8_t>(data, data + size), place->trace);
  check(zip != nullptr);
  std::set<std::string> landed;
  for (const fs::path& file : filesInStorage()) {
    check(file.parent_path() == fs::path(packs::packFolderPath(kPack)));
    const fs::path at = place->storage / file;
    check(fs::is_regular_file(fs::symlink_status(at)));
    const std::string name = file.filename().string();
    check(name.size() > std::string(frk::kMovieExtension).size() && name.ends_with(frk::kMovieExtension) &&
          !hasControl(name));
    landed.insert(name);
    // The bytes of the one entry that leads to it.
    std::size_t from = 0, found = 0;
    for (std::size_t i = 0; i < zip->entries().size(); ++i)
      if (packs::entryInPack(zip->entries()[i], kPack) == name) from = i, ++found;
    check(found == 1);
    check(zip->read(from, packs::PackInstaller::Limits{}.entryBytes) == frk::readFileBytes(at));
  }
  for (const std::string& id : kIds) check(landed.count(id + frk::kMovieExtension) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  place = new Place();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(place->storage);
  // Some inputs drop the installer on the way, after a few frames (the size picks which and when).
  const int dropAfter = size % 4 == 0 ? int(size / 4 % 6) : -1;
  using State = packs::PackInstaller::State;
  State end = State::Idle;
  {
    frk::AppStorage storage(place->storage, place->files, place->trace);
    packs::PackInstaller::Limits limits;
    // Small caps keep each run short; the rules are the same.
    limits.entryBytes = 1 << 20;
    limits.packBytes = 4 << 20;
    packs::PackInstaller installer(storage, kPack, kIds, limits, &place->loop);
    State s = installer.open(std::vector<std::uint8_t>(data, data + size)) ? installer.state() : State::Failed;
    for (int frame = 0; frame < kMostFrames && s != State::Done && s != State::Failed && frame != dropAfter; ++frame) {
      place->loop.advance(place->loop.frameInterval());
      s = installer.step();
    }
    check(s == State::Done || s == State::Failed || dropAfter >= 0);  // it ends
    if (s == State::Failed) check(!installer.failure().empty());      // and says why
    end = s;
  }
  place->loop.settle();
  checkBeside();
  if (end == State::Done) {
    checkInstalled(data, size);
  } else {
    check(filesInStorage().empty());
  }
  return 0;
}
