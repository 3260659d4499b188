// The princesses' looks (catalogue 33-35, and the fairytale movie): one princess each, in the dress of
// her land and with the thing she carries.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

std::vector<ThemeLook> princessLooks() {
  using art::Style;
  using S = Setting;
  return {
      {.id = "dressupprincessarabian",
       .setting = S::ArabianPalace,
       .cast = {girl(4, 2, 2)},
       .wear = {{"dress", Style::HaremSuit, 0xFF22A8A0, 0xFFF5C542},
                {"mask", Style::FaceVeil, 0xFFB8F0E8},
                {"object", Style::MagicLamp, 0xFFF5C542},
                {"shoes", Style::CurledSlippers, 0xFFF5C542}},
       .motif = Motif::Lamp,
       .written = true},
      {.id = "dressupprincessredindian",
       .setting = S::Prairie,
       .cast = {girl(5, 11, 3)},
       .wear = {{"dress", Style::FringeDress, 0xFFC8A070, 0xFF2EA8B8},
                {"necklace", Style::Auto, 0xFF2EA8B8},
                {"tiara", Style::FeatherBand, 0xFF8A5A3A, 0xFFE0503A},
                {"shoes", Style::Moccasins, 0xFFC8A070},
                {"object", Style::Dreamcatcher, 0xFF8A5A3A}},
       .motif = Motif::Feather,
       .written = true},
      {.id = "dressupprincesswarriors",
       .setting = S::Fortress,
       .cast = {girl(2, 3, 6)},
       .wear = {{"dress", Style::ArmourDress, 0xFFC8203A, 0xFFF2C040},
                {"tiara", Style::Auto, 0xFFCFD8E3},
                {"bracelet", Style::StuddedCuff, 0xFF6A4A3A},
                {"shoes", Style::RidingBoots, 0xFF6A3A2A},
                {"object", Style::WarShield, 0xFF2A4AC8, 0xFFF2C040}},
       .motif = Motif::Sword,
       .written = true},
      // The fairytale movie: a storybook princess before her castle, a magic mirror in hand.
      {.id = LookKey::unlisted("dressupprincessfairytale"),
       .setting = S::FairytaleCastle,
       .cast = {girl(0, 4, 2)},
       .wear = {{"dress", Style::Gown, 0xFF8FD0FF},
                {"tiara", Style::Auto, 0xFFF5C542},
                {"necklace", Style::PearlString, 0xFFFFF8F0},
                {"object", Style::Mirror, 0xFFB59CFF}},
       .motif = Motif::Castle,
       .written = true},
  };
}

}  // namespace frk::artgen
