#pragma once
// Helpers for the families whose rows are plain tables: item runs that may end with the movie's blank
// child, and button columns given as category words.

#include <string>
#include <vector>

#include "themes/theme_row.h"

namespace frk::theme {

// "hat", 3, "blc" -> button "btnhat", items hat1, hat2, hat3, blc.
Category endingWith(const std::string& word, int count, const std::string& blank);

// A catalogue row whose movie file is its theme id, one blank child shared by every list that ends
// with it, and columns given top to bottom as category words (each button is "btn" + word).
ThemeRow columnRow(std::string prefix, int index, std::string themeId, std::string family, std::string blank,
                   std::vector<Category> categories, const std::vector<std::string>& leftWords,
                   const std::vector<std::string>& rightWords);

}  // namespace frk::theme
