// The best-friends family: two girls dressed through one set of buttons, placed row-paired.
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
// The position in `cats` picks the column: the first six words get their buttons on the left, the
// rest on the right. Eleven categories give columns of six and five, twelve give six and six. A
// category inserted among the first six therefore pushes the sixth over to the right.
ThemeRow bffRow(std::string prefix, RowKey key, std::vector<std::pair<std::string, int>> cats) {
  ThemeRow r = keyedRow(std::move(prefix), key);
  r.figures = 2;
  r.layout = Layout::RowPaired;
  for (std::size_t i = 0; i < cats.size(); ++i) {
    // The list and its button are made from the same word, so a word used twice in one row would
    // name the same button twice.
    r.categories.push_back(plain(cats[i].first, cats[i].second));
    (i < 6 ? r.leftColumn : r.rightColumn).push_back(movie::categoryButton(cats[i].first));
  }
  return r;
}
}  // namespace

std::vector<ThemeRow> bestFriendsRows() {
  std::vector<ThemeRow> rows;
  // Eleven categories: `hairg` is the seventh and so opens the right column, which ends one button
  // short of the left.
  ThemeRow birthday = bffRow("dfbirthday", "dressupbffbirthdayparty",
                             {{"hair", 5},
                              {"dress", 7},
                              {"shoes", 4},
                              {"glasses", 4},
                              {"object", 3},
                              {"earrings", 4},
                              {"hairg", 5},
                              {"top", 7},
                              {"sandal", 5},
                              {"purse", 3},
                              {"bracelet", 4}});
  // Set after bffRow, which leaves the save button as keyedRow made it; the other rows here keep
  // that one.
  birthday.saveButton = "btnsave2";
  rows.push_back(std::move(birthday));

  ThemeRow fairy = bffRow("dffairy", "dressupbfffairy",
                          {{"hair", 5},
                           {"wings", 5},
                           {"top", 6},
                           {"bottom", 6},
                           {"shoes", 5},
                           {"object", 4},
                           {"hairg", 5},
                           {"fur", 6},
                           {"dress", 6},
                           {"necklace", 4},
                           {"sandal", 5},
                           {"earrings", 4}});
  fairy.fitFactor = 1.01;
  // Only this row and the mermaid's set the flag here; the other three keep the value from
  // keyedRow.
  fairy.timelineStop = true;
  rows.push_back(std::move(fairy));

  // `necklace` and `neck` are separate categories: btnnecklace is fourth on the left, btnneck
  // fourth on the right.
  ThemeRow mermaid = bffRow("dfmermaid", "dressupbffmermaid",
                            {{"hair", 5},
                             {"dress", 6},
                             {"tail", 6},
                             {"necklace", 4},
                             {"tiara", 4},
                             {"earrings", 4},
                             {"hairg", 5},
                             {"top", 6},
                             {"fin", 6},
                             {"neck", 4},
                             {"bracelet", 4},
                             {"object", 4}});
  mermaid.timelineStop = true;
  rows.push_back(std::move(mermaid));

  rows.push_back(bffRow("dfshopping", "dressupbffshopping",
                        {{"hair", 5},
                         {"dress", 5},
                         {"shoes", 4},
                         {"object", 3},
                         {"necklace", 4},
                         {"glasses", 4},
                         {"hairg", 5},
                         {"top", 5},
                         {"sandal", 5},
                         {"purse", 3},
                         {"bottom", 5}}));
  // `dresst` and `dressb` get a button and a list of six each, and no coupling between them is set
  // here.
  rows.push_back(bffRow("dfpunk", "dressupbffpunk",
                        {{"hair", 5},
                         {"dresst", 6},
                         {"dressb", 6},
                         {"shoes", 5},
                         {"necklace", 3},
                         {"object", 4},
                         {"hairg", 5},
                         {"top", 6},
                         {"bottom", 6},
                         {"sandal", 5},
                         {"neck", 4},
                         {"glasses", 4}}));
  return rows;
}

}  // namespace frk::theme
