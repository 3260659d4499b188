// The girls family's looks (catalogue 29-32, and the party movie): one girl each, in the first tone of
// her skin button, which the movie opens on.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds five looks with the shared girl() helper, each with skin tone 0 and its own pair of hair
// colour and cut. Four ids are checked against the catalogue at compile time, because a plain
// string converts through LookKey's consteval constructor. The party movie goes through
// LookKey::unlisted() instead, which stores the name unchecked: a misspelt stem there would build,
// and findLook() would then not match the real one.
std::vector<ThemeLook> girlsLooks() {
  using art::Style;
  using S = Setting;
  // In a wear entry the first colour is the item's main one and the second its accent: the fairy's
  // dress takes 0xFF7FE0C0 with accent 0xFFFF9EC8. Leaving both out stores 0, so the mermaid's
  // ShellNecklace keeps the style's own colours. Office, FairyMeadow and CoralReef use variant 1
  // here because variant 0 of each already serves a look in another group.
  return {
      {.id = "dressupforgirlsoffice",
       .setting = S::Office,
       .variant = 1,
       .cast = {girl(0, 1, 1)},
       .wear = {{"bottom", Style::PencilSkirt, 0xFF2A3A7A},
                {"necklace", Style::PearlString, 0xFFFFF8F0},
                {"bag", Style::Briefcase, 0xFF6A3A2A},
                {"top", Style::OfficeBlouse, 0xFFFFFFFF, 0xFF2A3A7A},
                {"shoes", Style::Heels, 0xFF2E2A36},
                {"glasses", Style::Glasses}},
       .motif = Motif::Briefcase,
       .written = true},
      {.id = "dressupforgirlsfairy",
       .setting = S::FairyMeadow,
       .variant = 1,
       .cast = {girl(0, 5, 7)},
       .wear = {{"dress", Style::PetalDress, 0xFF7FE0C0, 0xFFFF9EC8},
                {"object", Style::Wand, 0xFFFFD36B},
                {"shoes", Style::FairySlippers, 0xFF7FE0C0},
                {"wings", Style::FairyWings, 0xFFFFB3E6}},
       .motif = Motif::Sparkles,
       .written = true},
      {.id = "dressupforgirlsprincess",
       .setting = S::PrincessCastle,
       .cast = {girl(0, 0, 8)},
       .wear = {{"dress", Style::Gown, 0xFFFF8FC8},
                {"necklace", Style::PearlString, 0xFFFFF8F0},
                {"object", Style::Sceptre, 0xFFFF6FA8},
                {"tiara", Style::Auto, 0xFFF5C542}},
       .motif = Motif::Crown,
       .written = true},
      {.id = "dressupforgirlsmermaid",
       .setting = S::CoralReef,
       .variant = 1,
       .cast = {girl(0, 6, 7)},
       .wear = {{"top", Style::ShellTop, 0xFFA98BFF},
                {"necklace", Style::ShellNecklace},
                {"tail", Style::Auto, 0xFF8E52D6},
                {"glasses", Style::Goggles, 0xFF22B8B0},
                {"flower", Style::HairFlower, 0xFFFF6FA8}},
       .motif = Motif::Shell,
       .written = true},
      // The party movie: a sparkling dress, heels and a clutch on the dance floor.
      {.id = LookKey::unlisted("dressupforgirlsparty"),
       .setting = S::DiscoParty,
       .variant = 4,
       .cast = {girl(0, 10, 7)},
       .wear = {{"dress", Style::PartyDress, 0xFF8E52D6},
                {"shoes", Style::Heels, 0xFFF5C542},
                {"purse", Style::Auto, 0xFFF5C542},
                {"glasses", Style::PartyGlasses}},
       .motif = Motif::Balloons,
       .written = true},
  };
}

}  // namespace frk::artgen
