/*
 * Pins the theme catalogue's ids and a sample of its English names to literal values held here, so
 * an edit to the catalogue has to be repeated in this table to pass. The tests read the lists from
 * themeIds() and englishNames() and share no changing state, so they can run in any order. One
 * index means the same theme in both lists: 70 is MetadorKiss among the ids and Matador Kiss among
 * the names.
 */
#include "shell/data/theme_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace frk::catalogue {
namespace {

// Every id as the shipped themes know it; a "corrected" spelling would orphan saved state.
constexpr std::array<std::string_view, kThemeCount> kExpectedIds{
    "dressupbffbirthdayparty", "dressupbfffairy", "dressupbffmermaid", "dressupbffshopping",
    "dressupbffpunk", "velvoriacollegecoupleinrain", "velvoriacoupledinnerdate",
    "velvoriacouplebeach", "velvoriacoupleunderwater", "velvoriacoupleprinceandprincess",
    "dressupanimekimono", "dressupanimefairy", "dressupanimecollege", "animemermaid",
    "nimbravarockstar", "dressupcoupleprinceandprincess", "dressupcoupleparty",
    "dressupcoupleshopping", "dressupcouplebeach", "dressupcoupleoffice",
    "dressupforgirls2rockstar", "dressupforgirls2springs", "dressupforgirls2beach",
    "dressupforgirls2wedding", "dressupforgirls2winter", "dressupforgirls3superhero",
    "dressupforgirls3pirate", "dressupforgirls3cow", "dressupforgirls3military",
    "dressupforgirlsoffice", "dressupforgirlsfairy", "dressupforgirlsprincess",
    "dressupforgirlsmermaid", "dressupprincessarabian", "dressupprincessredindian",
    "dressupprincesswarriors", "dressupkidsArtist", "dressupkidsballerina", "dressupkidsprince",
    "dressupkidsgirlplaying", "dressupkidsboyplaying", "dressupkidshalloween",
    "dressupkidsdetective", "dressupkidsfairy", "dressupkidsfarmer", "dressupkidsteacher",
    "dressupanimalelephantnew", "dressupanimalmonkey", "dressupanimalsrabbit",
    "dressupanimalsquirrel", "dressupanimalsbear", "dressuppetscat", "dressuppetsdog",
    "dressuppetspony", "dressuppetscow", "dressuppetspanda", "teenpartydressup", "teenpopdressup",
    "teenschooldressup", "teenspringdressup", "teenwinterdressup", "SantaClause",
    "StrawberryDressup", "SuperheroKiss", "DoctorNurseKiss", "WarriorKiss", "CleopatraKiss",
    "BenchAnimeKissing", "WeddingAnimeKissing", "StudentAnimeKissing2", "MetadorKiss", "PilotKiss",
    "OfficeKiss", "Halloween", "InHisArms", "WeddingKiss", "qx3RedCarpetDressup",
    "qx3CleopatraDressup", "qx3FairyDressup", "qx3IndianBrideDressup", "qx3BeachDressup",
    "qx2BikerView", "qx2CostructiongirlView", "qx2DetectiveView", "qx2FarmgirlView",
    "qx2FortunetellerView", "qx2NurseView", "qx2PolicegirlView", "qx2SecretaryView",
    "qx2StewardessView", "qx2WaitressView", "qx1PartyGirl", "qx1OfficeGirl", "qx1CollegeGirl",
    "qx1PunkGirl", "qx1WeddingGirl", "QuillabeeXmas", "QuillabeeMermaid", "QuillabeeQueen",
    "QuillabeeParty", "QuillabeeSwim", "WinterBff", "SelfieBff", "ParkBff", "RetroBff",
    "BridesmaidBff", "BeautifulBride", "FairyWedding", "BeachWedding", "StoneWedding",
    "IndianWadding", "ChineseWedding",
};

// Position counts as well as spelling: swapping two catalogue entries fails at both of their
// indexes, and inserting one in the middle fails from there on.
TEST(ThemeCatalogue, IdsAreExactlyTheShippedOnesInOrder) {
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists each index
  // that differs.
  for (std::size_t i = 0; i < kThemeCount; ++i) EXPECT_EQ(themeIds()[i], kExpectedIds[i]) << i;
}

TEST(ThemeCatalogue, IdsAreUnique) {
  // The set compares the text of the views, not their addresses, so two equal ids collapse into
  // one and the size falls one short of kThemeCount.
  const std::set<std::string_view> unique(themeIds().begin(), themeIds().end());
  EXPECT_EQ(unique.size(), kThemeCount);
}

// The spellings most likely to be "fixed" by mistake.
TEST(ThemeCatalogue, OddlySpeltIdsStayAsShipped) {
  // These repeat rows of the full table on purpose: someone who "corrects" an id both there and in
  // the catalogue still fails here.
  const struct {
    std::size_t index;
    std::string_view id;
  } cases[] = {
      {36, "dressupkidsArtist"}, {82, "qx2CostructiongirlView"}, {110, "IndianWadding"},
      {61, "SantaClause"},       {70, "MetadorKiss"},            {69, "StudentAnimeKissing2"},
  };
  for (const auto& c : cases) EXPECT_EQ(themeIds()[c.index], c.id) << c.index;
}

// Fixed English names, among them the ones that correct their ids' misspellings.
TEST(ThemeCatalogue, FixedEnglishNames) {
  // A name is not derived from its id: nimbravarockstar at 14 reads "Anime Rockstar". The
  // comparison is exact, so the small k in "Warrior kiss" counts too.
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
  // The index is printed on failure because the compared texts alone do not say which row they
  // came from.
  for (const auto& c : cases) EXPECT_EQ(englishNames()[c.index], c.name) << c.index;
}

}  // namespace
}  // namespace frk::catalogue
