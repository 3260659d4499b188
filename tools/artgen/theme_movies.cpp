// The theme movies: one per theme row, built from the row itself so that every name the runtime looks
// up (items, buttons, controls) is there, spelt as the row spells it.
#include <algorithm>
#include <optional>
#include <string>

#include "packs/pack_table.h"
#include "shell/shell_art_names.h"
#include "theme_runtime/dressup_document.h"
#include "theme_runtime/legacy_timeline.h"
#include "themes/movie_contract.h"
#include "themes/theme_registry.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/movie_controls.h"
#include "tools/artgen/theme_look.h"
#include "tools/artkit/button.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

namespace {

constexpr double kW = 1080, kH = 1920;
// Category button art: deliberately not square, since the runtime squares and places it.
constexpr double kButtonW = 150, kButtonH = 120;
// The legacy movie keeps the places and sizes given here.
constexpr double kLegacyButton = 150;

using theme::ThemeRow;
namespace movie = theme::movie;

// Every held thing goes to the figure's right hand; a figure with two held categories (an object and a
// fish, say) would hold them in a heap. The second category's things go to the other hand, mirrored so
// they face outwards.
void moveSecondHeldToOtherHand(const ThemeRow& row, const art::StageParams& params,
                               const std::vector<art::Anchors>& anchors, Container& stage) {
  std::vector<int> heldSoFar(anchors.size(), 0);
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    const auto& cat = params.categories[c];
    const std::size_t fig = std::size_t(std::max(0, cat.figure));
    if (fig >= anchors.size()) continue;
    const art::ItemKind kind = art::itemKindFor(cat.word);
    if (kind.type == art::ItemType::Blank || art::layerOf(kind.type, anchors[fig].kind) != art::Layer::Held) continue;
    if (heldSoFar[fig]++ == 0) continue;
    const Point from = anchors[fig].handRight(), to = anchors[fig].handLeft();
    for (const auto& name : cat.items) {
      if (art::isBlankWord(name) || std::find(row.blanks.begin(), row.blanks.end(), name) != row.blanks.end()) continue;
      auto item = stage.childByName(name);
      if (!item) continue;
      item->setPosition(item->x() + to.x - from.x, item->y() + to.y - from.y);
      item->setScaleX(-item->scaleX());
    }
  }
}

ClipPtr makeStage(const ThemeRow& row) {
  const ThemeLook look = themeLookFor(row);
  art::StageParams params;
  params.width = kW;
  params.height = kH;
  params.theme = art::sceneryName(look.scenery);
  params.themeVariant = look.sceneryVariant;
  params.figures = look.figures;
  params.sweethearts = look.sweethearts;
  params.categories = stageCategories(row);
  params.blanks = row.blanks;
  params.style.colourShift = look.colourShift;
  std::vector<art::Anchors> anchors;
  auto stage = art::makeDressupStage(params, &anchors);
  moveSecondHeldToOtherHand(row, params, anchors, *stage);
  // Shown as the runtime's start look will show it, so the art reads right even without its logic.
  for (const auto& word : row.startLookHides) {
    const int c = row.categoryIndex(word);
    if (c < 0 || row.categories[std::size_t(c)].items.empty()) continue;
    if (auto first = stage->childByName(row.categories[std::size_t(c)].items.front())) first->setVisible(false);
  }
  return stage;
}

// Where the runtime will put button `k` of a column, so the art looks laid out before it runs.
Point columnPlace(bool left, std::size_t k) {
  const double side = 0.08 * kH, top = 0.15 * kH, step = side * 1.5;
  return {left ? side / 3 : kW - side * 4 / 3, top + step * double(k)};
}

void addCategoryButtons(art::MovieBuilder& b, const ThemeRow& row) {
  auto button = [&](std::size_t i, Point at) {
    b.add(art::makeCategoryButton(row.categories[i].button, artWordFor(row, i), kButtonW, kButtonH), at.x, at.y);
  };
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
void addLegacyButtons(art::MovieBuilder& b, const ThemeRow& row) {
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
    b.add(art::makeCategoryButton(row.categories[i].button, artWordFor(row, i), kLegacyButton, kLegacyButton), x, y);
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
  const std::string className = row.legacy ? theme::LegacyTimeline::kClassName
                                           : theme::DressupDocumentClass::kClassName;
  art::MovieBuilder b(kW, kH, className, row.prefix, row.timelineStop ? 3 : 1);
  b.add(makeStage(row), 0, 0);
  if (row.legacy) {
    addLegacyButtons(b, row);
    return b.take();
  }
  addCategoryButtons(b, row);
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
