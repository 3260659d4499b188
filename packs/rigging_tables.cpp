/*
 * Joins the family tables into one list, built on first use and kept until the program ends, and
 * looks themes up in it by id. The two name functions stand apart from that list and only turn
 * enum values into text.
 */
#include <algorithm>

#include "packs/rigging_table.h"
#include "themes/theme_catalogue.h"

namespace frk::packs {

const std::vector<RigTable>& riggingTables() {
  // The lambda runs on the first call only; later calls get the same finished vector, so pointers
  // into it stay good.
  static const std::vector<RigTable> tables = [] {
    std::vector<RigTable> all;
    for (auto family : {costumeTables(), careerTables(), girlStyleTables(), santaWeddingTables(), bestFriendsTables(),
                        kissingCoupleTables(), strawberryMotherTables()})
      all.insert(all.end(), family.begin(), family.end());
    // The join leaves the themes grouped by family; sorting by catalogue index gives the promised
    // order.
    std::ranges::sort(all, {}, [](const RigTable& t) { return theme::catalogueIndexOf(t.themeId); });
    return all;
  }();
  return tables;
}

// The result points into the shared list: the caller does not own it.
const RigTable* riggingTableFor(std::string_view themeId) {
  for (const auto& t : riggingTables())
    if (t.themeId == themeId) return &t;
  return nullptr;
}

std::string_view handlerName(Handler h) {
  // With no default case, a compiler can warn about an enumerator left without a name.
  switch (h) {
    case Handler::ChangeImg: return "changeImg";
    case Handler::ChangeGirlDress: return "changeGirlDress";
    case Handler::ChangeBoyDress: return "changeBoyDress";
    case Handler::ChangeTopHideDress: return "changeTopHideDress";
    case Handler::ChangeBottomHideDress: return "changeBottomHideDress";
    case Handler::ChangeDressHideTopBottom: return "changeDressHideTopBottom";
    case Handler::ChangeDressHideTopBottomQx1: return "changeDressHideTopBottomqx1";
    case Handler::Qx3ChangeSadi: return "qx3ChangeSadi";
    case Handler::Qx3ChangeTop: return "qx3ChangeTop";
    case Handler::Qx3ChangeBeachDress: return "qx3ChangeBeachDress";
    case Handler::Qx3ChangeBeachBikini: return "qx3ChangeBeachBikini";
  }
  return "?";
}

std::string_view familyName(Family f) {
  switch (f) {
    case Family::Costume: return "costume";
    case Family::Career: return "career";
    case Family::GirlStyle: return "girl-style";
    case Family::SantaWedding: return "santa-wedding";
    case Family::BestFriends: return "best-friends";
    case Family::KissingCouple: return "kissing-couple";
    case Family::StrawberryMother: return "strawberry-mother";
  }
  return "?";
}

}  // namespace frk::packs
