/*
 * Looks up the words of the cross-promotion and exit dialogs for a device's language code. Both
 * tables are fixed at compile time, and each is followed by an assertion that every language finds
 * a text in it. At run time the two functions only pass the code to textFor(), which finds the
 * language and then its row.
 */
#include "shell/data/dialog_texts.h"

#include "shell/data/language_texts.h"

namespace frk::l10n {
namespace {

// Rows are found by language, not by place, so their order is free. Each of the 18 languages has a
// row here, so textsFrom is not consulted for this table.
constexpr auto kMoreAppsTags = std::to_array<Localised<std::string_view>>({
    {Lang::en, "More Apps"},
    {Lang::fr, "plus d'applications"},
    {Lang::ko, "더 많은 애플 리케이션"},
    {Lang::es, "más aplicaciones"},
    {Lang::zh, "更多应用程序"},
    {Lang::zhCN, "更多應用程序"},
    {Lang::ja, "より多くのアプリケーション"},
    {Lang::de, "mehr Apps"},
    {Lang::tr, "Daha fazla uygulama"},
    {Lang::it, "più applicazioni"},
    {Lang::pt, "mais aplicativos"},
    {Lang::da, "flere apps"},
    {Lang::fi, "muut sovellukset"},
    {Lang::nl, "meer apps"},
    {Lang::no, "Flere apper"},
    {Lang::sv, "Fler appar"},
    {Lang::zhTW, "更多應用程序"},
    {Lang::ru, "больше приложений"},
});
static_assert(coversEveryLanguage(kMoreAppsTags));

// The strings of a row fill question, no and yes by position, and the compiler can't tell two
// swapped labels apart. There is no zhCN row: "zh-CN" reaches the zh texts through textsFrom, so
// its labels are 没 and 是.
constexpr auto kExitTexts = std::to_array<Localised<ExitTexts>>({
    {Lang::en,
     {"There are many dressup and makeup games you can still play. Do you really want to exit?", "No", "Yes"}},
    {Lang::fr,
     {"Il y a beaucoup de jeux dressup et maquillage que vous pouvez toujours jouer. Voulez-vous vraiment quitter ?",
      "Non", "Oui"}},
    {Lang::ko, {"많은 드레스와 화장 게임 여전히 재생할 수 있습니다.  종료 하 시겠습니까?", "없음", "그래"}},
    {Lang::es,
     {"Hay muchos vestido para arriba y juegos de maquillaje todavía puede jugar. ¿Realmente desea salir?", "No",
      "Sí"}},
    {Lang::zh, {"有很多的换装和化妆游戏，你仍然可以发挥。你真的要退出？", "没", "是"}},
    {Lang::ja,
     {"まだ再生することができます多くのドレスと化粧ゲームがあります。終了してもよろしいですか。", "いいえ", "はい"}},
    {Lang::de,
     {"Es gibt viele verkleiden sich und Schmink Spiele Sie spielen können immer noch. Wollen Sie wirklich beenden "
      "wollen?",
      "Nein", "Ja"}},
    {Lang::it, {"Ci sono molti giochi vestire e trucco, che si può ancora giocare. Vuoi davvero uscire?", "No", "Sì"}},
    {Lang::pt,
     {"Há muitos jogos de vestir e maquiagem que você ainda pode jogar. Você realmente deseja sair?", "Não", "Sim"}},
    {Lang::da, {"Der er mange dressup og makeup spil du kan stadig spille. Vil du afslutte?", "Ingen", "Ja"}},
    {Lang::fi, {"On olemassa monia pukee ja meikkejä pelejä, voit silti pelata. Haluatko poistua?", "Ei", "Kyllä"}},
    {Lang::nl,
     {"Er zijn vele dressup en make-up games die u kunt nog steeds spelen. Wil je echt om af te sluiten?", "Nee",
      "Ja"}},
    {Lang::no, {"Det er mange kjole og sminke spill du kan fortsatt spille. Vil du virkelig avslutte?", "nei", "ja"}},
    {Lang::sv,
     {"Det finns många smink och klä upp spel kan du fortfarande spela. Vill du verkligen avsluta?", "Nej", "Ja"}},
    {Lang::zhTW, {"有很多的換裝和化妝遊戲，你仍然可以發揮。你真的要退出？", "沒", "是"}},
    {Lang::tr,
     {"Hala oynayabilir birçok Giydir ve makyaj oyunları vardır. Gerçekten çıkmak istiyor musunuz?", "Hayır", "Evet"}},
    {Lang::ru,
     {"Существует много одеваются и макияж игры, которую вы все еще можете играть. Вы действительно хотите выйти?",
      "Нет", "Да"}},
});
// This also rejects a second row for a language, which a lookup would never reach because it stops
// at the first match.
static_assert(coversEveryLanguage(kExitTexts));

}  // namespace

std::string_view moreAppsTag(std::string_view code) { return textFor(kMoreAppsTags, code); }

// The returned copy holds three views of string literals, so it stays valid however long the
// caller keeps it.
ExitTexts exitTexts(std::string_view code) { return textFor(kExitTexts, code); }

}  // namespace frk::l10n
