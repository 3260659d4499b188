#pragma once
// The stand-in for the event-analytics service: named events, each call recorded as a line
// {"service": kServiceName, ...}. The API key is a secret, so only its length is recorded. Nothing here
// throws.

#include <string>

#include "platform/services/jsonl_recorder.h"

namespace frk {

class EventAnalytics {
 public:
  // The service's name in the recorded lines and the trace, as the log's readers know it.
  static constexpr const char* kServiceName = "flurry";

  explicit EventAnalytics(JsonlRecorder& recorder) : rec_(recorder) {}

  bool supported() const { return supported_; }
  void setSupported(bool s) { supported_ = s; }
  // The calls below are dropped (with a trace line) when the service is not supported.
  void init(const std::string& apiKey);
  void startTracking();
  void logEvent(const std::string& name);

 private:
  void send(const nlohmann::json& call) noexcept;
  JsonlRecorder& rec_;
  bool supported_ = true;
};

}  // namespace frk
