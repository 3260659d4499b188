/*
 * Joins an endpoint with a path and checks a digest's form.
 */
#include "packs/download_settings.h"

#include <algorithm>
#include <cctype>

namespace frk::packs {

std::string counterUrl(const std::string& endpoint, const char* path) {
  // "host//" with "/x" gives "host/x"; the path must bring its own slash.
  std::string base = endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

bool isSha256Hex(const std::string& text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace frk::packs
