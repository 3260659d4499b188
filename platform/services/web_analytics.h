#pragma once
// The stand-in for the web-analytics tracker: events and page views, recorded as {"service": "ga", ...}
// lines. Nothing here throws.

#include <string>

#include "platform/services/jsonl_recorder.h"

namespace frk {

class WebAnalytics {
 public:
  explicit WebAnalytics(JsonlRecorder& recorder) : rec_(recorder) {}

  void createTracker(const std::string& trackingId, bool directMode, bool visualDebug);
  // Recorded even without a tracker (with "tracker": false), as the real one would queue them.
  void trackEvent(const std::string& category, const std::string& action);
  void trackPageView(const std::string& page);
  bool hasTracker() const { return tracker_; }

 private:
  void send(nlohmann::json call) noexcept;
  JsonlRecorder& rec_;
  bool tracker_ = false;
};

}  // namespace frk
