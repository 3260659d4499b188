#pragma once
// The rows of the maker's promoted apps as the settings hold them: objects with a string "icon" (a file
// of the assets' moreApp/ folder), "title" and "link".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/shell_state.h"

namespace frk::shell {

inline constexpr const char* kPromotedIcon = "icon";
inline constexpr const char* kPromotedTitle = "title";
inline constexpr const char* kPromotedLink = "link";

// What is wrong with `rows`, or "" when nothing is: an array of objects with exactly the three string
// fields, each icon a relative path of plain names (no "..", not absolute).
std::string promotedAppsProblem(const nlohmann::json& rows);

// The rows as the dialog uses them; a row `promotedAppsProblem` would refuse is left out.
std::vector<PromotedApp> promotedAppsFrom(const nlohmann::json& rows);

}  // namespace frk::shell
