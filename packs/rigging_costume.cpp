// The costume themes of the second pack, one girl each. Two plain, one with the engine's dress, top and
// bottom coupling, and two with handlers of their own: a dress and a top that exclude each other, and a dress
// worn over a bikini.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Mixes plain cycle() buttons with shared() ones. A shared button puts its list into a role, and
// the coupled handlers find each other's garments through those roles, so a theme must fill each
// role that its handlers name.
std::vector<RigTable> costumeTables() {
  std::vector<RigTable> t;
  // Top and dress take each other off, and neither comes back as it was: the press that returns to
  // a garment also advances it. With top3 showing, a dress press hides it and shows the next
  // dress; the following top press then shows top4, not top3.
  t.push_back(table("qx3RedCarpetDressup", "loadqx3RedCarpetDressup",
                    {cycle("btnhair", "hair", run("hair", 1, 8)),
                     cycle("btnearrings", "earrings", runThen("earrings", 1, 7, {"blank"})),
                     cycle("btnnecklace", "necklace", runThen("necklace", 1, 7, {"blank"})),
                     cycle("drp_btnbracelet", "bracelet", runThen("bracelet", 1, 7, {"blank"}))},
                    {shared("drp_btntop", Handler::Qx3ChangeTop, "top", Role::GirlTop, run("top", 1, 8)),
                     shared("drp_btndress", Handler::Qx3ChangeSadi, "dress", Role::GirlDress, run("dress", 1, 8)),
                     cycle("drp_btnpurse", "purse", runThen("purse", 1, 7, {"blank"})),
                     cycle("drp_btnshoes", "shoes", run("shoes", 1, 8))}));
  t.back().startLookHides = {Role::GirlDress};  // opens in the top, without the dress
  // All cycles, so the dress needs no role. The word for btntiara is "hat", which is also the
  // prefix of its items.
  t.push_back(
      table("qx3CleopatraDressup", "loadqx3CleopatraDressup",
            {cycle("btnhair", "hair", run("hair", 1, 10)), cycle("btntiara", "hat", runThen("hat", 1, 10, {"blank"})),
             cycle("btnrightearrings", "earrings", runThen("earrings", 1, 7, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 7, {"blank"})),
             cycle("drp_btnbracelet", "bracelet", runThen("bracelet", 1, 7, {"blank"}))},
            {cycle("drp_btndress", "dress", run("dress", 1, 10)),
             cycle("drp_btngloves", "gloves", runThen("gloves", 1, 5, {"blank"})),
             cycle("drp_btnobject", "object", runThen("object", 1, 7, {"blank"})),
             cycle("drp_btnshoes", "shoes", run("shoes", 1, 8))}));
  // Top, bottom and dress fill the three roles that the coupled handlers work on, so dropping one
  // button would leave the other two handlers naming an empty role. Say top3 and bottom5 were worn
  // before the dress: a top press takes the dress off, moves on to top4 and brings bottom5 back
  // unchanged. Wings and the rest stay outside this and keep cycling alone.
  t.push_back(
      table("qx3FairyDressup", "loadqx3FairyDressup",
            {cycle("btnhair", "hair", run("hair", 1, 8)), cycle("btntiara", "hat", runThen("hat", 1, 4, {"blank"})),
             cycle("btnearrings", "earrings", runThen("earrings", 1, 5, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 5, {"blank"})),
             cycle("drp_btnbracelet", "bracelet", runThen("bracelet", 1, 5, {"blank"}))},
            {shared("drp_btntop", Handler::ChangeTopHideDress, "top", Role::GirlTop, run("top", 1, 8)),
             shared("drp_btnbottom", Handler::ChangeBottomHideDress, "bottom", Role::GirlBottom, run("bottom", 1, 8)),
             shared("btndress", Handler::ChangeDressHideTopBottom, "dress", Role::GirlDress, run("dress", 1, 8)),
             cycle("drp_btnwings", "wings", run("wings", 1, 8)),
             cycle("drp_btnobject", "object", runThen("object", 1, 5, {"blank"})),
             cycle("drp_btnshoes", "shoes", run("shoes", 1, 8))}));
  t.back().startLookHides = {Role::GirlDress};  // opens in top and bottom, without the dress
  // The tiara sits in the right column here, though its button has no drp_ prefix; the column
  // follows from the argument list, not from the name. There are no shoes.
  t.push_back(table(
      "qx3IndianBrideDressup", "loadqx3IndianBrideDressup",
      {cycle("btnhair", "hair", run("hair", 1, 7)),
       cycle("btnrightearrings", "earrings", runThen("earrings", 1, 7, {"blank"})),
       cycle("btnnecklace", "necklace", runThen("necklace", 1, 7, {"blank"}))},
      {cycle("drp_btndress", "dress", run("dress", 1, 12)), cycle("btntiara", "hat", runThen("hat", 1, 7, {"blank"})),
       cycle("drp_btnbracelet", "bracelet", runThen("bracelet", 1, 7, {"blank"}))}));
  // The bikini goes into the GirlTop role, where its handler expects it. The coupling runs one
  // way: a dress press changes only the dress and leaves the bikini on beneath, while a bikini
  // press takes the dress off and moves on to the next bikini.
  t.push_back(
      table("qx3BeachDressup", "loadqx3BeachDressup",
            {cycle("btnhair", "hair", run("hair", 1, 8)), cycle("btntiara", "hat", runThen("hat", 1, 5, {"blank"})),
             cycle("btnrightearrings", "earrings", runThen("earrings", 1, 8, {"blank"})),
             cycle("btnnecklace", "necklace", runThen("necklace", 1, 8, {"blank"})),
             cycle("drp_btnbracelet", "bracelet", runThen("bracelet", 1, 9, {"blank"}))},
            {shared("drp_btndress", Handler::Qx3ChangeBeachDress, "dress", Role::GirlDress, run("dress", 1, 8)),
             shared("drp_btnbikini", Handler::Qx3ChangeBeachBikini, "bikini", Role::GirlTop, run("bikini", 1, 8)),
             cycle("drp_btnpurse", "purse", runThen("purse", 1, 5, {"blank"})),
             cycle("btnglasses", "glasses", runThen("glasses", 1, 5, {"blank"})),
             cycle("drp_btnshoes", "shoes", run("shoes", 1, 8))}));
  // Sets family and cast after all the tables are in, so anything set earlier through back(), such
  // as startLookHides, is kept.
  return family(Family::Costume, {Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
