#pragma once
// The texts of the cross-promotion and exit dialogs, by language code.

#include <string>
#include <string_view>

namespace frk::shell {

// Codes whose dialog texts are drawn with the device's fonts (the embedded font has no glyphs for them).
bool isSystemFontLanguage(std::string_view code);

struct ExitTexts {
  std::string_view question, no, yes;
};

// The "More Apps" tag; "More Apps" for a code outside the table.
std::string_view moreAppsTag(std::string_view code);
// The exit dialog's question and labels; the English row for a code outside the table.
ExitTexts exitTexts(std::string_view code);

}  // namespace frk::shell
