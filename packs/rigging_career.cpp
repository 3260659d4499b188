// The career themes of the second pack, one girl each, every category cycling by itself. Button names differ
// from theme to theme for the same category, and need not name their list.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Uses only cycle(), so each list has the role Own and is driven by ChangeImg with the button's
// own counter. No press can therefore change another category, and a list can grow or shrink
// without touching a handler.
std::vector<RigTable> careerTables() {
  std::vector<RigTable> t;
  // Two buttons here carry names unlike their lists: btnhand cycles the gloves and btnhelmet the
  // object. The second argument of cycle() is the word for the category, the first must stay the
  // button's own name.
  t.push_back(table(
      "qx2BikerView", "loadqx2BikerView",
      {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 4, {"blank"})),
       cycle("btnglasses", "glasses", runThen("glasses", 1, 4, {"blank"})),
       cycle("btnhand", "gloves", runThen("gloves", 1, 3, {"blank"}))},
      {cycle("btndress", "dress", run("dress", 1, 5)), cycle("btnhelmet", "object", runThen("object", 1, 3, {"blank"})),
       cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  // The id has "Costruction" where the entry has "Construction". The two are separate strings: the
  // id has to match the catalogue letter for letter, or the table does not compile, while the
  // entry is the text setupTheme writes to the trace.
  t.push_back(
      table("qx2CostructiongirlView", "loadqx2ConstructiongirlView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 3, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 3, {"blank"}))},
            {cycle("drp_topBtn", "top", run("top", 1, 5)), cycle("drp_bottomBtn", "bottom", run("bottom", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 4, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // The necklace items are spelled "nacklace1" and "nacklace2", although button and word say
  // necklace. Since the names are written out, the list has three places with its "blank", against
  // four for hat, bracelet and object.
  t.push_back(
      table("qx2DetectiveView", "loadqx2DetectiveView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 3, {"blank"})),
             cycle("btnnecklace", "necklace", Names{"nacklace1", "nacklace2", "blank"}),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
            {cycle("drp_dressBtn", "dress", run("dress", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // Top and bottom are two plain cycles, not the coupled handlers, because there is no dress here
  // for them to exclude. Each steps alone, which gives 5 x 5 = 25 combinations.
  t.push_back(
      table("qx2FarmgirlView", "loadqx2FarmgirlView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 4, {"blank"})),
             cycle("btnnecklace", "necklace", Names{"necklace1", "necklace2", "blank"}),
             cycle("btnbracelet", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
            {cycle("drp_topBtn", "top", run("top", 1, 5)), cycle("drp_bottomBtn", "bottom", run("bottom", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // No hat in this theme, so the left column has three buttons. The right column mixes both naming
  // styles, btndress next to drp_objectBtn, so a button name can't be guessed from its neighbours.
  t.push_back(table("qx2FortunetellerView", "loadqx2FortunetellerView",
                    {cycle("btnhair", "hair", run("hair", 1, 4)),
                     cycle("btnnecklace", "necklace", runThen("necklace", 1, 4, {"blank"})),
                     cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
                    {cycle("btndress", "dress", run("dress", 1, 5)),
                     cycle("drp_objectBtn", "object", runThen("object", 1, 4, {"blank"})),
                     cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // The hat list is the longest of the career themes: hat1 to hat5 and "blank" make six places.
  // The dress has five and no "blank", so a press always moves on to another dress.
  t.push_back(
      table("qx2NurseView", "loadqx2NurseView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 5, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 4, {"blank"})),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
            {cycle("drp_dressBtn", "dress", run("dress", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // Glasses take the place of jewellery on the left, and top and bottom again cycle separately.
  // The object list has only two items before its "blank", so three presses bring it round.
  t.push_back(
      table("qx2PolicegirlView", "loadqx2PolicegirlView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 4, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 4, {"blank"}))},
            {cycle("drp_topBtn", "top", run("top", 1, 5)), cycle("drp_bottomBtn", "bottom", run("bottom", 1, 5)),
             cycle("drp_objectBtn", "object", Names{"object1", "object2", "blank"}),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // Glasses stand where most of these themes have a hat. The bracelet button is btnbracelet here
  // but drp_braceletBtn in the nurse and waitress themes, for a list of the same four places.
  t.push_back(table(
      "qx2SecretaryView", "loadqx2SecretaryView",
      {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnglasses", "glasses", runThen("glasses", 1, 4, {"blank"})),
       cycle("btnnecklace", "necklace", runThen("necklace", 1, 4, {"blank"})),
       cycle("btnbracelet", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
      {cycle("drp_dressBtn", "dress", run("dress", 1, 5)),
       cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
       cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // Lists and lengths equal those of the waitress theme below; only the name of the bracelet
  // button differs. Copying a table from one to the other therefore needs that one string changed.
  t.push_back(
      table("qx2StewardessView", "loadqx2StewardessView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 4, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 4, {"blank"})),
             cycle("btnbracelet", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
            {cycle("drp_dressBtn", "dress", run("dress", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // Here the bracelet hangs on drp_braceletBtn, as in the nurse theme, from which this table
  // otherwise differs only in its hat list, with four hats instead of five.
  t.push_back(
      table("qx2WaitressView", "loadqx2WaitressView",
            {cycle("btnhair", "hair", run("hair", 1, 4)), cycle("btnhat", "hat", runThen("hat", 1, 4, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 4, {"blank"})),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 3, {"blank"}))},
            {cycle("drp_dressBtn", "dress", run("dress", 1, 5)),
             cycle("drp_objectBtn", "object", runThen("object", 1, 3, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 5))}));
  // A single Girl is the cast for both columns, unlike the best-friends themes with one girl per
  // column. The tables leave their cast empty, so this one reaches them all.
  return family(Family::Career, {Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
