// The girls-2 family's looks (catalogue 20-24): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> girls2Looks() {
  using S = Setting;
  return {
      unwritten("dressupforgirls2rockstar", S::RockConcert, 1),
      unwritten("dressupforgirls2springs", S::SpringMeadow),
      unwritten("dressupforgirls2beach", S::Beach),
      unwritten("dressupforgirls2wedding", S::WeddingChapel),
      unwritten("dressupforgirls2winter", S::SnowyHills),
  };
}

}  // namespace frk::artgen
