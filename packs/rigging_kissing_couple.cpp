// The kissing-couple themes of the second pack: a girl and a boy, one column each. The boy's garments and
// sleeves are always an outfit pair, the girl's in nine of the thirteen.
#include "packs/rigging_build.h"

namespace frk::packs {

using namespace build;

// Builds thirteen theme tables and returns them under one family tag. Each table holds an id, a
// loader name and the buttons of the left and right columns, and each button lists the items its
// taps step through. RiggingSession finds buttons by name on the movie's root and items by name on
// the stage, so odd spellings are lookup keys and must match the movie. After each push, t.back()
// adds the cast and, for two themes, a squeeze.
std::vector<RigTable> kissingCoupleTables() {
  std::vector<RigTable> t;
  // A pair goes by place, so the sleeve list is as long as the dress list: the second dress takes
  // gslives2, and the fourth and fifth each take "blc". Without those two names, places 3 and 4
  // would have no sleeve entry.
  t.push_back(table(
      "SuperheroKiss", "loadSuperheroKissing",
      {cycle("btnhair", "hair", run("girlhair", 1, 5)),
       cycle("btnmaskgirl", "mask", runThen("girlmask", 1, 5, {"blc"})),
       girlPair("btndress", "dress", run("girldress", 1, 5), Names{"gslives1", "gslives2", "gslives3", "blc", "blc"}),
       cycle("btnobject", "object", Names{"object1", "object2", "blc"}),
       cycle("btnshoes", "shoes", run("girlshoe", 1, 5))},
      {cycle("btnboyhair", "hair", run("bhair", 1, 5)), cycle("btnmask", "mask", runThen("bmask", 1, 5, {"blc"})),
       boyPair("btnboytop", "dress", run("boydress", 1, 5), run("slives", 1, 5)),
       cycle("btnboyshoes", "shoes", run("bshoe", 1, 5))}));
  // The cast follows the columns, left figure first. It belongs to the table pushed last, so
  // another push before this line would give it to the wrong theme.
  t.back().cast = {Figure::Girl, Figure::Boy};
  // The leading "blc" shifts the sleeves by one: girl_dress1 goes with "blc", girl_dress2 with
  // girl_sleeve1 and girl_dress5 with girl_sleeve4. The hats count down, so the theme opens with
  // girl_hat3, because the session hides all but the first entry.
  t.push_back(table(
      "DoctorNurseKiss", "loadDoctorNurse",
      {cycle("btnhair", "hair", run("girl_hair", 1, 5)),
       girlPair("btndress", "dress", run("girl_dress", 1, 5),
                Names{"blc", "girl_sleeve1", "girl_sleeve2", "girl_sleeve3", "girl_sleeve4"}),
       cycle("btnhat", "hat", Names{"girl_hat3", "girl_hat2", "girl_hat1", "blc"}),
       cycle("btnnecklace", "necklace", runThen("girl_necklace", 1, 3, {"blc"})),
       cycle("btnobjectgirl", "object", Names{"girl_object1", "girl_object2", "blc"}),
       cycle("btnshoes", "shoes", run("girl_shoes", 1, 5)),
       cycle("btnearrings", "earrings", runThen("girl_earrings", 1, 3, {"blc"}))},
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       boyPair("btnboytop", "top", run("boy_top", 1, 5), run("boy_sleeve", 1, 5)),
       cycle("btnboybottom", "bottom", run("boy_bottom", 1, 5)), cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5)),
       cycle("btnobjectboy", "object", Names{"boy_object1", "boy_object2", "blc"})}));
  t.back().cast = {Figure::Girl, Figure::Boy};
  // The left column has seven buttons, and each moves up by its place times 0.01 of the screen
  // height. At a height of 1000 the first stays put and the seventh rises by 60.
  t.back().squeeze = Squeeze{Column::Left, 0.01};
  // Five tops meet four numbered sleeves, so "blc" fills the last place and boy_top5 goes with it.
  // The boy's bottoms cycle apart from that pair.
  t.push_back(table(
      "WarriorKiss", "loadWarrior",
      {cycle("btnhair", "hair", run("girl_hair", 1, 5)),
       girlPair("btndress", "dress", run("girl_dress", 1, 5), run("girl_sleeve", 1, 5)),
       cycle("btnbracelet", "bracelet", runThen("b", 1, 3, {"blc"})),
       cycle("btngirlshoes", "shoes", run("girl_shoes", 1, 5))},
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       boyPair("btnboydress", "top", run("boy_top", 1, 5), runThen("boy_sleeve", 1, 4, {"blc"})),
       cycle("btnboybottom", "bottom", run("boy_bottom", 1, 5)), cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5)),
       cycle("btnboyhand", "object", runThen("boy_object", 1, 3, {"blc"}))}));
  t.back().cast = {Figure::Girl, Figure::Boy};
  // The boy has the left column here, and button names without a figure need care: btntiara steps
  // through the boy's crowns, while the girl's are on btntiaragirl.
  t.push_back(
      table("CleopatraKiss", "loadCleopatra",
            {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
             boyPair("btnboydress", "dress", run("boy_dress", 1, 5), run("boy_dress_sleeve", 1, 5)),
             cycle("btntiara", "crown", runThen("boy_crown", 1, 5, {"blc"})),
             cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5))},
            {cycle("btnhair", "hair", run("girl_hair", 1, 5)),
             girlPair("btndress", "dress", run("girl_dress", 1, 5), runThen("girl_dress_sleeve", 1, 4, {"blc"})),
             cycle("btnshoes", "shoes", run("girl_shoes", 1, 5)),
             cycle("btntiaragirl", "crown", runThen("girl_crown", 1, 3, {"blc"})),
             cycle("btnnecklace", "necklace", runThen("girl_necklace", 1, 3, {"blc"}))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // The girl's top and bottom are separate cycles, so each of her five tops can meet each of her
  // six bottoms. Item names give little hint of the figure: shirt, pant and shoes are the boy's,
  // while top, bottom and sandal are hers.
  t.push_back(
      table("BenchAnimeKissing", "loadBenchAnimeKissing",
            {cycle("btnhair", "hair", run("hair", 1, 6)), cycle("btntop", "top", run("top", 1, 5)),
             cycle("btnbottom", "bottom", run("bottom", 1, 6)), cycle("btnsandal", "sandals", run("sandal", 1, 5))},
            {cycle("btnboyhair", "hair", run("boyhair", 1, 5)),
             boyPair("btnshirt", "shirt", run("shirt", 1, 5), run("sleeves", 1, 5)),
             cycle("btnpant", "trousers", run("pant", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))}));
  t.back().cast = {Figure::Girl, Figure::Boy};
  // No list here ends in "blc", so crown and earrings have no entry that stands for going without.
  // After the third earrings, the next tap returns to the first.
  t.push_back(
      table("WeddingAnimeKissing", "loadWeddingAnimeKissing",
            {cycle("btnboyhair", "hair", run("boyhair", 1, 5)),
             boyPair("btnshirt", "shirt", run("shirt", 1, 5), run("sleeves", 1, 5)),
             cycle("btnpant", "trousers", run("pant", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))},
            {cycle("btnhair", "hair", run("hair", 1, 5)), cycle("btndress", "dress", run("dress", 1, 5)),
             cycle("btncrown", "crown", run("crown", 1, 5)), cycle("btnearrings", "earrings", run("earrings", 1, 3))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // The socks list has two places, so taps alternate between socks2 and "blc". Of the similar
  // prefixes, dresssleeves pairs with the girl's dresses and plain sleeves with the boy's shirts.
  t.push_back(
      table("StudentAnimeKissing2", "loadStudentAnimeKissing",
            {cycle("btnboyhair", "hair", run("boyhair", 1, 5)),
             boyPair("btnshirt", "shirt", run("shirt", 1, 5), run("sleeves", 1, 5)),
             cycle("btnpant", "trousers", run("pant", 1, 5)), cycle("btnshoes", "shoes", run("shoes", 1, 5))},
            {cycle("btnhair", "hair", run("hair", 1, 5)),
             girlPair("btndress", "dress", run("dress", 1, 5), run("dresssleeves", 1, 5)),
             cycle("btnearrings", "earrings", runThen("earrings", 1, 3, {"blc"})),
             cycle("btnsocks", "socks", Names{"socks2", "blc"}), cycle("btnsandal", "sandals", run("sandal", 1, 5))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // The boy's sleeves are written out because their numbers differ from the dresses': boy_dress1
  // goes with boy_sleeve4, boy_dress2 with boy_sleeve5 and boy_dress3 with boy_sleeve1. Sorting
  // the list would change every outfit. This table and the next two use the name "blank" where the
  // others use "blc".
  t.push_back(table("MetadorKiss", "loadMetadorKiss",
                    {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
                     boyPair("btnboytop", "dress", run("boy_dress", 1, 5),
                             Names{"boy_sleeve4", "boy_sleeve5", "boy_sleeve1", "boy_sleeve2", "boy_sleeve3"}),
                     cycle("btnboyhat", "hat", runThen("boy_hat", 1, 5, {"blank"})),
                     cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5))},
                    {cycle("btngirlhair", "hair", run("girl_hair", 1, 5)),
                     girlPair("btngirldress", "dress", run("girl_dress", 1, 5), run("girl_sleeve", 1, 5)),
                     cycle("btnearrings", "earrings", runThen("earrings", 1, 3, {"blank"})),
                     cycle("btngirlbracelet", "bracelet", Names{"girl_bracelet1", "girl_bracelet2", "blank"}),
                     cycle("btngirlsandals", "shoes", run("girl_shoes", 1, 5))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  t.push_back(table(
      "PilotKiss", "loadPilotKiss",
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       cycle("btnboyhat", "hat", Names{"boy_hat1", "boy_hat2", "boy_hat3", "boy_hat3", "boy_hat4", "blank"}),
       boyPair("btnboytop", "top", run("boy_top", 1, 5), run("boy_sleeve", 1, 5)),
       cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5)), cycle("btnboybottom", "bottom", run("boy_bottom", 1, 5))},
      {cycle("btngirlhair", "hair", run("girl_hair", 1, 5)),
       girlPair("btngirldress", "dress", run("girl_dress", 1, 5), run("girl_sleeve", 1, 5)),
       cycle("btngirlnecklace", "necklace", Names{"necklace1", "necklace2", "blank"}),
       cycle("btngirlearrings", "earrings", runThen("earrings", 1, 3, {"blank"})),
       cycle("btngirlsandals", "shoes", run("girl_shoes", 1, 5)),
       cycle("btntiara", "tiara", runThen("girl_hat", 1, 4, {"blank"}))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // Only girl_dress1 has a numbered sleeve, girl_sleeve2; the four "blank" entries keep the list
  // at five places. If the stage lacks a name, the session logs it once, however often it is
  // listed, and leaves each of its places empty.
  t.push_back(table(
      "OfficeKiss", "loadOfficeKiss",
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       boyPair("btnboytop", "top", run("boy_top", 1, 5), run("boy_sleeve", 1, 5)),
       cycle("btnboyobject", "object", runThen("boy_object", 1, 3, {"blank"})),
       cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5)), cycle("btnboybottom", "bottom", run("boy_bottom", 1, 5))},
      {cycle("btngirlhair", "hair", run("girl_hair", 1, 5)),
       cycle("btntiara", "tiara", runThen("girl_tiara", 1, 3, {"blank"})),
       girlPair("btngirldress", "dress", run("girl_dress", 1, 5),
                Names{"girl_sleeve2", "blank", "blank", "blank", "blank"}),
       cycle("btngirlobject", "object", runThen("girl_object", 1, 3, {"blank"})),
       cycle("btngirlbracelet", "bracelet", runThen("girl_bracelet", 1, 3, {"blank"})),
       cycle("btngirlsandals", "shoes", run("girl_shoes", 1, 5))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // The gap is in the middle of the girl's sleeves: girl_dress3 goes with "blc", and after it the
  // numbers run one behind, so girl_dress4 goes with girl_sleeve3. btnmask and btnobject are the
  // girl's.
  t.push_back(table(
      "Halloween", "loadHalloween",
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       cycle("btnboymask", "mask", runThen("boy_mask", 1, 4, {"blc"})),
       boyPair("btnboyjacket", "dress", run("boy_dress", 1, 5), run("boy_sleeve", 1, 5)),
       cycle("btnboyobject", "object", runThen("boy_object", 1, 4, {"blc"})),
       cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5))},
      {cycle("btnhair", "hair", run("girl_hair", 1, 5)), cycle("btnmask", "mask", runThen("girl_mask", 1, 4, {"blc"})),
       girlPair("btndress", "dress", run("girl_dress", 1, 5),
                Names{"girl_sleeve1", "girl_sleeve2", "blc", "girl_sleeve3", "girl_sleeve4"}),
       cycle("btnobject", "object", runThen("girl_object", 1, 4, {"blc"})),
       cycle("btnnecklace", "necklace", runThen("necklace", 1, 3, {"blc"})),
       cycle("btnsandals", "shoes", run("girl_shoes", 1, 5))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  // Only the boy has a pair; the girl's five tops and five bottoms turn separately, which gives 25
  // combinations.
  t.push_back(table(
      "InHisArms", "loadInHisArms",
      {cycle("btnboyhair", "hair", run("boy_hair", 1, 5)),
       boyPair("btnboytop", "top", run("boy_top", 1, 5), run("boy_sleeve", 1, 5)),
       cycle("btnboybottom", "bottom", run("boy_bottom", 1, 5)), cycle("btnboyshoes", "shoes", run("boy_shoes", 1, 5))},
      {cycle("btnhair", "hair", run("girl_hair", 1, 5)), cycle("btntop", "top", run("girl_top", 1, 5)),
       cycle("btnbottom", "bottom", run("girl_bottom", 1, 5)),
       cycle("btnearrings", "earrings", runThen("earrings", 1, 3, {"blc"})),
       cycle("btnnecklace", "necklace", runThen("girl_necklace", 1, 3, {"blc"})),
       cycle("btnsandals", "shoes", run("girl_shoes", 1, 5))}));
  t.back().cast = {Figure::Boy, Figure::Girl};
  t.push_back(table(
      "WeddingKiss", "loadWeddindKissing",
      {cycle("btnhair", "hair", run("ghair", 1, 5)),
       cycle("btnearrings", "earrings", runThen("earring", 1, 3, {"blc"})),
       cycle("btndress", "dress", run("dress", 1, 5)), cycle("btngloves", "gloves", Names{"gloves1", "gloves2", "blc"}),
       cycle("btntiara", "tiara", runThen("tiara", 1, 3, {"blc"})),
       cycle("btnveil", "veil", runThen("veil", 1, 3, {"blc"})), cycle("btngirlshoes", "shoes", run("girlshoe", 1, 5)),
       cycle("btnnecklace", "necklace", runThen("necklace", 1, 3, {"blc"}))},
      {cycle("btnboyhair", "hair", run("boyhair", 1, 5)),
       boyPair("btnboytop", "shirt", run("shirt", 1, 5), run("slives", 1, 5)),
       cycle("btnboybottom", "bottom", run("bottom", 1, 5)), cycle("btnboyshoes", "shoes", run("boyshoe", 1, 5))}));
  t.back().cast = {Figure::Girl, Figure::Boy};
  // Eight buttons make this the longest column of the family. At a screen height of 1000 each gap
  // shrinks by 30, so the eighth button rises by 210.
  t.back().squeeze = Squeeze{Column::Left, 0.03};
  // Every table has its own cast by now, so the figure list passed for the family is empty.
  return family(Family::KissingCouple, {}, std::move(t));
}

}  // namespace frk::packs
