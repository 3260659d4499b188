// Settings files, scripts and command lines that are wrong in ways that once crashed, hung or ran out of
// memory: each is refused with a message that names what is wrong, in good time.
#include "tests/app/driver_rig.h"

#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include "tests/support/deep_json.h"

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
  // The runtime lives until this function returns, so each call starts and tears down an app of
  // its own, and a test can try many settings in a row.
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
  // Reads to the end of the pipe before pclose, which waits for the process: a child with more
  // output than the pipe holds would otherwise block on its write. Appending by count keeps zero
  // bytes in the output.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
  const int status = ::pclose(p);
  // A run ended by a signal, such as a crash, gives -1, as does a failed popen. No expected exit
  // code is -1, so both fail the caller's check.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes a file of the given size cheaply: resize_file extends it with zeros, which on file systems
// with holes take up no disk space. Returns the path so that a case can create the file while
// building its arguments.
std::filesystem::path sparseFile(const std::filesystem::path& p, std::uintmax_t size) {
  writeText(p, "#");
  std::filesystem::resize_file(p, size);
  return p;
}

// Opening a FIFO for reading normally blocks until somebody opens it for writing, and nobody does
// here. An app that opened the path before checking its kind would hang the test.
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
  // The files come into being while this list is built, before the first run. The large ones are
  // one byte past their caps, the smallest size that must be refused. The settings cases pass a
  // good script, so the refusal has to come from the settings file.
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
  // This row goes first in each list, so the bad row is at index 1 and the "[1]" in the messages
  // shows that the index is the row's position, counted from 0.
  const std::string good = R"({"icon":"a.png","title":"A","link":"https://a.example/"})";
  auto withRows = [](const std::string& rows) { return R"({"promo":{"apps":[)" + rows + "]}}"; };
  const Case cases[] = {
      {R"({"icon":7,"title":"A","link":"x"})", "[1] icon: expected a string, got number"},
      {R"({"icon":"a.png","title":null,"link":"x"})", "[1] title: expected a string, got null"},
      {R"({"icon":"a.png","title":"A"})", "[1] no \"link\""},
      {"12", "[1] expected an object, got number"},
      {R"({"icon":"a.png","title":"A","link":"x","extra":1})", "[1] unknown field \"extra\""},
      {R"({"icon":"../../etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"},
      {R"({"icon":"/etc/passwd","title":"A","link":"x"})", "[1] icon: must name a file inside"},
  };
  for (const Case& c : cases) {
    const std::string error = startWith(withRows(good + "," + c.row));
    // Matches the key, the opening bracket and the reason as one piece, for example "promo.apps"
    // ([1] no "link", so a reason reported under another key would fail.
    EXPECT_NE(error.find("\"promo.apps\" (" + std::string(c.reason)), std::string::npos) << c.row << ": " << error;
  }
  // The counterpart of the refusals: the good row alone must start, which shows that the errors
  // above come from the second row.
  EXPECT_EQ(startWith(withRows(good)), "");
}

// A settings file nested a hundred thousand levels deep once overflowed the stack at start-up.
TEST(HostileSettings, ValuesNestedTooDeepAreRefusedAtStartUpWithTheKeyAndTheReason) {
  const std::string deep = test::deepArraysText();
  for (const std::string& config :
       {R"({"promo": {"apps": )" + deep + "}}", R"({"ads.outcomes": {"banner": )" + deep + "}}"}) {
    const std::string error = startWith(config);
    // The trailing bracket requires the path to lead into the nested array and not stop at the
    // setting's name. In the second config, "banner" is a member of the value of ads.outcomes and
    // still has to appear in the path.
    const std::string key = config.find("promo") != std::string::npos ? "promo.apps[" : "ads.outcomes.banner[";
    EXPECT_NE(error.find(key), std::string::npos) << error;
    EXPECT_NE(error.find("JSON nested deeper than 64 levels"), std::string::npos) << error;
  }
}

// Paths of the wrong kind, and outputs that would land outside the data folder through a symlink, are
// refused with a message and a non-zero exit, and nothing is written outside.
TEST(HostilePaths, WrongKindsOfPathAndSymlinksOutOfTheDataFolderAreRefused) {
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  struct Case {
    const char* name;
    // Lays out `data` (and `outside`, a folder beside it); returns the arguments after --headless.
    std::function<std::string(const std::filesystem::path& data, const std::filesystem::path& outside)> setUp;
    int exitCode;
    const char* message;
  };
  // The script is written beside the data folder, not in it, so this helper leaves `data` as the
  // case set it up, even when it is absent or meant to be wrong.
  auto script = [](const std::filesystem::path& data, const std::string& text) {
    writeText(data.parent_path() / "script.txt", text);
    return " --script " + (data.parent_path() / "script.txt").string();
  };
  // Creates the folders above the link but not the link's own name, which must be free for
  // create_symlink. For "deep/dumps" that makes data/deep a real folder with the link one step
  // down, so a check of the first path component alone would miss it.
  auto linkOut = [](const std::filesystem::path& data, const std::filesystem::path& outside, const char* rel) {
    std::filesystem::create_directories((data / rel).parent_path());
    std::filesystem::create_symlink(outside, data / rel);
  };
  // The expected code tells when the refusal comes: 2 where the run can't be set up (a wrong
  // script path, data folder, log, stores or gallery), 3 where the script is already running and
  // one of its outputs is refused.
  const Case cases[] = {
      {"ScriptIsAFolder",
       [](const auto& data, const auto& outside) {
         return " --data-dir " + data.string() + " --script " + outside.string();
       },
       2, "a folder, not a file"},
      {"DataDirIsAFile",
       [&](const auto& data, const auto&) {
         writeText(data.parent_path() / "file", "x");
         return " --data-dir " + (data.parent_path() / "file").string() + script(data, "wait 10\n");
       },
       2, "is not a folder"},
      {"LogLeadsOut",
       [&](const auto& data, const auto& outside) {
         linkOut(data, outside, "log");
         return " --data-dir " + data.string() + script(data, "wait 10\n");
       },
       2, "log is refused: a symlink along it leads outside"},
      {"StoresLeadOut",
       [&](const auto& data, const auto& outside) {
         linkOut(data, outside, "stores");
         return " --data-dir " + data.string() + script(data, "wait 10\n");
       },
       2, "stores is refused"},
      {"GalleryLeadsOut",
       [&](const auto& data, const auto& outside) {
         linkOut(data, outside, "gallery");
         return " --data-dir " + data.string() + script(data, "wait 10\n");
       },
       2, "gallery is refused"},
      {"TraceLogLeadsOut",
       [&](const auto& data, const auto& outside) {
         // The log folder is real here and the last component is the link, so the file itself must
         // be checked as well as the folders. The target exists and is empty, so any trace text
         // that got through would show up as a size above zero in the final loop.
         writeText(outside / "victim.txt", "");
         std::filesystem::create_directories(data / "log");
         std::filesystem::create_symlink(outside / "victim.txt", data / "log" / "trace.log");
         return " --data-dir " + data.string() + script(data, "wait 10\n");
       },
       2, "log/trace.log is refused"},
      {"ScreenshotThroughALinkOut",
       [&](const auto& data, const auto& outside) {
         linkOut(data, outside, "shots");
         return " --data-dir " + data.string() + script(data, "wait 10\nscreenshot shots/a.png\n");
       },
       3, "line 2: cannot write the screenshot \"shots/a.png\": a symlink along it leads outside"},
      {"DumpThroughALinkOut",
       [&](const auto& data, const auto& outside) {
         linkOut(data, outside, "deep/dumps");
         return " --data-dir " + data.string() + script(data, "dump deep/dumps/d.json\n");
       },
       3, "cannot write the dump \"deep/dumps/d.json\": a symlink along it leads outside"},
  };
  for (const Case& c : cases) {
    const auto dir = freshDir("paths");
    // `outside` is created before setUp because the links need a target. `data` is only named, and
    // each case decides whether it exists and what is in it.
    const auto data = dir / "data", outside = dir / "outside";
    std::filesystem::create_directories(outside);
    const std::string args = "--headless --movie " + movie + c.setUp(data, outside);
    std::string output;
    EXPECT_EQ(runBinaryCapturing(args, output), c.exitCode) << c.name << ": " << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << c.name << ": " << output;
    // Walks the whole outside tree after the run. An entry passes only as an empty regular file,
    // which allows for victim.txt; a new folder fails just as written bytes do.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside))
      EXPECT_TRUE(entry.is_regular_file() && entry.file_size() == 0) << c.name << ": wrote " << entry.path();
  }
}

// Killed in the middle of atomic writes, a run leaves hidden temporary files; the next start removes them.
TEST(HostileLeftovers, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
  const auto dir = freshDir("leftovers");
  // The names share one shape: a dot, the name of the file being written, ".tmp-" and six
  // characters. They sit at different depths, including the data folder itself, so the clean-up
  // has to search the whole tree.
  const char* temps[] = {"stores/.PembloPopup.json.tmp-Ab12Cd", "storage/x/.theme.fmv.tmp-000000",
                         "gallery/.picture1.png.tmp-zzzzzz", ".shot.png.tmp-abcdef"};
  for (const char* t : temps) writeText(dir / t, std::string(1000, 'x'));
  // A finished file right next to its own leftover. It must survive with its content unchanged, so
  // the clean-up may not match on the target's name alone.
  writeText(dir / "stores" / "PembloPopup.json", R"({"value": "Link Opened"})");
  app::Options o;
  o.headless = true;
  o.dataDir = dir;
  o.assetsDir = FRK_ASSETS_DIR;
  o.lang = "en";
  o.movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  {
    // The inner scope destroys the runtime before the folder and the trace log are examined, so
    // the checks see what a finished run leaves behind.
    app::Runtime rt(o);
    std::string error;
    ASSERT_TRUE(rt.start(error)) << error;
  }
  for (const char* t : temps) EXPECT_FALSE(std::filesystem::exists(dir / t)) << t;
  EXPECT_EQ(readText(dir / "stores" / "PembloPopup.json"), R"({"value": "Link Opened"})");
  // Four files of 1000 bytes each give the 4000 in the message.
  EXPECT_NE(readText(dir / "log" / "trace.log").find("removed 4 temporary files of unfinished writes (4000 bytes)"),
            std::string::npos);
}

// A malformed line is named by its number and shown cut short, its control bytes escaped: ten megabytes
// of it, with a terminal escape in front, neither flood the output nor reach the terminal.
TEST(HostileScripts, AMalformedLineIsShownCutAndEscaped) {
  const auto dir = freshDir("longline");
  // The second line is 10485765 bytes long: four for the escape sequence, one for the bell and 10
  // << 20 = 10485760 letters. The message must give this full length although it shows just the
  // start.
  writeText(dir / "script.txt", "wait 10\n\x1b[2J\x07" + std::string(10 << 20, 'A') + "\nwait 10\n");
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  std::string output;
  EXPECT_EQ(runBinaryCapturing("--headless --data-dir " + (dir / "data").string() + " --movie " + movie + " --script " +
                                   (dir / "script.txt").string(),
                               output),
            2);
  const std::string trace = readText(dir / "data" / "log" / "trace.log");
  const auto line = trace.find("script stopped at line 2");
  ASSERT_NE(line, std::string::npos) << trace.substr(0, 300);
  // Takes the trace from the message to the end of its line, so the size limit below applies to
  // this one entry and not to the whole log.
  const std::string traced = trace.substr(line, trace.find('\n', line) - line);
  for (const std::string& text : {output, traced}) {
    // For `output` the limit covers everything the process printed, so the long line may not turn
    // up in some other message either.
    EXPECT_LT(text.size(), 500u) << text.substr(0, 500);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    // In the raw string \x1b is four visible characters, whereas the two checks above look for the
    // actual control bytes. Together they require the bytes to be replaced by readable text, not
    // just dropped.
    EXPECT_NE(text.find(R"(unknown command "\x1b[2J\x07AAAA)"), std::string::npos) << text;
    EXPECT_NE(text.find("(cut, 10485765 bytes)"), std::string::npos) << text;
  }
}
