/*
 * Checks that JSON nested too deeply, holding too many values or repeating a key is refused with a
 * fault code and a short message, both as text and as a document built in memory. Helpers build
 * arrays and objects of a chosen depth, and the cases sit on both sides of the default bound of 64
 * levels. Error messages are compared by the place they name, as a path of keys and indexes.
 */
#include "platform/services/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/deep_json.h"

namespace frk {
namespace {

using nlohmann::json;

using test::deepArrays;

std::string arrays(int levels) { return test::deepArraysText(levels); }

std::string repeated(const std::string& step, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += step;
  return text;
}

// This is the end of a message whose path was cut: the dots replace the remaining steps.
const std::string kTooDeep = "...: JSON nested deeper than 64 levels";

// Two levels give {"a":{"a":1}}, so the innermost value is a number and adds no level.
std::string objects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"a":)";
  return text + "1" + std::string(levels, '}');
}

TEST(BoundedJson, TextNestedPastTheBoundIsRefusedWithItsPlaceAndTheReason) {
  struct Case {
    std::string text;
    std::string place;  // "": read
  };
  // The object case expects "a" and 15 times ".a", which is 16 steps like the 16 "[0]" of the
  // array case. The bound is inclusive: 64 levels are read, 65 are not.
  const Case cases[] = {
      // The place is cut short after 16 steps.
      {arrays(test::kDeepLevels), repeated("[0]", 16) + kTooDeep},
      {objects(test::kDeepLevels), "a" + repeated(".a", 15) + kTooDeep},
      {R"({"promo": {"apps": [1, )" + arrays(test::kDeepLevels) + "]}}", "promo.apps[1][0][0]"},
      // A control character in a key cannot break the log line that names it.
      {"{\"a\\nb\": " + arrays(100) + "}", "a?b[0]"},
      {arrays(64), ""},
      {arrays(65), "JSON nested deeper than 64 levels"},
      {objects(64), ""},
  };
  for (const Case& c : cases) {
    json out;
    std::string error;
    // The fault starts with a value that no case expects, so a successful parse must set None
    // itself.
    JsonFault fault = JsonFault::NotJson;
    const bool read = parseBoundedJson(c.text, JsonLimits{}, out, error, &fault);
    const std::string shown = c.text.substr(0, 40);
    if (c.place.empty()) {
      EXPECT_TRUE(read) << shown << ": " << error;
      EXPECT_EQ(fault, JsonFault::None) << shown;
      continue;
    }
    EXPECT_FALSE(read) << shown;
    EXPECT_EQ(fault, JsonFault::TooDeep) << shown;
    EXPECT_NE(error.find(c.place), std::string::npos) << shown << ": " << error;
    // However deep the input, the message has to stay short enough for a log line, and the output
    // is left null rather than half filled.
    EXPECT_LT(error.size(), 200u) << error;
    EXPECT_TRUE(out.is_null()) << shown;
  }
}

TEST(BoundedJson, ADocumentBuiltInCodeIsMeasuredWithoutRecursingAndOnlyDumpedWithinTheBound) {
  const json deep = deepArrays();
  const auto problem = jsonTooDeep(deep);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("JSON nested deeper than 64 levels"), std::string::npos) << *problem;
  std::string error;
  EXPECT_FALSE(dumpBoundedJson(deep, 1, error));
  EXPECT_EQ(error, *problem);

  json rows = {{"rows", json::array({1, 2})}};
  rows["rows"].push_back(deepArrays(63));  // 65 levels with the object and its array
  // "rows" and "[2]" are the first two steps, which leaves 14 of the 16 for "[0]". The same
  // document passes when the caller allows 65 levels.
  EXPECT_EQ(jsonTooDeep(rows), "rows[2]" + repeated("[0]", 14) + kTooDeep);
  EXPECT_FALSE(jsonTooDeep(rows, 65));

  const json fits = deepArrays(64);
  EXPECT_FALSE(jsonTooDeep(fits));
  const auto text = dumpBoundedJson(fits, -1, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, arrays(64));
  // The byte 0xFF never occurs in UTF-8; it is dumped as U+FFFD, the three bytes EF BF BD, instead
  // of failing the whole dump.
  EXPECT_EQ(dumpBoundedJson(json{{"bad", std::string("\xff")}}, -1, error), "{\"bad\":\"\xEF\xBF\xBD\"}");  // replaced
}

TEST(BoundedJson, FaultsTellBrokenTextFromBoundsAndRepeatedKeys) {
  struct Case {
    std::string text;
    JsonFault fault;
  };
  const Case cases[] = {
      {"", JsonFault::NotJson},
      {R"({"a": )", JsonFault::NotJson},
      {R"({"a": 1} x)", JsonFault::NotJson},
      {R"({"a": 1, "a": 2})", JsonFault::DuplicateKey},
      {"[1,]", JsonFault::NotJson},
  };
  for (const Case& c : cases) {
    json out;
    std::string error;
    JsonFault fault = JsonFault::None;
    EXPECT_FALSE(parseBoundedJson(c.text, JsonLimits{}, out, error, &fault)) << c.text;
    EXPECT_EQ(fault, c.fault) << c.text << ": " << error;
  }
  json out;
  std::string error;
  JsonFault fault = JsonFault::None;
  // The limits are 64 levels and 3 values, so this flat array is refused for its four numbers and
  // not for its depth.
  EXPECT_FALSE(parseBoundedJson("[1, 2, 3, 4]", JsonLimits{64, 3}, out, error, &fault));
  EXPECT_EQ(fault, JsonFault::TooMany) << error;
}

}  // namespace
}  // namespace frk
