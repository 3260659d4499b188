/*
 * Tests the recorder that appends one JSON object per line to a file, and the two analytics
 * classes that write their calls through it. records() reads such a file back, so the checks work
 * on parsed objects and not on exact text. The recorder is also used from several threads at once
 * and with values or paths it cannot write.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "platform/loop/trace.h"
#include "platform/services/analytics.h"
#include "platform/services/jsonl_recorder.h"
#include "tests/support/deep_json.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

using nlohmann::json;

std::vector<json> records(const std::filesystem::path& p) {
  std::istringstream in(test::readText(p));
  std::vector<json> out;
  for (std::string l; std::getline(in, l);) {
    // With exceptions turned off, a bad line parses to a discarded value, which is not an object
    // and so fails the check below.
    json j = json::parse(l, nullptr, false);
    EXPECT_TRUE(j.is_object()) << l;
    out.push_back(std::move(j));
  }
  return out;
}

TEST(JsonlRecorder, OneValidLinePerRecordFromManyThreads) {
  test::TempDir tmp;
  Trace trace;
  JsonlRecorder rec(tmp / "log/calls.jsonl", trace);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&rec, t] {
      // The newline in the text has to be escaped, or one record would take up two lines of the
      // file.
      for (int i = 0; i < 50; ++i) rec.record({{"t", t}, {"i", i}, {"text", "line\nbreak \"quoted\""}});
    });
  // All threads must be finished before the file is read, since the count below is exact.
  for (auto& th : threads) th.join();
  EXPECT_TRUE(rec.record({{"bad utf8", std::string("\xff\xfe")}}));  // replaced, not thrown
  json deep = {{"deep", test::deepArrays()}};
  EXPECT_FALSE(rec.record(deep));  // refused, not dumped (a dump recurses once a level)
  const auto all = records(tmp / "log/calls.jsonl");
  // 4 threads with 50 records each make 200, and the replaced bad UTF-8 adds one. The refused deep
  // value adds nothing.
  ASSERT_EQ(all.size(), 201u);
  // Which thread comes first is not fixed, but its records all carry this same text.
  EXPECT_EQ(all[0]["text"], "line\nbreak \"quoted\"");
}

TEST(JsonlRecorder, UnwritableFileIsReportedNotThrown) {
  test::TempDir tmp;
  test::writeText(tmp / "file", "x");
  Trace trace;
  // The parent of this path is a regular file, so the folder cannot be made; construction still
  // succeeds and record() returns false.
  JsonlRecorder rec(tmp / "file/calls.jsonl", trace);
  EXPECT_FALSE(rec.record({{"a", 1}}));
}

TEST(Analytics, RecordsEachCallButNeverTheKey) {
  test::TempDir tmp;
  Trace trace;
  JsonlRecorder rec(tmp / "log/analytics.jsonl", trace);
  // Both classes share one recorder, so the file keeps their calls in the order in which they were
  // made.
  EventAnalytics events(rec);
  PageViewAnalytics pageViews(rec);
  events.init("SECRET-API-KEY");
  events.startTracking();
  events.logEvent("home_start");
  pageViews.createTracker("UA-1", true, false);
  pageViews.trackEvent("theme", "open");
  pageViews.trackPageView("home");
  // From here on the event calls leave no record, which is why "dropped" is absent from the
  // expected list.
  events.setSupported(false);
  events.logEvent("dropped");

  EXPECT_EQ(test::readText(tmp / "log/analytics.jsonl").find("SECRET"), std::string::npos);
  // Only the length of the key is recorded: "SECRET-API-KEY" has 14 characters.
  const std::vector<json> expected = {
      {{"service", "flurry"}, {"call", "init"}, {"keyLength", 14}},
      {{"service", "flurry"}, {"call", "startTracking"}},
      {{"service", "flurry"}, {"call", "logEvent"}, {"name", "home_start"}},
      {{"service", "ga"},
       {"call", "createTracker"},
       {"trackingId", "UA-1"},
       {"directMode", true},
       {"visualDebug", false}},
      {{"service", "ga"}, {"call", "trackEvent"}, {"category", "theme"}, {"action", "open"}, {"tracker", true}},
      {{"service", "ga"}, {"call", "trackPageView"}, {"page", "home"}, {"tracker", true}},
  };
  EXPECT_EQ(records(tmp / "log/analytics.jsonl"), expected);
}

}  // namespace
}  // namespace frk
