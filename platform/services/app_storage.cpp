#include "platform/services/app_storage.h"

#include <algorithm>
#include <system_error>

#include "platform/loop/trace.h"
#include "platform/services/file_bytes.h"

namespace fs = std::filesystem;

namespace frk {

namespace {

// Printable in a trace line whatever the caller passed.
std::string shown(std::string_view rel) { return quotedForTrace(rel); }

bool isInside(const fs::path& p, const fs::path& root) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q)
    if (q == p.end() || *q != *r) return false;
  return true;
}

bool reject(std::string_view rel, const char* why) {
  trace("storage: refused path " + shown(rel) + ": " + why);
  return false;
}

}  // namespace

AppStorage::AppStorage(fs::path root) {
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec) trace("storage: cannot create " + root.string() + ": " + ec.message());
  fs::path canon = fs::canonical(root, ec);
  if (ec) canon = fs::weakly_canonical(fs::absolute(root, ec), ec);
  root_ = canon.empty() ? fs::absolute(root, ec) : canon;
}

std::optional<fs::path> AppStorage::resolve(std::string_view rel) const {
  if (rel.empty()) return reject(rel, "empty"), std::nullopt;
  if (rel.find('\0') != std::string_view::npos) return reject(rel, "contains a NUL byte"), std::nullopt;
  if (rel.front() == '/') return reject(rel, "absolute"), std::nullopt;

  fs::path lexical;
  for (const auto& part : fs::path(std::string(rel))) {
    if (part == "..") return reject(rel, "contains \"..\""), std::nullopt;
    if (part.empty() || part == ".") continue;  // "a//b", "a/./b", a trailing "/"
    lexical /= part;
  }

  // Walk down from the root: each existing component is checked where it really leads, so a symlink
  // (dangling ones included) cannot carry a later write outside; what does not exist yet has no links.
  fs::path real = root_;
  std::error_code ec;
  for (const auto& part : lexical) {
    const fs::path next = real / part;
    const fs::file_status st = fs::symlink_status(next, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      trace("storage: cannot inspect " + shown(rel) + ": " + ec.message());
      return std::nullopt;
    }
    if (!fs::exists(st)) break;
    if (fs::is_symlink(st)) {
      real = fs::canonical(next, ec);
      if (ec) return reject(rel, "a symlink along it cannot be resolved"), std::nullopt;
      if (!isInside(real, root_)) return reject(rel, "a symlink along it leads outside"), std::nullopt;
    } else {
      real = next;
    }
  }
  // Joining an empty path would append a separator, and "root/" must still compare equal to the root.
  return lexical.empty() ? root_ : root_ / lexical;
}

bool AppStorage::exists(std::string_view rel) const {
  auto p = resolve(rel);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

bool AppStorage::isDirectory(std::string_view rel) const {
  auto p = resolve(rel);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

std::optional<std::vector<std::uint8_t>> AppStorage::readBytes(std::string_view rel) const {
  auto p = resolve(rel);
  if (!p) return std::nullopt;
  std::string error;
  auto bytes = readFileBytes(*p, kMaxReadBytes, &error);
  if (!bytes) trace("storage: cannot read " + shown(rel) + ": " + error);
  return bytes;
}

bool AppStorage::writeBytes(std::string_view rel, std::span<const std::uint8_t> bytes) {
  return writeWith(rel, [&](const fs::path& p, std::string* error) { return writeFileAtomic(p, bytes, error); });
}

bool AppStorage::writeNew(std::string_view rel, std::span<const std::uint8_t> bytes) {
  return writeWith(rel, [&](const fs::path& p, std::string* error) { return writeFileNew(p, bytes, error); });
}

bool AppStorage::writeWith(std::string_view rel,
                           const std::function<bool(const fs::path&, std::string* error)>& write) {
  auto p = resolve(rel);
  if (!p) return false;
  if (*p == root_) return reject(rel, "names the storage folder itself");
  std::error_code ec;
  fs::create_directories(p->parent_path(), ec);
  if (ec) {
    trace("storage: cannot make the folder for " + shown(rel) + ": " + ec.message());
    return false;
  }
  std::string error;
  if (!write(*p, &error)) {
    trace("storage: cannot write " + shown(rel) + ": " + error);
    return false;
  }
  return true;
}

bool AppStorage::sync(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  std::string error;
  if (!syncFile(*p, &error)) {
    trace("storage: cannot flush " + shown(rel) + ": " + error);
    return false;
  }
  return true;
}

bool AppStorage::rename(std::string_view from, std::string_view to) {
  auto a = resolve(from), b = resolve(to);
  if (!a || !b) return false;
  if (*a == root_ || *b == root_) return reject(*a == root_ ? from : to, "names the storage folder itself");
  std::error_code ec;
  fs::rename(*a, *b, ec);
  if (ec) {
    trace("storage: cannot rename " + shown(from) + " to " + shown(to) + ": " + ec.message());
    return false;
  }
  return true;
}

bool AppStorage::remove(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  if (*p == root_) return reject(rel, "names the storage folder itself");
  std::error_code ec;
  fs::remove_all(*p, ec);
  if (ec) {
    trace("storage: cannot remove " + shown(rel) + ": " + ec.message());
    return false;
  }
  return true;
}

bool AppStorage::makeDirs(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  if (ec || !fs::is_directory(*p, ec)) {
    trace("storage: cannot make folder " + shown(rel) + (ec ? ": " + ec.message() : ": a file is in the way"));
    return false;
  }
  return true;
}

std::optional<std::vector<std::string>> AppStorage::list(std::string_view rel) const {
  auto p = resolve(rel);
  if (!p) return std::nullopt;
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.starts_with('.') && name.find(".tmp-") != std::string::npos) continue;
    names.push_back(std::move(name));
  }
  if (ec) {
    trace("storage: cannot list " + shown(rel) + ": " + ec.message());
    return std::nullopt;
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace frk
