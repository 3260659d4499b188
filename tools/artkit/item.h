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

namespace frk::art {

enum class Look { Auto, Girl, Boy };

struct ItemStyle {
  int colourShift = 0;     // rotates every category's colours, so two themes' items need not match
  double line = 5;         // outline width in reference units (scaled with the figure)
  Look look = Look::Auto;  // Auto: from the word ("boytop") or else from the figure's kind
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

}  // namespace frk::art
