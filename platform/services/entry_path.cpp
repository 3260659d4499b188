#include "platform/services/entry_path.h"

#include <algorithm>
#include <vector>

namespace frk {

namespace {

// The steps of a relative path with "/" between them, "." and ".." resolved; nullopt when it is
// absolute, holds a backslash or a NUL byte, or climbs above the top.
std::optional<std::vector<std::string_view>> steps(std::string_view path) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, slash - start);
    if (step == "..") {
      if (out.empty()) return std::nullopt;
      out.pop_back();
    } else if (!step.empty() && step != ".") {
      out.push_back(step);
    }
    start = slash + 1;
  }
  return out;
}

}  // namespace

std::optional<std::string> entryPathInside(std::string_view name, std::string_view folder) {
  const auto base = steps(folder);
  const auto entry = steps(name);
  if (!base || base->empty() || !entry || entry->size() <= base->size()) return std::nullopt;
  for (std::size_t i = 0; i < base->size(); ++i)
    if ((*entry)[i] != (*base)[i]) return std::nullopt;
  std::string out;
  for (const std::string_view s : *entry) {
    if (!out.empty()) out += '/';
    out += s;
  }
  return out;
}

}  // namespace frk
