#include "ads/ads_wrapper.h"

#include "platform/display/stage.h"
#include "platform/loop/trace.h"

namespace frk::ads {

AdsWrapper::AdsWrapper(Stage& stage, AdService& service, std::optional<std::string> appCode,
                       std::optional<std::string> banner, std::optional<std::string> inter,
                       std::optional<std::string> reward, std::optional<std::string> exitInter,
                       std::optional<std::string> imageInter)
    : stage_(stage),
      service_(service),
      appCode_(std::move(appCode)),
      bannerId_(std::move(banner)),
      interId_(std::move(inter)),
      rewardId_(std::move(reward)),
      exitInterId_(std::move(exitInter)),
      imageInterId_(std::move(imageInter)) {}

void AdsWrapper::dispatch(const char* event) {
  service_.record({{"event", event}});
  Event e(event);
  stage_.dispatchEvent(e);
}

void AdsWrapper::initAdNetwork() {
  trace(std::string("ads: service supported: ") + (service_.supported() ? "yes" : "no"));
  if (!service_.supported() || !service_.networkSupported()) return;
  service_.record({{"call", "initialise"}, {"unit", "application"}});
  bannerView_ = true;
  service_.record({{"call", "loadBanner"}, {"unit", "banner"}});
  service_.record({{"call", "showBanner"}});
  bannerShown_ = true;
  size_ = BannerSize{0};  // no advert has filled the view: it takes no height
  interstitial_ = true;
  service_.record({{"call", "loadInterstitial"}, {"unit", "exit"}});
  service_.record({{"call", "loadInterstitial"}, {"unit", "image"}});
  service_.record({{"call", "loadInterstitial"}, {"unit", "main"}});
  service_.record({{"call", "loadRewardedVideo"}});
}

void AdsWrapper::showBannerAd() {
  if (!bannerView_) return;
  service_.record({{"call", "showBanner"}});
  bannerShown_ = true;
}

void AdsWrapper::hideBannerAd() {
  if (!bannerView_) return;
  service_.record({{"call", "hideBanner"}});
  bannerShown_ = false;
}

void AdsWrapper::showInter() {
  if (!interstitial_) return;
  // Nothing ever loads here, so every attempt takes the not-loaded road: a new request, then the
  // closing events at once.
  service_.record({{"call", "showInter"}, {"loaded", false}});
  if (!interRequestSend_) service_.record({{"call", "loadInterstitial"}, {"unit", "main"}});
  dispatch(events::kAddWebView);
  dispatch(events::kInterAdClosed);
}

}  // namespace frk::ads
