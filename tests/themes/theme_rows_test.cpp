// The theme rows as data: each finds its own by every key, the catalogue's themes have theirs, and the
// columns, save buttons and stage children are what the runtime and the shell look for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "themes/movie_contract.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_registry.h"

using namespace frk;
using namespace frk::theme;

// Every key finds its own row: prefixes (the legacy movie's aside, which borrows one), movie files and
// theme ids are each unique. A catalogue row's movie file is its theme id, since the shell loads it by id.
TEST(Rows, KeysAreUniqueAndFindTheirOwnRow) {
  std::set<std::string> prefixes, files, ids;
  for (const auto& r : allRows()) {
    SCOPED_TRACE(r.prefix + (r.legacy ? " (legacy)" : ""));
    EXPECT_NE(r.family, Family::None);
    ASSERT_FALSE(r.movieFile.empty());
    EXPECT_TRUE(files.insert(r.movieFile).second);
    EXPECT_EQ(rowByMovieFile(r.movieFile), &r);
    if (!r.legacy) {
      EXPECT_TRUE(prefixes.insert(r.prefix).second);
      EXPECT_EQ(rowByPrefix(r.prefix), &r);
    }
    if (r.themeId.empty()) continue;
    EXPECT_TRUE(ids.insert(r.themeId).second);
    EXPECT_EQ(rowByThemeId(r.themeId), &r);
    EXPECT_EQ(r.movieFile, r.themeId);
  }
  EXPECT_TRUE(legacyMermaidRow().legacy);
  EXPECT_EQ(legacyMermaidRow().prefix, "damermaid");
  EXPECT_EQ(rowByPrefix("damermaid")->themeId, "animemermaid");
}

// Every catalogue theme whose movie binds a row has exactly one, of the catalogue's family, and the
// art-only pack themes have none. Four movies ship that no entry opens; their files carry names of their
// own.
TEST(Rows, EveryCatalogueThemeWithARowFamilyHasItsOneRow) {
  for (const CatalogueEntry& entry : kCatalogue) {
    const ThemeRow* row = rowByThemeId(entry.id);
    EXPECT_EQ(row != nullptr, entry.family != Family::None) << entry.id;
    if (row) {
      EXPECT_EQ(row->family, entry.family) << entry.id;
    }
  }
  std::set<std::string> unlisted;
  for (const auto& r : allRows()) {
    if (r.themeId.empty()) {
      unlisted.insert(r.movieFile);
      continue;
    }
    EXPECT_GE(catalogueIndexOf(r.themeId), 0) << r.prefix;
  }
  const std::set<std::string> kUnlisted{"dressupforgirls3senorita", "dressupforgirlsparty", "dressupprincessfairytale",
                                        "mermaidlegacy"};
  EXPECT_EQ(unlisted, kUnlisted);
  EXPECT_EQ(rowByMovieFile("dressupforgirls3senorita"), rowByPrefix("dg3senorita"));
  EXPECT_EQ(rowByMovieFile("dressupforgirlsparty"), rowByPrefix("dgparty"));
  EXPECT_EQ(rowByMovieFile("dressupprincessfairytale"), rowByPrefix("dprfairytale"));
}

// Each category has a word of its own and the button "btn" + word, and the columns hold every category's
// button exactly once; the row-paired layout puts the first six on the left in category order.
TEST(Rows, TheColumnsHoldEveryCategoryButtonOnce) {
  for (const auto& r : allRows()) {
    if (r.layout == Layout::None) continue;  // the legacy movie keeps its editor's places, without columns
    SCOPED_TRACE(r.prefix);
    ASSERT_FALSE(r.categories.empty());
    std::multiset<std::string> buttons, words, columns;
    for (const auto& c : r.categories) {
      EXPECT_EQ(c.button, "btn" + c.word);
      EXPECT_FALSE(c.items.empty()) << c.word;
      buttons.insert(c.button);
      words.insert(c.word);
    }
    EXPECT_EQ(words.size(), std::set<std::string>(words.begin(), words.end()).size());
    for (const auto* column : {&r.leftColumn, &r.rightColumn}) columns.insert(column->begin(), column->end());
    EXPECT_EQ(columns, buttons);
    if (r.layout != Layout::RowPaired) continue;
    for (std::size_t i = 0; i < r.categories.size(); ++i) {
      const auto& column = i < 6 ? r.leftColumn : r.rightColumn;
      const std::size_t at = i < 6 ? i : i - 6;
      ASSERT_LT(at, column.size());
      EXPECT_EQ(column[at], r.categories[i].button);
    }
  }
}

// The shell hides a movie's own save button as the first child of the root whose name holds "btnsave",
// so every save button a row names must hold it; only the legacy movie has none. A fit never leaves
// the stage narrower than the screen.
TEST(Rows, SaveButtonsAreTheShellsToFindAndFitsCoverTheScreen) {
  for (const auto& r : allRows()) {
    SCOPED_TRACE(r.prefix + (r.legacy ? " (legacy)" : ""));
    EXPECT_EQ(r.saveButton.empty(), r.legacy);
    if (!r.legacy) {
      EXPECT_NE(r.saveButton.find(movie::kSaveButton), std::string::npos) << r.saveButton;
    }
    EXPECT_GE(r.fitFactor, 1.0);
  }
}

// The distinct children each row's lists name, blank included once: what the movie's stage must hold.
TEST(Rows, EveryMovieOfTheLaterFamiliesNamesItsStageChildren) {
  struct Case {
    const char* prefix;
    std::size_t children;
  };
  for (const Case& k : {Case{"dkiartist", 31},      Case{"dkiballerina", 23},    Case{"dkiboyplaying", 24},
                        Case{"dkidetective", 25},   Case{"dkifairy", 28},        Case{"dkifarmer", 31},
                        Case{"dkigirlplaying", 28}, Case{"dkihalloween", 31},    Case{"dkiprince", 26},
                        Case{"dkiteacher", 31},     Case{"dkcollegecouple", 47}, Case{"dkdate", 44},
                        Case{"dkbeach", 59},        Case{"dkunderwater", 48},    Case{"dkprinceandprincess", 38},
                        Case{"dpcat", 63},          Case{"dpdog", 44},           Case{"dppony", 53},
                        Case{"dpcow", 53},          Case{"dppanda", 49},         Case{"dparabian", 54},
                        Case{"dprredindians", 54},  Case{"dprwarriors", 54},     Case{"dprfairytale", 48}}) {
    const ThemeRow* r = rowByPrefix(k.prefix);
    ASSERT_NE(r, nullptr) << k.prefix;
    std::set<std::string> names;
    for (const auto& c : r->categories) names.insert(c.items.begin(), c.items.end());
    EXPECT_EQ(names.size(), k.children) << k.prefix;
    // One blank child, and it ends every list it stands in.
    ASSERT_EQ(r->blanks.size(), 1u) << k.prefix;
    for (const auto& c : r->categories)
      for (std::size_t i = 0; i + 1 < c.items.size(); ++i)
        EXPECT_NE(c.items[i], r->blanks[0]) << k.prefix << " " << c.word;
  }
}

TEST(Rows, TheCatHasNoObjectCategoryThoughItsBlankIsCalledObject) {
  const ThemeRow& cat = *rowByPrefix("dpcat");
  EXPECT_EQ(cat.blanks, std::vector<std::string>{"object"});
  EXPECT_LT(cat.categoryIndex("object"), 0);
  for (const auto* column : {&cat.leftColumn, &cat.rightColumn})
    EXPECT_EQ(std::find(column->begin(), column->end(), "btnobject"), column->end());
  const ThemeRow& panda = *rowByPrefix("dppanda");
  ASSERT_GE(panda.categoryIndex("object"), 0);
  EXPECT_EQ(panda.categories[std::size_t(panda.categoryIndex("object"))].items.front(), "object1");
}
