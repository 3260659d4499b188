#pragma once
// How the stand-in art of one theme row looks: its backdrop, the figures it dresses and which figure
// each category dresses. Everything is derived from the row, so a new row gets a sensible look too.

#include <string>
#include <vector>

#include "themes/theme_row.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/scenery.h"

namespace frk::artgen {

struct ThemeLook {
  art::Scenery scenery = art::Scenery::Room;
  int sceneryVariant = 0;
  std::vector<art::FigureParams> figures;  // one, or two for rows with row.figures == 2
  bool sweethearts = false;                // the pair is a kissing couple
  int colourShift = 0;                     // so that two themes' first items need not match
  int indexShift = 0;                      // and their cuts: item n is drawn as item n + indexShift
};

ThemeLook themeLookFor(const theme::ThemeRow& row);

// Which figure wears category `category` (0-based) of the row: in a kissing-couple row the man's for the
// words that name him ("boyhair"), else the woman's; in any other two-figure row the left one when its
// button stands in the left column, the right one when in the right; always 0 with one figure.
int figureOfCategory(const theme::ThemeRow& row, std::size_t category);

// The word whose art a category's items (and its button) show. Usually the category word itself; but a
// figure must end up fully dressed, so a top on a figure with nothing for its legs is drawn as a dress,
// a lone fin as a whole tail, and a dress over a tail as a bodice.
std::string artWordFor(const theme::ThemeRow& row, std::size_t category);

// The row's categories for the dress-up stage, each on its figure, names exactly as the row lists them.
std::vector<art::CategoryItems> stageCategories(const theme::ThemeRow& row);

}  // namespace frk::artgen
