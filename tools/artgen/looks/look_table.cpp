/*
 * Joins the looks of the groups into one table on first use and answers lookups by scanning it, so
 * findLook() and lookOf() share the same entries.
 */
#include "tools/artgen/looks/look.h"

#include <algorithm>

namespace frk::artgen {

const std::vector<ThemeLook>& allLooks() {
  static const std::vector<ThemeLook> kAll = [] {
    std::vector<ThemeLook> all;
    // A group left out of this list is never found, and its themes fall back to lookOf()'s plain
    // room.
    for (auto group :
         {bestFriendsLooks(), kissingCoupleLooks(), animeLooks(), coupleLooks(), girls2Looks(), girls3Looks(),
          girlsLooks(), princessLooks(), kidsLooks(), animalLooks(), petsLooks(), teenPackLooks(), packCostumeLooks(),
          packCareerLooks(), packGirlStyleLooks(), packSantaWeddingLooks(), packBestFriendsLooks(),
          packKissingCoupleLooks(), packStrawberryMotherLooks()})
      all.insert(all.end(), group.begin(), group.end());
    return all;
  }();
  return kAll;
}

const ThemeLook* findLook(std::string_view id) {
  // The first match wins, so a duplicate id further on is never reached. The pointer stays valid
  // because the table is static and const.
  for (const auto& look : allLooks())
    if (look.id.id == id) return &look;
  return nullptr;
}

bool hasProp(const ThemeLook& look, Prop p) {
  return std::find(look.props.begin(), look.props.end(), p) != look.props.end();
}

const ThemeLook& lookOf(std::string_view id) {
  static const ThemeLook kNone{};
  const ThemeLook* look = findLook(id);
  return look ? *look : kNone;
}

ThemeLook unwritten(LookKey id, Setting setting, int variant) {
  ThemeLook look;
  look.id = id;
  look.setting = setting;
  look.variant = variant;
  return look;
}

}  // namespace frk::artgen
