/*
 * Turns a theme id into a rigging session, or into nullptr and a trace line when no table has that
 * id.
 */
#include "packs/rigging_dispatch.h"

#include "platform/input/input_manager.h"
#include "platform/loop/trace.h"

namespace frk::packs {

std::unique_ptr<RiggingSession> setupTheme(std::string_view themeId, ClipPtr movie, RiggingHost host) {
  Trace& trace = host.input.trace();
  const RigTable* table = riggingTableFor(themeId);
  if (!table) {
    trace("packs: no rigging for \"" + std::string(themeId) + "\"; the movie stays as loaded");
    return nullptr;
  }
  trace("packs: " + table->entry + " rigs \"" + table->themeId + "\"");
  // host is moved only now, since trace was reached through it.
  return std::make_unique<RiggingSession>(std::move(host), std::move(movie), *table);
}

}  // namespace frk::packs
