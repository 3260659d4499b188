/*
 * Walks the theme rows once and registers, under each row's prefix, a factory that builds the
 * movie's logic around its root clip.
 */
#include "theme_runtime/theme_logic.h"

#include "platform/movie/logic_registry.h"
#include "theme_runtime/dressup_document.h"
#include "theme_runtime/legacy_timeline.h"
#include "themes/theme_registry.h"

namespace frk::theme {

void registerThemeLogic(LogicRegistry& registry, ThemeHost host) {
  for (const ThemeRow& row : allRows()) {
    // The factories keep this pointer, not a copy, so the table behind allRows() must outlive
    // them.
    const ThemeRow* r = &row;
    if (row.legacy) {
      registry.add(LegacyTimeline::kClassName, row.prefix, [r, &trace = host.trace](Clip& root, const MovieLibrary&) {
        return std::make_unique<LegacyTimeline>(root, *r, trace);
      });
    } else {
      registry.add(DressupDocumentClass::kClassName, row.prefix, [r, host](Clip& root, const MovieLibrary&) {
        return std::make_unique<DressupDocumentClass>(host, root, *r);
      });
    }
  }
}

}  // namespace frk::theme
