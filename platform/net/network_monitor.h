#pragma once
// Watches whether the network is there by asking one URL with HEAD: once at start() and then at every
// interval on the loop's clock. After each poll that ends it records the state (available: the URL
// answered with a status below 400) and notifies it, the first poll included, whether or not it
// changed; what to do about it is the caller's. A stopped or destroyed monitor never calls back.

#include <functional>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/net/http_client.h"

namespace frk::net {

class NetworkMonitor {
 public:
  using Status = std::function<void(bool available)>;

  // The client must outlive the monitor.
  NetworkMonitor(HttpClient& client, std::string url, double intervalMs, Status onStatus);
  ~NetworkMonitor() { stop(); }
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  // Polls at once, then every interval; no change while running.
  void start();
  // Ends the poll in flight; no status follows. The last state stays readable.
  void stop();
  bool running() const { return timer_ != 0; }
  // The state of the last poll that ended; false before the first.
  bool available() const { return available_; }
  double interval() const { return intervalMs_; }

 private:
  void poll();
  void answered(const HttpResult& result);

  HttpClient& client_;
  std::string url_;
  double intervalMs_;
  Status onStatus_;
  EventLoop::TaskId timer_ = 0;
  HttpTransfer poll_;
  bool available_ = false;
  bool answered_ = false;
};

}  // namespace frk::net
