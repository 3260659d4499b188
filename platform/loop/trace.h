#pragma once
// The debug log: one plain line per event. Never shown to the player. The app points the sink at
// log/trace.log; until then lines go to stderr (silenced by FRK_QUIET=1, as the tests run).

#include <functional>
#include <string>
#include <string_view>

namespace frk {

void trace(std::string_view line);
// Outside text (a path, an archive entry's name) for a trace line: in double quotes, every control
// character shown as '?', so it can never forge or break a line.
std::string quotedForTrace(std::string_view text);
using TraceSink = std::function<void(std::string_view)>;
// Replaces the sink; an empty one restores the stderr default. Returns the previous sink.
TraceSink setTraceSink(TraceSink sink);

}  // namespace frk
