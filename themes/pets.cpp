// The pet family: one pet each, no hair. Top, bottom and shoes are always on; every other list ends with
// the movie's one blank child, whose name differs from movie to movie.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

std::vector<ThemeRow> petsRows() {
  // The cat's blank child is called "object", though the cat has no object category and no button for it.
  const ColumnFamily cat{"object"}, dog{"blk"}, pony{"blc"}, cow{"blank"}, panda{"blk"};
  return {
      // Columns out of category order: the tail button is the fifth on the left, the hat tops the right.
      cat.row("dpcat", "dressuppetscat",
              {plain("top", 10), plain("bottom", 10), cat.off("purse", 5), cat.off("glasses", 6),
               cat.off("bracelet", 5), cat.off("tail", 5), cat.off("hat", 6), cat.off("belt", 6), plain("shoes", 9)},
              {"top", "bottom", "purse", "glasses", "tail"}, {"hat", "bracelet", "belt", "shoes"}),
      dog.row("dpdog", "dressuppetsdog",
              {plain("top", 8), plain("bottom", 8), dog.off("jacket", 5), dog.off("glasses", 5), dog.off("necklace", 4),
               dog.off("hat", 5), plain("shoes", 8)},
              {"top", "bottom", "jacket", "glasses"}, {"necklace", "hat", "shoes"}),
      pony.row("dppony", "dressuppetspony",
               {plain("top", 8), plain("bottom", 8), pony.off("tail", 5), pony.off("glasses", 5),
                pony.off("bracelet", 5), pony.off("hat", 8), pony.off("purse", 5), plain("shoes", 8)},
               {"top", "bottom", "tail", "glasses"}, {"bracelet", "hat", "purse", "shoes"}),
      // The pony's lists under another blank name, with glasses and hat at the tops of the columns.
      cow.row("dpcow", "dressuppetscow",
              {plain("top", 8), plain("bottom", 8), cow.off("tail", 5), cow.off("glasses", 5), cow.off("bracelet", 5),
               cow.off("hat", 8), cow.off("purse", 5), plain("shoes", 8)},
              {"glasses", "top", "bottom", "tail"}, {"hat", "bracelet", "purse", "shoes"}),
      panda.row("dppanda", "dressuppetspanda",
                {plain("top", 7), plain("bottom", 8), panda.off("jacket", 5), panda.off("glasses", 5),
                 panda.off("necklace", 5), panda.off("hat", 5), panda.off("object", 5), plain("shoes", 8)},
                {"top", "bottom", "jacket", "glasses"}, {"necklace", "hat", "object", "shoes"}),
  };
}

}  // namespace frk::theme
