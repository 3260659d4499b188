#include "themes/column_rows.h"

namespace frk::theme {

Category endingWith(const std::string& word, int count, const std::string& blank) {
  return Category{word, "btn" + word, runThen(word, 1, count, {blank}), {}};
}

ThemeRow columnRow(std::string prefix, int index, std::string themeId, std::string family, std::string blank,
                   std::vector<Category> categories, const std::vector<std::string>& leftWords,
                   const std::vector<std::string>& rightWords) {
  ThemeRow r;
  r.prefix = std::move(prefix);
  r.catalogueIndex = index;
  r.movieFile = themeId;
  r.themeId = std::move(themeId);
  r.family = std::move(family);
  r.categories = std::move(categories);
  for (const auto& w : leftWords) r.leftColumn.push_back("btn" + w);
  for (const auto& w : rightWords) r.rightColumn.push_back("btn" + w);
  r.blanks = {std::move(blank)};
  return r;
}

}  // namespace frk::theme
