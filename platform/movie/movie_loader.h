#pragma once
// Loads one movie at a time without blocking the UI thread: the file is read and parsed on a worker
// (EventLoop::runInBackground), the movie is instantiated back on the UI thread, so its document class
// and first-frame scripts have run before "complete" is dispatched.
//
// Events on the loader: ev::kProgress (ProgressEvent: bytes loaded / total; at least one before
// complete), then ev::kComplete, or ev::kError (ErrorEvent: the path and what is wrong - no such file,
// truncated, unsupported version, the place of a bad field).
//
// The loader never adds the movie's root to the display, nor removes it: both are the caller's. The
// host's registry and measurer must outlive the loader.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_host.h"

namespace frk {

class MovieLoader : public EventDispatcher {
 public:
  explicit MovieLoader(const MovieHost& host);
  ~MovieLoader() override;  // unloads

  // Unloads the current movie (and abandons a load in flight), then starts loading.
  void load(const std::string& path);
  void loadBytes(std::vector<std::uint8_t> bytes);

  std::shared_ptr<Movie> movie() const { return movie_; }
  ClipPtr content() const { return movie_ ? movie_->root() : nullptr; }
  bool loading() const { return loading_; }
  // The message of the last failed load; empty after a successful one.
  const std::string& lastError() const { return lastError_; }

  // Movie::unload() on the current movie, then drops it; a load in flight is abandoned (its result is
  // dropped, no event follows). The root stays wherever the caller put it. Idempotent.
  void unload();

 private:
  struct Outcome;
  struct Token {
    MovieLoader* owner;
  };

  void start(const std::string& what);
  void onProgress(std::uint64_t generation, std::uint64_t loaded, std::uint64_t total);
  void finish(std::uint64_t generation, const std::string& what, const Outcome& outcome);
  void fail(const std::string& message);

  MovieHost host_;
  // Work in flight holds only a weak reference, so results that arrive after the loader is gone are
  // dropped; the generation drops results of an abandoned load.
  std::shared_ptr<Token> token_;
  std::uint64_t generation_ = 0;
  bool loading_ = false;
  std::shared_ptr<Movie> movie_;
  std::string lastError_;
};

}  // namespace frk
