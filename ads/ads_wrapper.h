#pragma once
// The one object between the app and advertising. It answers only through named events on the stage it
// was given ("BannerAdReceived", "AddWebView", "interAdClosed"...). This build's wrapper is a small
// stand-in over AdService: it keeps the interface and the events the shell relies on, and records calls.

#include <optional>
#include <string>

#include "ads/ad_service.h"

namespace frk {
class Stage;
}

namespace frk::ads {

namespace events {
inline constexpr const char* kBannerAdReceived = "BannerAdReceived";
inline constexpr const char* kAddWebView = "AddWebView";
inline constexpr const char* kInterAdClosed = "interAdClosed";
inline constexpr const char* kShowBannerAd = "showBannerAd";
inline constexpr const char* kHideBannerAd = "hideBannerAd";
inline constexpr const char* kShowInterstitialAd = "showInterstitialAd";
}  // namespace events

struct BannerSize {
  double heightInPixels = 0;
};

class AdsWrapper {
 public:
  AdsWrapper(Stage& stage, AdService& service, std::optional<std::string> appCode, std::optional<std::string> banner,
             std::optional<std::string> inter, std::optional<std::string> reward, std::optional<std::string> exitInter,
             std::optional<std::string> imageInter);

  // Makes, loads and shows the banner and loads the interstitials, once the ad network is there.
  void initAdNetwork();
  void showBannerAd();
  void hideBannerAd();
  void showInter();

  // The banner's size as reported when it was first shown; absent until advertising is initialised.
  const std::optional<BannerSize>& size() const { return size_; }
  bool initialised() const { return bannerView_; }
  bool bannerShown() const { return bannerShown_; }

 private:
  void dispatch(const char* event);

  Stage& stage_;
  AdService& service_;
  std::optional<std::string> appCode_, bannerId_, interId_, rewardId_, exitInterId_, imageInterId_;
  bool bannerView_ = false;
  bool interstitial_ = false;
  bool bannerShown_ = false;
  bool interRequestSend_ = true;
  std::optional<BannerSize> size_;
};

}  // namespace frk::ads
