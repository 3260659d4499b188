#pragma once
// The texts of the cross-promotion and exit dialogs, by language code.

#include <string_view>

#include "shell/data/languages.h"

namespace frk::l10n {

struct ExitTexts {
  std::string_view question, no, yes;
};

// The "More Apps" tag; "More Apps" for a code outside the language table.
std::string_view moreAppsTag(std::string_view code);
// The exit dialog's question and labels; the English ones for a code outside the language table.
ExitTexts exitTexts(std::string_view code);

}  // namespace frk::l10n
