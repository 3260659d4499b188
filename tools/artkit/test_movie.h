#pragma once
// The generated test movie, drawn from its row (themes/test_movie.h): a 1080 x 1920 root with a
// dress-up stage "zoomall" holding every item of the row, a category button per category down the left,
// the hide, show and save buttons, and the saving view and label.

#include "platform/movie/movie_file.h"

namespace frk::art {

MovieFile makeTestMovie();

}  // namespace frk::art
