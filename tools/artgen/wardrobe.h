#pragma once
// Every category of a theme as its art draws it, from its row (a built-in theme) or its rigging table
// (an art-only pack theme) and its look: on which figure, the word whose kind of item it shows, its
// items, and their style and first colours. The dress-up stage, the category buttons and the
// thumbnail are all drawn from it, so that they show the same things.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packs/rigging_table.h"
#include "themes/theme_row.h"
#include "tools/artgen/look_cast.h"
#include "tools/artkit/item.h"

namespace frk::artgen {

struct WardrobeEntry {
  std::string word;     // the category (list) word, as the theme spells it
  std::string artWord;  // the word whose kind of item it shows ("top" drawn as "dress"...)
  std::string button;   // the button that cycles it
  std::vector<std::string> items;
  int figure = 0;            // 0: the left (or only) figure, 1: the right
  art::ItemStyle style;      // the style, first colours and cut shift of its items
  int indexShift = 0;        // item n is drawn as item n + indexShift
  bool startHidden = false;  // its first item is hidden once the start look shows (a dress over a top)
  bool companion = false;    // a second list of its button (sleeves that go with a garment)
};

struct Wardrobe {
  const ThemeLook* look = nullptr;
  std::vector<Member> cast;
  std::vector<WardrobeEntry> entries;
  std::vector<std::string> blanks;  // names drawn without art whatever their word
};

Wardrobe wardrobeOfRow(const theme::ThemeRow& row);
Wardrobe wardrobeOfTable(const packs::RigTable& table);
// By theme id or uncatalogued movie stem; nullopt for an id neither a row nor a table has.
std::optional<Wardrobe> wardrobeOf(std::string_view id);

// Which figure wears category `category` (0-based) of a row: in a kissing-couple row the man's for the
// words that name him ("boyhair"), else the woman's; in any other two-figure row the left one when its
// button stands in the left column, the right one when in the right; always 0 with one figure.
int figureOfCategory(const theme::ThemeRow& row, std::size_t category);
// The word whose art a row's category's items (and its button) show. Usually the category word itself;
// but a figure must end up fully dressed, so a top on a figure with nothing for its legs is drawn as a
// dress, a lone fin as a whole tail, and a dress over a tail as a bodice; a boy's things say so.
std::string artWordFor(const theme::ThemeRow& row, std::size_t category);
// The item number the entry's first drawn (not blank) item is drawn as, and that item's name;
// nullopt for a list of blanks only.
struct FirstItem {
  std::string name;
  int index = 1;
};
std::optional<FirstItem> firstDrawnItem(const WardrobeEntry& e, const std::vector<std::string>& blanks);

}  // namespace frk::artgen
