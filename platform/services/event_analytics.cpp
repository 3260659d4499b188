/*
 * Public calls each build a small JSON object and pass it to send(), which records it as one line
 * or, when the service is unsupported, only traces its name.
 */
#include "platform/services/event_analytics.h"

#include "platform/loop/trace.h"

namespace frk {

void EventAnalytics::send(const nlohmann::json& call) noexcept {
  try {
    if (!supported_) {
      rec_.trace()(std::string(kServiceName) + ": not supported; dropped " + call.value("call", std::string()));
      return;
    }
    nlohmann::json line = {{"service", kServiceName}};
    line.update(call);
    rec_.record(line);
  } catch (...) {
    rec_.trace()(std::string(kServiceName) + ": could not record a call");
  }
}

void EventAnalytics::init(const std::string& apiKey) {
  // Building the JSON argument can throw before send() is entered, so its own handler would not
  // catch that.
  try {
    send({{"call", "init"}, {"keyLength", apiKey.size()}});
  } catch (...) {
  }
}

void EventAnalytics::startTracking() {
  try {
    send({{"call", "startTracking"}});
  } catch (...) {
  }
}

void EventAnalytics::logEvent(const std::string& name) {
  try {
    send({{"call", "logEvent"}, {"name", name}});
  } catch (...) {
  }
}

}  // namespace frk
