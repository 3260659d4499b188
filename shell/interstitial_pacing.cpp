/*
 * Routes the stage's advertising events to the wrapper and holds back interstitials with one flag
 * and one timer. An attempt that passes clears the flag and starts the timer, whose tick sets the
 * flag again.
 */
#include "shell/interstitial_pacing.h"

#include <exception>

#include "ads/ads_wrapper.h"
#include "platform/display/stage.h"
#include "platform/loop/trace.h"

namespace frk::shell {

InterstitialPacing::InterstitialPacing(Stage& stage, ads::AdsWrapper& ads, Trace& trace)
    : stage_(stage), ads_(ads), trace_(trace) {
  subs_.listen(timerVar_, ev::kTimer, [this](Event&) { showAd(); });
}

// A second call would add a second set of handlers, and each request would then count as two
// attempts.
void InterstitialPacing::listenOnStage() {
  Stage& stage = stage_;
  subs_.listen(stage, ads::events::kShowBannerAd, [this](Event&) { fn_showBannerAd(); });
  subs_.listen(stage, ads::events::kHideBannerAd, [this](Event&) { fn_hideBannerAd(); });
  subs_.listen(stage, ads::events::kBannerAdReceived, [this](Event&) { fn_bannerAdReceived(); });
  subs_.listen(stage, ads::events::kInterAdClosed, [this](Event&) { fn_interAdClosed(); });
  subs_.listen(stage, ads::events::kShowInterstitialAd, [this](Event&) { fn_showInterstitialAd(); });
}

void InterstitialPacing::callInit() {
  if (!adsInitPending_) return;
  try {
    ads_.initAdNetwork();
  } catch (const std::exception& e) {
    trace_(std::string("ads: initialisation failed: ") + e.what());
  }
  // Cleared after a failure too, so a failed initialisation isn't tried again.
  adsInitPending_ = false;
}

// Attempts at 0, 10 and 16 seconds give an interstitial, the banner, and an interstitial: the
// refused one doesn't restart the wait. attempts_ ends at 3 and allowed_ at 2.
void InterstitialPacing::fn_showInterstitialAd() {
  ++attempts_;
  try {
    if (isShowAd_) {
      ++allowed_;
      // The gate closes before the wrapper is called, so an exception there still costs the full
      // wait.
      isShowAd_ = false;
      timerVar_.reset();
      timerVar_.start();
      ads_.hideBannerAd();
      ads_.showInter();
    } else {
      fn_interAdClosed();
    }
  } catch (const std::exception& e) {
    // Advertising never stops the caller's own steps; the gate keeps what was set.
    trace_(std::string("ads: interstitial attempt failed: ") + e.what());
  }
}

void InterstitialPacing::showAd() {
  isShowAd_ = true;
  timerVar_.stop();
}

void InterstitialPacing::fn_showBannerAd() { ads_.showBannerAd(); }
void InterstitialPacing::fn_hideBannerAd() { ads_.hideBannerAd(); }
void InterstitialPacing::fn_interAdClosed() { ads_.showBannerAd(); }

// No size was reported when the banner's set-up stopped before it: the height counts as 0.
void InterstitialPacing::fn_bannerAdReceived() {
  const auto& size = ads_.bannerSize();
  const double height = size ? size->heightInPixels : 0;
  trace_("ads: banner received, " + std::to_string(static_cast<int>(height)) + " px high");
}

}  // namespace frk::shell
