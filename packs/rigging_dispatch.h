#pragma once
// setupTheme: the rigging of a loaded pack movie, chosen by its theme id as exact text. An id without a
// rigging table rigs nothing, and the movie stays as loaded.

#include <memory>
#include <string_view>

#include "packs/rigging_session.h"

namespace frk::packs {

std::unique_ptr<RiggingSession> setupTheme(std::string_view themeId, ClipPtr movie, RiggingHost host);

}  // namespace frk::packs
