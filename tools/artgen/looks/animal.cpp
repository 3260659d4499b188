// The animal friends' looks (catalogue 46-50): the animal of the theme id, dressed for where it lives.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

namespace {
constexpr Member animal(art::FigureKind kind) { return Member{kind, -1, -1, 1, false}; }
}  // namespace

std::vector<ThemeLook> animalLooks() {
  using art::FigureKind;
  using art::Style;
  using S = Setting;
  return {
      // On safari: a vest over a tee, a sun helmet and a beaded collar.
      {.id = "dressupanimalelephantnew",
       .setting = S::Savanna,
       .cast = {animal(FigureKind::Elephant)},
       .wear = {{"top", Style::Auto, 0xFFFFF6E4},
                {"bottom", Style::Shorts, 0xFF9A7A5A},
                {"jacket", Style::SafariShirt, 0xFFD8C08A},
                {"hat", Style::PithHelmet},
                {"necklace", Style::BeadCollar},
                {"glasses", Style::Sunglasses},
                {"purse", Style::Auto, 0xFF8A5A3A},
                {"shoes", Style::Boots, 0xFF7A5A3A}},
       .motif = Motif::Peanut,
       .written = true},
      // A holiday in the jungle: a flowered shirt, a lei and a banana.
      {.id = "dressupanimalmonkey",
       .setting = S::Jungle,
       .cast = {animal(FigureKind::Monkey)},
       .wear = {{"top", Style::HawaiianShirt, 0xFF22B8B0},
                {"bottom", Style::BoardShorts, 0xFFFF7F5C},
                {"jacket", Style::SafariShirt, 0xFFF4E8C8},
                {"hat", Style::BucketHat, 0xFFE8D8A8},
                {"necklace", Style::FlowerLei, 0xFFFF6FA8},
                {"glasses", Style::Sunglasses},
                {"object", Style::Banana},
                {"shoes", Style::FlipFlops}},
       .motif = Motif::Banana,
       .written = true},
      // Gardening among the carrots: a cardigan, a bow between the ears, wellies and a basket.
      {.id = "dressupanimalsrabbit",
       .setting = S::VegetableGarden,
       .cast = {animal(FigureKind::Rabbit)},
       .wear = {{"top", Style::Blouse, 0xFFFFFFFF},
                {"bottom", Style::Skirt, 0xFFFF9EC8},
                {"jacket", Style::Cardigan, 0xFF8FD0FF, 0xFFFFFFFF},
                {"hat", Style::HairBow, 0xFFFF6FA8},
                {"necklace", Style::Auto, 0xFFFF6FA8},
                {"purse", Style::HarvestBasket},
                {"shoes", Style::RainBoots, 0xFFFF6FA8}},
       .motif = Motif::Carrot,
       .written = true},
      // Autumn in the woods: a knitted jumper, a plaid skirt, a bow and an acorn.
      {.id = "dressupanimalsquirrel",
       .setting = S::AutumnForest,
       .cast = {animal(FigureKind::Squirrel)},
       .wear = {{"top", Style::KnitSweater, 0xFFF5C542},
                {"bottom", Style::PlaidSkirt, 0xFFC8203A},
                {"jacket", Style::Auto, 0xFF3A8A4A},
                {"hat", Style::HairBow, 0xFFE07A3A},
                {"object", Style::Acorn},
                {"shoes", Style::Boots, 0xFF6A3A2A}},
       .motif = Motif::Acorn,
       .written = true},
      // A woodsman's flannel shirt, jeans, a beanie and a pot of honey.
      {.id = "dressupanimalsbear",
       .setting = S::Woodland,
       .cast = {animal(FigureKind::Bear)},
       .wear = {{"top", Style::CheckShirt, 0xFFC8203A},
                {"bottom", Style::Trousers, 0xFF3C6FD0},
                {"jacket", Style::Auto, 0xFF5A6A3A},
                {"hat", Style::Beanie, 0xFF2EA85A},
                {"glasses", Style::Glasses},
                {"object", Style::HoneyPot},
                {"shoes", Style::Boots, 0xFF6A4A2A}},
       .motif = Motif::Honey,
       .written = true},
  };
}

}  // namespace frk::artgen
