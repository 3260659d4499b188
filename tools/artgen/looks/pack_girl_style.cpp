// The girl-style pack themes' looks (catalogue 91-95, packs/rigging_girl_style.cpp): one girl each, as
// its table dresses her, in the style its name gives.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Returns five finished looks of one girl each, which allLooks() copies into its table. The word
// picks the category and the style picks what is drawn there, so a style is not tied to one word:
// Suit is a "jacket" here but the "boytop" of the office couple, and VarsityJacket is the college
// girl's "top". The office girl has entries for a dress as well as for top, bottom and jacket;
// dress and jacket share 0xFF2A3A7A and should be recoloured together.
std::vector<ThemeLook> packGirlStyleLooks() {
  using art::Style;
  using S = Setting;
  // Giving 0xFFFFFFFF is not the same as giving no colour: the bride's gloves and veil are white
  // by value, while her LaceGown stores 0 and follows the style, so a change to that style's own
  // colour would reach the gown but not the other two. She uses variant 0 of BridalBoutique, as
  // BridesmaidBff has variant 1.
  return {
      {.id = "qx1PartyGirl",
       .setting = S::DiscoParty,
       .variant = 2,
       .cast = {girl(5, 0, 7)},
       .wear = {{"glasses", Style::Sunglasses},
                {"dress", Style::SequinDress, 0xFFF2C040},
                {"bag", Style::Auto, 0xFF2E2A36},
                {"shoes", Style::Heels, 0xFF2E2A36}},
       .motif = Motif::Sparkles,
       .written = true},
      {.id = "qx1OfficeGirl",
       .setting = S::Office,
       .variant = 3,
       .cast = {girl(1, 11, 1)},
       .wear = {{"necklace", Style::Pearls},
                {"glasses", Style::Glasses},
                {"bracelet", Style::Watch},
                {"object", Style::Briefcase},
                {"dress", Style::SheathDress, 0xFF2A3A7A},
                {"top", Style::OfficeBlouse, 0xFFFFFFFF},
                {"bottom", Style::PencilSkirt, 0xFF3A3A4A},
                {"jacket", Style::Suit, 0xFF2A3A7A},
                {"shoes", Style::Heels, 0xFF2E2A36}},
       .motif = Motif::Briefcase,
       .written = true},
      {.id = "qx1CollegeGirl",
       .setting = S::Campus,
       .variant = 1,
       .cast = {girl(3, 1, 6)},
       .wear = {{"glasses", Style::Glasses},
                {"top", Style::VarsityJacket, 0xFF2A3A7A, 0xFFFFC93C},
                {"bottom", Style::Trousers, 0xFF3C6FD0},
                {"bag", Style::BookBag, 0xFFE0303F},
                {"shoes", Style::Sneakers, 0xFFFFFFFF}},
       .motif = Motif::Book,
       .written = true},
      {.id = "qx1PunkGirl",
       .setting = S::PunkAlley,
       .variant = 1,
       .cast = {girl(2, 7, 1)},
       .wear = {{"necklace", Style::SpikedChoker},
                {"glasses", Style::Sunglasses},
                {"bracelet", Style::StuddedCuff},
                {"top", Style::BandTee, 0xFFE0459B, 0xFF2E2A36},
                {"bottom", Style::PlaidSkirt, 0xFF6A2A8A},
                {"jacket", Style::Leather},
                {"object", Style::SprayCan, 0xFF9BD84A},
                {"shoes", Style::CombatBoots}},
       .motif = Motif::Bolt,
       .written = true},
      {.id = "qx1WeddingGirl",
       .setting = S::BridalBoutique,
       .cast = {girl(4, 13, 8)},
       .wear = {{"necklace", Style::Pearls},
                {"dress", Style::LaceGown},
                {"gloves", Style::Auto, 0xFFFFFFFF},
                {"flower", Style::Bouquet},
                {"veil", Style::Auto, 0xFFFFFFFF}},
       .motif = Motif::Rings,
       .written = true},
  };
}

}  // namespace frk::artgen
