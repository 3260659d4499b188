#pragma once
// Binds every built-in theme movie to its compiled-in logic: the shared document class under each theme
// prefix, and the legacy movie's timeline logic.

#include "theme_runtime/theme_host.h"

namespace frk {
class LogicRegistry;
}

namespace frk::theme {

void registerThemeLogic(LogicRegistry& registry, ThemeHost host);

}  // namespace frk::theme
