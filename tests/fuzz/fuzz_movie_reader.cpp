// Feeds arbitrary bytes to the movie reader. Beyond "no crash, no sanitizer report", every accepted
// movie must instantiate, write back out (unless the expanded trees pass a size limit) and then be a
// fixed point: reading and writing the written text again gives the same text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"

namespace {

frk::MovieFile toFile(const frk::Movie& movie) {
  frk::MovieFile f;
  f.className = movie.className();
  f.key = movie.key();
  f.width = movie.width();
  f.height = movie.height();
  f.frameRate = movie.frameRate();
  for (const auto& name : movie.library().symbolNames()) f.symbols[name] = movie.library().create(name);
  f.root = movie.root();
  return f;
}

bool sizeLimit(const std::string& error) {
  return error.find("more than") != std::string::npos || error.find("too many JSON values") != std::string::npos ||
         error.find("over the 64 MiB limit") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    frk::setTraceSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;

  const frk::ParseResult parsed = frk::parseMovie(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.description) {
    if (parsed.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const frk::LogicRegistry registry;
  auto movie = frk::instantiateMovie(parsed.description, registry);
  if (!movie || !movie->root()) std::abort();

  std::string error;
  const std::string text = frk::serializeMovie(toFile(*movie), &error);
  if (text.empty()) {
    if (!sizeLimit(error)) std::abort();  // the writer refused what the reader accepted
    return 0;
  }
  auto again = frk::instantiateMovie(frk::parseMovie(text).description, registry);
  if (!again || frk::serializeMovie(toFile(*again)) != text) std::abort();
  return 0;
}
