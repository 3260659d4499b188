// The girls-3 family's looks (catalogue 25-28, and the senorita movie): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> girls3Looks() {
  using S = Setting;
  return {
      unwritten("dressupforgirls3superhero", S::NightCity),
      unwritten("dressupforgirls3pirate", S::PirateShip),
      unwritten("dressupforgirls3cow", S::Ranch),
      unwritten("dressupforgirls3military", S::ArmyCamp),
      unwritten(LookKey::unlisted("dressupforgirls3senorita"), S::SpanishPlaza),
  };
}

}  // namespace frk::artgen
