// The best-friends themes of the third pack: two girls side by side, the left column dressing the left girl
// and the right column the right one.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Builds one table per theme in a local vector, and family() then stamps the whole batch at the
// end, so a new theme needs only another push_back before the return. Only the theme id is checked
// at compile time; entry, button and item names are plain strings that compile whatever they say.
std::vector<RigTable> bestFriendsTables() {
  std::vector<RigTable> t;
  // The jacket takes the BoyDress roles and counter x2, the top the GirlDress roles and x1, so the
  // two pairs on the left girl move independently. Sleeves are matched by position, so both lists
  // of a pair need the same length: the jacket has five places in each, "blank" included. For the
  // top the leading "blank" shifts the hands by one: lefttop5 goes with "blank", lefttop6 with
  // lefthand5 and lefttop8 with lefthand7.
  t.push_back(
      table("WinterBff", "loadWinterBff",
            {cycle("btnlefthair", "hair", run("lefthair", 1, 5)),
             boyPair("leftjacket", "jacket", runThen("lefttop", 1, 4, {"blank"}), runThen("lefthand", 1, 4, {"blank"})),
             girlPair("btnlefttop", "top", run("lefttop", 5, 8), seq({Names{"blank"}, run("lefthand", 5, 7)})),
             cycle("btnleftbottom", "bottom", run("leftbottom", 1, 6)),
             cycle("btnlefthat", "hat", Names{"lefthat1", "lefthat2", "blank"}),
             cycle("btnleftskarf", "scarf", Names{"leftskarf1", "leftskarf2", "blank"}),
             cycle("btnleftshoes", "shoes", run("leftshoes", 1, 5))},
            {cycle("btnrighthair", "hair", run("righthair", 1, 5)),
             cycle("btnrightjacket", "jacket", runThen("jacket", 1, 4, {"blank"})),
             cycle("btnrighttop", "top", run("righttop", 5, 8)), cycle("btnrightpant", "pants", run("rightpant", 1, 6)),
             cycle("btnrighthat", "hat", runThen("righthat", 1, 3, {"blank"})),
             cycle("btnrightsandal", "sandals", run("rightsandal", 1, 5))}));
  // back() is whichever table was pushed last, so this line has to stay directly behind the winter
  // table; with another push_back in between, the squeeze would land on that theme.
  t.back().squeeze = Squeeze{Column::Left, 0.01};
  // Plain cycles share no list or counter, so lengths need not agree between the girls: the left
  // sandals have five places and the right ones four.
  t.push_back(table(
      "SelfieBff", "loadSelfieBff",
      {cycle("btnlefthair", "hair", run("lefthair", 1, 5)),
       cycle("btnlefthat", "hat", runThen("lefthat", 1, 3, {"blank"})),
       cycle("btnleftdress", "dress", run("leftdress", 1, 5)), cycle("btnleftpant", "pants", run("leftpant", 1, 5)),
       cycle("btnleftsandals", "sandals", run("leftsandals", 1, 5))},
      {cycle("btnrighthair", "hair", run("righthair", 1, 5)), cycle("btnrightdress", "dress", run("rightdress", 1, 5)),
       cycle("btnrightbresslet", "bracelet", Names{"rightbresslet1", "rightbresslet2", "blank"}),
       cycle("btnrightsandals", "sandals", run("rightsandals", 1, 4))}));
  // The left sandals are named "s1" to "s5", with neither side nor garment in the name. An item
  // prefix can't be inferred from the button or the word beside it.
  t.push_back(
      table("ParkBff", "loadParkBff",
            {cycle("btnlefthat", "hat", Names{"lefthat1", "lefthat2", "blank"}),
             cycle("btnlefthair", "hair", run("lefthair", 1, 5)), cycle("btnlefttop", "top", run("lefttop", 1, 5)),
             cycle("btnleftpant", "pants", run("leftpant", 1, 6)), cycle("btnleftsandals", "sandals", run("s", 1, 5))},
            {cycle("btnrighthair", "hair", run("righthair", 1, 5)),
             cycle("btnrightsunglasses", "sunglasses", runThen("rightsunglasses", 1, 4, {"blank"})),
             cycle("btnrightdress", "dress", run("rightdress", 1, 5)),
             cycle("btnrightsandals", "sandals", run("rightsandals", 1, 5))}));
  // A closing "blank" counts as a place: the belt has three, the necklaces four. Hair, dresses,
  // pants and sandals have none, so their buttons never reach a "blank".
  t.push_back(table("RetroBff", "loadRetroBff",
                    {cycle("btnlefthair", "hair", run("lefthair", 1, 5)),
                     cycle("btnleftearrings", "earrings", Names{"leftearrings1", "leftearrings2", "blank"}),
                     cycle("btnleftdress", "dress", run("leftdress", 1, 5)),
                     cycle("btnleftsandals", "sandals", run("leftsandals", 1, 5)),
                     cycle("btnleftnecklace", "necklace", runThen("leftnecklace", 1, 3, {"blank"}))},
                    {cycle("btnrighthair", "hair", run("righthair", 1, 6)),
                     cycle("btnrightearrings", "earrings", Names{"rightearrings1", "rightearrings2", "blank"}),
                     cycle("btnrightdress", "dress", run("rightdress", 1, 5)),
                     cycle("btnrightpants", "pants", run("rightpants", 1, 5)),
                     cycle("btnrightbelt", "belt", Names{"rightbelt1", "rightbelt2", "blank"}),
                     cycle("btnrightnecklace", "necklace", runThen("rightnecklace", 1, 3, {"blank"})),
                     cycle("btnrightsandals", "sandals", run("rightsandals", 1, 5))}));
  // Applies to the retro table just pushed, this time for the right column.
  t.back().squeeze = Squeeze{Column::Right, 0.02};
  // The right earrings use the singular rightearring in both button and items, the left ones the
  // plural, so one column can't be derived from the other by swapping the side.
  t.push_back(table(
      "BridesmaidBff", "loadBridesmaidBff",
      {cycle("btnlefthair", "hair", run("lefthair", 1, 5)), cycle("btnleftdress", "dress", run("leftdress", 1, 5)),
       cycle("btnleftearrings", "earrings", runThen("leftearrings", 1, 3, {"blank"})),
       cycle("btnleftnecklace", "necklace", runThen("leftnecklace", 1, 3, {"blank"})),
       cycle("btnleftflower", "flower", Names{"leftflower1", "leftflower2", "blank"}),
       cycle("btnleftsandals", "sandals", run("leftsandals", 1, 5))},
      {cycle("btnrighthair", "hair", run("righthair", 1, 5)), cycle("btnrightdress", "dress", run("rightdress", 1, 5)),
       cycle("btnrightearring", "earrings", runThen("rightearring", 1, 3, {"blank"})),
       cycle("btnrightnecklace", "necklace", runThen("rightnecklace", 1, 3, {"blank"})),
       cycle("btnrightflower", "flower", Names{"rightflower1", "rightflower2", "blank"}),
       cycle("btnrightsandals", "sandals", run("rightsandals", 1, 5))}));
  // The cast holds one Girl per column. family() fills it in only where a table left its own
  // empty, but overwrites the family in each table. t is moved from here and must not be read
  // afterwards.
  return family(Family::BestFriends, {Figure::Girl, Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
