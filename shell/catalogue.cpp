#include "shell/catalogue.h"

#include "packs/pack_table.h"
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
  const packs::PackRow* pack = packs::packOf(index);
  return std::string(pack ? pack->folder : packs::kPacks.back().folder);
}

std::string packBorderFor(int index) {
  const packs::PackRow* pack = packs::packOf(index);
  if (pack) return std::string(pack->border);
  return std::string(index < packs::kPacks.front().firstIndex ? packs::kPacks.front().border : packs::kPacks.back().border);
}

}  // namespace frk::shell
