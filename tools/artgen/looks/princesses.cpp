// The princesses' looks (catalogue 33-35, and the fairytale movie): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> princessLooks() {
  using S = Setting;
  return {
      unwritten("dressupprincessarabian", S::ArabianPalace),
      unwritten("dressupprincessredindian", S::Prairie),
      unwritten("dressupprincesswarriors", S::Fortress),
      unwritten(LookKey::unlisted("dressupprincessfairytale"), S::FairytaleCastle),
  };
}

}  // namespace frk::artgen
