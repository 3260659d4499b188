/*
 * Carries out what the app asks of a banner, interstitial or rewarded video, with UnitCore doing
 * the shared work. A load draws its outcome at once and is answered by a timer, which updates
 * ready_, runs the unit's own callback and then dispatches loaded or error. Full-screen units hand
 * their show to the network's present, which checks and uses up ready_; the banner draws its own
 * strip and keeps it in step through updateStrip.
 */
#include "ads/standin_units.h"

#include "ads/ads_log.h"
#include "ads/standin_network.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"

namespace frk::ads {

namespace {
const char* requestName(const AdRequest& r) {
  if (!r.nonPersonalised) return "default";
  return *r.nonPersonalised ? "nonPersonalised" : "personalised";
}
}  // namespace

// ---- The core

UnitCore::UnitCore(StandInAdNetwork& net, std::string name, EventDispatcher& events)
    : net_(net), name_(std::move(name)), events_(events) {}

// Pending answers go first, as their callbacks hold this; then the network drops the advert on
// screen if it is this unit's.
UnitCore::~UnitCore() {
  loads_.clear();
  net_.forget(*this);
}

void UnitCore::logAction(const char* action, nlohmann::json fields) const {
  fields["action"] = action;
  net_.log().write(name_, std::move(fields));
}

void UnitCore::sendLoad(const AdRequest& request, std::function<void(bool)> answered) {
  // Thrown before anything is logged or drawn, so a failed step uses up no scripted outcome.
  net_.maybeThrow(name_ + ".load");
  logAction("load", {{"request", requestName(request)},
                     {"adUnitId", unitId_ ? nlohmann::json(*unitId_) : nlohmann::json(nullptr)}});
  // Drawn now, so that the answers follow the order of the loads whatever their timing.
  const Outcome outcome = net_.nextOutcome(name_);
  loads_.timeout(net_.config().loadMs, [this, outcome, answered = std::move(answered)] {
    // The unit holds the answer of its latest load: a failed load leaves no advert ready.
    ready_ = outcome.fill;
    // Ahead of the event, so a handler of loaded already finds ready_ set and the banner's strip
    // made.
    if (answered) answered(outcome.fill);
    if (outcome.fill) emit(unit_events::kLoaded);
    else emitError(outcome.errorCode);
  });
}

void UnitCore::emit(const char* event) {
  net_.log().write(name_, {{"event", event}});
  events_.dispatchEvent(event);
}

void UnitCore::emitError(int code) {
  net_.log().write(name_, {{"event", unit_events::kError}, {"code", code}});
  AdErrorEvent e(code);
  events_.dispatchEvent(e);
}

// ---- Banner view

StandInBannerView::StandInBannerView(StandInAdNetwork& net, std::string name) : core_(net, std::move(name), *this) {}

StandInBannerView::~StandInBannerView() {
  subs_.clear();
  if (strip_ && strip_->parent()) strip_->parent()->removeChild(strip_.get());
}

void StandInBannerView::setAdSize(BannerAdSize size) { size_ = size; }

void StandInBannerView::setPlacement(VerticalAlign vertical, HorizontalAlign horizontal) {
  vertical_ = vertical;
  horizontal_ = horizontal;
}

void StandInBannerView::load(const AdRequest& request) {
  core_.sendLoad(request, [this](bool filled) {
    // The strip is made by the first fill only and kept: later fills reuse it at its first size,
    // and a later failed load leaves it in place.
    if (filled && !strip_) {
      const BannerSize s = getSize().value_or(BannerSize{});
      strip_ = makeBannerStrip(s.widthInPixels, s.heightInPixels, core_.net().measurer());
      subs_.listen(*strip_, ev::kClick, [this](Event&) { followAdvert(); });
    }
    updateStrip();
  });
}

void StandInBannerView::show() {
  core_.net().maybeThrow(core_.name() + ".show");
  core_.logAction("show");
  // Remembered even with no strip yet; the answer that makes one then puts it on screen.
  shown_ = true;
  updateStrip();
}

void StandInBannerView::hide() {
  core_.logAction("hide");
  shown_ = false;
  updateStrip();
}

// The smart banner: the screen's width, and 32, 50 or 90 points high by the screen's height in points.
std::optional<BannerSize> StandInBannerView::getSize() const {
  core_.net().maybeThrow(core_.name() + ".size");
  if (!size_) return std::nullopt;
  const Stage& stage = core_.net().stage();
  const double pt = pointScale(stage.stageWidth()), screenPoints = stage.stageHeight() / pt;
  // With 2 pixels to a point, a stage 1334 high has 667 points, so the banner is 50 points or 100
  // pixels high; at 800 high it has 400 points and gets 32, or 64 pixels.
  const double points = screenPoints <= 400 ? 32 : screenPoints <= 720 ? 50 : 90;
  return BannerSize{stage.stageWidth(), points * pt};
}

void StandInBannerView::updateStrip() {
  if (!strip_) return;
  const Stage& stage = core_.net().stage();
  const double w = strip_->width(), h = strip_->height();
  const double x = horizontal_ == HorizontalAlign::Left    ? 0
                   : horizontal_ == HorizontalAlign::Right ? stage.stageWidth() - w
                                                           : (stage.stageWidth() - w) / 2;
  strip_->setPosition(x, vertical_ == VerticalAlign::Top ? 0 : stage.stageHeight() - h);
  // Read before the visibility changes: only a strip going from hidden to shown is raised, so a
  // repeated show leaves the order on the stage alone.
  const bool wasShown = strip_->parent() && strip_->visible();
  strip_->setVisible(shown_);
  if (shown_ && !wasShown) core_.net().putOnTop(strip_);
}

// A tap on the banner follows the advert out of the app and back.
void StandInBannerView::followAdvert() {
  core_.net().loop().trace()("ads: " + core_.name() + ": tapped; the advertiser's page would open here");
  core_.emit(unit_events::kOpened);
  core_.emit(unit_events::kLeftApplication);
  core_.emit(unit_events::kClosed);
}

// ---- Full-screen units

void StandInInterstitial::load(const AdRequest& request) { core_.sendLoad(request); }

void StandInInterstitial::show() { core_.net().present(core_, FullScreenKind::Interstitial); }

void StandInRewardedVideo::load(const std::optional<std::string>& unitId, const AdRequest& request) {
  // Set first, because sendLoad logs the id.
  core_.setUnitId(unitId);
  core_.sendLoad(request);
}

void StandInRewardedVideo::show() { core_.net().present(core_, FullScreenKind::RewardedVideo); }

}  // namespace frk::ads
