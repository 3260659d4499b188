// The girls family's looks (catalogue 29-32, and the party movie): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> girlsLooks() {
  using S = Setting;
  return {
      unwritten("dressupforgirlsoffice", S::Office, 1),
      unwritten("dressupforgirlsfairy", S::FairyMeadow, 1),
      unwritten("dressupforgirlsprincess", S::PrincessCastle),
      unwritten("dressupforgirlsmermaid", S::CoralReef, 1),
      unwritten(LookKey::unlisted("dressupforgirlsparty"), S::DiscoParty, 4),
  };
}

}  // namespace frk::artgen
