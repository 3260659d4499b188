#pragma once
// What the movie writer's object writers share in one pass over a tree: the JSON text being written,
// the node count, and how a value the format cannot hold is refused. Each kind of object has its own
// writer (write_nodes.h, write_paints.h, write_timelines.h, write_text.h); movie_writer.cpp drives them
// from the top level.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/movie/json_text.h"
#include "platform/movie/movie_fields.h"
#include "platform/movie/movie_numbers.h"

namespace frk::movie_write {

// Thrown at the first value the format cannot hold; serializeMovie turns it into its error.
struct Unwritable {
  std::string message;
};

[[noreturn]] void refuse(std::string message);

// `where`.`key`, for messages.
std::string place(const std::string& where, std::string_view key);
// `v`, refused at `where` when it is not finite.
double finite(double v, const std::string& where);
// "#AARRGGBB".
std::string colorText(std::uint32_t argb);

// The file's name of an enumerated value.
template <class E, std::size_t N>
std::string valueName(const movie_fields::Named<E> (&names)[N], E value) {
  return std::string(movie_fields::nameOf(names, value));
}

class WritePass {
 public:
  JsonText& out() { return out_; }
  std::string take() { return out_.take(); }

  // A number member, left out when its rounded value is its default.
  void number(const std::string& where, std::string_view key, double v, double def, NumberPrecision p);
  // One more display node, the one at `where`; refused past the format's limit.
  void countNode(const std::string& where);

 private:
  JsonText out_;
  std::size_t nodes_ = 0;
};

}  // namespace frk::movie_write
