#pragma once
// Binds the generated test movie (themes/test_movie.h) to the shared dress-up runtime.

#include "theme_runtime/theme_host.h"

namespace frk {
class LogicRegistry;
}

namespace frk::app {

void registerTestMovieLogic(LogicRegistry& registry, theme::ThemeHost host);

}  // namespace frk::app
