#pragma once
// Runs the app in-process or as the real binary on a fresh data folder, the way the headless driver is
// used from the command line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless_driver.h"
#include "app/runtime.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

namespace frk::app_test {

inline std::filesystem::path freshDir(const std::string& tag) { return testing::scratchDir(tag); }

using test::readText;
using test::writeText;

inline std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& p) {
  std::vector<nlohmann::json> out;
  std::istringstream in(readText(p));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The first node in a dump with this name (depth-first), or null.
inline const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  for (const auto& c : node["children"])
    if (auto* hit = findNode(c, name)) return hit;
  return nullptr;
}

// Runs the real binary; returns its exit code.
inline int runBinary(const std::string& args) {
  const std::string cmd = std::string(FRK_BINARY) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One run in-process: options as the command line gives them, assets from the build; `prepare` sees the
// runtime before the script runs (a test's write fault, say).
struct AppRun {
  std::filesystem::path dir;
  int exitCode = -1;
  std::string error;

  AppRun(const std::string& script, app::Options o = {}, const std::function<void(app::Runtime&)>& prepare = {})
      : dir(freshDir("run")) {
    o.headless = true;
    o.dataDir = dir;
    o.assetsDir = FRK_ASSETS_DIR;
    if (o.lang.empty()) o.lang = "en";
    writeText(dir / "script.txt", script);
    app::Runtime rt(o);
    if (!rt.start(error)) return;
    if (prepare) prepare(rt);
    exitCode = app::HeadlessDriver(rt).run((dir / "script.txt").string());
  }
  nlohmann::json dump(const std::string& file) const { return nlohmann::json::parse(readText(dir / file)); }
};

}  // namespace frk::app_test
