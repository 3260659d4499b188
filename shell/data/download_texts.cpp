/*
 * Holds what a pack download can say to the user in each language, from the alert to the failure
 * message. One row groups all seven strings, so a single lookup gives the caller a whole set in
 * one language. downloadTexts() does that lookup, and downloadingText() picks the caption out of
 * its result.
 */
#include "shell/data/download_texts.h"

#include "shell/data/language_texts.h"

namespace frk::l10n {
namespace {

// Each row fills DownloadTexts by position: question, no, yes, caption, checking, noNetwork,
// failed. All seven are string views, so a swapped pair still compiles, and a string left off the
// end becomes an empty view. zh-CN has no row and shows the zh one.
constexpr auto kDownloadTexts = std::to_array<Localised<DownloadTexts>>({
    {Lang::en,
     {"Do you want to continue downloading?", "NO", "YES", "Downloading...", "Checking internet connection.",
      "Please check your internet connection.", "The download failed. Please try again."}},
    {Lang::fr,
     {"Voulez-vous continuer le téléchargement ?", "NON", "OUI", "Téléchargement...",
      "Vérification de la connexion Internet.", "Veuillez vérifier votre connexion Internet.",
      "Le téléchargement a échoué. Veuillez réessayer."}},
    {Lang::ko,
     {"다운로드를 계속하시겠습니까?", "아니요", "예", "다운로드 중...", "인터넷 연결을 확인하는 중입니다.",
      "인터넷 연결을 확인해 주세요.", "다운로드에 실패했습니다. 다시 시도해 주세요."}},
    {Lang::es,
     {"¿Quieres continuar con la descarga?", "NO", "SÍ", "Descargando...", "Comprobando la conexión a Internet.",
      "Comprueba tu conexión a Internet.", "La descarga ha fallado. Inténtalo de nuevo."}},
    {Lang::zh,
     {"您要继续下载吗？", "否", "是", "正在下载...", "正在检查网络连接。", "请检查您的网络连接。",
      "下载失败，请重试。"}},
    {Lang::ja,
     {"ダウンロードを続けますか？", "いいえ", "はい", "ダウンロード中...", "インターネット接続を確認しています。",
      "インターネット接続を確認してください。", "ダウンロードに失敗しました。もう一度お試しください。"}},
    {Lang::de,
     {"Möchtest du mit dem Herunterladen fortfahren?", "NEIN", "JA", "Wird heruntergeladen...",
      "Internetverbindung wird geprüft.", "Bitte überprüfe deine Internetverbindung.",
      "Der Download ist fehlgeschlagen. Bitte versuche es erneut."}},
    {Lang::it,
     {"Vuoi continuare a scaricare?", "NO", "SÌ", "Download in corso...", "Verifica della connessione a Internet.",
      "Controlla la tua connessione a Internet.", "Download non riuscito. Riprova."}},
    {Lang::pt,
     {"Deseja continuar o download?", "NÃO", "SIM", "Baixando...", "Verificando a conexão com a internet.",
      "Verifique sua conexão com a internet.", "O download falhou. Tente novamente."}},
    {Lang::da,
     {"Vil du fortsætte med at downloade?", "NEJ", "JA", "Downloader...", "Kontrollerer internetforbindelsen.",
      "Kontroller din internetforbindelse.", "Downloadet mislykkedes. Prøv igen."}},
    {Lang::nl,
     {"Wil je doorgaan met downloaden?", "NEE", "JA", "Downloaden...", "Internetverbinding controleren.",
      "Controleer je internetverbinding.", "Het downloaden is mislukt. Probeer het opnieuw."}},
    {Lang::fi,
     {"Haluatko jatkaa lataamista?", "EI", "KYLLÄ", "Ladataan...", "Tarkistetaan internetyhteyttä.",
      "Tarkista internetyhteytesi.", "Lataus epäonnistui. Yritä uudelleen."}},
    {Lang::no,
     {"Vil du fortsette nedlastingen?", "NEI", "JA", "Laster ned...", "Sjekker internettforbindelsen.",
      "Sjekk internettforbindelsen din.", "Nedlastingen mislyktes. Prøv igjen."}},
    {Lang::sv,
     {"Vill du fortsätta ladda ner?", "NEJ", "JA", "Laddar ner...", "Kontrollerar internetanslutningen.",
      "Kontrollera din internetanslutning.", "Nedladdningen misslyckades. Försök igen."}},
    {Lang::zhTW,
     {"您要繼續下載嗎？", "否", "是", "正在下載...", "正在檢查網路連線。", "請檢查您的網路連線。",
      "下載失敗，請再試一次。"}},
    {Lang::tr,
     {"İndirmeye devam etmek istiyor musunuz?", "HAYIR", "EVET", "İndiriliyor...",
      "İnternet bağlantısı kontrol ediliyor.", "Lütfen internet bağlantınızı kontrol edin.",
      "İndirme başarısız oldu. Lütfen tekrar deneyin."}},
    {Lang::ru,
     {"Продолжить загрузку?", "НЕТ", "ДА", "Загрузка...", "Проверка подключения к интернету.",
      "Проверьте подключение к интернету.", "Не удалось загрузить. Попробуйте ещё раз."}},
});
// A row may be left out only if its language borrows from one that has a row. Without the Danish
// row the build stops here, since da names itself in textsFrom; without the zh row both zh and
// zhCN would find nothing.
static_assert(coversEveryLanguage(kDownloadTexts));

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run. Codes must
// match exactly: "sv" gets the Swedish row, while "sv-SE" is not in the language table and gets
// the English one.
const DownloadTexts& downloadTexts(std::string_view code) { return textFor(kDownloadTexts, code); }

// Uses the same lookup, so the caption is in the alert's language: "de" gives "Wird
// heruntergeladen...".
std::string_view downloadingText(std::string_view code) { return downloadTexts(code).caption; }

}  // namespace frk::l10n
