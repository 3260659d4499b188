/*
 * Builds category lists that close with the family's blank, and rows whose buttons follow the
 * given words instead of category order.
 */
#include "themes/column_rows.h"

namespace frk::theme {

Category ColumnFamily::off(const std::string& word, int count) const {
  return Category{word, movie::categoryButton(word), runThen(word, 1, count, {blank}), {}};
}

ThemeRow ColumnFamily::row(std::string prefix, RowKey key, std::vector<Category> categories,
                           const std::vector<std::string>& leftWords,
                           const std::vector<std::string>& rightWords) const {
  ThemeRow r = orderedRow(std::move(prefix), key, std::move(categories), 0);
  // A left count of 0 sends the buttons to the right; clearing them leaves both columns empty for
  // the words.
  r.rightColumn.clear();
  for (const auto& w : leftWords) r.leftColumn.push_back(movie::categoryButton(w));
  for (const auto& w : rightWords) r.rightColumn.push_back(movie::categoryButton(w));
  r.blanks = {blank};
  return r;
}

}  // namespace frk::theme
