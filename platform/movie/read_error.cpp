/*
 * Builds and throws the reader's refusals, and formats the values quoted in them.
 */
#include "platform/movie/read_error.h"

#include <sstream>

namespace frk::movie_read {

void reject(std::string message) { throw Invalid{std::move(message)}; }

std::string quote(const std::string& s) {
  constexpr std::size_t kShown = 40;
  if (s.size() <= kShown) return "\"" + s + "\"";
  // With a three-byte character at bytes 39 to 41, n steps back from 40 to 39 and the character is
  // left out whole.
  std::size_t n = kShown;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 sequence
  return "\"" + s.substr(0, n) + "...\"";
}

std::string show(double v) {
  std::ostringstream o;
  o.precision(10);
  o << v;
  return o.str();
}

}  // namespace frk::movie_read
