// Norwegian (Bokmål) theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Contains the Norwegian theme names as 112 string views fixed at compile time, with
// themeNamesNo() returning the whole array. The explicit std::string_view in std::to_array makes
// the elements views that already know their length, instead of plain character pointers. Order
// carries the meaning: entry 46 has to be the elephant and entry 55 the panda, whatever the
// wording. "Kle på" is followed by the noun in its definite form, as in "Kle på apen" and "Kle på
// ekornet", so these names too are written out in full.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Bursdagsfest med venninnene",
    "Venninner som feer",
    "Venninner som havfruer",
    "Shopping med venninnene",
    "Punkvenninner",
    // 5-9 kissing couples
    "Kyss i regnet på campus",
    "Kyss på middagsdate",
    "Kyss på stranden",
    "Kyss under vann",
    "Kyss mellom prins og prinsesse",
    // 10-14 anime
    "Anime-kimono",
    "Anime-fe",
    "Anime-student",
    "Anime-havfrue",
    "Anime-rockestjerne",
    // 15-19 couples
    "Prins og prinsesse",
    "Par på fest",
    "Par på shopping",
    "Par på stranden",
    "Par på kontoret",
    // 20-24 girls 2
    "Rockestjernejente",
    "Vårjente",
    "Strandjente",
    "Brudekjole",
    "Vinterjente",
    // 25-28 girls 3
    "Superheltinne",
    "Piratjente",
    "Cowgirl",
    "Soldatjente",
    // 29-32 girls
    "Kontormote",
    "Fejente",
    "Kle på prinsessen",
    "Havfruejente",
    // 33-35 princesses
    "Arabisk prinsesse",
    "Amerikansk urfolksprinsesse",
    "Krigerprinsesse",
    // 36-45 kids
    "Liten kunstner",
    "Liten ballerina",
    "Liten prins",
    "Jente som leker",
    "Gutt som leker",
    "Halloween for barn",
    "Liten detektiv",
    "Liten fe",
    "Liten bonde",
    "Liten lærer",
    // 46-50 animals
    "Kle på elefanten",
    "Kle på apen",
    "Kle på kaninen",
    "Kle på ekornet",
    "Kle på bjørnen",
    // 51-55 pets
    "Kle på kattungen",
    "Kle på valpen",
    "Kle på ponnien",
    "Kle på kua",
    "Kle på pandaen",
    // 56-60 teen pack
    "Tenåringsfest",
    "Tenåringspopstjerne",
    "Tenåring på skolen",
    "Tenåringsvår",
    "Tenåringsvinter",
    // 61-62 Santa and the strawberry girl
    "Julenissen",
    "Jordbærjente",
    // 63-75 kissing couples
    "Superheltkyss",
    "Lege- og sykepleierkyss",
    "Krigerkyss",
    "Kleopatras kyss",
    "Anime-kyss på benken",
    "Anime-bryllupskyss",
    "Anime-studentkyss",
    "Matadorkyss",
    "Pilotkyss",
    "Kontorkyss",
    "Halloweenkyss",
    "I armene hans",
    "Bryllupskyss",
    // 76-80
    "Den røde løperen",
    "Kle på Kleopatra",
    "Kle på feen",
    "Indisk brud",
    "Stranddag",
    // 81-90 career girls
    "Motorsykkeljente",
    "Jente på byggeplassen",
    "Detektivjente",
    "Gårdsjente",
    "Spåkone",
    "Sykepleier",
    "Politibetjent",
    "Sekretær",
    "Flyvertinne",
    "Servitør",
    // 91-95 girl styles
    "Festjente",
    "Kontorjente",
    "Collegejente",
    "Tid for punk!",
    "Vordende brud",
    // 96-100 Quillabee
    "Quillabees jul",
    "Quillabee som havfrue",
    "Dronning Quillabee",
    "Quillabees fest",
    "Quillabee ved bassenget",
    // 101-105 best-friends pack
    "Venninner om vinteren",
    "Venninneselfie",
    "Venninner i parken",
    "Retrovenninner",
    "Venninner som brudepiker",
    // 106-111 weddings
    "Vakker brud",
    "Febryllup",
    "Strandbryllup",
    "Steinalderbryllup",
    "Indisk bryllup",
    "Kinesisk bryllup",
});
// Needs isCompleteThemeList to be usable at compile time, so a change that makes that function
// depend on run-time data would break the build here. The check costs nothing when the program
// runs.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Calls return the same array each time, and nothing in this file writes to it, so readers on
// several threads need no lock. The array is in theme order, not alphabetical; a screen that wants
// sorted names should sort a separate list of indices, so that "Vakker brud" still leads back to
// theme 106.
const ThemeNameList& themeNamesNo() { return kNames; }

}  // namespace frk::l10n
