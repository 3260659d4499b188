// Which folder may include which: the arrows of the layer table in docs/guide.md ("Layers"), checked
// at every #include "..." of the source tree. A link error catches an include that points up a layer
// only where the library it needs is missing from the link; this names the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frk {
namespace {

namespace fs = std::filesystem;

using Folders = std::vector<std::string_view>;

Folders operator+(Folders a, const Folders& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A layer: its folder, and the folders it may include besides its own (all of them when `any`).
struct Layer {
  std::string_view folder;
  Folders includes;
  bool any = false;
};

const std::vector<Layer>& layerTable() {
  // display, events and loop form the core every other platform part stands on. render, movie, input,
  // services and net stand side by side on it (movie writes its files with the services' atomic file
  // write); backend sits on top.
  static const Folders core = {"platform/display", "platform/events", "platform/loop"};
  static const Folders parts = {"platform/render", "platform/movie", "platform/input", "platform/services",
                                "platform/net"};
  static const Folders platform = core + parts + Folders{"platform/backend"};
  // app -> shell -> (packs, ads) -> theme_runtime -> platform; each of them may also read themes.
  static const Folders app = Folders{"app", "shell", "packs", "theme_runtime", "ads", "themes"} + platform;
  static const std::vector<Layer> table = {
      {"app", app},
      {"shell", Folders{"packs", "theme_runtime", "ads", "themes"} + platform},
      {"packs", Folders{"theme_runtime", "themes"} + platform},
      {"ads", Folders{"theme_runtime", "themes"} + platform},
      {"theme_runtime", Folders{"themes"} + platform},
      {"themes", {}},  // data only: nothing but itself
      {"platform/display", core},
      {"platform/events", core},
      {"platform/loop", core},
      {"platform/render", core},
      {"platform/input", core},
      {"platform/services", core},
      {"platform/net", core},
      {"platform/movie", core + Folders{"platform/services"}},
      {"platform/backend", core + parts},
      {"tools", app},  // may read any table of the app; nothing of the app includes tools/
      {"tests", {}, true},
      {"bench", {}, true},
  };
  return table;
}

bool inFolder(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The layer `path` (relative to the source root) lies in: the innermost folder of the table holding it.
const Layer* layerOf(std::string_view path) {
  const Layer* found = nullptr;
  for (const Layer& l : layerTable())
    if (inFolder(path, l.folder) && (!found || l.folder.size() > found->folder.size())) found = &l;
  return found;
}

// Empty when the file `from` may include the file `to`; otherwise the arrow it would draw, by layer.
std::string forbiddenArrow(std::string_view from, std::string_view to) {
  const Layer* a = layerOf(from);
  const Layer* b = layerOf(to);
  const std::string fromName = a ? std::string(a->folder) : "(no layer) " + std::string(from);
  const std::string toName = b ? std::string(b->folder) : "(no layer) " + std::string(to);
  if (a && (a->any || (b && (a == b || std::ranges::find(a->includes, b->folder) != a->includes.end())))) return {};
  return fromName + " -> " + toName;
}

struct ArrowCase {
  const char* from;
  const char* to;
  bool allowed;
};

class IncludeArrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(IncludeArrow, FollowsTheGuide) {
  const ArrowCase& c = GetParam();
  const std::string arrow = forbiddenArrow(c.from, c.to);
  EXPECT_EQ(arrow.empty(), c.allowed) << c.from << " including " << c.to << ": " << arrow;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeArrow,
                         ::testing::Values(
                             // Down the chain, and within a folder and its subfolders.
                             ArrowCase{"app/runtime.cpp", "shell/app_shell.h", true},
                             ArrowCase{"shell/home_grid.cpp", "packs/pack_table.h", true},
                             ArrowCase{"shell/data/dialog_texts.cpp", "shell/data/language_texts.h", true},
                             ArrowCase{"shell/controls/drop_down.cpp", "shell/dialog_helpers.h", true},
                             ArrowCase{"packs/rigging_session.cpp", "theme_runtime/dressup_core.h", true},
                             ArrowCase{"theme_runtime/dressup_document.cpp", "themes/theme_row.h", true},
                             ArrowCase{"ads/ads_wrapper.cpp", "platform/display/stage.h", true},
                             ArrowCase{"platform/backend/sdl_window.cpp", "platform/render/renderer.h", true},
                             ArrowCase{"platform/movie/movie_writer.cpp", "platform/services/file_bytes.h", true},
                             ArrowCase{"platform/render/renderer.cpp", "platform/loop/event_loop.h", true},
                             ArrowCase{"platform/display/display_object.cpp", "platform/events/event_dispatcher.h",
                                       true},
                             ArrowCase{"tools/artgen/main.cpp", "shell/shell_art_names.h", true},
                             ArrowCase{"tests/platform/render/cull_test.cpp", "tools/artkit/text.h", true},
                             ArrowCase{"bench/app.cpp", "app/runtime.h", true},
                             // Up a layer, across one, or out of the app into tools/.
                             ArrowCase{"platform/display/text_field.cpp", "platform/render/text_layout.h", false},
                             ArrowCase{"platform/render/renderer.cpp", "platform/backend/app_feed.h", false},
                             ArrowCase{"platform/services/gallery.cpp", "platform/movie/movie.h", false},
                             ArrowCase{"platform/net/http_client.cpp", "themes/theme_row.h", false},
                             ArrowCase{"themes/column_rows.cpp", "platform/display/clip.h", false},
                             ArrowCase{"themes/theme_row.h", "theme_runtime/dressup_core.h", false},
                             ArrowCase{"theme_runtime/dressup_core.cpp", "packs/pack_table.h", false},
                             ArrowCase{"packs/pack_installer.cpp", "ads/ads_wrapper.h", false},
                             ArrowCase{"ads/ads_wrapper.cpp", "shell/app_shell.h", false},
                             ArrowCase{"shell/app_shell.cpp", "app/runtime.h", false},
                             ArrowCase{"app/main.cpp", "tools/artkit/text.h", false},
                             ArrowCase{"platform/movie/movie.cpp", "tests/platform/movie/movie_samples.h", false},
                             ArrowCase{"tools/artgen/main.cpp", "tests/support/scratch_dir.h", false},
                             ArrowCase{"docs/example.cpp", "platform/display/clip.h", false}));

// Where a quoted include points: beside the including file first, then from the source root, as the
// compiler looks. Empty for a header outside the tree.
std::string resolve(const fs::path& root, const fs::path& file, const std::string& target) {
  for (const fs::path& base : {file.parent_path(), root}) {
    const fs::path p = (base / target).lexically_normal();
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) continue;
    const std::string rel = p.lexically_relative(root).generic_string();
    return rel.starts_with("..") ? std::string() : rel;
  }
  return {};
}

// The target of a `#include "..."` line; a plain scan rather than std::regex, whose inlined code GCC 12
// misreads under the sanitizers' flags.
std::optional<std::string> quotedInclude(std::string_view line) {
  auto skipSpace = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpace();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpace();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skipSpace();
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  const auto end = line.find('"');
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  return std::string(line.substr(0, end));
}

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inc";
}

TEST(IncludeLayers, EveryIncludeOfTheTreeFollowsAnArrow) {
  const fs::path root = fs::path(FRK_SOURCE_DIR).lexically_normal();
  std::vector<std::string> faults;
  std::size_t includes = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    // Build trees and hidden folders (git, CI) hold no sources of ours.
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !isSource(it->path())) continue;
    const std::string file = it->path().lexically_relative(root).generic_string();
    if (!layerOf(file)) {
      faults.push_back(file + ": lies in no layer of docs/guide.md");
      continue;
    }
    std::ifstream in(it->path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const auto included = quotedInclude(line);
      if (!included) continue;
      const std::string target = resolve(root, it->path(), *included);
      if (target.empty()) continue;
      ++includes;
      if (const std::string arrow = forbiddenArrow(file, target); !arrow.empty())
        faults.push_back(file + ":" + std::to_string(n) + ": #include \"" + *included + "\" draws " + arrow +
                         ", which docs/guide.md does not allow");
    }
  }
  EXPECT_GT(includes, 0u) << "no includes found under " << root;
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "includes against the layer table:" << all;
}

}  // namespace
}  // namespace frk
