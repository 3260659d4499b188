#pragma once
// The generated test movie: a 1080 x 1920 root (class "TestMovie", key "test") with a dress-up stage
// "zoomall" (hair 1-4, top 1-4, bottom 1-3, shoes 1-3), a category button per category ("btnhair"...),
// the hide, show and save buttons, and the saving view and label.

#include "platform/movie/movie_file.h"

namespace frk::art {

inline constexpr const char* kTestMovieClass = "TestMovie";
inline constexpr const char* kTestMovieKey = "test";

MovieFile makeTestMovie();

}  // namespace frk::art
