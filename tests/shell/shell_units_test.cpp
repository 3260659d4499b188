// The shell's parts that stand on their own: screen metrics, interstitial pacing, the shuffle, catalogue
// ranges and the language picker's rows.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "ads/ads_wrapper.h"
#include "packs/rigging_table.h"
#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "shell/catalogue.h"
#include "shell/interstitial_pacing.h"
#include "shell/language_picker.h"
#include "shell/more_apps_dialog.h"
#include "shell/screen_metrics.h"
#include "tests/ads/ads_rig.h"
#include "themes/theme_catalogue.h"

using namespace frk;
using namespace frk::shell;

TEST(ScreenMetrics, ComeFromThePlatformAndAreAlwaysPortrait) {
  struct Case {
    const char* name;
    ScreenFacts facts;
    double w, h;
  };
  // resolution x/y, stage w/h, visible w/h, immersive
  const Case cases[] = {
      {"iOS swaps the resolution", {"iOS", 1242, 2688, 999, 999, 999, 999, false}, 1242, 2688},
      {"iOS landscape report", {"iOS", 2688, 1242, 999, 999, 999, 999, false}, 1242, 2688},
      {"Android immersive: the stage", {"Android", 1, 1, 1080, 1920, 1080, 1800, true}, 1080, 1920},
      {"Android without: visible bounds", {"Android", 1, 1, 1080, 1920, 1080, 1800, false}, 1080, 1800},
      {"Android landscape stage", {"Android", 1, 1, 1920, 1080, 0, 0, true}, 1080, 1920},
      {"other platform: the stage", {"Linux", 1, 1, 720, 1280, 1, 1, false}, 720, 1280},
      {"other platform landscape", {"Linux", 1, 1, 1280, 720, 1, 1, true}, 720, 1280},
  };
  for (const auto& c : cases) {
    const ScreenMetrics m = displaySettings(c.facts);
    EXPECT_EQ(m.width, c.w) << c.name;
    EXPECT_EQ(m.height, c.h) << c.name;
    EXPECT_GE(m.height, m.width) << c.name;
  }
}

namespace {
struct PacingRig : ads_test::AdsRig {
  explicit PacingRig(const std::string& settings = "") : AdsRig(settings) {
    pacing.listenOnStage();
    pacing.callInit();
  }
  int count(const char* call) const {
    int n = 0;
    for (const auto& c : lines)
      if (c.value("call", "") == call) ++n;
    return n;
  }
  bool bannerOnScreen() const {
    auto strip = find(ads::view_names::kBanner);
    return strip && strip->visible() && strip->stage();
  }
  InterstitialPacing pacing{*stage, wrapper, loop.trace()};
};
}  // namespace

TEST(InterstitialPacing, TheGateOpensFifteenSecondsAfterAnAllowedAttemptOnly) {
  struct Case {
    std::vector<double> attemptsAt;  // ms since start
    std::vector<bool> allowed;
  };
  const Case cases[] = {
      {{0}, {true}},
      {{0, 10000, 16000}, {true, false, true}},  // the refused attempt does not lengthen the wait
      {{0, 14900, 15100}, {true, false, true}},
      {{500, 15400, 15600}, {true, false, true}},
      {{0, 15000}, {true, true}},
  };
  for (const auto& c : cases) {
    PacingRig rig;
    double now = 0;
    for (std::size_t i = 0; i < c.attemptsAt.size(); ++i) {
      rig.loop.advance(c.attemptsAt[i] - now);
      now = c.attemptsAt[i];
      const int before = rig.pacing.allowed();
      const int shows = rig.count("showInter");
      rig.pacing.fn_showInterstitialAd();
      EXPECT_EQ(rig.pacing.allowed() - before, c.allowed[i] ? 1 : 0) << "attempt at " << now;
      EXPECT_EQ(rig.count("showInter") - shows, c.allowed[i] ? 1 : 0) << "attempt at " << now;
    }
  }
}

TEST(InterstitialPacing, AnAttemptHidesTheBannerAndTheClosingEventShowsItAgain) {
  PacingRig rig;
  const std::size_t from = rig.lines.size();
  rig.pacing.fn_showInterstitialAd();
  // Nothing has loaded yet: the interstitial closes at once and the banner comes back within the call.
  EXPECT_EQ(rig.tokens(from),
            (std::vector<std::string>{"banner hideBannerAd()", "banner hide", "interstitial showInter()",
                                      "interstitial \"AddWebView\"", "interstitial \"interAdClosed\"",
                                      "banner showBannerAd()", "banner show"}));
  rig.lines.clear();
  Event e(ads::events::kShowInterstitialAd);  // any code on the stage may ask: same pacing
  rig.stage->dispatchEvent(e);
  EXPECT_EQ(rig.count("showInter"), 0);
  EXPECT_EQ(rig.count("showBannerAd"), 1);

  // Once filled, the banner is on screen; an allowed attempt shows the interstitial over it, hidden,
  // and its close brings the banner back.
  rig.loop.advance(1000);
  EXPECT_TRUE(rig.bannerOnScreen());
  rig.loop.advance(15000);
  rig.pacing.fn_showInterstitialAd();
  EXPECT_TRUE(rig.network.fullScreenUp());
  EXPECT_FALSE(rig.bannerOnScreen());
  rig.loop.advance(3000);
  EXPECT_FALSE(rig.network.fullScreenUp());
  EXPECT_TRUE(rig.bannerOnScreen());
}

TEST(InterstitialPacing, TheBannerHeightIsReadOnItsArrivalAndIsZeroWithoutASize) {
  for (const auto& [settings, line] :
       {std::pair{"", "ads: banner received, 150 px high"},
        std::pair{R"({"ads": {"throwAt": "banner.size"}})", "ads: banner received, 0 px high"}}) {
    PacingRig rig(settings);
    std::string traced;
    auto previous = rig.loop.trace().setSink([&](std::string_view l) { traced += std::string(l) + "\n"; });
    rig.loop.advance(1000);
    rig.loop.trace().setSink(previous);
    EXPECT_NE(traced.find(line), std::string::npos) << settings << traced;
  }
}

TEST(Shuffle, FisherYatesFromTheLastIndexDown) {
  std::vector<PromotedApp> apps;
  for (int i = 0; i < 12; ++i) apps.push_back({"i" + std::to_string(i), "t" + std::to_string(i), "l"});
  // r = 0 everywhere: each step swaps position i with 0, which rotates the list by one.
  auto zero = [] { return 0.0; };
  auto copy = apps;
  MoreAppsDialog::shuffle(copy, zero);
  std::vector<std::string> titles;
  for (const auto& a : copy) titles.push_back(a.title);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11", "t0"}));
  // r just below 1 swaps each element with itself; a generator that returns 1 stays in range.
  copy = apps;
  MoreAppsDialog::shuffle(copy, [] { return 0.999999; });
  EXPECT_EQ(copy.front().title, "t0");
  MoreAppsDialog::shuffle(copy, [] { return 1.0; });
  EXPECT_EQ(copy.size(), 12u);
  // Any draw is a permutation.
  std::mt19937 gen(7);
  copy = apps;
  MoreAppsDialog::shuffle(copy, [&] { return std::uniform_real_distribution<double>(0, 1)(gen); });
  std::set<std::string> seen;
  for (const auto& a : copy) seen.insert(a.title);
  EXPECT_EQ(seen.size(), 12u);
}

// The shell's lists are the catalogue's, and each index takes its folder, border and rigging from the pack
// the catalogue puts it in: a built-in theme (all before the first pack) has no folder and is fitted by
// the shell, a pack theme has its pack's folder and border, and the shell rigs exactly the themes without
// a row, which are the ones with a rigging table.
TEST(Catalogue, RangesFolderAndBorders) {
  Catalogue cat;
  cat.fill();
  ASSERT_EQ(cat.size(), theme::kThemeCount);
  EXPECT_EQ(cat.themeName, cat.themeNameEng);
  for (int i = 0; i < int(cat.size()); ++i) {
    SCOPED_TRACE(i);
    const theme::CatalogueEntry& entry = theme::kCatalogue[std::size_t(i)];
    EXPECT_EQ(cat.themeIds[std::size_t(i)], entry.id);
    EXPECT_EQ(cat.themeNameEng[std::size_t(i)], entry.englishName);
    const packs::PackRow* pack = packs::packOf(i);
    EXPECT_EQ(pack == nullptr, entry.pack == theme::Pack::None);
    EXPECT_EQ(pack == nullptr, i <= kLastBuiltIn);
    EXPECT_EQ(packFolderFor(i), pack ? pack->folder : "");
    if (pack) {
      EXPECT_EQ(packBorderFor(i), pack->border);
    }
    EXPECT_EQ(riggedByShell(i), entry.family == theme::Family::None);
    EXPECT_EQ(riggedByShell(i), packs::riggingTableFor(entry.id) != nullptr);
  }
}

TEST(LanguagePicker, TheHeaderThenEveryOfferedLanguageInItsPlace) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& r : languageRows()) rows.emplace_back(r->label, r->data);
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"--- Select Language ---", ""}, {"English", "en"},    {"Spanish", "es"},  {"Simplified Chinese", "zh"},
      {"Japanese", "ja"},              {"Korean", "ko"},     {"French", "fr"},   {"German", "de"},
      {"Italian", "it"},               {"Portuguese", "pt"}, {"Danish", "da"},   {"Finnish", "fi"},
      {"Dutch", "nl"},                 {"Norwegian", "no"},  {"Swedish", "sv"},  {"Chinese(TR)", "zh-TW"},
      {"Turkish", "tr"},               {"Russian", "ru"},
  };
  // clang-format on
  EXPECT_EQ(rows, expected);
}
