// The Santa and wedding pack themes' looks (catalogue 61 and 106-111, packs/rigging_santa_wedding.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> packSantaWeddingLooks() {
  using S = Setting;
  return {
      unwritten("SantaClause", S::NorthPole),
      unwritten("BeautifulBride", S::BridalBoutique, 2),
      unwritten("FairyWedding", S::FairyNight, 1),
      unwritten("BeachWedding", S::Beach, 4),
      unwritten("StoneWedding", S::StoneAge),
      unwritten("IndianWadding", S::IndianWedding, 1),
      unwritten("ChineseWedding", S::LanternHall),
  };
}

}  // namespace frk::artgen
