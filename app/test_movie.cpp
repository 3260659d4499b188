/*
 * Registers a factory under the test movie's class and key; every call builds a dress-up document
 * for the given root from the generated row.
 */
#include "app/test_movie.h"

#include "platform/movie/logic_registry.h"
#include "theme_runtime/dressup_document.h"
#include "themes/test_movie.h"

namespace frk::app {

void registerTestMovieLogic(LogicRegistry& registry, theme::ThemeHost host) {
  registry.add(theme::kTestMovieClass, theme::kTestMovieKey, [host](Clip& root, const MovieLibrary&) {
    return std::make_unique<theme::DressupDocumentClass>(host, root, theme::testMovieRow());
  });
}

}  // namespace frk::app
