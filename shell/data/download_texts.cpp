#include "shell/data/download_texts.h"

#include "shell/data/language_texts.h"

namespace frk::l10n {
namespace {

constexpr auto kDownloading = std::to_array<Localised<std::string_view>>({
    {Lang::en, "Downloading..."},
    {Lang::fr, "Téléchargement..."},
    {Lang::ko, "다운로드 중..."},
    {Lang::es, "Descargando..."},
    {Lang::zh, "正在下载..."},
    {Lang::ja, "ダウンロード中..."},
    {Lang::de, "Wird heruntergeladen..."},
    {Lang::it, "Download in corso..."},
    {Lang::pt, "Baixando..."},
    {Lang::da, "Downloader..."},
    {Lang::nl, "Downloaden..."},
    {Lang::fi, "Ladataan..."},
    {Lang::no, "Laster ned..."},
    {Lang::sv, "Laddar ner..."},
    {Lang::zhTW, "正在下載..."},
    {Lang::tr, "İndiriliyor..."},
    {Lang::ru, "Загрузка..."},
});
static_assert(coversEveryLanguage(kDownloading));

}  // namespace

std::string_view downloadingText(std::string_view code) { return textFor(kDownloading, code); }

}  // namespace frk::l10n
