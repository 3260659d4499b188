#pragma once
// Putting a movie file together: a root clip of a given size, its document class and key, library
// symbols, and writing it out (atomically, folders made as needed).

#include <string>

#include "platform/movie/movie_file.h"

namespace frk::art {

class MovieBuilder {
 public:
  // A root clip of `frames` frames; `className` and `key` name the compiled-in logic (may be empty).
  MovieBuilder(double width, double height, std::string className = {}, std::string key = {}, int frames = 1);

  Clip& root() { return *movie_.root; }
  // Adds a child to the root, on top; returns it for further placing.
  DisplayObject& add(DisplayPtr child);
  DisplayObject& add(DisplayPtr child, double x, double y);
  // A library symbol instantiated by name at run time.
  void addSymbol(const std::string& name, DisplayPtr art);
  void setFrameRate(double fps) { movie_.frameRate = fps; }

  const MovieFile& movie() const { return movie_; }
  MovieFile take() { return std::move(movie_); }

 private:
  MovieFile movie_;
};

// Writes `movie` to `path`; false with the reason in `error` (also a warning, see tool_log.h).
bool writeMovie(const std::string& path, const MovieFile& movie, std::string* error = nullptr);

}  // namespace frk::art
