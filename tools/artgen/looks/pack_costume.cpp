// The costume pack themes' looks (catalogue 76-80, packs/rigging_costume.cpp): one girl each, dressed for
// the red carpet, as Cleopatra, as a fairy, as an Indian bride and for the beach.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds five looks with the shared girl() helper, one girl per cast. Where a theme offers both
// separates and a one-piece, wear describes each category on its own: the fairy has "top",
// "bottom" and "dress", the beach girl "dress" and "bikini". A wear entry holds only style,
// colours and figure, so it does not record which of these pieces she starts in. Ids are checked
// against the catalogue at compile time but words are not, so a misspelt "bikini" would still
// build.
std::vector<ThemeLook> packCostumeLooks() {
  using art::Style;
  using S = Setting;
  // The fairy and beach looks set variant 3 because variants 0 to 2 of FairyMeadow and Beach are
  // taken by looks in other groups. Cleopatra's GoldCuff serves both "bracelet" and "gloves";
  // neither entry gives a colour, so both store 0 and keep the style's own, and the two cuffs
  // match without repeating a value. The bride's list has no footwear entry, which leaves any such
  // category at its type's usual kind.
  return {
      // She opens in the top, the gown hidden: the top comes with a floor-length skirt or trousers.
      {.id = "qx3RedCarpetDressup",
       .setting = S::RedCarpet,
       .cast = {girl(2, 0, 7)},
       .wear = {{"top", Style::GlamTop, 0xFFE8B830},
                {"dress", Style::EveningGown, 0xFFC8203A},
                {"necklace", Style::DiamondNecklace, 0xFFE8F6FF},
                {"earrings", Style::Auto, 0xFFE8F6FF},
                {"bracelet", Style::Auto, 0xFFF2C040},
                {"shoes", Style::Heels, 0xFFE8B830}},
       .motif = Motif::Camera,
       .written = true},
      {.id = "qx3CleopatraDressup",
       .setting = S::Egypt,
       .variant = 1,
       .cast = {girl(4, 2, 1)},
       .wear = {{"hat", Style::PharaohCrown, 0xFF2A5AB8},
                {"necklace", Style::BroadCollar, 0xFF22A8A0},
                {"bracelet", Style::GoldCuff},
                {"dress", Style::EgyptianDress, 0xFFFFFFFF},
                {"gloves", Style::GoldCuff},
                {"object", Style::PharaohSceptre},
                {"shoes", Style::GladiatorSandals, 0xFFF2C040}},
       .motif = Motif::Lotus,
       .written = true},
      {.id = "qx3FairyDressup",
       .setting = S::FairyMeadow,
       .variant = 3,
       .cast = {girl(1, 0, 2)},
       .wear = {{"hat", Style::BlossomWreath, 0xFFFF9EC8},
                {"top", Style::PetalTop, 0xFF8FE0A0},
                {"bottom", Style::PetalSkirt, 0xFFFF9EC8},
                {"dress", Style::PetalDress, 0xFFB59CFF},
                {"wings", Style::FairyWings, 0xFFB8F0E8},
                {"object", Style::Wand},
                {"shoes", Style::FairySlippers, 0xFF8FE0A0}},
       .motif = Motif::Butterfly,
       .written = true},
      {.id = "qx3IndianBrideDressup",
       .setting = S::IndianWedding,
       .cast = {girl(5, 2, 2)},
       .wear = {{"dress", Style::BridalSari, 0xFFC8102E},
                {"hat", Style::MaangTikka, 0xFFE0203A},
                {"necklace", Style::KundanNecklace, 0xFFE0203A},
                {"earrings", Style::Auto, 0xFFF2C040},
                {"bracelet", Style::Bangles, 0xFFE0203A}},
       .motif = Motif::Lamp,
       .written = true},
      {.id = "qx3BeachDressup",
       .setting = S::Beach,
       .variant = 3,
       .cast = {girl(3, 0, 7)},
       .wear = {{"hat", Style::SunHat, 0xFFFFE0A0},
                {"necklace", Style::ShellNecklace},
                {"dress", Style::Sundress, 0xFF22B8B0},
                {"bikini", Style::Auto, 0xFFFF7F5C},
                {"glasses", Style::Sunglasses},
                {"shoes", Style::FlipFlops, 0xFFFF7F5C}},
       .motif = Motif::Starfish,
       .written = true},
  };
}

}  // namespace frk::artgen
