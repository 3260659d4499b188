#include "shell/shell_analytics.h"

#include <exception>

#include "platform/loop/trace.h"
#include "platform/services/analytics.h"
#include "platform/services/settings.h"
#include "shell/frockora.h"
#include "shell/settings_keys.h"

namespace frk::shell {

ShellAnalytics::ShellAnalytics(Frockora& shell)
    : shell_(shell), prefix_(shell.services().settings.getString(keys::kRuntimePrefix)) {}

void ShellAnalytics::flurryInit() {
  try {
    auto& flurry = shell_.services().flurry;
    if (flurry.supported()) {
      flurry.init(shell_.services().settings.getString(keys::kEventApiKey));
      flurry.startTracking();
      logEvent("startup");
    }
  } catch (const std::exception& e) {
    trace(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::logEvent(const std::string& name) { logEventFlurry(name); }

void ShellAnalytics::logEventFlurry(const std::string& name) {
  try {
    auto& flurry = shell_.services().flurry;
    if (flurry.supported()) flurry.logEvent(name);
  } catch (const std::exception& e) {
    trace(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::makeTracker() {
  try {
    shell_.services().ga.createTracker(shell_.services().settings.getString(keys::kTrackingId), true, false);
  } catch (const std::exception& e) {
    trace(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::trackEvent(const std::string& category, const std::string& action) {
  try {
    shell_.services().ga.trackEvent(category, action);
  } catch (const std::exception& e) {
    trace(std::string("ERROR::") + e.what());
  }
}

void ShellAnalytics::trackPageView(const std::string& page) {
  try {
    shell_.services().ga.trackPageView(page);
  } catch (const std::exception& e) {
    trace(std::string("ERROR::") + e.what());
  }
}

}  // namespace frk::shell
