/*
 * Creates the data folder if needed, resolves its real path and tests each listed output against
 * it, stopping at the first that is refused.
 */
#include "app/data_folder.h"

#include <system_error>

#include "platform/services/confined_path.h"

namespace frk::app::data_folder {

bool check(const std::filesystem::path& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    error = "the data folder " + dir.string() + " is not a folder";
    return false;
  }
  fs::create_directories(dir, ec);
  // This call's result replaces that of create_directories in ec; a folder that could not be made
  // fails here, since canonical needs an existing path.
  const fs::path root = fs::canonical(dir, ec);
  if (ec) {
    error = "cannot use the data folder " + dir.string() + ": " + ec.message();
    return false;
  }
  for (const char* output : {kLog, kStorage, kStores, kGallery, kTraceLog, kUrlsLog, kAnalyticsLog, kAdsLog}) {
    std::string why;
    if (!confinedPath(root, output, &why)) {
      error = "the data folder's " + std::string(output) + " is refused: " + why;
      return false;
    }
  }
  return true;
}

}  // namespace frk::app::data_folder
