#pragma once
// The ads wrapper over the stand-in ad network on a virtual clock, configured through the app's settings,
// with the ads log kept in memory and read back as short tokens:
//   a wrapper call      "interstitial showInter()"
//   a network action    "interstitial load", "banner load nonPersonalised", "interstitial show"
//   a network event     "interstitial loaded", "interstitial error 3", "rewardedVideo reward"
//   a stage event       "interstitial \"interAdClosed\""

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ads_log.h"
#include "ads/ads_wrapper.h"
#include "ads/standin_network.h"
#include "app/settings_schema.h"
#include "platform/display/stage.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/event_loop.h"
#include "platform/services/application.h"
#include "platform/services/audio.h"
#include "platform/services/settings.h"

namespace frk::ads_test {

inline ads::StandInConfig configFrom(const std::string& json, Trace& trace, bool headless = true) {
  Settings s(trace);
  app::declareSettings(s);
  std::string error;
  if (!json.empty()) {
    EXPECT_TRUE(s.apply(nlohmann::json::parse(json), &error)) << error;
  }
  return ads::readStandInConfig(s, headless);
}

inline std::string token(const nlohmann::json& l) {
  const std::string unit = l.value("unit", "") + " ";
  if (l.contains("call")) return unit + l.value("call", "") + "()";
  if (l.contains("stage")) return unit + "\"" + l.value("stage", "") + "\"";
  if (l.contains("event")) {
    const std::string e = l.value("event", "");
    return unit + (e == "error" ? e + " " + std::to_string(l.value("code", -1)) : e);
  }
  const std::string a = l.value("action", "");
  const std::string request = l.value("request", "default");
  return unit + (a == "load" && request != "default" ? a + " " + request : a);
}

struct AdsRig {
  // The ids the shell gives: none for the rewarded video and the image interstitial.
  explicit AdsRig(const std::string& settingsJson = "", bool headless = true)
      : network(configFrom(settingsJson, loop.trace(), headless), {loop, *stage, app, log, TextMeasurer::rough()}),
        wrapper({network, audio, log, loop.trace()}, stage.get(),
                {.application = "app-id",
                 .banner = "banner-id",
                 .interstitial = "inter-id",
                 .exitInterstitial = "exit-id"}) {}

  // The tokens of the log lines from `from` on, of the given units only (all when empty).
  std::vector<std::string> tokens(std::size_t from = 0, const std::vector<std::string>& units = {}) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < lines.size(); ++i) {
      const std::string unit = lines[i].value("unit", "");
      if (units.empty() || std::find(units.begin(), units.end(), unit) != units.end()) out.push_back(token(lines[i]));
    }
    return out;
  }
  // The stage events heard by a listener on the stage, in order.
  std::vector<std::string> heard;
  void listenToStage(const std::vector<const char*>& names) {
    for (const char* n : names) stage->addEventListener(n, [this, n](Event&) { heard.push_back(n); });
  }
  DisplayPtr find(const std::string& name) const {
    return stage->findDescendant([&](const DisplayObject& o) { return o.name() == name; });
  }
  void click(const std::string& name) {
    auto target = find(name);
    ASSERT_TRUE(target) << name;
    Event e(ev::kClick, true);
    target->dispatchEvent(e);
  }

  EventLoop loop{TimeMode::Virtual, 60};
  StagePtr stage = Stage::create(1080, 1920);
  Application app{loop.trace()};
  Audio audio{loop.trace()};
  std::vector<nlohmann::json> lines;
  ads::AdsLog log{[this](const nlohmann::json& j) { lines.push_back(j); }, [this] { return loop.now(); }};
  ads::StandInAdNetwork network;
  ads::AdsWrapper wrapper;
};

}  // namespace frk::ads_test
