#include "platform/movie/movie_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/movie/bounded_json.h"
#include "platform/movie/description_reader.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/movie_description.h"
#include "platform/movie/read_error.h"

namespace frk {

namespace {

using json = nlohmann::json;
namespace mf = movie_format;
using movie_read::Invalid;
using movie_read::quote;
using movie_read::reject;

std::string kindOf(const json& v) {
  if (v.is_number_float()) return "a fraction";
  if (v.is_number()) return "a number";
  return std::string("a ") + v.type_name();
}

void checkFormatAndVersion(const json& doc) {
  if (!doc.is_object()) reject("not a movie file: the top level is not a JSON object");
  const auto format = doc.find("format");
  if (format == doc.end()) reject("not a movie file: no \"format\" field");
  if (!format->is_string() || format->get_ref<const std::string&>() != mf::kFormatTag)
    reject("not a movie file: format is " + (format->is_string() ? quote(format->get<std::string>()) : kindOf(*format)) +
           ", expected \"" + mf::kFormatTag + "\"");
  const auto version = doc.find("version");
  if (version == doc.end()) reject("version: missing");
  if (!version->is_number_integer()) reject("version: expected an integer, got " + kindOf(*version));
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() != std::uint64_t(kMovieFormatVersion)
                                    : version->get<std::int64_t>() != kMovieFormatVersion) {
    const bool newer = version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kMovieFormatVersion);
    reject("unsupported version " + version->dump() + ": this build reads version " +
           std::to_string(kMovieFormatVersion) + (newer ? " (the file is newer)" : " (the file is older)"));
  }
}

// A file may be wrong in several ways at once. It reports, in this order: text that is not well-formed
// or bounded JSON; then not being a movie file of this version; then the first problem with its content.
// The single pass stops at whichever it meets first in file order, so a refused file is looked at again
// for the first two (only refused files pay for this).
std::string firstProblem(std::string_view bytes, std::string contentProblem) {
  json doc;
  std::string error;
  if (!parseBoundedJson(bytes, JsonLimits{mf::kMaxJsonDepth, mf::kMaxJsonValues}, doc, error)) return error;
  try {
    checkFormatAndVersion(doc);
  } catch (const Invalid& e) {
    return e.message;
  }
  return contentProblem;
}

}  // namespace

ParseResult parseMovie(std::string_view bytes) {
  if (bytes.size() > mf::kMaxFileBytes)
    return {nullptr, "too large: " + std::to_string(bytes.size()) + " bytes (the limit is 64 MiB)"};
  try {
    auto movie = std::make_shared<MovieDescription>();
    std::string error;
    if (readDescription(bytes, *movie, error)) return {std::move(movie), {}};
    movie.reset();
    return {nullptr, firstProblem(bytes, std::move(error))};
  } catch (const std::bad_alloc&) {
    return {nullptr, "out of memory while reading the movie"};
  } catch (const std::exception& e) {
    return {nullptr, std::string("unreadable: ") + e.what()};
  }
}

bool readMovieBytes(const std::string& path, std::string& out, std::string* error, const ReadProgress& progress) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string message) {
    out.clear();
    if (error) *error = path + ": " + message;
    return false;
  };
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return fail("no such movie file");
  if (!fs::is_regular_file(status)) return fail("not a regular file");
  const std::uint64_t size = fs::file_size(path, ec);
  if (ec) return fail("cannot read its size: " + ec.message());
  if (size > mf::kMaxFileBytes)
    return fail("too large: " + std::to_string(size) + " bytes (the limit is 64 MiB)");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open it");
  try {
    out.assign(size, '\0');
  } catch (const std::bad_alloc&) {
    return fail("out of memory for " + std::to_string(size) + " bytes");
  }
  constexpr std::uint64_t kChunk = 1 << 20;
  std::uint64_t done = 0;
  while (done < size) {
    const std::uint64_t n = std::min(kChunk, size - done);
    in.read(out.data() + done, static_cast<std::streamsize>(n));
    if (static_cast<std::uint64_t>(in.gcount()) != n) return fail("read error after " + std::to_string(done) + " bytes");
    done += n;
    if (progress) progress(done, size);
  }
  if (size == 0 && progress) progress(0, 0);
  // A file that grew while being read would be cut short silently; refuse it instead.
  if (in.peek() != std::char_traits<char>::eof()) return fail("the file changed while it was read");
  return true;
}

ParseResult readMovieFile(const std::string& path, const ReadProgress& progress) {
  std::string bytes, error;
  if (!readMovieBytes(path, bytes, &error, progress)) return {nullptr, error};
  ParseResult r = parseMovie(bytes);
  if (!r.description) r.error = path + ": " + r.error;
  return r;
}

}  // namespace frk
