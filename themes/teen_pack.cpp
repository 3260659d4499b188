// The teen family: the five themes of the first theme pack. Their movies travel in the pack, not with
// the app, and bind to these rows like the built-in ones; only the movies' data is in the pack.
#include <algorithm>

#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
// One girl; the first `leftCount` categories fill the left column, the rest the right one. `blank` ends
// the accessory lists named in `withBlank`.
ThemeRow teenRow(std::string prefix, RowKey key, std::vector<Category> cats, std::size_t leftCount,
                 std::vector<std::string> withBlank = {}) {
  for (auto& c : cats)
    if (std::find(withBlank.begin(), withBlank.end(), c.word) != withBlank.end()) c.items.push_back("blank");
  ThemeRow r = orderedRow(std::move(prefix), key, std::move(cats), leftCount);
  if (!withBlank.empty()) r.blanks = {"blank"};
  return r;
}

using W = CouplingStep::When;
using A = CouplingStep::Action;

// A dress replaces the top and the bottom; a top or a bottom takes the dress off and brings the other
// half back as it was. The theme opens in top and bottom.
void coupleDress(Category& top, Category& bottom, Category& dress) {
  top.coupling = {{W::Before, A::Hide, dress.word}, {W::After, A::Show, bottom.word}};
  bottom.coupling = {{W::Before, A::Hide, dress.word}, {W::After, A::Show, top.word}};
  dress.coupling = {{W::Before, A::Hide, top.word}, {W::Before, A::Hide, bottom.word}};
}
}  // namespace

std::vector<ThemeRow> teenPackRows() {
  std::vector<ThemeRow> rows;
  rows.push_back(teenRow("dtparty", "teenpartydressup",
                         {plain("hair", 8), plain("dress", 8), plain("earrings", 5), plain("necklace", 5),
                          plain("bracelet", 5), plain("purse", 4), plain("glasses", 4), plain("shoes", 6)},
                         4, {"purse", "glasses"}));
  rows.push_back(teenRow("dtpop", "teenpopdressup",
                         {plain("hair", 8), plain("top", 7), plain("bottom", 7), plain("jacket", 4),
                          plain("glasses", 4), plain("earrings", 5), plain("guitar", 4), plain("shoes", 6)},
                         4, {"jacket", "glasses", "guitar"}));

  Category top = plain("top", 6), bottom = plain("bottom", 6), dress = plain("dress", 4);
  coupleDress(top, bottom, dress);
  ThemeRow school = teenRow("dtschool", "teenschooldressup",
                            {plain("hair", 8), top, bottom, dress, plain("glasses", 4), plain("purse", 4),
                             plain("socks", 4), plain("shoes", 6)},
                            4, {"glasses", "purse", "socks"});
  school.startLookHides = {"dress"};
  rows.push_back(std::move(school));

  rows.push_back(teenRow("dtspring", "teenspringdressup",
                         {plain("hair", 8), plain("dress", 8), plain("hat", 4), plain("flowers", 4),
                          plain("necklace", 5), plain("bracelet", 4), plain("sandal", 6)},
                         4, {"hat", "flowers"}));
  rows.push_back(teenRow("dtwinter", "teenwinterdressup",
                         {plain("hair", 8), plain("top", 6), plain("bottom", 6), plain("jacket", 5), plain("scarf", 4),
                          plain("hat", 4), plain("gloves", 4), plain("shoes", 6)},
                         4, {"scarf", "hat", "gloves"}));
  return rows;
}

}  // namespace frk::theme
