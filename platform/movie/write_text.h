#pragma once
// The movie writer's part for text: a text node's own members and its format object.

#include <string>

#include "platform/display/text_field.h"
#include "platform/movie/write_pass.h"

namespace frk::movie_write {

class TextWriter {
 public:
  explicit TextWriter(WritePass& pass) : pass_(pass) {}

  // The text node `t`'s own members (from text to selectable), each left out at its default.
  void nodeMembers(const TextField& t, const std::string& where);

 private:
  void format(const TextFormat& f, const std::string& where);

  WritePass& pass_;
};

}  // namespace frk::movie_write
