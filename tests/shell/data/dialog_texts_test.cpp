/*
 * Checks the texts chosen by language code for the more-apps tag and the exit question, and
 * whether the language is drawn with a system font. One table drives all three lookups, so each
 * row ties a code's wording to its font kind.
 */
#include "shell/data/dialog_texts.h"

#include <gtest/gtest.h>

namespace frk::l10n {
namespace {

TEST(DialogTexts, ByLanguageWithEnglishFallbackAndFontKind) {
  struct Case {
    const char* code;
    const char* tag;
    const char* no;
    const char* yes;
    bool device;
  };
  // "el" has no texts of its own: it must get the English wording and, with it, the embedded font,
  // so its last field is false.
  for (const Case& c :
       {Case{"en", "More Apps", "No", "Yes", false}, Case{"ja", "より多くのアプリケーション", "いいえ", "はい", true},
        Case{"zh-TW", "更多應用程序", "沒", "是", true}, Case{"zh", "更多应用程序", "没", "是", true},
        Case{"zh-CN", "更多應用程序", "没", "是", true}, Case{"ru", "больше приложений", "Нет", "Да", true},
        Case{"ko", "더 많은 애플 리케이션", "없음", "그래", true}, Case{"no", "Flere apper", "nei", "ja", false},
        Case{"el", "More Apps", "No", "Yes", false}}) {
    EXPECT_EQ(moreAppsTag(c.code), c.tag) << c.code;
    EXPECT_EQ(exitTexts(c.code).no, c.no) << c.code;
    EXPECT_EQ(exitTexts(c.code).yes, c.yes) << c.code;
    EXPECT_EQ(isSystemFontLanguage(c.code), c.device) << c.code;
  }
  // The Korean question keeps its two blanks after the first full stop.
  EXPECT_NE(exitTexts("ko").question.find(".  "), std::string_view::npos);
}

}  // namespace
}  // namespace frk::l10n
