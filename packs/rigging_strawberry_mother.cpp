// The strawberry girl (second pack) with the engine's dress, top and bottom coupling, and the five
// mother-and-child themes of the third pack, one column each.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Builds six tables: one single-figure theme whose dress, top and bottom act on each other, and
// five with a mother and a child. In the first, roles let one button's handler reach the lists of
// the others; the rest use plain cycles, apart from one dress and sleeve pair. Each two-figure
// table gets its cast right after its push, in column order.
std::vector<RigTable> strawberryMotherTables() {
  std::vector<RigTable> t;
  // Top, bottom and dress each publish their list under a role, because a handler that hides
  // another garment must find a list its own button does not hold. The other five buttons cycle by
  // themselves.
  t.push_back(table(
      "StrawberryDressup", "loadStrawberryDressup",
      {cycle("btnhair", "hair", run("hair", 1, 5)),
       shared("btntop", Handler::ChangeTopHideDress, "top", Role::GirlTop, run("top", 1, 3)),
       shared("btnbottom", Handler::ChangeBottomHideDress, "bottom", Role::GirlBottom, run("bottom", 1, 5)),
       shared("btndress", Handler::ChangeDressHideTopBottom, "dress", Role::GirlDress, Names{"dress1", "dress2"})},
      {cycle("btnnecklace", "necklace", run("necklace", 1, 3)), cycle("btnearrings", "earrings", run("earrings", 1, 3)),
       cycle("btnbracelet", "bracelet", run("bracelet", 1, 3)), cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  // The session first leaves the first entry of every list, then hides the first bottom and top,
  // so dress1 remains.
  t.back().startLookHides = {Role::GirlBottom, Role::GirlTop};  // opens in the dress
  // The baby's dresses and sleeves both start at 2, so they still match by place: place 0 holds
  // babydress2 and sleeves2, place 5 holds babydress7 and sleeves7. Starting only one list at 1
  // would shift every pair.
  t.push_back(table("QuillabeeXmas", "loadQuillabeeXmas",
                    {cycle("btnbabyhair", "hair", run("babyhair", 1, 4)),
                     girlPair("btnbabydress", "dress", run("babydress", 2, 7), run("sleeves", 2, 7))},
                    {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 7)),
                     cycle("btnshoes", "shoes", run("shoes", 1, 5)), cycle("btnhat", "hat", Names{"hat1", "blc"})}));
  t.back().cast = {Figure::Child, Figure::Mother};
  t.push_back(table(
      "QuillabeeMermaid", "loadQuillabeeMermaid",
      {cycle("btnmotherhair", "hair", run("motherhair", 1, 5)), cycle("btnmothertop", "top", run("mothertop", 1, 5)),
       cycle("btnmothertail", "tail", run("mothertail", 1, 5)),
       cycle("btnnecklace", "necklace", runThen("necklace", 1, 3, {"blc"})),
       cycle("btnbracelet", "bracelet", Names{"bracelet1", "bracelet2", "blc"})},
      {cycle("btnbabyhair", "hair", run("babyhair", 1, 5)), cycle("btnbabytop", "top", run("babytop", 1, 5)),
       cycle("btnbabytail", "tail", run("babytail", 1, 5)),
       cycle("btnbabynecklace", "necklace", Names{"babynecklace1", "babynecklace2", "blc"})}));
  t.back().cast = {Figure::Mother, Figure::Child};
  // The princess items are the child's, in the left column; plain hair, dress and necklace are the
  // mother's.
  t.push_back(table("QuillabeeQueen", "loadQuillabeeQueen",
                    {cycle("btnprincesshair", "hair", run("princesshair", 1, 5)),
                     cycle("btnprincessdress", "dress", run("princessdress", 1, 5)),
                     cycle("btnprincessshoes", "shoes", run("princessshoes", 1, 5))},
                    {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 5)),
                     cycle("btnnecklace", "necklace", runThen("necklace", 1, 3, {"blc"}))}));
  t.back().cast = {Figure::Child, Figure::Mother};
  // Plain names are split between the figures here: hair, top, bottom and shoes are the mother's,
  // but hat is the child's, and the mother's hats are named motherhat.
  t.push_back(
      table("QuillabeeParty", "loadQuillabeeParty",
            {cycle("btnmotherhat", "hat", runThen("motherhat", 1, 3, {"blc"})),
             cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btntop", "top", run("top", 1, 5)),
             cycle("btnbottom", "bottom", run("bottom", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))},
            {cycle("btnhat", "hat", runThen("hat", 1, 3, {"blc"})), cycle("btnbabyhair", "hair", run("babyhair", 1, 4)),
             cycle("btnbabydress", "dress", run("babydress", 1, 5)),
             cycle("btnbabyshoes", "shoes", run("babyshoes", 1, 3))}));
  t.back().cast = {Figure::Mother, Figure::Child};
  // The child's glasses have three places, the last named "blc"; the shoes have three numbered
  // entries and no such place.
  t.push_back(
      table("QuillabeeSwim", "loadQuillabeeSwim",
            {cycle("btnbabyhair", "hair", run("babyhair", 1, 5)), cycle("btnbabytop", "top", run("babytop", 1, 5)),
             cycle("btnbabybottom", "bottom", run("babybottom", 1, 5)),
             cycle("btnbabyshoes", "shoes", run("babyshoes", 1, 3)),
             cycle("btnbabyglasses", "glasses", Names{"babyglasses1", "babyglasses2", "blc"})},
            {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btntop", "top", run("top", 1, 5)),
             cycle("btnbottom", "bottom", run("bottom", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  t.back().cast = {Figure::Child, Figure::Mother};
  // Only the first table has no cast of its own.
  return family(Family::StrawberryMother, {Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
