// The pet family: one pet each, no hair. Top, bottom and shoes are always on; every other list ends with
// the movie's one blank child, whose name differs from movie to movie.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
ThemeRow petRow(std::string prefix, int index, std::string themeId, const std::string& blank,
                std::vector<Category> cats, const std::vector<std::string>& left, const std::vector<std::string>& right) {
  return columnRow(std::move(prefix), index, std::move(themeId), "pets", blank, std::move(cats), left, right);
}
}  // namespace

std::vector<ThemeRow> petsRows() {
  // The cat's blank child is called "object", though the cat has no object category and no button for it.
  const std::string cat = "object", dog = "blk", pony = "blc", cow = "blank", panda = "blk";
  return {
      // Columns out of category order: the tail button is the fifth on the left, the hat tops the right.
      petRow("dpcat", 51, "dressuppetscat", cat,
             {plain("top", 10), plain("bottom", 10), endingWith("purse", 5, cat), endingWith("glasses", 6, cat),
              endingWith("bracelet", 5, cat), endingWith("tail", 5, cat), endingWith("hat", 6, cat),
              endingWith("belt", 6, cat), plain("shoes", 9)},
             {"top", "bottom", "purse", "glasses", "tail"}, {"hat", "bracelet", "belt", "shoes"}),
      petRow("dpdog", 52, "dressuppetsdog", dog,
             {plain("top", 8), plain("bottom", 8), endingWith("jacket", 5, dog), endingWith("glasses", 5, dog),
              endingWith("necklace", 4, dog), endingWith("hat", 5, dog), plain("shoes", 8)},
             {"top", "bottom", "jacket", "glasses"}, {"necklace", "hat", "shoes"}),
      petRow("dppony", 53, "dressuppetspony", pony,
             {plain("top", 8), plain("bottom", 8), endingWith("tail", 5, pony), endingWith("glasses", 5, pony),
              endingWith("bracelet", 5, pony), endingWith("hat", 8, pony), endingWith("purse", 5, pony),
              plain("shoes", 8)},
             {"top", "bottom", "tail", "glasses"}, {"bracelet", "hat", "purse", "shoes"}),
      // The pony's lists under another blank name, with glasses and hat at the tops of the columns.
      petRow("dpcow", 54, "dressuppetscow", cow,
             {plain("top", 8), plain("bottom", 8), endingWith("tail", 5, cow), endingWith("glasses", 5, cow),
              endingWith("bracelet", 5, cow), endingWith("hat", 8, cow), endingWith("purse", 5, cow),
              plain("shoes", 8)},
             {"glasses", "top", "bottom", "tail"}, {"hat", "bracelet", "purse", "shoes"}),
      petRow("dppanda", 55, "dressuppetspanda", panda,
             {plain("top", 7), plain("bottom", 8), endingWith("jacket", 5, panda), endingWith("glasses", 5, panda),
              endingWith("necklace", 5, panda), endingWith("hat", 5, panda), endingWith("object", 5, panda),
              plain("shoes", 8)},
             {"top", "bottom", "jacket", "glasses"}, {"necklace", "hat", "object", "shoes"}),
  };
}

}  // namespace frk::theme
