/*
 * Forwards events and page views to two services, each call in a try block that turns a
 * std::exception into a trace line. Named events are dropped silently where the event service is
 * unsupported. initEventAnalytics belongs before the first logEvent, since it hands over the key
 * and starts tracking.
 */
#include "shell/shell_analytics.h"

#include <exception>

#include "platform/loop/trace.h"
#include "platform/services/analytics.h"
#include "platform/services/settings.h"
#include "shell/settings_keys.h"

namespace frk::shell {

// The prefix is copied once here, so prefix() does not follow later settings changes, while the
// keys are read when their service is set up.
ShellAnalytics::ShellAnalytics(EventAnalytics& events, PageViewAnalytics& pageViews, const Settings& settings,
                               Trace& trace)
    : events_(events),
      pageViews_(pageViews),
      settings_(settings),
      trace_(trace),
      prefix_(settings.getString(keys::kRuntimePrefix)) {}

void ShellAnalytics::initEventAnalytics() {
  try {
    if (events_.supported()) {
      events_.init(settings_.getString(keys::kEventApiKey));
      events_.startTracking();
      // Reached only if init and startTracking did not throw; a failure of this event itself is
      // caught in sendEvent.
      logEvent("startup");
    }
  } catch (const std::exception& e) {
    trace_(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::logEvent(const std::string& name) { sendEvent(name); }

void ShellAnalytics::sendEvent(const std::string& name) {
  try {
    if (events_.supported()) events_.logEvent(name);
  } catch (const std::exception& e) {
    trace_(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::makeTracker() {
  try {
    pageViews_.createTracker(settings_.getString(keys::kTrackingId), true, false);
  } catch (const std::exception& e) {
    trace_(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::trackEvent(const std::string& category, const std::string& action) {
  try {
    pageViews_.trackEvent(category, action);
  } catch (const std::exception& e) {
    trace_(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::trackPageView(const std::string& page) {
  try {
    pageViews_.trackPageView(page);
  } catch (const std::exception& e) {
    trace_(std::string("ERROR::") + e.what());
  }
}

}  // namespace frk::shell
