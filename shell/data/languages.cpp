/*
 * Checks the language table while compiling, and copies its codes into one list that
 * languageCodes() hands out by reference.
 */
#include "shell/data/languages.h"

namespace frk::l10n {
namespace {

constexpr bool rowsInEnumOrderWithDistinctPickerPlaces() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // languageRow() indexes the table by enum value, so row i must belong to enumerator i.
    if (static_cast<std::size_t>(kLanguages[i].lang) != i) return false;
    const LanguageRow& a = kLanguages[i];
    // Label and place come together or not at all: zh-CN has an empty label and place 0.
    if (a.pickerLabel.empty() != (a.pickerPlace == 0)) return false;
    // A language's texts come from one that has its own.
    if (languageRow(a.textsFrom).textsFrom != a.textsFrom) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kLanguages[j].code == a.code) return false;
      // Place 0 is exempt because several unoffered languages may share it.
      if (a.pickerPlace != 0 && kLanguages[j].pickerPlace == a.pickerPlace) return false;
    }
  }
  return true;
}
static_assert(rowsInEnumOrderWithDistinctPickerPlaces());

constexpr std::array<std::string_view, kLanguageCount> kCodes = [] {
  std::array<std::string_view, kLanguageCount> codes{};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) codes[i] = kLanguages[i].code;
  return codes;
}();

}  // namespace

const std::array<std::string_view, kLanguageCount>& languageCodes() { return kCodes; }

}  // namespace frk::l10n
