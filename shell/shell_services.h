#pragma once
// The platform services the app shell talks to, handed in by the app's entry point.

#include <filesystem>
#include <functional>

#include "ads/ad_platform.h"

namespace frk {
class EventLoop;
class Stage;
class Application;
class InputManager;
class AppStorage;
class KeyValueStores;
class Gallery;
struct DeviceInfo;
class ImmersiveMode;
class UrlOpener;
class Settings;
class EventAnalytics;
class PageViewAnalytics;
class LogicRegistry;
class TextMeasurer;
namespace net {
class HttpClient;
}
}  // namespace frk

namespace frk::shell {

struct ShellServices {
  EventLoop& loop;
  Stage& stage;
  Application& app;
  InputManager& input;
  AppStorage& storage;
  KeyValueStores& stores;
  Gallery& gallery;
  DeviceInfo& device;
  ImmersiveMode& immersive;
  UrlOpener& urls;
  const Settings& settings;
  EventAnalytics& eventAnalytics;
  PageViewAnalytics& pageViews;
  ads::AdPlatform ads;              // what the one ads wrapper is given
  net::HttpClient& http;            // the pack downloads
  const LogicRegistry& logic;       // binds the theme movies the shell loads
  const TextMeasurer& measurer;     // sizes the text of every field the shell and its movies make
  std::filesystem::path assetsDir;  // the app's packaged assets: movies/, moreApp/, fonts/
  // Uniform in [0, 1): the platform's random generator (seeded in headless runs).
  std::function<double()> random;
};

}  // namespace frk::shell
