// The kids' looks (catalogue 36-45): not written yet, each in its own setting.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds ten placeholders through unwritten(), which fills in only id, setting and variant, so
// cast and wear stay empty and written stays false. The two Playground themes differ by variant, 0
// for the girl and 1 for the boy.
std::vector<ThemeLook> kidsLooks() {
  using S = Setting;
  return {
      unwritten("dressupkidsArtist", S::ArtStudio),
      unwritten("dressupkidsballerina", S::BalletStudio),
      unwritten("dressupkidsprince", S::RoyalGarden),
      unwritten("dressupkidsgirlplaying", S::Playground),
      unwritten("dressupkidsboyplaying", S::Playground, 1),
      unwritten("dressupkidshalloween", S::HauntedNight),
      unwritten("dressupkidsdetective", S::FoggyStreet),
      unwritten("dressupkidsfairy", S::FairyMeadow, 2),
      unwritten("dressupkidsfarmer", S::Farm),
      unwritten("dressupkidsteacher", S::Classroom),
  };
}

}  // namespace frk::artgen
