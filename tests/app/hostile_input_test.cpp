// Settings files, scripts and command lines that are wrong in ways that once crashed, hung or ran out of
// memory: each is refused with a message that names what is wrong, in good time.
#include "tests/app/driver_rig.h"

#include <sys/stat.h>

#include <cstdio>

using namespace frk;
using namespace frk::app_test;

namespace {

// Starts the app with `config` as its settings file; the start's error, "" when it started.
std::string startWith(const std::string& config) {
  const auto dir = freshDir("config");
  writeText(dir / "config.json", config);
  app::Options o;
  o.headless = true;
  o.dataDir = dir / "data";
  o.assetsDir = FRK_ASSETS_DIR;
  o.lang = "en";
  o.config = dir / "config.json";
  app::Runtime rt(o);
  std::string error;
  return rt.start(error) ? std::string() : error;
}

// Runs the real binary; its exit code, and what it wrote to stdout and stderr in `output`.
int runBinaryCapturing(const std::string& args, std::string& output) {
  const std::string cmd = std::string(FRK_BINARY) + " " + args + " 2>&1";
  output.clear();
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path sparseFile(const std::filesystem::path& p, std::uintmax_t size) {
  writeText(p, "#");
  std::filesystem::resize_file(p, size);
  return p;
}

std::filesystem::path fifo(const std::filesystem::path& p) {
  ::mkfifo(p.c_str(), 0600);
  return p;
}

}  // namespace

// Files no reader could finish (never-ending, or too large to be meant) are refused before reading.
TEST(HostileFiles, ScriptsAndSettingsPastTheirCapsOrNotRegularFilesAreRefused) {
  const auto dir = freshDir("files");
  writeText(dir / "good.txt", "wait 20\n");
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  const std::string base = "--headless --data-dir " + (dir / "data").string() + " --movie " + movie;
  struct Case {
    std::string args;
    const char* message;
  };
  for (const Case& c :
       {Case{"--script " + fifo(dir / "pipe.txt").string(), "not a regular file"},
        Case{"--script " + sparseFile(dir / "huge.txt", app::HeadlessDriver::kMaxScriptBytes + 1).string(),
             "larger than"},
        Case{"--script " + (dir / "good.txt").string() + " --config " + fifo(dir / "pipe.json").string(),
             "not a regular file"},
        Case{"--script " + (dir / "good.txt").string() + " --config " +
                 sparseFile(dir / "huge.json", Settings::kMaxFileBytes + 1).string(),
             "larger than"}}) {
    std::string output;
    EXPECT_EQ(runBinaryCapturing(base + " " + c.args, output), 2) << c.args;
    EXPECT_NE(output.find(c.message), std::string::npos) << c.args << ": " << output;
  }
}

TEST(HostileSettings, PromotedAppsOfTheWrongShapeAreRefusedWithTheKeyAndTheReason) {
  struct Case {
    const char* row;  // after a good one
    const char* reason;
  };
  const std::string good = R"({"icon":"a.png","title":"A","link":"https://a.example/"})";
  auto withRows = [](const std::string& rows) { return R"({"promo":{"apps":[)" + rows + "]}}"; };
  for (const Case& c : {Case{R"({"icon":7,"title":"A","link":"x"})", "[1] icon: expected a string, got number"},
                        Case{R"({"icon":"a.png","title":null,"link":"x"})", "[1] title: expected a string, got null"},
                        Case{R"({"icon":"a.png","title":"A"})", "[1] no \"link\""},
                        Case{"12", "[1] expected an object, got number"},
                        Case{R"({"icon":"a.png","title":"A","link":"x","extra":1})", "[1] unknown field \"extra\""},
                        Case{R"({"icon":"../../etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"},
                        Case{R"({"icon":"/etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"}}) {
    const std::string error = startWith(withRows(good + "," + c.row));
    EXPECT_NE(error.find("\"promo.apps\" (" + std::string(c.reason)), std::string::npos) << c.row << ": " << error;
  }
  EXPECT_EQ(startWith(withRows(good)), "");
}
