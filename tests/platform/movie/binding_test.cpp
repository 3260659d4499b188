// Logic bound by class and key, art only for unknown classes, first frames in post-order, and the
// symbol library.

#include <gtest/gtest.h>

#include "movie_samples.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"
#include "recording_logic.h"

namespace frk {
namespace {

using test::journal;
using test::recording;

// The class name is what the registry is asked for when logic is bound, and the instance name is
// how the tests find the clip again through child<Clip>().
ClipPtr classed(const std::string& name, const std::string& cls) {
  auto c = Clip::create();
  c->setName(name);
  c->setClassName(cls);
  return c;
}

// root (Doc) > a (Child) > a1 (Grandchild); b (Unknown); c (KeyedOnly); library: Item, Label.
std::shared_ptr<const MovieDescription> familyMovie(const std::string& documentClass, const std::string& key) {
  // The tree is written out and parsed back, so the tests bind what a movie file yields and not
  // the clips built here. A failed parse is reported with EXPECT, since ASSERT cannot be used in a
  // function that returns a value. The null description then makes instantiateMovie return null,
  // which the callers that assert on the movie stop at.
  MovieFile f;
  f.className = documentClass;
  f.key = key;
  f.root = Clip::create();
  auto a = classed("a", "Child");
  a->addChild(classed("a1", "Grandchild"));
  f.root->addChild(a);
  f.root->addChild(classed("b", "Unknown"));
  f.root->addChild(classed("c", "KeyedOnly"));
  auto item = classed("item", "Child");
  item->addChild(classed("inner", "Grandchild"));
  f.symbols["Item"] = item;
  f.symbols["Label"] = TextField::create(TextMeasurer::rough());
  ParseResult r = parseMovie(serializeMovie(f));
  EXPECT_TRUE(r.description) << r.error;
  return r.description;
}

class MovieBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal outlives a single test, so entries left by an earlier one would shift the
    // positions checked below.
    journal().clear();
    previous_ = trace_.setSink([this](std::string_view line) { traces_.emplace_back(line); });
    // "Doc" is registered both for one key and for the empty key, which stands for any key, so a
    // test can tell which of the two was chosen by the journal text.
    registry_.add("Doc", "themeA", recording("doc-A"));
    registry_.add("Doc", "", recording("doc-any"));
    registry_.add("Child", "", recording("child"));
    registry_.add("Grandchild", "", recording("grand"));
    registry_.add("KeyedOnly", "themeA", recording("keyed"));
  }
  // The sink writes to traces_, which is destroyed before trace_, so it is taken out while both
  // still exist.
  void TearDown() override { trace_.setSink(previous_); }

  bool traced(const std::string& part) const {
    for (const auto& t : traces_)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

  LogicRegistry registry_;
  Trace trace_;
  // Declared after registry_ and trace_ because it is built from them. SetUp adds the classes
  // after this point and they are still found, so the host must refer to the registry and not hold
  // a copy.
  const MovieHost host_{registry_, TextMeasurer::rough(), trace_};
  std::vector<std::string> traces_;
  TraceSink previous_;
};

// The fallback runs one way only: an unregistered key such as "themeZ" ends at the entry for "",
// but asking for "" never reaches an entry that was added for a named key.
TEST_F(MovieBinding, RegistryPrefersTheExactKeyThenAnyKey) {
  ASSERT_TRUE(registry_.find("Doc", "themeA"));
  ASSERT_TRUE(registry_.find("Doc", "themeZ"));
  EXPECT_NE(registry_.find("Doc", "themeA"), registry_.find("Doc", "themeZ"));
  EXPECT_EQ(registry_.find("Doc", "themeZ"), registry_.find("Doc", ""));
  EXPECT_FALSE(registry_.find("KeyedOnly", ""));
  EXPECT_FALSE(registry_.find("Nope", "themeA"));
}

TEST_F(MovieBinding, BindsChildrenBeforeParentsThenEntersFirstFramesRootLast) {
  auto movie = instantiateMovie(familyMovie("Doc", "themeA"), host_);
  ASSERT_TRUE(movie);
  // Binding is finished for the whole tree before the first frame of any clip is entered, and both
  // passes go a1, a, root. The clips b and c have no logic and so leave no entries.
  EXPECT_EQ(journal(), (std::vector<std::string>{"bind grand", "bind child", "bind doc-A", "frame1 grand",
                                                 "frame1 child", "frame1 doc-A"}));
  EXPECT_EQ(movie->root()->className(), "Doc");
  EXPECT_TRUE(movie->root()->logic());
  // Nested classes bind under key "": a class registered only for the theme's key stays art.
  EXPECT_FALSE(movie->root()->child<Clip>("c")->logic());
  EXPECT_TRUE(traced("no logic for class \"KeyedOnly\" key \"\""));
  EXPECT_FALSE(movie->root()->child<Clip>("b")->logic());
  EXPECT_TRUE(traced("no logic for class \"Unknown\""));
}

TEST_F(MovieBinding, DocumentClassFallsBackToAnyKeyAndUnknownClassIsArtOnly) {
  struct Case {
    std::string cls, key, expectBind;
  };
  for (const Case& c :
       {Case{"Doc", "themeB", "bind doc-any"}, Case{"Doc", "", "bind doc-any"}, Case{"Nope", "themeA", ""}}) {
    // Index 2 below counts from the start of this movie's entries, so each case needs an empty
    // journal.
    journal().clear();
    auto movie = instantiateMovie(familyMovie(c.cls, c.key), host_);
    ASSERT_TRUE(movie);
    // With "Nope" the root has no logic, yet the movie is still created and its root still stands
    // on frame 1.
    EXPECT_EQ(movie->root()->logic() != nullptr, !c.expectBind.empty()) << c.cls << "/" << c.key;
    if (!c.expectBind.empty()) {
      // Entries 0 and 1 are the nested "bind grand" and "bind child", so the document class, bound
      // last, is entry 2.
      EXPECT_EQ(journal()[2], c.expectBind);
    }
    EXPECT_EQ(movie->root()->currentFrame(), 1);
  }
  EXPECT_TRUE(traced("no logic for class \"Nope\" key \"themeA\""));
}

TEST_F(MovieBinding, LibraryMakesFreshBoundCopies) {
  auto movie = instantiateMovie(familyMovie("Doc", "themeA"), host_);
  const MovieLibrary& lib = movie->library();
  EXPECT_TRUE(lib.has("Item"));
  EXPECT_FALSE(lib.has("nope"));
  EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Item", "Label"}));

  // Drops what instantiating the movie itself recorded. Each "Item" then adds four entries: bind
  // grand, bind child, frame1 grand, frame1 child. The first copy therefore fills 0 to 3 and the
  // second starts at 4.
  journal().clear();
  auto first = lib.createAs<Clip>("Item");
  auto second = lib.createAs<Clip>("Item");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->logic());
  EXPECT_EQ(journal()[0], "bind grand");
  EXPECT_EQ(journal()[3], "frame1 child");

  EXPECT_TRUE(lib.createAs<TextField>("Label"));
  // A symbol of another type gives null plus a trace line, just as an unknown name does, so
  // callers have to check the result.
  EXPECT_FALSE(lib.createAs<TextField>("Item"));
  EXPECT_TRUE(traced("symbol \"Item\" is a clip, not the type asked for"));
  EXPECT_FALSE(lib.create("nope"));
  EXPECT_TRUE(traced("no symbol \"nope\" in the library"));
}

// A document class that builds part of its stage from the library while it is being bound.
class Builder : public ClipLogic {
 public:
  // This runs while the root is being bound, so the library must already be usable then, and the
  // item it returns comes with its own logic bound.
  Builder(Clip& root, const MovieLibrary& library) {
    auto item = library.create("Item");
    item->setName("fromLibrary");
    root.addChild(item);
  }
};

TEST_F(MovieBinding, LogicGetsTheLibraryAndUnloadReleasesWhatItMade) {
  // Adding the same class and key again takes the place of the recording logic that SetUp
  // registered.
  registry_.add("Doc", "themeA", [](Clip& c, const MovieLibrary& l) { return std::make_unique<Builder>(c, l); });
  auto movie = instantiateMovie(familyMovie("Doc", "themeA"), host_);
  auto made = movie->root()->child<Clip>("fromLibrary");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->logic());
  auto loose = movie->library().createAs<Clip>("Item");  // kept outside the movie's tree
  ASSERT_TRUE(loose->logic());

  journal().clear();
  movie.reset();  // the last reference: the movie unloads
  // The pointers held here keep both clips alive after the movie is gone. Only their logic is
  // released, whether or not the clip was in the movie's tree.
  EXPECT_FALSE(made->logic());
  EXPECT_FALSE(loose->logic());
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "release child"), 3);  // a, fromLibrary, loose
}

TEST_F(MovieBinding, TheLibraryRefusesAfterUnload) {
  auto movie = instantiateMovie(familyMovie("Doc", "themeA"), host_);
  movie->unload();
  // Unloading twice is allowed, and the movie object, its root and its library can still be asked
  // afterwards; the library then answers with null.
  movie->unload();
  EXPECT_TRUE(movie->unloaded());
  EXPECT_FALSE(movie->library().create("Item"));
  EXPECT_FALSE(movie->root()->logic());
  EXPECT_FALSE(instantiateMovie(nullptr, host_));
}

TEST_F(MovieBinding, LoadMovieFileReportsAMissingFile) {
  std::string error;
  // The folder has just been emptied by freshDir, so the file cannot be there. Failure shows as a
  // null movie, and the message names the file.
  EXPECT_FALSE(loadMovieFile((test::freshDir("sync") / "none.fmv").string(), host_, &error));
  EXPECT_NE(error.find("none.fmv: no such movie file"), std::string::npos) << error;
}

}  // namespace
}  // namespace frk
