// The animal family: eight categories, no hair, four buttons a column.
#include <utility>

#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
// top, bottom, jacket, hat, necklace, glasses, the seventh category, shoes; `blank` ends the lists of
// categories 3 to 7 where the movie has one.
ThemeRow animalRow(std::string prefix, RowKey key, std::string seventh, std::vector<int> lengths,
                   const std::string& blank) {
  const std::vector<std::string> words = {"top",      "bottom",  "jacket",           "hat",
                                          "necklace", "glasses", std::move(seventh), "shoes"};
  ThemeRow r = keyedRow(std::move(prefix), key);
  for (std::size_t i = 0; i < words.size(); ++i) {
    Category c = plain(words[i], lengths[i]);
    if (!blank.empty() && i >= 2 && i <= 6) c.items.push_back(blank);
    r.categories.push_back(std::move(c));
    (i < 4 ? r.leftColumn : r.rightColumn).push_back(movie::categoryButton(words[i]));
  }
  if (!blank.empty()) r.blanks = {blank};
  return r;
}
}  // namespace

std::vector<ThemeRow> animalRows() {
  return {
      animalRow("danelephant", "dressupanimalelephantnew", "purse", {8, 8, 5, 8, 5, 5, 5, 8}, ""),
      animalRow("danmonkey", "dressupanimalmonkey", "object", {8, 8, 5, 8, 5, 5, 5, 8}, ""),
      animalRow("danrabbit", "dressupanimalsrabbit", "purse", {8, 8, 4, 7, 5, 5, 5, 8}, "blank"),
      animalRow("dansquirrel", "dressupanimalsquirrel", "object", {8, 8, 5, 7, 5, 7, 5, 8}, "blankthing"),
      animalRow("danbear", "dressupanimalsbear", "object", {8, 8, 5, 6, 5, 7, 5, 7}, "blankobject"),
  };
}

}  // namespace frk::theme
