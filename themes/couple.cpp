// The couple family: a boy and a girl side by side. The boy's categories come first and fill the left
// column, the girl's follow on the right; nothing is coupled, so each category cycles by itself.
#include "themes/theme_registry.h"

namespace frk::theme {

namespace {
constexpr const char* kBlc = "blc";
}  // namespace

std::vector<ThemeRow> coupleRows() {
  std::vector<ThemeRow> rows;

  // Four boy's buttons beside six of the girl's; one blank closes the tiara and the necklace.
  ThemeRow royal = orderedRow(
      "dcprinceandprincess", "dressupcoupleprinceandprincess",
      {plain("boyhair", 5), plain("boytop", 8), plain("boybottom", 8), plain("boyshoes", 6), plain("hair", 9),
       plain("dress", 7), plain("bracelet", 5), plain("shoes", 6), listed("tiara", runThen("tiara", 1, 7, {kBlc})),
       listed("necklace", runThen("necklace", 1, 7, {kBlc}))},
      4);
  royal.blanks = {kBlc};
  royal.figures = 2;
  rows.push_back(std::move(royal));

  // The boy's bottom is plain `bottom`; the girl wears a dress and has none.
  ThemeRow party = orderedRow("dcparty", "dressupcoupleparty",
                              {plain("boyhair", 8), plain("boytop", 8), plain("bottom", 8), plain("boyglasses", 6),
                               plain("boyshoes", 8), plain("hat", 7), plain("hair", 8), plain("dress", 8),
                               plain("bracelet", 8), plain("glasses", 7), plain("shoes", 8), plain("necklace", 8)},
                              6);
  party.figures = 2;
  rows.push_back(std::move(party));

  // The movie's blank is the child named `necklace5`, drawn without art: it ends the necklaces and
  // closes the boy's glasses, the hats and the glasses, one child for all four lists. The hats start at 2.
  const std::string necklace5 = "necklace5";
  ThemeRow shopping =
      orderedRow("dcshopping", "dressupcoupleshopping",
                 {plain("boyhair", 7), plain("boytop", 9), plain("boybottom", 8),
                  listed("boyglasses", runThen("boyglasses", 1, 5, {necklace5})), plain("boyshoes", 8),
                  listed("hat", {"hat2", "hat1", "hat3", "hat4", "hat5", necklace5}), plain("hair", 8), plain("top", 8),
                  plain("bottom", 8), listed("glasses", runThen("glasses", 1, 5, {necklace5})), plain("shoes", 9),
                  plain("necklace", 5)},
                 6);
  shopping.blanks = {necklace5};
  shopping.figures = 2;
  rows.push_back(std::move(shopping));

  // Singular shoe words, a tattoo for each, one blank closing six lists, and columns out of category
  // order: the glasses sit second in both.
  ThemeRow beach = orderedRow("dcbeach", "dressupcouplebeach",
                              {plain("boyhair", 5), listed("boytop", runThen("boytop", 1, 13, {kBlc})),
                               plain("boybottom", 8), listed("boyglasses", runThen("boyglasses", 1, 5, {kBlc})),
                               plain("boyshoe", 7), listed("boytattoo", runThen("boytattoo", 1, 8, {kBlc})),
                               plain("hair", 8), listed("sarong", runThen("sarong", 1, 6, {kBlc})), plain("bikini", 7),
                               listed("glasses", runThen("glasses", 1, 5, {kBlc})), plain("girlshoe", 8),
                               listed("girltattoo", runThen("girltattoo", 1, 8, {kBlc}))},
                              6);
  beach.leftColumn = {"btnboyhair", "btnboyglasses", "btnboytop", "btnboybottom", "btnboyshoe", "btnboytattoo"};
  beach.rightColumn = {"btnhair", "btnglasses", "btnsarong", "btnbikini", "btngirlshoe", "btngirltattoo"};
  beach.blanks = {kBlc};
  beach.figures = 2;
  rows.push_back(std::move(beach));

  ThemeRow office = orderedRow("dcoffice", "dressupcoupleoffice",
                               {plain("boyhair", 8), plain("boytop", 12), plain("boybottom", 8), plain("boyglasses", 5),
                                plain("boyshoes", 8), plain("beard", 5), plain("hair", 8), plain("top", 8),
                                plain("bottom", 8), plain("glasses", 5), plain("shoes", 8), plain("necklace", 5)},
                               6);
  office.figures = 2;
  rows.push_back(std::move(office));
  return rows;
}

}  // namespace frk::theme
