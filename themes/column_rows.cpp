#include "themes/column_rows.h"

namespace frk::theme {

Category ColumnFamily::off(const std::string& word, int count) const {
  return Category{word, movie::categoryButton(word), runThen(word, 1, count, {blank}), {}};
}

ThemeRow ColumnFamily::row(std::string prefix, int index, std::string themeId, std::vector<Category> categories,
                           const std::vector<std::string>& leftWords,
                           const std::vector<std::string>& rightWords) const {
  ThemeRow r;
  r.prefix = std::move(prefix);
  r.catalogueIndex = index;
  r.movieFile = themeId;
  r.themeId = std::move(themeId);
  r.family = family;
  r.categories = std::move(categories);
  for (const auto& w : leftWords) r.leftColumn.push_back(movie::categoryButton(w));
  for (const auto& w : rightWords) r.rightColumn.push_back(movie::categoryButton(w));
  r.blanks = {blank};
  return r;
}

}  // namespace frk::theme
