// The pets' looks (catalogue 51-55): the pet of the theme id, dressed for where it lives.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

namespace {
constexpr Member pet(art::FigureKind kind) { return Member{kind, -1, -1, 1, false}; }
}  // namespace

std::vector<ThemeLook> petsLooks() {
  using art::FigureKind;
  using art::Style;
  using S = Setting;
  return {
      // Curled up at home: a soft jumper and a bow between the ears.
      {.id = "dressuppetscat",
       .setting = S::CozyRoom,
       .cast = {pet(FigureKind::Cat)},
       .wear = {{"top", Style::KnitSweater, 0xFFFFB3C8},
                {"bottom", Style::Skirt, 0xFF8E52D6},
                {"hat", Style::HairBow, 0xFFE0303F},
                {"shoes", Style::Flats, 0xFFFF6FA8}},
       .motif = Motif::Yarn,
       .written = true},
      // Playing in the yard: a team shirt, a cap and a collar with a tag.
      {.id = "dressuppetsdog",
       .setting = S::Backyard,
       .cast = {pet(FigureKind::Dog)},
       .wear = {{"top", Style::SportsJersey, 0xFFE0303F},
                {"bottom", Style::Shorts, 0xFF9A7A5A},
                {"jacket", Style::Auto, 0xFF3C6FD0},
                {"glasses", Style::Sunglasses},
                {"necklace", Style::PetCollar, 0xFF3FD6A0},
                {"hat", Style::Cap, 0xFF2A6AD8},
                {"shoes", Style::Sneakers}},
       .motif = Motif::Bone,
       .written = true},
      // Ready to ride: a show jacket, breeches, boots and a riding hat.
      {.id = "dressuppetspony",
       .setting = S::Stable,
       .cast = {pet(FigureKind::Pony)},
       .wear = {{"top", Style::Suit, 0xFF2A3A6A},
                {"bottom", Style::Breeches, 0xFFF4E8C8},
                {"hat", Style::RidingHelmet},
                {"shoes", Style::RidingBoots}},
       .motif = Motif::Horseshoe,
       .written = true},
      // Out in the field: dungarees over a checked shirt and a straw hat with a pink band.
      {.id = "dressuppetscow",
       .setting = S::Pasture,
       .cast = {pet(FigureKind::Cow)},
       .wear = {{"top", Style::Dungarees, 0xFF7AA8E0},
                {"bottom", Style::Dungarees, 0xFF7AA8E0},
                {"hat", Style::StrawSunHat, 0xFFF4E0A8, 0xFFFF6FA8},
                {"shoes", Style::Boots, 0xFF6A4A2A}},
       .motif = Motif::Bell,
       .written = true},
      // In the bamboo grove: a top with knotted buttons, a conical straw hat and a cane to munch.
      {.id = "dressuppetspanda",
       .setting = S::BambooForest,
       .cast = {pet(FigureKind::Panda)},
       .wear = {{"top", Style::MandarinTop, 0xFFC8203A},
                {"bottom", Style::Trousers, 0xFF3A4AA8},
                {"jacket", Style::Auto, 0xFF2E2A36},
                {"hat", Style::ConicalHat},
                {"object", Style::BambooCane},
                {"shoes", Style::Flats, 0xFF2E2A36}},
       .motif = Motif::Bamboo,
       .written = true},
  };
}

}  // namespace frk::artgen
