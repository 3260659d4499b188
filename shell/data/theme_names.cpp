/*
 * Turns a language code into its list of theme names: the code finds a language, the language
 * finds a getter, and calling the getter yields the array.
 */
#include "shell/data/theme_names.h"

#include "shell/data/language_texts.h"
#include "shell/data/theme_catalogue.h"
#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

using ListFn = const ThemeNameList& (*)();

// clang-format off
constexpr auto kLists = std::to_array<Localised<ListFn>>({
    {Lang::en, catalogue::englishNames},  // the catalogue's own
    {Lang::fr, themeNamesFr}, {Lang::ko, themeNamesKo}, {Lang::es, themeNamesEs}, {Lang::zh, themeNamesZh},
    {Lang::ja, themeNamesJa}, {Lang::de, themeNamesDe}, {Lang::it, themeNamesIt}, {Lang::pt, themeNamesPt},
    {Lang::da, themeNamesDa}, {Lang::fi, themeNamesFi}, {Lang::nl, themeNamesNl}, {Lang::no, themeNamesNo},
    {Lang::sv, themeNamesSv}, {Lang::zhTW, themeNamesZhTw}, {Lang::tr, themeNamesTr}, {Lang::ru, themeNamesRu},
});
// clang-format on
static_assert(coversEveryLanguage(kLists));

}  // namespace

const ThemeNameList* themeNames(std::string_view code) {
  const LanguageRow* row = languageOf(code);
  if (!row) return nullptr;
  // textOf() can't return null here, because the assertion above covers every language. For
  // "zh-CN", which has no list, it moves on to zh, so themeNamesZh() is called.
  return &(*textOf(kLists, row->lang))();
}

}  // namespace frk::l10n
