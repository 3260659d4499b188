#pragma once
// Runs the app without a window, from a script, on the virtual clock: every run of the same script on
// the same data folder gives the same result.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/app_feed.h"

namespace frk::app {

class Runtime;
struct ScriptLine;

class HeadlessDriver {
 public:
  static constexpr double kTapMs = 50;
  static constexpr double kDoubleTapGapMs = 150;
  static constexpr int kPinchSteps = 10;
  static constexpr double kPinchSpan = 200;  // distance between the two fingers when a pinch starts
  // A script file past this is refused rather than read.
  static constexpr std::size_t kMaxScriptBytes = std::size_t(16) << 20;

  explicit HeadlessDriver(Runtime& runtime);
  // Runs the script file; returns the process exit code.
  int run(const std::string& scriptPath);
  // Runs script text (what a file holds); returns the exit code a run would end with: 0 when the script
  // ran to its end, the app's own code when it quit, 2 for a malformed line, 3 for a failed command.
  int runText(const std::string& text, const std::string& source = "script");

 private:
  bool execute(const ScriptLine& line);
  void tap(double x, double y);
  // `file` under the data folder, its folder made; nullopt with the reason when it would lead outside.
  std::optional<std::filesystem::path> outputPath(const std::string& file, std::string& why) const;
  bool writeScreenshot(const std::string& file, std::string& why);
  bool writeDump(const std::string& file, std::string& why);
  void frame();

  Runtime& rt_;
  AppFeed feed_;  // what the script's fingers, keys and lifecycle mean to the app
};

}  // namespace frk::app
