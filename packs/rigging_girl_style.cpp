// The girl-style themes of the second pack, one girl each. Four cycle plainly; the office girl couples her
// dress with top, bottom and jackets.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Only the office girl needs roles here; the other tables are plain cycles, whose lists can change
// length freely.
std::vector<RigTable> girlStyleTables() {
  std::vector<RigTable> t;
  // The bags are written out because the numbers skip bag4, which run() with its unbroken range
  // can't express: place 3 holds bag5. The bracelet has fifteen places and no "blank", unlike the
  // other jewellery in this theme.
  t.push_back(table("qx1PartyGirl", "loadqx1PartyGirl",
                    {cycle("btnhair", "hair", run("hair", 1, 8)),
                     cycle("btnearrings", "earrings", runThen("earrings", 1, 6, {"blank"})),
                     cycle("btnnecklace", "necklace", runThen("necklace", 1, 6, {"blank"})),
                     cycle("btnglasses", "glasses", runThen("glasses", 1, 5, {"blank"}))},
                    {cycle("drp_dressBtn", "dress", run("dress", 1, 12)),
                     cycle("drp_braceletBtn", "bracelet", run("bracelet", 1, 15)),
                     cycle("drp_bagBtn", "bag", Names{"bag1", "bag2", "bag3", "bag5", "bag6", "bag7", "blank"}),
                     cycle("drp_shoesBtn", "shoes", run("shoes", 1, 8))}));
  // The jacket button still cycles by ChangeImg with its own counter, but its list also sits in
  // GirlDressSlives so that the dress handler can reach it. That handler hides the fixed places 0
  // to 3, which are jacket1 to jacket4; "blank" at place 4 is left alone. A fifth jacket would
  // take place 4 and needs another hideAt step in kChangeDressHideTopBottomQx1. Top and bottom
  // presses bring back each other but not the jacket, which returns by its own button.
  t.push_back(
      table("qx1OfficeGirl", "loadqx1OfficeGirl",
            {cycle("btnhair", "hair", run("hair", 1, 8)),
             cycle("btnearrings", "earrings", runThen("earrings", 1, 6, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 6, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 6, {"blank"})),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 8, {"blank"})),
             cycle("drp_objectBtn", "object", runThen("object", 1, 6, {"blank"}))},
            {shared("btndress", Handler::ChangeDressHideTopBottomQx1, "dress", Role::GirlDress, run("dress", 1, 5)),
             shared("drp_topBtn", Handler::ChangeTopHideDress, "top", Role::GirlTop, run("top", 1, 7)),
             shared("drp_bottomBtn", Handler::ChangeBottomHideDress, "bottom", Role::GirlBottom, run("bottom", 1, 7)),
             cycleInto("drp_jacketBtn", "jacket", Role::GirlDressSlives, runThen("jacket", 1, 4, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 8))}));
  // Must follow the office girl's push_back directly, as back() means the latest table.
  t.back().startLookHides = {Role::GirlDress};  // opens in top, bottom and jacket, without the dress
  // Without a dress there is nothing for top and bottom to exclude, so both are plain cycles. The
  // button drp_objectBtn drives the bag list here, while in the punk theme the same name drives
  // objects.
  t.push_back(
      table("qx1CollegeGirl", "loadqx1CollegeGirl",
            {cycle("btnhair", "hair", run("hair", 1, 8)),
             cycle("btnearrings", "earrings", runThen("earrings", 1, 5, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 6, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 5, {"blank"})),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 5, {"blank"}))},
            {cycle("drp_topBtn", "top", run("top", 1, 8)), cycle("drp_bottomBtn", "bottom", run("bottom", 1, 8)),
             cycle("drp_objectBtn", "bag", runThen("bag", 1, 6, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 8))}));
  // This jacket is a plain cycle, unlike the office girl's: no dress handler has to find it, so it
  // needs no shared role and can gain items without a change to the steps.
  t.push_back(
      table("qx1PunkGirl", "loadqx1PunkGirl",
            {cycle("btnhair", "hair", run("hair", 1, 8)),
             cycle("btnearrings", "earrings", runThen("earrings", 1, 5, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 6, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 5, {"blank"})),
             cycle("drp_braceletBtn", "bracelet", runThen("bracelet", 1, 5, {"blank"}))},
            {cycle("drp_topBtn", "top", run("top", 1, 8)), cycle("drp_bottomBtn", "bottom", run("bottom", 1, 8)),
             cycle("drp_jacketBtn", "jacket", runThen("jacket", 1, 5, {"blank"})),
             cycle("drp_objectBtn", "object", runThen("object", 1, 5, {"blank"})),
             cycle("drp_shoesBtn", "shoes", run("shoes", 1, 8))}));
  // The gloves button walks through two series joined by seq(): gloves1 to gloves3 at places 0 to
  // 2, hand1 to hand4 at places 3 to 6 and "blank" at place 7, eight in all. One counter covers
  // the joined list, so the order of the parts is the order of the presses.
  t.push_back(table("qx1WeddingGirl", "loadqx1WeddingGirl",
                    {cycle("btnhair", "hair", run("hair", 1, 10)),
                     cycle("btnearrings", "earrings", runThen("earrings", 1, 7, {"blank"})),
                     cycle("btnnecklace", "necklace", runThen("necklace", 1, 7, {"blank"})),
                     cycle("btntiara", "tiara", runThen("tiara", 1, 8, {"blank"}))},
                    {cycle("drp_dressBtn", "dress", run("dress", 1, 9)),
                     cycle("drp_glovesBtn", "gloves", seq({run("gloves", 1, 3), run("hand", 1, 4), Names{"blank"}})),
                     cycle("drp_flowerBtn", "flower", runThen("flower", 1, 6, {"blank"})),
                     cycle("drp_veilBtn", "veil", runThen("veil", 1, 5, {"blank"}))}));
  // Each table left its cast empty, so all five get the single Girl.
  return family(Family::GirlStyle, {Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
