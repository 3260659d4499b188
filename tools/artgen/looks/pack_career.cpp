// The career pack themes' looks (catalogue 81-90, packs/rigging_career.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Lists placeholder looks made by unwritten(), so cast and wear are empty and written is false.
// FoggyStreet and Farm take variant 1 here, since the kids' detective and farmer looks already use
// variant 0 of those settings.
std::vector<ThemeLook> packCareerLooks() {
  using S = Setting;
  return {
      unwritten("qx2BikerView", S::Highway),
      unwritten("qx2CostructiongirlView", S::BuildingSite),
      unwritten("qx2DetectiveView", S::FoggyStreet, 1),
      unwritten("qx2FarmgirlView", S::Farm, 1),
      unwritten("qx2FortunetellerView", S::FortuneTent),
      unwritten("qx2NurseView", S::Hospital, 1),
      unwritten("qx2PolicegirlView", S::PoliceStation),
      unwritten("qx2SecretaryView", S::Reception),
      unwritten("qx2StewardessView", S::AirplaneCabin),
      unwritten("qx2WaitressView", S::Cafe),
  };
}

}  // namespace frk::artgen
