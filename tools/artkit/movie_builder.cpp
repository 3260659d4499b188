/*
 * Gathers a movie's root clip, symbols and settings in one MovieFile, which is then read or moved
 * out and written to disk. After take() the builder has given up its contents and should not be
 * used further.
 */
#include "tools/artkit/movie_builder.h"

#include "platform/movie/movie_writer.h"
#include "tools/artkit/tool_log.h"

namespace frk::art {

MovieBuilder::MovieBuilder(double width, double height, std::string className, std::string key, int frames) {
  movie_.className = std::move(className);
  movie_.key = std::move(key);
  movie_.width = width;
  movie_.height = height;
  movie_.root = Clip::create(frames);
  movie_.root->setName("root");
  if (!movie_.className.empty()) movie_.root->setClassName(movie_.className);
}

DisplayObject& MovieBuilder::add(DisplayPtr child) {
  // Taken before the move, which leaves `child` empty.
  DisplayObject& ref = *child;
  movie_.root->addChild(std::move(child));
  return ref;
}

DisplayObject& MovieBuilder::add(DisplayPtr child, double x, double y) {
  DisplayObject& ref = add(std::move(child));
  ref.setPosition(x, y);
  return ref;
}

void MovieBuilder::addSymbol(const std::string& name, DisplayPtr art) { movie_.symbols[name] = std::move(art); }

bool writeMovie(const std::string& path, const MovieFile& movie, std::string* error) {
  std::string why;
  if (writeMovieFile(path, movie, &why)) return true;
  // The warning is logged even when the caller passes no `error`.
  warn("artkit: could not write " + path + ": " + why);
  if (error) *error = why;
  return false;
}

}  // namespace frk::art
