#pragma once
// An instantiated movie: its root clip with the document class bound, and its symbol library. UI thread
// only (display objects are not thread-safe).
//
// Binding: every clip with a class name gets the logic the registry has for (class, key) through
// Clip::attachLogic; the root binds under the file's key, every other clip (and every library symbol)
// under key "". Logic is attached children before parents, so a parent's constructor sees its children's
// logic; then first frames are entered in the same order, root last. A class the registry does not know
// leaves the clip as art (one trace line).
//
// Lifetime: the host's registry, measurer and log must outlive the movie. Logic may keep the MovieLibrary
// reference it was given for as long as it lives, because the movie releases all of its logic when it
// unloads, and it unloads when its last reference goes (the display tree itself may live on as art).

#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie_host.h"

namespace frk {

struct MovieDescription;
struct NodeDescription;
class Movie;

class MovieLibrary {
 public:
  MovieLibrary(const MovieLibrary&) = delete;
  MovieLibrary& operator=(const MovieLibrary&) = delete;

  bool has(const std::string& symbol) const;
  // A fresh display tree of the symbol, its clip classes bound and first frames entered; nullptr and a
  // trace line when the symbol is unknown or the movie has been unloaded.
  DisplayPtr create(const std::string& symbol) const;
  // create(), cast; nullptr (and a trace line) when the symbol is not a T.
  template <class T>
  std::shared_ptr<T> createAs(const std::string& symbol) const {
    DisplayPtr made = create(symbol);
    auto cast = std::dynamic_pointer_cast<T>(made);
    if (made && !cast) traceWrongType(symbol, *made);
    return cast;
  }
  // In file order.
  std::vector<std::string> symbolNames() const;
  // The host's debug log, which the logic bound to the movie writes to as well.
  Trace& trace() const { return host_.trace; }

 private:
  friend class Movie;
  friend std::shared_ptr<Movie> instantiateMovie(const std::shared_ptr<const MovieDescription>&, const MovieHost&);

  MovieLibrary(std::shared_ptr<const MovieDescription> parsed, const MovieHost& host);
  DisplayPtr build(const NodeDescription& node) const;
  // Binds the clips below `top` and enters their first frames; `topKey` is the key `top` binds under.
  void bind(const DisplayPtr& top, const std::string& topKey) const;
  void traceWrongType(const std::string& symbol, const DisplayObject& made) const;

  std::shared_ptr<const MovieDescription> parsed_;
  MovieHost host_;
  // Every tree create() handed out, so that unloading also releases their logic.
  mutable std::vector<std::weak_ptr<DisplayObject>> made_;
  mutable bool closed_ = false;
};

class Movie {
 public:
  ~Movie();  // unloads
  Movie(const Movie&) = delete;
  Movie& operator=(const Movie&) = delete;

  ClipPtr root() const { return root_; }
  const MovieLibrary& library() const { return library_; }
  const std::string& className() const;
  const std::string& key() const;
  double frameRate() const;
  double width() const;  // authored size (informational)
  double height() const;
  // The parsed description, to instantiate another copy.
  const std::shared_ptr<const MovieDescription>& parsed() const { return parsed_; }

  // Stops every timeline, releases every clip's logic (parents first, so its Subscriptions undo what it
  // registered), clears frame scripts and removes every listener left on the movie's nodes (also ones
  // the host added) in the root's tree and in every tree the library made. It does not remove the root
  // from its parent: that is the caller's. Idempotent; library().create() answers nullptr afterwards.
  void unload();
  bool unloaded() const { return unloaded_; }

 private:
  friend std::shared_ptr<Movie> instantiateMovie(const std::shared_ptr<const MovieDescription>&, const MovieHost&);
  Movie(const std::shared_ptr<const MovieDescription>& parsed, const MovieHost& host);

  std::shared_ptr<const MovieDescription> parsed_;
  MovieLibrary library_;
  ClipPtr root_;
  bool unloaded_ = false;
};

// Builds the root tree, binds the document class and every clip class, enters first frames. nullptr
// (and a trace line) when there is nothing parsed.
std::shared_ptr<Movie> instantiateMovie(const std::shared_ptr<const MovieDescription>& parsed, const MovieHost& host);

// Synchronous read + parse + instantiate, for start-up and tools. nullptr with `error` set on failure.
std::shared_ptr<Movie> loadMovieFile(const std::string& path, const MovieHost& host, std::string* error = nullptr);

}  // namespace frk
