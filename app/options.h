#pragma once
// Command-line options of the app binary (window and headless alike).

#include <filesystem>
#include <optional>
#include <string>

#include "themes/design_size.h"

namespace frk::app {

struct Options {
  bool help = false;  // --help: print the usage and do nothing else
  bool headless = false;
  std::filesystem::path dataDir;
  // --screen: by default the screen the art is drawn for.
  int screenWidth = theme::kDesignSize.width;
  int screenHeight = theme::kDesignSize.height;
  std::string lang;  // empty: from the environment, else "en"
  std::string cpu = "ARM";
  std::optional<std::filesystem::path> config;
  std::optional<std::filesystem::path> movie;
  std::optional<std::filesystem::path> script;
  std::filesystem::path assetsDir;
  // Headless: how long (real time) each frame waits at most for network transfers under way.
  double netWaitMs = 5000;
  int windowWidth = 540;
  int windowHeight = 960;
};

// Returns nullopt and writes a message to `error` on bad arguments.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();
// The language code of the environment (LANG, LC_ALL...): "fr_FR.UTF-8" -> "fr", "zh_TW" -> "zh-TW".
std::string environmentLanguage();

}  // namespace frk::app
