// Every refusal of the reader: a clear message naming the place, never a crash, nothing parsed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"

namespace frk {
namespace {

constexpr std::size_t kKiB = 1024;

std::string head(const std::string& version = "1") { return R"({"format":"frockora-movie","version":)" + version; }
// A movie whose root clip carries `rootFields` (each starting with a comma).
std::string withRoot(const std::string& rootFields, const std::string& symbols = "") {
  return head() + (symbols.empty() ? "" : R"(,"symbols":[)" + symbols + "]") + R"(,"root":{"type":"clip")" +
         rootFields + "}}";
}
std::string withChild(const std::string& child) { return withRoot(R"(,"children":[)" + child + "]"); }
std::string symbol(const std::string& name, const std::string& node) {
  return R"({"name":")" + name + R"(","node":)" + node + "}";
}
std::string instanceOf(const std::string& name) { return R"({"type":"instance","symbol":")" + name + R"("})"; }

std::string repeated(const std::string& item, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// `levels` nested containers below the root, so the deepest is at level levels + 1.
std::string deepContainers(int levels) {
  std::string node = R"({"type":"container"})";
  for (int i = 1; i < levels; ++i) node = R"({"type":"container","children":[)" + node + "]}";
  return withChild(node);
}

// Seven levels of ten instances each: over a million nodes from a few kilobytes.
std::string expansionBomb() {
  std::string symbols;
  for (int i = 0; i < 7; ++i) {
    const std::string next = "s" + std::to_string(i + 1);
    symbols +=
        symbol("s" + std::to_string(i), R"({"type":"container","children":[)" + repeated(instanceOf(next), 10) + "]}") +
        ",";
  }
  symbols += symbol("s7", R"({"type":"shape"})");
  return withRoot(R"(,"children":[)" + instanceOf("s0") + "]", symbols);
}

std::string aliasChain(int length) {
  std::string symbols;
  for (int i = 0; i < length; ++i)
    symbols += symbol("a" + std::to_string(i), instanceOf("a" + std::to_string(i + 1))) + ",";
  symbols += symbol("a" + std::to_string(length), R"({"type":"shape"})");
  return withRoot("", symbols);
}

// A text of `bytes` bytes.
std::string textNode(std::size_t bytes) { return R"({"type":"text","text":")" + std::string(bytes, 'a') + R"("})"; }

// A 60 KiB text, ten instances of it in a symbol, ten of those in another: 6 MB of text from 60 KB.
std::string reusedLongText() {
  auto tenOf = [](const std::string& s) {
    return R"({"type":"container","children":[)" + repeated(instanceOf(s), 10) + "]}";
  };
  const std::string symbols =
      symbol("t", textNode(60 * kKiB)) + "," + symbol("ten", tenOf("t")) + "," + symbol("hundred", tenOf("ten"));
  return withRoot(R"(,"children":[)" + instanceOf("hundred") + "]", symbols);
}

// A path of 400,000 coordinates (3.2 MB as numbers) in a symbol, a hundred instances of it.
std::string reusedLongPath() {
  const std::string path = R"({"type":"shape","parts":[{"path":{"ops":"M)" + std::string(199'999, 'L') +
                           R"(","coords":[)" + repeated("0", 400'000) + "]}}]}";
  return withRoot(R"(,"children":[)" + repeated(instanceOf("p"), 100) + "]", symbol("p", path));
}

struct Rejection {
  Rejection(std::string n, std::string t, std::string m, std::function<std::string()> f = {})
      : name(std::move(n)), text(std::move(t)), message(std::move(m)), make(std::move(f)) {}
  std::string name;
  std::string text;
  std::string message;                // a part of the error
  std::function<std::string()> make;  // builds the large fixtures only when their test runs
};

std::vector<Rejection> rejections() {
  const std::string shape = R"({"type":"shape","parts":[{"path":{"ops":"M","coords":[0,0]}, "fill":)";
  return {
      {"Empty", "", "empty"},
      {"NotJson", "hello", "not JSON"},
      {"Truncated", head() + R"(,"root":{"type":"cl)", "truncated"},
      {"TrailingGarbage", withRoot("") + "x", "not JSON"},
      // Broken JSON is reported before a bad field met earlier, and so is not being a movie file.
      {"BrokenJsonAfterABadField", withChild(R"({"type":"sprite"})") + "]", "not JSON"},
      {"NotAMovieFileAfterABadField", R"({"root":{"type":"sprite"},"format":"other","version":1})",
       "not a movie file: format is \"other\""},
      {"BadUtf8", head() + ",\"root\":{\"type\":\"clip\",\"name\":\"\xC3\x28\"}}", "not JSON"},
      {"TopLevelArray", "[]", "not a movie file: the top level is not a JSON object"},
      {"NoFormat", R"({"version":1,"root":{"type":"clip"}})", "not a movie file: no \"format\" field"},
      {"WrongFormat", R"({"format":"other","version":1})", "format is \"other\", expected \"frockora-movie\""},
      {"NewerVersion", head("2") + R"(,"root":{"type":"clip"}})",
       "unsupported version 2: this build reads version 1 (the file is newer)"},
      {"OlderVersion", head("0") + R"(,"root":{"type":"clip"}})",
       "unsupported version 0: this build reads version 1 (the file is older)"},
      {"VersionAsText", head("\"1\"") + "}", "version: expected an integer, got a string"},
      {"NoRoot", head() + "}", "top level: missing field \"root\""},
      {"RootNotClip", head() + R"(,"root":{"type":"shape"}})", "root: the root must be a clip, got \"shape\""},
      {"RootInstance", head() + R"(,"root":{"type":"instance","symbol":"x"}})", "root: the root must be a clip"},
      {"RootClassName", withRoot(R"(,"className":"Doc")"), "root.className: the root's class is the document class"},
      {"WrongType", withRoot(R"(,"x":"1")"), "root.x: expected a number, got a string"},
      {"NullNumber", withRoot(R"(,"y":null)"), "root.y: expected a number, got a null"},
      {"NumberOverflow", withRoot(R"(,"x":1e999)"), "not JSON at root.x: number overflow"},
      {"Huge", withRoot(R"(,"x":1e300)"), "root.x: 1e+300 is out of range"},
      {"AlphaRange", withRoot(R"(,"alpha":2)"), "root.alpha: 2 is out of range 0..1"},
      {"FlagAsNumber", withRoot(R"(,"visible":1)"), "root.visible: expected true or false, got a number"},
      {"UnknownField", withRoot(R"(,"rotaton":1)"), "root: unknown field \"rotaton\""},
      {"DuplicateField", withRoot(R"(,"x":1,"x":2)"), "root: duplicate field \"x\""},
      {"FrameRateZero", head() + R"(,"frameRate":0,"root":{"type":"clip"}})", "frameRate: must be above 0"},
      {"UnknownNodeType", withChild(R"({"type":"sprite"})"), "root.children[0].type: unknown node type \"sprite\""},
      {"Bitmap", withChild(R"({"type":"bitmap"})"), "root.children[0].type: bitmaps are not stored in movie files"},
      {"ChildNotObject", withChild("3"), "root.children[0]: expected an object, got a number"},
      {"FieldOfOtherType", withChild(R"({"type":"shape","children":[]})"),
       "root.children[0]: unknown field \"children\""},
      {"FieldOfOtherTypeBeforeType", withChild(R"({"children":[],"type":"shape"})"),
       "root.children[0]: unknown field \"children\""},
      {"NoType", withChild(R"({"name":"a"})"), "root.children[0]: missing field \"type\""},
      {"InstanceWithoutSymbol", withChild(R"({"type":"instance"})"), "root.children[0]: missing field \"symbol\""},
      {"PathWithoutOps", withChild(R"({"type":"shape","parts":[{"path":{"coords":[]}}]})"),
       "root.children[0].parts[0].path: missing field \"ops\""},
      {"OddCoordinates", withChild(R"({"type":"shape","parts":[{"path":{"ops":"M","coords":[1]}}]})"),
       "root.children[0].parts[0].path: 1 coordinates, the ops need 2"},
      {"UnknownPathOp", withChild(R"({"type":"shape","parts":[{"path":{"ops":"MX","coords":[1,2]}}]})"),
       "root.children[0].parts[0].path.ops: unknown path op \"X\" at 1"},
      {"CoordinateNotNumber", withChild(R"({"type":"shape","parts":[{"path":{"ops":"M","coords":[1,"2"]}}]})"),
       "root.children[0].parts[0].path.coords[1]: expected a number"},
      {"BadColourName", withChild(shape + R"({"kind":"solid","color":"red"}}]})"),
       "root.children[0].parts[0].fill.color: bad colour \"red\""},
      {"BadColourDigit", withChild(shape + R"({"kind":"solid","color":"#GG000000"}}]})"), "bad colour \"#GG000000\""},
      {"UnknownPaint", withChild(shape + R"({"kind":"pattern"}}]})"), "fill.kind: unknown paint kind \"pattern\""},
      {"FieldOfOtherPaintKind", withChild(shape + R"({"x0":1,"kind":"solid"}}]})"), "fill: unknown field \"x0\""},
      {"TooManyStops",
       withChild(shape + R"({"kind":"linear","stops":[)" + repeated(R"({"color":"#FF000000"})", 257) + "]}}]}"),
       "fill.stops: more than 256 stops"},
      {"StopOffset", withChild(shape + R"({"kind":"linear","stops":[{"offset":1.5,"color":"#FF000000"}]}}]})"),
       "fill.stops[0].offset: 1.5 is out of range 0..1"},
      {"FontSizeZero", withChild(R"({"type":"text","format":{"size":0}})"),
       "root.children[0].format.size: a font size must be above 0"},
      {"UnknownAlign", withChild(R"({"type":"text","format":{"align":"justify"}})"),
       "format.align: unknown value \"justify\" (left, center, right)"},
      {"TextTooLong", "", "root.children[0].text: text longer than 65536 bytes",
       [] { return withChild(R"({"type":"text","text":")" + std::string(64 * 1024 + 1, 'a') + R"("})"); }},
      {"TooManyFrames", withRoot(R"(,"totalFrames":10001)"), "root.totalFrames: 10001 is out of range 1..10000"},
      {"NoFrames", withRoot(R"(,"totalFrames":0)"), "root.totalFrames: 0 is out of range 1..10000"},
      {"FractionalFrames", withRoot(R"(,"totalFrames":1.5)"), "root.totalFrames: expected an integer, got a fraction"},
      {"LabelBeyondTimeline", withRoot(R"(,"totalFrames":2,"labels":[{"name":"end","frame":3}])"),
       "root.labels[0].frame: 3 is out of range 1..2"},
      {"LabelAtFrameZero", withRoot(R"(,"totalFrames":2,"labels":[{"name":"a","frame":0}])"),
       "root.labels[0].frame: 0 is out of range 1..2"},
      {"LabelBeforeTotalFrames", withRoot(R"(,"labels":[{"name":"end","frame":3}],"totalFrames":2)"),
       "root.labels[0].frame: 3 is out of range 1..2"},
      {"DuplicateLabel", withRoot(R"(,"totalFrames":2,"labels":[{"name":"a","frame":1},{"name":"a","frame":2}])"),
       "root.labels[1].name: duplicate label \"a\""},
      {"SceneBeyondTimeline",
       withRoot(R"(,"totalFrames":4,"scenes":[{"name":"a","frames":3},{"name":"b","frames":2}])"),
       "root.scenes[1].frames: the scene ends at frame 5, beyond totalFrames 4"},
      {"KeyframeBeyondTimeline", withRoot(R"(,"totalFrames":3,"tracks":[{"child":"c","keys":[{"frame":4}]}])"),
       "root.tracks[0].keys[0].frame: 4 is out of range 1..3"},
      {"SecondKeyframeAtAFrame",
       withRoot(R"(,"totalFrames":3,"tracks":[{"child":"c","keys":[{"frame":2},{"frame":2}]}])"),
       "root.tracks[0].keys[1].frame: a second keyframe at frame 2"},
      {"EmptyTrack", withRoot(R"(,"tracks":[{"child":"c","keys":[]}])"),
       "root.tracks[0].keys: a track needs at least one keyframe"},
      {"DuplicateSymbol", withRoot("", symbol("a", R"({"type":"shape"})") + "," + symbol("a", R"({"type":"shape"})")),
       "symbols[1].name: duplicate symbol name \"a\""},
      {"UnnamedSymbol", withRoot("", symbol("", R"({"type":"shape"})")), "symbols[0].name: a symbol needs a name"},
      {"UnknownSymbol", withChild(instanceOf("ghost")), "root.children[0].symbol: unknown symbol \"ghost\""},
      {"SelfCycle", withRoot("", symbol("a", R"({"type":"container","children":[)" + instanceOf("a") + "]}")),
       "symbols[0] \"a\": the symbol contains itself through instances: a -> a"},
      {"Cycle",
       withRoot("", symbol("a", instanceOf("b")) + "," +
                        symbol("b", R"({"type":"container","children":[)" + instanceOf("a") + "]}")),
       "the symbol contains itself through instances: a -> b -> a"},
      {"ExpansionBomb", expansionBomb(), "expands to more than 200000 display nodes through instances"},
      {"InstanceChainTooDeep", aliasChain(70), "symbol instances nest deeper than 64 levels"},
      {"TreeTooDeep", deepContainers(64), "the display tree is deeper than 64 levels"},
      {"JsonTooDeep", withRoot(R"(,"x":)" + std::string(200, '[') + std::string(200, ']')),
       "JSON nested deeper than 160 levels"},
      {"TooManyNodes", "", "root.children: the file holds more than 200000 display nodes",
       [] { return withRoot(R"(,"children":[)" + repeated(R"({"type":"shape"})", 200'000) + "]"); }},
      {"TooManyCoordinates", "", "path.coords: more than 1000000 coordinates",
       [] {
         return withChild(R"({"type":"shape","parts":[{"path":{"ops":"M","coords":[)" + repeated("0", 1'000'002) +
                          "]}}]}");
       }},
      {"ReusedLongText", "", "symbols[2] \"hundred\": more than 1 MiB of text once its instances are expanded",
       reusedLongText},
      {"TooMuchTextInOneTree", "", "root: more than 1 MiB of text",
       [] { return withRoot(R"(,"children":[)" + repeated(textNode(64 * kKiB), 17) + "]"); }},
      {"ReusedLongPath", "", "root: more than 256 MiB of display data once its instances are expanded", reusedLongPath},
      {"FileTooLarge", "", "too large: 67108865 bytes (the limit is 64 MiB)",
       [] { return std::string(64 * 1024 * 1024 + 1, ' '); }},
  };
}

class MovieReaderRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(MovieReaderRejects, WithAClearMessage) {
  const ParseResult r = parseMovie(GetParam().make ? GetParam().make() : GetParam().text);
  EXPECT_FALSE(r.description);
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << "error: " << r.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, MovieReaderRejects, ::testing::ValuesIn(rejections()),
                         [](const auto& info) { return info.param.name; });

// Members may come in any order: a file whose objects list them differently reads the same.
TEST(MovieReader, ReadsMembersInAnyOrder) {
  const std::string usual = head() +
                            R"(,"frameRate":30,"root":{"type":"clip","totalFrames":3,)"
                            R"("labels":[{"name":"b","frame":3}],"tracks":[{"child":"s","keys":[{"frame":2,"x":4}]}],)"
                            R"("children":[{"type":"shape","name":"s","parts":[{"path":{"ops":"M","coords":[1,2]},)"
                            R"("fill":{"kind":"radial","r":5,"stops":[{"offset":0.5,"color":"#FF0000FF"}]}}]}]}})";
  const std::string shuffled =
      R"({"root":{"children":[{"parts":[{"fill":{"stops":[{"color":"#FF0000FF","offset":0.5}],"r":5,"kind":"radial"},)"
      R"("path":{"coords":[1,2],"ops":"M"}}],"name":"s","type":"shape"}],"tracks":[{"keys":[{"x":4,"frame":2}],)"
      R"("child":"s"}],"labels":[{"frame":3,"name":"b"}],"totalFrames":3,"type":"clip"},"frameRate":30,"version":1,)"
      R"("format":"frockora-movie"})";
  const LogicRegistry none;
  Trace trace;
  auto written = [&](const std::string& text) {
    const ParseResult r = parseMovie(text);
    EXPECT_TRUE(r.description) << r.error;
    if (!r.description) return std::string();
    auto movie = instantiateMovie(r.description, {none, TextMeasurer::rough(), trace});
    MovieFile f;
    f.frameRate = movie->frameRate();
    f.root = movie->root();
    return serializeMovie(f);
  };
  EXPECT_EQ(written(shuffled), written(usual));
  EXPECT_NE(written(usual), "");
}

// The edges just inside the limits are accepted, so the table above tests the limits themselves.
TEST(MovieReader, AcceptsTheLargestAllowedShapes) {
  EXPECT_TRUE(parseMovie(deepContainers(63)).description) << parseMovie(deepContainers(63)).error;
  EXPECT_TRUE(parseMovie(aliasChain(63)).description) << parseMovie(aliasChain(63)).error;
  EXPECT_TRUE(parseMovie(withRoot(R"(,"totalFrames":10000,"labels":[{"name":"end","frame":10000}])")).description);
  EXPECT_TRUE(parseMovie(withChild(R"({"type":"text","text":")" + std::string(64 * kKiB, 'a') + R"("})")).description);
  // 1 MiB of text in one tree, through instances.
  const std::string sixteen =
      withRoot(R"(,"children":[)" + repeated(instanceOf("t"), 16) + "]", symbol("t", textNode(64 * kKiB)));
  EXPECT_TRUE(parseMovie(sixteen).description) << parseMovie(sixteen).error;
  EXPECT_TRUE(parseMovie(withChild(R"({"type":"shape","parts":[{"path":{"ops":"M","coords":[0,0]},"fill":)"
                                   R"({"kind":"solid","color":"#abcdef"}}]})"))
                  .description);
}

}  // namespace
}  // namespace frk
