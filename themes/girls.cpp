// The girls family: one girl each, with a skin category of four among nine or so. The party movie,
// which no catalogue entry offers, ships all the same.
#include "themes/theme_registry.h"

namespace frk::theme {

std::vector<ThemeRow> girlsRows() {
  std::vector<ThemeRow> rows;
  // Bottom second and top seventh: the top's button stands on the right, below the bag.
  rows.push_back(
      orderedRow("dgoffice", "dressupforgirlsoffice",
                 {plain("hair", 9), plain("bottom", 10), plain("necklace", 8), plain("earrings", 10), plain("skin", 4),
                  plain("bag", 9), plain("top", 9), plain("shoes", 10), plain("glasses", 9)},
                 5));
  rows.push_back(
      orderedRow("dgfairy", "dressupforgirlsfairy",
                 {plain("hair", 10), plain("dress", 10), plain("necklace", 10), plain("earrings", 10), plain("skin", 4),
                  plain("bracelet", 10), plain("object", 10), plain("shoes", 10), plain("wings", 10)},
                 5));

  // The columns leave category order: the earrings go to the foot of the left column, the skin to
  // the foot of the right.
  ThemeRow princess = orderedRow("dgprincess", "dressupforgirlsprincess",
                                 {plain("hair", 10), plain("earrings", 10), plain("dress", 10), plain("necklace", 10),
                                  plain("object", 10), plain("skin", 4), plain("bracelet", 10), plain("tiara", 9)},
                                 4);
  princess.leftColumn = {"btnhair", "btndress", "btnnecklace", "btnearrings"};
  princess.rightColumn = {"btnbracelet", "btnobject", "btntiara", "btnskin"};
  rows.push_back(std::move(princess));

  // The prefix is spelt without the second a; the movie file is not.
  rows.push_back(
      orderedRow("dgmermid", "dressupforgirlsmermaid",
                 {plain("hair", 10), plain("top", 11), plain("necklace", 10), plain("earrings", 10), plain("skin", 4),
                  plain("bracelet", 10), plain("tail", 10), plain("glasses", 9), plain("flower", 9)},
                 5));

  ThemeRow party = orderedRow(
      "dgparty", RowKey::unlisted("dressupforgirlsparty", Family::Girls),
      {plain("hair", 10), plain("dress", 13), plain("necklace", 10), plain("earrings", 9), plain("skin", 4),
       plain("bracelet", 10), plain("purse", 12), plain("shoes", 9), plain("glasses", 10), plain("belt", 10)},
      5);
  rows.push_back(std::move(party));
  return rows;
}

}  // namespace frk::theme
