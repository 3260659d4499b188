#pragma once
// The rows of the maker's promoted apps as the settings hold them: objects with a string "icon" (a file
// of the assets' moreApp/ folder), "title" and "link".

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/bitmap_data.h"
#include "platform/loop/trace.h"
#include "shell/shell_art_names.h"

namespace frk::shell {

// One promoted app: its icon file in moreApp/, its title (the same in every language) and store link.
struct PromotedApp {
  std::string icon;
  std::string title;
  std::string link;
};

// What an icon of the assets' names::kPromoIconFolder may be at most.
inline constexpr std::size_t kMaxIconBytes = std::size_t(1) << 20;
inline constexpr int kMaxIconSide = 1024;

inline constexpr const char* kPromotedIcon = "icon";
inline constexpr const char* kPromotedTitle = "title";
inline constexpr const char* kPromotedLink = "link";

// What is wrong with `rows`, or "" when nothing is: an array of objects with exactly the three string
// fields, each icon a relative path of plain names (no "..", not absolute).
std::string promotedAppsProblem(const nlohmann::json& rows);

// The rows as the dialog uses them; a row `promotedAppsProblem` would refuse is left out.
std::vector<PromotedApp> promotedAppsFrom(const nlohmann::json& rows);

// The icon `file` of `folder`: only a regular file inside it (no "..", no symlink leading out) of at most
// kMaxIconBytes, a PNG of at most kMaxIconSide pixels a side. Null with the reason in `why` otherwise.
// Safe on a worker thread.
BitmapDataPtr readPromotedIcon(const std::filesystem::path& folder, const std::string& file, Trace& trace,
                               std::string& why);

}  // namespace frk::shell
