// What `make run` hands the app: the local pack server's settings file, unless the arguments bring a
// --config of their own, which then takes its place. Stand-ins for the two programs record how they
// were started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

using frk::test::readText;
using frk::test::writeText;

namespace {

void writeProgram(const std::filesystem::path& p, const std::string& body) {
  writeText(p, "#!/usr/bin/env bash\n" + body);
  std::filesystem::permissions(p, std::filesystem::perms::owner_all);
}

// Runs the script over a build folder of stand-ins; the app's arguments, one a line ("" if it did not
// run), and whether the server was started.
struct MakeRun {
  std::string appArgs;
  bool serverStarted = false;
  int exitCode = -1;

  explicit MakeRun(const std::string& args) {
    const auto build = frk::testing::scratchDir("makerun");
    writeProgram(build / "frockora", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/app-args\"\n");
    writeProgram(build / "frockora-packsrv",
                 "touch \"$(dirname \"$0\")/server-started\"\n"
                 "echo 'listening on http://127.0.0.1:9'\n"
                 "exec sleep 30\n");
    const std::string cmd = "bash " + std::string(FRK_SOURCE_DIR) + "/tools/run-with-pack-server " + build.string() +
                            " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::filesystem::exists(build / "app-args")) appArgs = readText(build / "app-args");
    serverStarted = std::filesystem::exists(build / "server-started");
    // The server's settings file, as the app is given it.
    const std::string own = (build / "run" / "packs-local.json").string();
    for (std::size_t at; (at = appArgs.find(own)) != std::string::npos;) appArgs.replace(at, own.size(), "OWN");
  }
};

TEST(MakeRun, AConfigAmongTheArgumentsTakesThePlaceOfTheServersSettings) {
  struct Case {
    const char* args;
    const char* appArgs;
    bool server;
  };
  for (const Case& c : {Case{"", "--config\nOWN\n", true}, Case{"--lang fr", "--config\nOWN\n--lang\nfr\n", true},
                        Case{"--lang fr --config /tmp/mine.json", "--lang\nfr\n--config\n/tmp/mine.json\n", false},
                        Case{"--config /tmp/mine.json", "--config\n/tmp/mine.json\n", false}}) {
    const MakeRun run(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args;
    EXPECT_EQ(run.appArgs, c.appArgs) << c.args;
    EXPECT_EQ(run.serverStarted, c.server) << c.args;
  }
}

}  // namespace
