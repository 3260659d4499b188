/*
 * Adds pictures to a folder as numbered PNG files. The constructor scans the folder for the
 * highest number in use; add() then checks the request and copies the bitmap on the calling
 * thread, store() encodes and writes it on a worker, and the result comes back through the event
 * loop. The workers share only the atomic counter, from which each takes its numbers.
 */
#include "platform/services/gallery.h"

#include <cstdio>
#include <system_error>

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"
#include "platform/services/png_codec.h"

namespace fs = std::filesystem;

namespace frk {

namespace {

// The number in "<prefix><number>.png", or 0.
int pictureNumber(const std::string& name) {
  const std::string prefix = Gallery::kNamePrefix;
  if (!name.starts_with(prefix) || !name.ends_with(".png")) return 0;
  // The 4 is the length of ".png": "picture-0042.png" has 16 characters, so 16 - 8 - 4 leaves the
  // four digits "0042", which gives 42.
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  // Nine digits at most keep std::stoi within int, so it cannot throw here.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

std::string pictureName(int n) {
  char buf[32];
  // Padded to at least four digits: 7 gives "picture-0007.png", while 12345 keeps all five.
  std::snprintf(buf, sizeof buf, "%s%04d.png", Gallery::kNamePrefix, n);
  return buf;
}

// The worker's part: encode, then claim the first free number. A name taken meanwhile (by another app
// writing into the same folder) is skipped, never overwritten.
std::string store(const fs::path& dir, const BitmapData& bmp, std::atomic<int>& next, const WriteFault& fault,
                  Trace& trace, std::string& error) {
  std::vector<std::uint8_t> png;
  if (!encodePng(bmp, png, trace)) {
    error = "encoding failed";
    return {};
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // fetch_add gives simultaneous workers different numbers. A number is used up even when its
    // write fails.
    const fs::path file = dir / pictureName(next.fetch_add(1));
    if (writeFileAtomic(file, png, &error, Replace::Never, fault)) return file.string();
    // Only a taken name is worth another number; any other failure would repeat, so it ends the
    // loop with its reason in `error`. The comparison relies on the exact text writeFileAtomic
    // gives.
    if (error != "already exists") return {};
  }
  error = "no free picture name";
  return {};
}

}  // namespace

Gallery::Gallery(fs::path dir, const FileWriter& files, Trace& trace)
    : dir_(std::move(dir)), files_(files), trace_(trace) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) trace_("gallery: cannot create " + dir_.string() + ": " + ec.message());
  int highest = 0;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, pictureNumber(it->path().filename().string()));
  // Counts on from the highest number and fills no gaps: with 1, 2 and 7 present the next is 8. An
  // empty or unreadable folder starts at 1.
  next_->store(highest + 1);
}

void Gallery::requestPermission() {
  // The answer is there on return. add() does not look at the status, so asking first is up to the
  // caller.
  trace_("gallery: permission asked, answer " + outcome_);
  status_ = outcome_;
}

void Gallery::add(const BitmapData& bmp, std::function<void(bool ok, std::string path)> done) {
  auto report = [done = std::move(done)](bool ok, std::string path) {
    if (done) done(ok, std::move(path));
  };
  if (!EventLoop::exists()) {
    trace_("gallery: no event loop; the picture is not added");
    // Without a loop there is nothing to post to, so `done` runs before add() returns, unlike in
    // the other failures.
    report(false, {});
    return;
  }
  EventLoop& loop = EventLoop::current();
  const char* refusal = !supportsAdd_  ? "adding pictures is not supported here"
                        : !bmp.valid() ? "the bitmap is empty"
                                       : nullptr;
  if (refusal) {
    trace_(std::string("gallery: ") + refusal + "; the picture is not added");
    // Still answered later, on the UI thread, as a successful add would be.
    loop.post([report] { report(false, {}); });
    return;
  }
  auto copy = bmp.clone();
  loop.runInBackground(
      [dir = dir_, copy, next = next_, fault = files_.fault(), &trace = trace_, report]() -> std::function<void()> {
        std::string error;
        std::string path = store(dir, *copy, *next, fault, trace, error);
        if (path.empty()) trace("gallery: cannot add the picture: " + error);
        return [report, path = std::move(path)] { report(!path.empty(), path); };
      });
}

std::size_t Gallery::pictureCount() const {
  std::error_code ec;
  std::size_t n = 0;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Counts PNG files under other names too, so the count need not match the highest number.
    if (!name.starts_with('.') && name.ends_with(".png") && it->is_regular_file(ec)) ++n;
  }
  return n;
}

}  // namespace frk
