// Finnish theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Stores the Finnish theme names, one per theme, in an array built entirely at compile time, and
// exposes it read-only through themeNamesFi(). Entries are found by position, from 0 for the
// birthday party to 111 for the Chinese wedding. They are complete phrases because Finnish marks
// case on the word itself: the same name appears as "Quillabee" at 97 and as the genitive
// "Quillabeen" at 96 and 99. Changing that name therefore means editing entries 96 to 100 one by
// one, with the right ending in each.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Parhaiden ystävien synttärit",
    "Parhaat ystävät keijuina",
    "Parhaat ystävät merenneitoina",
    "Parhaiden ystävien shoppailu",
    "Parhaat ystävät punkkareina",
    // 5-9 kissing couples
    "Kampussuudelma sateessa",
    "Suudelma illallistreffeillä",
    "Suudelma rannalla",
    "Suudelma veden alla",
    "Prinssin ja prinsessan suudelma",
    // 10-14 anime
    "Anime-kimono",
    "Anime-keiju",
    "Anime-opiskelija",
    "Anime-merenneito",
    "Anime-rocktähti",
    // 15-19 couples
    "Prinssi ja prinsessa",
    "Pariskunta juhlissa",
    "Pariskunta shoppailemassa",
    "Pariskunta rannalla",
    "Pariskunta toimistolla",
    // 20-24 girls 2
    "Rocktähtityttö",
    "Kevättyttö",
    "Rantatyttö",
    "Hääpuku",
    "Talvityttö",
    // 25-28 girls 3
    "Supersankaritar",
    "Merirosvotyttö",
    "Cowgirl",
    "Sotilastyttö",
    // 29-32 girls
    "Toimistomuoti",
    "Keijutyttö",
    "Pue prinsessa",
    "Merenneitotyttö",
    // 33-35 princesses
    "Arabiprinsessa",
    "Alkuperäiskansan prinsessa",
    "Soturiprinsessa",
    // 36-45 kids
    "Pieni taiteilija",
    "Pieni ballerina",
    "Pieni prinssi",
    "Tyttö leikkii",
    "Poika leikkii",
    "Lasten halloween",
    "Pieni etsivä",
    "Pieni keiju",
    "Pieni maanviljelijä",
    "Pieni opettaja",
    // 46-50 animals
    "Pue norsu",
    "Pue apina",
    "Pue pupu",
    "Pue orava",
    "Pue karhu",
    // 51-55 pets
    "Pue kissanpentu",
    "Pue koiranpentu",
    "Pue poni",
    "Pue lehmä",
    "Pue panda",
    // 56-60 teen pack
    "Teinibileet",
    "Teinipoptähti",
    "Teini koulussa",
    "Teinikevät",
    "Teinitalvi",
    // 61-62 Santa and the strawberry girl
    "Joulupukki",
    "Mansikkatyttö",
    // 63-75 kissing couples
    "Supersankarisuudelma",
    "Lääkärin ja hoitajan suudelma",
    "Soturisuudelma",
    "Kleopatran suudelma",
    "Anime-suudelma penkillä",
    "Anime-hääsuudelma",
    "Anime-opiskelijasuudelma",
    "Matadorisuudelma",
    "Lentäjän suudelma",
    "Toimistosuudelma",
    "Halloween-suudelma",
    "Hänen sylissään",
    "Hääsuudelma",
    // 76-80
    "Punainen matto",
    "Pue Kleopatra",
    "Pue keiju",
    "Intialainen morsian",
    "Rantapäivä",
    // 81-90 career girls
    "Moottoripyörätyttö",
    "Rakentajatyttö",
    "Etsivätyttö",
    "Maalaistyttö",
    "Ennustaja",
    "Sairaanhoitaja",
    "Poliisityttö",
    "Sihteeri",
    "Lentoemäntä",
    "Tarjoilija",
    // 91-95 girl styles
    "Juhlatyttö",
    "Toimistotyttö",
    "Opiskelijatyttö",
    "Punk-meininkiä!",
    "Tuleva morsian",
    // 96-100 Quillabee
    "Quillabeen joulu",
    "Quillabee merenneitona",
    "Kuningatar Quillabee",
    "Quillabeen juhlat",
    "Quillabee uima-altaalla",
    // 101-105 best-friends pack
    "Parhaat ystävät talvella",
    "Parhaiden ystävien selfie",
    "Parhaat ystävät puistossa",
    "Parhaat ystävät retrotyyliin",
    "Parhaat ystävät morsiusneitoina",
    // 106-111 weddings
    "Kaunis morsian",
    "Keijuhäät",
    "Rantahäät",
    "Kivikauden häät",
    "Intialaiset häät",
    "Kiinalaiset häät",
});
// Works only on constant expressions, so the list can't be loaded or patched at run time without
// losing this check. If it fails after an edit, look first for a missing comma: two neighbouring
// literals then become one long name and the array is one entry short.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Nothing is built on the call. The array is constant-initialised, so it is ready even for code
// that runs while other static objects are being set up. Code that shortens a name must not cut by
// bytes: "Lääkärin ja hoitajan suudelma" is 29 characters but 32 bytes in UTF-8, and a cut could
// split an ä.
const ThemeNameList& themeNamesFi() { return kNames; }

}  // namespace frk::l10n
