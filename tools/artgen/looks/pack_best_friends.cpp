// The best-friends pack themes' looks (catalogue 101-105, packs/rigging_best_friends.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> packBestFriendsLooks() {
  using S = Setting;
  return {
      unwritten("WinterBff", S::SnowyHills, 2),
      unwritten("SelfieBff", S::Funfair),
      unwritten("ParkBff", S::CityPark),
      unwritten("RetroBff", S::RetroDiner),
      unwritten("BridesmaidBff", S::BridalBoutique, 1),
  };
}

}  // namespace frk::artgen
