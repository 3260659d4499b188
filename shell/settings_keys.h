#pragma once
// The deployment settings the shell reads (declared with their defaults by the app's settings schema).

namespace frk::shell::keys {
inline constexpr const char* kAdsApplicationId = "ads.applicationId";
inline constexpr const char* kAdsBannerUnitId = "ads.bannerUnitId";
inline constexpr const char* kAdsInterstitialUnitId = "ads.interstitialUnitId";
inline constexpr const char* kAdsExitInterstitialUnitId = "ads.exitInterstitialUnitId";
inline constexpr const char* kEventApiKey = "analytics.eventApiKey";
inline constexpr const char* kTrackingId = "analytics.trackingId";
inline constexpr const char* kRuntimePrefix = "analytics.runtimePrefix";
inline constexpr const char* kMakeupLink = "promo.makeupLink";
inline constexpr const char* kContestLink = "promo.contestLink";
inline constexpr const char* kPopupLink = "promo.popupLink";
inline constexpr const char* kPromotedApps = "promo.apps";
inline constexpr const char* kPacksProbeUrl = "packs.probeUrl";
inline constexpr const char* kPacksCounterEndpoint = "packs.counterEndpoint";
// One key per pack: the prefix followed by the pack's tag ("packs.digest.kiss").
inline constexpr const char* kPacksFallbackUrlPrefix = "packs.fallbackUrl.";
inline constexpr const char* kPacksDigestPrefix = "packs.digest.";
}  // namespace frk::shell::keys
