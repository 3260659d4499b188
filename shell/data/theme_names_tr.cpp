// Turkish theme names.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "En iyi arkadaşların doğum günü",
    "Peri kızı arkadaşlar",
    "Deniz kızı arkadaşlar",
    "Arkadaşlarla alışveriş",
    "Punk arkadaşlar",
    // 5-9 kissing couples
    "Kampüste yağmurda öpücük",
    "Akşam yemeğinde öpücük",
    "Plajda öpücük",
    "Su altında öpücük",
    "Prens ve prenses öpücüğü",
    // 10-14 anime
    "Anime kimono",
    "Anime peri",
    "Anime öğrenci",
    "Anime deniz kızı",
    "Anime rock yıldızı",
    // 15-19 couples
    "Prens ve prenses çifti",
    "Partide çift",
    "Alışverişte çift",
    "Plajda çift",
    "Ofiste çift",
    // 20-24 girls 2
    "Rock yıldızı kız",
    "Bahar kızı",
    "Plaj kızı",
    "Gelinlik",
    "Kış kızı",
    // 25-28 girls 3
    "Süper kahraman kız",
    "Korsan kız",
    "Kovboy kız",
    "Asker kız",
    // 29-32 girls
    "Ofis modası",
    "Peri kız",
    "Prensesi giydir",
    "Deniz kızı",
    // 33-35 princesses
    "Arap prensesi",
    "Yerli Amerikalı prenses",
    "Savaşçı prenses",
    // 36-45 kids
    "Küçük ressam",
    "Küçük balerin",
    "Küçük prens",
    "Oyun oynayan kız",
    "Oyun oynayan oğlan",
    "Çocuklarla Cadılar Bayramı",
    "Küçük dedektif",
    "Küçük peri",
    "Küçük çiftçi",
    "Küçük öğretmen",
    // 46-50 animals
    "Fili giydir",
    "Maymunu giydir",
    "Tavşanı giydir",
    "Sincabı giydir",
    "Ayıyı giydir",
    // 51-55 pets
    "Yavru kediyi giydir",
    "Yavru köpeği giydir",
    "Midilliyi giydir",
    "İneği giydir",
    "Pandayı giydir",
    // 56-60 teen pack
    "Gençlerin partisi",
    "Genç pop yıldızı",
    "Gençlerin okul günleri",
    "Gençlerin baharı",
    "Gençlerin kışı",
    // 61-62 Santa and the strawberry girl
    "Noel Baba",
    "Çilek kız",
    // 63-75 kissing couples
    "Süper kahraman öpücüğü",
    "Doktor ve hemşire öpücüğü",
    "Savaşçı öpücüğü",
    "Kleopatra öpücüğü",
    "Bankta anime öpücüğü",
    "Anime düğün öpücüğü",
    "Anime öğrenci öpücüğü",
    "Matador öpücüğü",
    "Pilot öpücüğü",
    "Ofiste öpücük",
    "Cadılar Bayramı öpücüğü",
    "Onun kollarında",
    "Düğün öpücüğü",
    // 76-80
    "Kırmızı halı",
    "Kleopatra'yı giydir",
    "Periyi giydir",
    "Hintli gelin",
    "Plaj günü",
    // 81-90 career girls
    "Motorcu kız",
    "İnşaatçı kız",
    "Dedektif kız",
    "Çiftlik kızı",
    "Falcı",
    "Hemşire",
    "Polis kız",
    "Sekreter",
    "Hostes",
    "Garson kız",
    // 91-95 girl styles
    "Parti kızı",
    "Ofis kızı",
    "Üniversiteli kız",
    "Hadi punk olalım!",
    "Gelin adayı",
    // 96-100 Quillabee
    "Quillabee'nin Noel'i",
    "Deniz kızı Quillabee",
    "Kraliçe Quillabee",
    "Quillabee'nin partisi",
    "Quillabee havuzda",
    // 101-105 best-friends pack
    "Kışın en iyi arkadaşlar",
    "Arkadaşlarla selfie",
    "Parkta en iyi arkadaşlar",
    "Retro en iyi arkadaşlar",
    "Nedime arkadaşlar",
    // 106-111 weddings
    "Güzel gelin",
    "Peri düğünü",
    "Plaj düğünü",
    "Taş devri düğünü",
    "Hint düğünü",
    "Çin düğünü",
});
// A failed check breaks the build here, before a wrong list can reach a running app. It covers the
// list as data; whether entry 61 really names the theme at 61 has to be compared by eye.
static_assert(isCompleteThemeList(kNames));

}  // namespace

// The array sits in an unnamed namespace, so its short name cannot clash with a kNames elsewhere,
// and this function is the way to it from outside.
const ThemeNameList& themeNamesTr() { return kNames; }

}  // namespace frk::l10n
