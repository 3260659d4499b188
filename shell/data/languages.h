#pragma once
// The languages the app has texts in, one row each with what the language needs: the kind of font its
// texts are drawn with, where its texts come from when a table has none of its own, and its entry in the
// language picker. Tables of texts shown in every language are keyed by these languages
// (language_texts.h).

#include <array>
#include <cstddef>
#include <string_view>

namespace frk::l10n {

enum class Lang { en, fr, ko, es, zh, zhCN, ja, de, it, pt, da, fi, nl, no, sv, zhTW, tr, ru };
inline constexpr std::size_t kLanguageCount = 18;

// Embedded: the art's own font. Device: the device's fonts; the embedded font has no glyphs for them.
enum class FontKind { Embedded, Device };

struct LanguageRow {
  Lang lang;
  std::string_view code;  // as the device reports it, compared exactly (case-sensitive)
  FontKind font;
  Lang textsFrom;                // whose texts it shows where a table has no row of its own (itself: none)
  std::string_view pickerLabel;  // its entry in the language picker; empty: not offered there
  int pickerPlace;               // the entry's place in the picker, from 1; 0 when not offered
};

inline constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {Lang::en, "en", FontKind::Embedded, Lang::en, "English", 1},
    {Lang::fr, "fr", FontKind::Embedded, Lang::fr, "French", 6},
    {Lang::ko, "ko", FontKind::Device, Lang::ko, "Korean", 5},
    {Lang::es, "es", FontKind::Embedded, Lang::es, "Spanish", 2},
    {Lang::zh, "zh", FontKind::Device, Lang::zh, "Simplified Chinese", 3},
    // Mainland China reads the Simplified Chinese texts.
    {Lang::zhCN, "zh-CN", FontKind::Device, Lang::zh, "", 0},
    {Lang::ja, "ja", FontKind::Device, Lang::ja, "Japanese", 4},
    {Lang::de, "de", FontKind::Embedded, Lang::de, "German", 7},
    {Lang::it, "it", FontKind::Embedded, Lang::it, "Italian", 8},
    {Lang::pt, "pt", FontKind::Embedded, Lang::pt, "Portuguese", 9},
    {Lang::da, "da", FontKind::Embedded, Lang::da, "Danish", 10},
    {Lang::fi, "fi", FontKind::Embedded, Lang::fi, "Finnish", 11},
    {Lang::nl, "nl", FontKind::Embedded, Lang::nl, "Dutch", 12},
    {Lang::no, "no", FontKind::Embedded, Lang::no, "Norwegian", 13},
    {Lang::sv, "sv", FontKind::Embedded, Lang::sv, "Swedish", 14},
    {Lang::zhTW, "zh-TW", FontKind::Device, Lang::zhTW, "Chinese(TR)", 15},
    {Lang::tr, "tr", FontKind::Embedded, Lang::tr, "Turkish", 16},
    {Lang::ru, "ru", FontKind::Device, Lang::ru, "Russian", 17},
}};

// What every code outside the table shows.
inline constexpr Lang kFallbackLanguage = Lang::en;

constexpr const LanguageRow& languageRow(Lang lang) { return kLanguages[static_cast<std::size_t>(lang)]; }

// The row of a code; nullptr for a code outside the table.
constexpr const LanguageRow* languageOf(std::string_view code) {
  for (const auto& row : kLanguages)
    if (row.code == code) return &row;
  return nullptr;
}

// The 18 codes in table order: "en","fr","ko","es","zh","zh-CN","ja","de","it","pt","da","fi","nl","no",
// "sv","zh-TW","tr","ru".
const std::array<std::string_view, kLanguageCount>& languageCodes();

// The code's texts are drawn with the device's fonts; false for a code outside the table.
constexpr bool isSystemFontLanguage(std::string_view code) {
  const LanguageRow* row = languageOf(code);
  return row && row->font == FontKind::Device;
}

}  // namespace frk::l10n
