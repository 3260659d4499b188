/*
 * Builds the five advert units, hands their events to member handlers, and turns those into log
 * lines and named stage events. Control runs in two halves: a call from the app logs itself and
 * shows, hides or loads a unit, and the outcome arrives later in a handler. The halves meet in the
 * request flags, which start true because set-up already sends a load; a failure, a close or a
 * granted reward turns a flag false, which lets the request methods load again. Units are null
 * until initAdNetwork has made them, so the show, hide and request paths test for that.
 */
#include "ads/ads_wrapper.h"

#include <exception>

#include "ads/ads_log.h"
#include "ads/unit_names.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"
#include "platform/services/audio.h"

namespace frk::ads {

namespace u = units;

// Keeps references to the services inside `platform`, so these must outlive the wrapper. The stage
// may be null: events are then logged but dispatched nowhere.
AdsWrapper::AdsWrapper(AdPlatform platform, Stage* stage, Ids ids)
    : STAGE(stage), ids_(std::move(ids)), platform_(platform) {}

AdsWrapper::Flags AdsWrapper::flags() const {
  // Filled by position, and every field is a bool, so the order here must match the declaration of
  // Flags; the compiler would accept two swapped values.
  return {isBannerAdReceived, isBannerRequestSend, isInterRequestSend, isExitRequestSend,
          isImageRequestSend, isRewardRequestSend, isRewardAdComplete};
}

// ---- Initialisation

void AdsWrapper::initAdNetwork() {
  logCall(u::kNetwork, "initAdNetwork");
  if (initCalled_) {
    note(u::kNetwork, "initialised already; this call does nothing");
    return;
  }
  // Set before any work, so a missing service or an exception also uses up the one attempt, and a
  // later call only logs.
  initCalled_ = true;
  AdNetwork& net = platform_.network;
  try {
    const bool supported = net.isSupported();
    note(u::kNetwork, std::string("service supported: ") + (supported ? "yes" : "no") + ", version " + net.version());
    // The network is asked about only when the service is there. Returning here leaves every unit
    // null, and the show and hide calls then only log themselves.
    if (!supported || !net.isNetworkSupported()) {
      note(u::kNetwork, "the ad network is not available; no advert will show");
      return;
    }
    net.initialise(ids_.application);
    // Must come before the set-up calls, because each of them loads with this request.
    reqAds = net.buildRequest(std::nullopt);
    setUpBanner();
    setUpInterstitial(exitInterstitial, u::kExitInterstitial, ids_.exitInterstitial,
                      {&AdsWrapper::loadedExitInterstitialHandler, &AdsWrapper::errorExitInterstitialHandler,
                       &AdsWrapper::openedExitInterstitialHandler, &AdsWrapper::leftExitInterstitialApplicationHandler,
                       &AdsWrapper::closedExitInterstitialHandler});
    setUpInterstitial(
        imageInterstitial, u::kImageInterstitial, ids_.imageInterstitial,
        {&AdsWrapper::loadedImageInterstitialHandler, &AdsWrapper::errorImageInterstitialHandler,
         &AdsWrapper::openedImageInterstitialHandler, &AdsWrapper::leftImageInterstitialApplicationHandler,
         &AdsWrapper::closedImageInterstitialHandler});
    setUpInterstitial(interstitial, u::kInterstitial, ids_.interstitial,
                      {&AdsWrapper::loadedInterstitialHandler, &AdsWrapper::errorInterstitialHandler,
                       &AdsWrapper::openedInterstitialHandler, &AdsWrapper::leftInterstitialApplicationHandler,
                       &AdsWrapper::closedInterstitialHandler});
    setUpRewardedVideo();
  } catch (const std::exception& e) {
    note(u::kNetwork, std::string("initialisation stopped: ") + e.what() + "; the units made before it stay");
  } catch (...) {
    note(u::kNetwork, "initialisation stopped by an unknown error; the units made before it stay");
  }
}

void AdsWrapper::setUpBanner() {
  // The member is assigned before the unit is configured, so if a later step throws, the banner
  // still exists and later calls will use it.
  _adView = platform_.network.createBannerView(u::kBanner);
  _adView->setAdUnitId(ids_.banner);
  _adView->setAdSize(BannerAdSize::SmartBanner);
  _adView->setPlacement(VerticalAlign::Bottom, HorizontalAlign::Centre);
  on(*_adView, unit_events::kLoaded, &AdsWrapper::adverts_receivedAdHandler);
  onError(*_adView, &AdsWrapper::adverts_errorHandler);
  _adView->load(request());
  on(*_adView, unit_events::kOpened, &AdsWrapper::openedBannerHandler);
  on(*_adView, unit_events::kLeftApplication, &AdsWrapper::leftBannerApplicationHandler);
  on(*_adView, unit_events::kClosed, &AdsWrapper::closedBannerHandler);
  _adView->show();
  // Read after setAdSize, since the size is absent until one was set. It is a snapshot: nothing
  // refreshes it later.
  size = _adView->getSize();
}

// The three interstitials differ only in member, name, id and handlers, so one routine wires them
// all. `unit` refers to the member itself, which is how the new object ends up owned by the
// wrapper.
void AdsWrapper::setUpInterstitial(std::unique_ptr<Interstitial>& unit, const char* name,
                                   const std::optional<std::string>& id, const InterstitialHandlers& h) {
  unit = platform_.network.createInterstitial(name);
  unit->setAdUnitId(id);
  on(*unit, unit_events::kLoaded, h.loaded);
  onError(*unit, h.error);
  unit->load(request());
  on(*unit, unit_events::kOpened, h.opened);
  on(*unit, unit_events::kLeftApplication, h.left);
  on(*unit, unit_events::kClosed, h.closed);
}

void AdsWrapper::setUpRewardedVideo() {
  rewardedVideoAd = platform_.network.createRewardedVideo(u::kRewardedVideo);
  // Loading before the listeners are attached loses nothing, because a unit dispatches its events
  // later and never inside the call that caused them.
  rewardedVideoAd->load(ids_.rewardedVideo, request());
  RewardedVideo& v = *rewardedVideoAd;
  on(v, unit_events::kLoaded, &AdsWrapper::loadedRewardHandler);
  onError(v, &AdsWrapper::errorRewardHandler);
  on(v, unit_events::kOpened, &AdsWrapper::openedRewardHandler);
  on(v, unit_events::kVideoStarted, &AdsWrapper::videoStartedHandler);
  on(v, unit_events::kLeftApplication, &AdsWrapper::leftRewardApplicationHandler);
  on(v, unit_events::kClosed, &AdsWrapper::closedRewardHandler);
  on(v, unit_events::kReward, &AdsWrapper::rewardHandler);
}

void AdsWrapper::on(EventDispatcher& unit, const char* event, Handler h) {
  // The lambda keeps a bare `this`. That holds because the wrapper cannot be copied and subs_,
  // declared last, is destroyed first, before the units and the other members.
  subs_.listen(unit, event, [this, h](Event&) { (this->*h)(); });
}

void AdsWrapper::onError(EventDispatcher& unit, ErrorHandler h) {
  subs_.listen(unit, unit_events::kError, [this, h](Event& e) {
    // An error event of another type still reaches the handler, with code -1, so the request flag
    // is cleared in that case too.
    const auto* err = e.as<AdErrorEvent>();
    (this->*h)(err ? err->errorCode : -1);
  });
}

// Every load passes the one request; it exists whenever a unit does.
const AdRequest& AdsWrapper::request() const {
  // Static so that the returned reference stays valid; it carries no option, which means the
  // network's default.
  static const AdRequest none;
  return reqAds ? *reqAds : none;
}

// ---- Re-request rule

void AdsWrapper::requestBannerAds() {
  // After a failed first load both flags are false and this loads again. Once a banner has loaded,
  // isBannerAdReceived stays true and this does nothing more.
  if (_adView && !isBannerRequestSend && !isBannerAdReceived) _adView->load(request());
}

// `flag` true means the unit's load is still counted as sent, so nothing happens. This method does
// not change the flag; the error and closed handlers do.
void AdsWrapper::requestIfWanted(Interstitial* unit, bool flag) {
  if (unit && !flag) unit->load(request());
}

void AdsWrapper::requestInterAds() { requestIfWanted(interstitial.get(), isInterRequestSend); }
void AdsWrapper::requestExitInterAds() { requestIfWanted(exitInterstitial.get(), isExitRequestSend); }
void AdsWrapper::requestImageInterAds() { requestIfWanted(imageInterstitial.get(), isImageRequestSend); }

void AdsWrapper::requestRewardAds() {
  if (rewardedVideoAd && !isRewardRequestSend) loadRewardedVideo();
}

// Dereferences the unit unchecked: requestRewardAds, its only caller, has tested it. The id goes
// along each time because a rewarded video takes it with the load, not through a setter.
void AdsWrapper::loadRewardedVideo() { rewardedVideoAd->load(ids_.rewardedVideo, request()); }

// ---- Personalised and non-personalised requests

void AdsWrapper::showNPA() {
  logCall(u::kNetwork, "showNPA");
  changeRequest(true);
}

void AdsWrapper::showPA() {
  logCall(u::kNetwork, "showPA");
  changeRequest(false);
}

void AdsWrapper::changeRequest(bool nonPersonalised) {
  // Replaced first, since every load below reads it through request().
  reqAds = platform_.network.buildRequest(nonPersonalised);
  // Unlike requestBannerAds, a banner that loaded before is loaded again when its flag is false.
  if (_adView && !isBannerRequestSend) _adView->load(request());
  requestIfWanted(interstitial.get(), isInterRequestSend);
  requestIfWanted(exitInterstitial.get(), isExitRequestSend);
  requestIfWanted(imageInterstitial.get(), isImageRequestSend);
  requestRewardAds();
}

// ---- Show and hide

void AdsWrapper::showBannerAd() {
  logCall(u::kBanner, "showBannerAd");
  if (!_adView) return;
  requestBannerAds();
  _adView->show();
}

// Hiding also applies the re-request rule, so a banner that failed is asked for again even while
// the app wants it out of sight.
void AdsWrapper::hideBannerAd() {
  logCall(u::kBanner, "hideBannerAd");
  if (!_adView) return;
  requestBannerAds();
  _adView->hide();
}

void AdsWrapper::showInter() {
  showFullScreen(interstitial.get(), u::kInterstitial, "showInter", &AdsWrapper::requestInterAds,
                 events::kInterAdClosed);
}

void AdsWrapper::showExitInter() {
  showFullScreen(exitInterstitial.get(), u::kExitInterstitial, "showExitInter", &AdsWrapper::requestExitInterAds,
                 events::kExitInterAdClosed);
}

// Passes no closed event: after an image interstitial the stage hears only kAddWebView, just as in
// closedImageInterstitialHandler.
void AdsWrapper::showImageInter() {
  showFullScreen(imageInterstitial.get(), u::kImageInterstitial, "showImageInter", &AdsWrapper::requestImageInterAds,
                 nullptr);
}

void AdsWrapper::showFullScreen(Interstitial* unit, const char* name, const char* call, void (AdsWrapper::*request)(),
                                const char* closedEvent) {
  if (!unit) {
    logCall(name, call);
    return;
  }
  // Asked once, so that the log line and the branch taken cannot disagree.
  const bool loaded = unit->isLoaded();
  logCall(name, call, {{"loaded", loaded}});
  note(name, loaded ? "loaded, shown" : "nothing loaded");
  if (loaded) {
    unit->show();  // its closed handler carries on when the advert is dismissed
    return;
  }
  (this->*request)();
  // Sends what the closed handler would have sent, in the same order, so an app waiting for the
  // close carries on without an advert.
  dispatch(name, events::kAddWebView);
  if (closedEvent) dispatch(name, closedEvent);
}

void AdsWrapper::showRewardAd() {
  if (!rewardedVideoAd) {
    logCall(u::kRewardedVideo, "showRewardAd");
    return;
  }
  const bool loaded = rewardedVideoAd->isLoaded();
  logCall(u::kRewardedVideo, "showRewardAd", {{"loaded", loaded}});
  if (loaded) {
    rewardedVideoAd->show();
    return;
  }
  // While the first load is still under way the flag is true and no second load goes out; after a
  // failure it is false and one does. The stage hears kRewardVideoNotLoaded either way.
  requestRewardAds();
  dispatch(u::kRewardedVideo, events::kRewardVideoNotLoaded);
}

// ---- Handlers: banner

void AdsWrapper::adverts_receivedAdHandler() {
  note(u::kBanner, "loaded");
  isBannerAdReceived = true;
  dispatch(u::kBanner, events::kBannerAdReceived);
}

// Only clears the flag and does not retry by itself; the next showBannerAd or hideBannerAd sends
// the new load.
void AdsWrapper::adverts_errorHandler(int code) {
  note(u::kBanner, "failed to load, error " + std::to_string(code));
  isBannerRequestSend = false;
}

void AdsWrapper::openedBannerHandler() { note(u::kBanner, "opened"); }
void AdsWrapper::leftBannerApplicationHandler() { note(u::kBanner, "left the application"); }
void AdsWrapper::closedBannerHandler() { note(u::kBanner, "closed"); }

// ---- Handlers: interstitials

void AdsWrapper::loadedInterstitialHandler() { note(u::kInterstitial, "loaded"); }
void AdsWrapper::loadedExitInterstitialHandler() { note(u::kExitInterstitial, "loaded"); }
void AdsWrapper::loadedImageInterstitialHandler() { note(u::kImageInterstitial, "loaded"); }

// Sound stops when the advert opens, not when show is called. No handler here starts it again
// after the close.
void AdsWrapper::openedInterstitialHandler() {
  note(u::kInterstitial, "opened");
  platform_.audio.stopAll();
}

void AdsWrapper::openedExitInterstitialHandler() {
  note(u::kExitInterstitial, "opened");
  platform_.audio.stopAll();
}

void AdsWrapper::openedImageInterstitialHandler() {
  note(u::kImageInterstitial, "opened");
  platform_.audio.stopAll();
}

void AdsWrapper::leftInterstitialApplicationHandler() { note(u::kInterstitial, "left the application"); }
void AdsWrapper::leftExitInterstitialApplicationHandler() { note(u::kExitInterstitial, "left the application"); }
void AdsWrapper::leftImageInterstitialApplicationHandler() { note(u::kImageInterstitial, "left the application"); }

// The flag must turn false before requestInterAds, which would otherwise load nothing. The closing
// event goes last, so the next load is already requested when the app hears it.
void AdsWrapper::closedInterstitialHandler() {
  note(u::kInterstitial, "closed");
  dispatch(u::kInterstitial, events::kAddWebView);
  isInterRequestSend = false;
  requestInterAds();
  dispatch(u::kInterstitial, events::kInterAdClosed);
}

void AdsWrapper::closedExitInterstitialHandler() {
  note(u::kExitInterstitial, "closed");
  dispatch(u::kExitInterstitial, events::kAddWebView);
  isExitRequestSend = false;
  requestExitInterAds();
  dispatch(u::kExitInterstitial, events::kExitInterAdClosed);
}

void AdsWrapper::closedImageInterstitialHandler() {
  note(u::kImageInterstitial, "closed");
  dispatch(u::kImageInterstitial, events::kAddWebView);
  isImageRequestSend = false;
  requestImageInterAds();
}

// No stage event is sent for a failed load; the app learns of it at its next showInter, which
// finds nothing loaded and requests again.
void AdsWrapper::errorInterstitialHandler(int code) {
  note(u::kInterstitial, "failed to load, error " + std::to_string(code));
  isInterRequestSend = false;
}

void AdsWrapper::errorExitInterstitialHandler(int code) {
  note(u::kExitInterstitial, "failed to load, error " + std::to_string(code));
  isExitRequestSend = false;
}

void AdsWrapper::errorImageInterstitialHandler(int code) {
  note(u::kImageInterstitial, "failed to load, error " + std::to_string(code));
  isImageRequestSend = false;
}

// ---- Handlers: rewarded video

void AdsWrapper::loadedRewardHandler() { note(u::kRewardedVideo, "loaded"); }

void AdsWrapper::errorRewardHandler(int code) {
  note(u::kRewardedVideo, "failed to load, error " + std::to_string(code));
  isRewardRequestSend = false;
}

void AdsWrapper::openedRewardHandler() {
  note(u::kRewardedVideo, "opened");
  platform_.audio.stopAll();
}

void AdsWrapper::videoStartedHandler() { note(u::kRewardedVideo, "video started"); }

// Unlike the other units, leaving the application from the video is also told to the stage. The
// flags stay as they are; a close is handled separately when its event arrives.
void AdsWrapper::leftRewardApplicationHandler() {
  note(u::kRewardedVideo, "left the application");
  dispatch(u::kRewardedVideo, events::kAdDismissed);
}

void AdsWrapper::rewardHandler() {
  note(u::kRewardedVideo, "reward granted");
  isRewardRequestSend = false;
  requestRewardAds();
  // Only remembered here; closedRewardHandler reports the completion once the advert is gone.
  isRewardAdComplete = true;
}

void AdsWrapper::closedRewardHandler() {
  note(u::kRewardedVideo, "closed");
  isRewardRequestSend = false;
  requestRewardAds();
  dispatch(u::kRewardedVideo, events::kAddWebView);
  // With a reward before the close the stage hears kAddWebView, then kRewardAdCompleted; without
  // one, only kAddWebView. Resetting the flag keeps the next video from counting as completed
  // unearned.
  if (isRewardAdComplete) {
    dispatch(u::kRewardedVideo, events::kRewardAdCompleted);
    isRewardAdComplete = false;
  }
}

// ---- Logs and stage events

void AdsWrapper::dispatch(const char* unit, const char* event) {
  // Logged before the stage is tested, so the log shows the event even when there is no stage to
  // receive it.
  platform_.log.write(unit, {{"stage", event}});
  if (!STAGE) return;
  Event e(event);
  STAGE->dispatchEvent(e);
}

// `fields` must be a JSON object, as the call's name is added under a key; the default is an empty
// object rather than null.
void AdsWrapper::logCall(const char* unit, const char* call, nlohmann::json fields) const {
  fields["call"] = call;
  platform_.log.write(unit, std::move(fields));
}

// Goes to the debug trace, not to the ads log that logCall and dispatch write.
void AdsWrapper::note(const char* unit, const std::string& what) const {
  platform_.trace(std::string("ads: ") + unit + ": " + what);
}

}  // namespace frk::ads
