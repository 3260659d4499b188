/*
 * Turns each tracking call into a JSON object, which send() puts under the service's name and
 * passes to the recorder.
 */
#include "platform/services/page_view_analytics.h"

#include "platform/loop/trace.h"

namespace frk {

void PageViewAnalytics::send(const nlohmann::json& call) noexcept {
  try {
    nlohmann::json line = {{"service", kServiceName}};
    // Merged second, so a "service" key in `call` would replace the one set above.
    line.update(call);
    rec_.record(line);
  } catch (...) {
    rec_.trace()(std::string(kServiceName) + ": could not record a call");
  }
}

void PageViewAnalytics::createTracker(const std::string& trackingId, bool directMode, bool visualDebug) {
  // The JSON argument is built here, before send() is entered, so its own try block would not
  // catch a failed allocation.
  try {
    // Set before recording, so the tracker counts as created even if its line is lost.
    tracker_ = true;
    send({{"call", "createTracker"},
          {"trackingId", trackingId},
          {"directMode", directMode},
          {"visualDebug", visualDebug}});
  } catch (...) {
  }
}

void PageViewAnalytics::trackEvent(const std::string& category, const std::string& action) {
  try {
    send({{"call", "trackEvent"}, {"category", category}, {"action", action}, {"tracker", tracker_}});
  } catch (...) {
  }
}

void PageViewAnalytics::trackPageView(const std::string& page) {
  try {
    send({{"call", "trackPageView"}, {"page", page}, {"tracker", tracker_}});
  } catch (...) {
  }
}

}  // namespace frk
