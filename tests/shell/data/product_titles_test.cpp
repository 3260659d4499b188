/*
 * Checks that each listed language has a well-formed product title differing from the English one,
 * and that other codes get the English title.
 */
#include "shell/data/product_titles.h"

#include <glib.h>
#include <gtest/gtest.h>

#include "shell/data/theme_names.h"

namespace frk::l10n {
namespace {

TEST(ProductTitles, EveryLanguageHasItsOwnTitle) {
  const std::string_view english = productTitle("en");
  EXPECT_EQ(english, "Frockora Dress Up");
  for (std::string_view code : languageCodes()) {
    const std::string_view title = productTitle(code);
    SCOPED_TRACE(code);
    ASSERT_FALSE(title.empty());
    EXPECT_TRUE(g_utf8_validate(title.data(), static_cast<gssize>(title.size()), nullptr));
    if (code != "en") {
      EXPECT_NE(title, english);
    }
  }
}

TEST(ProductTitles, OtherCodesFallBackToEnglish) {
  // The lookup is exact: "EN" differs from "en" in case alone and "en-US" or "pt-BR" add a region,
  // yet none is reduced to its base language.
  for (std::string_view code : {"EN", "el", "en-US", "", "pt-BR", "xx"}) {
    EXPECT_EQ(productTitle(code), "Frockora Dress Up") << '"' << code << '"';
  }
}

}  // namespace
}  // namespace frk::l10n
