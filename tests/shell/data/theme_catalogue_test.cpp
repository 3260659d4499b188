#include "shell/data/theme_catalogue.h"

#include <gtest/gtest.h>

namespace frk::catalogue {
namespace {

// The shell's lists are the catalogue's columns, index for index.
TEST(CatalogueColumns, IdsAndEnglishNamesAreTheCataloguesByIndex) {
  for (std::size_t i = 0; i < kThemeCount; ++i) {
    EXPECT_EQ(themeIds()[i], theme::kCatalogue[i].id) << i;
    EXPECT_EQ(englishNames()[i], theme::kCatalogue[i].englishName) << i;
  }
}

}  // namespace
}  // namespace frk::catalogue
