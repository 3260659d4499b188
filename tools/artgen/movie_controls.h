#pragma once
// The controls every dress-up movie offers besides its category buttons: the hide and show buttons
// (show hidden, in the place of hide), the save button at the top right and the saving overlay, hidden,
// with its label centred on the screen.

#include <string>

#include "platform/display/geom.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

// `saveButton` empty: the movie has none. The screen is `w` x `h`.
void addMovieControls(art::MovieBuilder& b, double w, double h, Point hideAt, const std::string& saveButton);

}  // namespace frk::artgen
