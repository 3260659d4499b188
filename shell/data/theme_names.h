#pragma once
// Theme display names per language, index for index with catalogue::themeIds().

#include <array>
#include <string_view>

#include "shell/data/theme_catalogue.h"

namespace frk::l10n {

// The 18 codes with names, in this order: "en","fr","ko","es","zh","zh-CN","ja","de","it","pt","da",
// "fi","nl","no","sv","zh-TW","tr","ru".
const std::array<std::string_view, 18>& languageCodes();

// The 112 display names for a code (compared exactly, case-sensitive), nullptr for any other code;
// choosing a fallback language is the caller's business.
const std::array<std::string_view, catalogue::kThemeCount>* themeNames(std::string_view code);

}  // namespace frk::l10n
