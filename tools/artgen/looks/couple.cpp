// The couple family's looks (catalogue 15-19): a boy on the left dressed by the left column, a girl
// on the right, side by side for their outing.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Pairs one boy and one girl per look, and since a cast runs left to right, him(...) comes before
// her(...) in all five. One wear list covers both figures, mostly through words with a "boy"
// prefix, but the prefix is no firm rule: "bottom" is SuitTrousers in dressupcoupleparty and a
// Skirt in dressupcoupleshopping. The beach look likewise has "boyshoe" and "girlshoe" where the
// others have "boyshoes" and "shoes". No look names a stance, which leaves the default, Stand.
std::vector<ThemeLook> coupleLooks() {
  using art::FigureKind;
  using art::Style;
  using S = Setting;
  // The two lambdas differ only in FigureKind and take skin, hair colour and cut in that order, so
  // her(0, 2, 2) is skin tone 0 with hair colour 2 and cut 2.
  const auto her = [](int skin, int hair, int cut) { return Member{FigureKind::Girl, skin, hair, cut, false}; };
  const auto him = [](int skin, int hair, int cut) { return Member{FigureKind::Boy, skin, hair, cut, false}; };
  // Designated initialisers must follow the order in which ThemeLook declares its fields, or they
  // do not compile; a field left out takes its default. ShoppingStreet is also used by the best
  // friends with variant 0 and Beach by a kissing couple with variant 1, so variants 1 and 2 here
  // keep each pair of setting and variant distinct.
  return {
      {.id = "dressupcoupleprinceandprincess",
       .setting = S::Ballroom,
       .cast = {him(2, 0, 3), her(0, 2, 2)},
       .wear = {{"boytop", Style::PrinceCoat, 0xFFC8203A},
                {"boybottom", Style::Breeches, 0xFFFFFFFF},
                {"boyshoes", Style::RidingBoots},
                {"dress", Style::Gown, 0xFFFF8FC8},
                {"shoes", Style::Flats, 0xFFCFE8FF},
                {"necklace", Style::Pearls}},
       .motif = Motif::Crown,
       .written = true},
      {.id = "dressupcoupleparty",
       .setting = S::DiscoParty,
       .cast = {him(6, 2, 6), her(4, 12, 7)},
       .wear = {{"boytop", Style::PartyShirt, 0xFF8E52D6},
                {"bottom", Style::SuitTrousers, 0xFF2E2A36},
                {"boyglasses", Style::Sunglasses},
                {"boyshoes", Style::Oxfords},
                {"hat", Style::Fedora},
                {"dress", Style::PartyDress, 0xFFE0459B},
                {"glasses", Style::PartyGlasses},
                {"shoes", Style::Heels, 0xFFF5C542}},
       .motif = Motif::Balloons,
       .written = true},
      {.id = "dressupcoupleshopping",
       .setting = S::ShoppingStreet,
       .variant = 1,
       .cast = {him(3, 1, 2), her(2, 0, 1)},
       .wear = {{"boybottom", Style::Trousers},
                {"boyglasses", Style::Sunglasses},
                {"boyshoes", Style::Sneakers},
                {"hat", Style::Cap},
                {"bottom", Style::Skirt},
                {"glasses", Style::Sunglasses},
                {"shoes", Style::Heels}},
       .motif = Motif::Bag,
       .written = true},
      {.id = "dressupcouplebeach",
       .setting = S::Beach,
       .variant = 2,
       .cast = {him(5, 2, 1), her(3, 10, 7)},
       .wear = {{"boytop", Style::HawaiianShirt, 0xFFFF7F5C},
                {"boybottom", Style::BoardShorts, 0xFF22B8B0},
                {"boyglasses", Style::Sunglasses},
                {"boyshoe", Style::FlipFlops},
                {"glasses", Style::Sunglasses},
                {"girlshoe", Style::FlipFlops, 0xFFFF6FA8}},
       .motif = Motif::Starfish,
       .written = true},
      {.id = "dressupcoupleoffice",
       .setting = S::Office,
       .cast = {him(1, 11, 3), her(5, 2, 4)},
       .wear = {{"boytop", Style::Suit, 0xFF3A3A4A},
                {"boybottom", Style::SuitTrousers, 0xFF3A3A4A},
                {"boyglasses", Style::Glasses},
                {"boyshoes", Style::Oxfords},
                {"top", Style::OfficeBlouse},
                {"bottom", Style::PencilSkirt},
                {"glasses", Style::Glasses},
                {"shoes", Style::Heels, 0xFF2E2A36},
                {"necklace", Style::Pearls}},
       .motif = Motif::Briefcase,
       .written = true},
  };
}

}  // namespace frk::artgen
