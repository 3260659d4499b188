#pragma once
// What a category word of a theme means for the art: which kind of item it draws, on which figure of a
// two-figure scene, and where it stacks. The words come from the themes' compiled-in tables ("hair",
// "lefttop", "boyshoes", "rightbresslet", "handglowes"...); spellings the themes use are all accepted.

#include <string>
#include <string_view>

#include "tools/artkit/figure_kind.h"

namespace frk::art {

// clang-format off
enum class ItemType {
  Hair, Top, Bottom, Dress, DressTop, DressSkirt, Shoes, Sandals, Socks, Stockings,
  Necklace, Earrings, Bracelet, Glasses, Hat, Tiara, Crown, Headband, HeadFlowers, Helmet, Veil,
  Jacket, Cloak, Fur, Scarf, Purse, HandObject, Gift, Flowers, Guitar, Gun, Fish,
  Wings, Tail, Fin, Mask, Beard, Belt, Gloves, Hand, Skin, Tattoo, Bikini, Sarong, Sari, Fan,
  Sleeves,  // sleeve pieces worn with a garment of their own
  Generic,  // a word no theme table uses: a clearly drawn accessory all the same
  Blank,    // a child without art
};
// clang-format on

// Which figure of a two-figure scene wears it ("left" and "right" prefixes).
enum class FigureSide { Any, Left, Right };
// Who the word names ("boy", "girl", "baby", "mother", "princess" before or after the item word).
enum class Wearer { Any, Girl, Boy, Baby, Mother, Princess };

struct ItemKind {
  ItemType type = ItemType::Generic;
  FigureSide side = FigureSide::Any;
  Wearer wearer = Wearer::Any;
  bool known = false;  // false for words that fell through to Generic
};

ItemKind itemKindFor(std::string_view word);
// "blank", "blc", "blk", "blankthing", "blankobject"... (trailing digits allowed).
bool isBlankWord(std::string_view word);
// Lower-case name of the type ("hair", "headflowers"), for traces and contact sheets.
const char* itemTypeName(ItemType t);

// Stacking on the dress-up stage, bottom first. Wings and cloaks go behind the figure; hand-held things
// go on top of everything.
enum class Layer {
  Back,
  Figure,
  Skin,
  Legwear,
  Bottom,
  Shoes,
  Tail,
  Top,
  Dress,
  Belt,
  Jacket,
  Neckwear,
  Wrists,
  Hair,
  Face,
  Ears,
  Headwear,
  Held,
};
// A mermaid's tail covers the legs; an animal's tail hangs behind it.
Layer layerOf(ItemType t, FigureKind wearer);

}  // namespace frk::art
