#pragma once
// The shell's two analytics services: named events (no parameters) on the event-analytics service, and
// events and page views on the page-view service. Nothing they answer is used, and no failure of theirs
// reaches the player.

#include <string>

namespace frk {
class EventAnalytics;
class PageViewAnalytics;
class Settings;
class Trace;
}  // namespace frk

namespace frk::shell {

class ShellAnalytics {
 public:
  // A call that throws is a line in `trace`.
  ShellAnalytics(EventAnalytics& events, PageViewAnalytics& pageViews, const Settings& settings, Trace& trace);

  // Sets up event analytics with its key and sends "startup"; called once at start-up.
  void initEventAnalytics();
  void logEvent(const std::string& name);
  void makeTracker();
  void trackEvent(const std::string& category, const std::string& action);
  void trackPageView(const std::string& page);
  // The runtime prefix that begins the start, device-language and theme events.
  const std::string& prefix() const { return prefix_; }

 private:
  // The one way an event reaches the event-analytics service.
  void sendEvent(const std::string& name);

  EventAnalytics& events_;
  PageViewAnalytics& pageViews_;
  const Settings& settings_;
  Trace& trace_;
  std::string prefix_;
};

}  // namespace frk::shell
