/*
 * Turns a wardrobe into the dress-up stage and into the faces of its category buttons. The stage
 * path gathers size, backdrop, figures, props and one category per entry into a single parameter
 * block, builds the stage from it, then hides the first item of entries marked startHidden.
 */
#include "tools/artgen/stage_from_wardrobe.h"

#include "themes/movie_contract.h"
#include "tools/artgen/backdrops/setting.h"

namespace frk::artgen {

ClipPtr makeWardrobeStage(const Wardrobe& w, double width, double height, double pairApart) {
  art::StageParams params;
  params.pairApart = pairApart;
  params.width = width;
  params.height = height;
  // Stands in when the wardrobe has no look, so the reads below need no null check; it must live
  // as long as the reference.
  const ThemeLook none;
  const ThemeLook& look = w.look ? *w.look : none;
  params.backdrop = makeSettingBackdrop("background", look.setting, look.variant, width, height);
  // Figures keep the cast's order, which is also how buttonFaceOf reads an entry's figure number.
  for (const Member& m : w.cast) params.figures.push_back(figureOf(m));
  params.kiss = look.stance == Stance::Kiss;
  params.umbrella = hasProp(look, Prop::Umbrella);
  params.selfieStick = hasProp(look, Prop::SelfieStick);
  params.blanks = w.blanks;
  for (const WardrobeEntry& e : w.entries) {
    art::CategoryItems items;
    items.word = e.artWord;
    items.items = e.items;
    items.figure = e.figure;
    items.colourShift = e.style.colourShift;
    items.indexShift = e.indexShift;
    items.style = e.style.style;
    items.colour = e.style.colour;
    items.accent = e.style.accent;
    items.cutShift = e.style.cutShift;
    params.categories.push_back(std::move(items));
  }
  auto stage = art::makeDressupStage(params);
  // Shown as the start look will show it, so the art reads right before any logic runs.
  for (const WardrobeEntry& e : w.entries)
    if (e.startHidden && !e.items.empty())
      if (auto first = stage->childByName(e.items.front())) first->setVisible(false);
  return stage;
}

art::ButtonFace buttonFaceOf(const Wardrobe& w, const WardrobeEntry& e) {
  art::ButtonFace face;
  face.style = e.style;
  // With two cast members, figure 2 fails this test and the face keeps its default wearer; a
  // negative number wraps to a huge one and fails too.
  if (std::size_t(e.figure) < w.cast.size()) face.wearer = w.cast[std::size_t(e.figure)].kind;
  if (const auto first = firstDrawnItem(e, w.blanks)) face.index = first->index;
  return face;
}

}  // namespace frk::artgen
