// The theme movies: one per theme row, built from the row itself so that every name the runtime looks
// up (items, buttons, controls) is there, spelt as the row spells it.
#include <algorithm>
#include <optional>
#include <string>

#include "packs/pack_table.h"
#include "shell/shell_art_names.h"
#include "theme_runtime/dressup_document.h"
#include "theme_runtime/legacy_timeline.h"
#include "themes/design_size.h"
#include "themes/movie_contract.h"
#include "themes/theme_registry.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/movie_controls.h"
#include "tools/artgen/stage_from_wardrobe.h"
#include "tools/artkit/button.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

namespace {

using theme::ThemeRow;
namespace movie = theme::movie;

constexpr double kW = theme::kDesignSize.width, kH = theme::kDesignSize.height;
// Category button art: deliberately not square, since the runtime squares and places it.
constexpr double kButtonW = 150, kButtonH = 120;
// The legacy movie keeps the places and sizes given here.
constexpr double kLegacyButton = 150;

ClipPtr makeButton(const Wardrobe& w, std::size_t category, double bw, double bh) {
  const WardrobeEntry& e = w.entries[category];
  return art::makeCategoryButton(e.button, e.artWord, bw, bh, buttonFaceOf(w, e));
}

// Where the runtime will put button `k` of a column, so the art looks laid out before it runs.
Point columnPlace(bool left, std::size_t k) {
  const double side = 0.08 * kH, top = 0.15 * kH, step = side * 1.5;
  return {left ? side / 3 : kW - side * 4 / 3, top + step * double(k)};
}

void addCategoryButtons(art::MovieBuilder& b, const ThemeRow& row, const Wardrobe& w) {
  auto button = [&](std::size_t i, Point at) { b.add(makeButton(w, i, kButtonW, kButtonH), at.x, at.y); };
  for (std::size_t i = 0; i < row.categories.size(); ++i) {
    const auto& c = row.categories[i];
    Point at;
    if (row.layout == theme::Layout::RowPaired) {
      at = columnPlace(i < 6, i < 6 ? i : i - 6);
    } else {
      bool left = true;
      std::size_t k = i;
      auto find = [&](const std::vector<std::string>& column) {
        for (std::size_t n = 0; n < column.size(); ++n)
          if (column[n] == c.button) return std::optional<std::size_t>(n);
        return std::optional<std::size_t>();
      };
      if (auto n = find(row.leftColumn)) k = *n;
      else if (auto m = find(row.rightColumn)) left = false, k = *m;
      at = columnPlace(left, k);
    }
    button(i, at);
  }
}

// The legacy movie is never laid out: two tidy columns either side of the figure, as an editor would.
void addLegacyButtons(art::MovieBuilder& b, const ThemeRow& row, const Wardrobe& w) {
  const std::size_t n = row.categories.size(), leftCount = (n + 1) / 2;
  const double margin = 26, gap = 40;
  auto columnTop = [&](std::size_t count) {
    const double tall = double(count) * kLegacyButton + double(count - 1) * gap;
    return kH * 0.47 - tall / 2;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const bool left = i < leftCount;
    const std::size_t k = left ? i : i - leftCount;
    const double x = left ? margin : kW - margin - kLegacyButton;
    const double y = columnTop(left ? leftCount : n - leftCount) + double(k) * (kLegacyButton + gap);
    b.add(makeButton(w, i, kLegacyButton, kLegacyButton), x, y);
  }
}

// A timeline the runtime must stop on its first frame: later frames hide the buttons, so one that runs
// on shows at once.
void keyStoppedTimeline(art::MovieBuilder& b, const ThemeRow& row) {
  auto hideFromFrame2 = [&](const std::string& name) {
    ChildState shown, hidden;
    shown.visible = true;
    hidden.visible = false;
    b.root().setKeyframes(name, {Keyframe{1, shown, false}, Keyframe{2, hidden, false}});
  };
  for (const auto& c : row.categories) hideFromFrame2(c.button);
  hideFromFrame2(movie::kHideButton);
  if (!row.saveButton.empty()) hideFromFrame2(row.saveButton);
}

}  // namespace

MovieFile makeThemeMovie(const ThemeRow& row) {
  const std::string className =
      row.legacy ? theme::LegacyTimeline::kClassName : theme::DressupDocumentClass::kClassName;
  art::MovieBuilder b(kW, kH, className, row.prefix, row.timelineStop ? 3 : 1);
  const Wardrobe w = wardrobeOfRow(row);
  b.add(makeWardrobeStage(w, kW, kH), 0, 0);
  if (row.legacy) {
    addLegacyButtons(b, row, w);
    return b.take();
  }
  addCategoryButtons(b, row, w);
  addMovieControls(b, kW, kH, {50, kH - 150}, row.saveButton);
  if (row.timelineStop) keyStoppedTimeline(b, row);
  return b.take();
}

bool writeThemeMovies(const std::filesystem::path& out, std::string& why) {
  for (const auto& row : theme::allRows()) {
    if (packs::packOf(theme::catalogueIndexOf(row.themeId))) continue;  // it travels in its pack
    if (row.movieFile.empty()) {
      why = "the theme row \"" + row.prefix + "\" names no movie file";
      return false;
    }
    const std::filesystem::path path = out / shell::names::kMovieFolder / (row.movieFile + kMovieExtension);
    std::string error;
    if (!art::writeMovie(path.string(), makeThemeMovie(row), &error)) {
      why = "cannot write " + path.string() + ": " + error;
      return false;
    }
  }
  return true;
}

}  // namespace frk::artgen
