// Advertising through the shell and the headless driver: the banner, the paced interstitials over the
// app and the stage events that reach the shell.
#include "tests/ads/ads_rig.h"
#include "tests/shell/shell_rig.h"

using namespace frk;
using namespace frk::shell_test;

namespace {
std::vector<std::string> tokensFrom(ShellRig& rig, std::size_t from) {
  std::vector<std::string> out;
  const auto lines = rig.ads();
  for (std::size_t i = from; i < lines.size(); ++i) out.push_back(ads_test::token(lines[i]));
  return out;
}
}  // namespace

TEST(Advertising, ThePacedInterstitialsOpenAndCloseAndTheShellHearsTheirEvents) {
  ShellRig rig;
  rig.dismissFirstDialogs();
  rig.run("wait 1500\n");  // every unit has filled
  auto strip = rig.find(ads::view_names::kBanner);
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->visible());
  const Rect b = strip->getBounds(nullptr);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.w, 1080);
  EXPECT_EQ(b.h, 150);
  EXPECT_EQ(b.bottom(), 1920);
  EXPECT_NE(rig.traceLog().find("ads: banner received, 150 px high"), std::string::npos);

  const std::size_t from = rig.ads().size();
  rig.run("tapname dressupanimalsbear\nwait 300\n");  // the first attempt of the run: the advert covers the theme
  EXPECT_TRUE(rig.runtime().adNetwork().fullScreenUp());
  EXPECT_TRUE(rig.themeShown());
  rig.run("tapname btnHome\nwait 300\n");  // the advert takes every touch
  EXPECT_FALSE(rig.atHome());
  rig.run("dismissad\ntapname btnHome\nwait 300\n");  // home at once: refused, the banner only
  EXPECT_TRUE(rig.atHome());
  rig.run("wait 15000\ntapname dressupanimalsrabbit\nwait 300\n");  // allowed again
  EXPECT_TRUE(rig.runtime().adNetwork().fullScreenUp());
  rig.run("wait 3000\n");  // headless, the advert closes by itself
  EXPECT_FALSE(rig.runtime().adNetwork().fullScreenUp());
  EXPECT_TRUE(rig.themeShown());

  const std::vector<std::string> attempt = {"banner hideBannerAd()", "banner hide", "interstitial showInter()",
                                            "interstitial show", "interstitial opened"};
  // The shell's listener of "interAdClosed" shows the banner again.
  const std::vector<std::string> closed = {"interstitial closed",   "interstitial \"AddWebView\"",
                                           "interstitial load",     "interstitial \"interAdClosed\"",
                                           "banner showBannerAd()", "banner show"};
  std::vector<std::string> expected = attempt;
  expected.insert(expected.end(), closed.begin(), closed.end());
  for (const char* t : {"banner showBannerAd()", "banner show", "interstitial loaded"}) expected.push_back(t);
  expected.insert(expected.end(), attempt.begin(), attempt.end());
  expected.insert(expected.end(), closed.begin(), closed.end());
  EXPECT_EQ(tokensFrom(rig, from), expected);
  EXPECT_EQ(rig.runtime().audio().stopAllCount(), 2);
}

TEST(Advertising, TheBackKeyClosesTheAdvertAndNeverReachesTheTheme) {
  ShellRig rig({.cpu = "x86"});  // without the shell's own key handling the platform would leave the app
  rig.dismissFirstDialogs();
  rig.run("wait 1500\ntapname dressupanimalsbear\nwait 300\n");
  ASSERT_TRUE(rig.runtime().adNetwork().fullScreenUp());
  rig.run("back\nwait 100\n");
  EXPECT_FALSE(rig.runtime().adNetwork().fullScreenUp());
  EXPECT_FALSE(rig.runtime().loop().quitRequested());
  EXPECT_TRUE(rig.themeShown());
  EXPECT_EQ(rig.run("dismissad\n"), 3);  // nothing left to dismiss
}

TEST(Advertising, WithoutTheServiceTheShellRunsOnWithNoAdvert) {
  ShellRig rig({.config = R"({"ads": {"supported": false}})"});
  rig.dismissFirstDialogs();
  rig.run("wait 1500\ntapname dressupanimalsbear\nwait 300\ntapname btnHome\nwait 300\n");
  EXPECT_TRUE(rig.atHome());
  EXPECT_FALSE(rig.find(ads::view_names::kBanner));
  for (const auto& l : rig.ads()) EXPECT_TRUE(l.contains("call")) << l.dump();  // calls only: no load, no event
  EXPECT_EQ(rig.count(rig.ads(), "call", "showInter"), 1);  // the pacing let the first attempt through
}
