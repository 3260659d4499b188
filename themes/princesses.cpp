// The princess family: one princess each; hair, dress and shoes are always on, the rest can come off onto
// the one blank child "blc". The fairy-tale movie ships with the app but no catalogue entry opens it.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
// No catalogue entry names the fairy-tale movie, so its file is named here.
constexpr const char* kFairyTaleMovie = "dressupprincessfairytale";
}  // namespace

std::vector<ThemeRow> princessRows() {
  const ColumnFamily princesses{"blc"};
  auto off = [&](const std::string& word, int count) { return princesses.off(word, count); };
  std::vector<ThemeRow> rows = {
      princesses.row("dparabian", "dressupprincessarabian",
                     {plain("hair", 8), plain("dress", 11), off("mask", 5), off("object", 6), off("bracelet", 5),
                      off("earrings", 5), off("necklace", 5), plain("shoes", 8)},
                     {"hair", "dress", "mask", "object"}, {"bracelet", "earrings", "necklace", "shoes"}),
      // The theme id lacks the final s of the prefix; the movie file follows the theme id.
      princesses.row("dprredindians", "dressupprincessredindian",
                     {plain("hair", 8), plain("dress", 11), off("tiara", 5), off("bracelet", 5), off("necklace", 5),
                      off("earrings", 5), plain("shoes", 8), off("object", 6)},
                     {"hair", "dress", "tiara", "bracelet"}, {"necklace", "earrings", "shoes", "object"}),
      princesses.row("dprwarriors", "dressupprincesswarriors",
                     {plain("hair", 8), plain("dress", 10), off("tiara", 7), off("bracelet", 5), off("necklace", 5),
                      off("earrings", 5), plain("shoes", 7), off("object", 6)},
                     {"hair", "dress", "tiara", "bracelet"}, {"necklace", "earrings", "shoes", "object"}),
  };
  // No shoes, and columns out of category order: the object button is the fourth on the left.
  ThemeRow fairyTale = princesses.row("dprfairytale", RowKey::unlisted(kFairyTaleMovie, Family::Princess),
                                      {plain("hair", 8), plain("dress", 11), off("tiara", 7), off("bracelet", 5),
                                       off("necklace", 5), off("earrings", 5), off("object", 6)},
                                      {"hair", "dress", "tiara", "object"}, {"bracelet", "earrings", "necklace"});
  rows.push_back(std::move(fairyTale));
  return rows;
}

}  // namespace frk::theme
