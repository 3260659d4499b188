// Danish theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// The strings stand alone, with no theme id beside them, so a name's position is its only link to
// a theme. Index 38 is "Lille prins", the third name of the group that starts at 36; if that line
// were dropped, "Pige der leger" would slide from 39 to 38 and every later name would label the
// theme before its own. Keep the ranges in the group comments in step with the lines under them.
// std::to_array takes the array's length from the list itself, so a missing line makes a shorter
// array and not one padded with empty names.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Fødselsdag med veninderne",
    "Veninder som feer",
    "Veninder som havfruer",
    "Shopping med veninderne",
    "Punk-veninder",
    // 5-9 kissing couples
    "Kys i regnen på campus",
    "Kys på middagsdate",
    "Kys på stranden",
    "Kys under vandet",
    "Kys mellem prins og prinsesse",
    // 10-14 anime
    "Anime-kimono",
    "Anime-fe",
    "Anime-studerende",
    "Anime-havfrue",
    "Anime-rockstjerne",
    // 15-19 couples
    "Prins og prinsesse",
    "Par til fest",
    "Par på shopping",
    "Par på stranden",
    "Par på kontoret",
    // 20-24 girls 2
    "Rockstjernepige",
    "Forårspige",
    "Strandpige",
    "Brudekjole",
    "Vinterpige",
    // 25-28 girls 3
    "Superheltinde",
    "Piratpige",
    "Cowgirl",
    "Soldaterpige",
    // 29-32 girls
    "Kontormode",
    "Fepige",
    "Klæd prinsessen på",
    "Havfruepige",
    // 33-35 princesses
    "Arabisk prinsesse",
    "Indfødt amerikansk prinsesse",
    "Krigerprinsesse",
    // 36-45 kids
    "Lille kunstner",
    "Lille ballerina",
    "Lille prins",
    "Pige der leger",
    "Dreng der leger",
    "Halloween for børn",
    "Lille detektiv",
    "Lille fe",
    "Lille landmand",
    "Lille lærer",
    // 46-50 animals
    "Klæd elefanten på",
    "Klæd aben på",
    "Klæd kaninen på",
    "Klæd egernet på",
    "Klæd bjørnen på",
    // 51-55 pets
    "Klæd killingen på",
    "Klæd hvalpen på",
    "Klæd ponyen på",
    "Klæd koen på",
    "Klæd pandaen på",
    // 56-60 teen pack
    "Teenagefest",
    "Teenage-popstjerne",
    "Teenager i skolen",
    "Teenageforår",
    "Teenagevinter",
    // 61-62 Santa and the strawberry girl
    "Julemanden",
    "Jordbærpige",
    // 63-75 kissing couples
    "Superheltekys",
    "Læge- og sygeplejerskekys",
    "Krigerkys",
    "Kleopatras kys",
    "Anime-kys på bænken",
    "Anime-bryllupskys",
    "Anime-studenterkys",
    "Matadorkys",
    "Pilotkys",
    "Kontorkys",
    "Halloweenkys",
    "I hans arme",
    "Bryllupskys",
    // 76-80
    "Den røde løber",
    "Klæd Kleopatra på",
    "Klæd feen på",
    "Indisk brud",
    "Stranddag",
    // 81-90 career girls
    "Motorcykelpige",
    "Pige på byggepladsen",
    "Detektivpige",
    "Bondepige",
    "Spåkone",
    "Sygeplejerske",
    "Politibetjent",
    "Sekretær",
    "Stewardesse",
    "Servitrice",
    // 91-95 girl styles
    "Festpige",
    "Kontorpige",
    "Collegepige",
    "Tid til punk!",
    "Kommende brud",
    // 96-100 Quillabee
    "Quillabees jul",
    "Quillabee som havfrue",
    "Dronning Quillabee",
    "Quillabees fest",
    "Quillabee ved poolen",
    // 101-105 best-friends pack
    "Veninder om vinteren",
    "Veninde-selfie",
    "Veninder i parken",
    "Retro-veninder",
    "Veninder som brudepiger",
    // 106-111 weddings
    "Smuk brud",
    "Febryllup",
    "Strandbryllup",
    "Stenalderbryllup",
    "Indisk bryllup",
    "Kinesisk bryllup",
});
static_assert(isCompleteThemeList(kNames));

}  // namespace

// The length is part of a std::array's type, so this return compiles only while kNames has exactly
// catalogue::kThemeCount entries. The array is a constant that lives for the whole run, which lets
// themeNames("da") hand its address on to callers.
const ThemeNameList& themeNamesDa() { return kNames; }

}  // namespace frk::l10n
