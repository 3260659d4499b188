/*
 * Builds rows from small parts: run() numbers the item names, plain() and listed() wrap a list in
 * a category, and orderedRow() fills a keyedRow() and splits its buttons into columns.
 */
#include "themes/theme_row.h"

namespace frk::theme {

int ThemeRow::categoryIndex(const std::string& word) const {
  for (std::size_t i = 0; i < categories.size(); ++i)
    if (categories[i].word == word) return static_cast<int>(i);
  return -1;
}

// Both ends are included: "top", 2, 4 gives top2, top3, top4, and a from above to gives an empty
// list.
std::vector<std::string> run(const std::string& word, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(word + std::to_string(i));
  return out;
}

std::vector<std::string> runThen(const std::string& word, int from, int to, std::vector<std::string> tail) {
  auto out = run(word, from, to);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

Category plain(const std::string& word, int count) {
  return Category{word, movie::categoryButton(word), run(word, 1, count), {}};
}

Category listed(const std::string& word, std::vector<std::string> items) {
  return Category{word, movie::categoryButton(word), std::move(items), {}};
}

ThemeRow keyedRow(std::string prefix, RowKey key) {
  ThemeRow r;
  r.prefix = std::move(prefix);
  r.themeId = key.themeId;
  r.movieFile = key.movieFile;
  r.family = key.family;
  return r;
}

ThemeRow orderedRow(std::string prefix, RowKey key, std::vector<Category> categories, std::size_t leftCount) {
  ThemeRow r = keyedRow(std::move(prefix), key);
  r.categories = std::move(categories);
  // With 7 categories and a leftCount of 4, indices 0-3 go left and 4-6 right; a leftCount of 7 or
  // more leaves the right column empty.
  for (std::size_t i = 0; i < r.categories.size(); ++i)
    (i < leftCount ? r.leftColumn : r.rightColumn).push_back(r.categories[i].button);
  return r;
}

}  // namespace frk::theme
