// The strawberry girl and the Quillabee mother-and-child themes' looks (catalogue 62 and 96-100, packs/rigging_strawberry_mother.cpp): not written yet.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> packStrawberryMotherLooks() {
  using S = Setting;
  return {
      unwritten("StrawberryDressup", S::StrawberryField),
      unwritten("QuillabeeXmas", S::ChristmasFireside),
      unwritten("QuillabeeMermaid", S::CoralReef, 2),
      unwritten("QuillabeeQueen", S::ThroneRoom),
      unwritten("QuillabeeParty", S::DiscoParty, 3),
      unwritten("QuillabeeSwim", S::Pool),
  };
}

}  // namespace frk::artgen
