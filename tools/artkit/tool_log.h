#pragma once
// The art toolkit's warnings about what it is asked to draw (an item number below 1, an unknown category
// word). The toolkit runs in the art generator and in tests, never inside a run of the app, so there is
// no run's log to write to: the lines go to stderr (silenced by FRK_QUIET=1, as the tests run), and
// nothing redirects them.

#include <string_view>

namespace frk::art {

void warn(std::string_view line);

}  // namespace frk::art
