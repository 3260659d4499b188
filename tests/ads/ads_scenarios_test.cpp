// The ads wrapper over the stand-in network: scripted scenarios read back from the ordered ads log.
#include <sstream>

#include "platform/loop/trace.h"
#include "tests/ads/ads_rig.h"

using namespace frk;
using namespace frk::ads_test;

namespace {

// Runs steps, one a line: a wrapper operation by name, "wait MS", "dismiss", "back", "learnMore" (a tap
// on the advert's button), or "mark" (the expected tokens start after the last mark).
std::size_t runSteps(AdsRig& rig, const std::string& steps) {
  std::istringstream in(steps);
  std::string line;
  // With no "mark" step this stays 0 and the whole log is compared.
  std::size_t mark = 0;
  auto& w = rig.wrapper;
  // The step names are the wrapper's method names, so a script reads like the calls it makes. The
  // pointers to members let one line below run any of them.
  const std::map<std::string, void (ads::AdsWrapper::*)()> ops{{"init", &ads::AdsWrapper::initAdNetwork},
                                                               {"showInter", &ads::AdsWrapper::showInter},
                                                               {"showExitInter", &ads::AdsWrapper::showExitInter},
                                                               {"showImageInter", &ads::AdsWrapper::showImageInter},
                                                               {"showRewardAd", &ads::AdsWrapper::showRewardAd},
                                                               {"showBannerAd", &ads::AdsWrapper::showBannerAd},
                                                               {"hideBannerAd", &ads::AdsWrapper::hideBannerAd},
                                                               {"showNPA", &ads::AdsWrapper::showNPA},
                                                               {"showPA", &ads::AdsWrapper::showPA}};
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string verb;
    // A blank line has no first word and is skipped.
    if (!(words >> verb)) continue;
    // Wrapper operations are tried first, then the steps that act on the clock, the advert or the
    // app. A "wait" without a number matches none of the branches and is reported as an unknown
    // step. "dismiss" and "back" also assert that there was something to act on, so a script that
    // has lost its place fails at that step and not just in the final comparison.
    if (auto op = ops.find(verb); op != ops.end()) (w.*(op->second))();
    else if (double ms = 0; verb == "wait" && words >> ms) rig.loop.advance(ms);
    else if (verb == "dismiss") EXPECT_TRUE(rig.network.dismiss());
    else if (verb == "back") EXPECT_TRUE(rig.app.pressBack());
    else if (verb == "learnMore") rig.click(ads::view_names::kLearnMore);
    else if (verb == "mark") mark = rig.lines.size();
    else ADD_FAILURE() << "unknown step " << verb;
  }
  // An index into the rig's log lines, counted before any filtering by unit; tokens() applies the
  // filter from there on.
  return mark;
}

// Filled by position in the table below, so the order of the fields matters.
struct Scenario {
  const char* name;
  const char* settings;  // JSON, "" for the defaults
  const char* steps;
  std::vector<std::string> units;  // the units whose lines are compared; empty: all
  std::vector<std::string> expected;
};

}  // namespace

TEST(AdsScenarios, TheOrderedAdsLogOfEachScript) {
  // In these scripts a load is answered 1000 ms after it is sent, which is why most begin with
  // "init" and "wait 1000": every unit then has its first answer. Scripted outcomes are used up
  // one per load of their unit, and loads after the end of the list fill. With "error 2", "error
  // 3", "fill", the first load fails at 1000 ms, the two showInter calls send a load each, and at
  // 2000 ms these give error 3 and a fill, so the third showInter has an advert to show.
  const Scenario cases[] = {
      {"initialisation loads every unit, ids or not, and shows the banner",
       "",
       "init\nwait 1000",
       {},
       {"network initAdNetwork()", "network initialise", "banner load", "banner show", "exitInterstitial load",
        "imageInterstitial load", "interstitial load", "rewardedVideo load", "banner loaded",
        "banner \"BannerAdReceived\"", "exitInterstitial loaded", "imageInterstitial loaded", "interstitial loaded",
        "rewardedVideo loaded"}},
      {"a second initialisation does nothing",
       "",
       "init\nmark\ninit\nwait 1000",
       {"network", "interstitial"},
       {"network initAdNetwork()", "interstitial loaded"}},
      {"main interstitial: shown, closed headless after 3 s, loaded again before interAdClosed",
       "",
       "init\nwait 1000\nmark\nshowInter\nwait 3000\nwait 1000",
       {"interstitial"},
       {"interstitial showInter()", "interstitial show", "interstitial opened", "interstitial closed",
        "interstitial \"AddWebView\"", "interstitial load", "interstitial \"interAdClosed\"", "interstitial loaded"}},
      {"showInter before the first fill: no load, the closing events at once",
       "",
       "init\nmark\nshowInter\nwait 1000",
       {"interstitial"},
       {"interstitial showInter()", "interstitial \"AddWebView\"", "interstitial \"interAdClosed\"",
        "interstitial loaded"}},
      {"after an error every show that finds nothing sends one more load, also while one is under way",
       R"({"ads": {"outcomes": {"interstitial": ["error 2", "error 3", "fill"]}}})",
       "init\nwait 1000\nshowInter\nshowInter\nwait 1000\nshowInter\ndismiss",
       {"interstitial"},
       {"interstitial load", "interstitial error 2", "interstitial showInter()", "interstitial load",
        "interstitial \"AddWebView\"", "interstitial \"interAdClosed\"", "interstitial showInter()",
        "interstitial load", "interstitial \"AddWebView\"", "interstitial \"interAdClosed\"", "interstitial error 3",
        "interstitial loaded", "interstitial showInter()", "interstitial show", "interstitial opened",
        "interstitial closed", "interstitial \"AddWebView\"", "interstitial load", "interstitial \"interAdClosed\""}},
      {"the exit interstitial closes with exitInterAdClosed; nothing loaded says the same at once",
       "",
       "init\nwait 1000\nmark\nshowExitInter\ndismiss\nshowExitInter",
       {"exitInterstitial"},
       {"exitInterstitial showExitInter()", "exitInterstitial show", "exitInterstitial opened",
        "exitInterstitial closed", "exitInterstitial \"AddWebView\"", "exitInterstitial load",
        "exitInterstitial \"exitInterAdClosed\"", "exitInterstitial showExitInter()", "exitInterstitial load",
        "exitInterstitial \"AddWebView\"", "exitInterstitial \"exitInterAdClosed\""}},
      {"the image interstitial: AddWebView only, closed or not loaded",
       "",
       "init\nwait 1000\nmark\nshowImageInter\ndismiss\nshowImageInter",
       {"imageInterstitial"},
       {"imageInterstitial showImageInter()", "imageInterstitial show", "imageInterstitial opened",
        "imageInterstitial closed", "imageInterstitial \"AddWebView\"", "imageInterstitial load",
        "imageInterstitial showImageInter()", "imageInterstitial load", "imageInterstitial \"AddWebView\""}},
      {"a banner error before any fill: every show and hide loads until one fills, then never again",
       R"({"ads": {"outcomes": {"banner": ["error 2", "error 0"]}}})",
       "init\nwait 1000\nmark\nhideBannerAd\nwait 1000\nshowBannerAd\nwait 1000\nhideBannerAd\nshowBannerAd",
       {"banner"},
       {"banner hideBannerAd()", "banner load", "banner hide", "banner error 0", "banner showBannerAd()", "banner load",
        "banner show", "banner loaded", "banner \"BannerAdReceived\"", "banner hideBannerAd()", "banner hide",
        "banner showBannerAd()", "banner show"}},
      {"showNPA while every flag is true changes the request only; later loads pass it",
       "",
       "init\nwait 1000\nmark\nshowNPA\nshowInter\ndismiss",
       {"network", "interstitial"},
       {"network showNPA()", "interstitial showInter()", "interstitial show", "interstitial opened",
        "interstitial closed", "interstitial \"AddWebView\"", "interstitial load nonPersonalised",
        "interstitial \"interAdClosed\""}},
      {"showNPA and showPA load again every unit whose flag is false, a banner that loaded before included",
       R"({"ads": {"outcomes": {"banner": ["error 1"], "rewardedVideo": ["error 3"]}}})",
       "init\nwait 1000\nshowBannerAd\nwait 1000\nmark\nshowNPA\nshowPA",
       {},
       {"network showNPA()", "banner load nonPersonalised", "rewardedVideo load nonPersonalised", "network showPA()",
        "banner load personalised", "rewardedVideo load personalised"}},
      {"a rewarded video that grants its reward: one load at the reward, one at the close",
       "",
       "init\nwait 1000\nmark\nshowRewardAd\nwait 3000",
       {"rewardedVideo"},
       {"rewardedVideo showRewardAd()", "rewardedVideo show", "rewardedVideo opened", "rewardedVideo videoStarted",
        "rewardedVideo reward", "rewardedVideo load", "rewardedVideo closed", "rewardedVideo load",
        "rewardedVideo \"AddWebView\"", "rewardedVideo \"RewardAdCompleted\"", "rewardedVideo loaded"}},
      {"a rewarded video closed early grants nothing: AddWebView only, also right after a rewarded showing",
       "",
       "init\nwait 1000\nshowRewardAd\nwait 3000\nwait 1000\nmark\nshowRewardAd\nwait 500\ndismiss",
       {"rewardedVideo"},
       {"rewardedVideo showRewardAd()", "rewardedVideo show", "rewardedVideo opened", "rewardedVideo videoStarted",
        "rewardedVideo closed", "rewardedVideo load", "rewardedVideo \"AddWebView\""}},
      {"a rewarded video not loaded, and one left for the advertiser",
       "",
       "init\nmark\nshowRewardAd\nwait 1000\nshowRewardAd\nwait 100\nlearnMore\nback",
       {"rewardedVideo"},
       {"rewardedVideo showRewardAd()", "rewardedVideo \"rewardVideoNotLoaded\"", "rewardedVideo loaded",
        "rewardedVideo showRewardAd()", "rewardedVideo show", "rewardedVideo opened", "rewardedVideo videoStarted",
        "rewardedVideo leftApplication", "rewardedVideo \"adDismissed\"", "rewardedVideo closed", "rewardedVideo load",
        "rewardedVideo \"AddWebView\""}},
      {"no service: nothing is created, loaded or dispatched",
       R"({"ads": {"supported": false}})",
       "init\nshowBannerAd\nhideBannerAd\nshowInter\nshowExitInter\nshowImageInter\nshowRewardAd\nshowNPA\nwait 2000",
       {},
       {"network initAdNetwork()", "banner showBannerAd()", "banner hideBannerAd()", "interstitial showInter()",
        "exitInterstitial showExitInter()", "imageInterstitial showImageInter()", "rewardedVideo showRewardAd()",
        "network showNPA()"}},
      {"a service without the ad network: the same",
       R"({"ads": {"networkSupported": false}})",
       "init\nshowInter\nwait 2000",
       {},
       {"network initAdNetwork()", "interstitial showInter()"}},
      {"an exception at a unit's creation: the units before it work, the later ones do nothing",
       R"({"ads": {"throwAt": "imageInterstitial"}})",
       "init\nwait 1000\nmark\nshowInter\nshowRewardAd\nshowExitInter",
       {},
       {"interstitial showInter()", "rewardedVideo showRewardAd()", "exitInterstitial showExitInter()",
        "exitInterstitial show"}},
  };
  // Each script gets its own rig, with a new clock, network and log, so neither flags nor loaded
  // adverts carry over from one case to the next.
  for (const Scenario& c : cases) {
    AdsRig rig(c.settings);
    const std::size_t mark = runSteps(rig, c.steps);
    EXPECT_EQ(rig.tokens(mark, c.units), c.expected) << c.name;
  }
}

TEST(AdsScenarios, AnExceptionStopsInitialisationAtItsStepAndIsLogged) {
  // The expected lists follow the order in which initialisation makes the units: banner, exit,
  // image and main interstitial, then rewarded video. A failure at a step leaves the units before
  // it with their loads sent and the later ones with none.
  struct Case {
    const char* step;
    std::vector<std::string> created;  // the units whose first load was sent
  };
  // A unit's own steps differ in effect: failing at "banner" leaves no load at all, while at
  // "banner.size" the banner's load has already gone out. Failing at "exitInterstitial.load" stops
  // that very load, so only the banner is listed.
  const Case cases[] = {{"version", {}},
                        {"initialise", {}},
                        {"banner", {}},
                        {"banner.size", {"banner"}},
                        {"exitInterstitial.load", {"banner"}},
                        {"interstitial", {"banner", "exitInterstitial", "imageInterstitial"}},
                        {"rewardedVideo.load", {"banner", "exitInterstitial", "imageInterstitial", "interstitial"}}};
  for (const Case& c : cases) {
    // For "banner.size" this builds {"ads": {"throwAt": "banner.size"}}.
    AdsRig rig(std::string(R"({"ads": {"throwAt": ")") + c.step + "\"}}");
    std::string traced;
    // The sink writes to a local string that is destroyed before the rig, so the previous sink is
    // put back as soon as the call returns.
    auto previous = rig.loop.trace().setSink([&](std::string_view l) { traced += std::string(l) + "\n"; });
    rig.wrapper.initAdNetwork();
    rig.loop.trace().setSink(previous);
    std::vector<std::string> loads;
    // The leading space in " load" keeps "loaded" out, and cutting its 5 characters leaves the
    // unit: "banner load" becomes "banner". No request type has been chosen here, so no load token
    // carries a suffix.
    for (const auto& t : rig.tokens())
      if (t.ends_with(" load")) loads.push_back(t.substr(0, t.size() - 5));
    EXPECT_EQ(loads, c.created) << c.step;
    // The closing quote is part of the search, so a failure at "banner.size" would not pass for
    // one at "banner".
    EXPECT_NE(traced.find(std::string("failed at \"") + c.step + "\""), std::string::npos) << c.step << traced;
    // The one-shot failure is past: the units that exist go on working.
    rig.loop.advance(1000);
    // The banner comes first in every list that is not empty, so it must have filled exactly when
    // anything was created.
    EXPECT_EQ(rig.wrapper.flags().isBannerAdReceived, !c.created.empty()) << c.step;
  }
}

// On the clock: initialisation at 0, the banner's fill and the interstitial's error at 1000, a
// showInter that finds nothing and sends a new load at 2000, that load's fill at 3000, and then a
// real showing.
TEST(AdsScenarios, FlagsNeverTurnBackAndTheShellsEventsArriveInOrder) {
  AdsRig rig(R"({"ads": {"outcomes": {"interstitial": ["error 2"]}}})");
  // Listening starts before initialisation, so the banner's event is caught as well.
  rig.listenToStage({ads::events::kAddWebView, ads::events::kInterAdClosed, ads::events::kBannerAdReceived});
  rig.wrapper.initAdNetwork();
  // The flag is already true here, before any answer: it is set when the request is sent and the
  // error clears it.
  EXPECT_TRUE(rig.wrapper.flags().isInterRequestSend);
  // An assertion that ends the test, because the next line reads through the value.
  ASSERT_TRUE(rig.wrapper.bannerSize());
  EXPECT_EQ(rig.wrapper.bannerSize()->heightInPixels, 150);  // a 50-point smart banner on a 1080 x 1920 screen
  rig.loop.advance(1000);
  EXPECT_FALSE(rig.wrapper.flags().isInterRequestSend);
  rig.loop.advance(1000);
  rig.wrapper.showInter();  // nothing loaded: the events come within the call
  // The comparison is made without moving the clock after showInter, which proves that both
  // closing events were dispatched inside the call, and AddWebView first.
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"BannerAdReceived", "AddWebView", "interAdClosed"}));
  rig.loop.advance(1000);  // that load fills; the flag stays false
  EXPECT_FALSE(rig.wrapper.flags().isInterRequestSend);
  EXPECT_TRUE(rig.wrapper.flags().isBannerRequestSend);
  // By now the banner has filled and been shown and one showInter has found nothing; neither may
  // stop the sounds.
  EXPECT_EQ(rig.audio.stopAllCount(), 0);
  rig.wrapper.showInter();
  // The opening is delivered by the clock and not within showInter, so a step is needed before the
  // count can change.
  rig.loop.advance(1);
  EXPECT_EQ(rig.audio.stopAllCount(), 1);  // an advert opened; the banner never stops sounds
}

TEST(AdsScenarios, OutcomesArriveOnTheClockNeverInsideTheCall) {
  {
    // Even with a delay of 0 the answer has to wait for the loop. If it came inside the call, the
    // network could call back into a wrapper that is still initialising.
    AdsRig rig(R"({"ads": {"loadMs": 0}})");
    rig.wrapper.initAdNetwork();
    const auto sent = rig.tokens();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "interstitial loaded"), 0);
    // Advancing by 0 runs what is already due without moving the time: here the fills, and further
    // down the opening.
    rig.loop.advance(0);
    rig.wrapper.showInter();
    EXPECT_FALSE(rig.tokens().back() == "interstitial opened");  // opened comes after the call returned
    rig.loop.advance(0);
    EXPECT_EQ(rig.tokens().back(), "interstitial opened");
  }
  // The default: a load is answered 1000 ms after it is sent.
  AdsRig timed;
  timed.wrapper.initAdNetwork();
  timed.loop.advance(999);
  // One millisecond early, the last line is still the last request that initialisation sent.
  EXPECT_EQ(timed.tokens().back(), "rewardedVideo load");
  timed.loop.advance(1);
  EXPECT_EQ(timed.lines.back().value("t", 0.0), 1000);
}

TEST(AdsScenarios, TheFillRateIsSeededAndTheScriptComesFirst) {
  // Returns one letter for each answered image interstitial load, 'f' for a fill and 'e' for an
  // error. Initialisation sends one load and each of the 30 rounds another, which makes 31
  // letters.
  auto errors = [](const std::string& settings) {
    AdsRig rig(settings);
    rig.wrapper.initAdNetwork();
    rig.loop.advance(1000);
    std::string out;
    for (int i = 0; i < 30; ++i) {
      // Both cases send one load in a round: a loaded advert is shown and loads again when
      // dismissed, and a missing one is requested by the show itself. The result of dismiss() is
      // therefore not checked, since after an error there is nothing to close. The second that
      // follows lets the load be answered before the next round.
      rig.wrapper.showImageInter();
      rig.network.dismiss();
      rig.loop.advance(1000);
    }
    for (const auto& t : rig.tokens({}, {"imageInterstitial"}))
      if (t.find("error") != std::string::npos || t.ends_with("loaded")) out += t.ends_with("loaded") ? 'f' : 'e';
    return out;
  };
  const std::string half = errors(R"({"ads": {"fillRate": 0.5, "seed": 7}})");
  // The same seed must repeat the whole sequence, not just the number of fills.
  EXPECT_EQ(half, errors(R"({"ads": {"fillRate": 0.5, "seed": 7}})"));
  // Both letters have to appear, or a rate of 0.5 that behaved like 0 or 1 would pass the
  // comparison above.
  EXPECT_NE(half.find('e'), std::string::npos);
  EXPECT_NE(half.find('f'), std::string::npos);
  EXPECT_EQ(errors(R"({"ads": {"fillRate": 0}})").find('f'), std::string::npos);
  // The scripted fill answers the first load although the rate is 0; the rate takes over only once
  // the script is used up.
  EXPECT_EQ(errors(R"({"ads": {"fillRate": 0, "outcomes": {"imageInterstitial": ["fill"]}}})").front(), 'f');
}

TEST(AdsSettings, BadValuesAreLoggedAndLeaveTheDefaults) {
  // Declared before the trace, so it outlives the sink that writes to it.
  std::string traced;
  Trace trace;
  trace.setSink([&](std::string_view l) { traced += std::string(l) + "\n"; });
  // configFrom also expects apply() to succeed, so a bad value is dropped on its own and does not
  // reject the settings as a whole.
  const ads::StandInConfig c = configFrom(
      R"({"ads": {"loadMs": -5, "fillRate": 2, "seed": 1.5, "headlessCloseMs": -1, "throwAt": "nowhere",
                  "outcomes": {"banner": ["fill", "error x", 4, "error 2"], "nobody": ["fill"], "interstitial": "fill"}}})",
      trace);
  // Each of these was given a value out of its range or of the wrong kind: a negative time, a fill
  // rate above 1, a seed that is not whole.
  EXPECT_EQ(c.loadMs, 1000);
  EXPECT_EQ(c.fillRate, 1);
  EXPECT_EQ(c.seed, 1u);
  EXPECT_EQ(c.autoCloseMs, 3000);
  EXPECT_EQ(c.throwAt, "");
  // Bad entries are left out and the rest close up: of four, "error x" and the number 4 go, and
  // "fill" and "error 2" become the first and second outcomes.
  EXPECT_EQ(c.outcomes.at("banner"), (std::vector<ads::Outcome>{{true, 0}, {false, 2}}));
  // Neither the unknown unit nor the one whose value is a plain string gets an entry, not even an
  // empty one.
  EXPECT_EQ(c.outcomes.count("nobody") + c.outcomes.count("interstitial"), 0u);
  // Dropping a value silently is not enough; the trace has to name each one. Outcomes are numbered
  // from 1 in the messages, so "error x" is outcome 2 and the number 4 is outcome 3.
  for (const char* said :
       {"\"ads.loadMs\"", "\"ads.fillRate\"", "\"ads.seed\"", "\"ads.headlessCloseMs\"", "no step \"nowhere\"",
        "outcome 2 of \"banner\"", "outcome 3 of \"banner\"", "no unit \"nobody\"", "\"interstitial\" are not a list"})
    EXPECT_NE(traced.find(said), std::string::npos) << said;
  EXPECT_FALSE(configFrom("", trace, false).autoCloseMs);  // in the window the user closes the advert
}
