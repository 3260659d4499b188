#pragma once
// The movie writer's part for what shapes are drawn with: a shape's parts, each a path with the paints
// that fill and stroke it, and the gradient stops of a paint.

#include <string>

#include "platform/display/shape.h"
#include "platform/movie/write_pass.h"

namespace frk::movie_write {

class PaintWriter {
 public:
  explicit PaintWriter(WritePass& pass) : pass_(pass) {}

  // The shape `s`'s parts member, left out when it has none.
  void parts(const Shape& s, const std::string& where);

 private:
  void path(const Path& p, const std::string& where);
  void paint(const Paint& p, const std::string& where);

  WritePass& pass_;
};

}  // namespace frk::movie_write
