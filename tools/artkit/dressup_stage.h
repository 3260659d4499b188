#pragma once
// The dress-up stage: a themed backdrop, one or two figures, and every listed item as a direct child of
// the stage, named exactly as listed and stacked so that wings and cloaks go behind the figure and
// hand-held things on top. The first item of each category shows; the rest start hidden (the runtime
// decides what shows once it runs).

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "themes/movie_contract.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/item.h"
#include "tools/artkit/scenery.h"

namespace frk::art {

struct CategoryItems {
  std::string word;                // the category word ("hair", "lefttop"...)
  std::vector<std::string> items;  // child names; a number at the end of a name picks the item's cut
  int figure = -1;                 // which figure wears them (0 the left, 1 the right); -1: as the word says
  int colourShift = 0;             // added to the stage's, so the same word on two figures need not match
  int indexShift = 0;              // item n is drawn as item n + indexShift (its cut and colours)
  Style style = Style::Auto;       // what its items depict, item 1's colours and the cut it starts on
  Argb colour = 0, accent = 0;
  int cutShift = 0;
};

struct StageParams {
  std::string name = theme::movie::kDressupStage;
  double width = 1080;
  double height = 1920;
  std::string theme = "room";  // a scenery name or any theme word (see sceneryFor)
  int themeVariant = 0;
  ClipPtr backdrop;                   // the stage's backdrop, exactly width x height; null: `theme`'s scenery
  std::vector<FigureParams> figures;  // one or two; their heights are set to fit the stage
  bool sweethearts = false;           // a pair stands closer, with hearts floating between their heads
  double pairApart = 0.2;             // how far a pair stands from the middle, as a share of the width
  bool kiss = false;                  // a pair leans in to kiss, faces turned to each other, eyes closed
  bool umbrella = false;              // the left figure holds an umbrella open over the pair
  bool selfieStick = false;           // the left figure holds a phone up over the pair on a stick
  std::vector<CategoryItems> categories;
  std::vector<std::string> blanks;  // names made without art whatever their word (a pet's "object")
  ItemStyle style;
};

// `anchors` (may be null) receives each figure's anchors in the stage's coordinates, before a kiss
// leans the pair in. A figure with things in two held categories holds the second in its other hand.
ClipPtr makeDressupStage(const StageParams& params, std::vector<Anchors>* anchors = nullptr);
// The item number a child name carries ("hair12" -> 12); `fallback` when it has none.
int itemNumberOf(const std::string& name, int fallback);

}  // namespace frk::art
