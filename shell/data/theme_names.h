#pragma once
// Theme display names per language, index for index with catalogue::themeIds().

#include <array>
#include <string_view>

#include "shell/data/languages.h"
#include "shell/data/theme_catalogue.h"

namespace frk::l10n {

// The 112 display names for a code of the language table (compared exactly, case-sensitive), nullptr for
// any other code; choosing a fallback language is the caller's business.
const std::array<std::string_view, catalogue::kThemeCount>* themeNames(std::string_view code);

}  // namespace frk::l10n
