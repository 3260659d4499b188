#include "shell/data/theme_names.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace frk::l10n {
namespace {

// Room under a thumbnail, in characters.
constexpr long kMaxLabelChars = 32;

TEST(ThemeNames, LanguageCodesInOrder) {
  const std::array<std::string_view, 18> expected{"en", "fr", "ko", "es", "zh", "zh-CN", "ja",    "de", "it",
                                                  "pt", "da", "fi", "nl", "no", "sv",    "zh-TW", "tr", "ru"};
  EXPECT_EQ(languageCodes(), expected);
}

TEST(ThemeNames, EnglishListIsTheCatalogues) {
  const auto* en = themeNames("en");
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(*en, catalogue::englishNames());
}

TEST(ThemeNames, OtherCodesHaveNoList) {
  for (std::string_view code : {"EN", "el", "en-US", "", "zh-cn", "zh_TW", "nb", "fr "}) {
    EXPECT_EQ(themeNames(code), nullptr) << '"' << code << '"';
  }
}

class EveryLanguage : public testing::TestWithParam<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(ThemeNames, EveryLanguage, testing::ValuesIn(languageCodes()), [](const auto& info) {
  std::string name(info.param);
  for (char& c : name) c = c == '-' ? '_' : c;
  return name;
});

// Each list must be usable as labels: present, well-formed text, trimmed, short, and telling
// themes apart.
TEST_P(EveryLanguage, ListIsCompleteValidAndDistinct) {
  const auto* names = themeNames(GetParam());
  ASSERT_NE(names, nullptr);
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < names->size(); ++i) {
    const std::string_view name = (*names)[i];
    SCOPED_TRACE(testing::Message() << "index " << i << " \"" << name << '"');
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr));
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_LE(g_utf8_strlen(name.data(), static_cast<gssize>(name.size())), kMaxLabelChars);
    EXPECT_TRUE(seen.insert(name).second) << "same name as an earlier theme";
  }
}

// A list copied from English, or left half-translated, has many names equal to the English ones; a
// loanword or two the language really uses ("Cowgirl") is fine.
TEST(ThemeNames, OtherListsAreTranslated) {
  for (std::string_view code : languageCodes()) {
    if (code == "en") continue;
    const auto& names = *themeNames(code);
    int untranslated = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == catalogue::englishNames()[i]) ++untranslated;
    }
    EXPECT_LE(untranslated, 3) << code;
  }
}

}  // namespace
}  // namespace frk::l10n
