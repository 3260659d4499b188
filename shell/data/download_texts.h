#pragma once
// The texts of a pack download, by language code.

#include <string_view>

namespace frk::l10n {

// The progress bar's caption, "Downloading..." in the code's language; English for a code outside the
// language table.
std::string_view downloadingText(std::string_view code);

}  // namespace frk::l10n
