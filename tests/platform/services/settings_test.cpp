/*
 * Tests Settings, where code declares keys with defaults and a JSON file may then override them. A
 * file is taken as a whole or not at all, so the refusal tests pair a bad entry with a good one
 * where they can, and check that the good one was not applied. Errors come back as text that names
 * the offending key. A key can also be declared secret, and its value must then stay out of logs,
 * errors and descriptions.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include "platform/loop/trace.h"
#include "tests/support/deep_json.h"
#include "tests/support/temp_dir.h"

namespace frk {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The default also decides what kind of value a file may give: "yes" is refused for ads.enabled
  // because its default is a boolean.
  void SetUp() override {
    s_.declare("ads.bannerUnitId", "banner-default");
    s_.declare("ads.enabled", true);
    s_.declare("promo.maxPopups", 3);
    s_.declare("promo.apps", nlohmann::json::array());
    s_.declare("analytics.eventApiKey", "", /*secret=*/true);
  }
  // Each call overwrites the same file, so a test can load several texts one after another into
  // the same settings.
  bool load(const std::string& text, std::string* error = nullptr) {
    test::writeText(tmp_ / "settings.json", text);
    return s_.load(tmp_ / "settings.json", error);
  }
  test::TempDir tmp_;
  Trace trace_;
  // Built on trace_, so it must stay declared after it.
  Settings s_{trace_};
};

TEST_F(SettingsTest, DefaultsUntilAFileOverrides) {
  EXPECT_EQ(s_.getString("ads.bannerUnitId"), "banner-default");
  EXPECT_TRUE(s_.getBool("ads.enabled"));
  EXPECT_EQ(s_.getNumber("promo.maxPopups"), 3);

  // Flat and nested spellings mix; an integer default takes a float.
  ASSERT_TRUE(load(R"({"ads.bannerUnitId": "unit-7", "ads": {"enabled": false}, "promo.maxPopups": 2.5,
                       "promo": {"apps": [{"name": "x"}]}})"));
  EXPECT_EQ(s_.getString("ads.bannerUnitId"), "unit-7");
  EXPECT_FALSE(s_.getBool("ads.enabled"));
  // The fraction survives: the default of 3 does not turn 2.5 into 2.
  EXPECT_EQ(s_.getNumber("promo.maxPopups"), 2.5);
  EXPECT_EQ(s_.get("promo.apps").size(), 1u);
}

// A file that must be refused, with the pieces of text that all have to appear in the error.
struct BadFile {
  const char* text;
  std::vector<const char*> errorMentions;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.text; }

class SettingsRejects : public SettingsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SettingsRejects, AndChangesNothing) {
  std::string error;
  EXPECT_FALSE(load(GetParam().text, &error));
  for (const char* m : GetParam().errorMentions) EXPECT_NE(error.find(m), std::string::npos) << error;
  EXPECT_EQ(s_.getString("ads.bannerUnitId"), "banner-default");  // all or nothing
}

// The first file has two unknown keys and both must be named, so checking cannot stop at the first
// problem. In the fourth, the unknown keys hold nothing but empty objects and must be reported all
// the same.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRejects,
    ::testing::Values(
        BadFile{R"({"ads.bannerUnitId": "u", "ads.typo": 1, "other": {"x": 2}})", {"ads.typo", "\"other\""}},
        BadFile{R"({"ads.bannerUnitId": "u", "ads.enabled": "yes"})", {"wrong type", "ads.enabled"}},
        BadFile{R"({"ads.bannerUnitId": "u", "promo.apps": {}})", {"promo.apps"}},
        BadFile{R"({"ads.bannerUnitId": "u", "typo": {}, "ads": {"typo": {"x": {}}}})", {"typo", "ads.typo"}},
        BadFile{R"(["ads.bannerUnitId"])", {"not a JSON object"}},
        BadFile{R"({"ads.bannerUnitId": )", {"not valid JSON"}}));

TEST_F(SettingsTest, AValueItsCheckRefusesIsAnErrorNamingTheKeyAndChangesNothing) {
  // A check returns the reason for refusing, or an empty string to accept. Two rows are refused
  // here, and one row passes below.
  s_.setCheck("promo.apps", [](const nlohmann::json& v) { return v.size() > 1 ? "at most one row" : ""; });
  std::string error;
  EXPECT_FALSE(load(R"({"ads.bannerUnitId": "u", "promo.apps": [1, 2]})", &error));
  EXPECT_NE(error.find("invalid values: \"promo.apps\" (at most one row)"), std::string::npos) << error;
  EXPECT_EQ(s_.getString("ads.bannerUnitId"), "banner-default");
  // The earlier refusal leaves nothing behind: the same settings take a good file straight
  // afterwards.
  EXPECT_TRUE(load(R"({"promo.apps": [1]})", &error)) << error;
  EXPECT_EQ(s_.get("promo.apps").size(), 1u);
}

// A copy of a value recurses once a level: a value nested past the bound is refused before anything
// copies it, from a file in either spelling of its key or from a document made in code.
TEST_F(SettingsTest, AValueNestedTooDeepIsRefusedWithItsKeyAndChangesNothing) {
  const std::string deep = test::deepArraysText();
  nlohmann::json made = {{"ads.bannerUnitId", "u"}};
  made["promo.apps"] = test::deepArrays();
  // The empty string stands for the third round, which passes the document made in code to apply()
  // instead of loading a file.
  for (const std::string& text : {R"({"ads.bannerUnitId": "u", "promo.apps": )" + deep + "}",
                                  R"({"ads.bannerUnitId": "u", "promo": {"apps": [)" + deep + "]}}", std::string()}) {
    std::string error;
    EXPECT_FALSE(text.empty() ? s_.apply(made, &error) : load(text, &error));
    // The open bracket shows that the error gives the place inside the array and not just the key.
    EXPECT_NE(error.find("promo.apps["), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    EXPECT_EQ(s_.getString("ads.bannerUnitId"), "banner-default");
  }
}

TEST_F(SettingsTest, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(s_.load(tmp_ / "none.json", &error));
  EXPECT_NE(error.find("none.json"), std::string::npos);
}

TEST_F(SettingsTest, SecretIsNeverShown) {
  std::string logged;
  // Collects what both loads write to the trace, so it can be searched for the secret.
  const TraceSink old = trace_.setSink([&](std::string_view l) { logged += std::string(l) + "\n"; });
  // The result is kept and asserted only after the old sink is back; an ASSERT here could return
  // early and leave a sink that refers to a dead local.
  const bool loaded = load(R"({"analytics.eventApiKey": "S3CRET-KEY"})");
  std::string error;
  // Refused twice over: the secret key gets a number, and an undeclared key carries the secret's
  // text. The error may name the keys but must not quote that value.
  load(R"({"analytics.eventApiKey": 42, "ads.nope": "S3CRET-KEY"})", &error);
  trace_.setSink(old);

  ASSERT_TRUE(loaded);
  EXPECT_TRUE(s_.isSecret("analytics.eventApiKey"));
  EXPECT_FALSE(s_.isSecret("ads.bannerUnitId"));
  // Still the value from the first load, since the refused second one changed nothing.
  EXPECT_EQ(s_.getString("analytics.eventApiKey"), "S3CRET-KEY");  // the code itself may read it
  const std::string described = s_.describe().dump();
  EXPECT_EQ(s_.describe()["analytics.eventApiKey"], Settings::kRedacted);
  EXPECT_EQ(s_.describe()["ads.bannerUnitId"], "banner-default");
  // Searches for the beginning of the secret only, so that a shortened copy is caught as well.
  for (const std::string& text : {described, logged, error}) EXPECT_EQ(text.find("S3CRET"), std::string::npos) << text;
}

TEST_F(SettingsTest, UndeclaredKeyReadsAsNull) {
  EXPECT_TRUE(s_.get("nope").is_null());
  EXPECT_EQ(s_.getString("nope"), "");
  // A value of another type is not converted: the boolean reads as an empty string, just like a
  // missing key.
  EXPECT_EQ(s_.getString("ads.enabled"), "");  // not a string
}

}  // namespace
}  // namespace frk
