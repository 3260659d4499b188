#pragma once
// The stand-in network's three kinds of advert unit, over one core: the unit's name and id, its loads
// under way and whether an advert is ready to show.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/ad_network.h"
#include "ads/advert_views.h"
#include "platform/loop/subscriptions.h"

namespace frk::ads {

class StandInAdNetwork;

class UnitCore {
 public:
  UnitCore(StandInAdNetwork& net, std::string name, EventDispatcher& events);
  ~UnitCore();
  UnitCore(const UnitCore&) = delete;
  UnitCore& operator=(const UnitCore&) = delete;

  const std::string& name() const { return name_; }
  const std::optional<std::string>& unitId() const { return unitId_; }
  void setUnitId(const std::optional<std::string>& id) { unitId_ = id; }

  // Sends a load; its answer comes after the configured delay and, filled, makes an advert ready.
  // `answered` runs before the event is dispatched.
  void sendLoad(const AdRequest& request, std::function<void(bool filled)> answered = {});
  bool ready() const { return ready_; }
  // The ready advert is used up by a show.
  void takeAdvert() { ready_ = false; }

  // Writes the event to the ads log, then dispatches it on the unit.
  void emit(const char* event);
  void emitError(int code);
  // An action of the unit, in the ads log.
  void logAction(const char* action, nlohmann::json fields = nlohmann::json::object()) const;
  StandInAdNetwork& net() const { return net_; }

 private:
  StandInAdNetwork& net_;
  std::string name_;
  EventDispatcher& events_;
  std::optional<std::string> unitId_;
  bool ready_ = false;
  Subscriptions loads_;  // answers under way die with the unit
};

class StandInBannerView : public BannerView {
 public:
  StandInBannerView(StandInAdNetwork& net, std::string name);
  ~StandInBannerView() override;

  void setAdUnitId(const std::optional<std::string>& id) override { core_.setUnitId(id); }
  void setAdSize(BannerAdSize size) override;
  void setPlacement(VerticalAlign vertical, HorizontalAlign horizontal) override;
  void load(const AdRequest& request) override;
  void show() override;
  void hide() override;
  std::optional<BannerSize> getSize() const override;

 private:
  // The strip exists once an advert filled the view; it shows while the view is shown.
  void updateStrip();
  void followAdvert();

  UnitCore core_;
  std::optional<BannerAdSize> size_;
  VerticalAlign vertical_ = VerticalAlign::Bottom;
  HorizontalAlign horizontal_ = HorizontalAlign::Centre;
  bool shown_ = false;
  ContainerPtr strip_;
  Subscriptions subs_;
};

class StandInInterstitial : public Interstitial {
 public:
  StandInInterstitial(StandInAdNetwork& net, std::string name) : core_(net, std::move(name), *this) {}

  void setAdUnitId(const std::optional<std::string>& id) override { core_.setUnitId(id); }
  void load(const AdRequest& request) override;
  bool isLoaded() const override { return core_.ready(); }
  void show() override;

 private:
  UnitCore core_;
};

class StandInRewardedVideo : public RewardedVideo {
 public:
  StandInRewardedVideo(StandInAdNetwork& net, std::string name) : core_(net, std::move(name), *this) {}

  void load(const std::optional<std::string>& unitId, const AdRequest& request) override;
  bool isLoaded() const override { return core_.ready(); }
  void show() override;

 private:
  UnitCore core_;
};

}  // namespace frk::ads
