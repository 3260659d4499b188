// Italian theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

// Provides the Italian theme names: a constant array of 112 entries, a compile-time check on it,
// and themeNamesIt() as the way in from outside. An entry means something only through its
// position, so a correction to a text is harmless to the order, while sorting or regrouping would
// put names on the wrong themes. The dress-up names can't be put together from a verb and a noun,
// as the article varies: "Vesti la scimmia" at 47, "Vesti il coniglietto" at 48, "Vesti lo
// scoiattolo" at 49, "Vesti l'orso" at 50.
constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "Compleanno tra amiche",
    "Amiche fatine",
    "Amiche sirene",
    "Shopping tra amiche",
    "Amiche punk",
    // 5-9 kissing couples
    "Bacio sotto la pioggia al campus",
    "Bacio alla cena romantica",
    "Bacio in spiaggia",
    "Bacio sott'acqua",
    "Bacio tra principe e principessa",
    // 10-14 anime
    "Kimono anime",
    "Fata anime",
    "Studentessa anime",
    "Sirena anime",
    "Rockstar anime",
    // 15-19 couples
    "Coppia principe e principessa",
    "Coppia alla festa",
    "Shopping di coppia",
    "Coppia in spiaggia",
    "Coppia in ufficio",
    // 20-24 girls 2
    "Ragazza rockstar",
    "Ragazza primaverile",
    "Ragazza in spiaggia",
    "Abito da sposa",
    "Ragazza invernale",
    // 25-28 girls 3
    "Supereroina",
    "Ragazza pirata",
    "Cowgirl",
    "Ragazza militare",
    // 29-32 girls
    "Moda da ufficio",
    "Ragazza fata",
    "Vesti la principessa",
    "Ragazza sirena",
    // 33-35 princesses
    "Principessa araba",
    "Principessa nativa americana",
    "Principessa guerriera",
    // 36-45 kids
    "Piccolo artista",
    "Piccola ballerina",
    "Piccolo principe",
    "Bimba che gioca",
    "Bimbo che gioca",
    "Halloween per bambini",
    "Piccolo detective",
    "Piccola fata",
    "Piccolo contadino",
    "Piccola maestra",
    // 46-50 animals
    "Vesti l'elefante",
    "Vesti la scimmia",
    "Vesti il coniglietto",
    "Vesti lo scoiattolo",
    "Vesti l'orso",
    // 51-55 pets
    "Vesti il gattino",
    "Vesti il cagnolino",
    "Vesti il pony",
    "Vesti la mucca",
    "Vesti il panda",
    // 56-60 teen pack
    "Festa teen",
    "Pop star teen",
    "Teen a scuola",
    "Primavera teen",
    "Inverno teen",
    // 61-62 Santa and the strawberry girl
    "Babbo Natale",
    "Fragolina",
    // 63-75 kissing couples
    "Bacio da supereroi",
    "Bacio tra medico e infermiera",
    "Bacio da guerrieri",
    "Bacio di Cleopatra",
    "Bacio anime sulla panchina",
    "Bacio di nozze anime",
    "Bacio tra studenti anime",
    "Bacio del matador",
    "Bacio del pilota",
    "Bacio in ufficio",
    "Bacio di Halloween",
    "Tra le sue braccia",
    "Bacio di nozze",
    // 76-80
    "Tappeto rosso",
    "Vesti Cleopatra",
    "Vesti la fata",
    "Sposa indiana",
    "Giornata al mare",
    // 81-90 career girls
    "Ragazza motociclista",
    "Ragazza in cantiere",
    "Ragazza detective",
    "Ragazza della fattoria",
    "Indovina",
    "Infermiera",
    "Poliziotta",
    "Segretaria",
    "Assistente di volo",
    "Cameriera",
    // 91-95 girl styles
    "Ragazza festaiola",
    "Ragazza in carriera",
    "Universitaria",
    "Diamoci al punk!",
    "Futura sposa",
    // 96-100 Quillabee
    "Natale con Quillabee",
    "Quillabee sirena",
    "Regina Quillabee",
    "Festa di Quillabee",
    "Quillabee in piscina",
    // 101-105 best-friends pack
    "Amiche d'inverno",
    "Selfie tra amiche",
    "Amiche al parco",
    "Amiche retrò",
    "Amiche damigelle d'onore",
    // 106-111 weddings
    "Sposa bellissima",
    "Matrimonio fatato",
    "Matrimonio in spiaggia",
    "Matrimonio preistorico",
    "Matrimonio indiano",
    "Matrimonio cinese",
});
// Turns a rejected list into a compile error, so no run-time code here has to handle one. When a
// theme is added, this list needs its new entry at the same position as in the other languages; at
// the end that is 112, the first free index after "Matrimonio cinese" at 111.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// Returning a reference is sound because kNames has static storage; an array made inside the
// function would be gone by the time the caller read it. Full texts need comparing where they
// matter: "Bacio di nozze" at 75 is the opening of "Bacio di nozze anime" at 68.
const ThemeNameList& themeNamesIt() { return kNames; }

}  // namespace frk::l10n
