// The kissing-couple family: a man and a woman on one stage. The man's categories are the ones whose
// word begins with "boy", all in one column; "blc" is the one blank child, shared by both figures.
#include "themes/column_rows.h"
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
// A list that does not start at item 1.
Category from(const std::string& word, int first, int last) {
  return Category{word, movie::categoryButton(word), run(word, first, last), {}};
}
}  // namespace

std::vector<ThemeRow> kissingCoupleRows() {
  const ColumnFamily couples{"blc"};
  auto off = [&](const std::string& word, int count) { return couples.off(word, count); };
  auto coupleRow = [&](std::string prefix, RowKey key, std::vector<Category> cats, const std::vector<std::string>& left,
                       const std::vector<std::string>& right) {
    ThemeRow r = couples.row(std::move(prefix), key, std::move(cats), left, right);
    r.figures = 2;
    return r;
  };
  return {
      coupleRow(
          "dkcollegecouple", "velvoriacollegecoupleinrain",
          {plain("hair", 5), plain("top", 5), plain("bottom", 5), plain("shoes", 5), off("earrings", 3),
           plain("boyhair", 5), plain("boytop", 5), plain("boybottom", 5), plain("boyshoes", 5), off("bracelet", 3)},
          {"hair", "top", "bottom", "shoes", "earrings"}, {"boyhair", "boytop", "boybottom", "boyshoes", "bracelet"}),
      // Neither column is in category order, and both shoes lists start at item 2.
      coupleRow("dkdate", "velvoriacoupledinnerdate",
                {plain("hair", 5), from("shoes", 2, 4), off("bracelet", 4), plain("dress", 5), off("necklace", 4),
                 plain("boyhair", 5), from("boyshoes", 2, 5), off("boybracelet", 3), plain("boytop", 5),
                 plain("boybottom", 5)},
                {"hair", "dress", "necklace", "bracelet", "shoes"},
                {"boyhair", "boytop", "boybottom", "boybracelet", "boyshoes"}),
      coupleRow("dkbeach", "velvoriacouplebeach",
                {plain("boyhair", 5), plain("boytop", 5), plain("boybottom", 5), plain("boyshoes", 5),
                 off("boyglasses", 3), off("bracelet", 4), plain("hair", 5), plain("top", 7), plain("bottom", 7),
                 plain("shoes", 4), off("glasses", 4), off("necklace", 4)},
                {"boyhair", "boytop", "boybottom", "boyshoes", "boyglasses", "bracelet"},
                {"hair", "top", "bottom", "shoes", "glasses", "necklace"}),
      coupleRow("dkunderwater", "velvoriacoupleunderwater",
                {plain("boyhair", 5), plain("boytop", 4), plain("boybottom", 5), plain("boyshoes", 5), off("tiara", 5),
                 plain("hair", 5), plain("top", 5), plain("tail", 5), off("bracelet", 5), off("earrings", 3)},
                {"boyhair", "boytop", "boybottom", "boyshoes", "tiara"},
                {"hair", "top", "tail", "bracelet", "earrings"}),
      coupleRow("dkprinceandprincess", "velvoriacoupleprinceandprincess",
                {plain("boyhair", 5), plain("boydress", 6), plain("boyshoes", 6), off("tiara", 4), plain("hair", 5),
                 plain("dress", 5), off("bracelet", 3), off("earrings", 3)},
                {"boyhair", "boydress", "boyshoes", "tiara"}, {"hair", "dress", "bracelet", "earrings"}),
  };
}

}  // namespace frk::theme
