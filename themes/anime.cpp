// The anime family: one figure each; the rockstar movie is the reference form of the runtime.
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
ThemeRow animeRow(std::string prefix, RowKey key, std::vector<Category> cats, std::size_t leftCount) {
  return orderedRow(std::move(prefix), key, std::move(cats), leftCount);
}

using W = CouplingStep::When;
using A = CouplingStep::Action;
}  // namespace

std::vector<ThemeRow> animeRows() {
  std::vector<ThemeRow> rows;
  rows.push_back(animeRow(
      "darockstar", "nimbravarockstar",
      {plain("hair", 8), plain("top", 8), plain("bottom", 8), plain("jacket", 5), plain("bracelet", 5),
       plain("necklace", 5), plain("earrings", 5), plain("guitar", 5), plain("shoes", 8), plain("stocking", 5)},
      5));
  rows.push_back(
      animeRow("damermaid", "animemermaid",
               {plain("hair", 8), plain("top", 10), plain("tail", 10), plain("tiara", 6), plain("bracelet", 5),
                plain("necklace", 5), plain("earrings", 5), plain("object", 5), plain("fish", 5)},
               5));

  // A dress replaces the top and the bottom; a top or a bottom takes the dress off and brings the other
  // half back as it was.
  Category top = plain("top", 8), bottom = plain("bottom", 8), dress = plain("dress", 2);
  top.coupling = {{W::Before, A::Hide, "dress"}, {W::After, A::Show, "bottom"}};
  bottom.coupling = {{W::Before, A::Hide, "dress"}, {W::After, A::Show, "top"}};
  dress.coupling = {{W::Before, A::Hide, "top"}, {W::Before, A::Hide, "bottom"}};
  ThemeRow college = animeRow("dacollege", "dressupanimecollege",
                              {plain("hair", 8), top, bottom, dress, plain("bracelet", 5), plain("necklace", 5),
                               plain("earrings", 4), plain("object", 5), plain("shoes", 8)},
                              5);
  college.startLookHides = {"dress"};
  rows.push_back(std::move(college));

  rows.push_back(
      animeRow("dafairy", "dressupanimefairy",
               {plain("hair", 8), plain("tiara", 5), plain("dress", 12), plain("earrings", 5), plain("bracelet", 5),
                plain("necklace", 5), plain("wings", 8), plain("object", 5), plain("shoes", 8)},
               5));
  rows.push_back(animeRow("dakimono", "dressupanimekimono",
                          {plain("hair", 8), plain("tiara", 6), plain("dress", 12), plain("bracelet", 5),
                           plain("necklace", 5), plain("earrings", 5), plain("object", 5), plain("shoes", 8)},
                          4));
  return rows;
}

// The older mermaid movie: the anime mermaid's categories and lists, wired by its timeline's first frame.
ThemeRow legacyMermaid() {
  ThemeRow r = animeRows()[1];
  r.themeId.clear();
  r.movieFile = "mermaidlegacy";
  r.leftColumn.clear();
  r.rightColumn.clear();
  r.layout = Layout::None;
  r.saveButton.clear();
  r.legacy = true;
  return r;
}

}  // namespace frk::theme
