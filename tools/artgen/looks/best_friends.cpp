// The best-friends family's looks (catalogue 0-4): two friends dressed alike for one outing, the left
// one by the first six buttons, the right one by the rest.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds five finished looks by value, which allLooks() copies into the shared table. Each cast
// has two girls, the left one first, and a single wear list dresses both. No entry sets
// Wear::figure, so only the category word tells the friends apart: in dressupbfffairy one outfit
// is "top" and "bottom" with "shoes", the other is "dress" with "sandal". The words must therefore
// stay as the theme spells them, such as "dresst" and "dressb" in dressupbffpunk. A wrong word
// still compiles, while a theme id the catalogue lacks does not.
std::vector<ThemeLook> bestFriendsLooks() {
  using art::FigureKind;
  using art::Style;
  using S = Setting;
  // Inside this function the lambda hides the girl() of look.h and builds the same Member. The
  // three arguments are all int, so swapping two of them compiles silently: girl(5, 2, 6) is skin
  // tone 5, hair colour 2 and cut 6, while girl(2, 5, 6) would be a different girl. The trailing
  // false keeps the thumbnail from drawing the anime face.
  const auto girl = [](int skin, int hair, int cut) { return Member{FigureKind::Girl, skin, hair, cut, false}; };
  return {
      {.id = "dressupbffbirthdayparty",
       .setting = S::BirthdayParty,
       .cast = {girl(1, 0, 3), girl(5, 2, 6)},
       .wear = {{"dress", Style::PartyDress, 0xFFFF6FA8},
                {"shoes", Style::Flats, 0xFFFF6FA8},
                {"glasses", Style::PartyGlasses},
                {"object", Style::Balloons},
                {"top", Style::PartyDress, 0xFFA98BFF},
                {"sandal", Style::Heels, 0xFFA98BFF},
                {"purse", Style::Auto, 0xFFFFC93C}},
       .motif = Motif::Cake,
       .written = true},
      {.id = "dressupbfffairy",
       .setting = S::FairyMeadow,
       .cast = {girl(1, 6, 7), girl(3, 10, 2)},
       .wear = {{"wings", Style::FairyWings, 0xFFB8E8FF},
                {"top", Style::PetalTop, 0xFF8FE0A0},
                {"bottom", Style::PetalSkirt, 0xFFFF9EC8},
                {"shoes", Style::FairySlippers, 0xFF8FE0A0},
                {"object", Style::Wand, 0xFFFFC93C},
                {"dress", Style::PetalDress, 0xFFB59CFF},
                {"sandal", Style::FairySlippers, 0xFFB59CFF}},
       .motif = Motif::Sparkles,
       .written = true},
      {.id = "dressupbffmermaid",
       .setting = S::CoralReef,
       .cast = {girl(2, 12, 7), girl(6, 2, 2)},
       .wear = {{"dress", Style::ShellTop, 0xFFFF9EC8},
                {"tail", Style::Auto, 0xFF22B8B0},
                {"necklace", Style::Pearls},
                {"tiara", Style::ShellTiara},
                {"top", Style::ShellTop, 0xFFA98BFF},
                {"fin", Style::Auto, 0xFFA98BFF},
                {"neck", Style::ShellNecklace},
                {"object", Style::Trident}},
       .motif = Motif::Shell,
       .written = true},
      {.id = "dressupbffshopping",
       .setting = S::ShoppingStreet,
       .cast = {girl(1, 10, 1), girl(4, 3, 7)},
       .wear = {{"dress", Style::Sundress, 0xFFFF7F5C},
                {"shoes", Style::Heels, 0xFFFF7F5C},
                {"object", Style::ShoppingBags, 0xFFFFC93C},
                {"glasses", Style::Sunglasses},
                {"top", Style::PartyTop, 0xFF22B8B0},
                {"bottom", Style::Skirt, 0xFFFFFFFF},
                {"sandal", Style::Heels, 0xFF22B8B0},
                {"purse", Style::Auto, 0xFFE0459B}},
       .motif = Motif::Bag,
       .written = true},
      {.id = "dressupbffpunk",
       .setting = S::PunkAlley,
       .cast = {girl(2, 6, 6), girl(5, 8, 1)},
       .wear = {{"dresst", Style::BandTee, 0xFF2E2A36, 0xFFFF4FB0},
                {"dressb", Style::PlaidSkirt, 0xFFE0303F},
                {"shoes", Style::CombatBoots},
                {"necklace", Style::SpikedChoker},
                {"object", Style::Microphone},
                {"top", Style::BandTee, 0xFF8A1A3A, 0xFF8AF0FF},
                {"bottom", Style::LeatherTrousers},
                {"sandal", Style::CombatBoots, 0xFF6A2A3A},
                {"neck", Style::SpikedChoker, 0xFF3A3A5A},
                {"glasses", Style::Sunglasses}},
       .motif = Motif::Bolt,
       .written = true},
  };
}

}  // namespace frk::artgen
