#pragma once
// The families whose rows are plain tables: item runs that may end with the movie's one blank child,
// and button columns given as category words.

#include <string>
#include <vector>

#include "themes/theme_row.h"

namespace frk::theme {

struct ColumnFamily {
  std::string blank;  // the child without art that ends the lists of the things that come off

  // "hat", 3 -> button "btnhat", items hat1, hat2, hat3 and the blank.
  Category off(const std::string& word, int count) const;
  // A row with its columns given top to bottom as category words (each button is "btn" + word).
  ThemeRow row(std::string prefix, RowKey key, std::vector<Category> categories,
               const std::vector<std::string>& leftWords, const std::vector<std::string>& rightWords) const;
};

}  // namespace frk::theme
