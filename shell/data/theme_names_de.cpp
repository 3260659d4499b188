// German theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Keeps the German display names of 112 themes, positions 0 to 111, in a compile-time array and
// hands the array out by reference. The names start as string literals, pass the compile-time
// check, and leave the file through themeNamesDe(), because kNames itself is visible only here.
// Position is the one thing that ties a name to its theme, so the order must not change. A lost
// comma shows how easily it can: after "BFF-Feen" it would join that literal to
// "BFF-Meerjungfrauen", leave 111 entries and move "BFF-Shopping" from 3 to 2.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "BFF-Geburtstagsparty",
    "BFF-Feen",
    "BFF-Meerjungfrauen",
    "BFF-Shopping",
    "BFF-Punk",
    // 5-9 kissing couples
    "Campus-Kuss im Regen",
    "Kuss beim Dinner-Date",
    "Kuss am Strand",
    "Kuss unter Wasser",
    "Kuss von Prinz und Prinzessin",
    // 10-14 anime
    "Anime-Kimono",
    "Anime-Fee",
    "Anime-Studentin",
    "Anime-Meerjungfrau",
    "Anime-Rockstar",
    // 15-19 couples
    "Prinzenpaar",
    "Paar auf der Party",
    "Shopping zu zweit",
    "Paar am Strand",
    "Paar im Büro",
    // 20-24 girls 2
    "Rockstar-Mädchen",
    "Frühlingsmädchen",
    "Strandmädchen",
    "Brautkleid",
    "Wintermädchen",
    // 25-28 girls 3
    "Superheldin",
    "Piratenmädchen",
    "Cowgirl",
    "Soldatin",
    // 29-32 girls
    "Büromode",
    "Feenmädchen",
    "Prinzessin anziehen",
    "Meerjungfrauenmädchen",
    // 33-35 princesses
    "Arabische Prinzessin",
    "Indigene Prinzessin Amerikas",
    "Kriegerprinzessin",
    // 36-45 kids
    "Kleiner Künstler",
    "Kleine Ballerina",
    "Kleiner Prinz",
    "Mädchen beim Spielen",
    "Junge beim Spielen",
    "Kinder-Halloween",
    "Kleiner Detektiv",
    "Kleine Fee",
    "Kleiner Bauer",
    "Kleine Lehrerin",
    // 46-50 animals
    "Elefanten anziehen",
    "Äffchen anziehen",
    "Häschen anziehen",
    "Eichhörnchen anziehen",
    "Bärchen anziehen",
    // 51-55 pets
    "Kätzchen anziehen",
    "Hündchen anziehen",
    "Pony anziehen",
    "Kuh anziehen",
    "Panda anziehen",
    // 56-60 teen pack
    "Teenie-Party",
    "Teenie-Popstar",
    "Teenie-Schulalltag",
    "Teenie-Frühling",
    "Teenie-Winter",
    // 61-62 Santa and the strawberry girl
    "Weihnachtsmann",
    "Erdbeermädchen",
    // 63-75 kissing couples
    "Superhelden-Kuss",
    "Kuss von Arzt und Schwester",
    "Krieger-Kuss",
    "Kleopatra-Kuss",
    "Anime-Kuss auf der Bank",
    "Anime-Hochzeitskuss",
    "Anime-Studentenkuss",
    "Matador-Kuss",
    "Piloten-Kuss",
    "Büro-Kuss",
    "Halloween-Kuss",
    "In seinen Armen",
    "Hochzeitskuss",
    // 76-80
    "Roter Teppich",
    "Kleopatra anziehen",
    "Fee anziehen",
    "Indische Braut",
    "Strandtag",
    // 81-90 career girls
    "Bikerin",
    "Bauarbeiterin",
    "Detektivin",
    "Bauernmädchen",
    "Wahrsagerin",
    "Krankenschwester",
    "Polizistin",
    "Sekretärin",
    "Flugbegleiterin",
    "Kellnerin",
    // 91-95 girl styles
    "Partygirl",
    "Business-Girl",
    "College-Girl",
    "Zeit für Punk!",
    "Zukünftige Braut",
    // 96-100 Quillabee
    "Quillabees Weihnachten",
    "Quillabee als Meerjungfrau",
    "Königin Quillabee",
    "Quillabees Party",
    "Quillabee im Schwimmbad",
    // 101-105 best-friends pack
    "BFF im Winter",
    "BFF-Selfie",
    "BFF im Park",
    "Retro-BFF",
    "BFF-Brautjungfern",
    // 106-111 weddings
    "Wunderschöne Braut",
    "Feenhochzeit",
    "Strandhochzeit",
    "Steinzeit-Hochzeit",
    "Indische Hochzeit",
    "Chinesische Hochzeit",
});
// Evaluated by the compiler, which is why kNames has to be constexpr; a false result stops the
// build. The list carries no theme ids of its own, so the meaning of each entry has to be compared
// with the English list by eye.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Hands out the one static array, so the reference and the views in it stay usable for the whole
// run. A view's size() counts bytes: "Paar im Büro" has 12 characters but takes 13 bytes in UTF-8,
// where ü needs two.
const ThemeNameList& themeNamesDe() { return kNames; }

}  // namespace frk::l10n
