#pragma once
// Movie file bytes to a validated MovieDescription. Pure parsing and checking, no display objects, so it is
// safe on a worker thread. Every refusal names the place in the file: "root.children[3].parts[0].path:
// 5 coordinates, the ops need 6"; a file with several problems reports broken JSON first, then not being
// a movie file of this version, then the first bad content. docs/movie-format.md lists what is accepted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace frk {

struct MovieDescription;

struct ParseResult {
  std::shared_ptr<const MovieDescription> description;  // null on error
  std::string error;                                    // empty on success
};

ParseResult parseMovie(std::string_view bytes);

using ReadProgress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

// Reads a whole movie file, refusing a missing file, anything that is not a regular file (a folder, a
// FIFO, a device: never waited on) and anything over the size limit before reading it. `progress` (optional) hears the
// byte count after each chunk; the last call has loaded == total. Safe on a worker thread.
bool readMovieBytes(const std::string& path, std::string& out, std::string* error, const ReadProgress& progress = {});

// readMovieBytes, then parseMovie; errors start with the path.
ParseResult readMovieFile(const std::string& path, const ReadProgress& progress = {});

}  // namespace frk
