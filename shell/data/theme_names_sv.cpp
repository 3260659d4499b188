// Swedish theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// The order is the only link between a name and its theme: an entry carries no id, so its position
// has to be right. Index 61 is "Jultomten", and 63 opens the second kissing group with
// "Superhjältekyss". The array takes its length from the number of entries, and a forgotten comma
// is no syntax error: C++ joins adjacent literals, so without the comma after "Jultomten" entry 61
// would read "JultomtenJordgubbstjej" and "Superhjältekyss" would slide to 62. The group comments
// give the first and last index of their block and help to find such a shift.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Bästisarnas födelsedagskalas",
    "Bästisar som féer",
    "Bästisar som sjöjungfrur",
    "Bästisarnas shopping",
    "Punkbästisar",
    // 5-9 kissing couples
    "Kyss i regnet på campus",
    "Kyss på middagsdejt",
    "Kyss på stranden",
    "Kyss under vattnet",
    "Kyss mellan prins och prinsessa",
    // 10-14 anime
    "Anime-kimono",
    "Anime-fé",
    "Anime-student",
    "Anime-sjöjungfru",
    "Anime-rockstjärna",
    // 15-19 couples
    "Prins och prinsessa",
    "Par på fest",
    "Par på shopping",
    "Par på stranden",
    "Par på kontoret",
    // 20-24 girls 2
    "Rockstjärnetjej",
    "Vårtjej",
    "Strandtjej",
    "Brudklänning",
    "Vintertjej",
    // 25-28 girls 3
    "Superhjältinna",
    "Pirattjej",
    "Cowgirl",
    "Militärtjej",
    // 29-32 girls
    "Kontorsmode",
    "Fétjej",
    "Klä prinsessan",
    "Sjöjungfrutjej",
    // 33-35 princesses
    "Arabisk prinsessa",
    "Ursprungsamerikansk prinsessa",
    "Krigarprinsessa",
    // 36-45 kids
    "Liten konstnär",
    "Liten ballerina",
    "Liten prins",
    "Flicka som leker",
    "Pojke som leker",
    "Halloween för barn",
    "Liten detektiv",
    "Liten fé",
    "Liten bonde",
    "Liten lärare",
    // 46-50 animals
    "Klä elefanten",
    "Klä apan",
    "Klä kaninen",
    "Klä ekorren",
    "Klä björnen",
    // 51-55 pets
    "Klä kattungen",
    "Klä valpen",
    "Klä ponnyn",
    "Klä kon",
    "Klä pandan",
    // 56-60 teen pack
    "Tonårsfest",
    "Tonårspopstjärna",
    "Tonåring i skolan",
    "Tonårsvår",
    "Tonårsvinter",
    // 61-62 Santa and the strawberry girl
    "Jultomten",
    "Jordgubbstjej",
    // 63-75 kissing couples
    "Superhjältekyss",
    "Läkar- och sjuksköterskekyss",
    "Krigarkyss",
    "Kleopatras kyss",
    "Anime-kyss på bänken",
    "Anime-bröllopskyss",
    "Anime-studentkyss",
    "Matadorkyss",
    "Pilotkyss",
    "Kontorskyss",
    "Halloweenkyss",
    "I hans armar",
    "Bröllopskyss",
    // 76-80
    "Röda mattan",
    "Klä Kleopatra",
    "Klä fén",
    "Indisk brud",
    "Stranddag",
    // 81-90 career girls
    "Motorcykeltjej",
    "Byggtjej",
    "Detektivtjej",
    "Bondflicka",
    "Spåkvinna",
    "Sjuksköterska",
    "Polistjej",
    "Sekreterare",
    "Flygvärdinna",
    "Servitris",
    // 91-95 girl styles
    "Festtjej",
    "Kontorstjej",
    "Collegetjej",
    "Dags för punk!",
    "Blivande brud",
    // 96-100 Quillabee
    "Quillabees jul",
    "Quillabee som sjöjungfru",
    "Drottning Quillabee",
    "Quillabees fest",
    "Quillabee vid poolen",
    // 101-105 best-friends pack
    "Bästisar på vintern",
    "Bästisselfie",
    "Bästisar i parken",
    "Retrobästisar",
    "Bästisar som brudtärnor",
    // 106-111 weddings
    "Vacker brud",
    "Fébröllop",
    "Strandbröllop",
    "Stenåldersbröllop",
    "Indiskt bröllop",
    "Kinesiskt bröllop",
});
// Evaluated at compile time, which is why the names are constexpr; a list that fails it stops the
// build. The check is given the names and nothing about their meaning, so two swapped entries,
// still 112 names, are for the editor to notice.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Lends the list by reference. The views point at string literals, which last for the whole run,
// so a view copied out of the list stays valid.
const ThemeNameList& themeNamesSv() { return kNames; }

}  // namespace frk::l10n
