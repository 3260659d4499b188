// The kissing-couple pack themes' looks (catalogue 63-75, packs/rigging_kissing_couple.cpp): not written yet, but already in a kiss.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

namespace {
// The couple kisses already; the rest of the look is not written yet.
ThemeLook kissing(LookKey id, Setting setting, int variant = 0) {
  ThemeLook look = unwritten(id, setting, variant);
  look.stance = Stance::Kiss;
  return look;
}
}  // namespace

std::vector<ThemeLook> packKissingCoupleLooks() {
  using S = Setting;
  return {
      kissing("SuperheroKiss", S::NightCity, 1),
      kissing("DoctorNurseKiss", S::Hospital),
      kissing("WarriorKiss", S::Fortress, 1),
      kissing("CleopatraKiss", S::Egypt),
      kissing("BenchAnimeKissing", S::ParkBench),
      kissing("WeddingAnimeKissing", S::WeddingChapel, 1),
      kissing("StudentAnimeKissing2", S::Rooftop),
      kissing("MetadorKiss", S::Bullring),
      kissing("PilotKiss", S::Airfield),
      kissing("OfficeKiss", S::Office, 2),
      kissing("Halloween", S::HauntedNight, 1),
      kissing("InHisArms", S::SunsetHill),
      kissing("WeddingKiss", S::WeddingChapel, 2),
  };
}

}  // namespace frk::artgen
