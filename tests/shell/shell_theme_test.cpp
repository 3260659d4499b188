// Opening a theme and coming back, the overlay buttons, saving, the back key in a theme and pacing.
#include <algorithm>
#include <optional>

#include "platform/display/shape.h"
#include "platform/input/touch_scroller.h"
#include "platform/movie/movie_loader.h"
#include "platform/movie/movie_writer.h"
#include "platform/services/gallery.h"
#include "platform/services/png_codec.h"
#include "shell/data/theme_catalogue.h"
#include "shell/home_grid.h"
#include "shell/snapshot_saver.h"
#include "shell/theme_launcher.h"
#include "tests/shell/shell_rig.h"
#include "theme_runtime/dressup_document.h"
#include "themes/theme_registry.h"

using namespace frk;
using namespace frk::shell_test;

namespace {
constexpr std::size_t kKiB = 1024;

// Where a thumbnail stands on the screen.
double screenY(ShellRig& rig, const std::string& id) { return rig.find(id)->getBounds(nullptr).y; }

// Opens a built-in theme from the grid, by its id: scrolled into view if it is not on screen already.
// Returns where its thumbnail stood on the screen at the tap.
double open(ShellRig& rig, const std::string& id) {
  auto t = rig.find(id);
  EXPECT_TRUE(t) << id;
  if (!t) return {};
  const Rect b = t->getBounds(nullptr);
  if (b.y < 200 || b.bottom() > 1700)
    rig.shell().grid().scroller()->setScrollPosition({0, std::max(0.0, t->y() - 600)});
  const double at = screenY(rig, id);
  rig.dismissAdvert();  // an advert the last leaving attempt opened
  rig.run("tapname " + id + "\nwait 300\n");
  rig.dismissAdvert();
  return at;
}
}  // namespace

TEST(Launch, OpensFittedWithTheOverlayButtonsAndReturnsToTheSameScrollPosition) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  const double top = screenY(rig, "dressupanimalsbear");
  rig.run("drag 540 1600 540 700 400\nwait 3000\n");
  EXPECT_LT(screenY(rig, "dressupanimalsbear"), top - 100);
  const double scrolled = open(rig, "dressupanimalsbear");
  ASSERT_FALSE(rig.atHome());
  // A built-in theme (an index up to the last built-in one), so its movie comes from the assets.
  EXPECT_EQ(rig.lastOpening(), (ShellRig::Opening{"dressupanimalsbear", 50}));
  ASSERT_TRUE(rig.themeShown()) << rig.traceLog();
  // Fitted to cover the stage, its own save, hide and show buttons hidden, ours on top.
  auto movie = rig.themeMovie();
  EXPECT_GE(movie->width() + 1e-6, 1080);
  EXPECT_GE(movie->height() + 1e-6, 1920);
  EXPECT_FALSE(movie->childByName("btnhide")->visible());
  EXPECT_FALSE(movie->childByName("btnshow")->visible());
  EXPECT_FALSE(movie->childByName("btnsave")->visible());
  auto home = rig.find("btnHome"), save = rig.find("SaveBtn");
  ASSERT_TRUE(home && save);
  auto& root = rig.root();
  EXPECT_EQ(root.childIndex(save.get()), int(root.numChildren()) - 1);
  EXPECT_EQ(root.childIndex(home.get()), int(root.numChildren()) - 2);
  EXPECT_NEAR(home->height(), 0.07 * 1920, 1e-6);
  EXPECT_NEAR(home->x(), 0.08 / 3 * 1920, 1e-6);
  EXPECT_NEAR(home->y(), 0.02 * 1920, 1e-6);
  EXPECT_NEAR(save->x(), 1080 - 1.5 * save->width(), 1e-6);
  // The analytics of a launch.
  const auto lines = rig.analytics();
  EXPECT_EQ(rig.count(lines, "action", "Bear Dress Up") + rig.count(lines, "call", "trackEvent") > 0, true);
  EXPECT_EQ(rig.eventNames().back(), "Desktop - Theme : dressupanimalsbear");
  EXPECT_EQ(lines.back().value("page", ""), "Desktop - Theme : dressupanimalsbear");
  // The category buttons work inside the app.
  rig.run("tapname btnhat\n");
  EXPECT_TRUE(std::dynamic_pointer_cast<Container>(movie->childByName("zoomall"))->childByName("hat2")->visible());

  rig.run("tapname btnHome\nwait 300\n");
  EXPECT_TRUE(rig.atHome());
  EXPECT_FALSE(rig.find("btnHome"));
  EXPECT_FALSE(rig.find("SaveBtn"));
  EXPECT_EQ(root.childIndex(movie.get()), -1);
  EXPECT_NEAR(screenY(rig, "dressupanimalsbear"), scrolled, 1e-6);
  // Opening another and returning still leaves one set of overlay buttons at a time.
  open(rig, "dressupanimekimono");
  ASSERT_TRUE(rig.themeShown());
  rig.run("back\nwait 300\n");  // the back key in a theme returns like the home button
  EXPECT_TRUE(rig.atHome());
  int homes = 0;
  rig.root().findDescendant([&](const DisplayObject& o) {
    if (o.name() == "btnHome") ++homes;
    return false;
  });
  EXPECT_EQ(homes, 0);
}

TEST(Launch, AMovieThatCannotBeShownReturnsHomeWithALogLine) {
  // A theme movie with everything but one of the parts the shell needs of it.
  auto movieWithout = [](const std::string& part) {
    MovieFile m;
    m.root = Clip::create();
    for (const char* name : {"zoomall", "btnhide", "btnshow"}) {
      if (part == name) continue;
      auto child = Clip::create();
      child->setName(name);
      auto face = Shape::create();
      face->fill(0xFF336699).rect(0, 0, 100, 100);
      child->addChild(face);
      m.root->addChild(child);
    }
    return serializeMovie(m);
  };
  // Sixty kilobytes that reuse one long text ten times ten: far past what a movie may expand to.
  auto reusedText = [] {
    auto tens = [](const std::string& symbol) {
      std::string children;
      for (int i = 0; i < 10; ++i)
        children += std::string(i ? "," : "") + R"({"type":"instance","symbol":")" + symbol + R"("})";
      return R"({"type":"container","children":[)" + children + "]}";
    };
    return R"({"format":"frockora-movie","version":1,"symbols":[{"name":"t","node":{"type":"text","text":")" +
           std::string(60 * kKiB, 'a') + R"("}},{"name":"ten","node":)" + tens("t") + R"(},{"name":"hundred","node":)" +
           tens("ten") + R"(}],"root":{"type":"clip","children":[{"type":"instance","symbol":"hundred"}]}})";
  };
  const std::string bear = app_test::readText(std::filesystem::path(FRK_ASSETS_DIR) / "movies/dressupanimalsbear.fmv");
  ASSERT_GT(bear.size(), 1000u);
  struct Case {
    int index;
    std::optional<std::string> packMovie;  // the bytes in the pack folder; none: the folder is empty
    const char* why;
  };
  // The generated assets without one built-in movie, as a build that lacks it would ship them.
  auto assetsWithout = [](const std::string& movie) {
    const std::filesystem::path from = FRK_ASSETS_DIR;
    std::filesystem::path to = app_test::freshDir("assets");
    for (const auto& e : std::filesystem::directory_iterator(from))
      if (e.path().filename() != "movies") std::filesystem::create_symlink(e.path(), to / e.path().filename());
    std::filesystem::create_directories(to / "movies");
    for (const auto& e : std::filesystem::directory_iterator(from / "movies"))
      if (e.path().filename() != movie) std::filesystem::create_symlink(e.path(), to / "movies" / e.path().filename());
    return to;
  };
  const auto& ids = catalogue::themeIds();
  // A built-in theme whose movie this build does not have.
  const int artist = int(std::ranges::find(ids, "dressupkidsArtist") - ids.begin());
  for (const Case& c :
       {Case{artist, std::nullopt, "dressupkidsArtist.fmv"}, Case{56, bear.substr(0, bear.size() / 2), "truncated"},
        Case{57, std::nullopt, "cannot read Android/data/com.zimbrelle.plimsett/rivizurezav_v1/"},
        Case{58, reusedText(), "more than 1 MiB of text once its instances are expanded"},
        Case{96, movieWithout("btnhide"), "lacks zoomall, btnhide or btnshow"},
        Case{61, movieWithout("zoomall"), "lacks zoomall, btnhide or btnshow"}}) {
    auto dir = app_test::freshDir("broken");
    const std::string id(ids[std::size_t(c.index)]);
    if (c.index > shell::kLastBuiltIn) {
      const auto folder = dir / "storage" / packs::packFolderPath(shell::nearestPack(c.index));
      std::filesystem::create_directories(folder);
      if (c.packMovie) app_test::writeText(folder / (id + kMovieExtension), *c.packMovie);
    }
    RigOptions options{.dataDir = dir};
    if (c.index <= shell::kLastBuiltIn) options.assetsDir = assetsWithout(id + kMovieExtension);
    ShellRig rig(options);
    rig.dismissFirstDialogs();
    open(rig, id);
    rig.run("wait 300\n");
    auto& launcher = rig.shell().launcher();
    EXPECT_EQ(rig.lastOpening().id, id);
    EXPECT_TRUE(rig.atHome()) << id;
    EXPECT_FALSE(rig.themeShown()) << id;
    EXPECT_FALSE(rig.themeMovie()) << id;
    ASSERT_TRUE(launcher.loader()) << id;
    EXPECT_FALSE(launcher.loader()->movie()) << id;
    EXPECT_FALSE(rig.find("loadingImg")->visible()) << id;
    EXPECT_TRUE(rig.find(id)) << id;  // the grid is back on the stage
    const std::string log = rig.traceLog();
    const auto line = log.find("theme: \"" + id + "\" could not be opened (");
    ASSERT_NE(line, std::string::npos) << id << "\n" << log;
    EXPECT_NE(log.substr(line, log.find('\n', line) - line).find(c.why), std::string::npos) << log.substr(line, 300);
    EXPECT_NE(log.find("theme: back to the home screen from \"" + id + "\""), std::string::npos) << id;
  }
}

// Every built-in row opens from the home grid with one tap on its thumbnail, and its first category
// button cycles inside the app.
TEST(Launch, EveryCatalogueRowOpensFromTheGridWithOneTapAndPlays) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  const auto& ids = catalogue::themeIds();
  for (const auto& row : theme::allRows()) {
    const int index = theme::catalogueIndexOf(row.themeId);
    if (index < 0 || index > shell::kLastBuiltIn) continue;  // packs: their own test
    ASSERT_EQ(ids[std::size_t(index)], row.themeId) << row.prefix;
    open(rig, row.themeId);
    ASSERT_TRUE(rig.themeShown()) << row.themeId << "\n" << rig.traceLog();
    EXPECT_EQ(rig.lastOpening().index, index);
    auto movie = rig.themeMovie();
    EXPECT_EQ(movie->className(), "DressupDocumentClass") << row.themeId;
    auto stage = std::dynamic_pointer_cast<Container>(movie->childByName("zoomall"));
    ASSERT_TRUE(stage) << row.themeId;
    const auto& first = row.categories.front();
    rig.run("tapname " + first.button + "\n");
    EXPECT_TRUE(stage->childByName(first.items[1])->visible()) << row.themeId;
    EXPECT_FALSE(stage->childByName(first.items[0])->visible()) << row.themeId;
    rig.run("tapname btnHome\nwait 300\n");
    ASSERT_TRUE(rig.atHome()) << row.themeId;
  }
  EXPECT_EQ(rig.traceLog().find("could not be opened"), std::string::npos);
  EXPECT_EQ(rig.traceLog().find("no item"), std::string::npos);
  EXPECT_EQ(rig.traceLog().find("the movie has no"), std::string::npos);
}

// A movie no catalogue entry opens runs by itself and plays with its own buttons.
TEST(Launch, TheFairyTaleMovieRunsByItself) {
  const theme::ThemeRow& row = *theme::rowByPrefix("dprfairytale");
  ShellRig rig({.movie = std::filesystem::path(FRK_ASSETS_DIR) / "movies" / (row.movieFile + kMovieExtension)});
  auto root = rig.runtime().movie()->root();
  ASSERT_TRUE(root);
  auto* doc = dynamic_cast<theme::DressupDocumentClass*>(root->logic());
  ASSERT_NE(doc, nullptr);
  auto stage = std::dynamic_pointer_cast<Container>(root->childByName("zoomall"));
  ASSERT_TRUE(stage);
  rig.run("tapname btnobject\ntapname btnobject\n");
  EXPECT_TRUE(stage->childByName("object3")->visible());
  const double fit = stage->scaleX();
  rig.run("pinch 540 960 2\nwait 100\n");
  EXPECT_GT(stage->scaleX(), fit);
  rig.run("doubletap 540 960\nwait 300\n");
  EXPECT_EQ(stage->scaleX(), fit);
  rig.run("tapname btnsave\nwait 3000\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.dir() / "gallery"), {}), 1);
  EXPECT_TRUE(stage->childByName("object3")->visible());
}

TEST(Pacing, ThroughTheShellOpeningAndLeavingWithinFifteenSeconds) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  auto shows = [&] { return rig.count(rig.ads(), "call", "showInter"); };
  open(rig, "dressupanimalsbear");  // allowed: the first attempt of the run
  EXPECT_EQ(shows(), 1);
  rig.run("tapname btnHome\nwait 300\n");  // refused: within 15 s
  EXPECT_EQ(shows(), 1);
  rig.run("wait 16000\n");
  open(rig, "dressupanimalsbear");  // allowed again
  EXPECT_EQ(shows(), 2);
}

TEST(Save, ThePopUpReportsTheGallerysAnswerAndGoesAway) {
  struct Case {
    const char* config;
    bool galleryBlocked;  // a file stands where the gallery's folder should be, so writing fails
    int pictures;
    const char* line;
    const char* log;
    int screen = 1080;  // the screen's width; its height is 16:9 of it, or the same with `square`
    bool square = false;
  };
  for (const Case& c :
       {Case{"", false, 1, "Image Saved", "save: picture added as "},
        Case{R"({"gallery": {"supportsAdd": false}})", false, 0, "Image Not Saved",
             "save: the gallery cannot take pictures here"},
        Case{"", true, 0, "Image Not Saved", "save: the gallery could not add the picture"},
        // The dress-up stage, fitted to a screen that large, is beyond any picture.
        Case{"", false, 0, "Image Not Saved", "pixels; a picture is at most 8192 pixels a side", 5000, true}}) {
    ShellRig rig({.width = c.screen, .height = c.square ? c.screen : c.screen * 16 / 9, .config = c.config});
    if (c.galleryBlocked) {
      std::filesystem::remove_all(rig.dir() / "gallery");
      app_test::writeText(rig.dir() / "gallery", "");
    }
    rig.dismissFirstDialogs();
    open(rig, "dressupanimalsbear");
    ASSERT_TRUE(rig.themeShown());
    rig.run("tapname SaveBtn\nwait 100\n");
    auto popup = rig.find("saving");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(rig.text(popup, "txt1")->visible());
    EXPECT_TRUE(rig.text(popup, "txt")->visible());
    rig.run("tapname SaveBtn\nwait 100\n");  // a second tap in the first second does nothing
    EXPECT_EQ(rig.countNamed("saving"), 1);
    rig.run("wait 900\n");
    EXPECT_EQ(rig.text(popup, "txt1")->text(), c.line);
    EXPECT_TRUE(rig.text(popup, "txt1")->visible());
    EXPECT_FALSE(rig.text(popup, "txt")->visible());
    EXPECT_EQ(rig.runtime().gallery().pictureCount(), std::size_t(c.pictures));
    EXPECT_NE(rig.traceLog().find(c.log), std::string::npos) << c.line << "\n" << rig.traceLog();
    rig.run("wait 1100\n");
    EXPECT_FALSE(rig.find("saving"));
  }
}

TEST(Save, WithoutPermissionTheFirstTapOnlyAsks) {
  ShellRig rig({.config = R"({"gallery.permission": "unknown"})"});
  rig.dismissFirstDialogs();
  open(rig, "dressupanimalsbear");
  rig.run("tapname SaveBtn\nwait 100\n");
  EXPECT_FALSE(rig.find("saving"));
  EXPECT_EQ(rig.runtime().gallery().permissionStatus(), "granted");
  rig.run("tapname SaveBtn\nwait 1200\n");
  EXPECT_TRUE(rig.find("saving"));
  EXPECT_EQ(rig.runtime().gallery().pictureCount(), 1u);
}

TEST(Save, AnOverlappingSaveMakesASecondPicture) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  open(rig, "dressupanimalsbear");
  rig.run("tapname SaveBtn\nwait 1300\ntapname SaveBtn\nwait 1200\n");
  EXPECT_EQ(rig.runtime().gallery().pictureCount(), 2u);
  rig.run("wait 1200\n");
  EXPECT_EQ(rig.countNamed("saving"), 0);
}

TEST(Save, ThePngSaveDrawsEachPictureOnAClearedCanvas) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  open(rig, "dressupanimalsbear");
  ASSERT_TRUE(rig.themeShown());
  // The PNG save runs from a pack movie's own save button, which stays hidden in the app: called here.
  auto& saver = rig.shell().saver();
  auto& gallery = rig.runtime().gallery();
  auto picture = [&](const char* number) {
    const std::string png = app_test::readText(gallery.dir() / (std::string(Gallery::kNamePrefix) + number + ".png"));
    return decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, rig.runtime().loop().trace());
  };
  auto painted = [](const BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) n += b.getPixel32(x, y) != 0x00000000;
    return n;
  };
  saver.saveImage(rig.find("SaveBtn"));
  EXPECT_TRUE(saver.encoding());
  rig.run("wait 500\n");
  EXPECT_FALSE(saver.encoding());
  ASSERT_EQ(gallery.pictureCount(), 1u);
  auto first = picture("0001");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 1080);
  EXPECT_EQ(first->height(), 1920);
  EXPECT_GT(painted(*first), 0);

  // With the whole stage hidden, nothing of the first picture may show through in the second.
  auto stage = std::dynamic_pointer_cast<Container>(rig.themeMovie()->childByName("zoomall"));
  ASSERT_TRUE(stage);
  for (const auto& part : stage->children()) part->setVisible(false);
  saver.saveImage(rig.find("SaveBtn"));
  rig.run("wait 500\n");
  ASSERT_EQ(gallery.pictureCount(), 2u);
  auto second = picture("0002");
  ASSERT_TRUE(second);
  EXPECT_EQ(painted(*second), 0);
  EXPECT_EQ(painted(saver.myBitmapData()), 0);
  EXPECT_EQ(rig.traceLog().find("encoding failed"), std::string::npos);
}

TEST(Launch, EveryBuiltInThemeWithARowOpensAndPlays) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  auto& launcher = rig.shell().launcher();
  for (const auto& row : theme::allRows()) {
    const int index = theme::catalogueIndexOf(row.themeId);
    if (index < 0 || index > shell::kLastBuiltIn) continue;  // packs: their own test
    const std::string id(catalogue::themeIds()[std::size_t(index)]);
    EXPECT_EQ(id, row.themeId) << row.prefix;
    launcher.gotoGame(index);
    rig.run("wait 300\n");
    rig.dismissAdvert();  // the opening attempt's, when the pacing let it through
    ASSERT_TRUE(rig.themeShown()) << id << "\n" << rig.traceLog();
    auto movie = rig.themeMovie();
    EXPECT_EQ(movie->className(), "DressupDocumentClass") << id;
    // The first category's button cycles its list inside the app.
    const auto& first = theme::rowByThemeId(id)->categories.front();
    auto stage = std::dynamic_pointer_cast<Container>(movie->childByName("zoomall"));
    ASSERT_TRUE(stage) << id;
    rig.run("tapname " + first.button + "\n");
    EXPECT_TRUE(stage->childByName(first.items[1])->visible()) << id;
    EXPECT_FALSE(stage->childByName(first.items[0])->visible()) << id;
    rig.run("tapname btnHome\nwait 300\n");
    EXPECT_TRUE(rig.atHome()) << id;
  }
  EXPECT_EQ(rig.traceLog().find("could not be opened"), std::string::npos);
  EXPECT_EQ(rig.traceLog().find("no item"), std::string::npos);
}
