#pragma once
// The headless driver's script: one command a line, '#' starts a comment. A malformed line is an error
// that names its line number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frk::app {

// The longest a `wait` or a `drag` may take: one hour of virtual time. Longer is a malformed line.
inline constexpr double kMaxDurationMs = 3'600'000;

// clang-format off
struct Wait { double ms; };
struct Tap { double x, y; };
struct TapName { std::string name; };
struct DoubleTap { double x, y; };
struct Drag { double x1, y1, x2, y2, ms; };
struct Pinch { double x, y, factor; };
struct Back {};
struct Deactivate {};
struct Activate {};
struct DismissAd {};
struct Screenshot { std::string file; };
struct Dump { std::string file; };
struct Quit {};
// clang-format on

using Command = std::variant<Wait, Tap, TapName, DoubleTap, Drag, Pinch, Back, Deactivate, Activate, DismissAd,
                             Screenshot, Dump, Quit>;

struct ScriptLine {
  int number;
  Command command;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::optional<int> errorLine;
  std::string error;
};

ParsedScript parseScript(const std::string& text);

// Script text quoted for a message: control bytes escaped (\x1b), and cut after kShownBytes bytes, so a
// hostile line can neither flood the output nor drive the terminal.
inline constexpr std::size_t kShownBytes = 64;
std::string shownText(std::string_view text);

}  // namespace frk::app
