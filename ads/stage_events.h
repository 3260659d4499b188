#pragma once
// The named events between advertising and the shell, dispatched on the stage and carrying only their
// name. The wrapper sends the first seven; the last three are the shell's own interface on the stage,
// which other code sharing the stage may send.

namespace frk::ads::events {
inline constexpr const char* kBannerAdReceived = "BannerAdReceived";
inline constexpr const char* kAddWebView = "AddWebView";
inline constexpr const char* kInterAdClosed = "interAdClosed";
inline constexpr const char* kExitInterAdClosed = "exitInterAdClosed";
inline constexpr const char* kAdDismissed = "adDismissed";
inline constexpr const char* kRewardAdCompleted = "RewardAdCompleted";
inline constexpr const char* kRewardVideoNotLoaded = "rewardVideoNotLoaded";
inline constexpr const char* kShowBannerAd = "showBannerAd";
inline constexpr const char* kHideBannerAd = "hideBannerAd";
inline constexpr const char* kShowInterstitialAd = "showInterstitialAd";
}  // namespace frk::ads::events
