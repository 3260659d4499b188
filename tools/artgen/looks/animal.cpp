// The animal friends' looks (catalogue 46-50): not written yet, each where its animal lives.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> animalLooks() {
  using S = Setting;
  return {
      unwritten("dressupanimalelephantnew", S::Savanna),
      unwritten("dressupanimalmonkey", S::Jungle),
      unwritten("dressupanimalsrabbit", S::VegetableGarden),
      unwritten("dressupanimalsquirrel", S::AutumnForest),
      unwritten("dressupanimalsbear", S::Woodland),
  };
}

}  // namespace frk::artgen
