/*
 * Maps a theme id to the cast its thumbnail shows. castOf looks for a built-in row first and turns
 * its family into a cast through castOfFamily; without a row it falls back to packCastOf, which
 * scans the static table from packCasts. No match in either gives nullopt, so the caller decides
 * what an unknown theme shows.
 */
#include "tools/artgen/shell_thumb_cast.h"

#include <algorithm>
#include <vector>

#include "themes/theme_registry.h"

namespace frk::artgen {

namespace {

struct PackCast {
  Cast cast;
  std::vector<std::string_view> themeIds;
};

// The pack themes by cast, in catalogue order within each. The weddings dress the bride alone.
const std::vector<PackCast>& packCasts() {
  // Built on the first call and shared afterwards. The views point at string literals, so they
  // stay valid for the whole run. Ids are compared exactly, case included, so an entry must keep
  // the catalogue's spelling, however odd.
  static const std::vector<PackCast> kPackCasts = {
      {Cast::Girl, {"SantaClause",         "StrawberryDressup", "qx3RedCarpetDressup",
                    "qx3CleopatraDressup", "qx3FairyDressup",   "qx3IndianBrideDressup",
                    "qx3BeachDressup",     "qx2BikerView",      "qx2CostructiongirlView",
                    "qx2DetectiveView",    "qx2FarmgirlView",   "qx2FortunetellerView",
                    "qx2NurseView",        "qx2PolicegirlView", "qx2SecretaryView",
                    "qx2StewardessView",   "qx2WaitressView",   "qx1PartyGirl",
                    "qx1OfficeGirl",       "qx1CollegeGirl",    "qx1PunkGirl",
                    "qx1WeddingGirl",      "QuillabeeXmas",     "QuillabeeMermaid",
                    "QuillabeeQueen",      "QuillabeeParty",    "QuillabeeSwim",
                    "BeautifulBride",      "FairyWedding",      "BeachWedding",
                    "StoneWedding",        "IndianWadding",     "ChineseWedding"}},
      {Cast::KissingCouple,
       {"SuperheroKiss", "DoctorNurseKiss", "WarriorKiss", "CleopatraKiss", "BenchAnimeKissing", "WeddingAnimeKissing",
        "StudentAnimeKissing2", "MetadorKiss", "PilotKiss", "OfficeKiss", "Halloween", "InHisArms", "WeddingKiss"}},
      {Cast::BestFriends, {"WinterBff", "SelfieBff", "ParkBff", "RetroBff", "BridesmaidBff"}},
  };
  return kPackCasts;
}

}  // namespace

Cast castOfFamily(theme::Family family) {
  using theme::Family;
  // There is no default label, so a compiler that checks enum switches can point out a family
  // added without a cast.
  switch (family) {
    case Family::BestFriends: return Cast::BestFriends;
    case Family::KissingCouple: return Cast::KissingCouple;
    case Family::Anime: return Cast::Anime;
    case Family::Couple: return Cast::Couple;
    case Family::Princess: return Cast::Princess;
    case Family::Kids: return Cast::Kid;
    case Family::Animal: return Cast::Animal;
    case Family::Pets: return Cast::Pet;
    case Family::Girls:
    case Family::Girls2:
    case Family::Girls3:
    case Family::Teen:
    case Family::None: return Cast::Girl;
  }
  // Reached only by a value outside the listed families; it falls back to Girl too.
  return Cast::Girl;
}

std::optional<Cast> packCastOf(std::string_view themeId) {
  for (const PackCast& p : packCasts())
    if (std::find(p.themeIds.begin(), p.themeIds.end(), themeId) != p.themeIds.end()) return p.cast;
  return std::nullopt;
}

std::optional<Cast> castOf(std::string_view themeId) {
  // A row wins over the table: an id present in both takes its family's cast.
  if (const theme::ThemeRow* row = theme::rowByThemeId(themeId)) return castOfFamily(row->family);
  return packCastOf(themeId);
}

}  // namespace frk::artgen
