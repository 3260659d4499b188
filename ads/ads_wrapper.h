#pragma once
// The one object between the app and the advertising service: one banner, three interstitials (main, exit
// and image) and one rewarded video. It creates and loads all five once, loads a unit again after it
// failed or was shown (its request flag turned false), and tells the app what happened only by named
// events on the stage it was given; it never calls the app.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/ad_network.h"
#include "ads/ad_platform.h"
#include "ads/stage_events.h"
#include "platform/loop/subscriptions.h"

namespace frk {
class Stage;
}

namespace frk::ads {

class AdsWrapper {
 public:
  // The request flags and the reward flag, as they stand.
  struct Flags {
    bool isBannerAdReceived, isBannerRequestSend, isInterRequestSend, isExitRequestSend, isImageRequestSend,
        isRewardRequestSend, isRewardAdComplete;
  };

  // The advertising account: the application's code and the id of each unit. Any of them may be absent.
  struct Ids {
    std::optional<std::string> application;
    std::optional<std::string> banner;
    std::optional<std::string> interstitial;
    std::optional<std::string> rewardedVideo;
    std::optional<std::string> exitInterstitial;
    std::optional<std::string> imageInterstitial;
  };

  // Stores the stage and the ids; creates nothing and calls no service.
  AdsWrapper(AdPlatform platform, Stage* stage, Ids ids);
  AdsWrapper(const AdsWrapper&) = delete;
  AdsWrapper& operator=(const AdsWrapper&) = delete;

  // Creates and loads the five units when the service is there and reaches the ad network, the banner
  // shown at the bottom centre. Any failure is logged; the units made before it stay. Once only.
  void initAdNetwork();

  // The re-request rule of each unit: at most one load, only while its request flag is false (the
  // banner also only until a banner has loaded).
  void requestBannerAds();
  void requestInterAds();
  void requestExitInterAds();
  void requestImageInterAds();
  void requestRewardAds();

  // Every later load passes a non-personalised (showNPA) or personalised (showPA) request; the units
  // whose flag is false are loaded with it now.
  void showNPA();
  void showPA();

  void showBannerAd();
  void hideBannerAd();
  // Shows the unit if an advert is loaded in it; otherwise asks for one and reports the close at once.
  void showInter();
  void showExitInter();
  void showImageInter();
  void showRewardAd();

  // `size`: the banner's size as the service reported it right after the banner was first shown.
  const std::optional<BannerSize>& bannerSize() const { return size; }
  Flags flags() const;

 private:
  using Handler = void (AdsWrapper::*)();
  using ErrorHandler = void (AdsWrapper::*)(int);
  struct InterstitialHandlers {
    Handler loaded;
    ErrorHandler error;
    Handler opened, left, closed;
  };

  void setUpBanner();
  void setUpInterstitial(std::unique_ptr<Interstitial>& unit, const char* name, const std::optional<std::string>& id,
                         const InterstitialHandlers& h);
  void setUpRewardedVideo();
  void on(EventDispatcher& unit, const char* event, Handler h);
  void onError(EventDispatcher& unit, ErrorHandler h);
  // Loads `unit` when its request flag is false.
  void requestIfWanted(Interstitial* unit, bool flag);
  void loadRewardedVideo();
  void changeRequest(bool nonPersonalised);
  // The show of a full-screen interstitial, and what a caller hears when nothing is loaded.
  void showFullScreen(Interstitial* unit, const char* name, const char* call, void (AdsWrapper::*request)(),
                      const char* closedEvent);
  void dispatch(const char* unit, const char* event);
  void logCall(const char* unit, const char* call, nlohmann::json fields = nlohmann::json::object()) const;
  void note(const char* unit, const std::string& what) const;
  const AdRequest& request() const;

  // The service's events, attached by initAdNetwork.
  void adverts_receivedAdHandler();
  void adverts_errorHandler(int code);
  void openedBannerHandler();
  void leftBannerApplicationHandler();
  void closedBannerHandler();
  void loadedInterstitialHandler();
  void loadedExitInterstitialHandler();
  void loadedImageInterstitialHandler();
  void openedInterstitialHandler();
  void openedExitInterstitialHandler();
  void openedImageInterstitialHandler();
  void leftInterstitialApplicationHandler();
  void leftExitInterstitialApplicationHandler();
  void leftImageInterstitialApplicationHandler();
  void closedInterstitialHandler();
  void closedExitInterstitialHandler();
  void closedImageInterstitialHandler();
  void errorInterstitialHandler(int code);
  void errorExitInterstitialHandler(int code);
  void errorImageInterstitialHandler(int code);
  void loadedRewardHandler();
  void errorRewardHandler(int code);
  void openedRewardHandler();
  void videoStartedHandler();
  void leftRewardApplicationHandler();
  void closedRewardHandler();
  void rewardHandler();

  Stage* STAGE;
  Ids ids_;
  std::unique_ptr<BannerView> _adView;
  std::unique_ptr<Interstitial> interstitial;
  std::unique_ptr<Interstitial> imageInterstitial;
  std::unique_ptr<Interstitial> exitInterstitial;
  std::unique_ptr<RewardedVideo> rewardedVideoAd;
  std::optional<BannerSize> size;
  bool isBannerAdReceived = false;
  bool isBannerRequestSend = true;
  bool isInterRequestSend = true;
  bool isExitRequestSend = true;
  bool isImageRequestSend = true;
  bool isRewardRequestSend = true;
  std::optional<AdRequest> reqAds;
  bool isRewardAdComplete = false;

  AdPlatform platform_;
  bool initCalled_ = false;  // a second initialisation would create every unit again
  Subscriptions subs_;       // the handlers on the units; undone before the units go
};

}  // namespace frk::ads
