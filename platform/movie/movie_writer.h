#pragma once
// MovieFile to movie file text. Whatever the writer emits reads back: it checks its own output with the
// reader before handing it out, so a tree the format cannot hold (a bitmap, a frame beyond the timeline,
// a non-finite number) is an error here rather than a broken file later.

#include <string>

#include "platform/movie/movie_file.h"

namespace frk {

// The file's text; empty on error, with the reason in `error`.
std::string serializeMovie(const MovieFile& movie, std::string* error = nullptr);

// Atomic: writes a temporary file beside `path`, flushes it to disk and renames it over `path`, making
// missing parent folders first. On failure `path` is untouched and no temporary file is left.
bool writeMovieFile(const std::string& path, const MovieFile& movie, std::string* error = nullptr);

}  // namespace frk
