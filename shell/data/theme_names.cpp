#include "shell/data/theme_names.h"

#include <utility>

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

using ListFn = const ThemeNameList& (*)();

// Same order as languageCodes(). Mainland China ("zh-CN") reads the same Simplified Chinese names as "zh".
constexpr std::array<std::pair<std::string_view, ListFn>, 18> kLists{{
    {"en", themeNamesEn},   {"fr", themeNamesFr},       {"ko", themeNamesKo},
    {"es", themeNamesEs},   {"zh", themeNamesZh},       {"zh-CN", themeNamesZh},
    {"ja", themeNamesJa},   {"de", themeNamesDe},       {"it", themeNamesIt},
    {"pt", themeNamesPt},   {"da", themeNamesDa},       {"fi", themeNamesFi},
    {"nl", themeNamesNl},   {"no", themeNamesNo},       {"sv", themeNamesSv},
    {"zh-TW", themeNamesZhTw}, {"tr", themeNamesTr},    {"ru", themeNamesRu},
}};

constexpr std::array<std::string_view, 18> codesOf(const decltype(kLists)& lists) {
  std::array<std::string_view, 18> codes{};
  for (std::size_t i = 0; i < lists.size(); ++i) codes[i] = lists[i].first;
  return codes;
}

constexpr std::array<std::string_view, 18> kCodes = codesOf(kLists);

}  // namespace

const std::array<std::string_view, 18>& languageCodes() { return kCodes; }

const ThemeNameList* themeNames(std::string_view code) {
  for (const auto& [listCode, list] : kLists) {
    if (listCode == code) return &list();
  }
  return nullptr;
}

}  // namespace frk::l10n
