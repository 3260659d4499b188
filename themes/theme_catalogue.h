#pragma once
// The catalogue: the home screen's themes in catalogue order, each with its id, its family or pack and its
// English name. It is the one table of which theme is which: a theme's catalogue index is its place here,
// and the rows, the rigging tables, the pack table and the localised names are checked against it when
// they are compiled.
//
// An id is the key every other part of the app uses for a theme (its movie, its saved state, its
// thumbnail); ids are kept byte for byte as they shipped, odd spellings included, because renaming one
// would orphan the player's saves. The English names are the display names and the ones analytics get.

#include <array>
#include <cstddef>
#include <string_view>

#include "themes/theme_family.h"

namespace frk::theme {

// Which theme pack a theme travels in, in the order of the pack table (packs/pack_table.h); None for a
// theme whose movie ships with the app.
enum class Pack { None, First, Second, Third };

struct CatalogueEntry {
  // A built-in theme: its movie binds a row of this family.
  constexpr CatalogueEntry(std::string_view id, Family family, std::string_view englishName)
      : id(id), family(family), englishName(englishName) {}
  // A pack theme whose movie binds a row.
  constexpr CatalogueEntry(std::string_view id, Family family, Pack pack, std::string_view englishName)
      : id(id), family(family), pack(pack), englishName(englishName) {}
  // A pack theme whose movie carries art only: it has no row, and the shell rigs it.
  constexpr CatalogueEntry(std::string_view id, Pack pack, std::string_view englishName)
      : id(id), pack(pack), englishName(englishName) {}

  std::string_view id;
  Family family = Family::None;  // of its row; None: it has none
  Pack pack = Pack::None;
  std::string_view englishName;
};

inline constexpr auto kCatalogue = std::to_array<CatalogueEntry>({
    {"dressupbffbirthdayparty", Family::BestFriends, "Best Friends Birthday Party"},
    {"dressupbfffairy", Family::BestFriends, "Best Friends Fairy"},
    {"dressupbffmermaid", Family::BestFriends, "Best Friends Mermaid"},
    {"dressupbffshopping", Family::BestFriends, "Best Friends Shopping"},
    {"dressupbffpunk", Family::BestFriends, "Best Friends Punk"},
    {"velvoriacollegecoupleinrain", Family::KissingCouple, "Rainy College Kiss"},
    {"velvoriacoupledinnerdate", Family::KissingCouple, "Dinner Date Kiss"},
    {"velvoriacouplebeach", Family::KissingCouple, "Beach Kiss"},
    {"velvoriacoupleunderwater", Family::KissingCouple, "Underwater Kiss"},
    {"velvoriacoupleprinceandprincess", Family::KissingCouple, "Prince and Princess Kiss"},
    {"dressupanimekimono", Family::Anime, "Anime Kimono"},
    {"dressupanimefairy", Family::Anime, "Anime Fairy"},
    {"dressupanimecollege", Family::Anime, "Anime College"},
    {"animemermaid", Family::Anime, "Anime Mermaid"},
    {"nimbravarockstar", Family::Anime, "Anime Rockstar"},
    {"dressupcoupleprinceandprincess", Family::Couple, "Prince and Princess Couple"},
    {"dressupcoupleparty", Family::Couple, "Party Couple"},
    {"dressupcoupleshopping", Family::Couple, "Shopping Couple"},
    {"dressupcouplebeach", Family::Couple, "Beach Couple"},
    {"dressupcoupleoffice", Family::Couple, "Office Couple"},
    {"dressupforgirls2rockstar", Family::Girls2, "Rockstar Girl"},
    {"dressupforgirls2springs", Family::Girls2, "Spring Girl"},
    {"dressupforgirls2beach", Family::Girls2, "Beach Girl"},
    {"dressupforgirls2wedding", Family::Girls2, "Wedding Dress Up"},
    {"dressupforgirls2winter", Family::Girls2, "Winter Girl"},
    {"dressupforgirls3superhero", Family::Girls3, "Superhero Girl"},
    {"dressupforgirls3pirate", Family::Girls3, "Pirate Girl"},
    {"dressupforgirls3cow", Family::Girls3, "Cowgirl"},
    {"dressupforgirls3military", Family::Girls3, "Military Girl"},
    {"dressupforgirlsoffice", Family::Girls, "Office Fashion"},
    {"dressupforgirlsfairy", Family::Girls, "Fairy Girl"},
    {"dressupforgirlsprincess", Family::Girls, "Princess Dress Up"},
    {"dressupforgirlsmermaid", Family::Girls, "Mermaid Girl"},
    {"dressupprincessarabian", Family::Princess, "Arabian Princess"},
    {"dressupprincessredindian", Family::Princess, "Native American Princess"},
    {"dressupprincesswarriors", Family::Princess, "Warrior Princess"},
    {"dressupkidsArtist", Family::Kids, "Little Artist"},
    {"dressupkidsballerina", Family::Kids, "Little Ballerina"},
    {"dressupkidsprince", Family::Kids, "Little Prince"},
    {"dressupkidsgirlplaying", Family::Kids, "Girl at Play"},
    {"dressupkidsboyplaying", Family::Kids, "Boy at Play"},
    {"dressupkidshalloween", Family::Kids, "Kids Halloween"},
    {"dressupkidsdetective", Family::Kids, "Little Detective"},
    {"dressupkidsfairy", Family::Kids, "Little Fairy"},
    {"dressupkidsfarmer", Family::Kids, "Little Farmer"},
    {"dressupkidsteacher", Family::Kids, "Little Teacher"},
    {"dressupanimalelephantnew", Family::Animal, "Elephant Dress Up"},
    {"dressupanimalmonkey", Family::Animal, "Monkey Dress Up"},
    {"dressupanimalsrabbit", Family::Animal, "Bunny Dress Up"},
    {"dressupanimalsquirrel", Family::Animal, "Squirrel Dress Up"},
    {"dressupanimalsbear", Family::Animal, "Bear Dress Up"},
    {"dressuppetscat", Family::Pets, "Kitty Dress Up"},
    {"dressuppetsdog", Family::Pets, "Puppy Dress Up"},
    {"dressuppetspony", Family::Pets, "Pony Dress Up"},
    {"dressuppetscow", Family::Pets, "Cow Dress Up"},
    {"dressuppetspanda", Family::Pets, "Panda Dress Up"},
    {"teenpartydressup", Family::Teen, Pack::First, "Teen Party"},
    {"teenpopdressup", Family::Teen, Pack::First, "Teen Pop Star"},
    {"teenschooldressup", Family::Teen, Pack::First, "Teen School Days"},
    {"teenspringdressup", Family::Teen, Pack::First, "Teen Spring"},
    {"teenwinterdressup", Family::Teen, Pack::First, "Teen Winter"},
    {"SantaClause", Pack::Second, "Santa Claus"},
    {"StrawberryDressup", Pack::Second, "Strawberry Girl"},
    {"SuperheroKiss", Pack::Second, "Superhero Kiss"},
    {"DoctorNurseKiss", Pack::Second, "Doctor and Nurse Kiss"},
    {"WarriorKiss", Pack::Second, "Warrior kiss"},  // lower-case k, as shipped
    {"CleopatraKiss", Pack::Second, "Cleopatra Kiss"},
    {"BenchAnimeKissing", Pack::Second, "Anime Bench Kiss"},
    {"WeddingAnimeKissing", Pack::Second, "Anime Wedding Kiss"},
    {"StudentAnimeKissing2", Pack::Second, "Anime Student Kiss"},
    {"MetadorKiss", Pack::Second, "Matador Kiss"},
    {"PilotKiss", Pack::Second, "Pilot Kiss"},
    {"OfficeKiss", Pack::Second, "Office Kiss"},
    {"Halloween", Pack::Second, "Halloween Kiss"},
    {"InHisArms", Pack::Second, "In His Arms"},
    {"WeddingKiss", Pack::Second, "Wedding Kiss"},
    {"qx3RedCarpetDressup", Pack::Second, "Red Carpet"},
    {"qx3CleopatraDressup", Pack::Second, "Cleopatra Dress Up"},
    {"qx3FairyDressup", Pack::Second, "Fairy Dress Up"},
    {"qx3IndianBrideDressup", Pack::Second, "Indian Bride"},
    {"qx3BeachDressup", Pack::Second, "Beach Day"},
    {"qx2BikerView", Pack::Second, "Biker Girl"},
    {"qx2CostructiongirlView", Pack::Second, "Construction Girl"},
    {"qx2DetectiveView", Pack::Second, "Detective Girl"},
    {"qx2FarmgirlView", Pack::Second, "Farm Girl"},
    {"qx2FortunetellerView", Pack::Second, "Fortune Teller"},
    {"qx2NurseView", Pack::Second, "Nurse"},
    {"qx2PolicegirlView", Pack::Second, "Police Girl"},
    {"qx2SecretaryView", Pack::Second, "Secretary"},
    {"qx2StewardessView", Pack::Second, "Flight Attendant"},
    {"qx2WaitressView", Pack::Second, "Waitress"},
    {"qx1PartyGirl", Pack::Second, "Party Girl"},
    {"qx1OfficeGirl", Pack::Second, "Office Girl"},
    {"qx1CollegeGirl", Pack::Second, "College Girl"},
    {"qx1PunkGirl", Pack::Second, "Let's Punk It Up!"},
    {"qx1WeddingGirl", Pack::Second, "Bride to Be"},
    {"QuillabeeXmas", Pack::Third, "Quillabee Christmas"},
    {"QuillabeeMermaid", Pack::Third, "Quillabee Mermaid"},
    {"QuillabeeQueen", Pack::Third, "Quillabee Queen"},
    {"QuillabeeParty", Pack::Third, "Quillabee Party"},
    {"QuillabeeSwim", Pack::Third, "Quillabee at the Pool"},
    {"WinterBff", Pack::Third, "Winter Best Friends"},
    {"SelfieBff", Pack::Third, "Best Friends Selfie"},
    {"ParkBff", Pack::Third, "Best Friends Park Day"},
    {"RetroBff", Pack::Third, "Retro Best Friends"},
    {"BridesmaidBff", Pack::Third, "Bridesmaid Best Friends"},
    {"BeautifulBride", Pack::Third, "Beautiful Bride"},
    {"FairyWedding", Pack::Third, "Fairy Wedding"},
    {"BeachWedding", Pack::Third, "Beach Wedding"},
    {"StoneWedding", Pack::Third, "Stone Age Wedding"},
    {"IndianWadding", Pack::Third, "Indian Wedding"},
    {"ChineseWedding", Pack::Third, "Chinese Wedding"},
});

inline constexpr std::size_t kThemeCount = kCatalogue.size();

// The catalogue index of a theme id (compared exactly, case-sensitive); -1 for an id it lacks.
constexpr int catalogueIndexOf(std::string_view id) {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    if (kCatalogue[i].id == id) return static_cast<int>(i);
  return -1;
}

// Not constexpr on purpose: reached only from a compile-time lookup of an id the catalogue lacks, where
// calling it is the build error that names the fault.
inline void themeIdMissingFromTheCatalogue() {}

// The entry of an id, looked up when the program is compiled; an id the catalogue lacks does not build.
consteval const CatalogueEntry& listedTheme(std::string_view id) {
  const int index = catalogueIndexOf(id);
  if (index < 0) themeIdMissingFromTheCatalogue();
  return kCatalogue[static_cast<std::size_t>(index)];
}

}  // namespace frk::theme
