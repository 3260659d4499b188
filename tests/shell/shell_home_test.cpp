// Start-up, the home grid, languages and locked pack thumbnails, on the real generated art.
#include <cmath>

#include "platform/backend/wheel_notches.h"
#include "platform/input/touch_scroller.h"
#include "shell/controls/drop_down_names.h"
#include "shell/data/theme_catalogue.h"
#include "shell/data/theme_names.h"
#include "shell/dialog_helpers.h"
#include "shell/home_grid.h"
#include "tests/shell/shell_rig.h"

using namespace frk;
using namespace frk::shell_test;

TEST(StartUp, AnalyticsStartAndTheFirstHome) {
  ShellRig rig;
  rig.run("wait 100\n");
  const auto lines = rig.analytics();
  std::vector<std::string> calls;
  // Each line becomes service:call:name, with a missing field left empty, so a call without a name
  // ends in a colon, as in flurry:init:.
  for (const auto& l : lines)
    calls.push_back(l.value("service", "") + ":" + l.value("call", "") + ":" + l.value("name", ""));
  // The checks below index the first five calls, so a shorter list has to stop the test here.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "flurry:init:");
  EXPECT_EQ(calls[1], "flurry:startTracking:");
  EXPECT_EQ(calls[2], "flurry:logEvent:startup");
  EXPECT_EQ(calls[3], "flurry:logEvent:Desktop - Dressup App Started");
  EXPECT_EQ(calls[4], "ga:createTracker:");
  EXPECT_EQ(rig.eventNames().back(), "Desktop - Device Language : en");
  // The event service's key never reaches a log.
  EXPECT_EQ(app_test::readText(rig.dir() / "log" / "analytics.jsonl").find("KQZT7MB3NRW5HJD8XCFA"), std::string::npos);
  EXPECT_EQ(rig.traceLog().find("KQZT7MB3NRW5HJD8XCFA"), std::string::npos);

  EXPECT_TRUE(rig.atHome());
  EXPECT_EQ(rig.shell().screen().width, 1080);
  EXPECT_EQ(rig.shell().screen().height, 1920);
  // The picker exists but is hidden; the more-apps dialog is over the first home, the banner hidden.
  auto pickerBox = rig.find(shell::drop_down_names::kBox);
  ASSERT_TRUE(pickerBox);
  // The box is inside the picker, and it is the parent that is hidden; the box's own visible flag
  // would not show that.
  EXPECT_FALSE(pickerBox->parent()->visible());
  EXPECT_TRUE(shell::onScreen(*rig.find("containerMoreApp"), rig.shell().screen()));
  EXPECT_EQ(rig.count(rig.ads(), "call", "hideBannerAd"), 1);
  EXPECT_TRUE(rig.runtime().loop().quitRequested() == false);
}

TEST(StartUp, ALandscapeScreenStillGivesPortraitMetrics) {
  // The sides come in swapped, 1920 by 1080, and the shell has to take the shorter one as its
  // width.
  ShellRig rig({.width = 1920, .height = 1080});
  EXPECT_EQ(rig.shell().screen().width, 1080);
  EXPECT_EQ(rig.shell().screen().height, 1920);
}

TEST(HomeGrid, GeometryWithTheLogoInEnglishAndWithoutItElsewhere) {
  for (const char* lang : {"en", "fr"}) {
    ShellRig rig({.lang = lang});
    auto content = rig.gridContent();
    ASSERT_TRUE(content);
    // For W = 1080 this gives g = 67.5 and a thumbnail side s = 270, which is 4 * g. Three columns
    // at g, 6g and 11g leave a gap of g between them and at both edges, 16g in all.
    const double W = 1080, g = 0.0625 * W, s = 0.25 * W;
    auto logo = content->childByName("DressupLogoNew");
    double y0 = 0.05 * W;
    if (std::string(lang) == "en") {
      ASSERT_TRUE(logo) << lang;
      // With the logo, the first row starts 108 below the logo's height; without it, at 54.
      y0 = logo->height() + 0.1 * W;
    } else {
      // No other language shows the logo.
      EXPECT_FALSE(content->findDescendant([](const DisplayObject& o) { return o.name() == "DressupLogoNew"; }));
    }
    const auto& ids = catalogue::themeIds();
    auto thumb = [&](int i) { return content->childByName(std::string(ids[std::size_t(i)])); };
    struct Case {
      int index;
      double x, y;
    };
    auto banner = rig.find("makeup_thumb");
    // The band starts 30 * 67.5 = 2025 below the first row, after five rows spaced 6.2 * 67.5 =
    // 418.5 apart. The fifth row starts at 1674 and its thumbnails end at 1944. The sixth row
    // follows the banner directly.
    const double bandY = y0 + 30 * g, row6 = bandY + banner->height();
    // Three themes a row: index 14 ends the fifth row, four spacings down, and 15 opens the sixth.
    // Index 111 is 96 further on, so it stands 96 / 3 = 32 rows below that, in the first column.
    for (const Case& c : {Case{0, g, y0}, Case{1, 6 * g, y0}, Case{2, 11 * g, y0}, Case{3, g, y0 + 6.2 * g},
                          Case{14, 11 * g, y0 + 4 * 6.2 * g}, Case{15, g, row6}, Case{111, g, row6 + 32 * 6.2 * g}}) {
      auto t = thumb(c.index);
      ASSERT_TRUE(t) << c.index;
      EXPECT_NEAR(t->x(), c.x, 1e-6) << lang << " " << c.index;
      EXPECT_NEAR(t->y(), c.y, 1e-6) << lang << " " << c.index;
      EXPECT_NEAR(t->width(), s, 1e-6) << c.index;
      EXPECT_NEAR(t->height(), s, 1e-6) << c.index;
    }
    EXPECT_NEAR(banner->x(), W / 2, 1e-6);
    EXPECT_NEAR(banner->y(), bandY, 1e-6);
    EXPECT_NEAR(banner->width(), 0.85 * W, 1e-6);
    EXPECT_EQ(banner->parent(), content.get());
    // The label under each thumbnail, in the language, embedded font only for English.
    auto label = std::dynamic_pointer_cast<TextField>(content->childByName("label0"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), l10n::themeNames(lang)->at(0));
    EXPECT_NEAR(label->y(), y0 + s, 1e-6);
    EXPECT_EQ(label->embedFonts(), std::string(lang) == "en");
    // 270 / 8 = 33.75, which rounds to 34.
    EXPECT_EQ(label->format().size, std::round(s / 8));
    auto spacer = rig.find("emptySpace");
    EXPECT_EQ(spacer->alpha(), 0);
    // The spacer begins where the last row's thumbnails end and is round(6 * 67.5) = 405 high,
    // which leaves scrolling room under the last labels.
    EXPECT_NEAR(spacer->y(), row6 + 32 * 6.2 * g + s, 1e-6);
    EXPECT_NEAR(spacer->height(), std::round(6 * g), 1e-6);
  }
}

TEST(HomeGrid, PackThumbnailsAreLockedByPackUnlessTheirFolderExists) {
  auto dir = app_test::freshDir("packs");
  // The folder of the second pack alone is made, and before the app starts, so its themes have to
  // come up unlocked.
  std::filesystem::create_directories(dir / "storage" / "Android/data/com.zimbrelle.plimsett/velvoria_v2");
  ShellRig rig({.dataDir = dir});
  auto content = rig.gridContent();
  const auto& ids = catalogue::themeIds();
  // Indices on both sides of each change, 55 and 56, 60 and 61, 95 and 96, and the two ends of the
  // catalogue.
  for (int i : {0, 55, 56, 60, 61, 95, 96, 111}) {
    auto t = std::dynamic_pointer_cast<Container>(content->childByName(std::string(ids[std::size_t(i)])));
    // Themes 0 to 55 belong to no pack, 56 to 60 to the first, 61 to 95 to the second, whose
    // folder exists, and those from 96 on to the third.
    const bool locked = (i >= 56 && i <= 60) || i >= 96;
    EXPECT_EQ(t->alpha(), locked ? 0.5 : 1.0) << i;
  }
  // Locked thumbnails carry their pack's border; the last border of each pack is kept.
  EXPECT_TRUE(rig.shell().grid().lastBorderOf(0));
  // No thumbnail of the second pack is locked, so none of them got a border to keep.
  EXPECT_FALSE(rig.shell().grid().lastBorderOf(1));
  EXPECT_TRUE(rig.shell().grid().lastBorderOf(2));
  EXPECT_EQ(rig.shell().grid().lastBorderedThumbnail()->name(), ids[111]);
  // A tap on a locked thumbnail opens no theme and sends no analytics.
  rig.dismissFirstDialogs();
  // Counted after the dialogs are gone, so what closing them reports is not laid to the tap.
  const auto before = rig.analytics().size();
  rig.shell().grid().scroller()->setScrollPosition({0, 4000});
  rig.run("tapname teenpartydressup\nwait 200\n");
  EXPECT_TRUE(rig.atHome());
  EXPECT_EQ(rig.analytics().size(), before);
}

TEST(HomeGrid, TheWheelTurnedTowardsTheUserShowsWhatLiesBelowAboutThreeLinesANotch) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  auto content = rig.gridContent();
  ASSERT_TRUE(content);
  // How far the grid has scrolled: how far its content stands above the top of the screen, in its units.
  auto scrolled = [&] { return -content->y() / content->scaleY(); };
  ASSERT_EQ(scrolled(), 0);
  auto& input = rig.runtime().input();
  input.wheel({540, 1200}, wheelNotches(1, 0));  // away from the user, at the top: nothing above
  EXPECT_EQ(scrolled(), 0);
  input.wheel({540, 1200}, wheelNotches(-1, 0));
  const double moved = scrolled();
  // One line of the labels' text, in the content's units.
  auto line = TextField::create(rig.runtime().textLayout());
  // The format is taken from a real label, so the height of a line follows the size and font the
  // grid uses.
  line->setFormat(std::dynamic_pointer_cast<TextField>(content->childByName("label0"))->format());
  line->setText("Ag");
  // About three lines means between 2.5 and 3.5 line heights, which leaves room for rounding in
  // the step.
  EXPECT_GT(moved, 2.5 * line->textHeight());
  EXPECT_LT(moved, 3.5 * line->textHeight());
  // One notch back undoes one notch forward exactly and ends at the top again.
  input.wheel({540, 1200}, wheelNotches(1, 0));
  EXPECT_EQ(scrolled(), 0);
}

TEST(HomeGrid, ThePromoBannersCoverNoLabelLineInAnyLanguage) {
  for (std::string_view code : l10n::languageCodes()) {
    // A new app for each language, because the labels are built in the language it starts with and
    // a longer name may take more lines.
    ShellRig rig({.lang = std::string(code)});
    const auto content = rig.gridContent();
    ASSERT_TRUE(content) << code;
    // Both banners are checked, though only one of them is visible at a time.
    for (const char* name : {"makeup_thumb", "contest_thumb"}) {
      auto banner = std::dynamic_pointer_cast<Container>(content->childByName(name));
      ASSERT_TRUE(banner) << code << " " << name;
      // What the banner draws; the room it keeps around that is not drawn covers nothing.
      const Rect drawn = banner->childByName("face")->getBounds(content.get());
      // Both rectangles are measured in the content's space, so they can be compared directly.
      // Every label is tried, not only those in the rows next to the band.
      for (std::size_t i = 0; i < catalogue::kThemeCount; ++i) {
        auto label = content->childByName("label" + std::to_string(i));
        ASSERT_TRUE(label) << code << " " << i;
        const Rect lines = label->getBounds(content.get());
        EXPECT_FALSE(lines.intersects(drawn))
            << code << " label " << i << " (" << lines.bottom() << ") under " << name << " (" << drawn.y << ")";
      }
    }
  }
}

TEST(HomeGrid, AThumbnailWithoutArtGetsAPlaceholderThatStillOpensItsTheme) {
  // The shell art less one thumbnail symbol.
  const std::string id(catalogue::themeIds()[1]);
  auto art = nlohmann::json::parse(app_test::readText(std::filesystem::path(FRK_ASSETS_DIR) / "frockora.fmv"));
  auto& symbols = art["symbols"];
  const auto before = symbols.size();
  for (auto it = symbols.begin(); it != symbols.end(); ++it)
    if (it->value("name", "") == "btn" + id) {
      // The loop ends right after the erasure, since the iterator is no longer valid then.
      symbols.erase(it);
      break;
    }
  // Exactly one symbol has to be gone. If none matched, the app would run on complete art and the
  // placeholder would never be tried.
  ASSERT_EQ(symbols.size(), before - 1);
  const auto movie = app_test::freshDir("art") / "frockora.fmv";
  app_test::writeText(movie, art.dump());

  ShellRig rig({.movie = movie});
  auto content = rig.gridContent();
  ASSERT_TRUE(content);
  // Themes 1 and 2 share the first row, so the neighbour with real art gives the height at which
  // the placeholder has to stand.
  auto thumb = content->childByName(id), next = content->childByName(std::string(catalogue::themeIds()[2]));
  ASSERT_TRUE(thumb && next);
  const double s = 0.25 * 1080;
  EXPECT_NEAR(thumb->width(), s, 1e-6);
  EXPECT_NEAR(thumb->height(), s, 1e-6);
  EXPECT_NEAR(thumb->y(), next->y(), 1e-6);
  EXPECT_NE(rig.traceLog().find("home: no thumbnail art \"btn" + id + "\"; a placeholder stands in"), std::string::npos)
      << rig.traceLog();
  rig.dismissFirstDialogs();
  rig.run("tapname " + id + "\nwait 300\n");
  EXPECT_EQ(rig.lastOpening().id, id);
  EXPECT_TRUE(rig.themeShown()) << rig.traceLog();
}

TEST(Language, UnknownCodesFallBackToEnglishAfterTheFirstReport) {
  struct Case {
    const char* device;
    const char* used;
    int name0;  // 0: English name, 1: a translation
  };
  // A code counts only when it matches as written: en-US is not cut down to en and EN is not put
  // into lower case, so both fall back, while zh-CN and zh-TW are used as they are.
  for (const Case& c : {Case{"el", "en", 0}, Case{"en-US", "en", 0}, Case{"EN", "en", 0}, Case{"zh-CN", "zh-CN", 1},
                        Case{"zh-TW", "zh-TW", 1}, Case{"ru", "ru", 1}}) {
    ShellRig rig({.lang = c.device});
    // The labels are in the language in use.
    auto label = std::dynamic_pointer_cast<TextField>(rig.find("label0"));
    ASSERT_TRUE(label) << c.device;
    EXPECT_EQ(label->text(), l10n::themeNames(c.used)->at(0)) << c.device;
    EXPECT_EQ(label->text() == catalogue::englishNames()[0], c.name0 == 0) << c.device;
    auto languageEvents = [&] {
      std::vector<std::string> out;
      for (const auto& name : rig.eventNames())
        if (name.starts_with("Desktop - Device Language : ")) out.push_back(name);
      return out;
    };
    // The first report carries the device's code untouched, even where the labels are already in
    // English: el is reported as el.
    EXPECT_EQ(rig.eventNames().back(), std::string("Desktop - Device Language : ") + c.device);
    // A later home entry, back from a theme, reports the code in use.
    rig.dismissFirstDialogs();
    rig.run("tapname " + std::string(catalogue::themeIds()[0]) + "\nwait 300\n");
    // The advert comes up with the theme and has to be closed before the home button is tapped.
    rig.dismissAdvert();
    rig.run("tapname btnHome\nwait 300\n");
    ASSERT_TRUE(rig.atHome()) << c.device;
    // One report for each entry to the home, the start and the return; a third would mean one
    // entry reported twice.
    ASSERT_EQ(languageEvents().size(), 2u) << c.device;
    EXPECT_EQ(languageEvents().back(), std::string("Desktop - Device Language : ") + c.used);
  }
}

TEST(PromoBanners, TakeTurnsEveryThirtySeconds) {
  ShellRig rig;
  auto makeup = rig.find("makeup_thumb"), contest = rig.find("contest_thumb");
  EXPECT_TRUE(makeup->visible());
  EXPECT_FALSE(contest->visible());
  // Each wait is one whole turn of 30 seconds: the first swaps the two banners, the second brings
  // the first one back.
  rig.run("wait 30000\n");
  EXPECT_FALSE(makeup->visible());
  EXPECT_TRUE(contest->visible());
  rig.run("wait 30000\n");
  EXPECT_TRUE(makeup->visible());
}
