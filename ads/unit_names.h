#pragma once
// The wrapper's five advert units as the ad network's logs and outcome scripts name them.

namespace frk::ads::units {
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kInterstitial = "interstitial";
inline constexpr const char* kExitInterstitial = "exitInterstitial";
inline constexpr const char* kImageInterstitial = "imageInterstitial";
inline constexpr const char* kRewardedVideo = "rewardedVideo";
// Lines about the service itself rather than one unit.
inline constexpr const char* kNetwork = "network";
}  // namespace frk::ads::units
