#pragma once
// The generated test movie ("movies/test.fmv"): a small dress-up scene that the shared dress-up runtime
// plays, so the platform can be tried and tested end to end on its own.

#include "theme_runtime/theme_host.h"

namespace frk {
class LogicRegistry;
}

namespace frk::theme {
struct ThemeRow;
}

namespace frk::app {

const theme::ThemeRow& testMovieRow();
void registerTestMovieLogic(LogicRegistry& registry, theme::ThemeHost host);

}  // namespace frk::app
