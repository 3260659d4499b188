#pragma once
// The test movie ("movies/test.fmv"): a small dress-up scene outside the catalogue, so the platform and
// the dress-up runtime can be tried and tested end to end on their own. The runtime plays it from this
// row and the stand-in art draws it from the same row.

#include "themes/theme_row.h"

namespace frk::theme {

inline constexpr const char* kTestMovieClass = "TestMovie";
inline constexpr const char* kTestMovieKey = "test";

// Hair, top, bottom and shoes, the first two buttons on the left and the others on the right.
const ThemeRow& testMovieRow();

}  // namespace frk::theme
