#include "shell/catalogue.h"

#include "shell/data/theme_catalogue.h"

namespace frk::shell {

void Catalogue::initArray() {
  const auto& ids = catalogue::themeIds();
  const auto& en = catalogue::englishNames();
  themeIds.assign(ids.begin(), ids.end());
  themeNameEng.assign(en.begin(), en.end());
  themeName = themeNameEng;
}

std::string packFolderFor(int index) {
  if (index <= kLastBuiltIn) return {};
  if (index <= 60) return "rivizurezav_v1";
  if (index <= 95) return "velvoria_v2";
  return "zazurododozerova_v3";
}

std::string packBorderFor(int index) {
  if (index <= 60) return "Border1";
  if (index <= 95) return "Border2";
  return "Border3";
}

}  // namespace frk::shell
