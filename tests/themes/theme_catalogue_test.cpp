#include "themes/theme_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace frk::theme {
namespace {

// Every id as the shipped themes know it, one a line in catalogue order; a "corrected" spelling would
// orphan saved state.
std::vector<std::string> shippedIds() {
  std::ifstream in(std::string(FRK_SOURCE_DIR) + "/tests/data/catalogue_ids.txt");
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);) ids.push_back(line);
  return ids;
}

TEST(ThemeCatalogue, IdsAreExactlyTheShippedOnesInOrder) {
  const auto ids = shippedIds();
  ASSERT_EQ(ids.size(), kThemeCount);
  for (std::size_t i = 0; i < kThemeCount; ++i) EXPECT_EQ(kCatalogue[i].id, ids[i]) << i;
}

TEST(ThemeCatalogue, IdsAreUniqueAndEachFindsItsOwnIndex) {
  std::set<std::string_view> unique;
  for (std::size_t i = 0; i < kThemeCount; ++i) {
    EXPECT_TRUE(unique.insert(kCatalogue[i].id).second) << kCatalogue[i].id;
    EXPECT_EQ(catalogueIndexOf(kCatalogue[i].id), int(i)) << kCatalogue[i].id;
  }
  // Matched as exact text only.
  for (std::string_view id : {"", "santaclause", "IndianWedding", "qx2ConstructiongirlView", "dressupkidsartist"})
    EXPECT_EQ(catalogueIndexOf(id), -1) << id;
}

// The spellings most likely to be "fixed" by mistake.
TEST(ThemeCatalogue, OddlySpeltIdsStayAsShipped) {
  const struct {
    std::size_t index;
    std::string_view id;
  } cases[] = {
      {36, "dressupkidsArtist"}, {82, "qx2CostructiongirlView"}, {110, "IndianWadding"}, {61, "SantaClause"},
      {70, "MetadorKiss"},       {69, "StudentAnimeKissing2"},
  };
  for (const auto& c : cases) EXPECT_EQ(kCatalogue[c.index].id, c.id) << c.index;
}

// Fixed English names, among them the ones that correct their ids' misspellings.
TEST(ThemeCatalogue, FixedEnglishNames) {
  const struct {
    std::size_t index;
    std::string_view name;
  } cases[] = {
      {0, "Best Friends Birthday Party"},
      {14, "Anime Rockstar"},
      {65, "Warrior kiss"},
      {94, "Let's Punk It Up!"},
      {61, "Santa Claus"},        // SantaClause
      {70, "Matador Kiss"},       // MetadorKiss
      {82, "Construction Girl"},  // qx2CostructiongirlView
      {110, "Indian Wedding"},    // IndianWadding
  };
  for (const auto& c : cases) EXPECT_EQ(kCatalogue[c.index].englishName, c.name) << c.index;
}

}  // namespace
}  // namespace frk::theme
