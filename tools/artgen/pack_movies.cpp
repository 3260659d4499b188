// The art-only movies of the rigged pack themes: one per rigging table, built from the table itself so
// that every item, button and control the rigging looks up is there, spelt as the table spells it. The
// movies carry no logic; the shell's rigging wires them.
#include "packs/column_metrics.h"
#include "packs/rigging_table.h"
#include "themes/design_size.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/movie_controls.h"
#include "tools/artgen/stage_from_wardrobe.h"
#include "tools/artkit/button.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

namespace {

using packs::RigTable;

constexpr double kW = theme::kDesignSize.width, kH = theme::kDesignSize.height;
constexpr double kButtonW = 150, kButtonH = 120;  // not square: the rigging squares category buttons
// A pair stands nearer the middle than on a built-in stage: the rigging's columns are wider, and no
// button may cover a face.
constexpr double kPairApart = 0.17;

void addButtons(art::MovieBuilder& b, const RigTable& t, const Wardrobe& w) {
  // Where the rigging will put them on a screen of the movie's size, so the art looks laid out before.
  const packs::ColumnMetrics m = packs::columnMetricsFor({kW, kH});
  std::size_t entry = 0;
  auto column = [&](const std::vector<packs::RigButton>& buttons, packs::Column side, double x) {
    const double squeeze = t.squeeze && t.squeeze->column == side ? t.squeeze->fraction * kH : 0;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
      // The button shows its first list's first item; the others (sleeves) go with it.
      const WardrobeEntry& e = w.entries[entry];
      entry += buttons[k].lists.size();
      b.add(art::makeCategoryButton(buttons[k].name, e.artWord, kButtonW, kButtonH, buttonFaceOf(w, e)), x,
            m.firstBtnHeight + double(k) * (m.padding - squeeze));
    }
  };
  column(t.left, packs::Column::Left, m.firstX);
  column(t.right, packs::Column::Right, m.secondX);
}

}  // namespace

MovieFile makePackMovie(const RigTable& t) {
  art::MovieBuilder b(kW, kH);
  const Wardrobe w = wardrobeOfTable(t);
  // The dress-up stage is the screen it was drawn for, at the movie's origin: the rigging's cover fit
  // keeps the stage where the movie put it, so a stage hanging out to the left would leave a strip bare
  // on the right of any screen the fit sizes by its width.
  b.add(makeWardrobeStage(w, kW, kH, kPairApart), 0, 0);
  addButtons(b, t, w);
  // Inside the app the shell hides the three buttons; the rigging puts hide and show at the bottom right.
  addMovieControls(b, kW, kH, {kW - 150, kH - 150}, "btnsave");
  return b.take();
}

}  // namespace frk::artgen
