/*
 * Checks the opener's filter for URLs and the log it writes. The table runs the static check by
 * itself; the last test sends one accepted and one refused URL through open() with launching off
 * and reads the log back.
 */
#include "platform/services/url_opener.h"

#include <gtest/gtest.h>

#include <sstream>

#include "temp_dir.h"

namespace frk {
namespace {

std::vector<std::string> lines(const std::filesystem::path& p) {
  std::istringstream in(test::readText(p));
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// One row of the table: a URL and whether the filter should let it through.
struct UrlCase {
  const char* url;
  bool accepted;
};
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
  // With launching off, open() still returns true for an accepted URL, but the launch count stays
  // 0.
  UrlOpener urls(log, /*launch=*/false);
  EXPECT_TRUE(urls.open("https://example.com/more", "_blank"));
  EXPECT_FALSE(urls.open("file:///etc/passwd\nhttps://x", "_self"));
  EXPECT_EQ(urls.launched(), 0);
  // Refusals are logged too, with the newline escaped so that two requests give exactly two lines.
  EXPECT_EQ(lines(log), (std::vector<std::string>{"_blank https://example.com/more",
                                                  "refused _self file:///etc/passwd\\x0Ahttps://x"}));
}

}  // namespace
}  // namespace frk
