// Santa (second pack) and the six weddings of the third pack: one figure each, every category cycling by
// itself.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Builds seven tables whose buttons are all plain cycles, with no pairs or shared lists, so a tap
// on one category leaves the others as they are. Each table gives its left column first, then its
// right. None sets a cast of its own; one figure list is passed for the whole family at the end.
// Button and item names are looked up in the movie, so spellings such as "neckless" and
// "handglowes" must stay as the movie has them.
std::vector<RigTable> santaWeddingTables() {
  std::vector<RigTable> t;
  t.push_back(table("SantaClause", "loadSantaClause",
                    {cycle("btnhat", "hat", run("hat", 1, 5)), cycle("btnjacket", "jacket", run("jacket", 1, 5)),
                     cycle("btnbottom", "bottom", run("bottom", 1, 4))},
                    {cycle("btngift", "gift", run("gift", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  // The trailing "blank" gives an accessory one more place: five necklaces make six entries, so
  // the counter runs from 0 to 5 and then returns to 0. Hair and dress have no such entry. btnhand
  // steps through the flowers.
  t.push_back(table("BeautifulBride", "loadwedding",
                    {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 5)),
                     cycle("btnneckless", "necklace", runThen("neckless", 1, 5, {"blank"}))},
                    {cycle("btntiara", "tiara", runThen("tiara", 1, 5, {"blank"})),
                     cycle("btnearring", "earrings", runThen("earring", 1, 5, {"blank"})),
                     cycle("btnhand", "flowers", runThen("flower", 1, 3, {"blank"}))}));
  t.push_back(table("FairyWedding", "loadWeddingFairy",
                    {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 5)),
                     cycle("btnneckless", "necklace", runThen("neckless", 1, 3, {"blank"}))},
                    {cycle("btnheadflowers", "headflowers", runThen("headflowers", 1, 3, {"blank"})),
                     cycle("btnwings", "wings", runThen("wings", 1, 5, {"blank"})),
                     cycle("btnhandglowes", "gloves", runThen("handglowes", 1, 3, {"blank"}))}));
  // Every item name in this theme starts with "bw", but the button names do not. The shoes have
  // four entries, so the fourth is followed by the first.
  t.push_back(table("BeachWedding", "loadWeddingBeach",
                    {cycle("btnhair", "hair", run("bwhair", 1, 5)), cycle("btndress", "dress", run("bwdress", 1, 5)),
                     cycle("btnshoes", "shoes", run("bwshoes", 1, 4))},
                    {cycle("btnflowers", "flowers", runThen("bwflowers", 1, 3, {"blank"})),
                     cycle("btnneckless", "necklace", runThen("bwneckless", 1, 3, {"blank"})),
                     cycle("btnearring", "earrings", runThen("bwearring", 1, 3, {"blank"}))}));
  t.push_back(table("StoneWedding", "loadWeddingStone",
                    {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 5)),
                     cycle("btnearrings", "earrings", runThen("earrings", 1, 3, {"blank"}))},
                    {cycle("btnneckless", "necklace", runThen("neckless", 1, 3, {"blank"})),
                     cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  // The sari button steps through items named dress, and the hair list is the longest here, with
  // seven entries.
  t.push_back(table("IndianWadding", "loadWeddingIndian",
                    {cycle("btnhair", "hair", run("hair", 1, 7)), cycle("btnsari", "sari", run("dress", 1, 5)),
                     cycle("btnneckless", "necklace", runThen("neckless", 1, 3, {"blank"}))},
                    {cycle("btnheadpiece", "headpiece", runThen("headpiece", 1, 3, {"blank"})),
                     cycle("btnearring", "earrings", runThen("earring", 1, 3, {"blank"}))}));
  // Items carry the prefix "cw" here, again without it on the buttons.
  t.push_back(table("ChineseWedding", "loadWeddingChinese",
                    {cycle("btnhair", "hair", run("cwhair", 1, 5)), cycle("btndress", "dress", run("cwdress", 1, 5))},
                    {cycle("btntiara", "tiara", runThen("cwtiara", 1, 3, {"blank"})),
                     cycle("btnearring", "earrings", runThen("cwearring", 1, 5, {"blank"}))}));
  return family(Family::SantaWedding, {Figure::Girl}, std::move(t));
}

}  // namespace frk::packs
