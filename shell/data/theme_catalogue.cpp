#include "shell/data/theme_catalogue.h"

#include "shell/data/theme_name_lists.h"

namespace frk::catalogue {
namespace {

constexpr auto kIds = std::to_array<std::string_view>({
    // 0-4 best friends
    "dressupbffbirthdayparty", "dressupbfffairy", "dressupbffmermaid", "dressupbffshopping",
    "dressupbffpunk",
    // 5-9 kissing couples
    "velvoriacollegecoupleinrain", "velvoriacoupledinnerdate", "velvoriacouplebeach",
    "velvoriacoupleunderwater", "velvoriacoupleprinceandprincess",
    // 10-14 anime
    "dressupanimekimono", "dressupanimefairy", "dressupanimecollege", "animemermaid",
    "nimbravarockstar",
    // 15-19 couples
    "dressupcoupleprinceandprincess", "dressupcoupleparty", "dressupcoupleshopping",
    "dressupcouplebeach", "dressupcoupleoffice",
    // 20-24 girls 2
    "dressupforgirls2rockstar", "dressupforgirls2springs", "dressupforgirls2beach",
    "dressupforgirls2wedding", "dressupforgirls2winter",
    // 25-28 girls 3
    "dressupforgirls3superhero", "dressupforgirls3pirate", "dressupforgirls3cow",
    "dressupforgirls3military",
    // 29-32 girls
    "dressupforgirlsoffice", "dressupforgirlsfairy", "dressupforgirlsprincess",
    "dressupforgirlsmermaid",
    // 33-35 princesses
    "dressupprincessarabian", "dressupprincessredindian", "dressupprincesswarriors",
    // 36-45 kids
    "dressupkidsArtist", "dressupkidsballerina", "dressupkidsprince", "dressupkidsgirlplaying",
    "dressupkidsboyplaying", "dressupkidshalloween", "dressupkidsdetective", "dressupkidsfairy",
    "dressupkidsfarmer", "dressupkidsteacher",
    // 46-50 animals
    "dressupanimalelephantnew", "dressupanimalmonkey", "dressupanimalsrabbit",
    "dressupanimalsquirrel", "dressupanimalsbear",
    // 51-55 pets
    "dressuppetscat", "dressuppetsdog", "dressuppetspony", "dressuppetscow", "dressuppetspanda",
    // 56-60 teen pack
    "teenpartydressup", "teenpopdressup", "teenschooldressup", "teenspringdressup",
    "teenwinterdressup",
    // 61-75 Santa, the strawberry girl, then kissing couples
    "SantaClause", "StrawberryDressup", "SuperheroKiss", "DoctorNurseKiss", "WarriorKiss",
    "CleopatraKiss", "BenchAnimeKissing", "WeddingAnimeKissing", "StudentAnimeKissing2",
    "MetadorKiss", "PilotKiss", "OfficeKiss", "Halloween", "InHisArms", "WeddingKiss",
    // 76-80
    "qx3RedCarpetDressup", "qx3CleopatraDressup", "qx3FairyDressup", "qx3IndianBrideDressup",
    "qx3BeachDressup",
    // 81-90 career girls
    "qx2BikerView", "qx2CostructiongirlView", "qx2DetectiveView", "qx2FarmgirlView",
    "qx2FortunetellerView", "qx2NurseView", "qx2PolicegirlView", "qx2SecretaryView",
    "qx2StewardessView", "qx2WaitressView",
    // 91-95 girl styles
    "qx1PartyGirl", "qx1OfficeGirl", "qx1CollegeGirl", "qx1PunkGirl", "qx1WeddingGirl",
    // 96-100 Quillabee
    "QuillabeeXmas", "QuillabeeMermaid", "QuillabeeQueen", "QuillabeeParty", "QuillabeeSwim",
    // 101-105 best-friends pack
    "WinterBff", "SelfieBff", "ParkBff", "RetroBff", "BridesmaidBff",
    // 106-111 weddings
    "BeautifulBride", "FairyWedding", "BeachWedding", "StoneWedding", "IndianWadding",
    "ChineseWedding",
});
static_assert(l10n::isCompleteThemeList(kIds));

}  // namespace

const std::array<std::string_view, kThemeCount>& themeIds() { return kIds; }

const std::array<std::string_view, kThemeCount>& englishNames() { return l10n::themeNamesEn(); }

}  // namespace frk::catalogue
