// The girls-2 family: one girl each, columns in category order. On the beach a bikini is the base
// layer, worn under either a top with a bottom or a sarong.
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
using W = CouplingStep::When;
using A = CouplingStep::Action;
}  // namespace

std::vector<ThemeRow> girls2Rows() {
  std::vector<ThemeRow> rows;
  rows.push_back(orderedRow("dg2rockstar", "dressupforgirls2rockstar",
                            {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("jacket", 4),
                             plain("stockings", 4), plain("shoes", 8), plain("necklace", 6), plain("earrings", 6),
                             plain("guitar", 6), plain("hat", 6), plain("belt", 4)},
                            6));
  rows.push_back(
      orderedRow("dg2spring", "dressupforgirls2springs",
                 {plain("hair", 6), plain("top", 8), plain("bottom", 8), plain("glasses", 6), plain("shoes", 8),
                  plain("necklace", 6), plain("earrings", 6), plain("purse", 6), plain("hat", 6)},
                 5));

  // A top or a bottom brings the other half back and takes the sarong off; a sarong or a new bikini
  // takes the top and the bottom off. Nothing but its own button takes the bikini off, and that shows
  // the next one at once.
  Category top = plain("top", 6), bottom = plain("bottom", 4), bikini = plain("bikini", 10),
           sarong = plain("sarong", 9);
  top.coupling = {{W::Before, A::Show, "bottom"}, {W::Before, A::Hide, "sarong"}};
  bottom.coupling = {{W::Before, A::Show, "top"}, {W::Before, A::Hide, "sarong"}};
  bikini.coupling = {{W::Before, A::Hide, "top"}, {W::Before, A::Hide, "bottom"}};
  sarong.coupling = {{W::Before, A::Hide, "top"}, {W::Before, A::Hide, "bottom"}};
  ThemeRow beach =
      orderedRow("dg2beach", "dressupforgirls2beach",
                 {plain("hair", 8), top, bottom, bikini, sarong, plain("shoes", 7), plain("necklace", 5),
                  plain("earrings", 5), plain("object", 5), plain("hat", 5), plain("glasses", 7), plain("bracelet", 4)},
                 6);
  // It opens in the bikini alone.
  beach.startLookHides = {"top", "bottom", "sarong"};
  rows.push_back(std::move(beach));

  rows.push_back(orderedRow("dg2wedding", "dressupforgirls2wedding",
                            {plain("hair", 8), plain("dress", 8), plain("veil", 7), plain("gloves", 5),
                             plain("necklace", 6), plain("earrings", 6), plain("tiara", 6), plain("flower", 4)},
                            4));
  rows.push_back(
      orderedRow("dg2winter", "dressupforgirls2winter",
                 {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("jacket", 5), plain("shoes", 7),
                  plain("necklace", 5), plain("earrings", 6), plain("purse", 5), plain("hat", 6), plain("scarfs", 5)},
                 5));
  return rows;
}

}  // namespace frk::theme
