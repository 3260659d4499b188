/*
 * Checks the promoted-app rows, turns the good ones into structs and reads their icons. rowProblem
 * is the single rule behind both the reported problem and the filtering, so the two cannot
 * disagree.
 */
#include "shell/promoted_apps.h"

#include "platform/services/confined_path.h"
#include "platform/services/file_bytes.h"
#include "platform/services/png_codec.h"

namespace frk::shell {

namespace {

// Judges the text alone, part by part. "a/b.png" yields "a" and "b.png" and passes; "a//b" and
// "a/" fail on an empty part, "../b" on its first.
bool plainRelativePath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\0') != std::string::npos) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t slash = p.find('/', from);
    const std::string part = p.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

std::string rowProblem(const nlohmann::json& row) {
  if (!row.is_object()) return std::string("expected an object, got ") + row.type_name();
  for (const auto& [field, value] : row.items())
    if (field != kPromotedIcon && field != kPromotedTitle && field != kPromotedLink)
      return "unknown field \"" + field + "\"";
  for (const char* field : {kPromotedIcon, kPromotedTitle, kPromotedLink}) {
    const auto it = row.find(field);
    if (it == row.end()) return std::string("no \"") + field + "\"";
    if (!it->is_string()) return std::string(field) + ": expected a string, got " + it->type_name();
  }
  // Has to follow the loop above: only then is the icon known to exist and to be a string, which
  // row[...] on a const object and get both need.
  if (!plainRelativePath(row[kPromotedIcon].get<std::string>()))
    return "icon: must name a file inside the icon folder (no \"..\", not absolute)";
  return {};
}

}  // namespace

std::string promotedAppsProblem(const nlohmann::json& rows) {
  if (!rows.is_array()) return std::string("expected an array, got ") + rows.type_name();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (const std::string problem = rowProblem(rows[i]); !problem.empty())
      return "[" + std::to_string(i) + "] " + problem;
  return {};
}

// A bad row costs only itself; the rest keep their order. Anything but an array gives an empty
// list.
std::vector<PromotedApp> promotedAppsFrom(const nlohmann::json& rows) {
  std::vector<PromotedApp> out;
  if (!rows.is_array()) return out;
  for (const auto& row : rows)
    if (rowProblem(row).empty())
      out.push_back({row[kPromotedIcon].get<std::string>(), row[kPromotedTitle].get<std::string>(),
                     row[kPromotedLink].get<std::string>()});
  return out;
}

BitmapDataPtr readPromotedIcon(const std::filesystem::path& folder, const std::string& file, Trace& trace,
                               std::string& why) {
  std::error_code ec;
  // Resolves symlinks in the folder's own path first, so that the file is confined to the real
  // directory. A folder that does not exist ends here.
  const auto root = std::filesystem::canonical(folder, ec);
  if (ec) {
    why = "no icon folder " + folder.string();
    return nullptr;
  }
  const auto path = confinedPath(root, file, &why);
  if (!path) return nullptr;
  // The byte limit, 1048576, applies before decoding, the limit on the sides during it.
  const auto bytes = readFileBytes(*path, kMaxIconBytes, &why);
  if (!bytes) return nullptr;
  BitmapDataPtr bitmap = decodePng(*bytes, trace, kMaxIconSide);
  if (!bitmap) why = "not a PNG of at most " + std::to_string(kMaxIconSide) + " pixels a side";
  return bitmap;
}

}  // namespace frk::shell
