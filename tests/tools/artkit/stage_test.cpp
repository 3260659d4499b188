/*
 * Builds whole dress-up stages and the test movie, and checks them through child names, child
 * order and bounds. A stage is made from its figures and item lists, and the anchors it hands back
 * tell the tests where each figure stands, which is how the spacing of a pair and the place of its
 * hearts are judged. The movie tests write into a temporary folder and read the file back, so
 * writer and reader are tested together. Backdrops are also measured on their own, because a stage
 * can only match its size exactly if its backdrop does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art_test_util.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_writer.h"
#include "themes/test_movie.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/movie_builder.h"
#include "tools/artkit/test_movie.h"

using namespace frk;
using namespace frk::art;

namespace {
std::vector<std::string> run(const std::string& w, int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(w + std::to_string(i));
  return out;
}

// Gives -1 for a missing name, which would satisfy a less-than check on the left side; the order
// checks rely on the items having been found first.
int indexOf(const Container& c, const std::string& name) {
  const auto n = c.childByName(name);
  return n ? c.childIndex(n.get()) : -1;
}

struct TempDir {
  // The process id keeps test programs that run side by side apart. Two objects in one process
  // share the folder, and the first to go deletes it for both, so keep one at a time.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("artkit_test_" + std::to_string(::getpid()));
  TempDir() { std::filesystem::create_directories(path); }
  ~TempDir() { std::filesystem::remove_all(path); }
};
}  // namespace

TEST(DressupStage, ListsEveryItemAsANamedChildInStackingOrder) {
  StageParams params;
  params.theme = "mermaid";
  // Listed out of stacking order: top comes before wings and object before hat, so keeping the
  // given order would fail the checks below.
  params.categories = {{"top", run("top", 3)},       {"wings", run("wings", 2)},
                       {"hair", run("hair", 3)},     {"object", {"object1", "object2", "blankthing"}},
                       {"bottom", run("bottom", 2)}, {"hat", {"hat1", "blankthing"}}};
  auto stage = makeDressupStage(params);
  EXPECT_EQ(stage->name(), "zoomall");
  const Container& s = *stage;
  for (const auto& cat : params.categories)
    for (const auto& name : cat.items) EXPECT_GE(indexOf(s, name), 0) << name;
  // A name two lists share is one child.
  int blanks = 0;
  for (const auto& c : s.children()) blanks += c->name() == "blankthing";
  EXPECT_EQ(blanks, 1);
  EXPECT_EQ(indexOf(s, "background"), 0);
  // A lower child index is drawn further back, so wings end up behind the figure and clothes in
  // front of it.
  EXPECT_LT(indexOf(s, "wings2"), indexOf(s, "figure"));
  EXPECT_LT(indexOf(s, "figure"), indexOf(s, "bottom1"));
  EXPECT_LT(indexOf(s, "bottom2"), indexOf(s, "top1"));
  EXPECT_LT(indexOf(s, "top3"), indexOf(s, "hair1"));
  EXPECT_LT(indexOf(s, "hair3"), indexOf(s, "hat1"));
  EXPECT_LT(indexOf(s, "hat1"), indexOf(s, "object1"));
  // The start look: the first of each list shows.
  EXPECT_TRUE(s.childByName("hair1")->visible());
  EXPECT_FALSE(s.childByName("hair2")->visible());
}

TEST(DressupStage, KeepsAllArtInsideTheBackdropWithOneOrTwoFigures) {
  for (bool pair : {false, true}) {
    SCOPED_TRACE(pair);
    StageParams params;
    params.figures =
        pair ? std::vector<FigureParams>{{FigureKind::Girl}, {FigureKind::Boy}} : std::vector<FigureParams>{{}};
    for (const char* w : {"lefthair", "righthat", "leftdress", "rightwings", "leftobject", "righttail", "leftshoes"})
      params.categories.push_back({w, run(w, 14)});
    std::vector<Anchors> anchors;
    auto stage = makeDressupStage(params, &anchors);
    ASSERT_EQ(anchors.size(), pair ? 2u : 1u);
    // The bounds are the union of the children's boxes, so art sticking out by even one unit would
    // make the result larger than the backdrop.
    EXPECT_EQ(stage->getBounds(stage.get()), (Rect{0, 0, params.width, params.height}));
    if (pair) {
      // "left" words dress the left figure, "right" words the right one.
      EXPECT_LT(stage->childByName("lefthair1")->getBounds(stage.get()).right(), params.width / 2);
      EXPECT_GT(stage->childByName("righthat1")->getBounds(stage.get()).x, params.width / 2);
    }
  }
}

TEST(DressupStage, AListedBlankHasNoArtWhateverItsName) {
  StageParams params;
  params.categories = {{"purse", {"purse1", "purse2", "object"}}, {"hat", {"hat1", "object"}}};
  // The word object normally draws something, so being listed as a blank has to win over what the
  // name would give.
  params.blanks = {"object"};
  auto stage = makeDressupStage(params);
  EXPECT_FALSE(stage->childByName("object")->boundsIn(stage.get()).has_value());
  EXPECT_TRUE(stage->childByName("purse2")->boundsIn(stage.get()).has_value());
}

TEST(DressupStage, SweetheartsStandCloserWithHeartsBetweenTheirHeads) {
  auto figureCentres = [](bool sweethearts) {
    StageParams params;
    params.figures = {{FigureKind::Boy}, {FigureKind::Girl}};
    params.sweethearts = sweethearts;
    std::vector<Anchors> anchors;
    auto stage = makeDressupStage(params, &anchors);
    EXPECT_EQ(stage->getBounds(stage.get()), (Rect{0, 0, params.width, params.height}));
    EXPECT_EQ(stage->childByName("hearts") != nullptr, sweethearts);
    if (auto hearts = stage->childByName("hearts")) {
      const Rect h = hearts->getBounds(stage.get());
      EXPECT_GT(h.x, anchors[0].head.x + anchors[0].head.w / 2);
      EXPECT_LT(h.right(), anchors[1].head.x + anchors[1].head.w / 2);
      EXPECT_LT(indexOf(*stage, "hearts"), indexOf(*stage, "figureleft"));  // behind the pair
    }
    // anchors[0] is the left figure, so the difference is positive and shrinks as the two move
    // together.
    return anchors[1].origin.x - anchors[0].origin.x;
  };
  EXPECT_LT(figureCentres(true), figureCentres(false));
}

// A kissing pair leans in about its soles until the heads meet, faces turned to each other, and every
// item leans with the figure that wears it, still on that figure's side; the left one holds an umbrella
// over both heads. The lean is drawn into the art, every node upright, so its shading fills as fast.
TEST(DressupStage, AKissingPairLeansInWithEverythingItWears) {
  StageParams params;
  params.figures = {{FigureKind::Girl}, {FigureKind::Boy}};
  params.kiss = true;
  params.umbrella = true;
  for (const char* w : {"lefthair", "lefttop", "leftshoes", "righthair", "righttop", "rightshoes"})
    params.categories.push_back({w, run(w, 3)});
  std::vector<Anchors> anchors;
  auto stage = makeDressupStage(params, &anchors);
  EXPECT_EQ(stage->getBounds(stage.get()), (Rect{0, 0, params.width, params.height}));
  const auto left = stage->childByName("figureleft"), right = stage->childByName("figureright");
  ASSERT_TRUE(left && right);
  auto centreX = [&](const DisplayPtr& node) {
    const Rect r = node->getBounds(stage.get());
    return r.x + r.w / 2;
  };
  auto headOf = [&](const DisplayPtr& figure) {
    // The tests find the head by the names art and head, so a figure has to keep both for this
    // lookup to work.
    return std::dynamic_pointer_cast<Container>(figure)->child<Container>("art")->childByName("head");
  };
  // Each figure stands on its soles (its node's place) and its head leans towards the other.
  EXPECT_GT(centreX(headOf(left)), left->x() + 20);
  EXPECT_LT(centreX(headOf(right)), right->x() - 20);
  for (const auto& figure : {left, right}) EXPECT_EQ(figure->rotation(), 0);
  for (const char* name : {"lefthair1", "lefttop2", "leftshoes3"}) {
    const auto item = stage->childByName(name);
    EXPECT_EQ(item->rotation(), 0) << name;
    // Only the outer edge is held to the left half, since the lean may carry the inner side across
    // the middle.
    EXPECT_LT(item->getBounds(stage.get()).x, params.width / 2) << name;
  }
  for (const char* name : {"righthair1", "righttop2", "rightshoes3"}) {
    const auto item = stage->childByName(name);
    EXPECT_EQ(item->rotation(), 0) << name;
    EXPECT_GT(item->getBounds(stage.get()).right(), params.width / 2) << name;
  }
  // The hair leans with the head it sits on.
  EXPECT_NEAR(centreX(stage->childByName("lefthair1")), centreX(headOf(left)), 30);
  EXPECT_NEAR(centreX(stage->childByName("righthair1")), centreX(headOf(right)), 30);
  // The heads meet in the middle: their near sides touch, give or take a sixth of a head (ears and all).
  const Rect hl = headOf(left)->getBounds(stage.get()), hr = headOf(right)->getBounds(stage.get());
  // For a head 120 units wide this allows a gap or an overlap of 20.
  EXPECT_NEAR(hl.right(), hr.x, hl.w / 6);
  const auto umbrella = stage->childByName("umbrella");
  ASSERT_NE(umbrella, nullptr);
  const Rect u = umbrella->getBounds(stage.get());
  // The umbrella has to span at least from one head centre to the other and start above both
  // heads, y growing downwards.
  EXPECT_LT(u.x, hl.x + hl.w / 2);
  EXPECT_GT(u.right(), hr.x + hr.w / 2);
  EXPECT_LT(u.y, std::min(hl.y, hr.y));
  // Without the kiss the pair stands upright, faces ahead.
  params.kiss = false;
  auto upright = makeDressupStage(params);
  const auto standing = upright->childByName("figureleft");
  const Rect head =
      std::dynamic_pointer_cast<Container>(standing)->child<Container>("art")->childByName("head")->getBounds(
          upright.get());
  EXPECT_NEAR(head.x + head.w / 2, standing->x(), 2);
  EXPECT_EQ(upright->childByName("umbrella"), nullptr);
}

TEST(DressupStage, NumberedNamesPickTheirCut) {
  // The second argument is used when the name has no digits. top0 has one, so its 0 is raised to 1
  // and the fallback 2 is ignored.
  EXPECT_EQ(itemNumberOf("hair12", 1), 12);
  EXPECT_EQ(itemNumberOf("blank", 4), 4);
  EXPECT_EQ(itemNumberOf("top0", 2), 1);
}

TEST(TestMovie, RoundTripsThroughTheWriterAndTheReader) {
  TempDir dir;
  // The movies folder does not exist yet, so writeMovie has to create it.
  const std::string path = (dir.path / "movies" / "test.fmv").string();
  std::string error;
  ASSERT_TRUE(writeMovie(path, makeTestMovie(), &error)) << error;
  // An empty registry: the file must load without any logic registered for its class.
  LogicRegistry none;
  Trace trace;
  auto movie = loadMovieFile(path, {none, TextMeasurer::rough(), trace}, &error);
  ASSERT_NE(movie, nullptr) << error;
  EXPECT_EQ(movie->className(), theme::kTestMovieClass);
  EXPECT_EQ(movie->key(), theme::kTestMovieKey);
  EXPECT_DOUBLE_EQ(movie->width(), 1080);
  const Clip& root = *movie->root();
  for (const char* n : {"zoomall", "btnhair", "btntop", "btnbottom", "btnshoes", "btnhide", "btnshow", "btnsave",
                        "savingView", "savingLabel"})
    EXPECT_NE(root.childByName(n), nullptr) << n;
  auto zoomall = root.child<Container>("zoomall");
  ASSERT_NE(zoomall, nullptr);
  for (const auto& [w, n] : {std::pair{"hair", 4}, {"top", 4}, {"bottom", 3}, {"shoes", 3}})
    for (int i = 1; i <= n; ++i) EXPECT_NE(zoomall->childByName(w + std::to_string(i)), nullptr) << w << i;
  EXPECT_EQ(zoomall->getBounds(zoomall.get()), (Rect{0, 0, 1080, 1920}));
  // Category button art is not square; the runtime squares it.
  const Rect b = root.childByName("btnhair")->getBounds(&root);
  EXPECT_GT(std::abs(b.w - b.h), 5);
  EXPECT_FALSE(root.child<Container>("btnhair")->touchChildren());
  EXPECT_FALSE(root.childByName("savingView")->visible());
  // Being hidden must not affect the measured width: the view has to span the full stage even
  // before it is shown.
  EXPECT_NEAR(root.childByName("savingView")->width(), 1080, 1e-6);
}

TEST(TestMovie, WritingWhereNoFolderCanBeMadeFailsCleanly) {
  TempDir dir;
  const auto blocker = dir.path / "file";
  // The temporary stream closes at the end of this statement, so a plain file stands where the
  // path needs a folder, and creating movies below it must fail.
  std::ofstream(blocker) << "x";
  std::string error;
  EXPECT_FALSE(writeMovie((blocker / "movies" / "test.fmv").string(), makeTestMovie(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(blocker / "movies"));
}

TEST(Scenery, EveryBackdropMeasuresExactlyItsSize) {
  // Pattern ends the loop, so a scenery added after it in the enum would go untested.
  for (int s = 0; s <= int(Scenery::Pattern); ++s)
    for (const auto& [w, h] : {std::pair{1080.0, 1920.0}, std::pair{720.0, 1280.0}}) {
      SCOPED_TRACE(std::string(sceneryName(Scenery(s))) + " " + std::to_string(int(w)));
      auto scene = makeScenery("background", Scenery(s), w, h, s);
      EXPECT_EQ(scene->getBounds(scene.get()), (Rect{0, 0, w, h}));
    }
  // The word is found inside a longer name: mermaid here leads to Ocean. A name with no known word
  // falls back to Pattern, as zzz does.
  EXPECT_EQ(sceneryFor("dressupmermaidparty"), Scenery::Ocean);
  EXPECT_EQ(sceneryFor("beach"), Scenery::Beach);
  EXPECT_EQ(sceneryFor("zzz"), Scenery::Pattern);
}
