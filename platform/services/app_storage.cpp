/*
 * Carries out file operations on relative names below one root folder. Each operation first passes
 * its name through resolve(), which traces a refusal, and goes to the disk only with the path it
 * returns. Writing, renaming and removing also refuse the root itself, and both ways of writing
 * share writeWith(). Filesystem calls take an error_code, so their failures become return values,
 * mostly with a trace line, instead of exceptions.
 */
#include "platform/services/app_storage.h"

#include <algorithm>
#include <system_error>

#include "platform/loop/trace.h"
#include "platform/services/confined_path.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_sink.h"
#include "platform/services/file_writer.h"

namespace fs = std::filesystem;

namespace frk {

namespace {

// The result is false in every case, so a caller can trace and fail in one return statement.
bool reject(Trace& trace, std::string_view rel, const std::string& why) {
  trace("storage: refused path " + quotedForTrace(rel) + ": " + why);
  return false;
}

}  // namespace

AppStorage::AppStorage(const fs::path& root, const FileWriter& files, Trace& trace) : files_(files), trace_(trace) {
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec) trace_("storage: cannot create " + root.string() + ": " + ec.message());
  // canonical() needs an existing path, so the folder is created first. If that failed, the
  // fallbacks still give root_ a usable absolute form where they can.
  fs::path canon = fs::canonical(root, ec);
  if (ec) canon = fs::weakly_canonical(fs::absolute(root, ec), ec);
  root_ = canon.empty() ? fs::absolute(root, ec) : canon;
}

std::optional<fs::path> AppStorage::resolve(std::string_view rel) const {
  std::string why;
  auto p = confinedPath(root_, rel, &why);
  if (!p) reject(trace_, rel, why);
  return p;
}

bool AppStorage::exists(std::string_view rel) const {
  auto p = resolve(rel);
  std::error_code ec;
  // A refused path and a failed query both read as false; only the refusal is traced.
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
  // The size limit is handed to the reader, and its failures are traced under the relative name.
  auto bytes = readFileBytes(*p, kMaxReadBytes, &error);
  if (!bytes) trace_("storage: cannot read " + quotedForTrace(rel) + ": " + error);
  return bytes;
}

bool AppStorage::writeBytes(std::string_view rel, std::span<const std::uint8_t> bytes) {
  return writeWith(rel, [&](const fs::path& p, std::string* error) { return files_.writeAtomic(p, bytes, error); });
}

std::unique_ptr<FileSink> AppStorage::createFile(std::string_view rel) {
  std::unique_ptr<FileSink> sink;
  // The assignment's result is the success flag, so `sink` stays null whenever writeWith() fails
  // and its return value can be ignored.
  writeWith(rel, [&](const fs::path& p, std::string* error) { return bool(sink = files_.createSink(p, error)); });
  return sink;
}

bool AppStorage::writeWith(std::string_view rel,
                           const std::function<bool(const fs::path&, std::string* error)>& write) {
  auto p = resolve(rel);
  if (!p) return false;
  // Must come before the folders are made: the parent of the root lies outside the storage.
  if (*p == root_) return reject(trace_, rel, "names the storage folder itself");
  std::error_code ec;
  fs::create_directories(p->parent_path(), ec);
  if (ec) {
    trace_("storage: cannot make the folder for " + quotedForTrace(rel) + ": " + ec.message());
    return false;
  }
  std::string error;
  if (!write(*p, &error)) {
    trace_("storage: cannot write " + quotedForTrace(rel) + ": " + error);
    return false;
  }
  return true;
}

bool AppStorage::rename(std::string_view from, std::string_view to) {
  // Both names are resolved before either is tested, so two bad ones leave two trace lines.
  auto a = resolve(from), b = resolve(to);
  if (!a || !b) return false;
  // When both name the root, the line is about `from`.
  if (*a == root_ || *b == root_) return reject(trace_, *a == root_ ? from : to, "names the storage folder itself");
  std::error_code ec;
  fs::rename(*a, *b, ec);
  if (ec) {
    trace_("storage: cannot rename " + quotedForTrace(from) + " to " + quotedForTrace(to) + ": " + ec.message());
    return false;
  }
  return true;
}

bool AppStorage::remove(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  if (*p == root_) return reject(trace_, rel, "names the storage folder itself");
  std::error_code ec;
  // remove_all() reports no error for a missing path, and removes a symlink without following it.
  fs::remove_all(*p, ec);
  if (ec) {
    trace_("storage: cannot remove " + quotedForTrace(rel) + ": " + ec.message());
    return false;
  }
  return true;
}

bool AppStorage::makeDirs(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  // The second test catches a file standing at the path. It writes to the same `ec`, which then
  // picks the message.
  if (ec || !fs::is_directory(*p, ec)) {
    trace_("storage: cannot make folder " + quotedForTrace(rel) +
           (ec ? ": " + ec.message() : ": a file is in the way"));
    return false;
  }
  return true;
}

std::optional<std::string> AppStorage::removeUnlessFolder(std::string_view rel) {
  // The folder it lies in must stay inside; the last step itself is not followed.
  const fs::path path{std::string(rel)};
  const fs::path leaf = path.filename();
  // A trailing slash leaves an empty file name, so "a/b/" is refused here.
  if (leaf.empty() || leaf == "." || leaf == "..")
    return reject(trace_, rel, "names no entry of a folder"), std::nullopt;
  // For "logs/x" only "logs" is resolved and "x" is appended unresolved; a bare name resolves "."
  // and so lies in the root.
  const auto parent = resolve(path.has_parent_path() ? path.parent_path().string() : ".");
  if (!parent) return std::nullopt;
  const fs::path at = *parent / leaf;
  std::error_code ec;
  // symlink_status() looks at the link itself, so a link leading nowhere still counts as existing.
  const fs::file_status st = fs::symlink_status(at, ec);
  if (ec || !fs::exists(st) || fs::is_directory(st)) return std::nullopt;
  const std::string kind = fs::is_symlink(st)        ? "a symbolic link"
                           : fs::is_regular_file(st) ? "a file"
                                                     : "a special file";
  // False without an error means the entry vanished after its status was read.
  if (!fs::remove(at, ec) || ec) {
    trace_("storage: cannot remove " + quotedForTrace(rel) + ": " + (ec ? ec.message() : "it is gone"));
    return std::nullopt;
  }
  return kind;
}

std::optional<std::vector<std::string>> AppStorage::list(std::string_view rel) const {
  auto p = resolve(rel);
  if (!p) return std::nullopt;
  std::error_code ec;
  std::vector<std::string> names;
  // A failed step sets `ec` and ends the loop; the names gathered by then are dropped and nullopt
  // is returned.
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (isUnfinishedWrite(name)) continue;
    names.push_back(std::move(name));
  }
  if (ec) {
    trace_("storage: cannot list " + quotedForTrace(rel) + ": " + ec.message());
    return std::nullopt;
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace frk
