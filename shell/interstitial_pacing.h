#pragma once
// Every request of the shell for an interstitial goes through fn_showInterstitialAd: the first attempt of
// a run is allowed; an allowed attempt hides the banner, asks for the interstitial and closes the gate for
// 15000 ms from that attempt; an attempt while the gate is closed only shows the banner.

#include "platform/loop/subscriptions.h"
#include "platform/loop/timer.h"

namespace frk {
class Stage;
class Trace;
}  // namespace frk
namespace frk::ads {
class AdsWrapper;
}

namespace frk::shell {

class InterstitialPacing {
 public:
  static constexpr double kGateMs = 15000;

  InterstitialPacing(Stage& stage, ads::AdsWrapper& ads, Trace& trace);

  // Listens on the stage for the advertising events (once, at start-up).
  void listenOnStage();
  // Initialises advertising once.
  void callInit();
  void fn_showInterstitialAd();
  void showAd();  // the gate timer's tick
  void fn_showBannerAd();
  void fn_hideBannerAd();
  void fn_interAdClosed();
  void fn_bannerAdReceived();

  bool isShowAd() const { return isShowAd_; }
  const Timer& timerVar() const { return timerVar_; }
  int attempts() const { return attempts_; }
  int allowed() const { return allowed_; }

 private:
  Stage& stage_;
  ads::AdsWrapper& ads_;
  Trace& trace_;
  bool adsInitPending_ = true;
  bool isShowAd_ = true;
  Timer timerVar_{kGateMs};
  Subscriptions subs_;
  int attempts_ = 0, allowed_ = 0;
};

}  // namespace frk::shell
