/*
 * Builds the test scene's row on the first call and returns that same object afterwards.
 */
#include "themes/test_movie.h"

namespace frk::theme {

const ThemeRow& testMovieRow() {
  static const ThemeRow row = [] {
    ThemeRow r;
    r.prefix = kTestMovieKey;
    r.movieFile = "test";
    r.categories = {plain("hair", 4), plain("top", 4), plain("bottom", 3), plain("shoes", 3)};
    // Buttons are taken by position, so reordering the categories changes the columns.
    r.leftColumn = {r.categories[0].button, r.categories[1].button};
    r.rightColumn = {r.categories[2].button, r.categories[3].button};
    return r;
  }();
  return row;
}

}  // namespace frk::theme
