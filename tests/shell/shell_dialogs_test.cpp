// The cross-promotion dialog, the promo pop-up, the exit dialog, the back key at home and the lifecycle.
#include <fstream>
#include <sstream>

#include <cmath>

#include "app/settings_schema.h"
#include "platform/loop/trace.h"
#include "platform/render/text_layout.h"
#include "platform/services/immersive_mode.h"
#include "platform/services/settings.h"
#include "shell/data/product_titles.h"
#include "shell/data/theme_names.h"
#include "shell/promoted_apps.h"
#include "shell/settings_keys.h"
#include "tests/shell/shell_rig.h"

using namespace frk;
using namespace frk::shell_test;

namespace {
// The tests read x 540, half the 1080 stage width, as "on screen" for dialogs and pop-ups, and
// another x as put away. The name must exist, as the result of find is used unchecked.
double x(ShellRig& rig, const char* name) { return rig.find(name)->x(); }

// The title a slot of the more-apps dialog shows.
std::string slotTitle(ShellRig& rig, int slot) {
  return rig.text(rig.find(shell::names::appSlot(slot)), "txt")->text();
}

// The slots the dialog has finished, as the screen and the log tell: each holds its icon, or the log says
// why it has none.
int finishedSlots(ShellRig& rig) {
  // The sum of slots holding an icon and log lines that explain an empty one. With three promoted
  // apps that is 3 icons plus 3 lines, giving 6. The log covers the whole run, so the sum fits a
  // dialog that has been filled once; lines from a second filling would be added on top.
  int n = 0;
  for (int i = 0; i < 6; ++i)
    if (auto slot = std::dynamic_pointer_cast<Container>(rig.find(shell::names::appSlot(i))))
      n += bool(slot->childByName("icon"));
  std::istringstream log(rig.traceLog());
  for (std::string line; std::getline(log, line);)
    n += (line.find("more apps: icon ") != std::string::npos &&
          line.find(" could not be loaded") != std::string::npos) ||
         line.find("more apps: no promoted app for slot ") != std::string::npos;
  return n;
}

// The store link of the promoted app of this title, from the compiled-in settings.
std::string linkOf(const std::string& title) {
  // Fresh settings with nothing but the declared defaults: a config passed to a rig has no effect
  // here. An unknown title gives "", which the callers take as "not a promoted app".
  Trace trace;
  Settings settings(trace);
  app::declareSettings(settings);
  for (const auto& promoted : shell::promotedAppsFrom(settings.get(shell::keys::kPromotedApps)))
    if (promoted.title == title) return promoted.link;
  return "";
}
}  // namespace

TEST(MoreApps, TitlesTagAndExitTextsByLanguage) {
  struct Case {
    const char* lang;
    const char* block;  // the title block shown
    bool device;
    const char* tag;
    const char* no;
  };
  for (const Case& c :
       {Case{"en", "appName1", false, "More Apps", "No"},
        Case{"ja", "appName2", true, "より多くのアプリケーション", "いいえ"},
        Case{"fr", "appName1", false, "plus d'applications", "Non"},
        Case{"zh-TW", "appName2", true, "更多應用程序", "沒"}, Case{"el", "appName1", false, "More Apps", "No"}}) {
    // The language is given when the rig is built, so each case needs its own.
    ShellRig rig({.lang = c.lang});
    auto dialog = rig.find("containerMoreApp");
    auto block = std::dynamic_pointer_cast<Container>(dialog)->child<Container>(c.block);
    ASSERT_TRUE(block) << c.lang;
    EXPECT_TRUE(block->visible()) << c.lang;
    // Both title blocks exist in the dialog, so the one not chosen must be checked as hidden, or
    // two titles could lie over each other.
    const std::string other = std::string(c.block) == "appName1" ? "appName2" : "appName1";
    EXPECT_FALSE(std::dynamic_pointer_cast<Container>(dialog)->childByName(other)->visible()) << c.lang;
    EXPECT_EQ(rig.text(block, "logoTF")->text(), l10n::productTitle(c.lang)) << c.lang;
    auto tagField = rig.text(rig.find("moreAppTag"), "txt");
    ASSERT_TRUE(tagField) << c.lang;
    EXPECT_EQ(tagField->text(), c.tag) << c.lang;
    EXPECT_EQ(tagField->embedFonts(), !c.device) << c.lang;
    // A system-font tag has no rotation of its own, so its lean has to come from a parent.
    if (c.device) {
      EXPECT_EQ(tagField->rotation(), 0) << c.lang;
    }
    auto no = rig.text(rig.find("containerMoreApp1"), "No");
    ASSERT_TRUE(no) << c.lang;
    EXPECT_EQ(no->text(), c.no) << c.lang;
    EXPECT_EQ(no->embedFonts(), !c.device) << c.lang;
  }
}

TEST(MoreApps, TheTagTextLeansWithItsRibbonAndStaysOnItInEveryLanguage) {
  // The direction the x axis takes under the matrix. A uniform positive scale drops out: a = b = 1
  // and a = b = 2 both give 45 degrees. Global matrices are compared, so it does not matter which
  // level of the tree carries the rotation.
  auto angle = [](const Matrix& m) { return std::atan2(m.b, m.a); };
  for (std::string_view code : l10n::languageCodes()) {
    ShellRig rig({.lang = std::string(code)});
    auto tag = std::dynamic_pointer_cast<Container>(rig.find("moreAppTag"));
    ASSERT_TRUE(tag) << code;
    auto ribbon = tag->childByName("ribbon");
    auto field = rig.text(tag, "txt");
    ASSERT_TRUE(ribbon && field) << code;
    const Rect band = ribbon->getBounds(tag.get());
    EXPECT_NEAR(angle(field->globalMatrix()), angle(ribbon->globalMatrix()), 1e-9) << code;
    // The ink box starts in the field's own coordinates; the field's matrix brings it into the
    // tag's, where the ribbon's band was measured. Ink bounds are used because the field's box may
    // be larger than the letters drawn.
    const Rect ink = field->matrix().mapRect(rig.runtime().textLayout().inkBounds(*field));
    EXPECT_GE(ink.x, band.x) << code;
    EXPECT_LE(ink.right(), band.right()) << code;
    EXPECT_GE(ink.y, band.y) << code;
    EXPECT_LE(ink.bottom(), band.bottom()) << code;
  }
}

TEST(MoreApps, SlotsShowSixDifferentAppsAndATapLogsOneEventAndOpensOnePage) {
  ShellRig rig;
  rig.run("wait 300\n");
  // A set drops duplicates, so six titles in it at the end mean six different apps.
  std::set<std::string> titles;
  for (int i = 0; i < 6; ++i) {
    const std::string title = slotTitle(rig, i);
    EXPECT_NE(linkOf(title), "") << i << " " << title;  // one of the promoted apps
    titles.insert(title);
  }
  EXPECT_EQ(titles.size(), 6u);
  // Backdrop gone and the dialog's full height once the sixth icon is in.
  EXPECT_EQ(finishedSlots(rig), 6);
  EXPECT_NE(x(rig, "containerMoreAppCover"), 540);
  EXPECT_NEAR(rig.find("containerMoreApp")->height(), 1.01 * 1920, 1e-6);
  // Which app sits in a slot can change between openings, so the title is read from the screen
  // just before the tap and not fixed in the test.
  const std::string app4 = slotTitle(rig, 4);
  rig.run("tapname img4\nwait 50\n");
  EXPECT_EQ(rig.eventNames().back(), "More App Link Clicked : " + app4);
  // Compared with the whole record of opened pages, one line per page, so a second page opened by
  // the same tap would fail too.
  EXPECT_EQ(rig.urls(), "_blank " + linkOf(app4) + "\n");
  // Reopened twice more, a tap still logs one event and opens one page.
  rig.run("back\ntapname btndialogno\ntapname start\nback\ntapname btndialogno\nwait 300\n");
  const std::string now4 = slotTitle(rig, 4);
  // Counted right before the tap, which leaves out events logged while the dialog was reopened. A
  // handler added again at each opening would show up as more than one new event.
  const auto events = rig.eventNames().size();
  rig.run("tapname img4\nwait 50\n");
  EXPECT_EQ(rig.eventNames().size(), events + 1);
  EXPECT_EQ(rig.eventNames().back(), "More App Link Clicked : " + now4);
  const std::string urls = rig.urls();
  // Two taps in the whole test, so two lines.
  EXPECT_EQ(std::count(urls.begin(), urls.end(), '\n'), 2);
}

TEST(MoreApps, MissingIconsOrTooFewAppsStillFinishTheLayout) {
  struct Case {
    const char* what;
    int rows;
    const char* icon;  // file name stem; "" for the generated icons
    const char* logged;
  };
  // Twelve rows fill all six slots with icons that fail to load, giving 0 icons and 6 log lines.
  // Three rows leave slots 3 to 5 without an app, giving 3 icons and 3 lines. Both must reach the
  // same finished layout.
  for (const Case& c : {Case{"every icon missing", 12, "missing", "could not be loaded"},
                        Case{"three promoted apps", 3, "", "no promoted app for slot 5"}}) {
    std::string apps = "[";
    for (int i = 0; i < c.rows; ++i)
      apps += std::string(i ? "," : "") + R"({"icon": ")" + (*c.icon ? c.icon + std::to_string(i) : "cupcake-chef") +
              R"(.png", "title": "App )" + std::to_string(i) + R"(", "link": "https://example.com/)" +
              std::to_string(i) + "\"}";
    apps += "]";
    ShellRig rig({.config = R"({"promo": {"apps": )" + apps + "}}"});
    rig.run("wait 300\n");
    EXPECT_EQ(finishedSlots(rig), 6) << c.what;
    EXPECT_NE(x(rig, "containerMoreAppCover"), 540) << c.what;
    EXPECT_NEAR(rig.find("containerMoreApp")->height(), 1.01 * 1920, 1e-6) << c.what;
    EXPECT_NE(rig.traceLog().find(c.logged), std::string::npos) << c.what;
    // A slot without an app stays in the dialog, with an empty title, and a tap on it must open
    // nothing.
    if (c.rows < 6) {
      EXPECT_EQ(rig.text(rig.find("img5"), "txt")->text(), "") << c.what;
      rig.run("tapname img5\nwait 50\n");
      EXPECT_EQ(rig.urls(), "") << c.what;
    }
  }
}

TEST(PromoPopup, OfferedUntilFollowedAndTheAnswerSurvivesARestart) {
  auto dir = app_test::freshDir("popup");
  {
    // The inner scope ends the first run before its store is read back and before a second rig
    // starts on the same folder.
    ShellRig rig({.dataDir = dir});
    rig.run("wait 300\ntapname start\nwait 50\n");
    EXPECT_NE(x(rig, "containerMoreApp"), 540);
    EXPECT_GE(rig.count(rig.ads(), "call", "showBannerAd"), 1);
    ASSERT_EQ(x(rig, "adcover"), 540);
    EXPECT_TRUE(rig.find("adcover")->visible());
    // A tap beside the card, over a thumbnail of the grid, reaches nothing while the pop-up is up.
    rig.run("tap 150 1720\nwait 400\n");
    EXPECT_TRUE(rig.atHome());
    EXPECT_TRUE(rig.find("adcover")->visible());
    rig.run("tapname cancelbtn\n");  // nothing stored: offered again after back, No and start
    EXPECT_FALSE(rig.find("adcover")->visible());
    // Back opens the exit dialog with the more-apps dialog beneath it, so No and then start are
    // needed to get to the grid again.
    rig.run("back\ntapname btndialogno\ntapname start\nwait 50\n");
    EXPECT_TRUE(rig.find("adcover")->visible());
    rig.run("tapname kidPopup\nwait 50\n");
    EXPECT_FALSE(rig.find("adcover")->visible());
    EXPECT_NE(rig.urls().find("_self https://"), std::string::npos);
  }
  const auto stored = nlohmann::json::parse(app_test::readText(dir / "stores" / "PembloPopup.json"));
  EXPECT_EQ(stored.value("value", ""), "Link Opened");
  ShellRig again({.dataDir = dir});
  again.run("wait 300\ntapname start\nwait 50\n");
  // Same steps as in the first run, where the pop-up stood at 540; the stored answer is what makes
  // the difference.
  EXPECT_NE(again.find("adcover")->x(), 540);
}

TEST(PromoPopup, AnAnswerThatCannotBeStoredIsLoggedAndTheLinkStillOpens) {
  auto dir = app_test::freshDir("popup-unwritable");
  // A plain file takes the name of the stores' folder, so no folder can be made there and the
  // write fails. The stream is a temporary, closed at the end of the statement, before the rig
  // starts.
  std::ofstream(dir / "stores") << "a file where the stores' folder should be";
  ShellRig rig({.dataDir = dir});
  rig.run("wait 300\ntapname start\nwait 50\ntapname kidPopup\nwait 50\n");
  EXPECT_NE(rig.traceLog().find("the pop-up's answer could not be stored"), std::string::npos);
  EXPECT_NE(rig.urls().find("_self https://"), std::string::npos);
  EXPECT_FALSE(rig.find("adcover")->visible());
}

TEST(PromoPopup, NeverOfferedToSystemFontLanguages) {
  ShellRig rig({.lang = "ja"});
  rig.run("wait 300\ntapname start\nwait 50\n");
  // Shows that the start tap did close the dialog, so the missing pop-up is not just a tap that
  // went nowhere.
  EXPECT_NE(x(rig, "containerMoreApp"), 540);
  EXPECT_NE(x(rig, "adcover"), 540);
}

TEST(BackKey, AtHomeOpensTheExitDialogOnceAndYesEndsTheApp) {
  ShellRig rig;
  // Counts calls to show an interstitial, whether or not an advert then appears.
  auto attempts = [&] { return rig.count(rig.ads(), "call", "showInter"); };
  rig.run("wait 300\ntapname start\nwait 50\n");  // the more-apps dialog closed
  rig.run("back\nwait 50\n");
  EXPECT_EQ(x(rig, "containerMoreApp"), 540);   // reopened under the exit dialog
  EXPECT_EQ(x(rig, "containerMoreApp1"), 540);  // the exit dialog on screen
  EXPECT_EQ(rig.find("containerMoreApp1")->y(), 0);
  EXPECT_NEAR(rig.find("containerMoreApp1")->height(), 0.35 * 1920, 1e-6);
  // The more-apps title is hidden while the exit dialog is up and returns after No.
  EXPECT_FALSE(rig.find("appName1")->visible());
  EXPECT_EQ(attempts(), 1);
  rig.run("back\nback\n");  // nothing while the dialog is up, not even an attempt
  EXPECT_EQ(attempts(), 1);
  rig.run("tapname btndialogno\n");
  EXPECT_NE(x(rig, "containerMoreApp1"), 540);
  EXPECT_TRUE(rig.find("appName1")->visible());
  EXPECT_EQ(x(rig, "containerMoreApp"), 540);  // still up until its start button
  rig.run("wait 16000\nback\n");               // again: one more attempt, no reshuffle
  EXPECT_EQ(attempts(), 2);
  EXPECT_EQ(x(rig, "containerMoreApp1"), 540);
  EXPECT_TRUE(rig.runtime().adNetwork().fullScreenUp());  // the interstitial has loaded by now: it covers the dialog
  // The advert takes every touch while it is up, so it must go before Yes can be tapped.
  rig.run("dismissad\n");
  // Yes ends the run: the remaining commands are dropped without an error, which the result 0 and
  // the absent screenshot show together.
  EXPECT_EQ(rig.run("tapname btndialogyes\nwait 100\nscreenshot never.png\n"), 0);
  EXPECT_TRUE(rig.runtime().loop().quitRequested());
  EXPECT_FALSE(std::filesystem::exists(rig.dir() / "never.png"));
}

TEST(BackKey, IsLeftToThePlatformOnOtherProcessors) {
  ShellRig rig({.cpu = "x86"});
  // No start tap is needed: the shell leaves the key alone here, so the open more-apps dialog
  // plays no part.
  rig.run("wait 300\nback\n");
  EXPECT_TRUE(rig.runtime().loop().quitRequested());  // the platform's default: leave the app
  EXPECT_EQ(rig.count(rig.ads(), "call", "showInter"), 0);
}

TEST(Lifecycle, TheCoverStaysAndImmersiveModeComesBackOnReturn) {
  ShellRig rig;
  rig.run("wait 300\ntapname start\nback\n");
  ASSERT_EQ(x(rig, "containerMoreApp1"), 540);
  auto cover = rig.find("dialogBoxViewBlue");
  // Hidden before the app is first left, so the later check proves that leaving and returning is
  // what shows it.
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(rig.runtime().immersive().enterCount(), 0);  // not at start
  rig.run("deactivate\nwait 100\nactivate\n");
  EXPECT_TRUE(cover->visible());
  EXPECT_EQ(rig.runtime().immersive().enterCount(), 1);
  EXPECT_EQ(cover->x(), 0);
  EXPECT_NEAR(cover->width(), 1080, 1e-6);
  // back cleared: one attempt, and nothing opens over the dialog still on screen
  const int before = rig.count(rig.ads(), "call", "showInter");
  // While the exit dialog is up a back press normally does nothing, not even an attempt. After a
  // return the key is live again although the dialog is still there, hence the one extra call.
  rig.run("wait 16000\nback\n");
  EXPECT_EQ(rig.count(rig.ads(), "call", "showInter"), before + 1);
  // A second round shows that the cover is not toggled off again and that immersive mode is
  // entered once per return.
  rig.run("deactivate\nactivate\n");
  EXPECT_TRUE(cover->visible());
  EXPECT_EQ(rig.runtime().immersive().enterCount(), 2);
}
