/*
 * Checks the texts of the download screen by language code: first the progress line alone, then
 * the whole set of seven texts for each listed language. Codes without a translation, the empty
 * one included, must come back in English.
 */
#include "shell/data/download_texts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "shell/data/languages.h"

namespace frk::l10n {
namespace {

TEST(DownloadTexts, ByLanguageWithEnglishFallback) {
  for (const auto& [code, text] :
       {std::pair{"en", "Downloading..."}, std::pair{"fr", "Téléchargement..."}, std::pair{"zh", "正在下载..."},
        std::pair{"zh-CN", "正在下载..."}, std::pair{"zh-TW", "正在下載..."}, std::pair{"el", "Downloading..."},
        std::pair{"", "Downloading..."}})
    EXPECT_EQ(downloadingText(code), text) << code;
}

TEST(DownloadTexts, EveryLanguageHasAllSevenAndTheMainlandReadsSimplifiedChinese) {
  // Flattens the struct into a list so that two languages compare with one EXPECT_EQ and a failure
  // can name the text by its index. A new field must be added here too, or the loops below pass
  // over it.
  auto fields = [](const DownloadTexts& t) {
    return std::vector<std::string_view>{t.question, t.no, t.yes, t.caption, t.checking, t.noNetwork, t.failed};
  };
  const auto english = fields(downloadTexts("en"));
  for (std::string_view code : languageCodes()) {
    const auto own = fields(downloadTexts(code));
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_FALSE(own[i].empty()) << code << " " << i;
    // A translation of its own: the question is never the English one.
    if (code != "en") {
      EXPECT_NE(own[0], english[0]) << code;
    }
  }
  EXPECT_EQ(fields(downloadTexts("zh-CN")), fields(downloadTexts("zh")));
  EXPECT_EQ(fields(downloadTexts("el")), english);
  EXPECT_EQ(downloadTexts("en").failed, "The download failed. Please try again.");
}

}  // namespace
}  // namespace frk::l10n
