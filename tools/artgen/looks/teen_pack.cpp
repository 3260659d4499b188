// The teen pack's looks (catalogue 56-60): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> teenPackLooks() {
  using S = Setting;
  return {
      unwritten("teenpartydressup", S::DiscoParty, 1),
      unwritten("teenpopdressup", S::PopStage),
      unwritten("teenschooldressup", S::SchoolHallway),
      unwritten("teenspringdressup", S::SpringMeadow, 1),
      unwritten("teenwinterdressup", S::SnowyHills, 1),
  };
}

}  // namespace frk::artgen
