// The girls-3 family's looks (catalogue 25-28, and the senorita movie): one girl each, in the costume
// of her theme.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds five looks of one girl each, in which several entries repeat a colour so that the pieces
// match. The superhero's 0xFFE0303F is on shorts, cape, mask and boots, and 0xFFF5C542 is both the
// suit's accent and the belt, so recolouring one piece means changing the others with it. No look
// names a variant, so each uses variant 0 of its setting. The senorita movie has an unlisted key,
// so the compiler does not check its name against the catalogue.
std::vector<ThemeLook> girls3Looks() {
  using art::Style;
  using S = Setting;
  // One style may serve several words, told apart by colour alone. The military look uses
  // CamoShirt for the top in 0xFF6A7A4A and for the jacket in 0xFF4A5A3A; equal values would give
  // both layers the same colour. The senorita uses Flamenco three times, and the order of the two
  // colours matters there: the skirt is 0xFF2E2A36 with accent 0xFFE0303F, while the dress has the
  // same pair reversed.
  return {
      {.id = "dressupforgirls3superhero",
       .setting = S::NightCity,
       .cast = {girl(3, 2, 6)},
       .wear = {{"top", Style::HeroSuit, 0xFF2A4AC8, 0xFFF5C542},
                {"bottom", Style::Shorts, 0xFFE0303F},
                {"cloak", Style::HeroCape, 0xFFE0303F},
                {"stockings", Style::Auto, 0xFF2A4AC8},
                {"mask", Style::HeroMask, 0xFFE0303F},
                {"belt", Style::Auto, 0xFFF5C542},
                {"shoes", Style::Boots, 0xFFE0303F}},
       .motif = Motif::Bolt,
       .written = true},
      {.id = "dressupforgirls3pirate",
       .setting = S::PirateShip,
       .cast = {girl(2, 3, 7)},
       .wear = {{"top", Style::PirateBlouse, 0xFFFFFFFF, 0xFFE0303F},
                {"bottom", Style::Breeches, 0xFF3A2A2A},
                {"hat", Style::Tricorn, 0xFF2E2A36},
                {"object", Style::Cutlass, 0xFFF2C040},
                {"shoes", Style::RidingBoots, 0xFF2E2A36}},
       .motif = Motif::Anchor,
       .written = true},
      {.id = "dressupforgirls3cow",
       .setting = S::Ranch,
       .cast = {girl(1, 0, 3)},
       .wear = {{"top", Style::WesternShirt, 0xFFE0303F, 0xFFFFFFFF},
                {"bottom", Style::Trousers, 0xFF3C6FD0},
                {"hat", Style::CowboyHat, 0xFFB07A4A},
                {"scarf", Style::Neckerchief, 0xFF2A4A8A},
                {"shoes", Style::WesternBoots, 0xFF8A5A3A},
                {"belt", Style::Auto, 0xFF6A4A2A},
                {"gun", Style::SixShooter, 0xFF8A5A3A}},
       .motif = Motif::Horseshoe,
       .written = true},
      {.id = "dressupforgirls3military",
       .setting = S::ArmyCamp,
       .cast = {girl(5, 2, 4)},
       .wear = {{"top", Style::CamoShirt, 0xFF6A7A4A},
                {"bottom", Style::CargoTrousers, 0xFF6A7A4A},
                {"jacket", Style::CamoShirt, 0xFF4A5A3A},
                {"hat", Style::ArmyCap, 0xFF6A7A4A},
                {"necklace", Style::DogTags},
                {"gun", Style::FieldRifle, 0xFF4A4A44},
                {"earrings", Style::Auto, 0xFFCFD8E3},
                {"glasses", Style::Sunglasses, 0xFF3A3A2A},
                {"shoes", Style::CombatBoots, 0xFF3A3A2A}},
       .motif = Motif::Badge,
       .written = true},
      // The senorita movie: a flamenco blouse and skirt, the dress waiting on its button.
      {.id = LookKey::unlisted("dressupforgirls3senorita"),
       .setting = S::SpanishPlaza,
       .cast = {girl(3, 2, 4)},
       .wear = {{"top", Style::Flamenco, 0xFFE0303F, 0xFFFFFFFF},
                {"bottom", Style::Flamenco, 0xFF2E2A36, 0xFFE0303F},
                {"dress", Style::Flamenco, 0xFFE0303F, 0xFF2E2A36},
                {"flower", Style::HairFlower, 0xFFE0303F},
                {"fan", Style::Auto, 0xFFE0303F},
                {"shoes", Style::Heels, 0xFFE0303F}},
       .motif = Motif::Rose,
       .written = true},
  };
}

}  // namespace frk::artgen
