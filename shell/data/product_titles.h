#pragma once
// The app's own title in each language, as the cross-promotion dialog's title block shows it.

#include <string_view>

namespace frk::l10n {

// The title in the code's own language; English for any code without one.
std::string_view productTitle(std::string_view code);

}  // namespace frk::l10n
