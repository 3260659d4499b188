#pragma once
// Who a theme's movie and thumbnail show: its look's cast, or, for a look not written yet, the figures
// its row or rigging table has always had (an animal of its id, kids, a couple with the man beside his
// column, two friends, one girl), in the colours they had.

#include <string_view>
#include <vector>

#include "packs/rigging_table.h"
#include "themes/theme_row.h"
#include "tools/artgen/looks/look.h"
#include "tools/artkit/figure.h"

namespace frk::artgen {

std::vector<Member> castOfRow(const theme::ThemeRow& row);
std::vector<Member> castOfTable(const packs::RigTable& table);
// By theme id (or uncatalogued movie stem): its row's or its table's; empty for an id neither knows.
std::vector<Member> castOfTheme(std::string_view id);
// A stable small number from a name, so every theme keeps its own skin, hair and colour run.
int nameSeed(std::string_view name);
// Which of the animal friends (elephant, monkey, rabbit, squirrel, bear, cat, dog, pony, cow, panda) a
// row's movie file or prefix names, by its place in that list: the last one named; -1 for none.
int animalNamedBy(const theme::ThemeRow& row);
// Whether a category word dresses the man of a couple.
bool isHis(std::string_view word);
// Whether a couple row's man stands on the left, beside the column that holds his buttons.
bool manOnTheLeft(const theme::ThemeRow& row);
// The figure the movie draws for a member, standing at its ease.
art::FigureParams figureOf(const Member& m);

}  // namespace frk::artgen
