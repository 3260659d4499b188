#include "platform/movie/movie_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/movie/description_reader.h"
#include "platform/movie/movie_description.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/read_error.h"
#include "platform/services/bounded_json.h"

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
    reject("not a movie file: format is " +
           (format->is_string() ? quote(format->get<std::string>()) : kindOf(*format)) + ", expected \"" +
           mf::kFormatTag + "\"");
  const auto version = doc.find("version");
  if (version == doc.end()) reject("version: missing");
  if (!version->is_number_integer()) reject("version: expected an integer, got " + kindOf(*version));
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() != std::uint64_t(kMovieFormatVersion)
                                    : version->get<std::int64_t>() != kMovieFormatVersion) {
    const bool newer =
        version->is_number_unsigned() && version->get<std::uint64_t>() > std::uint64_t(kMovieFormatVersion);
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
  auto fail = [&](const std::string& message) {
    out.clear();
    if (error) *error = path + ": " + message;
    return false;
  };
  // Opened without blocking and looked at through the descriptor, so that what is read is what was
  // checked: a FIFO or a device is refused, never waited on.
  struct Fd {
    int fd;
    ~Fd() {
      if (fd >= 0) ::close(fd);
    }
  } f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail("no such movie file");
    return fail(std::string("cannot open it: ") + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return fail(std::string("cannot read its size: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  const std::uint64_t size = std::uint64_t(st.st_size);
  if (size > mf::kMaxFileBytes) return fail("too large: " + std::to_string(size) + " bytes (the limit is 64 MiB)");
  try {
    out.assign(size, '\0');
  } catch (const std::bad_alloc&) {
    return fail("out of memory for " + std::to_string(size) + " bytes");
  }
  constexpr std::uint64_t kChunk = 1 << 20;
  std::uint64_t done = 0;
  while (done < size) {
    const std::uint64_t n = std::min(kChunk, size - done);
    const ssize_t r = ::read(f.fd, out.data() + done, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return fail("read error after " + std::to_string(done) + " bytes");
    done += std::uint64_t(r);
    if (progress) progress(done, size);
  }
  if (size == 0 && progress) progress(0, 0);
  // A file that grew while being read would be cut short silently; refuse it instead.
  char extra = 0;
  if (::read(f.fd, &extra, 1) > 0) return fail("the file changed while it was read");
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
