// The anime family's looks (catalogue 10-14, and the older mermaid movie): one girl drawn in the anime
// style, in the costume of her theme.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

// Builds the list afresh on each call. Each entry gives its girl as a cast of one, and since that
// cast is not empty, castOfRow returns it instead of deriving figures from the row. The designated
// initialisers must follow the order in which ThemeLook declares its members, so a new field such
// as `variant` has to go in its proper place, not at the end.
std::vector<ThemeLook> animeLooks() {
  using art::Style;
  using S = Setting;
  // Shared by both mermaid entries, which each take their own copy, so a change of garment or
  // colour here reaches both themes. To dress one differently, give it its own list.
  const std::vector<Wear> mermaid = {{"top", Style::ShellTop, 0xFFFF9EC8},
                                     {"tail", Style::Auto, 0xFF22B8B0},
                                     {"tiara", Style::ShellTiara},
                                     {"necklace", Style::Pearls},
                                     {"object", Style::Seashell}};
  // Most ids are theme ids; the last goes through LookKey::unlisted because its movie has no theme
  // id, and castOfRow then looks it up by movie file. The two mermaids also share the same
  // animeGirl arguments, so apart from the id they differ only in setting and variant.
  return {
      {.id = "dressupanimekimono",
       .setting = S::JapaneseGarden,
       .cast = {animeGirl(0, 2, 4)},
       .wear = {{"tiara", Style::Kanzashi, 0xFFFF9EC0},
                {"dress", Style::Kimono, 0xFFC8203A, 0xFFF2C040},
                {"object", Style::HandFan, 0xFFC8203A},
                {"necklace", Style::Pearls},
                {"shoes", Style::Geta, 0xFFC8203A}},
       .motif = Motif::Fan,
       .written = true},
      {.id = "dressupanimefairy",
       .setting = S::FairyNight,
       .cast = {animeGirl(1, 7, 7)},
       .wear = {{"tiara", Style::FlowerCrown},
                {"dress", Style::PetalDress, 0xFF8FD0FF},
                {"wings", Style::FairyWings, 0xFFB8FFE0},
                {"object", Style::Wand, 0xFFFFD36B},
                {"shoes", Style::FairySlippers, 0xFF8FD0FF}},
       .motif = Motif::Sparkles,
       .written = true},
      {.id = "dressupanimecollege",
       .setting = S::Campus,
       .cast = {animeGirl(1, 8, 3)},
       .wear = {{"top", Style::SchoolBlazer, 0xFF2A3A7A, 0xFFE0303F},
                {"bottom", Style::PleatedSkirt, 0xFF8A2A3A},
                {"dress", Style::SchoolDress},
                {"object", Style::Book, 0xFF4C6FE8},
                {"shoes", Style::Loafers}},
       .motif = Motif::Book,
       .written = true},
      {.id = "animemermaid",
       .setting = S::MermaidLagoon,
       .cast = {animeGirl(2, 9, 7)},
       .wear = mermaid,
       .motif = Motif::Shell,
       .written = true},
      {.id = "nimbravarockstar",
       .setting = S::RockConcert,
       .cast = {animeGirl(1, 6, 6)},
       .wear = {{"top", Style::BandTee, 0xFF2E2A36, 0xFFE0303F},
                {"bottom", Style::PlaidSkirt, 0xFFE0303F},
                {"jacket", Style::Leather},
                {"bracelet", Style::StuddedCuff},
                {"necklace", Style::SpikedChoker},
                {"guitar", Style::ElectricGuitar},
                {"shoes", Style::CombatBoots},
                {"stocking", Style::Fishnets, 0xFF2E2A36}},
       .motif = Motif::Note,
       .written = true},
      // The older mermaid movie: the anime mermaid's categories, on the reef.
      {.id = LookKey::unlisted("mermaidlegacy"),
       .setting = S::CoralReef,
       .variant = 3,
       .cast = {animeGirl(2, 9, 7)},
       .wear = mermaid,
       .motif = Motif::Shell,
       .written = true},
  };
}

}  // namespace frk::artgen
