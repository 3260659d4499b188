// The pack themes inside the app: with the three archives unpacked into a fresh data folder, every pack
// theme opens from the home grid with one tap and plays; the art-only ones are rigged by the shell,
// the first pack's wire themselves. Leaving a rigged theme ends its rigging.
#include <algorithm>

#include "packs/rigging_session.h"
#include "platform/input/touch_scroller.h"
#include "shell/data/theme_catalogue.h"
#include "shell/home_grid.h"
#include "shell/pack_services.h"
#include "tests/shell/shell_rig.h"
#include "themes/theme_registry.h"

using namespace frk;
using namespace frk::shell_test;

namespace {

// One tap on the theme's thumbnail, scrolled into view first.
void open(ShellRig& rig, const std::string& id) {
  auto t = rig.find(id);
  ASSERT_TRUE(t) << id;
  const Rect b = t->getBounds(nullptr);
  if (b.y < 200 || b.bottom() > 1700)
    rig.shell().grid().scroller()->setScrollPosition({0, std::max(0.0, t->y() - 600)});
  rig.dismissAdvert();  // an advert the last leaving attempt opened
  rig.run("tapname " + id + "\nwait 300\n");
  rig.dismissAdvert();
}

// The first button of the theme and the first two entries of the list it cycles.
struct FirstButton {
  std::string name, first, second;
};
FirstButton firstButtonOf(const std::string& id) {
  if (const auto* t = packs::riggingTableFor(id)) {
    const auto& b = t->left.front();
    return {b.name, b.lists.front().items[0], b.lists.front().items[1]};
  }
  const auto& c = theme::rowByThemeId(id)->categories.front();
  return {c.button, c.items[0], c.items[1]};
}

}  // namespace

class EveryPackTheme : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryPackTheme, OpensWithOneTapAndCyclesZoomsPansResetsAndSaves) {
  const packs::PackRow& pack = packs::kPacks.at(GetParam());
  ShellRig rig({.dataDir = dataDirWithPacks()});
  rig.dismissFirstDialogs();
  auto& gallery = rig.runtime().gallery();
  for (int index = pack.firstIndex; index <= pack.lastIndex; ++index) {
    const std::string id(catalogue::themeIds()[std::size_t(index)]);
    SCOPED_TRACE(id);
    open(rig, id);
    ASSERT_TRUE(rig.themeShown()) << rig.traceLog();
    ASSERT_EQ(rig.lastOpening().id, id);
    auto movie = rig.themeMovie();
    auto stage = movie->child<Container>("zoomall");
    ASSERT_TRUE(stage);
    const packs::RiggingSession* rigging = rig.shell().packs().rigging();
    if (index > 60) {
      ASSERT_NE(rigging, nullptr);
      EXPECT_EQ(rigging->table().themeId, id);
      EXPECT_EQ(movie->scaleX(), 1);
      // Covering the screen.
      EXPECT_NEAR(stage->height(), 1920, 1e-6);
      EXPECT_NEAR(stage->width(), 1080, 1e-6);
    } else {
      EXPECT_EQ(rigging, nullptr);
      EXPECT_EQ(movie->className(), "DressupDocumentClass");
    }
    // Its own save, hide and show buttons stay hidden; the shell's are on top.
    for (const char* name : {"btnsave", "btnhide", "btnshow", "savingView", "savingLabel"})
      EXPECT_FALSE(movie->childByName(name)->visible()) << name;

    const FirstButton b = firstButtonOf(id);
    rig.run("tapname " + b.name + "\n");
    EXPECT_TRUE(stage->childByName(b.second)->visible()) << b.name;
    EXPECT_FALSE(stage->childByName(b.first)->visible()) << b.name;

    const double fit = stage->scaleX();
    rig.run("pinch 540 1100 2\nwait 100\n");
    EXPECT_GT(stage->scaleX(), fit);
    const Point zoomedAt{stage->x(), stage->y()};
    rig.run("drag 540 1100 700 1300 300\nwait 100\n");
    EXPECT_NE(stage->x(), zoomedAt.x);
    EXPECT_NE(stage->y(), zoomedAt.y);
    rig.run("doubletap 540 1100\nwait 400\n");
    EXPECT_EQ(stage->x(), 0);
    EXPECT_EQ(stage->y(), 0);
    if (index > 60) {
      EXPECT_EQ(stage->scaleX(), rigging->fitScale());
    }

    const std::size_t pictures = gallery.pictureCount();
    rig.run("tapname SaveBtn\nwait 2500\n");
    EXPECT_EQ(gallery.pictureCount(), pictures + 1);

    rig.run("tapname btnHome\nwait 300\n");
    ASSERT_TRUE(rig.atHome());
    EXPECT_EQ(rig.shell().packs().rigging(), nullptr);
  }
  const std::string log = rig.traceLog();
  EXPECT_EQ(log.find("could not be opened"), std::string::npos);
  EXPECT_EQ(log.find("no item"), std::string::npos);
  EXPECT_EQ(log.find("the movie has no"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Packs, EveryPackTheme, ::testing::Range<std::size_t>(0, packs::kPacks.size()),
                         [](const auto& info) { return std::string(packs::kPacks.at(info.param).tag); });

TEST(PackThemes, ReopeningARiggedThemeStartsFromItsStartLook) {
  ShellRig rig({.dataDir = dataDirWithPacks()});
  rig.dismissFirstDialogs();
  open(rig, "qx1OfficeGirl");
  auto stage = rig.themeMovie()->child<Container>("zoomall");
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->childByName("top1")->visible());
  EXPECT_FALSE(stage->childByName("dress1")->visible());
  rig.run("tapname btndress\ntapname btnhair\nwait 100\n");
  EXPECT_TRUE(stage->childByName("dress2")->visible());
  EXPECT_FALSE(stage->childByName("top1")->visible());
  rig.run("tapname btnHome\nwait 300\n");
  open(rig, "qx1OfficeGirl");
  stage = rig.themeMovie()->child<Container>("zoomall");
  for (const char* shown : {"top1", "bottom1", "jacket1", "hair1"})
    EXPECT_TRUE(stage->childByName(shown)->visible()) << shown;
  for (const char* hidden : {"dress1", "dress2", "hair2"})
    EXPECT_FALSE(stage->childByName(hidden)->visible()) << hidden;
  rig.run("tapname btndress\n");
  EXPECT_TRUE(stage->childByName("dress2")->visible());  // the dress index starts at 0 again
}
