#include "tools/artkit/test_movie.h"

#include "themes/movie_contract.h"
#include "themes/test_movie.h"
#include "tools/artkit/button.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/movie_builder.h"
#include "tools/artkit/panel.h"

namespace frk::art {

namespace {
namespace movie = theme::movie;
}  // namespace

MovieFile makeTestMovie() {
  constexpr double kW = 1080, kH = 1920;
  const theme::ThemeRow& row = theme::testMovieRow();
  MovieBuilder b(kW, kH, theme::kTestMovieClass, theme::kTestMovieKey);
  StageParams stage;
  stage.theme = "room";
  stage.figures = {FigureParams{}};
  for (const theme::Category& c : row.categories) stage.categories.push_back({c.word, c.items});
  b.add(makeDressupStage(stage), 0, 0);
  // Category buttons down the left; the runtime lays them out in the row's columns. The art is
  // deliberately not square (the runtime squares it).
  double y = 300;
  for (const theme::Category& c : row.categories) {
    b.add(makeCategoryButton(c.button, c.word, 150, 130), 30, y);
    y += 190;
  }
  b.add(makeIconButton(movie::kHideButton, IconKind::Hide, 110, buttonColours(1)), 30, kH - 150);
  // Hidden until the buttons are: the runtime shows it when it hides the others.
  b.add(makeIconButton(movie::kShowButton, IconKind::Show, 110, buttonColours(2)), 30, kH - 150).setVisible(false);
  b.add(makeIconButton(row.saveButton, IconKind::Save, 140, buttonColours(4)), kW - 170, 40);
  auto view = makeBackdrop(movie::kSavingView, kW, kH, 0x99301838);
  view->setVisible(false);
  b.add(view, 0, 0);
  auto label = makeLabel(movie::kSavingLabel, "Saving...", 420, 140, pal::kPink, pal::kWhite, true);
  label->setVisible(false);
  b.add(label, kW / 2, kH / 2);
  return b.take();
}

}  // namespace frk::art
