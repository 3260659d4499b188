#pragma once
// The advertising service of the platform, by role: whether it is there and reaches the ad network,
// initialisation with the app id, ad requests, and the three kinds of advert unit. A unit reports what
// happened later, on the UI thread, by events dispatched on itself (never inside the call that caused
// them).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/event_dispatcher.h"

namespace frk::ads {

// The names of the events a unit dispatches on itself.
namespace unit_events {
inline constexpr const char* kLoaded = "loaded";
inline constexpr const char* kError = "error";  // an AdErrorEvent
inline constexpr const char* kOpened = "opened";
inline constexpr const char* kLeftApplication = "leftApplication";
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kVideoStarted = "videoStarted";  // rewarded video only
inline constexpr const char* kReward = "reward";              // rewarded video only
}  // namespace unit_events

// A load that failed, with the network's error code.
class AdErrorEvent : public Event {
 public:
  explicit AdErrorEvent(int code) : Event(unit_events::kError), errorCode(code) {}
  int errorCode = 0;
};

// What a load passes on to the network. No option set means the network's default (personalised).
struct AdRequest {
  std::optional<bool> nonPersonalised;
};

struct BannerSize {
  double widthInPixels = 0;
  double heightInPixels = 0;
};

enum class BannerAdSize { SmartBanner };  // as wide as the screen, as high as the screen's class asks
enum class VerticalAlign { Top, Bottom };
enum class HorizontalAlign { Left, Centre, Right };

// One advert unit. `unit` given at creation names it in the network's logs and test scripts.
class BannerView : public EventDispatcher {
 public:
  virtual void setAdUnitId(const std::optional<std::string>& id) = 0;
  virtual void setAdSize(BannerAdSize size) = 0;
  virtual void setPlacement(VerticalAlign vertical, HorizontalAlign horizontal) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Absent until a size was set.
  virtual std::optional<BannerSize> getSize() const = 0;
};

class Interstitial : public EventDispatcher {
 public:
  virtual void setAdUnitId(const std::optional<std::string>& id) = 0;
  virtual void load(const AdRequest& request) = 0;
  // Yes only while an advert is ready to show.
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class RewardedVideo : public EventDispatcher {
 public:
  virtual void load(const std::optional<std::string>& unitId, const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // The advertising service is there on this device.
  virtual bool isSupported() const = 0;
  virtual std::string version() const = 0;
  // The service reaches the ad network.
  virtual bool isNetworkSupported() const = 0;
  virtual void initialise(const std::optional<std::string>& appId) = 0;
  // With no option (absent), or with the non-personalised option on or off.
  virtual AdRequest buildRequest(std::optional<bool> nonPersonalised) = 0;
  virtual std::unique_ptr<BannerView> createBannerView(std::string_view unit) = 0;
  virtual std::unique_ptr<Interstitial> createInterstitial(std::string_view unit) = 0;
  virtual std::unique_ptr<RewardedVideo> createRewardedVideo(std::string_view unit) = 0;
};

}  // namespace frk::ads
