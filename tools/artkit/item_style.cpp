/*
 * Turns a requested clothing style into concrete drawing choices: which cut to draw, through which
 * drawer, and in which main and accent colours. One constant table holds a row per style, and the
 * public functions are lookups into it. A request goes first through resolvedStyle, which replaces
 * a style that does not fit the item type with that type's usual one; the result is then what
 * kindName, styleCutCount and styleCut expect. styleCut walks the row's cuts and colours by item
 * number, wrapping round at the end, so a set of any size can be filled. Nothing is changed after
 * the table is built, so calls do not affect each other.
 */
#include "tools/artkit/item_style.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "tools/artkit/item_pen.h"
#include "tools/artkit/palette.h"

namespace frk::art {

namespace {

using T = ItemType;

// One style: the types it fits, and either the cuts of the type's own drawer it takes (a boy's may be
// others) or a drawer of its own; and its run of colours (empty: the item's usual scheme).
struct StyleDef {
  // The lookup key. defOf stops at the first row with this value, so a second row for the same
  // style would never be reached by lookup, though allStyles would list it twice.
  Style style;
  // Serves both directions: styleName hands it out and styleNamed matches against it. It has to
  // stay unique, because styleNamed returns the first row that matches, and it points to a string
  // literal, so nobody frees it.
  const char* name;
  // An empty list fits nothing. The Auto row relies on that, which is why styleFits and
  // resolvedStyle treat Auto separately instead of asking this list.
  std::vector<ItemType> types;
  // Cut numbers of the type's own drawer, in the order items go through them. styleCut does not
  // look at the type when it reads this list, so a number has to suit each type in `types`: Watch
  // gives 5 for Bracelet and Hand alike. The first entry is what item 1 gets when there is no
  // shift.
  std::vector<int> cuts;
  // Needed where the same style sits at other numbers for a boy: Shorts is cut 2 ordinarily but
  // cut 1 for a boy, and Trousers goes from {0, 6} to {0, 2, 3, 4}. The list replaces `cuts` as a
  // whole; the two are never merged.
  std::vector<int> boyCuts;    // empty: the same as `cuts`
  // Being null or not is what decides the branch in styleCutCount and styleCut. Once it is set,
  // `cuts` and `boyCuts` are not read, and the cut number means a variant of this drawer.
  StyleDrawer draw = nullptr;  // with `variants` cuts of its own
  // Order matters, since successive items take successive entries. Entries close to the look's own
  // colour are skipped at lookup time, so a run needs enough clearly different colours to stay
  // varied after losing one or two.
  std::vector<Argb> colours;
  // Read only together with a run of colours: styleCut copies it inside the branch for a non-empty
  // `colours`, so an accent on a row without colours has no effect.
  Argb accent = 0;   // 0: the item's usual trim colour
  // Both helpers below fill this field explicitly, so a new default here would not reach the rows
  // they build; the 4 written in `own` is the one that counts. ScarfedHair raises its copy to 9
  // afterwards.
  int variants = 4;  // the cuts of a drawer of its own
};

// Colours are 0xAARRGGBB, so kRed is alpha FF, red E0, green 30, blue 3F. The alpha is full in
// each, which also keeps them clear of 0, the value that stands for "no colour" in the accent
// field and in styleCut's parameters.
constexpr Argb kRed = 0xFFE0303F, kCrimson = 0xFFC8203A, kNavy = 0xFF2A3A7A, kBlack = 0xFF2E2A36, kGold = 0xFFF2C040;
constexpr Argb kIndigo = 0xFF3A4AA8, kJade = 0xFF2EA888, kPlum = 0xFF8A3A8A, kSaffron = 0xFFF0A030;

// Styles with this list can be asked for on either type, but only Shoes has a usual style to fall
// back on. An unfitting request on Shoes becomes Sneakers, while on Sandals it becomes Auto and
// goes through the sandals' own cuts.
std::vector<ItemType> shoes() { return {T::Shoes, T::Sandals}; }
// Helmet is left out, so a style using this list is refused for a helmet and replaced by
// BikeHelmet. Styles meant for both, such as PithHelmet, name Hat and Helmet themselves.
std::vector<ItemType> headwear() { return {T::Tiara, T::Crown, T::HeadFlowers, T::Headband, T::Hat, T::Veil}; }
// For styles with a drawer of their own, which do not depend on the cut numbers of the type they
// replace. A style that picks cuts from the object drawer must use object() instead, because the
// same number in, say, the guitar drawer is a different thing.
std::vector<ItemType> held() { return {T::HandObject, T::Purse, T::Gift, T::Flowers, T::Fan, T::Guitar, T::Fish}; }
// The object drawer's own cuts fit its own type only.
std::vector<ItemType> object() { return {T::HandObject}; }
// Covers the whole dress and its two halves, so one style can be asked for on all three and the
// parts match. Top and Bottom are not included; a gown asked for on a Bottom falls back to Skirt
// or Trousers.
std::vector<ItemType> dresses() { return {T::Dress, T::DressTop, T::DressSkirt}; }
// Dress is in the list, so a suit or raincoat can also be asked for on a Dress item. DressTop and
// Sleeves are not, which is why styles that reach those types spell out their own lists.
std::vector<ItemType> tops() { return {T::Top, T::Jacket, T::Dress}; }

// A kind drawn by its type's own cuts.
StyleDef kind(Style s, const char* name, std::vector<ItemType> types, std::vector<int> cuts,
              std::vector<int> boyCuts = {}, std::vector<Argb> colours = {}) {
  // Filled by position, so the order here must follow the field order of StyleDef; the two
  // neighbouring lists of int would swap without a compile error. The null drawer marks the row as
  // one that picks cuts, and the final 0 for `variants` is never read for such a row.
  StyleDef d{s, name, std::move(types), std::move(cuts), std::move(boyCuts), nullptr, std::move(colours), 0, 0};
  return d;
}
// A style drawn by code of its own.
StyleDef own(Style s, const char* name, std::vector<ItemType> types, StyleDrawer draw, std::vector<Argb> colours = {},
             Argb accent = 0) {
  // The two empty lists are the cuts, which go unused because the drawer is set. The closing 4
  // promises that the drawer accepts variants 0 to 3; a drawer with another number needs
  // `variants` changed on the returned row, as ScarfedHair does.
  StyleDef d{s, name, std::move(types), {}, {}, draw, std::move(colours), accent, 4};
  return d;
}

// Built once, on the first call, and kept until the program ends, so references and name pointers
// taken from it stay valid. C++ guarantees that this first build is safe when several threads
// arrive together. The Auto row has to stay first, because defOf returns the front row for a style
// it cannot find. A new style needs a row with its own Style value and a unique name; where it
// stands otherwise affects only the order of allStyles.
const std::vector<StyleDef>& table() {
  // clang-format off
  static const std::vector<StyleDef> kTable = {
      kind(Style::Auto, "auto", {}, {}),
      // Bottoms by their own cuts: jeans and leggings; pleated, mini and maxi skirts; shorts; the tutu.
      kind(Style::Trousers, "trousers", {T::Bottom}, {0, 6}, {0, 2, 3, 4},
           {0xFF3C6FD0, 0xFF2A3A7A, 0xFF6A6A7A, 0xFF9A7A5A, 0xFF2E2A36, 0xFF5A8A6A}),
      kind(Style::Skirt, "skirt", {T::Bottom, T::DressSkirt}, {1, 3, 5}, {1, 3, 5}),
      kind(Style::Shorts, "shorts", {T::Bottom}, {2}, {1}),
      kind(Style::Tutu, "tutu", {T::Bottom, T::DressSkirt}, {4}, {4}),
      // Shoes: the shoe drawer's cuts 0-7, its sandals 10-14.
      kind(Style::Sneakers, "sneakers", shoes(), {0, 6}),
      kind(Style::Flats, "flats", shoes(), {1, 4}),
      kind(Style::Heels, "heels", shoes(), {2, 14}),
      kind(Style::Boots, "boots", shoes(), {3, 5}),
      kind(Style::Loafers, "loafers", shoes(), {7}),
      // Things held: one of the object drawer's cuts each.
      kind(Style::Wand, "wand", object(), {0}),
      kind(Style::Balloon, "balloon", object(), {1}),
      kind(Style::IceCream, "icecream", object(), {2}),
      kind(Style::Lollipop, "lollipop", object(), {3}),
      kind(Style::Teddy, "teddy", object(), {4}),
      kind(Style::Umbrella, "umbrella", object(), {5}),
      kind(Style::Book, "book", object(), {6}),
      kind(Style::Phone, "phone", object(), {7}),
      kind(Style::Mirror, "mirror", object(), {8}),
      kind(Style::HandFan, "handfan", object(), {9}),
      // Hats: one of the hat drawer's cuts each.
      kind(Style::SunHat, "sunhat", {T::Hat}, {0}),
      kind(Style::Cap, "cap", {T::Hat}, {1}),
      kind(Style::Beanie, "beanie", {T::Hat}, {2}),
      kind(Style::TopHat, "tophat", {T::Hat}, {3}),
      kind(Style::CowboyHat, "cowboyhat", {T::Hat}, {4}),
      kind(Style::Beret, "beret", {T::Hat}, {5}),
      kind(Style::WitchHat, "witchhat", {T::Hat}, {6}),
      kind(Style::BucketHat, "buckethat", {T::Hat}, {7}),
      kind(Style::Glasses, "glasses", {T::Glasses}, {0, 1, 2}),
      kind(Style::Sunglasses, "sunglasses", {T::Glasses}, {5}),
      kind(Style::Goggles, "goggles", {T::Glasses}, {6}),
      kind(Style::Headband, "headband", {T::Headband}, {0, 2, 4}),
      kind(Style::CatEars, "catears", {T::Headband}, {1}),
      kind(Style::Turban, "turban", {T::Headband}, {3}),
      kind(Style::BikeHelmet, "bikehelmet", {T::Helmet}, {0}),
      kind(Style::KnightHelmet, "knighthelmet", {T::Helmet}, {1}),
      kind(Style::SpaceHelmet, "spacehelmet", {T::Helmet}, {2}),
      kind(Style::HardHat, "hardhat", {T::Helmet}, {3}),
      kind(Style::SportsHelmet, "sportshelmet", {T::Helmet}, {4}),
      // Dresses by their own cuts: ball and princess gowns; party minis and tiers; sundresses; evening.
      kind(Style::Gown, "gown", dresses(), {1, 6, 4}),
      kind(Style::PartyDress, "partydress", dresses(), {2, 5}),
      kind(Style::Sundress, "sundress", dresses(), {0, 5}),
      kind(Style::EveningGown, "eveninggown", dresses(), {3, 4}, {}, {0xFFC8203A, 0xFF2A3A7A, 0xFF8A3A8A, 0xFF1E7A6A, 0xFF2E2A36, 0xFFB08A2A}),
      kind(Style::Blouse, "blouse", {T::Top}, {1}, {2}),
      kind(Style::Pearls, "pearls", {T::Necklace}, {1}),
      kind(Style::Watch, "watch", {T::Bracelet, T::Hand}, {5}),
      kind(Style::Fishnets, "fishnets", {T::Stockings, T::Socks}, {1}),
      kind(Style::Leather, "leather", {T::Jacket}, {2}, {2}, {kBlack, 0xFF5A2A3A, 0xFF3A3A5A, 0xFF6A4A3A, 0xFF2A4A3A, 0xFF7A2A5A}),
      kind(Style::FairyWings, "fairywings", {T::Wings}, {2, 0, 4}),
      kind(Style::ElectricGuitar, "electricguitar", {T::Guitar}, {1}, {1}, {kRed, kBlack, 0xFF4C6FE8, 0xFFE0459B, 0xFF22B8B0, kGold}),
      // A theme's own cuts.
      own(Style::Kimono, "kimono", dresses(), drawKimono, {kCrimson, kIndigo, kJade, kPlum, 0xFFF07AA0, kSaffron, 0xFF5FA8FF}, kGold),
      own(Style::PetalDress, "petaldress", dresses(), drawPetalDress, {0xFFB59CFF, 0xFF7FE0C0, 0xFFFF9EC8, 0xFF8FD0FF, 0xFFFFD36B, 0xFFC8F08A}),
      own(Style::SchoolDress, "schooldress", dresses(), drawSchoolDress, {kNavy, 0xFF8A2A3A, 0xFF2A5A4A, 0xFF5A5A6A, 0xFF3A2A5A, 0xFF6A4A2A}),
      own(Style::SchoolBlazer, "schoolblazer", tops(), drawSchoolBlazer, {kNavy, 0xFF8A2A3A, 0xFF2A5A4A, 0xFF4A4A5A, 0xFFC89A3A, 0xFF3A6AB0}),
      own(Style::Raincoat, "raincoat", tops(), drawRaincoat, {0xFFFFC83C, 0xFFFF6FA8, 0xFF4FB3FF, 0xFF3FD6A0, 0xFFFF7F5C, 0xFFA98BFF}),
      own(Style::ShellTop, "shelltop", {T::Top, T::Bikini, T::DressTop}, drawShellTop, {0xFFFF9EC8, 0xFFA98BFF, 0xFF5ED8E8, 0xFFFFC93C, 0xFF3FD6A0, 0xFFFF7F5C}),
      own(Style::BikiniTop, "bikinitop", {T::Top, T::DressTop}, drawBikiniTop,
          {0xFFFF6FA8, 0xFF22B8B0, 0xFFFFC93C, 0xFFFF7F5C, 0xFF4C6FE8, 0xFF9BD84A}),
      own(Style::BandTee, "bandtee", {T::Top, T::Jacket, T::Dress, T::DressTop}, drawBandTee, {kBlack, 0xFF8A1A3A, 0xFF3A3A5A, 0xFFE0459B, 0xFF6A2A8A, 0xFF2A5A4A}),
      own(Style::PetalTop, "petaltop", {T::Top, T::DressTop}, drawPetalTop, {0xFF8FE0A0, 0xFFFFB3D0, 0xFFB59CFF, 0xFF8FD0FF, 0xFFFFD36B, 0xFFFF9E7A}),
      own(Style::PartyTop, "partytop", {T::Top}, drawPartyTop, {0xFFE0459B, 0xFF8E52D6, 0xFF22B8B0, 0xFFF5C542, 0xFFF0505A, 0xFF4C6FE8}),
      own(Style::OfficeBlouse, "officeblouse", {T::Top}, drawOfficeBlouse, {0xFFFFFFFF, 0xFFFFD6E4, 0xFFD6E6FF, 0xFFFFF0C8, 0xFFE0F4E0, 0xFFEADCFF}),
      own(Style::Suit, "suit", tops(), drawSuit, {0xFF3A3A4A, kNavy, 0xFF5A5A6A, 0xFF6A4A3A, 0xFF2A4A3A, 0xFF7A2A3A}),
      own(Style::PrinceCoat, "princecoat", tops(), drawPrinceCoat, {0xFF3A5ACF, 0xFFC8203A, 0xFFFFFFFF, 0xFF2A7A5A, 0xFF6A3AA8, 0xFF2E2A36}, kGold),
      own(Style::HawaiianShirt, "hawaiianshirt", tops(), drawHawaiianShirt, {0xFF22B8B0, 0xFFFF7F5C, 0xFF4C6FE8, 0xFFFFC93C, 0xFF9BD84A, 0xFFE0459B}),
      own(Style::SwimShirt, "swimshirt", {T::Top}, drawSwimShirt, {0xFF2A7AD8, 0xFF22B8B0, 0xFFFF7F5C, 0xFF3A3A5A, 0xFF9BD84A, 0xFFE0459B}),
      own(Style::PartyShirt, "partyshirt", tops(), drawPartyShirt, {0xFF8E52D6, 0xFF2E2A36, 0xFFE0459B, 0xFF22B8B0, 0xFFF5C542, 0xFF4C6FE8}),
      own(Style::VarsityJacket, "varsityjacket", tops(), drawVarsityJacket, {0xFFC8203A, kNavy, 0xFF2A6A4A, 0xFF5A3A8A, 0xFF3A3A4A, 0xFFC87A2A}),
      own(Style::PleatedSkirt, "pleatedskirt", {T::Bottom, T::DressSkirt}, drawPleatedSkirt, {kNavy, 0xFF8A2A3A, 0xFF2A5A4A, 0xFF5A5A6A, 0xFFC89A3A, 0xFF3A2A5A}),
      own(Style::PlaidSkirt, "plaidskirt", {T::Bottom, T::DressSkirt}, drawPlaidSkirt, {kRed, kBlack, 0xFF6A2A8A, 0xFF2A5A4A, 0xFFE0459B, 0xFF3A4AA8}),
      own(Style::PencilSkirt, "pencilskirt", {T::Bottom}, drawPencilSkirt, {0xFF3A3A4A, kNavy, 0xFF8A2A3A, 0xFF6A6A7A, 0xFFB08A6A, 0xFF2A5A4A}),
      own(Style::PetalSkirt, "petalskirt", {T::Bottom, T::DressSkirt}, drawPetalSkirt, {0xFFB59CFF, 0xFF7FE0C0, 0xFFFF9EC8, 0xFF8FD0FF, 0xFFFFD36B, 0xFFC8F08A}),
      own(Style::BoardShorts, "boardshorts", {T::Bottom}, drawBoardShorts, {0xFF4C6FE8, 0xFFFF7F5C, 0xFF22B8B0, 0xFFFFC93C, 0xFF9BD84A, 0xFFE0459B}),
      own(Style::SuitTrousers, "suittrousers", {T::Bottom}, drawSuitTrousers, {0xFF3A3A4A, kNavy, 0xFF5A5A6A, 0xFF6A4A3A, 0xFF2A4A3A, 0xFF8A8A96}),
      own(Style::Breeches, "breeches", {T::Bottom}, drawBreeches, {0xFFFFFFFF, 0xFFF4E8C8, 0xFF3A5ACF, 0xFFC8203A, 0xFF2E2A36, 0xFF8A6A4A}, kGold),
      own(Style::LeatherTrousers, "leathertrousers", {T::Bottom}, drawLeatherTrousers, {kBlack, 0xFF5A2A3A, 0xFF3A3A5A, 0xFF6A1A2A, 0xFF2A4A3A, 0xFF4A3A2A}),
      own(Style::Geta, "geta", shoes(), drawGeta, {0xFFB07A50, kCrimson, kBlack, 0xFFD8B070, kIndigo, kJade}),
      own(Style::RainBoots, "rainboots", shoes(), drawRainBoots, {0xFFFFC83C, 0xFFFF6FA8, 0xFF4FB3FF, 0xFF3FD6A0, 0xFFFF7F5C, 0xFFA98BFF}),
      own(Style::FlipFlops, "flipflops", shoes(), drawFlipFlops, {0xFFFF6FA8, 0xFF22B8B0, 0xFFFFC93C, 0xFF4C6FE8, 0xFF9BD84A, 0xFFFF7F5C}),
      own(Style::CombatBoots, "combatboots", shoes(), drawCombatBoots, {kBlack, 0xFF6A2A3A, 0xFF4A3A5A, 0xFF5A4A3A, 0xFFE0459B, 0xFF3A4A3A}),
      own(Style::RidingBoots, "ridingboots", shoes(), drawRidingBoots, {kBlack, 0xFF6A3A2A, 0xFF8A5A3A, 0xFF3A2A4A, 0xFFFFFFFF, 0xFF2A3A6A}, kGold),
      own(Style::Oxfords, "oxfords", shoes(), drawOxfords, {kBlack, 0xFF6A3A2A, 0xFF8A5A3A, 0xFF3A3A4A, 0xFFB08A6A, 0xFF5A2A2A}),
      own(Style::Flippers, "flippers", shoes(), drawFlippers, {0xFFFFC93C, 0xFF22B8B0, 0xFFFF7F5C, 0xFF4C6FE8, 0xFF9BD84A, 0xFFE0459B}),
      own(Style::FairySlippers, "fairyslippers", shoes(), drawFairySlippers, {0xFF8FE0A0, 0xFFFFB3D0, 0xFFB59CFF, 0xFF8FD0FF, 0xFFFFD36B, 0xFFFF9E7A}),
      own(Style::Kanzashi, "kanzashi", headwear(), drawKanzashi, {kCrimson, 0xFFFF9EC0, kGold, kJade, kPlum, 0xFFFFFFFF}),
      own(Style::FlowerCrown, "flowercrown", headwear(), drawFlowerCrown, {0xFFFF9EC8, 0xFFB59CFF, 0xFFFFD36B, 0xFF8FD0FF, 0xFFFFFFFF, 0xFFFF7F5C}),
      own(Style::ShellTiara, "shelltiara", headwear(), drawShellTiara, {0xFFFFD6E0, 0xFFC8B8FF, 0xFFFFE8A0, 0xFFB8F0E8, 0xFFFFC8A8, 0xFFFFFFFF}),
      own(Style::PartyHat, "partyhat", {T::Hat, T::Tiara, T::Crown, T::Headband}, drawPartyHat, {}),
      own(Style::Fedora, "fedora", {T::Hat}, drawFedora, {0xFF3A3A4A, 0xFFB08A5A, 0xFF5A5A6A, 0xFFFFFFFF, 0xFF6A3A3A, kNavy}),
      own(Style::ShoppingBags, "shoppingbags", held(), drawShoppingBags, {}),
      own(Style::PaperParasol, "paperparasol", held(), drawPaperParasol, {kCrimson, 0xFFFF9EC0, kIndigo, kJade, kSaffron, kPlum}),
      own(Style::Trident, "trident", held(), drawTrident, {kGold, 0xFFCFD8E3, 0xFFFF9EC8, 0xFF5ED8E8, 0xFFA98BFF, 0xFF9BD84A}),
      own(Style::Seashell, "seashell", held(), drawSeashell, {0xFFFFB3C8, 0xFFFFE0A0, 0xFFC8B8FF, 0xFFB8F0E8, 0xFFFFC8A8, 0xFFFFFFFF}),
      own(Style::Bouquet, "bouquet", held(), drawBouquet, {}),
      own(Style::Balloons, "balloons", held(), drawBalloons, {}),
      own(Style::Microphone, "microphone", held(), drawMicrophone, {0xFF2E2A36, 0xFFCFD8E3, kGold, 0xFFE0459B, 0xFF4C6FE8, 0xFF22B8B0}),
      own(Style::SpikedChoker, "spikedchoker", {T::Necklace}, drawSpikedChoker, {kBlack, 0xFF8A1A3A, 0xFF3A3A5A, 0xFFE0459B, 0xFF6A2A8A, 0xFF2A5A4A}),
      own(Style::ShellNecklace, "shellnecklace", {T::Necklace}, drawShellNecklace, {0xFFFFB3C8, 0xFFFFE0A0, 0xFFC8B8FF, 0xFFB8F0E8, 0xFFFFC8A8, 0xFFFFFFFF}),
      own(Style::StuddedCuff, "studdedcuff", {T::Bracelet}, drawStuddedCuff, {kBlack, 0xFF8A1A3A, 0xFF3A3A5A, 0xFFE0459B, 0xFF6A2A8A, 0xFF2A5A4A}),
      kind(Style::PartyGlasses, "partyglasses", {T::Glasses}, {3, 4}),
      // Santa, weddings, best friends and mother and baby:
      own(Style::SantaHat, "santahat", {T::Hat}, drawSantaHat, {kRed, 0xFF2E9A4A, 0xFFE0459B, 0xFF3A6AD8, 0xFF8A3A8A, 0xFF9A1A2A}, 0xFFFFFFFF),
      own(Style::SantaCoat, "santacoat", {T::Jacket, T::Top}, drawSantaCoat, {kRed, 0xFF2E8A4A, 0xFFE0459B, 0xFF3A5ACF, 0xFF8A1A3A, 0xFF6A3AA8}, 0xFFFFFFFF),
      own(Style::SantaSkirt, "santaskirt", {T::Bottom}, drawSantaSkirt, {kRed, 0xFF2E8A4A, 0xFFE0459B, 0xFF3A5ACF, 0xFF8A1A3A, 0xFF6A3AA8}, 0xFFFFFFFF),
      own(Style::SantaBoots, "santaboots", shoes(), drawSantaBoots, {kBlack, kRed, 0xFF6A3A2A, 0xFF2E8A4A, kIndigo, 0xFFE0459B}),
      own(Style::ChristmasGift, "christmasgift", {T::Gift, T::HandObject}, drawChristmasGift, {kRed, 0xFF2E9A4A, 0xFF3A6AD8, 0xFFF4F0E8, 0xFF8E52D6, 0xFFFF6FA8}, kGold),
      own(Style::ChristmasDress, "christmasdress", {T::Dress, T::DressTop, T::DressSkirt, T::Sleeves}, drawChristmasDress, {kCrimson, 0xFF1E7A4A, 0xFF8A1A3A, 0xFF2A4AA8, 0xFFE0459B, 0xFF5A2A8A}),
      own(Style::BridalGown, "bridalgown", dresses(), drawBridalGown, {0xFFFFFFFF, 0xFFFFF1D6, 0xFFFFDCE6, 0xFFE2E8F4, 0xFFF4E2C4, 0xFFEDE0FF}, 0xFFFFB3C8),
      own(Style::WeddingVeil, "weddingveil", headwear(), drawWeddingVeil, {0xFFFFFFFF, 0xFFFFE4EC, 0xFFFFF0D0, 0xFFE4ECFF, 0xFFF0E4FF, 0xFFE4FFF4}, 0xFF8FD0FF),
      own(Style::FlowerVeil, "flowerveil", headwear(), drawFlowerVeil, {0xFFFF9EC8, 0xFFB59CFF, 0xFFFFD36B, 0xFF8FD0FF, 0xFFFFFFFF, 0xFFFF7F5C}),
      own(Style::FairyGown, "fairygown", dresses(), drawFairyGown, {0xFFF6F0FF, 0xFFE6FFF4, 0xFFFFEAF4, 0xFFE6F2FF, 0xFFFFF6D8, 0xFFF0DCFF}, 0xFFB59CFF),
      own(Style::BeachGown, "beachgown", dresses(), drawBeachGown, {0xFFFFFFFF, 0xFFFFF1D6, 0xFFF4E4C8, 0xFFDDF6F0, 0xFFFFE2D4, 0xFFEFE4FF}, 0xFFFF7F5C),
      own(Style::BridesmaidGown, "bridesmaidgown", dresses(), drawBridesmaidGown, {0xFFC8A8FF, 0xFFFFB8CC, 0xFFA8E8D0, 0xFFA8D0FF, 0xFFFFD0A8, 0xFFFFE89A}),
      own(Style::CaveDress, "cavedress", dresses(), drawCaveDress, {0xFFD8A060, 0xFFF4E6C8, 0xFF8A5A3A, 0xFFA8A098, 0xFFF0A040, 0xFF6A4A2A}),
      own(Style::BoneNecklace, "bonenecklace", {T::Necklace}, drawBoneNecklace, {0xFFC0603A, 0xFF3FA89A, 0xFFE0A040, 0xFF8A8A96, 0xFF6A3A2A, 0xFF2E2A36}),
      own(Style::BoneEarrings, "boneearrings", {T::Earrings}, drawBoneEarrings, {0xFFC0603A, 0xFF3FA89A, 0xFFE0A040, 0xFF8A8A96, 0xFF6A3A2A, 0xFF2E2A36}),
      own(Style::FurWraps, "furwraps", shoes(), drawFurWraps, {0xFFB08050, 0xFF8A5A3A, 0xFFD8B890, 0xFF8A8078, 0xFFC89050, 0xFF5A4030}),
      own(Style::WeddingSari, "weddingsari", {T::Sari, T::Dress}, drawWeddingSari, {0xFFC8102E, 0xFF8A1030, 0xFFC81878, 0xFFE86A10, 0xFF1E7A4A, 0xFFE0407A}, kGold),
      own(Style::BridalCollar, "bridalcollar", {T::Necklace}, drawBridalCollar, {0xFFD01030, 0xFF1E8A4A, 0xFFE0407A, 0xFF3A4AC8, 0xFFFFFFFF, 0xFF8A2AA8}),
      own(Style::Tikka, "tikka", {T::Headband, T::Tiara, T::HeadFlowers}, drawTikka, {0xFFD01030, 0xFF1E8A4A, 0xFFE0407A, 0xFF3A4AC8, 0xFFFFFFFF, 0xFF8A2AA8}),
      own(Style::Jhumka, "jhumka", {T::Earrings}, drawJhumka, {0xFFD01030, 0xFF1E8A4A, 0xFFE0407A, 0xFF3A4AC8, 0xFFFFFFFF, 0xFF8A2AA8}),
      own(Style::Qipao, "qipao", dresses(), drawQipao, {0xFFD0102A, 0xFFF2B632, 0xFFE8407A, 0xFF8A0C20, 0xFFF05A3C, 0xFF1E6A5A}, kGold),
      own(Style::PhoenixCrown, "phoenixcrown", {T::Tiara, T::Crown, T::Headband, T::Hat}, drawPhoenixCrown, {kGold, 0xFFF0A878, 0xFFFFE08A, 0xFFD89A3A, 0xFFE8D0B0, 0xFFC8D0D8}, 0xFFD0102A),
      own(Style::TasselEarrings, "tasselearrings", {T::Earrings}, drawTasselEarrings, {0xFFD0102A, 0xFFF2B632, 0xFFE8407A, 0xFF8A0C20, 0xFF1E8A6A, 0xFF3A4AC8}),
      own(Style::StrawberryDress, "strawberrydress", {T::Dress, T::DressTop, T::DressSkirt, T::Top, T::Bottom}, drawStrawberryDress, {0xFFE8304A, 0xFFFF7FA0, 0xFFFFF6F2, 0xFFC81E3A, 0xFFFF9A70, 0xFFF05A8A}),
      own(Style::StrawberryCharm, "strawberrycharm", {T::Necklace, T::Earrings, T::Bracelet}, drawStrawberryCharm, {0xFFE8304A, 0xFFFF7FA0, 0xFFC81E3A, 0xFFFF9A70, 0xFFF05A8A, 0xFFFFD0DC}),
      own(Style::QueenGown, "queengown", dresses(), drawQueenGown, {0xFF6A2A9A, 0xFF2A3A9A, kCrimson, 0xFF1E6A4A, 0xFF8A1A3A, 0xFF2A6A9A}, kGold),
      own(Style::SwimBottom, "swimbottom", {T::Bottom}, drawSwimBottom, {0xFFFF6FA8, 0xFF22B8B0, 0xFFFFC93C, 0xFFFF7F5C, 0xFF4C6FE8, 0xFF9BD84A}),
      own(Style::PufferJacket, "pufferjacket", {T::Jacket, T::Top, T::Sleeves}, drawPufferJacket, {0xFF4FB3FF, 0xFFFF6FA8, 0xFFE0484A, 0xFF3FD6A0, 0xFFA98BFF, kNavy}),
      own(Style::Sweater, "sweater", {T::Top, T::Sleeves}, drawSweater, {0xFFFFF0D8, kRed, 0xFF2E7A4A, 0xFF4FB3FF, 0xFFFF8FB8, 0xFFE8B030}, 0xFFFFFFFF),
      own(Style::SnowBoots, "snowboots", shoes(), drawSnowBoots, {0xFFFF6FA8, 0xFF4FB3FF, 0xFF8A5A3A, 0xFFE0484A, 0xFFA98BFF, 0xFF3A3A4A}),
      own(Style::SwingDress, "swingdress", dresses(), drawSwingDress, {kRed, 0xFF22B8B0, 0xFFFF8FB8, kNavy, 0xFFFFD04A, 0xFF7FD8B0}),
      own(Style::GinghamTop, "ginghamtop", {T::Top, T::Dress}, drawGinghamTop, {kRed, 0xFF3C6FD0, 0xFFFF6FA8, kBlack, 0xFF2E9A5A, 0xFFF0B030}),
      own(Style::BridalBouquet, "bridalbouquet", {T::Flowers, T::HandObject}, drawBridalBouquet, {0xFFFFFFFF, 0xFFFFB8CC, 0xFFFFD0A8, 0xFFC8A8FF, 0xFFFF7F5C, 0xFFFFE08A}, 0xFFFFFFFF),
      // kids, animals and pets:
      own(Style::PainterSmock, "paintersmock", {T::Top}, drawPainterSmock, {0xFFF4EEDC, 0xFF9CC8F0, 0xFFFFD6E4, 0xFFD8F0C8, 0xFFFFE9A8, 0xFFE0D4FF}),
      own(Style::TutuDress, "tutudress", dresses(), drawTutuDress, {0xFFFFB3D0, 0xFFFFFFFF, 0xFFB8D8FF, 0xFFD8C0FF, 0xFFFFE08A, 0xFFB8F0D8, 0xFFFF8FB0, 0xFFA8E8F8, 0xFFE8A8F0}, 0xFFF7A8C8),
      own(Style::BalletShoes, "balletshoes", shoes(), drawBalletShoes, {0xFFFFB8C8, 0xFFFFFFFF, 0xFFFFD36B, 0xFFC8B0FF, 0xFF2E2A36, 0xFF8FD0FF, 0xFFE0303F, 0xFF9FE8C8, 0xFFF08AC8}),
      own(Style::SportsJersey, "sportsjersey", {T::Top}, drawSportsJersey, {0xFFE0303F, 0xFF2A6AD8, 0xFF2EA85A, 0xFFF5C542, 0xFF8E52D6, 0xFFFF7F3C, 0xFF22B8B0, 0xFF2E2A36, 0xFFE0459B, 0xFF8A5A3A}, 0xFFFFFFFF),
      own(Style::HalloweenCostume, "halloweencostume", {T::Dress}, drawHalloweenCostume, {0xFF6A3AA8, 0xFFFF8A1E, 0xFFC8203A, 0xFF3A3A4A, 0xFF2EA85A, 0xFF8A3A8A}, 0xFFFF8A1E),
      own(Style::CheckShirt, "checkshirt", {T::Top, T::Jacket}, drawCheckShirt, {0xFFC8203A, 0xFF8FC0F0, 0xFF3A8A4A, 0xFFF5C542, 0xFFFF9EC8, 0xFF5A5A9A, 0xFFFF8A3C, 0xFF22B8B0, 0xFF8E52D6, 0xFF6A4A3A}),
      own(Style::SafariShirt, "safarishirt", {T::Top, T::Jacket}, drawSafariShirt, {0xFFD8C08A, 0xFF9AA06A, 0xFFF4E8C8, 0xFFB8875A, 0xFF7A8A9A, 0xFFE0B070, 0xFF6A7A4A, 0xFFC8A0A0, 0xFF8AA8B8}),
      own(Style::Cardigan, "cardigan", {T::Jacket}, drawCardigan, {0xFFE07A3A, 0xFFB8D8F0, 0xFFFFB3C8, 0xFF9A5A3A, 0xFF8FD0A0, 0xFFFFD36B, 0xFFC8B0F0, 0xFFE0303F, 0xFF3A5A8A, 0xFFF4EEDC}, 0xFFFFF6E4),
      own(Style::MandarinTop, "mandarintop", {T::Top}, drawMandarinTop, {0xFFC8203A, 0xFF2EA888, 0xFF3A4AA8, 0xFFF0A030, 0xFFE07AA0, 0xFF8A3A8A, 0xFF2E2A36, 0xFF5FA8FF, 0xFFFFFFFF}, 0xFFF2C040),
      own(Style::PrinceCrown, "princecrown", headwear(), drawPrinceCrown, {0xFFF5C542, 0xFFCFD8E3, 0xFFF0A878, 0xFFFFE07A, 0xFFE8C070, 0xFFB0C0D8}, 0xFFC8203A),
      own(Style::Deerstalker, "deerstalker", {T::Hat}, drawDeerstalker, {0xFFB08A5A, 0xFF7A6A5A, 0xFF8A5A3A, 0xFF5A6A4A, 0xFF9A8A7A, 0xFF6A4A4A}),
      own(Style::PithHelmet, "pithhelmet", {T::Hat, T::Helmet}, drawPithHelmet, {0xFFE8D8A8, 0xFFF4EEDC, 0xFFC8B080, 0xFF9AA06A, 0xFFD8C090, 0xFFB89A6A, 0xFF7A8A5A, 0xFFF0E0C0, 0xFFA08A6A}, 0xFF7A5A3A),
      own(Style::HairBow, "hairbow", {T::Hat, T::Headband, T::Tiara}, drawHairBow, {0xFFFF6FA8, 0xFFE0303F, 0xFF4FB3FF, 0xFFA98BFF, 0xFFFFC93C, 0xFF3FD6A0, 0xFFFFFFFF, 0xFFFF7F5C, 0xFF2A3A7A, 0xFF22B8B0}),
      own(Style::RidingHelmet, "ridinghelmet", {T::Hat, T::Helmet}, drawRidingHelmet, {0xFF2E2A36, 0xFF2A3A6A, 0xFF6A3A2A, 0xFF3A5A3A, 0xFF7A2A4A, 0xFF5A5A6A, 0xFF8E52D6, 0xFFC8203A, 0xFF22B8B0}),
      own(Style::ConicalHat, "conicalhat", {T::Hat}, drawConicalHat, {0xFFE8C878, 0xFFD8B060, 0xFFF0DCA0, 0xFFC8A050, 0xFFE0C890, 0xFFF4E4B8}, 0xFFC8203A),
      own(Style::PaintPalette, "paintpalette", object(), drawPaintPalette, {0xFFD8A868, 0xFFF4EEDC, 0xFFC88850, 0xFFE8C890, 0xFFB07A50, 0xFFF0D8B0}),
      own(Style::PlayKite, "playkite", object(), drawPlayKite, {0xFFFF6FA8, 0xFF4FB3FF, 0xFFFFC93C, 0xFF3FD6A0, 0xFFA98BFF, 0xFFFF7F5C}),
      own(Style::PlayBall, "playball", object(), drawPlayBall, {0xFF2E2A36, 0xFFFF8A3C, 0xFF4C6FE8, 0xFFE0303F, 0xFF2EA85A, 0xFF8E52D6}),
      own(Style::TreatPail, "treatpail", {T::HandObject, T::Purse}, drawTreatPail, {0xFFFF8A1E, 0xFF8E52D6, 0xFF7AC04A, 0xFFFFFFFF, 0xFF3A3A4A, 0xFFF5C542}),
      own(Style::Banana, "banana", object(), drawBanana, {0xFFFFD93C, 0xFFF0E060, 0xFFFFC83C, 0xFFE8E870, 0xFFFFE27A, 0xFFF5C542}),
      own(Style::Acorn, "acorn", object(), drawAcorn, {0xFFC8904A, 0xFF9AB03A, 0xFFB87A3A, 0xFFE0B060, 0xFF8A5A2A, 0xFFA8C050, 0xFFD09A50}),
      own(Style::HoneyPot, "honeypot", {T::HandObject, T::Purse}, drawHoneyPot, {0xFFE8A030, 0xFFC87A3A, 0xFF5A8AD0, 0xFFE0303F, 0xFF3A8A4A, 0xFFF4EEDC}, 0xFFFFB020),
      own(Style::BambooCane, "bamboocane", object(), drawBambooCane, {0xFF7AC04A, 0xFF9ACF50, 0xFF5AA83A, 0xFFB8D860, 0xFF6AB88A, 0xFFC8C858}),
      own(Style::PetCollar, "petcollar", {T::Necklace}, drawPetCollar, {0xFFE0303F, 0xFF4C6FE8, 0xFF3FD6A0, 0xFFFF6FA8, 0xFFF5C542, 0xFF8E52D6}, 0xFFF5C542),
      own(Style::FlowerLei, "flowerlei", {T::Necklace}, drawFlowerLei, {0xFFFF6FA8, 0xFFFFC93C, 0xFFFF7F5C, 0xFFFFFFFF, 0xFFA98BFF, 0xFFE0303F}),
      own(Style::BeadCollar, "beadcollar", {T::Necklace}, drawBeadCollar, {0xFFE0303F, 0xFF22B8B0, 0xFFF5C542, 0xFF4C6FE8, 0xFFFF7F3C, 0xFF2EA85A}),
      own(Style::FairyFrock, "fairyfrock", dresses(), drawFairyFrock, {0xFFFF9EC8, 0xFF8FE0A0, 0xFFB59CFF, 0xFF8FD0FF, 0xFFFFD36B, 0xFFFF9E7A, 0xFF7FE0E0, 0xFFE8A8F0, 0xFFC8F08A}),
      own(Style::CostumeMask, "costumemask", {T::Mask}, drawCostumeMask, {0xFF2E2A36, 0xFF8E52D6, 0xFFFF8A1E, 0xFFFFFFFF, 0xFF2EA85A, 0xFFC8203A, 0xFF6A3AA8}),
      // kissing-couple pack and costume:
      own(Style::CapedSuit, "capedsuit", {T::Dress, T::Top, T::Sleeves}, drawCapedSuit, {0xFF2A5AD8, 0xFFC8203A, 0xFF2E2A36, 0xFF6A3AB8, 0xFF1E8A6A, 0xFFE0459B}, kGold),
      own(Style::NurseDress, "nursedress", {T::Dress, T::Sleeves}, drawNurseDress, {0xFFFFFFFF, 0xFFCFE6FF, 0xFFFFD6E4, 0xFFD8F4E4, 0xFFE8DCFF, 0xFFFFF0C8}, 0xFFE0303F),
      own(Style::DoctorCoat, "doctorcoat", {T::Top, T::Jacket, T::Dress, T::Sleeves}, drawDoctorCoat, {0xFFFFFFFF, 0xFFE4F0FF, 0xFFE6F6EC, 0xFFF4F0E8, 0xFFEDE6FF, 0xFFFFEAF0}),
      own(Style::Armour, "armour", {T::Dress, T::Top, T::Sleeves}, drawArmour, {kCrimson, kNavy, 0xFF2E6A4A, kPlum, 0xFFB07A2A, kBlack}),
      own(Style::WarriorSkirt, "warriorskirt", {T::Bottom}, drawWarriorSkirt, {0xFF8A5A3A, kCrimson, 0xFF5A3A2A, kNavy, 0xFFB08050, 0xFF2E6A4A}),
      own(Style::GladiatorSandals, "gladiatorsandals", shoes(), drawGladiatorSandals, {0xFF8A5A3A, kGold, 0xFF5A3A2A, 0xFFC89060, kBlack, 0xFFB05A3A}),
      own(Style::GoldCuff, "goldcuff", {T::Bracelet, T::Gloves}, drawGoldCuff, {kGold, 0xFFD89A48, 0xFFCFD8E3, 0xFFE8B0A0, 0xFFC8A040, 0xFFF0D890}, 0xFF2A8AC8),
      own(Style::EgyptianDress, "egyptiandress", {T::Dress, T::Sleeves}, drawEgyptianDress, {0xFFFFFFFF, 0xFFF4E8C8, 0xFF2A5AB8, 0xFFC8203A, 0xFF22A8A0, 0xFFF2C040}, kGold),
      own(Style::PharaohCrown, "pharaohcrown", {T::Crown, T::Tiara, T::Hat, T::Headband}, drawPharaohCrown, {0xFF2A5AB8, kGold, kCrimson, 0xFF22A8A0, 0xFFFFFFFF, kBlack}, kGold),
      own(Style::BroadCollar, "broadcollar", {T::Necklace}, drawBroadCollar, {0xFF2A5AB8, kCrimson, 0xFF22A8A0, kGold, 0xFF3A8A4A, 0xFFE07A30}, kGold),
      own(Style::PharaohSceptre, "pharaohsceptre", held(), drawPharaohSceptre, {kGold, 0xFF2A5AB8, 0xFF22A8A0, kCrimson, 0xFFFFFFFF, 0xFF3A8A4A}, kGold),
      own(Style::BridalVeil, "bridalveil", headwear(), drawBridalVeil, {0xFFFFFFFF, 0xFFFFC8D8, 0xFF9FE0F0, kGold, 0xFFD8C8FF, 0xFFCFD8E3}),
      own(Style::MatadorSuit, "matadorsuit", {T::Dress, T::Top, T::Sleeves}, drawMatadorSuit, {kCrimson, 0xFF2A5AB8, 0xFF2E6A4A, 0xFFE0609A, kBlack, 0xFF6A3AA8}, kGold),
      own(Style::Montera, "montera", {T::Hat}, drawMontera, {kBlack, 0xFF4A3428, kNavy, 0xFF6A1A2A, 0xFF2A4A3A, 0xFF5A5A6A}),
      own(Style::FlamencoDress, "flamencodress", {T::Dress, T::Sleeves}, drawFlamencoDress, {kRed, kBlack, 0xFFFFFFFF, 0xFFE0459B, 0xFF2A7AD8, 0xFFF2C040}),
      own(Style::PilotCap, "pilotcap", {T::Hat, T::Tiara}, drawPilotCap, {kNavy, 0xFFFFFFFF, kBlack, 0xFF6A4A32, 0xFF4A5A7A, 0xFF2A4A3A}, kGold),
      own(Style::PilotJacket, "pilotjacket", {T::Top, T::Jacket, T::Dress, T::Sleeves}, drawPilotJacket, {kNavy, kBlack, 0xFF6A4A32, 0xFF4A5A7A, 0xFF2A4A3A, 0xFF7A2A3A}, kGold),
      own(Style::OfficeThing, "officething", held(), drawOfficeThing, {0xFF6A4A32, 0xFFFFFFFF, kNavy, kBlack, 0xFFC8203A, 0xFF22A8A0}),
      own(Style::HairClip, "hairclip", {T::Tiara, T::Headband, T::HeadFlowers}, drawHairClip, {kBlack, kGold, 0xFFC8203A, 0xFF2A5AB8, 0xFFE8C8A0, 0xFF8E52D6}),
      own(Style::VampireCloak, "vampirecloak", {T::Dress, T::Top, T::Sleeves}, drawVampireCloak, {0xFFC8203A, 0xFF6A1A3A, 0xFF6A3AA8, 0xFF1E6A5A, 0xFFE07A20, 0xFF3A3A8A}),
      own(Style::WitchDress, "witchdress", {T::Dress, T::Sleeves}, drawWitchDress, {0xFF6A3AA8, kBlack, 0xFF2E6A4A, 0xFFE07A20, 0xFF3A3A8A, 0xFF8A1A4A}, 0xFF9BD84A),
      own(Style::SpookyThing, "spookything", held(), drawSpookyThing, {0xFFF07A20, 0xFF8E52D6, kBlack, 0xFF9BD84A, 0xFFC8203A, 0xFFF2C040}),
      own(Style::SpookyMask, "spookymask", {T::Mask}, drawSpookyMask, {kBlack, 0xFF8E52D6, 0xFFF07A20, 0xFFC8203A, 0xFF9BD84A, 0xFFFFFFFF}),
      own(Style::GlamTop, "glamtop", {T::Top}, drawGlamTop, {kGold, 0xFFCFD8E3, kCrimson, 0xFF1E8A6A, 0xFF2A4AC8, 0xFFF0A0B8}),
      own(Style::DiamondNecklace, "diamondnecklace", {T::Necklace}, drawDiamondNecklace, {0xFFE8F6FF, 0xFF5ED8E8, 0xFFE0304A, 0xFF2EA868, 0xFF3A5AE0, 0xFFA060E0}),
      own(Style::BridalSari, "bridalsari", {T::Dress, T::Sari}, drawBridalSari, {0xFFC8102E, 0xFF8A1030, 0xFFD0207A, 0xFFE0601A, 0xFFB0184A, 0xFF1E7A4A}, kGold),
      own(Style::MaangTikka, "maangtikka", {T::Hat, T::Tiara, T::Headband, T::Veil}, drawMaangTikka, {0xFFE0203A, 0xFF2EA868, 0xFFF0F0FF, 0xFFD0207A, 0xFF3A5AE0, 0xFFE0601A}, kGold),
      own(Style::KundanNecklace, "kundannecklace", {T::Necklace}, drawKundanNecklace, {0xFFE0203A, 0xFF2EA868, 0xFFF0F0FF, 0xFFD0207A, 0xFF3A5AE0, 0xFFE0601A}, kGold),
      own(Style::Bangles, "bangles", {T::Bracelet}, drawBangles, {0xFFE0203A, 0xFF2EA868, kGold, 0xFFD0207A, 0xFF3A5AE0, 0xFFE0601A}, kGold),
      own(Style::SuitSleeves, "suitsleeves", {T::Sleeves}, drawJacketSleeves, {0xFF3A3A4A, kNavy, 0xFF5A5A6A, 0xFF6A4A3A, 0xFF2A4A3A, 0xFF7A2A3A}),
      own(Style::BlazerSleeves, "blazersleeves", {T::Sleeves}, drawJacketSleeves, {kNavy, 0xFF8A2A3A, 0xFF2A5A4A, 0xFF4A4A5A, 0xFFC89A3A, 0xFF3A6AB0}),
      own(Style::ShirtSleeves, "shirtsleeves", {T::Sleeves}, drawShirtSleeves, {0xFFFFFFFF, 0xFFFFF4DC, 0xFFD6E6FF, 0xFFFFDCE8, 0xFFE8DCFF, 0xFFD8F4E4}),
      own(Style::CasualShirt, "casualshirt", {T::Top, T::Dress, T::Sleeves}, drawCasualShirt, {0xFFC8203A, 0xFF4C8AD8, 0xFF2E7A5A, 0xFFF4E8D0, 0xFF6A3AA8, 0xFFE0803A}),
      // girls and princesses:
      own(Style::SnowParka, "snowparka", {T::Jacket, T::Top}, drawSnowParka, {kRed, 0xFF4FB3FF, 0xFFFF6FA8, kNavy, 0xFF3FD6A0, 0xFFA98BFF}, 0xFFFFFFFF),
      own(Style::KnitSweater, "knitsweater", {T::Top}, drawKnitSweater, {0xFFF4E8D0, kCrimson, 0xFF2A5A8A, 0xFF8FD0FF, 0xFFFF9EC8, 0xFF3A7A5A}, 0xFFFFFFFF),
      own(Style::FurBoots, "furboots", shoes(), drawFurBoots, {0xFFB08A6A, 0xFFF4ECE4, 0xFF6A4A3A, 0xFFFF9EC8, 0xFF8FD0FF, 0xFFC8A0E0}, 0xFFFFFFFF),
      own(Style::HeroSuit, "herosuit", {T::Top}, drawHeroSuit, {0xFF2A4AC8, kRed, 0xFF8E52D6, 0xFF22A878, kBlack, 0xFFE0459B}, kGold),
      own(Style::HeroCape, "herocape", {T::Cloak}, drawHeroCape, {kRed, 0xFF2A4AC8, kGold, 0xFF8E52D6, kBlack, 0xFF22A878}),
      own(Style::HeroMask, "heromask", {T::Mask}, drawHeroMask, {kRed, 0xFF2A4AC8, kBlack, 0xFF8E52D6, kGold, 0xFF22A878}),
      own(Style::Tricorn, "tricorn", {T::Hat}, drawTricorn, {kBlack, 0xFF5A3A2A, 0xFF8A1A2A, kNavy, 0xFF3A3A4A, 0xFF6A4A8A}, kGold),
      own(Style::PirateBlouse, "pirateblouse", {T::Top}, drawPirateBlouse, {0xFFFFFFFF, 0xFFF4E8C8, 0xFFB8D8F0, 0xFFE8C8A8, 0xFFFFD6E0, 0xFFD8E8C0}, kRed),
      own(Style::Cutlass, "cutlass", {T::HandObject}, drawCutlass, {kGold, 0xFFCFD8E3, 0xFFB07A40, kRed, kBlack, 0xFF4C6FE8}, kRed),
      own(Style::WesternShirt, "westernshirt", {T::Top}, drawWesternShirt, {kRed, 0xFF3C6FD0, 0xFF2A8A5A, 0xFFE0459B, kSaffron, 0xFF6A3A8A}, 0xFFFFFFFF),
      own(Style::WesternBoots, "westernboots", shoes(), drawWesternBoots, {0xFF8A5A3A, 0xFF5A3A2A, kBlack, kCrimson, 0xFFF4E8D0, 0xFF2EA8B8}, 0xFFF4E8D0),
      own(Style::Neckerchief, "neckerchief", {T::Scarf}, drawNeckerchief, {kRed, 0xFF2A4A8A, kBlack, 0xFFE0459B, 0xFF2A8A5A, kSaffron}, 0xFFFFFFFF),
      own(Style::SixShooter, "sixshooter", {T::Gun}, drawSixShooter, {0xFF8A5A3A, 0xFFF4ECE0, kBlack, 0xFF5A3A2A, kCrimson, 0xFF2EA8B8}),
      own(Style::CamoShirt, "camoshirt", {T::Top, T::Jacket}, drawCamoShirt, {0xFF6A7A4A, 0xFFB8A070, 0xFF7A8A8A, 0xFF4A5A3A, 0xFF8A7A5A, 0xFFC88AA0}),
      own(Style::CargoTrousers, "cargotrousers", {T::Bottom}, drawCargoTrousers, {0xFF6A7A4A, 0xFFB8A070, 0xFF7A8A8A, 0xFF4A5A3A, 0xFF8A7A5A, 0xFFC88AA0}),
      own(Style::ArmyCap, "armycap", {T::Hat}, drawArmyCap, {0xFF6A7A4A, 0xFF8A1A2A, 0xFF4A5A3A, kNavy, 0xFFB8A070, 0xFF3A3A3A}, kGold),
      own(Style::DogTags, "dogtags", {T::Necklace}, drawDogTags, {0xFFCFD8E3, 0xFFB8B8A8, kGold, 0xFF6A7A4A, 0xFF3A3A44, 0xFFB07A40}),
      own(Style::FieldRifle, "fieldrifle", {T::Gun}, drawFieldRifle, {0xFF6A7A4A, 0xFF8A5A3A, 0xFF4A4A44, 0xFFB8A070, 0xFF5A3A2A, 0xFF3A4A3A}, 0xFF6A6A3A),
      own(Style::FlowerBasket, "flowerbasket", {T::Purse, T::HandObject, T::Flowers}, drawFlowerBasket, {0xFFD8A860, 0xFFFFFFFF, 0xFFFFB3D0, 0xFFA8D8A0, 0xFFB08A5A, 0xFFC8B8FF}, 0xFFFF6FA8),
      own(Style::SpringBlouse, "springblouse", {T::Top}, drawSpringBlouse, {0xFFFFB3D0, 0xFFC8F08A, 0xFFFFF0A0, 0xFFB8E0FF, 0xFFE0C8FF, 0xFFFFD0B0}, 0xFFFFFFFF),
      own(Style::BeachBall, "beachball", {T::HandObject}, drawBeachBall, {kRed, 0xFF4C6FE8, 0xFF22B8B0, 0xFFFF6FA8, 0xFF9BD84A, kSaffron}, 0xFFFFC93C),
      own(Style::Flamenco, "flamenco", {T::Top, T::Bottom, T::Dress, T::DressTop, T::DressSkirt}, drawFlamenco, {kRed, kBlack, 0xFF2A7AD8, 0xFFF5C542, 0xFFE0459B, 0xFF22A8A0}, 0xFFFFFFFF),
      own(Style::HairFlower, "hairflower", {T::Flowers, T::HeadFlowers}, drawHairFlower, {kRed, 0xFFFF6FA8, 0xFFFFFFFF, 0xFFF5C542, 0xFFE0459B, 0xFFFF7F5C}),
      own(Style::HaremSuit, "haremsuit", {T::Dress, T::DressTop, T::DressSkirt}, drawHaremSuit, {0xFF22A8A0, 0xFFE0459B, 0xFF8E52D6, 0xFF2A4AC8, 0xFFFF7F5C, kJade}, kGold),
      own(Style::FaceVeil, "faceveil", {T::Mask}, drawFaceVeil, {0xFFB8F0E8, 0xFFFFC8E0, 0xFFE0D0FF, 0xFFFFE8B0, 0xFFC8E0FF, 0xFFFFD0C0}, kGold),
      own(Style::MagicLamp, "magiclamp", {T::HandObject}, drawMagicLamp, {kGold, 0xFFD8A050, 0xFFCFD8E3, 0xFFC87A4A, kJade, 0xFFE0B0C0}),
      own(Style::CurledSlippers, "curledslippers", shoes(), drawCurledSlippers, {kGold, 0xFFE0459B, 0xFF22A8A0, 0xFF8E52D6, kRed, 0xFF2A4AC8}, kGold),
      own(Style::FringeDress, "fringedress", dresses(), drawFringeDress, {0xFFC8A070, 0xFF8A5A3A, 0xFFF0E0C0, 0xFFB0603A, 0xFFA08A5A, 0xFFD8B890}, 0xFF2EA8B8),
      own(Style::FeatherBand, "featherband", {T::Tiara, T::Headband, T::HeadFlowers}, drawFeatherBand, {0xFF8A5A3A, 0xFFE0503A, 0xFF2EA8B8, 0xFFC8A070, kBlack, kSaffron}, 0xFFE0503A),
      own(Style::Moccasins, "moccasins", shoes(), drawMoccasins, {0xFFC8A070, 0xFF8A5A3A, 0xFFF0E0C0, 0xFFB0603A, 0xFF6A4A3A, 0xFFD8B890}, 0xFF2EA8B8),
      own(Style::Dreamcatcher, "dreamcatcher", {T::HandObject}, drawDreamcatcher, {0xFF8A5A3A, 0xFFE0503A, 0xFF2EA8B8, 0xFFC8A070, 0xFF8E52D6, kSaffron}, 0xFF2EA8B8),
      own(Style::ArmourDress, "armourdress", dresses(), drawArmourDress, {kCrimson, 0xFF2A4AC8, 0xFF2A7A5A, kPlum, kBlack, 0xFFF4E8D0}, kGold),
      own(Style::WarShield, "warshield", {T::HandObject}, drawWarShield, {0xFF2A4AC8, kCrimson, 0xFF2A7A5A, kPlum, kBlack, kSaffron}, 0xFFFFFFFF),
      own(Style::Sceptre, "sceptre", {T::HandObject}, drawSceptre, {0xFFFF6FA8, 0xFF4FB3FF, kRed, 0xFF8E52D6, 0xFF3FD6A0, 0xFFF5C542}),
      own(Style::BrideBouquet, "bridebouquet", {T::Flowers, T::HandObject}, drawBrideBouquet, {0xFFFFFFFF, 0xFFFFF4E0, 0xFFFFD6E0, 0xFFFFD8B8, 0xFFE8D8FF, 0xFFFFF0B8}, 0xFFFFB3C8),
      own(Style::PearlString, "pearlstring", {T::Necklace}, drawPearlString, {0xFFFFF8F0, 0xFFFFE4EC, 0xFFE8ECFF, 0xFFFFEED0, 0xFFE6DCF0, 0xFF4A4A56}),
      own(Style::BlossomWreath, "blossomwreath", headwear(), drawBlossomWreath, {0xFFFF9EC8, 0xFFB59CFF, 0xFFFFD36B, 0xFF8FD0FF, 0xFFFF7F5C, 0xFFFFB3D0}, 0xFFFF6FA8),
      // teen, career and girl style:
      own(Style::MotoJacket, "motojacket", tops(), drawMotoJacket, {kBlack, 0xFF7A2A2A, 0xFF6A4A3A, 0xFF3A4A6A, 0xFFE0459B, kCrimson}),
      own(Style::CarriedHelmet, "carriedhelmet", object(), drawCarriedHelmet, {kRed, kBlack, 0xFFF4F4F8, 0xFF3A6AD8, 0xFFFFC93C, 0xFFFF6FA8}),
      own(Style::SiteHardHat, "sitehardhat", {T::Hat, T::Helmet}, drawSiteHardHat, {0xFFFFC93C, 0xFFFF7A1A, 0xFFF4F4F8, kRed, 0xFF3A6AD8, 0xFF3FB060}),
      own(Style::SafetyVest, "safetyvest", tops(), drawSafetyVest, {0xFFFF7A1A, 0xFFE8F020, 0xFF9BE03A, 0xFFFF4F7A, 0xFFFFB020, 0xFF3FD6E0}),
      own(Style::HandTool, "handtool", object(), drawHandTool, {kRed, 0xFFFFC93C, 0xFF3A6AD8, 0xFFFF7A1A, 0xFF3FB060, kBlack}),
      own(Style::BeltedTrench, "beltedtrench", tops(), drawBeltedTrench, {0xFFC8A878, 0xFF8A6A4A, 0xFF6A6A72, kNavy, kBlack, 0xFF6A7A4A}),
      own(Style::MagnifyingGlass, "magnifyingglass", object(), drawMagnifyingGlass, {0xFF8A4A2A, kBlack, 0xFFB08A2A, kCrimson, 0xFF2A5A9A, 0xFF3A7A4A}),
      own(Style::StrawSunHat, "strawsunhat", {T::Hat}, drawStrawSunHat, {0xFFE8C878, 0xFFC8904A, 0xFFF4E0A8, 0xFFD8A850, 0xFFB88A58, 0xFFF0D090}),
      own(Style::Dungarees, "dungarees", {T::Top, T::Bottom, T::Dress}, drawDungarees, {0xFF4A78C0, 0xFF2E4A80, 0xFF7AA8E0, 0xFFC8503A, 0xFF8A9A4A, 0xFFB08A5A}),
      own(Style::HarvestBasket, "harvestbasket", held(), drawHarvestBasket, {0xFFC8904A, 0xFF8A5A3A, 0xFFE8C078, 0xFFA06A40, 0xFFD8A060, 0xFF6A4A2A}),
      [] { StyleDef d = own(Style::ScarfedHair, "scarfedhair", {T::Hair}, drawScarfedHair); d.variants = 9; return d; }(),
      own(Style::ShawlDress, "shawldress", dresses(), drawShawlDress, {kPlum, kCrimson, 0xFF1E7A7A, 0xFF3A2A6A, 0xFFE0459B, 0xFFB8702A}, kGold),
      own(Style::CoinNecklace, "coinnecklace", {T::Necklace}, drawCoinNecklace, {kGold, 0xFFCFD8E3, 0xFFD8884A, 0xFFF0B0A0, 0xFFC8A040, 0xFFB07A3A}),
      own(Style::CrystalBall, "crystalball", held(), drawCrystalBall, {0xFFB59CFF, 0xFF5ED8E8, 0xFFFF9EC8, 0xFF8FD0FF, 0xFF9BE0A0, 0xFFFFD36B}),
      own(Style::NursingCap, "nursingcap", {T::Hat}, drawNursingCap, {0xFFFFFFFF, 0xFFFFD6E6, 0xFFD6E8FF, 0xFFD6F4E4, 0xFFE6DCFF, 0xFFFFF0C8}, kRed),
      own(Style::NursingDress, "nursingdress", {T::Dress, T::Top}, drawNursingDress, {0xFFFFFFFF, 0xFFBFDFFF, 0xFFFFC8DC, 0xFFBFF0D8, 0xFFD8C8FF, 0xFF7AC8D8}, kRed),
      own(Style::Stethoscope, "stethoscope", {T::Necklace}, drawStethoscope, {kBlack, 0xFF3A6AD8, 0xFFE0459B, 0xFF3FB060, 0xFF8E52D6, kRed}),
      own(Style::FirstAidKit, "firstaidkit", held(), drawFirstAidKit, {kRed, 0xFFF4F4F8, 0xFF3FB060, 0xFF3A6AD8, 0xFFFF9EC0, 0xFFFF7A1A}),
      own(Style::PatrolCap, "patrolcap", {T::Hat}, drawPatrolCap, {0xFF2A3A6A, kBlack, 0xFF3A5A9A, 0xFFE8E8F0, 0xFF5A6A7A, 0xFF2A4A3A}, kGold),
      own(Style::PatrolShirt, "patrolshirt", {T::Top, T::Dress}, drawPatrolShirt, {0xFF8AB4E8, 0xFF2A3A6A, kBlack, 0xFFF0F0F4, 0xFF6A7A8A, 0xFF3A6AB0}, kGold),
      own(Style::WalkieTalkie, "walkietalkie", object(), drawWalkieTalkie, {kBlack, 0xFF3A4A3A, 0xFFFFC93C, 0xFF3A6AD8, kRed, 0xFF6A6A7A}),
      own(Style::Clipboard, "clipboard", object(), drawClipboard, {0xFF8A5A3A, 0xFF3A6AD8, 0xFFE0459B, kBlack, 0xFF3FB060, 0xFF8E52D6}),
      own(Style::PillboxHat, "pillboxhat", {T::Hat}, drawPillboxHat, {kNavy, kCrimson, 0xFF1E7A8A, 0xFF7A2A4A, 0xFF5FA8E8, 0xFF6A3A9A}, kGold),
      own(Style::FlightUniform, "flightuniform", {T::Dress, T::Top}, drawFlightUniform, {kNavy, kCrimson, 0xFF1E7A8A, 0xFF7A2A4A, 0xFF5FA8E8, 0xFF6A3A9A}, kGold),
      own(Style::CabinCase, "cabincase", held(), drawCabinCase, {kRed, 0xFF3A6AD8, 0xFFFF9EC0, kBlack, 0xFFFFC93C, 0xFF22B8B0}),
      own(Style::DinerCap, "dinercap", {T::Hat}, drawDinerCap, {0xFFFF9EC0, 0xFF7FE0C0, 0xFF8FD0FF, 0xFFFFD36B, kRed, 0xFFFFFFFF}),
      own(Style::ApronDress, "aprondress", dresses(), drawApronDress, {0xFFFF9EC0, 0xFF7FE0C0, 0xFF8FD0FF, 0xFFFFD36B, kRed, 0xFFB59CFF}),
      own(Style::ServingTray, "servingtray", held(), drawServingTray, {0xFFCFD8E3, kGold, kRed, kBlack, 0xFF22B8B0, 0xFFFF9EC0}),
      own(Style::SchoolVest, "schoolvest", {T::Top, T::Dress}, drawSchoolVest, {kNavy, 0xFF8A2A3A, 0xFF6A6A7A, 0xFF2A5A4A, 0xFFC89A5A, 0xFFF0E6C8}),
      own(Style::BookBag, "bookbag", {T::Purse, T::HandObject}, drawBookBag, {0xFF8A5A3A, kRed, 0xFF3A6AD8, 0xFFFF9EC0, kBlack, 0xFF3FB060}),
      own(Style::StarJacket, "starjacket", {T::Jacket, T::Top}, drawStarJacket, {0xFFE0459B, 0xFFCFD8E3, kGold, 0xFF8E52D6, 0xFF22B8B0, kBlack}),
      own(Style::PufferCoat, "puffercoat", tops(), drawPufferCoat, {kRed, kNavy, 0xFFFF9EC0, 0xFFF4F4F8, 0xFF22B8B0, 0xFF8E52D6}),
      own(Style::KnitMittens, "knitmittens", {T::Gloves}, drawKnitMittens, {kRed, 0xFFF4F4F8, kNavy, 0xFFFF9EC0, 0xFF3FB060, 0xFFFFC93C}),
      own(Style::SequinDress, "sequindress", {T::Dress}, drawSequinDress, {kGold, 0xFFCFD8E3, 0xFFFF8FB0, 0xFF3A6AE8, kBlack, 0xFFE0459B}),
      own(Style::Briefcase, "briefcase", held(), drawBriefcase, {0xFF6A3A2A, kBlack, 0xFF8A2A3A, kNavy, 0xFFB08A6A, 0xFFE0459B}, kGold),
      own(Style::SprayCan, "spraycan", object(), drawSprayCan, {0xFFE0459B, 0xFF22B8B0, 0xFF9BD84A, 0xFFFFC93C, 0xFF8E52D6, 0xFFFF7F5C}),
      own(Style::LaceGown, "lacegown", {T::Dress}, drawLaceGown, {0xFFFFFFFF, 0xFFFFF6E4, 0xFFFFE0E8, 0xFFF4E4C8, 0xFFE4EEFF, 0xFFEDE6F6}),
      own(Style::SheathDress, "sheathdress", {T::Dress}, drawSheathDress, {0xFFE0809A, kNavy, 0xFF8A2A3A, 0xFF1E7A7A, 0xFF6A6A7A, 0xFFC89A5A}),
  };
  // clang-format on
  return kTable;
}

// The single way from a Style to its row, used by each public function that starts from a style.
// It reads the table from the top on each call, which is cheap for a few hundred rows but worth
// keeping out of a per-pixel loop.
const StyleDef& defOf(Style s) {
  // The loop variable is a reference on purpose: a copy would duplicate the row's vectors at each
  // step, and returning it would leave the caller with a dangling reference.
  for (const auto& d : table())
    if (d.style == s) return d;
  // A style without a row is treated like the Auto row: it is named "auto", fits no type through
  // fits(), has no drawer and no colours. The caller cannot tell this from a real Auto lookup by
  // the row alone.
  return table().front();
}

// A plain membership test, so the order of a row's types is irrelevant. It gives false for the
// Auto row with any type.
bool fits(const StyleDef& d, ItemType t) { return std::find(d.types.begin(), d.types.end(), t) != d.types.end(); }

// The usual kind of the types whose own cuts show different things.
Style usualStyle(ItemType t, bool boy) {
  // Each style returned here must list the type it is returned for, because resolvedStyle passes
  // it on without testing it again. The boy flag changes the answer for Bottom and Hat only.
  switch (t) {
    // Keeps trousers and skirts from mixing in one set. A boy's unspecified bottom goes through
    // cuts 0, 2, 3, 4 of Trousers; otherwise Skirt gives 1, 3, 5.
    case T::Bottom: return boy ? Style::Trousers : Style::Skirt;
    // Narrows the shoe drawer to cuts 0 and 6. Without this case an unspecified pair would go
    // through all the cuts of the type, with heels and boots among them.
    case T::Shoes: return Style::Sneakers;
    // Wand has the single cut 0, so a set of unspecified hand objects shows the same object
    // throughout rather than a teddy, then a phone, then a book.
    case T::HandObject: return Style::Wand;
    // SunHat and Cap have one cut each, so further hats in the set keep the same shape, whatever
    // the item number or shift.
    case T::Hat: return boy ? Style::Cap : Style::SunHat;
    // Limits the choice to cuts 0, 1 and 2, leaving 3 to 6 to the party glasses, sunglasses and
    // goggles, which have to be asked for by style.
    case T::Glasses: return Style::Glasses;
    // Headband takes cuts 0, 2 and 4; the gaps 1 and 3 belong to CatEars and Turban, which would
    // otherwise turn up in a plain set.
    case T::Headband: return Style::Headband;
    case T::Helmet: return Style::BikeHelmet;
    // For the remaining types Auto means that the whole range reported by cutsOf is open. A type
    // whose cuts come to show different things needs a case above, or its sets will mix them.
    default: return Style::Auto;
  }
}

// Remainder that is never negative, unlike the % operator, which keeps the sign of i. For i = -1
// and n = 4, -1 % 4 is -1, adding 4 gives 3, and the last % leaves 3, the final slot. The outer %
// is needed for i of zero or more: 5 % 4 is 1, plus 4 is 5, back to 1. An n of zero or less gives
// 0 instead of dividing by zero, so a caller indexing a list must still make sure that it is not
// empty.
int wrap(int i, int n) { return n <= 0 ? 0 : ((i % n) + n) % n; }

}  // namespace

// The pointer is to a string literal and stays valid for the whole run. With unique names,
// styleNamed turns it back into the same style; a style without a row comes out as "auto".
const char* styleName(Style s) { return defOf(s).name; }

// Null for the styles that choose cuts of the type's own drawer, and for Auto, so test the result
// before calling it. It is the counterpart of the ownDrawer flag that styleCut sets.
StyleDrawer styleDrawer(Style s) { return defOf(s).draw; }

// The match is exact and case-sensitive over the whole text: "tophat" is found, "TopHat" and "top
// hat" are not.
std::optional<Style> styleNamed(std::string_view name) {
  for (const auto& d : table())
    if (name == d.name) return d.style;
  // Keeps an unknown name apart from "auto", which is a valid name and returns Style::Auto.
  // Callers can therefore report a misspelt style instead of silently drawing the usual one.
  return std::nullopt;
}

// Gives table order, with Auto first, so a caller that wants only real styles has to skip it. The
// vector is a fresh copy that the caller may change.
std::vector<Style> allStyles() {
  std::vector<Style> out;
  for (const auto& d : table()) out.push_back(d.style);
  return out;
}

// Auto is accepted for any type before the table is consulted, since its empty type list would
// refuse it. A style without a row lands on that same empty list and is refused for each type.
bool styleFits(ItemType type, Style style) { return style == Style::Auto || fits(defOf(style), type); }

// Settles a request before anything is counted or drawn. It never fails: a style that does not fit
// is dropped without notice, so use styleFits first if the user should hear about it. Asking for
// Boots on a Hat gives SunHat, or Cap for a boy. The result can still be Auto, for types that have
// no usual style.
Style resolvedStyle(ItemType type, Style asked, bool boy) {
  if (asked != Style::Auto && fits(defOf(asked), type)) return asked;
  // Reached both for Auto and for a style of the wrong type, so the two requests end in the same
  // set of items.
  return usualStyle(type, boy);
}

// Expects the resolved style, not the requested one. Given an unspecified hat's raw Auto, it would
// end in "/auto" although the hat is drawn as "/sunhat" or "/cap".
std::string kindName(ItemType type, Style resolved) {
  // The left operand is made a std::string first so that each + joins text; with two plain C
  // strings it would not compile.
  return std::string(itemTypeName(type)) + "/" + styleName(resolved);
}

// Tells how many items styleCut can number before the cuts repeat. The style must already be
// resolved: Auto for a Bottom would count all the type's cuts, whereas the Skirt it resolves to
// has 3. The type matters for Auto alone, so a style that does not fit is not detected here. The
// branches must stay in step with those of styleCut, or the count and the actual cycle will
// differ.
int styleCutCount(ItemType type, Style resolved, bool boy) {
  const StyleDef& d = defOf(resolved);
  // Tested before the row's lists, because the Auto row has no cuts of its own and would otherwise
  // count as 1 for any type. The lower bound covers a type for which cutsOf reports none.
  if (resolved == Style::Auto) return std::max(1, cutsOf(type));
  // Variants do not depend on boy or type: 4 for a row made by `own`, 9 for ScarfedHair.
  if (d.draw) return std::max(1, d.variants);
  const auto& cuts = boy && !d.boyCuts.empty() ? d.boyCuts : d.cuts;
  // An empty list counts as one cut, matching styleCut, which then gives cut 0. The result is thus
  // at least 1 in each branch, and a caller can divide by it or take a remainder.
  return std::max<int>(1, int(cuts.size()));
}

// Picks cut and colours for item `index` of a set, counted from 1. `resolved` must come from
// resolvedStyle. `first` is the look's colour for item 1 and `firstAccent` its trim; 0 means not
// given. Cut and colour advance separately, which gives variety: 4 variants against 6 colours,
// with no `first`, repeat a pairing only after 12 items, so item 13 matches item 1. cutShift moves
// the cuts but leaves the colours alone, so two sets can share colours and differ in shape.
StyleCut styleCut(ItemType type, Style resolved, bool boy, int index, int cutShift, Argb first, Argb firstAccent) {
  const StyleDef& d = defOf(resolved);
  // Fields that no branch below sets keep the defaults of StyleCut. This is how a style without
  // colours leaves the choice to the item's usual scheme.
  StyleCut c;
  // Changes the item number to a zero-based step. With shift 0, item 1 is step 0; with shift -1 it
  // is step -1, which wrap turns into the last cut, so negative shifts are allowed.
  const int n = index - 1 + cutShift;
  // The question is put to `resolved`, not to the row, because defOf also returns the Auto row for
  // a style it does not know. Such a style misses this branch, finds no cuts below and gets cut 0.
  if (resolved == Style::Auto) {
    c.cut = wrap(n, std::max(1, cutsOf(type)));
  } else if (d.draw) {
    // Tells the caller that the cut number belongs to the drawer from styleDrawer(resolved).
    // Passed to the type's own drawer, the same number would mean an unrelated shape.
    c.ownDrawer = true;
    // Stays within 0 to variants - 1. With 4 variants and no shift, items 1 to 4 get 0 to 3 and
    // item 5 gets 0 again.
    c.cut = wrap(n, std::max(1, d.variants));
  } else {
    // The same choice of list as in styleCutCount; change both together.
    const auto& cuts = boy && !d.boyCuts.empty() ? d.boyCuts : d.cuts;
    // The step selects a place in the list, and the entry there is the cut. For Boots, {3, 5},
    // items 1, 2 and 3 get 3, 5 and 3. The test for an empty list is needed because wrap returns 0
    // for a size of 0, and reading entry 0 would then be out of bounds.
    c.cut = cuts.empty() ? 0 : cuts[std::size_t(wrap(n, int(cuts.size())))];
  }
  // Item 1 in the look's colour; the rest along the style's run, leaving out the look's colour so that
  // no later item repeats the first.
  if (!d.colours.empty()) {
    // A filtered copy, rebuilt on each call; the table is shared and const. For the same `first`
    // it comes out the same, so items of one set agree on the order even though each is worked out
    // separately. Changing `first` partway through a set would shift the colours.
    std::vector<Argb> run;
    for (Argb k : d.colours)
      if (!first || colourDistance(k, first) > 40) run.push_back(k);
    // When each colour of the run lies within 40 of the look's colour, the filter leaves nothing.
    // Going back to the full run accepts a near repeat and keeps the indexing below within bounds.
    if (run.empty()) run = d.colours;
    // With a look colour, item 1 is handled below, so item 2 must start the run: 2 - 2 = 0. If the
    // filter took one of six colours, items 2 to 6 get places 0 to 4 and item 7 is back at 0.
    // Without one, item 1 starts it: 1 - 1 = 0. For item 1 with a look colour the step is -1,
    // which wraps to the last entry; that value is only temporary, as the block below replaces it.
    c.main = run[std::size_t(wrap(index - (first ? 2 : 1), int(run.size())))];
    // May be 0, which asks for the item's usual trim. It is set for each item of the set and does
    // not change along the run.
    c.accent = d.accent;
  }
  // Has to come after the run, since it overwrites what the run gave item 1. It also works for a
  // style without colours: item 1 then takes the look's colour and the later items keep the usual
  // scheme. An accent passed without `first` is ignored.
  if (index == 1 && first) {
    c.main = first;
    // Without an accent from the look, the style's own trim set above stays, so a gold-trimmed
    // style keeps its gold beside the look's main colour.
    if (firstAccent) c.accent = firstAccent;
  }
  return c;
}

}  // namespace frk::art
