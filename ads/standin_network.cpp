/*
 * Plays the part of an ad network on the event loop, with at most one full-screen advert on
 * screen. A unit's show comes to present, which fills up_, draws the advert and leaves the opened
 * event to the loop; from then on a click, the back key, a timer or the driver ends it through
 * dismiss, which sends closed. Units call back into this object for outcomes, logging and drawing,
 * and their destructors call forget, so they must be destroyed before the network.
 */
#include "ads/standin_network.h"

#include <stdexcept>

#include "ads/ads_log.h"
#include "ads/standin_units.h"
#include "ads/unit_names.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"
#include "platform/services/application.h"

namespace frk::ads {

// The full-screen advert on screen.
struct StandInAdNetwork::Presentation {
  Presentation(UnitCore& u, FullScreenKind k, double w, double h, const TextMeasurer& measurer)
      : unit(&u), kind(k), view(k, w, h, u.unitId(), measurer) {}
  UnitCore* unit;
  FullScreenKind kind;
  FullScreenAdvertView view;
  bool opened = false;
  bool rewarded = false;
  Subscriptions subs;
};

// The members are built in the order the header declares them: throwAt_ and plan_ read config_,
// not the parameter it was moved from, so config_ must stay declared ahead of them.
StandInAdNetwork::StandInAdNetwork(StandInConfig config, Needs needs)
    : config_(std::move(config)),
      n_(needs),
      throwAt_(config_.throwAt),
      plan_(config_.outcomes, config_.fillRate, config_.seed),
      layer_(Container::create()) {
  layer_->setName(kLayerName);
  layer_->setTouchable(false);  // only its drawings take touches
  // Listening before the app does: while an advert covers the screen the back key is the advert's.
  subs_.listen(n_.app, ev::kKeyDown, [this](Event& e) {
    const auto* k = e.as<KeyEvent>();
    if (!up_ || !k || k->keyCode != keys::kBack) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    dismiss();
  });
}

StandInAdNetwork::~StandInAdNetwork() {
  subs_.clear();
  up_.reset();
  if (layer_->parent()) layer_->parent()->removeChild(layer_.get());
}

std::string StandInAdNetwork::version() const {
  maybeThrow("version");
  return kVersion;
}

void StandInAdNetwork::maybeThrow(const std::string& step) const {
  if (throwAt_.empty() || step != throwAt_) return;
  // Cleared before the throw, so a caller that tries the same step again gets through.
  throwAt_.clear();
  n_.log.write(units::kNetwork, {{"action", "throw"}, {"step", step}});
  throw std::runtime_error("the ad network failed at \"" + step + "\"");
}

void StandInAdNetwork::initialise(const std::optional<std::string>& appId) {
  maybeThrow("initialise");
  n_.log.write(units::kNetwork,
               {{"action", "initialise"}, {"appId", appId ? nlohmann::json(*appId) : nlohmann::json(nullptr)}});
}

AdRequest StandInAdNetwork::buildRequest(std::optional<bool> nonPersonalised) {
  maybeThrow("request");
  return AdRequest{nonPersonalised};
}

std::unique_ptr<BannerView> StandInAdNetwork::createBannerView(std::string_view unit) {
  maybeThrow(std::string(unit));
  return std::make_unique<StandInBannerView>(*this, std::string(unit));
}

std::unique_ptr<Interstitial> StandInAdNetwork::createInterstitial(std::string_view unit) {
  maybeThrow(std::string(unit));
  return std::make_unique<StandInInterstitial>(*this, std::string(unit));
}

std::unique_ptr<RewardedVideo> StandInAdNetwork::createRewardedVideo(std::string_view unit) {
  maybeThrow(std::string(unit));
  return std::make_unique<StandInRewardedVideo>(*this, std::string(unit));
}

void StandInAdNetwork::putOnTop(const DisplayPtr& drawing) {
  if (drawing->parent() != layer_.get()) layer_->addChild(drawing);
  // The parent test comes first, so childAt is asked only when the stage has at least one child
  // and the index cannot be -1.
  const bool onTop = layer_->parent() == &n_.stage && n_.stage.childAt(n_.stage.numChildren() - 1) == layer_;
  if (!onTop) n_.stage.addChild(layer_);
}

void StandInAdNetwork::present(UnitCore& unit, FullScreenKind kind) {
  unit.logAction("show");
  if (!unit.ready()) {
    n_.loop.trace()("ads: " + unit.name() + ": nothing is loaded; the show does nothing");
    return;
  }
  if (up_) {
    n_.loop.trace()("ads: " + unit.name() + ": another advert covers the screen; this one stays loaded");
    return;
  }
  // Used up only after both refusals above, so a show that finds the screen taken keeps its advert
  // for later.
  unit.takeAdvert();
  up_ = std::make_unique<Presentation>(unit, kind, n_.stage.stageWidth(), n_.stage.stageHeight(), n_.measurer);
  Presentation& p = *up_;
  p.subs.listen(p.view.closeButton(), ev::kClick, [this](Event&) { dismiss(); });
  p.subs.listen(p.view.learnMore(), ev::kClick, [this](Event&) {
    n_.loop.trace()("ads: " + up_->unit->name() + ": \"Learn more\"; the advertiser's page would open here");
    up_->unit->emit(unit_events::kLeftApplication);
  });
  if (kind == FullScreenKind::RewardedVideo)
    p.view.setStatus("Watch for " + std::to_string(int(StandInConfig::kRewardAfterMs / 1000)) +
                     " s to earn the reward");
  putOnTop(p.view.node());
  // Opened waits for the loop, so show returns to its caller before any handler of the event runs.
  p.subs.timeout(0, [this] { opened(); });
}

void StandInAdNetwork::opened() {
  Presentation& p = *up_;
  p.opened = true;
  // With the reward due at 2000 ms, an auto-close of 3000 sends reward, then closed; one of 1000
  // closes first, and dismiss drops the reward's timer.
  if (config_.autoCloseMs) p.subs.timeout(*config_.autoCloseMs, [this] { dismiss(); });
  if (p.kind == FullScreenKind::RewardedVideo) p.subs.timeout(StandInConfig::kRewardAfterMs, [this] { grantReward(); });
  UnitCore& unit = *p.unit;
  unit.emit(unit_events::kOpened);
  // A handler of opened may have dismissed the advert and destroyed p, which is why unit was taken
  // beforehand and up_ is tested again.
  if (up_ && up_->kind == FullScreenKind::RewardedVideo) unit.emit(unit_events::kVideoStarted);
}

void StandInAdNetwork::grantReward() {
  up_->rewarded = true;
  up_->view.setStatus("Reward earned: close the advert");
  up_->unit->emit(unit_events::kReward);
}

bool StandInAdNetwork::dismiss() {
  if (!up_) return false;
  // Taken first: the closed handlers may show the next advert.
  std::unique_ptr<Presentation> p = std::move(up_);
  p->subs.clear();
  layer_->removeChild(p->view.node().get());
  UnitCore& unit = *p->unit;
  const bool wasOpened = p->opened;
  p.reset();
  // An advert closed before its opened timer ran still sends opened first, so closed does not
  // arrive without it.
  if (!wasOpened) unit.emit(unit_events::kOpened);
  unit.emit(unit_events::kClosed);
  return true;
}

void StandInAdNetwork::forget(const UnitCore& unit) {
  // Another unit's advert stays up.
  if (!up_ || up_->unit != &unit) return;
  layer_->removeChild(up_->view.node().get());
  up_.reset();
}

}  // namespace frk::ads
