// Dutch theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Lists the Dutch theme names in a compile-time array and makes it available through
// themeNamesNl(). A theme's position picks its name, so the array must stay in the same order as
// the other languages' lists. Whole phrases are stored because the Dutch verb splits around the
// noun and the article varies: "Kleed de olifant aan" at 46, "Kleed het aapje aan" at 47. A shared
// prefix plus a noun would lose the closing "aan". The apostrophes in "BFF's" and "z'n" need no
// escape inside double quotes.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "BFF-verjaardagsfeest",
    "BFF-feeën",
    "BFF-zeemeerminnen",
    "BFF-shoppen",
    "BFF-punk",
    // 5-9 kissing couples
    "Kus in de regen op de campus",
    "Kus tijdens een etentje",
    "Kus op het strand",
    "Kus onder water",
    "Kus van prins en prinses",
    // 10-14 anime
    "Anime-kimono",
    "Anime-fee",
    "Anime-studente",
    "Anime-zeemeermin",
    "Anime-rockster",
    // 15-19 couples
    "Prins en prinses",
    "Stel op een feest",
    "Shoppen met z'n tweeën",
    "Stel op het strand",
    "Stel op kantoor",
    // 20-24 girls 2
    "Rockstermeisje",
    "Lentemeisje",
    "Strandmeisje",
    "Trouwjurk",
    "Wintermeisje",
    // 25-28 girls 3
    "Superheldin",
    "Piratenmeisje",
    "Cowgirl",
    "Militair meisje",
    // 29-32 girls
    "Kantoormode",
    "Feeënmeisje",
    "Kleed de prinses aan",
    "Zeemeerminmeisje",
    // 33-35 princesses
    "Arabische prinses",
    "Inheems-Amerikaanse prinses",
    "Krijgersprinses",
    // 36-45 kids
    "Kleine kunstenaar",
    "Kleine ballerina",
    "Kleine prins",
    "Spelend meisje",
    "Spelende jongen",
    "Halloween voor kinderen",
    "Kleine detective",
    "Kleine fee",
    "Kleine boer",
    "Kleine juf",
    // 46-50 animals
    "Kleed de olifant aan",
    "Kleed het aapje aan",
    "Kleed het konijntje aan",
    "Kleed de eekhoorn aan",
    "Kleed de beer aan",
    // 51-55 pets
    "Kleed het katje aan",
    "Kleed de puppy aan",
    "Kleed de pony aan",
    "Kleed de koe aan",
    "Kleed de panda aan",
    // 56-60 teen pack
    "Tienerfeest",
    "Tienerpopster",
    "Tiener op school",
    "Tienerlente",
    "Tienerwinter",
    // 61-62 Santa and the strawberry girl
    "Kerstman",
    "Aardbeienmeisje",
    // 63-75 kissing couples
    "Superheldenkus",
    "Kus van dokter en verpleegster",
    "Krijgerskus",
    "Kus van Cleopatra",
    "Anime-kus op een bankje",
    "Anime-trouwkus",
    "Anime-studentenkus",
    "Matadorkus",
    "Pilotenkus",
    "Kantoorkus",
    "Halloweenkus",
    "In zijn armen",
    "Trouwkus",
    // 76-80
    "Rode loper",
    "Kleed Cleopatra aan",
    "Kleed de fee aan",
    "Indiase bruid",
    "Stranddag",
    // 81-90 career girls
    "Motormeisje",
    "Bouwvakster",
    "Detectivemeisje",
    "Boerinnetje",
    "Waarzegster",
    "Verpleegster",
    "Politieagente",
    "Secretaresse",
    "Stewardess",
    "Serveerster",
    // 91-95 girl styles
    "Feestmeisje",
    "Kantoormeisje",
    "Studente",
    "Tijd voor punk!",
    "Aanstaande bruid",
    // 96-100 Quillabee
    "Kerst met Quillabee",
    "Quillabee als zeemeermin",
    "Koningin Quillabee",
    "Quillabees feestje",
    "Quillabee in het zwembad",
    // 101-105 best-friends pack
    "BFF's in de winter",
    "BFF-selfie",
    "BFF's in het park",
    "Retro-BFF's",
    "BFF-bruidsmeisjes",
    // 106-111 weddings
    "Prachtige bruid",
    "Feeënbruiloft",
    "Strandbruiloft",
    "Steentijdbruiloft",
    "Indiase bruiloft",
    "Chinese bruiloft",
});
// Covers this array only; each language file has to make the same assertion for its own kNames.
// Text equal to another language's is no sign of a missing translation: "Superheldin" at 25 is
// also the German entry, and "Cowgirl" at 27 stands in several of the lists.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Each language file can use the name kNames because the array is local to its file; only this
// function's name has to be unique. The views count bytes, so "Feeënbruiloft" at 107 has 13
// letters and a size of 14 in UTF-8.
const ThemeNameList& themeNamesNl() { return kNames; }

}  // namespace frk::l10n
