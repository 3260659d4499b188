/*
 * Adds the hide and show pair, the optional save button and the hidden saving overlay to a movie
 * being built. Later additions lie on top, so callers add their stage and category buttons first.
 */
#include "tools/artgen/movie_controls.h"

#include "tools/artkit/button.h"
#include "tools/artkit/panel.h"

namespace frk::artgen {

void addMovieControls(art::MovieBuilder& b, double w, double h, Point hideAt, const std::string& saveButton) {
  b.add(art::makeIconButton("btnhide", art::IconKind::Hide, 110, art::buttonColours(1)), hideAt.x, hideAt.y);
  // Shown only while the other buttons are hidden; the logic swaps the two.
  b.add(art::makeIconButton("btnshow", art::IconKind::Show, 110, art::buttonColours(2)), hideAt.x, hideAt.y)
      .setVisible(false);
  // The button is 140 wide, so starting at w - 190 leaves 50 free at the right edge.
  if (!saveButton.empty())
    b.add(art::makeIconButton(saveButton, art::IconKind::Save, 140, art::buttonColours(4)), w - 190, 40);
  auto view = art::makeBackdrop("savingView", w, h, 0x80301838);
  view->setVisible(false);
  b.add(view, 0, 0);
  auto label = art::makeLabel("savingLabel", "Saving...", 420, 140, art::pal::kPink, art::pal::kWhite, true);
  label->setVisible(false);
  b.add(label, w / 2, h / 2);
}

}  // namespace frk::artgen
