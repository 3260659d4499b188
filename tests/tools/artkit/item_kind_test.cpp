/*
 * Checks how an item's word becomes a type, a side and a wearer, and how the type and the figure
 * together pick the layer it is drawn on. The first test runs a table of words through itemKindFor
 * and compares each part of the result. The second covers the edges: blanks, trailing digits,
 * capitals, a hyphen, an empty word and words that name no item. The last compares layers with one
 * another and with the figure's own, so the order counts there, save for one item pinned to a
 * named layer. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "tools/artkit/item_kind.h"

using namespace frk::art;

namespace {
// One row of the word table. Side and wearer default to Any, so a plain word needs just its type.
// Wearer comes last, so a row that sets it has to spell out the side as well, as "boyhair" does
// with FigureSide::Any.
struct WordCase {
  const char* word;
  ItemType type;
  FigureSide side = FigureSide::Any;
  Wearer wearer = Wearer::Any;
};
}  // namespace

// The wearer may stand before or after the item: "boyobject" and "objectboy" both give a boy's
// HandObject. A last letter has no fixed meaning: "hairg" is a girl's hair, but "dresst" and
// "dressb" are types of their own. Longer words must win over the shorter ones inside them, so
// "headflowers" is not Flowers and "handglowes" is not Hand. Odd spellings such as "neckless",
// "rightbresslet" and "slives" are words to be matched as they stand.
TEST(ItemKind, EveryThemeWordMapsToItsKindSideAndWearer) {
  // clang-format off
  const WordCase cases[] = {
      {"hair", ItemType::Hair}, {"hairg", ItemType::Hair, FigureSide::Any, Wearer::Girl},
      {"boyhair", ItemType::Hair, FigureSide::Any, Wearer::Boy}, {"girlhair", ItemType::Hair, FigureSide::Any, Wearer::Girl},
      {"lefthair", ItemType::Hair, FigureSide::Left}, {"righthair", ItemType::Hair, FigureSide::Right},
      {"babyhair", ItemType::Hair, FigureSide::Any, Wearer::Baby},
      {"princesshair", ItemType::Hair, FigureSide::Any, Wearer::Princess},
      {"motherhair", ItemType::Hair, FigureSide::Any, Wearer::Mother},
      {"top", ItemType::Top}, {"boytop", ItemType::Top, FigureSide::Any, Wearer::Boy}, {"lefttop", ItemType::Top, FigureSide::Left},
      {"righttop", ItemType::Top, FigureSide::Right}, {"babytop", ItemType::Top, FigureSide::Any, Wearer::Baby},
      {"mothertop", ItemType::Top, FigureSide::Any, Wearer::Mother}, {"shirt", ItemType::Top},
      {"bottom", ItemType::Bottom}, {"boybottom", ItemType::Bottom, FigureSide::Any, Wearer::Boy},
      {"leftbottom", ItemType::Bottom, FigureSide::Left}, {"babybottom", ItemType::Bottom, FigureSide::Any, Wearer::Baby},
      {"pant", ItemType::Bottom}, {"pants", ItemType::Bottom}, {"leftpant", ItemType::Bottom, FigureSide::Left},
      {"rightpant", ItemType::Bottom, FigureSide::Right}, {"rightpants", ItemType::Bottom, FigureSide::Right},
      {"dress", ItemType::Dress}, {"dresst", ItemType::DressTop}, {"dressb", ItemType::DressSkirt},
      {"boydress", ItemType::Dress, FigureSide::Any, Wearer::Boy}, {"girldress", ItemType::Dress, FigureSide::Any, Wearer::Girl},
      {"leftdress", ItemType::Dress, FigureSide::Left}, {"rightdress", ItemType::Dress, FigureSide::Right},
      {"babydress", ItemType::Dress, FigureSide::Any, Wearer::Baby},
      {"princessdress", ItemType::Dress, FigureSide::Any, Wearer::Princess},
      {"shoes", ItemType::Shoes}, {"boyshoes", ItemType::Shoes, FigureSide::Any, Wearer::Boy},
      {"boyshoe", ItemType::Shoes, FigureSide::Any, Wearer::Boy}, {"girlshoe", ItemType::Shoes, FigureSide::Any, Wearer::Girl},
      {"girlshoes", ItemType::Shoes, FigureSide::Any, Wearer::Girl}, {"leftshoes", ItemType::Shoes, FigureSide::Left},
      {"babyshoes", ItemType::Shoes, FigureSide::Any, Wearer::Baby},
      {"princessshoes", ItemType::Shoes, FigureSide::Any, Wearer::Princess},
      {"sandal", ItemType::Sandals}, {"sandals", ItemType::Sandals}, {"leftsandals", ItemType::Sandals, FigureSide::Left},
      {"rightsandals", ItemType::Sandals, FigureSide::Right}, {"rightsandal", ItemType::Sandals, FigureSide::Right},
      {"girlsandals", ItemType::Sandals, FigureSide::Any, Wearer::Girl}, {"socks", ItemType::Socks},
      {"stocking", ItemType::Stockings}, {"stockings", ItemType::Stockings},
      {"necklace", ItemType::Necklace}, {"neckless", ItemType::Necklace}, {"neck", ItemType::Necklace},
      {"boynecklace", ItemType::Necklace, FigureSide::Any, Wearer::Boy},
      {"girlnecklace", ItemType::Necklace, FigureSide::Any, Wearer::Girl},
      {"leftnecklace", ItemType::Necklace, FigureSide::Left}, {"rightnecklace", ItemType::Necklace, FigureSide::Right},
      {"babynecklace", ItemType::Necklace, FigureSide::Any, Wearer::Baby},
      {"earrings", ItemType::Earrings}, {"earring", ItemType::Earrings}, {"leftearrings", ItemType::Earrings, FigureSide::Left},
      {"rightearrings", ItemType::Earrings, FigureSide::Right}, {"rightearring", ItemType::Earrings, FigureSide::Right},
      {"girlearrings", ItemType::Earrings, FigureSide::Any, Wearer::Girl},
      {"bracelet", ItemType::Bracelet}, {"girlbracelet", ItemType::Bracelet, FigureSide::Any, Wearer::Girl},
      {"boybracelet", ItemType::Bracelet, FigureSide::Any, Wearer::Boy}, {"rightbresslet", ItemType::Bracelet, FigureSide::Right},
      {"glasses", ItemType::Glasses}, {"boyglasses", ItemType::Glasses, FigureSide::Any, Wearer::Boy},
      {"babyglasses", ItemType::Glasses, FigureSide::Any, Wearer::Baby},
      {"rightsunglasses", ItemType::Glasses, FigureSide::Right},
      {"hat", ItemType::Hat}, {"boyhat", ItemType::Hat, FigureSide::Any, Wearer::Boy}, {"lefthat", ItemType::Hat, FigureSide::Left},
      {"righthat", ItemType::Hat, FigureSide::Right}, {"motherhat", ItemType::Hat, FigureSide::Any, Wearer::Mother},
      {"tiara", ItemType::Tiara}, {"tiaragirl", ItemType::Tiara, FigureSide::Any, Wearer::Girl}, {"crown", ItemType::Crown},
      {"headpiece", ItemType::Headband}, {"headflowers", ItemType::HeadFlowers}, {"helmet", ItemType::Helmet},
      {"veil", ItemType::Veil}, {"jacket", ItemType::Jacket}, {"boyjacket", ItemType::Jacket, FigureSide::Any, Wearer::Boy},
      {"rightjacket", ItemType::Jacket, FigureSide::Right}, {"cloak", ItemType::Cloak}, {"fur", ItemType::Fur},
      {"scarfs", ItemType::Scarf}, {"leftskarf", ItemType::Scarf, FigureSide::Left}, {"purse", ItemType::Purse},
      {"bag", ItemType::Purse}, {"object", ItemType::HandObject},
      {"objectgirl", ItemType::HandObject, FigureSide::Any, Wearer::Girl},
      {"objectboy", ItemType::HandObject, FigureSide::Any, Wearer::Boy},
      {"boyobject", ItemType::HandObject, FigureSide::Any, Wearer::Boy},
      {"girlobject", ItemType::HandObject, FigureSide::Any, Wearer::Girl}, {"gift", ItemType::Gift},
      {"flowers", ItemType::Flowers}, {"leftflower", ItemType::Flowers, FigureSide::Left},
      {"rightflower", ItemType::Flowers, FigureSide::Right}, {"guitar", ItemType::Guitar}, {"gun", ItemType::Gun},
      {"fish", ItemType::Fish}, {"wings", ItemType::Wings}, {"tail", ItemType::Tail},
      {"mothertail", ItemType::Tail, FigureSide::Any, Wearer::Mother}, {"babytail", ItemType::Tail, FigureSide::Any, Wearer::Baby},
      {"fin", ItemType::Fin}, {"mask", ItemType::Mask}, {"maskgirl", ItemType::Mask, FigureSide::Any, Wearer::Girl},
      {"boymask", ItemType::Mask, FigureSide::Any, Wearer::Boy}, {"beard", ItemType::Beard}, {"belt", ItemType::Belt},
      {"rightbelt", ItemType::Belt, FigureSide::Right}, {"gloves", ItemType::Gloves}, {"handglowes", ItemType::Gloves},
      {"hand", ItemType::Hand}, {"boyhand", ItemType::Hand, FigureSide::Any, Wearer::Boy}, {"skin", ItemType::Skin},
      {"tattoo", ItemType::Tattoo}, {"boytattoo", ItemType::Tattoo, FigureSide::Any, Wearer::Boy},
      {"girltattoo", ItemType::Tattoo, FigureSide::Any, Wearer::Girl}, {"bikini", ItemType::Bikini},
      {"sarong", ItemType::Sarong}, {"sari", ItemType::Sari}, {"fan", ItemType::Fan}, {"sleeves", ItemType::Sleeves},
      {"sleeve", ItemType::Sleeves}, {"slives", ItemType::Sleeves},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The checks below print values but not the word, so the trace tells which row failed.
    SCOPED_TRACE(c.word);
    const ItemKind k = itemKindFor(c.word);
    EXPECT_TRUE(k.known);
    // Prints the name of the type that came back, which shows what the word was mistaken for.
    EXPECT_EQ(k.type, c.type) << itemTypeName(k.type);
    // Rows left at Any are compared too, so a plain word such as "hair" must not pick up a side,
    // nor a wearer in the next check.
    EXPECT_EQ(k.side, c.side);
    EXPECT_EQ(k.wearer, c.wearer);
  }
}

TEST(ItemKind, BlankWordsAndNumberedNamesAndUnknownWords) {
  // Covers the short forms, longer words that begin with "blank", a trailing number and capitals.
  for (const char* w : {"blank", "blc", "blk", "blankthing", "blankobject", "blank3", "BLANK"}) {
    SCOPED_TRACE(w);
    EXPECT_TRUE(isBlankWord(w));
    // Both functions must agree: a word that isBlankWord accepts has to come out of itemKindFor as
    // Blank too.
    EXPECT_EQ(itemKindFor(w).type, ItemType::Blank);
  }
  // The number is ignored, so "hair12" gets the same type as "hair".
  EXPECT_EQ(itemKindFor("hair12").type, ItemType::Hair);
  // Neither capitals nor the hyphen may hide the item's word. Just the type is compared here, not
  // the side.
  EXPECT_EQ(itemKindFor("Left-Top").type, ItemType::Top);
  // "left" and "boy" are a side and a wearer with no item after them, so they count as unknown, as
  // does the empty word.
  for (const char* w : {"spaceship", "", "left", "boy"}) {
    SCOPED_TRACE(w);
    const ItemKind k = itemKindFor(w);
    // An unknown word still gets a usable type, Generic, so known is what tells the caller that
    // nothing matched.
    EXPECT_FALSE(k.known);
    EXPECT_EQ(k.type, ItemType::Generic);
  }
}

TEST(ItemKind, BackItemsStackBehindTheFigureAndHeldOnesOnTop) {
  // A smaller layer is further back, so anything below Layer::Figure is hidden where the figure
  // covers it.
  EXPECT_LT(layerOf(ItemType::Wings, FigureKind::Girl), Layer::Figure);
  EXPECT_LT(layerOf(ItemType::Cloak, FigureKind::Girl), Layer::Figure);
  // With the next line this makes a chain: the bottom lies under the top, and the top under the
  // jacket.
  EXPECT_LT(layerOf(ItemType::Bottom, FigureKind::Girl), layerOf(ItemType::Top, FigureKind::Girl));
  EXPECT_LT(layerOf(ItemType::Top, FigureKind::Girl), layerOf(ItemType::Jacket, FigureKind::Girl));
  // The hat must cover the hair, whichever of the two the player picks first.
  EXPECT_LT(layerOf(ItemType::Hair, FigureKind::Girl), layerOf(ItemType::Hat, FigureKind::Girl));
  // A mermaid's tail covers the legs; an animal's hangs behind.
  EXPECT_GT(layerOf(ItemType::Tail, FigureKind::Girl), Layer::Figure);
  // The same type lands on opposite sides of the figure for a girl and a cat, which is why layerOf
  // needs the figure kind as well as the type.
  EXPECT_LT(layerOf(ItemType::Tail, FigureKind::Cat), Layer::Figure);
  // Pinned to the layer itself rather than compared, so moving the purse to a neighbouring layer
  // fails even if the order still looks right.
  EXPECT_EQ(layerOf(ItemType::Purse, FigureKind::Girl), Layer::Held);
}
