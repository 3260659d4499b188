#include "platform/net/network_monitor.h"

#include <algorithm>

#include "platform/loop/trace.h"
#include "platform/net/http_url.h"

namespace frk::net {

NetworkMonitor::NetworkMonitor(HttpClient& client, std::string url, double intervalMs, Status onStatus)
    : client_(client), url_(std::move(url)), intervalMs_(std::max(intervalMs, 100.0)), onStatus_(std::move(onStatus)) {}

void NetworkMonitor::start() {
  if (running()) return;
  timer_ = client_.loop().setInterval(intervalMs_, [this] { poll(); });
  poll();
}

void NetworkMonitor::stop() {
  if (timer_) client_.loop().clear(timer_);
  timer_ = 0;
  poll_.cancel();
}

void NetworkMonitor::poll() {
  // One poll at a time; each is bounded by the interval, so a slow answer cannot pile polls up.
  if (poll_.active()) return;
  HttpLimits limits = client_.defaults();
  limits.totalTimeoutMs = static_cast<long>(intervalMs_);
  limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, limits.totalTimeoutMs);
  poll_ = client_.head(
      url_, [this](const HttpResult& r) { answered(r); }, limits);
}

void NetworkMonitor::answered(const HttpResult& result) {
  const bool now = result.ok();
  if (now != available_ || !answered_)
    client_.loop().trace()(std::string("network: ") + (now ? "available" : "unavailable") + " (" + shownUrl(url_) +
                           (now ? "" : ": " + result.reason) + ")");
  available_ = now;
  answered_ = true;
  // Last, on a copy: the caller may stop or destroy this monitor from its handler.
  if (auto fn = onStatus_) fn(now);
}

}  // namespace frk::net
