#include "shell/pack_services.h"

#include <array>
#include <utility>

#include "packs/rigging_dispatch.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/services/app_storage.h"
#include "shell/catalogue.h"
#include "shell/frockora.h"
#include "shell/interstitial_pacing.h"
#include "shell/snapshot_saver.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

PackServices::PackServices(Frockora& shell) : shell_(shell) {}

PackServices::~PackServices() = default;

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
  auto caption = bar ? bar->child<Container>(names::kDownloadTxt) : nullptr;
  auto field = caption ? caption->child<TextField>(names::kTextIn) : nullptr;
  const std::string text = downloadingText(shell_.state()._lang);
  if (field) field->setText(text);
}

void PackServices::setupTheme() {
  endRigging();
  ShellServices& sv = shell_.services();
  packs::RiggingHost host{sv.stage,
                          sv.input,
                          {Frockora::_width, Frockora::_height},
                          shell_.rigging(),
                          [this] { shell_.pacing().fn_showInterstitialAd(); },
                          [this](const DisplayPtr& button) { shell_.saver().saveImage(button); }};
  rigging_ = packs::setupTheme(shell_.state().curTheme, shell_.state().mcExt, std::move(host));
}

void PackServices::endRigging() { rigging_.reset(); }

}  // namespace frk::shell
