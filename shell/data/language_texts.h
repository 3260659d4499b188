#pragma once
// A text shown in every language, as a table keyed by language: one row per language with a text of its
// own. A language without a row shows the text of the language its row in kLanguages names under
// `textsFrom`; a code outside kLanguages shows English. `coversEveryLanguage` is meant for a
// static_assert next to each table, so that a language left out is a build error, not an English label.

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/data/languages.h"

namespace frk::l10n {

template <class T>
struct Localised {
  Lang lang;
  T text;
};

template <class T, std::size_t N>
using LanguageTable = std::array<Localised<T>, N>;

template <class T, std::size_t N>
constexpr const T* ownText(const LanguageTable<T, N>& table, Lang lang) {
  for (const auto& row : table)
    if (row.lang == lang) return &row.text;
  return nullptr;
}

// The language's own text, else the one of the language it takes its texts from; nullptr without either.
template <class T, std::size_t N>
constexpr const T* textOf(const LanguageTable<T, N>& table, Lang lang) {
  if (const T* own = ownText(table, lang)) return own;
  return ownText(table, languageRow(lang).textsFrom);
}

// Every language finds a text, no language has two rows, and English has its own.
template <class T, std::size_t N>
constexpr bool coversEveryLanguage(const LanguageTable<T, N>& table) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (table[i].lang == table[j].lang) return false;
  for (const auto& row : kLanguages)
    if (!textOf(table, row.lang)) return false;
  return ownText(table, kFallbackLanguage) != nullptr;
}

// The text for a device's language code; English for a code outside the language table.
template <class T, std::size_t N>
constexpr const T& textFor(const LanguageTable<T, N>& table, std::string_view code) {
  const LanguageRow* row = languageOf(code);
  const T* text = row ? textOf(table, row->lang) : nullptr;
  return text ? *text : *ownText(table, kFallbackLanguage);
}

}  // namespace frk::l10n
