#pragma once
// Drawn items for a figure: hair, clothes, shoes, jewellery, headwear, things to hold, wings and tails.
// An item is a one-frame clip placed by its category on the figure whose anchors it is given, in the
// anchors' coordinates (so an item made from anchors mapped into a stage lands on the figure there).
// Index 1, 2, 3... varies both colour and cut, so neighbours in a category differ at a glance.

#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "tools/artkit/anchors.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/item_style.h"
#include "tools/artkit/palette.h"

namespace frk::art {

enum class Look { Auto, Girl, Boy };

struct ItemStyle {
  int colourShift = 0;        // rotates every category's colours, so two themes' items need not match
  double line = 5;            // outline width in reference units (scaled with the figure)
  Look look = Look::Auto;     // Auto: from the word ("boytop") or else from the figure's kind
  Style style = Style::Auto;  // what every item of the list depicts (item_style.h)
  Argb colour = 0;            // item 1's main colour and trim (0: the style's own)
  Argb accent = 0;
  int cutShift = 0;  // item n takes the style's cut n + cutShift (a figure's own hair cut first)
};

// The item `index` (from 1) of the category `categoryWord`, named categoryWord + index. Blank words give
// makeBlank(); a word no table knows gives a generic accessory.
ClipPtr makeItem(std::string_view categoryWord, int index, const Anchors& a, const ItemStyle& style = {});
// The same for an already resolved kind.
ClipPtr makeItemOfKind(const ItemKind& kind, int index, const Anchors& a, const ItemStyle& style = {});
// A named clip without any art: no children, no bounds.
ClipPtr makeBlank(std::string name);
// How many different cuts a type cycles through before cuts repeat (colours keep changing).
int cutCount(ItemType t);
// The kind item `index` of `kind` shows in `style`, as its art layer is named: "bottom/skirt".
std::string itemKindName(const ItemKind& kind, const Anchors& a, const ItemStyle& style = {});
// What items of `kind` in `style` depict when worn by a figure of kind `wearer`, and the colours item
// `index` takes: what the thumbnails draw to show the same things as the stage.
Style itemStyleOf(const ItemKind& kind, FigureKind wearer, const ItemStyle& style);
Scheme itemColours(const ItemKind& kind, int index, FigureKind wearer, const ItemStyle& style);

}  // namespace frk::art
