/*
 * Turns a theme row or a pack's rigging table into one list of entries, each settled as to figure,
 * art word, button, items and colours. The row path works figures and art words out from the
 * button columns and the neighbouring categories; the table path takes them as its columns and
 * lists give them. Both finish each entry in dress, which reads its words, figure and index shift,
 * so those must be set before that call.
 */
#include "tools/artgen/wardrobe.h"

#include <algorithm>

#include "themes/theme_registry.h"
#include "tools/artgen/look_cast.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace {

using art::ItemType;
using theme::Family;

// The first match wins, so wear for either figure (a negative figure) hides a later one for a
// single figure with the same word.
const Wear* wearFor(const ThemeLook* look, const std::string& word, int figure) {
  if (!look) return nullptr;
  for (const Wear& w : look->wear)
    if (w.word == word && (w.figure < 0 || w.figure == figure)) return &w;
  return nullptr;
}

// The style, colours and cut shift of one category's items: the look's, and a figure's own hair.
void dress(WardrobeEntry& e, const ThemeLook* look, const std::vector<Member>& cast, int baseShift) {
  const bool written = look && look->written;
  e.style.colourShift = baseShift + (e.figure == 1 ? 6 : 0);
  // Without a written look the right figure starts two items further on: with no other shift, its
  // item 1 is drawn as item 3.
  if (!written) e.indexShift += e.figure == 1 ? 2 : 0;
  if (const Wear* w = wearFor(look, e.word, e.figure)) {
    e.style.style = w->style;
    e.style.colour = w->colour;
    e.style.accent = w->accent;
  }
  // A figure's hair list starts on its own cut in its own colour, as the thumbnail draws it.
  if (art::itemKindFor(e.artWord).type == ItemType::Hair && std::size_t(e.figure) < cast.size()) {
    const Member& m = cast[std::size_t(e.figure)];
    // This runs after the look's wear so that the cast's hair colour wins over it, while the
    // wear's style and accent stay. A cut of 3 becomes a cut shift of 2, and a negative hair
    // leaves the colour as it was.
    e.indexShift = 0;
    if (m.hair >= 0) e.style.colour = art::hairColour(m.hair);
    e.style.cutShift = m.cut - 1;
  }
}

}  // namespace

int figureOfCategory(const theme::ThemeRow& row, std::size_t category) {
  if (row.figures < 2 || category >= row.categories.size()) return 0;
  // Comparing the two answers covers both arrangements: with the man on the left his words give
  // true == true, figure 0, and hers false == true, figure 1; with him on the right both flip.
  if (row.family == Family::KissingCouple) return isHis(row.categories[category].word) == manOnTheLeft(row) ? 0 : 1;
  const auto& right = row.rightColumn;
  return std::find(right.begin(), right.end(), row.categories[category].button) != right.end() ? 1 : 0;
}

std::string artWordFor(const theme::ThemeRow& row, std::size_t category) {
  if (category >= row.categories.size()) return {};
  const std::string& word = row.categories[category].word;
  const int figure = figureOfCategory(row, category);
  // The scan includes the category itself, so a dress counts as legs for its own figure. With only
  // a top and a fin, the fin becomes the tail and the top stays a top.
  bool legs = false, tail = false, fin = false;
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    if (figureOfCategory(row, c) != figure) continue;
    switch (art::itemKindFor(row.categories[c].word).type) {
      case ItemType::Bottom:
      case ItemType::Dress:
      case ItemType::DressSkirt:
      case ItemType::Sarong:
      case ItemType::Sari: legs = true; break;
      case ItemType::Tail: tail = true; break;
      case ItemType::Fin: fin = true; break;
      default: break;
    }
  }
  const art::ItemKind kind = art::itemKindFor(word);
  if (kind.type == ItemType::Fin && !legs && !tail) return "tail";
  if (kind.type == ItemType::Dress && (tail || fin)) return "dresst";
  if (kind.type == ItemType::Top && !legs && !tail && !fin) return "dress";
  // A boy's things say so, so that their buttons show his cut too.
  const auto cast = castOfRow(row);
  // Only a word open to any wearer gets the prefix, so one that already names its wearer is left
  // alone.
  if (kind.known && kind.type != ItemType::Blank && kind.wearer == art::Wearer::Any &&
      std::size_t(figure) < cast.size() && art::isBoyish(cast[std::size_t(figure)].kind))
    return "boy" + word;
  return word;
}

Wardrobe wardrobeOfRow(const theme::ThemeRow& row) {
  Wardrobe w;
  const std::string_view id = row.themeId.empty() ? row.movieFile : row.themeId;
  w.look = findLook(id);
  w.cast = castOfRow(row);
  w.blanks = row.blanks;
  const bool written = w.look && w.look->written;
  int animalShift = 0;
  // The animal friends share their categories; each starts in other cuts.
  if (!written && (row.family == Family::Animal || row.family == Family::Pets))
    animalShift = std::max(0, animalNamedBy(row));
  const int baseShift = nameSeed(row.movieFile) % 14;
  // One entry per category, in the row's order: the button code indexes entries by category
  // number, so none may be skipped or moved.
  for (std::size_t c = 0; c < row.categories.size(); ++c) {
    const auto& cat = row.categories[c];
    WardrobeEntry e;
    e.word = cat.word;
    e.artWord = artWordFor(row, c);
    e.button = cat.button;
    e.items = cat.items;
    e.figure = figureOfCategory(row, c);
    e.indexShift = animalShift;
    e.startHidden =
        std::find(row.startLookHides.begin(), row.startLookHides.end(), cat.word) != row.startLookHides.end();
    dress(e, w.look, w.cast, baseShift);
    w.entries.push_back(std::move(e));
  }
  return w;
}

Wardrobe wardrobeOfTable(const packs::RigTable& t) {
  Wardrobe w;
  w.look = findLook(t.themeId);
  w.cast = castOfTable(t);
  const bool pair = w.cast.size() > 1;
  const int baseShift = nameSeed(t.themeId) % 14;
  for (const auto* column : {&t.left, &t.right}) {
    const int figure = pair && column == &t.right ? 1 : 0;
    for (const auto& button : *column) {
      for (std::size_t l = 0; l < button.lists.size(); ++l) {
        const auto& list = button.lists[l];
        WardrobeEntry e;
        e.word = list.word;
        e.artWord = list.word;
        e.button = button.name;
        e.items = list.items;
        e.figure = figure;
        e.companion = l > 0;
        // A table's hidden lists are matched by role, where a row's are matched by the category
        // word.
        e.startHidden =
            std::find(t.startLookHides.begin(), t.startLookHides.end(), list.role) != t.startLookHides.end();
        dress(e, w.look, w.cast, baseShift);
        w.entries.push_back(std::move(e));
      }
    }
  }
  return w;
}

std::optional<Wardrobe> wardrobeOf(std::string_view id) {
  // Theme ids are tried first, in the rows and then the tables; a movie stem matches only a row
  // that has no theme id.
  if (const theme::ThemeRow* row = theme::rowByThemeId(id)) return wardrobeOfRow(*row);
  if (const packs::RigTable* table = packs::riggingTableFor(id)) return wardrobeOfTable(*table);
  for (const auto& row : theme::allRows())
    if (row.themeId.empty() && row.movieFile == id) return wardrobeOfRow(row);
  return std::nullopt;
}

std::optional<FirstItem> firstDrawnItem(const WardrobeEntry& e, const std::vector<std::string>& blanks) {
  if (art::itemKindFor(e.artWord).type == ItemType::Blank) return std::nullopt;
  for (std::size_t k = 0; k < e.items.size(); ++k) {
    const std::string& name = e.items[k];
    if (art::isBlankWord(name) || std::find(blanks.begin(), blanks.end(), name) != blanks.end()) continue;
    // The place passed on counts the blanks before it, so the second item passes 2; if its number
    // is 2, a shift of 2 gives 4.
    return FirstItem{name, std::max(1, art::itemNumberOf(name, int(k) + 1) + e.indexShift)};
  }
  return std::nullopt;
}

}  // namespace frk::artgen
