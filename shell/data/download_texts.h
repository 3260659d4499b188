#pragma once
// The texts of a pack download, by language code.

#include <string_view>

namespace frk::l10n {

struct DownloadTexts {
  std::string_view question, no, yes;            // the download alert
  std::string_view caption;                      // the progress bar's
  std::string_view checking, noNetwork, failed;  // the status line's
};

// The texts in the code's language; the English ones for a code outside the language table.
const DownloadTexts& downloadTexts(std::string_view code);
// The progress bar's caption, "Downloading..." in the code's language.
std::string_view downloadingText(std::string_view code);

}  // namespace frk::l10n
