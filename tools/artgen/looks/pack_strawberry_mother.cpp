// The strawberry girl (catalogue 62) and the Quillabee mother-and-child themes (96-100): a girl in a
// strawberry field, and a mother with her little girl dressed alike for Christmas by the fire, as
// mermaids, as queen and princess, for a party and at the pool.
#include "tools/artgen/looks/look.h"

namespace frk::artgen {

namespace {

// Fills Member in its field order: figure kind, skin, hair, cut, flag. In all five
// mother-and-child casts below, the child takes the same skin and hair numbers as her mother and
// differs in kind and cut, as in child(1, 3, 3) beside girl(1, 3, 7); change one of a pair and the
// other has to follow.
constexpr Member child(int skin, int hair, int cut) { return Member{art::FigureKind::KidGirl, skin, hair, cut, false}; }

}  // namespace

// Gives back six finished looks by value, each with written set. The strawberry girl stands alone
// in her cast, so none of her wear entries names a member; the five pairs name one where mother
// and child are to differ.
std::vector<ThemeLook> packStrawberryMotherLooks() {
  using art::Style;
  using S = Setting;
  // Positions in a look's cast, used as the fifth field of a wear entry. With the child first, as
  // in QuillabeeXmas, she is 0 and her mother 1; with the mother first, as in QuillabeeMermaid, it
  // is the other way round. The names share the values 0 and 1, so the compiler cannot catch a
  // wrong one: reorder a cast and its wear entries must switch names too.
  constexpr int kChild = 0, kMotherRight = 1, kMotherLeft = 0, kChildRight = 1;
  // Designated initialisers must keep the order in which ThemeLook declares its fields, so a
  // variant goes between setting and cast. A slot may be listed twice in one wear list, once for
  // each member. The 0 before a member index only fills the place of the second colour.
  return {
      {.id = "StrawberryDressup",
       .setting = S::StrawberryField,
       .cast = {girl(1, 1, 3)},
       .wear = {{"top", Style::StrawberryDress, 0xFFE8304A},
                {"bottom", Style::StrawberryDress, 0xFFFF7FA0},
                {"dress", Style::StrawberryDress, 0xFFE8304A},
                {"necklace", Style::StrawberryCharm},
                {"earrings", Style::StrawberryCharm},
                {"bracelet", Style::StrawberryCharm},
                {"shoes", Style::Flats, 0xFFE8304A}},
       .motif = Motif::Strawberry,
       .written = true},
      // The little girl's dresses and sleeves start at their second item, so her red is the run's first
      // after the green her mother wears.
      {.id = "QuillabeeXmas",
       .setting = S::ChristmasFireside,
       .cast = {child(1, 3, 3), girl(1, 3, 7)},
       .wear = {{"dress", Style::ChristmasDress, 0xFF1E7A4A, 0, kChild},
                {"sleeves", Style::ChristmasDress, 0xFF1E7A4A, 0, kChild},
                {"dress", Style::ChristmasDress, 0xFF1E7A4A, 0, kMotherRight},
                {"shoes", Style::SantaBoots, 0xFFC8203A},
                {"hat", Style::SantaHat, 0xFFE0303F}},
       .motif = Motif::Tree,
       .written = true},
      {.id = "QuillabeeMermaid",
       .setting = S::CoralReef,
       .variant = 2,
       .cast = {girl(4, 12, 7), child(4, 12, 1)},
       .wear = {{"top", Style::ShellTop, 0xFFA98BFF, 0, kMotherLeft},
                {"tail", Style::Auto, 0xFF22B8B0, 0, kMotherLeft},
                {"necklace", Style::Pearls, 0, 0, kMotherLeft},
                {"top", Style::ShellTop, 0xFFFF9EC8, 0, kChildRight},
                {"tail", Style::Auto, 0xFFFF6FA8, 0, kChildRight},
                {"necklace", Style::ShellNecklace, 0, 0, kChildRight}},
       .motif = Motif::Shell,
       .written = true},
      {.id = "QuillabeeQueen",
       .setting = S::ThroneRoom,
       .cast = {child(2, 0, 8), girl(2, 0, 2)},
       .wear = {{"dress", Style::Gown, 0xFFFF8FC8, 0, kChild},
                {"shoes", Style::Flats, 0xFFFFC8E0},
                {"dress", Style::QueenGown, 0xFF6A2A9A, 0, kMotherRight},
                {"necklace", Style::Pearls}},
       .motif = Motif::Crown,
       .written = true},
      {.id = "QuillabeeParty",
       .setting = S::DiscoParty,
       .variant = 3,
       .cast = {girl(6, 2, 6), child(6, 2, 3)},
       .wear = {{"hat", Style::PartyHat, 0xFFE0459B, 0, kMotherLeft},
                {"top", Style::PartyTop, 0xFFE0459B},
                {"bottom", Style::PleatedSkirt, 0xFF2A3A7A},
                {"shoes", Style::Heels, 0xFFF5C542, 0, kMotherLeft},
                {"hat", Style::PartyHat, 0xFF22B8B0, 0, kChildRight},
                {"dress", Style::PartyDress, 0xFF22B8B0},
                {"shoes", Style::Flats, 0xFFE0459B, 0, kChildRight}},
       .motif = Motif::Balloons,
       .written = true},
      {.id = "QuillabeeSwim",
       .setting = S::Pool,
       .cast = {child(3, 10, 3), girl(3, 10, 6)},
       .wear = {{"top", Style::SwimShirt, 0xFF22B8B0, 0, kChild},
                {"bottom", Style::SwimBottom, 0xFF22B8B0, 0, kChild},
                {"shoes", Style::FlipFlops, 0xFFFFC93C, 0, kChild},
                {"glasses", Style::Goggles},
                {"top", Style::BikiniTop, 0xFFFF6FA8, 0, kMotherRight},
                {"bottom", Style::SwimBottom, 0xFFFF6FA8, 0, kMotherRight},
                {"shoes", Style::FlipFlops, 0xFFFF6FA8, 0, kMotherRight}},
       .motif = Motif::SwimRing,
       .written = true},
  };
}

}  // namespace frk::artgen
