#include "shell/pack_services.h"

#include <array>
#include <utility>

#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "shell/catalogue.h"
#include "shell/frockora.h"

namespace frk::shell {

PackServices::PackServices(Frockora& shell) : shell_(shell) {}

bool PackServices::packInstalled(int index) const {
  const std::string folder = packFolderFor(index);
  if (folder.empty()) return true;
  return shell_.services().storage.isDirectory(std::string(kPackRoot) + folder);
}

void PackServices::showAlertBox(int index) {
  if (isDownloading) return;
  trace("packs: theme " + std::to_string(index) + " is in a pack that is not installed; downloads are not available");
}

std::string downloadingText(std::string& lang) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTexts = {{
      {"en", "Downloading..."},
      {"fr", "Téléchargement..."},
      {"ko", "다운로드 중..."},
      {"es", "Descargando..."},
      {"zh", "正在下载..."},
      {"zh-CN", "正在下载..."},
      {"ja", "ダウンロード中..."},
      {"de", "Wird heruntergeladen..."},
      {"it", "Download in corso..."},
      {"pt", "Baixando..."},
      {"da", "Downloader..."},
      {"nl", "Downloaden..."},
      {"fi", "Ladataan..."},
      {"no", "Laster ned..."},
      {"sv", "Laddar ner..."},
      {"zh-TW", "正在下載..."},
      {"tr", "İndiriliyor..."},
      {"ru", "Загрузка..."},
  }};
  for (const auto& [code, text] : kTexts)
    if (code == lang) return std::string(text);
  lang = "en";
  return std::string(kTexts[0].second);
}

void PackServices::updateDownloadingTxt() {
  auto bar = std::dynamic_pointer_cast<Container>(shell_.art().pbcontainer);
  auto caption = bar ? bar->child<Container>("downloadtxt") : nullptr;
  auto field = caption ? caption->child<TextField>("textIn") : nullptr;
  const std::string text = downloadingText(shell_.state()._lang);
  if (field) field->setText(text);
}

void PackServices::setupTheme() {
  trace("packs: no rigging for \"" + shell_.state().curTheme + "\" in this build");
}

}  // namespace frk::shell
