/*
 * Draws theme looks straight into bitmaps and saves them as PNG files, either one detailed sheet
 * per id or many ids to a page. Both writers take the thumbnail and start look from the same pair
 * helper, which generates the movie afresh from its id. The detailed sheet also needs the theme's
 * wardrobe, which sets its size and the strips of items. Both stop at the first failure, leaving
 * the files already written in place.
 */
#include "tools/artpreview/look_sheet.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "packs/rigging_table.h"
#include "platform/display/bitmap_data.h"
#include "platform/loop/trace.h"
#include "platform/render/draw.h"
#include "platform/services/png_codec.h"
#include "shell/data/theme_catalogue.h"
#include "themes/design_size.h"
#include "themes/movie_contract.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_registry.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/shell_thumbnails.h"
#include "tools/artgen/wardrobe.h"
#include "tools/artkit/text.h"

namespace frk::preview {

namespace {

constexpr double kW = theme::kDesignSize.width, kH = theme::kDesignSize.height;

// The theme's movie as generated: its art shows the start look before any logic runs.
std::optional<MovieFile> movieOf(const std::string& id) {
  // An id may be a theme id or a movie's file stem. Theme rows are tried first, then the pack
  // tables, and last the rows without a theme id, which are matched by the stems everyLookId adds.
  if (const auto* row = theme::rowByThemeId(id)) return artgen::makeThemeMovie(*row);
  if (const auto* table = packs::riggingTableFor(id)) return artgen::makePackMovie(*table);
  for (const auto& row : theme::allRows())
    if (row.themeId.empty() && row.movieFile == id) return artgen::makeThemeMovie(row);
  return std::nullopt;
}

// Draws `art` (its own transform ignored) into the box at (x, y), w x h, keeping its proportions.
void drawFitted(BitmapData& into, const DisplayObject& art, double x, double y, double w, double h, Trace& trace) {
  const auto b = art.boundsIn(&art);
  if (!b || b->w <= 0 || b->h <= 0) return;
  // The smaller ratio makes both sides fit, and small art is enlarged too. Art of 200 x 100 in a
  // 104 square gets k = 0.52, is drawn 104 x 52 and starts 26 below the top.
  const double k = std::min(w / b->w, h / b->h);
  const double ox = x + (w - b->w * k) / 2, oy = y + (h - b->h * k) / 2;
  // The art's corner is moved to zero before scaling; scaling first would leave its offset wrong
  // by the factor k.
  drawInto(into, art, trace,
           Matrix::translation(-b->x, -b->y).then(Matrix::scaling(k, k)).then(Matrix::translation(ox, oy)));
}

void label(BitmapData& into, const std::string& text, double x, double y, double w, double size, Trace& trace) {
  auto t = art::makeText("label", text, size, art::pal::kInk, w, TextAlign::Left, true, false);
  drawInto(into, *t, trace, Matrix::translation(x, y));
}

// The thumbnail (or an empty card for a movie the catalogue does not offer) and the start look.
void drawPair(BitmapData& into, const std::string& id, double x, double y, double thumb, double look, Trace& trace) {
  const int index = theme::catalogueIndexOf(id);
  // An id outside the catalogue leaves the thumbnail's place blank, and the look keeps its
  // position to the right.
  if (index >= 0) {
    auto card = artgen::makeThemeThumbnail(id, index);
    drawInto(into, *card, trace,
             Matrix::scaling(thumb / artgen::kThumbSize, thumb / artgen::kThumbSize).then(Matrix::translation(x, y)));
  }
  if (const auto movie = movieOf(id)) {
    // Scales the design height to `look`. The gap of 12 after the thumbnail is also counted in
    // both writers' width sums, so change them together.
    const double k = look / kH;
    drawInto(into, *movie->root, trace, Matrix::scaling(k, k).then(Matrix::translation(x + thumb + 12, y)));
  }
}

bool save(const BitmapData& bmp, const std::filesystem::path& path, std::string& why, Trace& trace) {
  if (writePngFile(path.string(), bmp, trace)) return true;
  why = "cannot write " + path.string();
  return false;
}

}  // namespace

std::vector<std::string> everyLookId() {
  // Catalogue ids keep their order at the front, so with this full list the number printed on a
  // look page is the theme's catalogue index.
  std::vector<std::string> ids(catalogue::themeIds().begin(), catalogue::themeIds().end());
  for (const auto& row : theme::allRows())
    if (row.themeId.empty() && !row.movieFile.empty()) ids.push_back(row.movieFile);
  return ids;
}

bool writeLookSheets(const std::vector<std::string>& ids, const std::filesystem::path& out, std::string& why) {
  Trace trace;  // the tool's own lines, on stderr
  constexpr double kThumb = 450, kLook = 960, kCell = 120, kLabel = 260;
  for (const std::string& id : ids) {
    const auto wardrobe = artgen::wardrobeOf(id);
    // This movie supplies the separate items for the strips and proves that the id is known;
    // drawPair makes its own for the start look.
    const auto movie = movieOf(id);
    if (!wardrobe || !movie) {
      why = "no theme \"" + id + "\"";
      return false;
    }
    std::size_t rows = 0, longest = 0;
    for (const auto& e : wardrobe->entries) {
      // Companion entries are skipped here and again in the drawing loop. The two must agree, or
      // the height would not match the strips drawn.
      if (e.companion) continue;
      ++rows;
      longest = std::max(longest, e.items.size());
    }
    const double pairW = kThumb + 12 + kLook * kW / kH;
    // The wider of the pair and the longest strip decides: 14 items need 260 + 14 * 120 = 1940,
    // plus 40 for margins.
    const int width = int(std::max(pairW, kLabel + double(longest) * kCell) + 40);
    // Five strips give 960 + 70 + 5 * 128 + 20 = 1690. The 70 and the step of kCell + 8 are
    // repeated where the strips are drawn.
    const int height = int(kLook + 70 + double(rows) * (kCell + 8) + 20);
    BitmapData sheet(width, height, false, 0xFFF6F2FF);
    const artgen::ThemeLook* look = artgen::findLook(id);
    // An id with no look is captioned with the Room setting and marked as not written yet.
    label(sheet,
          id + "  (" + artgen::settingName(look ? look->setting : artgen::Setting::Room) +
              (look && look->written ? ")" : ", not written yet)"),
          20, 10, width - 40, 28, trace);
    drawPair(sheet, id, 20, 56, kThumb, kLook, trace);
    // A strip per category: its word and style, then every item of its list drawn alone.
    auto stage = movie->root->child<Container>(theme::movie::kDressupStage);
    double y = kLook + 70;
    for (const auto& e : wardrobe->entries) {
      if (e.companion) continue;
      label(sheet, e.word + " / " + art::styleName(e.style.style), 20, y + kCell / 2 - 14, kLabel - 20, 20, trace);
      for (std::size_t k = 0; k < e.items.size(); ++k) {
        const double x = kLabel + double(k) * kCell;
        // An item the stage lacks leaves its square empty, but its name is still printed below, so
        // the gap can be traced.
        if (auto item = stage ? stage->childByName(e.items[k]) : nullptr)
          drawFitted(sheet, *item, x + 4, y + 4, kCell - 16, kCell - 16, trace);
        label(sheet, e.items[k], x, y + kCell - 22, kCell - 8, 13, trace);
      }
      y += kCell + 8;
    }
    if (!save(sheet, out / (id + ".png"), why, trace)) return false;
  }
  return true;
}

bool writeLookPages(const std::vector<std::string>& ids, const std::filesystem::path& out, std::string& why) {
  Trace trace;  // the tool's own lines, on stderr
  constexpr int kCols = 4, kRows = 3;
  constexpr double kThumb = 200, kLook = 400, kLabelH = 30;
  const double cellW = kThumb + 12 + kLook * kW / kH + 24, cellH = kLook + kLabelH + 20;
  // Twenty-five ids make three pages, the last holding one cell at full page size. An empty list
  // writes nothing and succeeds.
  for (std::size_t page = 0; page * kCols * kRows < ids.size(); ++page) {
    BitmapData sheet(int(cellW * kCols + 20), int(cellH * kRows + 20), false, 0xFFF6F2FF);
    for (int i = 0; i < kCols * kRows; ++i) {
      const std::size_t n = page * kCols * kRows + std::size_t(i);
      if (n >= ids.size()) break;
      const double x = 10 + (i % kCols) * cellW, y = 10 + (i / kCols) * cellH;
      label(sheet, std::to_string(n) + " " + ids[n], x, y, cellW - 10, 16, trace);
      // Unlike the detailed sheets, a page does not fail on an unknown id: its cell just shows the
      // label.
      drawPair(sheet, ids[n], x, y + kLabelH, kThumb, kLook, trace);
    }
    char name[32];
    // File numbers start at 1 while the ids' labels start at 0, so looks-02.png begins with id 12.
    std::snprintf(name, sizeof name, "looks-%02zu.png", page + 1);
    if (!save(sheet, out / name, why, trace)) return false;
  }
  return true;
}

}  // namespace frk::preview
