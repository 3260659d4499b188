// The girl-style pack themes' looks (catalogue 91-95, packs/rigging_girl_style.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> packGirlStyleLooks() {
  using S = Setting;
  return {
      unwritten("qx1PartyGirl", S::DiscoParty, 2),
      unwritten("qx1OfficeGirl", S::Office, 3),
      unwritten("qx1CollegeGirl", S::Campus, 1),
      unwritten("qx1PunkGirl", S::PunkAlley, 1),
      unwritten("qx1WeddingGirl", S::BridalBoutique),
  };
}

}  // namespace frk::artgen
