#include "tools/artkit/test_movie.h"

#include "themes/movie_contract.h"
#include "tools/artkit/button.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/movie_builder.h"
#include "tools/artkit/panel.h"

namespace frk::art {

namespace {
namespace movie = theme::movie;

std::vector<std::string> run(const std::string& word, int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(word + std::to_string(i));
  return out;
}
}  // namespace

MovieFile makeTestMovie() {
  constexpr double kW = 1080, kH = 1920;
  MovieBuilder b(kW, kH, kTestMovieClass, kTestMovieKey);
  StageParams stage;
  stage.theme = "room";
  stage.figures = {FigureParams{}};
  const std::vector<std::pair<std::string, int>> cats = {{"hair", 4}, {"top", 4}, {"bottom", 3}, {"shoes", 3}};
  for (const auto& [word, n] : cats) stage.categories.push_back({word, run(word, n)});
  b.add(makeDressupStage(stage), 0, 0);
  // Category buttons down the left; the art is deliberately not square (the runtime squares it).
  double y = 300;
  for (const auto& [word, n] : cats) {
    b.add(makeCategoryButton(movie::categoryButton(word), word, 150, 130), 30, y);
    y += 190;
  }
  b.add(makeIconButton(movie::kHideButton, IconKind::Hide, 110, buttonColours(1)), 30, kH - 150);
  // Hidden until the buttons are: the runtime shows it when it hides the others.
  b.add(makeIconButton(movie::kShowButton, IconKind::Show, 110, buttonColours(2)), 30, kH - 150).setVisible(false);
  b.add(makeIconButton(movie::kSaveButton, IconKind::Save, 140, buttonColours(4)), kW - 170, 40);
  auto view = makeBackdrop(movie::kSavingView, kW, kH, 0x99301838);
  view->setVisible(false);
  b.add(view, 0, 0);
  auto label = makeLabel(movie::kSavingLabel, "Saving...", 420, 140, pal::kPink, pal::kWhite, true);
  label->setVisible(false);
  b.add(label, kW / 2, kH / 2);
  return b.take();
}

}  // namespace frk::art
