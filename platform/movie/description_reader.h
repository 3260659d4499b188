#pragma once
// The movie reader's one pass over a file's text: nlohmann's SAX events go straight into a
// MovieDescription, each member checked as it arrives and each object checked as it closes, without a
// JSON DOM in between. docs/movie-format.md lists what is accepted.

#include <string>
#include <string_view>

#include "platform/movie/movie_description.h"

namespace frk {

// True when `text` is a movie this build reads; `out` then holds it. Otherwise `error` names the first
// problem met in file order (parseMovie decides which problem a file with several reports).
bool readDescription(std::string_view text, MovieDescription& out, std::string& error);

}  // namespace frk
