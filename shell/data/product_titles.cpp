#include "shell/data/product_titles.h"

#include "shell/data/language_texts.h"

namespace frk::l10n {
namespace {

// The brand stays "Frockora" in Latin letters except where a local script reads more naturally
// (Japanese katakana, Korean hangul); Chinese store listings keep Latin brand names.
constexpr auto kTitles = std::to_array<Localised<std::string_view>>({
    {Lang::en, "Frockora Dress Up"},
    {Lang::fr, "Frockora Habillage"},
    {Lang::ko, "프로코라 옷 입히기"},
    {Lang::es, "Frockora: juegos de vestir"},
    {Lang::zh, "Frockora 换装游戏"},
    {Lang::ja, "フロッコラ 着せ替え"},
    {Lang::de, "Frockora Anziehspiele"},
    {Lang::it, "Frockora Giochi di moda"},
    {Lang::pt, "Frockora: jogos de vestir"},
    {Lang::da, "Frockora Påklædning"},
    {Lang::fi, "Frockora Pukeutumispelit"},
    {Lang::nl, "Frockora Aankleden"},
    {Lang::no, "Frockora Påkledning"},
    {Lang::sv, "Frockora Klä upp"},
    {Lang::zhTW, "Frockora 換裝遊戲"},
    {Lang::tr, "Frockora Giydirme Oyunları"},
    {Lang::ru, "Frockora: игры-одевалки"},
});
static_assert(coversEveryLanguage(kTitles));

}  // namespace

std::string_view productTitle(std::string_view code) { return textFor(kTitles, code); }

}  // namespace frk::l10n
