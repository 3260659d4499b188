#pragma once
// The shell's two analytics services: named events (no parameters) and the web tracker's events and page
// views. Nothing they answer is used, and no failure of theirs reaches the player.

#include <string>

namespace frk::shell {

class Frockora;

class ShellAnalytics {
 public:
  explicit ShellAnalytics(Frockora& shell);

  void flurryInit();
  void logEvent(const std::string& name);
  void makeTracker();
  void trackEvent(const std::string& category, const std::string& action);
  void trackPageView(const std::string& page);
  // The runtime prefix that begins the start, device-language and theme events.
  const std::string& prefix() const { return prefix_; }

 private:
  void logEventFlurry(const std::string& name);
  Frockora& shell_;
  std::string prefix_;
};

}  // namespace frk::shell
