#include "platform/services/confined_path.h"

#include "platform/loop/trace.h"

#include <system_error>

namespace fs = std::filesystem;

namespace frk {

namespace {
std::optional<fs::path> refuse(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return std::nullopt;
}
}  // namespace

bool isInsideFolder(const fs::path& p, const fs::path& root) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q)
    if (q == p.end() || *q != *r) return false;
  return true;
}

std::optional<fs::path> confinedPath(const fs::path& root, std::string_view rel, std::string* why) {
  if (rel.empty()) return refuse(why, "empty");
  if (rel.find('\0') != std::string_view::npos) return refuse(why, "contains a NUL byte");
  if (rel.front() == '/') return refuse(why, "absolute");

  fs::path lexical;
  for (const auto& part : fs::path(std::string(rel))) {
    if (part == "..") return refuse(why, "contains \"..\"");
    if (part.empty() || part == ".") continue;  // "a//b", "a/./b", a trailing "/"
    lexical /= part;
  }

  // Walk down from the root: each existing component is checked where it really leads.
  fs::path real = root;
  std::error_code ec;
  for (const auto& part : lexical) {
    const fs::path next = real / part;
    const fs::file_status st = fs::symlink_status(next, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return refuse(why, "cannot be inspected: " + ec.message());
    if (!fs::exists(st)) break;
    if (fs::is_symlink(st)) {
      real = fs::canonical(next, ec);
      if (ec) return refuse(why, "a symlink along it cannot be resolved");
      if (!isInsideFolder(real, root)) return refuse(why, "a symlink along it leads outside");
    } else {
      real = next;
    }
  }
  // Joining an empty path would append a separator, and "root/" must still compare equal to the root.
  return lexical.empty() ? root : root / lexical;
}

}  // namespace frk
