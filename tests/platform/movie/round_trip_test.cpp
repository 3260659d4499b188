// Writer -> reader -> instantiate gives back what the display classes held, each number at its field's
// precision, and writing that again gives the same text; the writer refuses what the format cannot hold
// and writes files atomically.

#include <gtest/gtest.h>

#include <cmath>

#include "movie_samples.h"
#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_description.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"
#include "platform/movie/symbol_instance.h"

namespace frk {
namespace {

using test::richMovie;
using test::treeDifference;

std::shared_ptr<Movie> roundTrip(const MovieFile& file, const MovieHost& host) {
  std::string error;
  const std::string text = serializeMovie(file, &error);
  EXPECT_FALSE(text.empty()) << error;
  ParseResult parsed = parseMovie(text);
  EXPECT_TRUE(parsed.description) << parsed.error;
  return instantiateMovie(parsed.description, host);
}

TEST(MovieRoundTrip, PreservesEveryFieldAndExpandsInstances) {
  LogicRegistry none;
  Trace trace;
  auto movie = roundTrip(richMovie(true), {none, TextMeasurer::rough(), trace});
  ASSERT_TRUE(movie);

  MovieFile expected = richMovie(false);
  expected.root->setClassName("Doc");
  test::enterFirstFrames(expected.root);
  EXPECT_EQ(treeDifference(*expected.root, *movie->root()), "");

  EXPECT_EQ(movie->className(), "Doc");
  EXPECT_EQ(movie->key(), "themeA");
  EXPECT_EQ(movie->width(), 480);
  EXPECT_EQ(movie->height(), 800);
  EXPECT_EQ(movie->frameRate(), 30);
  EXPECT_EQ(movie->library().symbolNames(), (std::vector<std::string>{"Caption", "Dress"}));
  for (const auto& name : {"Caption", "Dress"}) {
    auto made = movie->library().create(name);
    ASSERT_TRUE(made);
    auto original = expected.symbols[name];
    test::enterFirstFrames(original);
    EXPECT_EQ(treeDifference(*original, *made, name), "");
  }
}

TEST(MovieRoundTrip, WritingTwiceGivesTheSameText) {
  LogicRegistry none;
  Trace trace;
  MovieFile file = richMovie(false);
  test::enterFirstFrames(file.root);  // the copy read back has its first frame's keyframes applied
  const std::string first = serializeMovie(file);
  auto movie = instantiateMovie(parseMovie(first).description, {none, TextMeasurer::rough(), trace});
  ASSERT_TRUE(movie);
  MovieFile again;
  again.className = movie->className();
  again.key = movie->key();
  again.width = movie->width();
  again.height = movie->height();
  again.frameRate = movie->frameRate();
  for (const auto& name : movie->library().symbolNames()) again.symbols[name] = movie->library().create(name);
  again.root = movie->root();
  EXPECT_EQ(serializeMovie(again), first);
}

TEST(MovieRoundTrip, DefaultsAreLeftOutOfTheText) {
  MovieFile file;
  file.root = Clip::create();
  EXPECT_EQ(serializeMovie(file), "{\"format\":\"frockora-movie\",\"version\":1,\"root\":{\"type\":\"clip\"}}\n");
}

struct WriterRefusal {
  const char* name;
  std::function<void(MovieFile&)> spoil;
  const char* message;
};

class MovieWriterRefuses : public ::testing::TestWithParam<WriterRefusal> {};

TEST_P(MovieWriterRefuses, WithAnErrorNamingThePlace) {
  MovieFile file;
  file.root = Clip::create(4);
  GetParam().spoil(file);
  std::string error;
  EXPECT_EQ(serializeMovie(file, &error), "");
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovieWriterRefuses,
    ::testing::Values(
        WriterRefusal{"Bitmap", [](MovieFile& f) { f.root->addChild(Bitmap::create()); },
                      "root.children[0]: bitmaps are not stored in movie files"},
        WriterRefusal{"NoRoot", [](MovieFile& f) { f.root = nullptr; }, "root: the movie has no root clip"},
        WriterRefusal{"NotFinite", [](MovieFile& f) { f.root->setX(std::nan("")); }, "root.x: not a finite number"},
        WriterRefusal{"ClassMismatch",
                      [](MovieFile& f) {
                        f.className = "Doc";
                        f.root->setClassName("Other");
                      },
                      "differs from the document class"},
        WriterRefusal{"SceneBeyondTimeline",
                      [](MovieFile& f) {
                        f.root->addScene("long", 6);
                        f.root->setTotalFrames(3);
                      },
                      "would not read back: root.scenes[0].frames: the scene ends at frame 6, beyond totalFrames 3"},
        WriterRefusal{"UnknownSymbol", [](MovieFile& f) { f.root->addChild(SymbolInstance::create("ghost")); },
                      "root.children[0].symbol: unknown symbol \"ghost\""},
        WriterRefusal{"InstanceWithChildren",
                      [](MovieFile& f) {
                        f.symbols["s"] = Shape::create();
                        auto ref = SymbolInstance::create("s");
                        ref->addChild(Shape::create());
                        f.root->addChild(ref);
                      },
                      "root.children[0]: a symbol instance has no children of its own"},
        WriterRefusal{"BadUtf8", [](MovieFile& f) { f.root->setName("\xFF\xFE"); }, "not valid UTF-8"},
        WriterRefusal{"NullSymbol", [](MovieFile& f) { f.symbols["empty"] = nullptr; },
                      "symbols[0]: symbol \"empty\" has no display tree"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MovieWriteFile, MakesFoldersAndLeavesNoTemporaryFile) {
  const auto dir = test::freshDir("write");
  const auto path = dir / "a" / "b" / ("m" + std::string(kMovieExtension));
  std::string error;
  ASSERT_TRUE(writeMovieFile(path.string(), richMovie(true), &error)) << error;
  EXPECT_EQ(test::readText(path), serializeMovie(richMovie(true)));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path.parent_path())) ++files;
  EXPECT_EQ(files, 1u);
  LogicRegistry none;
  Trace trace;
  EXPECT_TRUE(loadMovieFile(path.string(), {none, TextMeasurer::rough(), trace}, &error)) << error;
}

TEST(MovieWriteFile, AFailedWriteLeavesTheOldFileUntouched) {
  const auto dir = test::freshDir("keep");
  const auto path = dir / "m.fmv";
  test::writeText(path, "old");
  MovieFile bad;
  bad.root = Clip::create();
  bad.root->addChild(Bitmap::create());
  std::string error;
  EXPECT_FALSE(writeMovieFile(path.string(), bad, &error));
  EXPECT_NE(error.find("bitmaps"), std::string::npos) << error;
  EXPECT_EQ(test::readText(path), "old");

  // A folder in the way of the target: the rename fails, the temporary file goes.
  const auto blocked = dir / "taken";
  std::filesystem::create_directories(blocked / "inside");
  MovieFile ok;
  ok.root = Clip::create();
  EXPECT_FALSE(writeMovieFile(blocked.string(), ok, &error));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 2u);  // m.fmv and the folder
}

}  // namespace
}  // namespace frk
