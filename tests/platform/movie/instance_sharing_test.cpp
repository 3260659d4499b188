// The instances of one symbol share its paths and text with the parsed movie instead of copying them,
// until one of them is edited.

#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"

namespace frk {
namespace {

// The path has one move, two lines and a close, which takes no coordinates: three points, hence
// the six numbers that are counted at the end of the test.
constexpr const char* kTwoInstances = R"({"format":"frockora-movie","version":1,"symbols":[
  {"name":"art","node":{"type":"container","children":[
    {"type":"shape","name":"s","parts":[{"path":{"ops":"MLLZ","coords":[0,0,10,0,10,10]},
                                         "fill":{"kind":"solid","color":"#FF112233"}}]},
    {"type":"text","name":"t","text":"shared words"}]}}],
  "root":{"type":"clip","children":[{"type":"instance","symbol":"art","name":"a"},
                                    {"type":"instance","symbol":"art","name":"b"}]}})";

TEST(InstanceSharing, InstancesDrawFromOneCopyUntilEdited) {
  const ParseResult parsed = parseMovie(kTwoInstances);
  ASSERT_TRUE(parsed.description) << parsed.error;
  const LogicRegistry none;
  Trace trace;
  auto movie = instantiateMovie(parsed.description, {none, TextMeasurer::rough(), trace});
  auto in = [&](const char* instance) { return movie->root()->child<Container>(instance); };
  ASSERT_TRUE(in("a") && in("b"));
  auto sa = in("a")->child<Shape>("s"), sb = in("b")->child<Shape>("s");
  auto ta = in("a")->child<TextField>("t"), tb = in("b")->child<TextField>("t");
  // A third instance, made on request and not placed by the root, has to share the same data as
  // the two on the stage.
  auto made = movie->library().createAs<Container>("art");
  ASSERT_TRUE(sa && sb && ta && tb && made);
  auto sc = made->child<Shape>("s");
  ASSERT_TRUE(sc);

  // Addresses are compared, not contents: equal copies would pass a comparison by value but take
  // memory for every instance.
  EXPECT_EQ(&sa->parts(), &sb->parts());
  EXPECT_EQ(&sa->parts(), &sc->parts());
  EXPECT_EQ(ta->text().data(), tb->text().data());
  EXPECT_EQ(ta->text(), "shared words");

  // Editing must first give the edited instance its own data. If it wrote to the shared parts, b
  // would show two parts as well; instead a has 2 and b keeps 1 with its colour unchanged.
  sa->addPart(Paint::solid(0xFF000000)).path.rect(0, 0, 1, 1);
  ta->setText("its own words");
  EXPECT_EQ(sa->parts().size(), 2u);
  EXPECT_EQ(sb->parts().size(), 1u);
  EXPECT_EQ(sb->parts()[0].fill->argb, 0xFF112233u);
  EXPECT_EQ(tb->text(), "shared words");

  // The shared art outlives the movie it came from.
  movie.reset();
  // sb and tb are held by this test, so what they share has to stay alive through them and not
  // through the movie that was just dropped.
  EXPECT_EQ(sb->parts()[0].path.coords().size(), 6u);
  EXPECT_EQ(tb->text(), "shared words");
}

}  // namespace
}  // namespace frk
