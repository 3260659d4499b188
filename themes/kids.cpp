// The kids family: one child each, dressed through plain categories; "blc" is the one blank child of
// every movie and ends the lists of the things a child can take off.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

// Each row gives its categories first, then the words of the left and the right column. Nothing
// here checks the two against each other: a word missing from both columns leaves its category
// without a button there, and a misspelt one makes a button name that belongs to no category.
std::vector<ThemeRow> kidsRows() {
  // The same blank closes the lists made by `off` and is recorded in the row's `blanks`, so both
  // have to come from this one object.
  const ColumnFamily kids{"blc"};
  // `off` adds the blank as one more item: off("hat", 3) gives hat1, hat2, hat3 and blc, four
  // entries, and off("object", 1) gives object1 and blc. The lambda holds `kids` by reference and
  // must not outlive this function.
  auto off = [&](const std::string& word, int count) { return kids.off(word, count); };
  // Tops, bottoms, dresses and shoes are plain in every row, so their lists have no blank. Hair
  // ends with it only for the artist and the detective.
  return {
      kids.row("dkiartist", "dressupkidsArtist",
               {off("hair", 5), plain("top", 5), plain("bottom", 5), plain("shoes", 5), off("object", 5), off("hat", 3),
                off("glasses", 2)},
               {"hair", "top", "bottom", "shoes"}, {"object", "hat", "glasses"}),
      kids.row("dkiballerina", "dressupkidsballerina",
               {plain("hair", 6), plain("dress", 6), off("earrings", 4), plain("shoes", 6)}, {"hair", "dress"},
               {"earrings", "shoes"}),
      kids.row("dkiprince", "dressupkidsprince",
               {plain("hair", 5), plain("dress", 5), off("tiara", 5), off("object", 5), plain("shoes", 5)},
               {"hair", "dress", "tiara"}, {"object", "shoes"}),
      // The right column is not in category order: the glasses button stands below the shoes.
      kids.row("dkigirlplaying", "dressupkidsgirlplaying",
               {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 3), off("glasses", 4),
                plain("shoes", 5)},
               {"hair", "top", "bottom"}, {"object", "shoes", "glasses"}),
      kids.row("dkiboyplaying", "dressupkidsboyplaying",
               {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 3), plain("shoes", 5)},
               {"hair", "top", "bottom"}, {"object", "shoes"}),
      kids.row(
          "dkihalloween", "dressupkidshalloween",
          {plain("hair", 5), plain("dress", 5), off("hat", 5), off("object", 5), off("mask", 5), plain("shoes", 5)},
          {"hair", "dress", "hat"}, {"object", "mask", "shoes"}),
      kids.row(
          "dkidetective", "dressupkidsdetective",
          {off("hair", 5), plain("top", 5), plain("bottom", 5), off("hat", 3), off("object", 1), plain("shoes", 5)},
          {"hair", "top", "bottom"}, {"hat", "object", "shoes"}),
      kids.row(
          "dkifairy", "dressupkidsfairy",
          {plain("hair", 5), plain("dress", 5), plain("shoes", 5), off("object", 2), off("tiara", 5), off("wings", 5)},
          {"hair", "dress", "shoes"}, {"object", "tiara", "wings"}),
      kids.row(
          "dkifarmer", "dressupkidsfarmer",
          {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("hat", 5), off("object", 5), plain("shoes", 5)},
          {"hair", "top", "bottom"}, {"hat", "object", "shoes"}),
      kids.row("dkiteacher", "dressupkidsteacher",
               {plain("hair", 5), plain("top", 5), plain("bottom", 5), off("object", 5), off("glasses", 5),
                plain("shoes", 5)},
               {"hair", "top", "bottom"}, {"object", "glasses", "shoes"}),
  };
}

}  // namespace frk::theme
