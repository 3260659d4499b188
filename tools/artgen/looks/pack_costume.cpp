// The costume pack themes' looks (catalogue 76-80, packs/rigging_costume.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> packCostumeLooks() {
  using S = Setting;
  return {
      unwritten("qx3RedCarpetDressup", S::RedCarpet),
      unwritten("qx3CleopatraDressup", S::Egypt, 1),
      unwritten("qx3FairyDressup", S::FairyMeadow, 3),
      unwritten("qx3IndianBrideDressup", S::IndianWedding),
      unwritten("qx3BeachDressup", S::Beach, 3),
  };
}

}  // namespace frk::artgen
