/*
 * Covers which URLs the opener accepts, what it logs and how it clears up the processes it starts.
 * The acceptance table calls the static check alone; the other tests go through open(), first with
 * launching off and then with a harmless command in place of the browser. Logs go to a temporary
 * directory.
 */
#include "platform/services/url_opener.h"
#include "platform/loop/trace.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include "platform/loop/event_loop.h"

#include "tests/support/temp_dir.h"

namespace frk {
namespace {

// Each element is one log line without its newline, so a request that spilled over two lines would
// change the count.
std::vector<std::string> lines(const std::filesystem::path& p) {
  std::istringstream in(test::readText(p));
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

struct UrlCase {
  const char* url;
  bool accepted;
};
// GoogleTest finds this by argument-dependent lookup and prints the URL instead of the raw bytes
// of the struct.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

class UrlAcceptance : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlAcceptance, OnlyPlainWebUrls) { EXPECT_EQ(UrlOpener::acceptable(GetParam().url), GetParam().accepted); }

INSTANTIATE_TEST_SUITE_P(
    Urls, UrlAcceptance,
    ::testing::Values(UrlCase{"https://example.com/apps?id=a.b&x=1", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://EXAMPLE.COM/", true}, UrlCase{"https://", false}, UrlCase{"https:///x", false},
                      UrlCase{"ftp://example.com/f", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"market://details?id=x", false},
                      UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/\n--help", false},
                      UrlCase{"https://example.com/\x7f", false}, UrlCase{"", false}));

TEST(UrlOpener, LogsEveryRequestAndNeverLaunchesInTests) {
  test::TempDir tmp;
  const auto log = tmp / "log/urls.log";
  Trace trace;
  UrlOpener urls(log, /*launch=*/false, trace);
  EXPECT_TRUE(urls.open("https://example.com/more", "_blank"));
  // The newline inside the refused URL is logged as the four characters \x0A, which keeps one
  // request on one line.
  EXPECT_FALSE(urls.open("file:///etc/passwd\nhttps://x", "_self"));
  EXPECT_EQ(urls.launched(), 0);
  EXPECT_EQ(lines(log), (std::vector<std::string>{"_blank https://example.com/more",
                                                  "refused _self file:///etc/passwd\\x0Ahttps://x"}));
}

TEST(UrlOpener, FinishedOpenersAreCollectedWithoutWaitingForTheNextLink) {
  test::TempDir tmp;
  EventLoop loop(TimeMode::Virtual);
  // A stand-in opener that ends at once, as xdg-open does once the browser has the page.
  UrlOpener urls(tmp / "urls.log", /*launch=*/true, loop.trace(), &loop, "true");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(urls.open("https://example.com/app" + std::to_string(i), "_blank"));
  EXPECT_EQ(urls.launched(), 10);
  // The children end in real time while the loop's clock is virtual, so each round sleeps 20 ms
  // and then moves the loop on by one reap interval. 250 rounds allow about 5 seconds before the
  // check below fails.
  for (int i = 0; i < 250 && urls.running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    loop.advance(UrlOpener::kReapIntervalMs);
  }
  EXPECT_EQ(urls.running(), 0u);
  // No child of this process is left, running or dead.
  errno = 0;
  // WNOHANG gives 0 for a child still running and a pid for one that ended uncollected; -1 with
  // ECHILD means no child at all.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace frk
