/*
 * Turns each tracker call into one JSON line for the recorder and swallows failures, so that
 * analytics cannot disturb the caller.
 */
#include "platform/services/web_analytics.h"

#include "platform/loop/trace.h"

namespace frk {

void WebAnalytics::send(nlohmann::json call) noexcept {
  try {
    nlohmann::json line = {{"service", "ga"}};
    line.update(call);
    rec_.record(line);
  } catch (...) {
    trace("ga: could not record a call");
  }
}

void WebAnalytics::createTracker(const std::string& trackingId, bool directMode, bool visualDebug) {
  // The JSON argument is built before send() is entered, so the catch in there does not cover a
  // failure while building it.
  try {
    // Set before sending, so it holds even when the recording fails.
    tracker_ = true;
    send({{"call", "createTracker"}, {"trackingId", trackingId}, {"directMode", directMode},
          {"visualDebug", visualDebug}});
  } catch (...) {
  }
}

void WebAnalytics::trackEvent(const std::string& category, const std::string& action) {
  try {
    send({{"call", "trackEvent"}, {"category", category}, {"action", action}, {"tracker", tracker_}});
  } catch (...) {
  }
}

void WebAnalytics::trackPageView(const std::string& page) {
  try {
    send({{"call", "trackPageView"}, {"page", page}, {"tracker", tracker_}});
  } catch (...) {
  }
}

}  // namespace frk
