#pragma once
// The headless driver's script: one command a line, '#' starts a comment. A malformed line is an error
// that names its line number.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace frk::app {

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

using Command = std::variant<Wait, Tap, TapName, DoubleTap, Drag, Pinch, Back, Deactivate, Activate, DismissAd, Screenshot, Dump, Quit>;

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

}  // namespace frk::app
