#pragma once
// The layout of the data folder a run writes into: where each output lives, and the check made before
// anything is written that the folder is one and that none of its outputs leads outside it.

#include <filesystem>
#include <string>

namespace frk::app::data_folder {

inline constexpr const char* kLog = "log";
inline constexpr const char* kStorage = "storage";
inline constexpr const char* kStores = "stores";
inline constexpr const char* kGallery = "gallery";
inline constexpr const char* kTraceLog = "log/trace.log";
inline constexpr const char* kUrlsLog = "log/urls.log";
inline constexpr const char* kAnalyticsLog = "log/analytics.jsonl";
inline constexpr const char* kAdsLog = "log/ads.jsonl";

// Makes `dir` when it is missing; false with the reason in `error` when it is something else than a
// folder, or when one of the outputs above is (or lies under) a symlink that leads out of it.
bool check(const std::filesystem::path& dir, std::string& error);

}  // namespace frk::app::data_folder
