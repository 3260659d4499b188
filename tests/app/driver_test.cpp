// The headless driver on the generated test movie, end to end.
#include "tests/app/driver_rig.h"

#include <cstdlib>

#include "app/options.h"
#include "app/script.h"
#include "app/tree_dump.h"
#include "platform/display/container.h"
#include "platform/services/bounded_json.h"
#include "platform/services/file_bytes.h"
#include "platform/services/png_codec.h"

using namespace frk;
using namespace frk::app_test;

TEST(Script, MalformedLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* text;
    int line;
  };
  for (const Case& c : {Case{"wait 10\ntap 1\n", 2}, Case{"# fine\n\nfly 3 4\n", 3}, Case{"wait -5", 1},
                        Case{"pinch 1 2 0", 1}, Case{"screenshot ../escape.png", 1}, Case{"screenshot /abs.png", 1},
                        Case{"tap 1 2 3", 1}, Case{"wait 10ms", 1}, Case{"drag 1 2 3 4", 1},
                        // Durations past an hour would hold the run for ever, or past int range.
                        Case{"wait 3600000\nwait 3600001", 2}, Case{"wait 1e12", 1}, Case{"wait 1e308", 1},
                        Case{"drag 1 2 3 4 1e9", 1}, Case{"drag 1 2 3 4 1e308", 1}, Case{"wait 1\ndismissad now", 2}}) {
    auto s = app::parseScript(c.text);
    ASSERT_TRUE(s.errorLine) << c.text;
    EXPECT_EQ(*s.errorLine, c.line) << c.text;
  }
  EXPECT_NE(app::parseScript("drag 1 2 3 4 1e9").error.find("3600000 ms, one hour"), std::string::npos);
  // The accepting side of the same rules: a drag of exactly 3600000 ms is still allowed, and a
  // comment may follow a command on its line. The seven commands must give seven entries, so the
  // final newline may not add an empty one.
  auto ok = app::parseScript(
      "wait 10 # comment\ntapname btnhair\ndoubletap 5 6\nback\ndismissad\nquit\ndrag 1 2 3 4 3600000\n");
  EXPECT_FALSE(ok.errorLine);
  EXPECT_EQ(ok.lines.size(), 7u);
}

TEST(Driver, TapPinchDumpAndScreenshotOnTheTestMovie) {
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  ASSERT_TRUE(std::filesystem::exists(movie)) << "the stand-in art was not generated";
  app::Options o;
  o.movie = movie;
  // Pinching by 2 about the centre of the 1080 by 1920 screen should double the scale of the
  // zoomed node, and tapping btnhair should swap hair1 for hair2. The dumps on either side let the
  // checks compare states without knowing the movie's starting values.
  AppRun run(
      "dump before.json\n"
      "tapname btnhair\n"
      "wait 100\n"
      "pinch 540 960 2\n"
      "wait 100\n"
      "dump after.json\n"
      "screenshot shot.png\n",
      o);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const auto before = run.dump("before.json"), after = run.dump("after.json");
  // A node without a "visible" field reads as hidden. That can't pass unnoticed, because each of
  // the two nodes is expected to be visible in one of the dumps.
  auto shown = [](const nlohmann::json& d, const char* name) { return findNode(d, name)->value("visible", false); };
  EXPECT_TRUE(shown(before, "hair1"));
  EXPECT_FALSE(shown(before, "hair2"));
  EXPECT_FALSE(shown(after, "hair1"));
  EXPECT_TRUE(shown(after, "hair2"));
  const double s0 = findNode(before, "zoomall")->value("scaleX", 0.0),
               s1 = findNode(after, "zoomall")->value("scaleX", 0.0);
  // Compares the ratio, so the starting scale may be anything but zero. If scaleX were missing it
  // would read as 0, and the division would give a NaN or an infinity, which fails the check.
  EXPECT_NEAR(s1 / s0, 2.0, 1e-6);
  // The fallback "x" makes a missing "class" field fail; the field has to be there and be empty.
  EXPECT_EQ(findNode(after, "zoomall")->value("class", "x"), "");
  EXPECT_EQ(after["children"][0].value("class", ""), "TestMovie");

  const std::string png = readText(run.dir / "shot.png");
  Trace trace;
  auto pixels = decodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), trace);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width(), 1080);
  EXPECT_EQ(pixels->height(), 1920);
  EXPECT_FALSE(readText(run.dir / "log" / "trace.log").empty());
}

// Exit codes are what a calling script sees: 0 for a finished run or --help, 2 for a malformed
// script. The refusals of settings and options further down are pinned only as non-zero, so their
// exact code is left open here.
TEST(Driver, TheBinaryKeepsToItsCommandLineContract) {
  const auto dir = freshDir("binary");
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  writeText(dir / "good.txt", "wait 20\nscreenshot out/a.png\nquit\n");
  // The third line is malformed. The screenshot before it must exist and the one after it must
  // not, so lines ahead of an error do take effect and the run ends at the error.
  writeText(dir / "bad.txt", "wait 20\nscreenshot first.png\nnonsense here\nscreenshot never.png\n");
  writeText(dir / "config.json", R"({"no.such.key": 1})");
  const std::string base = "--headless --data-dir " + (dir / "data").string() + " --movie " + movie;
  EXPECT_EQ(runBinary(base + " --script " + (dir / "good.txt").string()), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "out" / "a.png"));
  EXPECT_EQ(runBinary(base + " --script " + (dir / "bad.txt").string()), 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "first.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "never.png"));
  EXPECT_NE(
      runBinary(base + " --script " + (dir / "good.txt").string() + " --config " + (dir / "config.json").string()), 0);
  EXPECT_NE(runBinary("--headless --script " + (dir / "good.txt").string()), 0);  // no data folder
  EXPECT_NE(runBinary(base + " --screen 10by20 --script " + (dir / "good.txt").string()), 0);
  EXPECT_EQ(runBinary("--help"), 0);
}

// A dump or screenshot that cannot be written (a full disk) stops the run and leaves no file, not even a
// partial or empty one.
TEST(Driver, AnOutputThatFailsToWriteStopsTheRunAndLeavesNothing) {
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  for (const char* file : {"out/d.json", "out/s.png"}) {
    SCOPED_TRACE(file);
    const bool dump = std::string(file).ends_with(".json");
    app::Options o;
    o.movie = movie;
    // The fault is set after the runtime has started and before the script runs, so start-up
    // writes don't meet it. It matches paths whose immediate parent is named "out", which leaves
    // the log writable and covers a temporary file placed beside the target.
    AppRun run(std::string("wait 20\n") + (dump ? "dump " : "screenshot ") + file + "\nwait 20\n", o,
               [](app::Runtime& rt) {
                 rt.files().setFaultForTesting(
                     [](const std::filesystem::path& p) { return p.parent_path().filename() == "out"; });
               });
    EXPECT_EQ(run.exitCode, 3);
    // is_empty throws when the folder doesn't exist, so this also requires that "out" was created
    // before the write failed.
    EXPECT_TRUE(std::filesystem::is_empty(run.dir / "out"));  // no temporary file either
  }
}

// The dump takes the app's own trees (a movie's and the layers above it) and refuses a deeper one; a tree
// it takes is always within the JSON bound its writer keeps to.
TEST(Driver, TheDumpTakesTreesUpToItsLevelsAndRefusesDeeperOnes) {
  // The limit itself, one past it, and a depth far beyond.
  for (const int levels : {app::kMaxDumpLevels, app::kMaxDumpLevels + 1, 1'000}) {
    SCOPED_TRACE(levels);
    auto top = Container::create();
    Container* at = top.get();
    // Counts from 1 because the top container is already the first level: for 96 levels the loop
    // adds 95 children. `at` is a raw pointer, so the chain relies on each parent keeping its
    // child alive once the local handle is gone.
    for (int i = 1; i < levels; ++i) {
      auto child = Container::create();
      at->addChild(child);
      at = child.get();
    }
    std::string why;
    const auto tree = app::dumpTree(*top, why);
    if (levels > app::kMaxDumpLevels) {
      EXPECT_FALSE(tree);
      EXPECT_NE(why.find("deeper than 96 levels"), std::string::npos) << why;
    } else {
      ASSERT_TRUE(tree) << why;
      // A node's children sit in an array inside its object, so JSON nesting grows by about two
      // for each tree level. That is why the writer's bound is a constant of its own and has to be
      // checked against the deepest tree allowed.
      EXPECT_TRUE(dumpBoundedJson(*tree, 1, why, app::kMaxDumpJsonNesting)) << why;
    }
  }
}

TEST(Driver, RunsAreDeterministic) {
  const std::string movie = std::string(FRK_ASSETS_DIR) + "/movies/test.fmv";
  app::Options o;
  o.movie = movie;
  const std::string script =
      "tapname btntop\npinch 300 500 1.7\ndrag 300 500 700 900 200\ndoubletap 540 960\n"
      "pinch 540 960 2.5\ndump d.json\n";
  // Both runs end before either dump is read, so the comparison needs freshDir to give each run
  // its own folder although both use the tag "run".
  AppRun a(script, o), b(script, o);
  ASSERT_EQ(a.exitCode, 0);
  ASSERT_EQ(b.exitCode, 0);
  EXPECT_EQ(readText(a.dir / "d.json"), readText(b.dir / "d.json"));
}

// Without --lang the language comes from the locale of the environment, in the codes the texts use.
TEST(Options, TheEnvironmentsLocaleGivesTheLanguageCode) {
  struct Case {
    const char* lang;
    const char* code;
  };
  const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
  // The values are copied before the environment is changed, as setenv and unsetenv may invalidate
  // what getenv returned. After that `saved` is used just to tell a variable that was unset from
  // one that was empty.
  const std::string kept[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  // LC_ALL and LC_MESSAGES outrank LANG in a POSIX locale lookup, so they have to be unset for
  // LANG to decide. For Chinese the region picks the code (zh_HK gives zh-TW), both written forms
  // of Norwegian give "no", and C and POSIX fall back to "en".
  for (const Case& c : {Case{"fr_FR.UTF-8", "fr"}, Case{"ja_JP.UTF-8", "ja"}, Case{"zh_TW.UTF-8", "zh-TW"},
                        Case{"zh_HK", "zh-TW"}, Case{"zh_CN.UTF-8", "zh-CN"}, Case{"nb_NO.UTF-8", "no"},
                        Case{"nn_NO", "no"}, Case{"de", "de"}, Case{"C", "en"}, Case{"POSIX", "en"}}) {
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(app::environmentLanguage(), c.code) << c.lang;
  }
  for (int i = 0; i < 3; ++i) {
    // This order must match that of `saved` and `kept`, or values would be restored to the wrong
    // variables.
    const char* var = i == 0 ? "LC_ALL" : i == 1 ? "LC_MESSAGES" : "LANG";
    if (saved[i]) {
      ::setenv(var, kept[i].c_str(), 1);
    } else {
      ::unsetenv(var);
    }
  }
}
