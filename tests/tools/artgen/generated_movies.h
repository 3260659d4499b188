#pragma once
// The generated movie of a built-in row or of a rigged pack theme, loaded as art alone; and what the
// art says of itself: which kind of thing an item or a button's face shows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "packs/pack_table.h"
#include "packs/rigging_table.h"
#include "platform/display/shape.h"
#include "platform/display/text_measurer.h"
#include "platform/loop/trace.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_file.h"
#include "tests/support/installed_packs.h"
#include "themes/theme_row.h"

namespace frk::movies_test {

inline std::string moviePath(const theme::ThemeRow& row) {
  // The first pack's movies come in its archive, the others with the app.
  if (const auto path = packs_test::installedMovie(row.themeId); !path.empty()) return path.string();
  return std::string(FRK_ASSETS_DIR) + "/movies/" + row.movieFile + kMovieExtension;
}

inline std::string moviePath(const packs::RigTable& t) { return packs_test::installedMovie(t.themeId).string(); }

struct GeneratedMovie {
  explicit GeneratedMovie(const std::string& path) {
    std::string error;
    movie = loadMovieFile(path, {registry, TextMeasurer::rough(), trace}, &error);
    if (!movie) {
      ADD_FAILURE() << path << ": " << error;
      return;
    }
    root = movie->root();
    zoomall = root->child<Container>("zoomall");
  }
  LogicRegistry registry;  // none: art only
  Trace trace;
  std::shared_ptr<Movie> movie;
  ClipPtr root;
  ContainerPtr zoomall;
};

// The kind an item clip's art shows ("bottom/skirt"), from the name of its art layer; nullopt for a
// clip without art (a blank).
inline std::optional<std::string> kindOf(const DisplayObject& item) {
  const auto* c = dynamic_cast<const Container*>(&item);
  if (!c) return std::nullopt;
  for (const auto& child : c->children())
    if (child->name().starts_with("art:")) return child->name().substr(4);
  return std::nullopt;
}

// The kind a category button's face shows: the item drawn in its icon.
inline std::optional<std::string> faceKindOf(const DisplayObject& button) {
  const auto* b = dynamic_cast<const Container*>(&button);
  const auto icon = b ? b->child<Container>("icon") : nullptr;
  if (!icon || icon->numChildren() == 0) return std::nullopt;
  return kindOf(*icon->childAt(0));
}

}  // namespace frk::movies_test
