/*
 * Runs a load in two halves: a background job reads and parses the bytes, then the callback it
 * returns hands the result to finish(), which builds the movie and announces it. Both entry points
 * go through start(), which unloads first and so gives the load a generation number of its own.
 * Each callback carries that number and a weak token, and does nothing once the number is out of
 * date or the loader is gone.
 */
#include "platform/movie/movie_loader.h"

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_reader.h"

namespace frk {

struct MovieLoader::Outcome {
  ParseResult parsed;
};

MovieLoader::MovieLoader(const MovieHost& host) : host_(host), token_(std::make_shared<Token>(Token{this})) {}

MovieLoader::~MovieLoader() {
  unload();
  // A callback may have the token locked at this moment, so dropping the reference alone would not
  // tell it that the loader is gone.
  token_->owner = nullptr;
  token_.reset();
}

void MovieLoader::unload() {
  ++generation_;  // whatever is in flight is now stale
  loading_ = false;
  // Moving the pointer out first leaves movie_ empty while the movie unloads, so a nested call to
  // unload() finds nothing to unload twice.
  if (auto m = std::move(movie_)) m->unload();
  movie_.reset();
}

void MovieLoader::start(const std::string& what) {
  unload();
  loading_ = true;
  lastError_.clear();
  host_.trace("movie loader: loading " + what);
}

void MovieLoader::load(const std::string& path) {
  start(path);
  // This failure dispatches the error event before load() returns, so listeners have to be added
  // beforehand.
  if (!EventLoop::exists()) return fail(path + ": no event loop to load on");
  EventLoop& loop = EventLoop::current();
  const std::uint64_t gen = generation_;
  std::weak_ptr<Token> weak = token_;
  loop.runInBackground([weak, gen, path, &loop]() -> std::function<void()> {
    // Worker thread: only bytes and plain values here; everything that touches the loader is posted.
    auto progress = [&](std::uint64_t loaded, std::uint64_t total) {
      loop.post([weak, gen, loaded, total] {
        if (auto t = weak.lock(); t && t->owner) t->owner->onProgress(gen, loaded, total);
      });
    };
    auto outcome = std::make_shared<Outcome>();
    outcome->parsed = readMovieFile(path, progress);
    return [weak, gen, path, outcome] {
      if (auto t = weak.lock(); t && t->owner) t->owner->finish(gen, path, *outcome);
    };
  });
}

void MovieLoader::loadBytes(std::vector<std::uint8_t> bytes) {
  const std::string what = "movie bytes";
  start(what);
  if (!EventLoop::exists()) return fail(what + ": no event loop to load on");
  EventLoop& loop = EventLoop::current();
  const std::uint64_t gen = generation_;
  std::weak_ptr<Token> weak = token_;
  auto data = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
  loop.runInBackground([weak, gen, what, data, &loop]() -> std::function<void()> {
    const std::uint64_t n = data->size();
    loop.post([weak, gen, n] {
      if (auto t = weak.lock(); t && t->owner) t->owner->onProgress(gen, n, n);
    });
    auto outcome = std::make_shared<Outcome>();
    outcome->parsed = parseMovie(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    // parseMovie() does not say where the bytes came from, whereas readMovieFile() adds the path
    // itself.
    if (!outcome->parsed.description) outcome->parsed.error = what + ": " + outcome->parsed.error;
    return [weak, gen, what, outcome] {
      if (auto t = weak.lock(); t && t->owner) t->owner->finish(gen, what, *outcome);
    };
  });
}

void MovieLoader::onProgress(std::uint64_t generation, std::uint64_t loaded, std::uint64_t total) {
  if (generation != generation_ || !loading_) return;
  ProgressEvent e(ev::kProgress, loaded, total);
  dispatchEvent(e);
}

void MovieLoader::finish(std::uint64_t generation, const std::string& what, const Outcome& outcome) {
  if (generation != generation_ || !loading_) return;
  if (!outcome.parsed.description) return fail(outcome.parsed.error);
  // Logic constructors and first-frame scripts run inside; one of them may unload or reload this loader.
  auto movie = instantiateMovie(outcome.parsed.description, host_);
  if (generation != generation_) {
    // The new movie is not in movie_ yet, so the nested unload() could not reach it and it is
    // unloaded here.
    if (movie) movie->unload();
    return;
  }
  // State is settled before the event goes out, so a listener sees loading() false and may start
  // another load.
  loading_ = false;
  movie_ = std::move(movie);
  host_.trace("movie loader: loaded " + what);
  dispatchEvent(ev::kComplete);
}

void MovieLoader::fail(const std::string& message) {
  loading_ = false;
  lastError_ = message;
  host_.trace("movie loader: " + message);
  ErrorEvent e(ev::kError, message);
  dispatchEvent(e);
}

}  // namespace frk
