#pragma once
// The settings the runtime reads for the services it makes (declared with their defaults by the app's
// settings schema): the stand-in device, its immersive mode and gallery, the event service's presence
// and the seed of the shuffle.

namespace frk::app::setting_keys {
inline constexpr const char* kEventAnalyticsSupported = "analytics.eventSupported";
inline constexpr const char* kDevicePlatform = "device.platform";
inline constexpr const char* kImmersiveSupported = "immersive.supported";
inline constexpr const char* kImmersiveModeSupported = "immersive.immersiveSupported";
inline constexpr const char* kGalleryPermission = "gallery.permission";
inline constexpr const char* kGalleryRequestOutcome = "gallery.requestOutcome";
inline constexpr const char* kGallerySupportsAdd = "gallery.supportsAdd";
inline constexpr const char* kRandomSeed = "random.seed";
}  // namespace frk::app::setting_keys
