#include "platform/net/network_monitor.h"

#include <algorithm>

#include "tests/support/net_fixture.h"

namespace frk::test {
namespace {

using net::NetworkMonitor;

class NetworkMonitorTest : public NetTest {
 protected:
  std::unique_ptr<NetworkMonitor> monitor(const std::string& base) {
    return std::make_unique<NetworkMonitor>(*client_, base + "/probe", kInterval,
                                            [this](bool up) { statuses_.push_back(up); });
  }
  static constexpr double kInterval = 3000;
  std::vector<bool> statuses_;
};

TEST_F(NetworkMonitorTest, AvailableThenDownThenBackOnePollAnInterval) {
  auto srv = server();
  const int port = srv->port();
  auto m = monitor(srv->base());
  EXPECT_FALSE(m->available());
  m->start();
  // Half an interval on, so that each later step of one interval crosses exactly one poll.
  loop_.advance(kInterval / 2);
  EXPECT_EQ(statuses_, (std::vector<bool>{true}));
  EXPECT_TRUE(m->available());

  srv.reset();
  srv = server("down", port);
  loop_.advance(kInterval);
  EXPECT_EQ(statuses_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(m->available());
  loop_.advance(kInterval);  // every poll reports, changed or not
  EXPECT_EQ(statuses_, (std::vector<bool>{true, false, false}));

  srv.reset();
  srv = server("good", port);
  loop_.advance(kInterval);
  EXPECT_EQ(statuses_, (std::vector<bool>{true, false, false, true}));
  EXPECT_TRUE(m->available());
  srv.reset();
  // The refused polls never reached a server; the two good ones are in its log.
  const auto lines = readLines(logFile());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "HEAD /probe 200"), 2) << lines.size();
}

TEST_F(NetworkMonitorTest, StoppedOrDestroyedMonitorsNeverCallBack) {
  auto srv = server();
  auto stopped = monitor(srv->base());
  auto destroyed = monitor(srv->base());
  stopped->start();
  destroyed->start();  // both polls are in flight now
  stopped->stop();
  destroyed.reset();
  EXPECT_FALSE(stopped->running());
  loop_.advance(3 * kInterval);
  EXPECT_TRUE(statuses_.empty());
  EXPECT_EQ(client_->inFlight(), 0u);

  // Stopped from its own handler, and started again later.
  std::unique_ptr<NetworkMonitor> selfStopping;
  selfStopping = std::make_unique<NetworkMonitor>(*client_, srv->base() + "/probe", kInterval, [&](bool up) {
    statuses_.push_back(up);
    selfStopping->stop();
  });
  selfStopping->start();
  loop_.advance(3 * kInterval);
  EXPECT_EQ(statuses_, (std::vector<bool>{true}));
  selfStopping->start();
  loop_.advance(kInterval / 2);
  EXPECT_EQ(statuses_, (std::vector<bool>{true, true}));
}

TEST_F(NetworkMonitorTest, AProbeThatFailsReportsUnavailable) {
  auto srv = server();
  auto m = std::make_unique<NetworkMonitor>(*client_, srv->base() + "/no-probe-here", kInterval,
                                            [this](bool up) { statuses_.push_back(up); });
  m->start();
  loop_.advance(loop_.frameInterval());
  EXPECT_EQ(statuses_, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace frk::test
