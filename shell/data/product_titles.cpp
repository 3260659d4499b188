#include "shell/data/product_titles.h"

#include <array>
#include <utility>

namespace frk::l10n {
namespace {

// The brand stays "Frockora" in Latin letters except where a local script reads more naturally
// (Japanese katakana, Korean hangul); Chinese store listings keep Latin brand names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTitles{{
    {"en", "Frockora Dress Up"},
    {"fr", "Frockora Habillage"},
    {"ko", "프로코라 옷 입히기"},
    {"es", "Frockora: juegos de vestir"},
    {"zh", "Frockora 换装游戏"},
    {"zh-CN", "Frockora 换装游戏"},
    {"ja", "フロッコラ 着せ替え"},
    {"de", "Frockora Anziehspiele"},
    {"it", "Frockora Giochi di moda"},
    {"pt", "Frockora: jogos de vestir"},
    {"da", "Frockora Påklædning"},
    {"fi", "Frockora Pukeutumispelit"},
    {"nl", "Frockora Aankleden"},
    {"no", "Frockora Påkledning"},
    {"sv", "Frockora Klä upp"},
    {"zh-TW", "Frockora 換裝遊戲"},
    {"tr", "Frockora Giydirme Oyunları"},
    {"ru", "Frockora: игры-одевалки"},
}};

}  // namespace

std::string_view productTitle(std::string_view code) {
  for (const auto& [titleCode, title] : kTitles) {
    if (titleCode == code) return title;
  }
  return kTitles.front().second;
}

}  // namespace frk::l10n
