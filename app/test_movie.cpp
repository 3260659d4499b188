#include "app/test_movie.h"

#include "platform/movie/logic_registry.h"
#include "theme_runtime/dressup_document.h"
#include "themes/theme_row.h"

namespace frk::app {

const theme::ThemeRow& testMovieRow() {
  static const theme::ThemeRow row = [] {
    theme::ThemeRow r;
    r.prefix = "test";
    r.movieFile = "test";
    r.categories = {theme::plain("hair", 4), theme::plain("top", 4), theme::plain("bottom", 3), theme::plain("shoes", 3)};
    r.leftColumn = {"btnhair", "btntop"};
    r.rightColumn = {"btnbottom", "btnshoes"};
    return r;
  }();
  return row;
}

void registerTestMovieLogic(LogicRegistry& registry, theme::ThemeHost host) {
  registry.add("TestMovie", "test", [host](Clip& root, const MovieLibrary&) {
    return std::make_unique<theme::DressupDocumentClass>(host, root, testMovieRow());
  });
}

}  // namespace frk::app
