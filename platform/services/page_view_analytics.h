#pragma once
// The stand-in for the page-view service, a web tracker of events and page views: each call recorded as
// a line {"service": kServiceName, ...}. Nothing here throws.

#include <string>

#include "platform/services/jsonl_recorder.h"

namespace frk {

class PageViewAnalytics {
 public:
  // The service's name in the recorded lines, as the log's readers know it.
  static constexpr const char* kServiceName = "ga";

  explicit PageViewAnalytics(JsonlRecorder& recorder) : rec_(recorder) {}

  void createTracker(const std::string& trackingId, bool directMode, bool visualDebug);
  // Recorded even without a tracker (with "tracker": false), as the real one would queue them.
  void trackEvent(const std::string& category, const std::string& action);
  void trackPageView(const std::string& page);
  bool hasTracker() const { return tracker_; }

 private:
  void send(const nlohmann::json& call) noexcept;
  JsonlRecorder& rec_;
  bool tracker_ = false;
};

}  // namespace frk
