// The girls-3 family: one girl each, columns in category order. The senorita, which no catalogue entry
// offers, trades a dress against a top with a bottom.
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
using W = CouplingStep::When;
using A = CouplingStep::Action;
}  // namespace

std::vector<ThemeRow> girls3Rows() {
  std::vector<ThemeRow> rows;
  rows.push_back(orderedRow("dg3superhero", "dressupforgirls3superhero",
                            {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("cloak", 6),
                             plain("stockings", 5), plain("mask", 5), plain("belt", 6), plain("shoes", 8)},
                            4));
  rows.push_back(orderedRow("dg3pirate", "dressupforgirls3pirate",
                            {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("hat", 4),
                             plain("necklace", 6), plain("earrings", 6), plain("object", 6), plain("shoes", 8)},
                            4));
  rows.push_back(
      orderedRow("dg3cowgirl", "dressupforgirls3cow",
                 {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("hat", 6), plain("scarf", 6),
                  plain("necklace", 4), plain("earrings", 4), plain("belt", 6), plain("shoes", 8), plain("gun", 4)},
                 5));
  rows.push_back(
      orderedRow("dg3military", "dressupforgirls3military",
                 {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("jacket", 5), plain("hat", 5),
                  plain("necklace", 5), plain("earrings", 5), plain("gun", 4), plain("glasses", 5), plain("shoes", 8)},
                 5));

  // A dress takes the top and the bottom off; a top or a bottom takes the dress off and brings the
  // other half back as it was. It opens in the top and the bottom. There is no third dress.
  Category top = plain("top", 6), bottom = plain("bottom", 6), dress = listed("dress", {"dress1", "dress2", "dress4"});
  top.coupling = {{W::Before, A::Hide, "dress"}, {W::After, A::Show, "bottom"}};
  bottom.coupling = {{W::Before, A::Hide, "dress"}, {W::After, A::Show, "top"}};
  dress.coupling = {{W::Before, A::Hide, "top"}, {W::Before, A::Hide, "bottom"}};
  ThemeRow senorita = orderedRow("dg3senorita", RowKey::unlisted("dressupforgirls3senorita", Family::Girls3),
                                 {plain("hair", 8), top, bottom, dress, plain("flower", 6), plain("necklace", 5),
                                  plain("earrings", 6), plain("fan", 6), plain("stockings", 6), plain("shoes", 8)},
                                 5);
  senorita.startLookHides = {"dress"};
  rows.push_back(std::move(senorita));
  return rows;
}

}  // namespace frk::theme
