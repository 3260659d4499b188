// The pets' looks (catalogue 51-55): not written yet, each where its pet lives.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> petsLooks() {
  using S = Setting;
  return {
      unwritten("dressuppetscat", S::CozyRoom),
      unwritten("dressuppetsdog", S::Backyard),
      unwritten("dressuppetspony", S::Stable),
      unwritten("dressuppetscow", S::Pasture),
      unwritten("dressuppetspanda", S::BambooForest),
  };
}

}  // namespace frk::artgen
