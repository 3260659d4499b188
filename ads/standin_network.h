#pragma once
// The desktop's ad network: no network is reached, yet it behaves like one. A load is answered on the
// loop's clock, after the configured delay, by the unit's scripted outcome or the seeded fill rate; a
// filled banner shows as a strip at the bottom centre; a shown interstitial or rewarded video covers the
// screen, sends opened, and closed once the user dismisses it (its close button, the back key, or,
// headless, the driver or the configured delay); a rewarded video left up long enough grants its reward
// first. Every action and answer goes to the ads log.

#include <memory>

#include "ads/ad_network.h"
#include "ads/advert_views.h"
#include "ads/outcome_plan.h"
#include "ads/standin_config.h"
#include "platform/loop/subscriptions.h"

namespace frk {
class Application;
class EventLoop;
class Stage;
class TextMeasurer;
}  // namespace frk

namespace frk::ads {

class AdsLog;
class UnitCore;

class StandInAdNetwork : public AdNetwork {
 public:
  static constexpr const char* kVersion = "frockora stand-in 1.0";
  static constexpr const char* kLayerName = "adLayer";

  struct Needs {
    EventLoop& loop;
    Stage& stage;
    Application& app;  // the back key closes a full-screen advert
    const AdsLog& log;
    const TextMeasurer& measurer;  // the text of the adverts it draws
  };

  StandInAdNetwork(StandInConfig config, Needs needs);
  ~StandInAdNetwork() override;

  bool isSupported() const override { return config_.supported; }
  std::string version() const override;
  bool isNetworkSupported() const override { return config_.networkSupported; }
  void initialise(const std::optional<std::string>& appId) override;
  AdRequest buildRequest(std::optional<bool> nonPersonalised) override;
  std::unique_ptr<BannerView> createBannerView(std::string_view unit) override;
  std::unique_ptr<Interstitial> createInterstitial(std::string_view unit) override;
  std::unique_ptr<RewardedVideo> createRewardedVideo(std::string_view unit) override;

  // Closes the full-screen advert on screen as its close button does; false when none is up.
  bool dismiss();
  bool fullScreenUp() const { return up_ != nullptr; }

  // For the units.
  EventLoop& loop() const { return n_.loop; }
  Stage& stage() const { return n_.stage; }
  const AdsLog& log() const { return n_.log; }
  const TextMeasurer& measurer() const { return n_.measurer; }
  const StandInConfig& config() const { return config_; }
  Outcome nextOutcome(const std::string& unit) { return plan_.next(unit); }
  // Throws when `step` is the configured step of initialisation, the first time only.
  void maybeThrow(const std::string& step) const;
  // Adds a drawing to the advert layer and keeps the layer over the app.
  void putOnTop(const DisplayPtr& drawing);
  void present(UnitCore& unit, FullScreenKind kind);
  // The unit goes away: its advert leaves the screen without events.
  void forget(const UnitCore& unit);

 private:
  struct Presentation;
  void opened();
  void grantReward();

  StandInConfig config_;
  Needs n_;
  mutable std::string throwAt_;  // cleared once thrown
  OutcomePlan plan_;
  ContainerPtr layer_;
  std::unique_ptr<Presentation> up_;
  Subscriptions subs_;
};

}  // namespace frk::ads
