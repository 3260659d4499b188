/*
 * Answers three questions about a language code from fixed tables: whether it needs the device's
 * fonts, its "More Apps" tag and its exit question with both labels. Each lookup walks its table
 * from the top and returns at the first equal code. Nothing is stored between calls, and the
 * returned views point at string literals, so they outlive the code passed in.
 */
#include "shell/dialog_texts.h"

#include <array>
#include <utility>

namespace frk::shell {

// The comparison is exact, with no matching by prefix or case, which is why "zh", "zh-CN" and
// "zh-TW" are listed one by one. A code such as "ja-JP" would count as not listed.
bool isSystemFontLanguage(std::string_view code) {
  for (std::string_view c : {"zh", "zh-CN", "ja", "ru", "ko", "zh-TW"})
    if (c == code) return true;
  return false;
}

std::string_view moreAppsTag(std::string_view code) {
  // The size is fixed at 18, so a new language needs the number raised as well. With a number too
  // high, the spare pairs would be empty and an empty code would match one of them, giving an
  // empty tag instead of the fallback.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTags = {{
      {"en", "More Apps"},
      {"fr", "plus d'applications"},
      {"ko", "더 많은 애플 리케이션"},
      {"es", "más aplicaciones"},
      {"zh", "更多应用程序"},
      {"zh-CN", "更多應用程序"},
      {"ja", "より多くのアプリケーション"},
      {"de", "mehr Apps"},
      {"tr", "Daha fazla uygulama"},
      {"it", "più applicazioni"},
      {"pt", "mais aplicativos"},
      {"da", "flere apps"},
      {"fi", "muut sovellukset"},
      {"nl", "meer apps"},
      {"no", "Flere apper"},
      {"sv", "Fler appar"},
      {"zh-TW", "更多應用程序"},
      {"ru", "больше приложений"},
  }};
  for (const auto& [c, text] : kTags)
    if (c == code) return text;
  return "More Apps";
}

ExitTexts exitTexts(std::string_view code) {
  struct Row {
    std::string_view code;
    ExitTexts texts;
  };
  // Rows are matched by code, not by index, so their order may differ from that of the tags: "tr"
  // is ninth there and seventeenth here. The texts are question, No, Yes, in the order of the
  // fields of ExitTexts.
  static constexpr std::array<Row, 18> kRows = {{
      {"en", {"There are many dressup and makeup games you can still play. Do you really want to exit?", "No", "Yes"}},
      {"fr",
       {"Il y a beaucoup de jeux dressup et maquillage que vous pouvez toujours jouer. Voulez-vous vraiment quitter ?",
        "Non", "Oui"}},
      {"ko", {"많은 드레스와 화장 게임 여전히 재생할 수 있습니다.  종료 하 시겠습니까?", "없음", "그래"}},
      {"es",
       {"Hay muchos vestido para arriba y juegos de maquillaje todavía puede jugar. ¿Realmente desea salir?", "No",
        "Sí"}},
      {"zh", {"有很多的换装和化妆游戏，你仍然可以发挥。你真的要退出？", "没", "是"}},
      {"zh-CN", {"有很多的换装和化妆游戏，你仍然可以发挥。你真的要退出？", "没", "是"}},
      {"ja", {"まだ再生することができます多くのドレスと化粧ゲームがあります。終了してもよろしいですか。", "いいえ", "はい"}},
      {"de",
       {"Es gibt viele verkleiden sich und Schmink Spiele Sie spielen können immer noch. Wollen Sie wirklich beenden "
        "wollen?",
        "Nein", "Ja"}},
      {"it", {"Ci sono molti giochi vestire e trucco, che si può ancora giocare. Vuoi davvero uscire?", "No", "Sì"}},
      {"pt", {"Há muitos jogos de vestir e maquiagem que você ainda pode jogar. Você realmente deseja sair?", "Não", "Sim"}},
      {"da", {"Der er mange dressup og makeup spil du kan stadig spille. Vil du afslutte?", "Ingen", "Ja"}},
      {"fi", {"On olemassa monia pukee ja meikkejä pelejä, voit silti pelata. Haluatko poistua?", "Ei", "Kyllä"}},
      {"nl",
       {"Er zijn vele dressup en make-up games die u kunt nog steeds spelen. Wil je echt om af te sluiten?", "Nee", "Ja"}},
      {"no", {"Det er mange kjole og sminke spill du kan fortsatt spille. Vil du virkelig avslutte?", "nei", "ja"}},
      {"sv", {"Det finns många smink och klä upp spel kan du fortfarande spela. Vill du verkligen avsluta?", "Nej", "Ja"}},
      {"zh-TW", {"有很多的換裝和化妝遊戲，你仍然可以發揮。你真的要退出？", "沒", "是"}},
      {"tr", {"Hala oynayabilir birçok Giydir ve makyaj oyunları vardır. Gerçekten çıkmak istiyor musunuz?", "Hayır", "Evet"}},
      {"ru",
       {"Существует много одеваются и макияж игры, которую вы все еще можете играть. Вы действительно хотите выйти?",
        "Нет", "Да"}},
  }};
  for (const auto& r : kRows)
    if (r.code == code) return r.texts;
  // The fallback is whatever stands in row 0, so the English row has to stay first.
  return kRows[0].texts;
}

}  // namespace frk::shell
