// The kissing couples' looks (catalogue 5-9): a man and a woman facing each other in a kiss, the man on
// the side of the column that holds his buttons.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds five looks that all set Stance::Kiss, since the default, Stand, would place the pair side
// by side. The cast order decides who is on the left, and it varies: the first two looks put her
// first, the other three him. Each wear list follows its cast, with the left figure's items before
// the right one's. The man's clothes carry the "boy" prefix in all five looks and the woman's have
// the bare words, so "shoes" here is hers.
std::vector<ThemeLook> kissingCoupleLooks() {
  using art::FigureKind;
  using art::Style;
  using S = Setting;
  // Both lambdas take plain ints and return the same type, differing only in FigureKind, so the
  // compiler does not notice if the wrong one is called.
  const auto her = [](int skin, int hair, int cut) { return Member{FigureKind::Girl, skin, hair, cut, false}; };
  const auto him = [](int skin, int hair, int cut) { return Member{FigureKind::Boy, skin, hair, cut, false}; };
  // Only the rain look lists a prop. The left figure holds Prop::Umbrella, so with her first in
  // the cast it is she who carries it, and reversing the cast would hand it to him.
  // Motif::Umbrella is separate and sets the thumbnail's emblem, so dropping the prop would leave
  // the emblem in place. The prince's coat goes under the single word "boydress" rather than
  // "boytop".
  return {
      {.id = "velvoriacollegecoupleinrain",
       .setting = S::RainyCampus,
       .cast = {her(1, 11, 2), him(3, 2, 2)},
       .stance = Stance::Kiss,
       .wear = {{"top", Style::Raincoat, 0xFFFFC83C},
                {"bottom", Style::PleatedSkirt, 0xFF2A3A7A},
                {"shoes", Style::RainBoots, 0xFFFF6FA8},
                {"boytop", Style::VarsityJacket, 0xFF2A3A7A},
                {"boybottom", Style::Trousers},
                {"boyshoes", Style::Sneakers}},
       .props = {Prop::Umbrella},
       .motif = Motif::Umbrella,
       .written = true},
      {.id = "velvoriacoupledinnerdate",
       .setting = S::Restaurant,
       .cast = {her(2, 3, 7), him(5, 11, 3)},
       .stance = Stance::Kiss,
       .wear = {{"dress", Style::EveningGown, 0xFFC8203A},
                {"shoes", Style::Heels, 0xFFC8203A},
                {"necklace", Style::Pearls},
                {"boytop", Style::Suit, 0xFF2E2A36},
                {"boybottom", Style::SuitTrousers, 0xFF2E2A36},
                {"boyshoes", Style::Oxfords},
                {"boybracelet", Style::Watch}},
       .motif = Motif::Candle,
       .written = true},
      {.id = "velvoriacouplebeach",
       .setting = S::Beach,
       .variant = 1,
       .cast = {him(4, 1, 1), her(1, 0, 7)},
       .stance = Stance::Kiss,
       .wear = {{"boytop", Style::HawaiianShirt},
                {"boybottom", Style::BoardShorts, 0xFF4C6FE8},
                {"boyshoes", Style::FlipFlops, 0xFF22B8B0},
                {"boyglasses", Style::Sunglasses},
                {"top", Style::BikiniTop, 0xFFFF6FA8},
                {"bottom", Style::Shorts, 0xFFFFFFFF},
                {"shoes", Style::FlipFlops, 0xFFFF6FA8},
                {"glasses", Style::Sunglasses},
                {"necklace", Style::ShellNecklace}},
       .motif = Motif::Starfish,
       .written = true},
      {.id = "velvoriacoupleunderwater",
       .setting = S::Shipwreck,
       .cast = {him(2, 0, 3), her(3, 9, 7)},
       .stance = Stance::Kiss,
       .wear = {{"boytop", Style::SwimShirt},
                {"boybottom", Style::BoardShorts, 0xFF22B8B0},
                {"boyshoes", Style::Flippers},
                {"tiara", Style::ShellTiara},
                {"top", Style::ShellTop, 0xFFA98BFF},
                {"tail", Style::Auto, 0xFF22B8B0}},
       .motif = Motif::Fish,
       .written = true},
      {.id = "velvoriacoupleprinceandprincess",
       .setting = S::CastleNight,
       .cast = {him(1, 11, 3), her(1, 0, 8)},
       .stance = Stance::Kiss,
       .wear = {{"boydress", Style::PrinceCoat, 0xFF3A5ACF},
                {"boyshoes", Style::RidingBoots},
                {"dress", Style::Gown, 0xFFFF8FC8}},
       .motif = Motif::Crown,
       .written = true},
  };
}

}  // namespace frk::artgen
