#pragma once
// How the movie reader refuses a file: one exception type carrying the message, thrown at the first
// problem and turned into ParseResult::error by parseMovie, plus the helpers that word those messages.

#include <string>

namespace frk::movie_read {

struct Invalid {
  std::string message;
};

[[noreturn]] void reject(std::string message);

// A value quoted in an error, cut short so a hostile string cannot flood the message.
std::string quote(const std::string& s);
// A number in an error, with up to 10 significant digits.
std::string show(double v);

}  // namespace frk::movie_read
