/*
 * Turns a theme id, an index and a cast into a look: a motif plus one or two figures described as
 * plain data, with no drawing done here. The id is lower-cased and matched against a costume
 * table, where the first row whose word occurs in it wins. That row goes to girlOf or boyOf, which
 * choose skin, and hair where the row leaves it open, by arithmetic on the index. The cast's
 * branch then edits the finished figures, so its changes must follow those calls or they would be
 * overwritten. Animals bypass both builders and take clothes and treat from their own lists. The
 * index must be zero or more, since its remainders subscript arrays.
 */
#include "tools/artgen/shell_thumb_legacy.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace {

using art::Argb;
using art::FigureKind;
namespace pal = art::pal;

constexpr Argb kWhite = 0xFFFFFFFF;
// An ARGB colour, unlike hair::kBlack further down, which is an index. The two are easy to mix up
// in the table: hair::kBlack given as a main or accent colour would be the value 2, whose alpha
// byte is zero.
constexpr Argb kBlack = 0xFF2A2430;
constexpr Argb kNavy = 0xFF2A3A7A;

// Hair items by cut (the toolkit's hair numbers repeat their cuts every nine).
namespace cut {
// Cuts 5 and 9 (braids) take dozens of parts each and stay off the thumbnails.
constexpr int kBob = 1, kLong = 2, kPigtails = 3, kBun = 4, kSide = 6, kLayered = 7, kBow = 8;
// Boys' cuts are numbered separately from girls', so 1 is a bob on a girl and short hair on a boy.
// Short, spiky and swept must stay consecutive, because the Kid branch reaches them by adding 0 to
// 2 to kBoyShort.
constexpr int kBoyShort = 1, kBoySpiky = 2, kBoySwept = 3, kBoyQuiff = 6;
}  // namespace cut
// Hair colours by index of the toolkit's list.
namespace hair {
// Blonde is index 0, which is why a style marks an open hair colour with -1 and not with 0 as it
// does for the cut.
constexpr int kBlonde = 0, kBrown = 1, kBlack = 2, kAuburn = 3, kPeach = 4, kPink = 6, kLavender = 7, kBlue = 8,
              kMint = 9, kCaramel = 10, kDark = 11, kRed = 12;
}  // namespace hair

// A theme's costume and place: the girl's and the boy's outfits, what they wear on their heads and hold.
struct Style {
  // Searched for anywhere inside the lower-cased id, so it must be written in lower case and
  // spelled just as the ids spell it. The table rows use designated initialisers, which C++
  // requires in the order of these fields; a field a row leaves out keeps the default given here.
  const char* word = "";
  // Used for each cast except Animal and Pet, which replace it with the animal's treat.
  Motif motif = Motif::Heart;
  Garment garment = Garment::Dress;
  // In a pair of best friends the second girl's main colour is derived from this one, while both
  // share the accent unchanged.
  Argb main = pal::kPink, accent = kWhite;
  Pattern pattern = Pattern::Plain;
  // Applies to figures built by girlOf. A boy's sleeves are worked out from his garment instead,
  // and his pattern is plain whatever the row says.
  Sleeves sleeves = Sleeves::Puff;
  Hat hat = Hat::None;
  Argb hatColour = 0;
  Held held = Held::None;
  Argb heldColour = 0;
  // Two slots, since some rows need a pair such as a cape with a mask. None in either slot is
  // dropped when the figure's list is built.
  Extra extra = Extra::None, extra2 = Extra::None;
  // One colour shared by both of the girl's extras, and also by the boy's cape when he wears one.
  Argb extraColour = 0;
  // Reaches girls, and kids of either kind because they start from girlOf. Boys built by boyOf get
  // ordinary shoes even when this is true.
  bool boots = false;
  int hairCut = 0;      // 0: the family's choice
  int hairColour = -1;  // -1: the family's choice
  // The boy's half of a row is read by boyOf alone, so it matters for couples. A row that names
  // just a boyMain, such as the shopping one, still gives a complete outfit through these
  // defaults. Kid boys are dressed from the girl's half.
  Garment boyGarment = Garment::TopTrousers;
  Argb boyMain = pal::kSky, boyAccent = pal::kDenim;
  Hat boyHat = Hat::None;
  Argb boyHatColour = 0;
  Held boyHeld = Held::None;
  Extra boyExtra = Extra::None;
};

// Matched in order against the lower-case id; more specific words come first.
const std::vector<Style>& styles() {
  // clang-format off
  static const std::vector<Style> kStyles = {
      {.word = "princeandprincess", .motif = Motif::Crown, .garment = Garment::Gown, .main = 0xFFFF8FC8,
       .accent = pal::kGold, .hat = Hat::Tiara, .hairCut = cut::kLong, .boyGarment = Garment::Suit, .boyMain = pal::kRoyal,
       .boyAccent = 0xFF2A3A7A, .boyHat = Hat::Crown, .boyExtra = Extra::Cape},
      {.word = "redcarpet", .motif = Motif::Camera, .garment = Garment::Gown, .main = 0xFFE0304A,
       .accent = pal::kGold, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .extra = Extra::Necklace, .hairCut = cut::kLayered,
       .hairColour = hair::kBlonde},
      {.word = "redindian", .motif = Motif::Feather, .garment = Garment::Gown, .main = 0xFFC8905A,
       .accent = 0xFF22B8B0, .pattern = Pattern::Dots, .hat = Hat::Feather, .extra = Extra::Necklace, .hairCut = cut::kPigtails,
       .hairColour = hair::kBlack},
      {.word = "indian", .motif = Motif::Lotus, .garment = Garment::Sari, .main = 0xFFE0304A, .accent = pal::kGold,
       .hat = Hat::Veil, .hatColour = 0xFFFF6F5A, .extra = Extra::Bindi, .extra2 = Extra::Necklace, .extraColour = pal::kGold,
       .hairColour = hair::kBlack, .boyGarment = Garment::Suit, .boyMain = 0xFFFFF0D0, .boyAccent = 0xFFC8A060,
       .boyHat = Hat::Headscarf, .boyHatColour = 0xFFE0304A},
      {.word = "fairywedding", .motif = Motif::Rings, .garment = Garment::Gown, .main = kWhite,
       .accent = 0xFFFFB3D0, .hat = Hat::Veil, .held = Held::Bouquet, .extra = Extra::Wings, .extraColour = 0xFFFFD0F0},
      {.word = "beachwedding", .motif = Motif::Shell, .garment = Garment::Gown, .main = kWhite,
       .accent = pal::kAqua, .sleeves = Sleeves::None, .hat = Hat::FlowerCrown, .held = Held::Bouquet, .boyGarment = Garment::Suit,
       .boyMain = 0xFFF4EEDC, .boyAccent = 0xFFD8CCB0, .boyExtra = Extra::BowTie},
      {.word = "stonewedding", .motif = Motif::Bone, .garment = Garment::Dress, .main = 0xFFF2B25A,
       .accent = 0xFF8A5A2A, .pattern = Pattern::Spots, .sleeves = Sleeves::None, .hat = Hat::Veil, .held = Held::Bouquet,
       .boyGarment = Garment::Dress, .boyMain = 0xFFC8904A, .boyAccent = 0xFF6A4A2A},
      {.word = "chinese", .motif = Motif::Lantern, .garment = Garment::Robe, .main = 0xFFE0203A,
       .accent = pal::kGold, .hat = Hat::HairSticks, .hatColour = pal::kGold, .hairCut = cut::kBun, .hairColour = hair::kBlack,
       .boyGarment = Garment::Robe, .boyMain = 0xFFE0203A, .boyAccent = pal::kGold, .boyHat = Hat::None},
      {.word = "bridesmaid", .motif = Motif::Flower, .garment = Garment::Gown, .main = 0xFFC8A8FF,
       .accent = kWhite, .hat = Hat::FlowerCrown, .held = Held::Bouquet},
      {.word = "bride", .motif = Motif::Rings, .garment = Garment::Gown, .main = kWhite,
       .accent = 0xFFFFB3D0, .hat = Hat::Veil, .held = Held::Bouquet, .extra = Extra::Necklace, .hairCut = cut::kBun},
      {.word = "doctornurse", .motif = Motif::Cross, .garment = Garment::Dress, .main = kWhite,
       .accent = 0xFFFF8FB8, .hat = Hat::Nurse, .extra = Extra::Stethoscope, .boyGarment = Garment::Suit, .boyMain = kWhite,
       .boyAccent = 0xFF6A8AB0, .boyExtra = Extra::Stethoscope},
      {.word = "nurse", .motif = Motif::Cross, .garment = Garment::Dress, .main = kWhite,
       .accent = 0xFFFF8FB8, .hat = Hat::Nurse, .extra = Extra::Stethoscope, .hairCut = cut::kBun},
      {.word = "birthday", .motif = Motif::Cake, .garment = Garment::Dress, .main = 0xFFFF6FA8,
       .accent = kWhite, .pattern = Pattern::Dots, .hat = Hat::PartyHat, .held = Held::Balloon},
      {.word = "shopping", .motif = Motif::Bag, .garment = Garment::TopSkirt, .main = 0xFFFFB3D0,
       .accent = pal::kLavender, .sleeves = Sleeves::None, .held = Held::Bag, .extra = Extra::Necklace, .boyMain = 0xFF3FD6A0,
       .boyHeld = Held::Bag},
      {.word = "punk", .motif = Motif::Bolt, .garment = Garment::TopSkirt, .main = kBlack,
       .accent = 0xFFE0459B, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .held = Held::Guitar, .extra = Extra::Collar,
       .boots = true, .hairCut = cut::kSide, .hairColour = hair::kPink},
      {.word = "rain", .motif = Motif::Umbrella, .garment = Garment::Coat, .main = 0xFFFFC83C,
       .accent = kWhite, .sleeves = Sleeves::Long, .held = Held::Umbrella, .heldColour = pal::kPink, .boots = true,
       .boyMain = 0xFF4C6FE8},
      {.word = "dinner", .motif = Motif::Candle, .garment = Garment::Gown, .main = 0xFFE0304A,
       .accent = pal::kGold, .sleeves = Sleeves::None, .extra = Extra::Necklace, .hairCut = cut::kLayered, .boyGarment = Garment::Suit,
       .boyMain = kBlack, .boyAccent = 0xFF3A3A4A, .boyHeld = Held::Rose, .boyExtra = Extra::BowTie},
      {.word = "underwater", .motif = Motif::Fish, .garment = Garment::MermaidTail,
       .main = 0xFF22B8B0, .accent = 0xFFFF8FB8, .hairCut = cut::kLayered, .boyGarment = Garment::Bikini, .boyMain = 0xFF4C6FE8},
      {.word = "kimono", .motif = Motif::Fan, .garment = Garment::Kimono, .main = 0xFFE0305A,
       .accent = pal::kGold, .pattern = Pattern::Dots, .sleeves = Sleeves::Long, .hat = Hat::HairSticks, .held = Held::Fan,
       .hairCut = cut::kBun},
      {.word = "fairy", .motif = Motif::Sparkles, .garment = Garment::Dress, .main = 0xFFB59CFF,
       .accent = 0xFFFFD6F0, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .hat = Hat::FlowerCrown, .held = Held::Wand,
       .extra = Extra::Wings},
      {.word = "student", .motif = Motif::Book, .garment = Garment::TopSkirt, .main = kWhite,
       .accent = 0xFF4C6FE8, .pattern = Pattern::Stripes, .held = Held::Book, .extra = Extra::Tie, .boyMain = kWhite,
       .boyAccent = 0xFF3A4A7A, .boyExtra = Extra::Tie},
      {.word = "college", .motif = Motif::Book, .garment = Garment::TopSkirt, .main = kWhite,
       .accent = 0xFFE0484A, .pattern = Pattern::Stripes, .held = Held::Book, .extra = Extra::Tie, .hairCut = cut::kPigtails,
       .boyMain = kWhite, .boyAccent = 0xFF3A4A7A, .boyExtra = Extra::Tie},
      {.word = "school", .motif = Motif::Apple, .garment = Garment::TopSkirt, .main = 0xFF5FA8FF,
       .accent = 0xFF3A4A7A, .pattern = Pattern::Stripes, .held = Held::Book, .extra = Extra::Tie},
      {.word = "mermaid", .motif = Motif::Shell, .garment = Garment::MermaidTail, .main = 0xFF22B8B0,
       .accent = 0xFFA98BFF, .hairCut = cut::kLayered},
      {.word = "rockstar", .motif = Motif::Note, .garment = Garment::TopSkirt, .main = kBlack,
       .accent = 0xFFE0304A, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .held = Held::Guitar, .extra = Extra::Sunglasses,
       .boots = true, .hairCut = cut::kSide},
      {.word = "pop", .motif = Motif::Note, .garment = Garment::TopSkirt, .main = 0xFFE0459B,
       .accent = 0xFF9BD84A, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .hat = Hat::Headphones, .held = Held::Mic, .boots = true},
      {.word = "retro", .motif = Motif::Record, .garment = Garment::Dress, .main = 0xFF22B8B0,
       .accent = kWhite, .pattern = Pattern::Dots, .hat = Hat::Bow, .hatColour = 0xFFE0304A, .extra = Extra::Sunglasses,
       .hairCut = cut::kBob},
      {.word = "party", .motif = Motif::Balloons, .garment = Garment::Dress, .main = 0xFFE0459B,
       .accent = pal::kGold, .pattern = Pattern::Stars, .sleeves = Sleeves::None, .hat = Hat::Bow, .extra = Extra::Necklace,
       .boyGarment = Garment::Suit, .boyMain = 0xFF8E52D6, .boyAccent = kBlack, .boyExtra = Extra::BowTie},
      {.word = "swim", .motif = Motif::SwimRing, .garment = Garment::Swimsuit, .main = 0xFFFF7F5C,
       .accent = kWhite, .pattern = Pattern::Dots, .hat = Hat::SunHat, .extra = Extra::Sunglasses},
      {.word = "beach", .motif = Motif::Starfish, .garment = Garment::Bikini, .main = 0xFFFF6FA8,
       .accent = pal::kSunshine, .hat = Hat::SunHat, .boyGarment = Garment::Bikini, .boyMain = 0xFF22B8B0,
       .boyExtra = Extra::Sunglasses},
      {.word = "secretary", .motif = Motif::Phone, .garment = Garment::TopSkirt, .main = 0xFFFFF0F6,
       .accent = 0xFF5A5A7A, .held = Held::Book, .extra = Extra::Glasses, .hairCut = cut::kBun},
      {.word = "office", .motif = Motif::Briefcase, .garment = Garment::TopSkirt, .main = 0xFF4C6FE8,
       .accent = 0xFF5A5A7A, .sleeves = Sleeves::Long, .held = Held::Briefcase, .extra = Extra::Glasses, .hairCut = cut::kBun,
       .boyGarment = Garment::Suit, .boyMain = 0xFF5A5A7A, .boyAccent = 0xFF3A3A4A, .boyHeld = Held::Briefcase, .boyExtra = Extra::Tie},
      {.word = "spring", .motif = Motif::Butterfly, .garment = Garment::Dress, .main = 0xFF9BD84A,
       .accent = 0xFFFF8FB8, .pattern = Pattern::Dots, .hat = Hat::FlowerCrown, .held = Held::Bouquet},
      {.word = "wedding", .motif = Motif::Rings, .garment = Garment::Gown, .main = kWhite,
       .accent = 0xFFFFB3D0, .hat = Hat::Veil, .held = Held::Bouquet, .boyGarment = Garment::Suit, .boyMain = kBlack,
       .boyAccent = 0xFF3A3A4A, .boyHat = Hat::TopHat, .boyExtra = Extra::BowTie},
      {.word = "winter", .motif = Motif::Snowflake, .garment = Garment::Coat, .main = 0xFF4FB3FF,
       .accent = kWhite, .sleeves = Sleeves::Long, .hat = Hat::Beanie, .hatColour = 0xFFFF6FA8, .extra = Extra::Scarf, .boots = true,
       .boyGarment = Garment::Coat, .boyMain = 0xFFE0484A, .boyAccent = kWhite, .boyHat = Hat::Beanie},
      {.word = "xmas", .motif = Motif::Tree, .garment = Garment::Coat, .main = 0xFFE03040, .accent = kWhite,
       .sleeves = Sleeves::Long, .hat = Hat::Santa, .boots = true},
      {.word = "santa", .motif = Motif::Gift, .garment = Garment::Coat, .main = 0xFFE03040, .accent = kWhite,
       .sleeves = Sleeves::Long, .hat = Hat::Santa, .extra = Extra::Belt, .extraColour = kBlack, .boots = true},
      {.word = "superhero", .motif = Motif::Bolt, .garment = Garment::Swimsuit, .main = 0xFF4C6FE8,
       .accent = pal::kSunshine, .pattern = Pattern::Stars, .extra = Extra::Cape, .extra2 = Extra::Mask, .extraColour = 0xFFE0304A,
       .boots = true, .boyGarment = Garment::TopTrousers, .boyMain = 0xFFE0304A, .boyAccent = 0xFF4C6FE8, .boyExtra = Extra::Cape},
      {.word = "pirate", .motif = Motif::Anchor, .garment = Garment::TopSkirt, .main = kWhite,
       .accent = 0xFFE0304A, .pattern = Pattern::Stripes, .hat = Hat::Pirate, .held = Held::Sword, .extra = Extra::Belt, .boots = true},
      {.word = "cow", .motif = Motif::Horseshoe, .garment = Garment::Dress, .main = kWhite, .accent = kBlack,
       .pattern = Pattern::Spots, .hat = Hat::Cowboy, .extra = Extra::Scarf, .boots = true, .hairCut = cut::kPigtails},
      {.word = "military", .motif = Motif::Badge, .garment = Garment::TopTrousers, .main = 0xFF6A8A4A,
       .accent = 0xFF4A5E36, .pattern = Pattern::Camo, .sleeves = Sleeves::Long, .hat = Hat::Military, .extra = Extra::Belt, .boots = true},
      {.word = "arabian", .motif = Motif::Lamp, .garment = Garment::Gown, .main = 0xFF22B8B0,
       .accent = pal::kGold, .extra = Extra::Necklace, .extraColour = pal::kGold, .hairColour = hair::kBlack},
      {.word = "warrior", .motif = Motif::Sword, .garment = Garment::TopSkirt, .main = 0xFFCFD8E3,
       .accent = 0xFFE0304A, .held = Held::Sword, .boots = true, .boyGarment = Garment::Suit, .boyMain = 0xFFCFD8E3,
       .boyAccent = 0xFF5A6A8A, .boyHat = Hat::Helmet, .boyHatColour = 0xFFCFD8E3, .boyHeld = Held::Shield},
      {.word = "artist", .motif = Motif::Palette, .garment = Garment::Overalls, .main = 0xFFFFF0A0,
       .accent = 0xFF5FA8FF, .sleeves = Sleeves::None, .hat = Hat::Beret, .held = Held::Brush},
      {.word = "ballerina", .motif = Motif::Star, .garment = Garment::Tutu, .main = 0xFFFF9EC8,
       .accent = 0xFFFFD6EA, .sleeves = Sleeves::None, .hat = Hat::Tiara, .hairCut = cut::kBun},
      {.word = "queen", .motif = Motif::Crown, .garment = Garment::Gown, .main = 0xFF8E52D6,
       .accent = pal::kGold, .hat = Hat::Crown, .held = Held::Wand, .extra = Extra::Cape, .extra2 = Extra::Necklace,
       .extraColour = 0xFFE0304A, .hairCut = cut::kLong},
      {.word = "princess", .motif = Motif::Crown, .garment = Garment::Gown, .main = 0xFFFF8FC8,
       .accent = pal::kGold, .hat = Hat::Tiara, .held = Held::Wand, .hairCut = cut::kLong},
      {.word = "prince", .motif = Motif::Crown, .garment = Garment::Suit, .main = pal::kRoyal,
       .accent = 0xFF2A3A7A, .sleeves = Sleeves::Long, .hat = Hat::Crown, .extra = Extra::Cape, .boots = true},
      {.word = "playing", .motif = Motif::Ball, .garment = Garment::TopSkirt, .main = 0xFFFFC93C,
       .accent = 0xFF5FA8FF, .hat = Hat::Cap, .held = Held::Ball, .hairCut = cut::kPigtails},
      {.word = "halloween", .motif = Motif::Pumpkin, .garment = Garment::Dress, .main = 0xFF8E52D6,
       .accent = 0xFFFF8A2A, .pattern = Pattern::Stars, .hat = Hat::Witch, .held = Held::Wand, .heldColour = 0xFFFF8A2A,
       .boyGarment = Garment::Suit, .boyMain = kBlack, .boyAccent = 0xFF3A3A4A, .boyExtra = Extra::Cape},
      {.word = "detective", .motif = Motif::Magnifier, .garment = Garment::Coat, .main = 0xFFC8A070,
       .accent = 0xFF8A6A40, .sleeves = Sleeves::Long, .hat = Hat::Detective, .held = Held::Magnifier, .boots = true},
      {.word = "farm", .motif = Motif::Carrot, .garment = Garment::Overalls, .main = 0xFFE0484A,
       .accent = pal::kDenim, .sleeves = Sleeves::None, .hat = Hat::Straw, .held = Held::Basket, .boots = true,
       .hairCut = cut::kPigtails},
      {.word = "teacher", .motif = Motif::Apple, .garment = Garment::TopSkirt, .main = 0xFFA98BFF,
       .accent = 0xFF5A5A7A, .held = Held::Book, .extra = Extra::Glasses, .hairCut = cut::kBun},
      {.word = "strawberry", .motif = Motif::Strawberry, .garment = Garment::Dress, .main = 0xFFF0405A,
       .accent = kWhite, .pattern = Pattern::Dots, .hat = Hat::Bow, .hatColour = 0xFF4CB050, .held = Held::Basket,
       .hairCut = cut::kPigtails, .hairColour = hair::kRed},
      {.word = "cleopatra", .motif = Motif::Lotus, .garment = Garment::Robe, .main = kWhite,
       .accent = pal::kGold, .hat = Hat::Nemes, .extra = Extra::Necklace, .extraColour = pal::kGold, .boyGarment = Garment::Robe,
       .boyMain = kWhite, .boyAccent = pal::kGold, .boyHat = Hat::Nemes},
      {.word = "bench", .motif = Motif::Hearts, .garment = Garment::TopSkirt, .main = 0xFFFF8FB8,
       .accent = 0xFF5FA8FF, .boyMain = 0xFF3FD6A0},
      {.word = "metador", .motif = Motif::Rose, .garment = Garment::Gown, .main = 0xFFE0203A,
       .accent = kBlack, .pattern = Pattern::Dots, .sleeves = Sleeves::None, .held = Held::Fan, .hairCut = cut::kBun,
       .hairColour = hair::kBlack, .boyGarment = Garment::Suit, .boyMain = pal::kGold, .boyAccent = 0xFF2A3A7A,
       .boyHat = Hat::Montera, .boyExtra = Extra::Cape},
      {.word = "pilot", .motif = Motif::Plane, .garment = Garment::TopSkirt, .main = kNavy, .accent = kNavy,
       .sleeves = Sleeves::Long, .hat = Hat::Pillbox, .extra = Extra::Scarf, .boyGarment = Garment::Suit, .boyMain = kNavy,
       .boyAccent = 0xFF1E2A5A, .boyHat = Hat::Pilot, .boyExtra = Extra::Tie},
      {.word = "stewardess", .motif = Motif::Plane, .garment = Garment::TopSkirt, .main = kNavy,
       .accent = kNavy, .sleeves = Sleeves::Long, .hat = Hat::Pillbox, .extra = Extra::Scarf, .extraColour = 0xFFE0304A,
       .hairCut = cut::kBun},
      {.word = "inhisarms", .motif = Motif::Hearts, .garment = Garment::Dress, .main = 0xFFFF8FB8,
       .accent = kWhite, .boyMain = kWhite},
      {.word = "biker", .motif = Motif::Bolt, .garment = Garment::TopTrousers, .main = kBlack,
       .accent = 0xFF3A3A4A, .sleeves = Sleeves::Long, .hat = Hat::Helmet, .extra = Extra::Sunglasses, .boots = true},
      {.word = "costruction", .motif = Motif::Cone, .garment = Garment::Overalls,
       .main = 0xFFFF8A2A, .accent = pal::kDenim, .sleeves = Sleeves::None, .hat = Hat::HardHat, .boots = true,
       .hairCut = cut::kPigtails},
      {.word = "fortune", .motif = Motif::CrystalBall, .garment = Garment::Gown, .main = 0xFF8E52D6,
       .accent = pal::kGold, .pattern = Pattern::Stars, .sleeves = Sleeves::Long, .hat = Hat::Headscarf, .extra = Extra::Necklace,
       .extraColour = pal::kGold, .hairColour = hair::kBlack},
      {.word = "police", .motif = Motif::Badge, .garment = Garment::TopSkirt, .main = 0xFF3C5FB0,
       .accent = kNavy, .sleeves = Sleeves::Long, .hat = Hat::Police, .extra = Extra::Tie, .extraColour = kNavy, .boots = true},
      {.word = "waitress", .motif = Motif::Cupcake, .garment = Garment::Dress, .main = 0xFFFF7EB9,
       .accent = kWhite, .hat = Hat::Bow, .hatColour = kWhite, .held = Held::Tray, .extra = Extra::Apron, .hairCut = cut::kPigtails},
      {.word = "selfie", .motif = Motif::Camera, .garment = Garment::TopSkirt, .main = 0xFFFFC93C,
       .accent = 0xFF22B8B0, .sleeves = Sleeves::None, .held = Held::Phone, .extra = Extra::Necklace},
      {.word = "park", .motif = Motif::Flower, .garment = Garment::Dress, .main = 0xFF3FD6A0,
       .accent = kWhite, .pattern = Pattern::Dots, .hat = Hat::SunHat, .held = Held::Balloon},
  };
  // clang-format on
  return kStyles;
}

// Finds the costume row for an id that is already lower case. The reference points into a static
// table or at the static default, so it stays valid for the rest of the program and callers can
// hold it without copying.
const Style& styleFor(const std::string& id) {
  // The first hit wins, so a word contained in another must come after it. "princess" contains
  // "prince": with the prince row first, a princess id would get the suit. Likewise "fairywedding"
  // has to precede both "fairy" and "wedding". Where two unrelated words occur in one id, table
  // order decides too: "winterwedding" gets the wedding row, because that stands above the winter
  // one.
  for (const Style& s : styles())
    if (id.find(s.word) != std::string::npos) return s;
  // An id with no known word, or an empty one, gets a pink dress with hearts and the struct's
  // defaults for the rest, including the boy's. Static, because a reference to it is returned.
  static const Style kDefault{.word = "", .motif = Motif::Heart, .garment = Garment::Dress, .pattern = Pattern::Hearts};
  return kDefault;
}

// Matches inside longer words as well, so "cat" is found in "education". The comparison is
// case-sensitive, so the id has to be lower-cased first.
bool has(const std::string& id, const char* word) { return id.find(word) != std::string::npos; }

// The same colour's hue turned a good way round the wheel: a friend's outfit that goes with the first.
Argb friendColour(Argb c) {
  // Works in hue, saturation and lightness so that only the hue moves. Traced for 0xFFE0304A: the
  // channels are about 0.88, 0.19 and 0.29, giving a lightness of 0.53 and a spread of 0.69. The
  // hue comes out near -9 degrees, and adding 150 gives about 141, so a red outfit is paired with
  // a green one of the same saturation and lightness.
  const double r = art::redOf(c) / 255.0, g = art::greenOf(c) / 255.0, b = art::blueOf(c) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), l = (mx + mn) / 2, d = mx - mn;
  // A nearly grey colour has no useful hue, and this exit also keeps the divisions by d below away
  // from zero. Pale steel 0xFFCFD8E3 has a spread of 20/255, about 0.078, so it counts as grey and
  // yields the soft pink, while kBlack yields the purple.
  if (d < 0.08) return l > 0.5 ? 0xFFFFB3D0 : 0xFF8E52D6;  // white or black: a soft colour instead
  // Comparing doubles for equality is sound here because mx is a copy of one of the three
  // channels. The result is in sixths of the wheel: -1 to 1 around red, 1 to 3 around green and 3
  // to 5 around blue. A tie, such as red equal to green, gives the same hue from either branch.
  double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  // The divisor is zero just for pure black and pure white, whose spread is zero too, so the grey
  // exit has already taken them.
  const double s = d / (1 - std::abs(2 * l - 1));
  // h lies between -60 and 300 at this point, so the hue passed on runs from 90 to 450. It is not
  // wrapped here.
  return art::hsl(h + 150, s, l);
}

// Picks the animal by the first row whose word occurs in the id. Row order settles an id with two
// of the words: one holding both "bear" and "panda" gives a bear.
FigureKind animalKind(const std::string& id) {
  static constexpr std::pair<const char*, FigureKind> kKinds[] = {
      {"elephant", FigureKind::Elephant}, {"monkey", FigureKind::Monkey}, {"rabbit", FigureKind::Rabbit},
      {"squirrel", FigureKind::Squirrel}, {"bear", FigureKind::Bear},     {"cat", FigureKind::Cat},
      {"dog", FigureKind::Dog},           {"pony", FigureKind::Pony},     {"cow", FigureKind::Cow},
      {"panda", FigureKind::Panda},
  };
  for (const auto& [word, kind] : kKinds)
    if (has(id, word)) return kind;
  // An id that names none of the animals still has to draw something, so it becomes a bear.
  return FigureKind::Bear;
}

// Has a case for each kind that animalKind can return. A new row in its table needs a case here as
// well, or that animal will be shown with the paw.
Motif animalTreat(FigureKind k) {
  switch (k) {
    case FigureKind::Elephant: return Motif::Peanut;
    case FigureKind::Monkey: return Motif::Banana;
    case FigureKind::Rabbit: return Motif::Carrot;
    case FigureKind::Squirrel: return Motif::Acorn;
    case FigureKind::Bear: return Motif::Honey;
    case FigureKind::Cat: return Motif::Yarn;
    case FigureKind::Dog: return Motif::Bone;
    case FigureKind::Pony: return Motif::Horseshoe;
    case FigureKind::Cow: return Motif::Bell;
    case FigureKind::Panda: return Motif::Bamboo;
    default: return Motif::Paw;
  }
}

// Builds a girl from the girl's half of a style. The caller may then change her kind, garment or
// props, which is how kids and princesses are made. The same style and seed ask for the same
// choices each time, so a theme keeps its look between draws.
MiniFigure girlOf(const Style& s, int seed) {
  MiniFigure f;
  f.kind = FigureKind::Girl;
  // The remainder is 0 for an even seed and 3 for an odd one. Callers that want two different
  // girls pass index and index + 3, which differ in parity, so the pair gets one tone each.
  f.skin = art::skinTone((seed * 3) % 6);
  static constexpr int kCuts[] = {cut::kLong, cut::kPigtails, cut::kLayered, cut::kSide, cut::kBob, cut::kBow};
  static constexpr int kColours[] = {hair::kBrown, hair::kBlonde,  hair::kAuburn,
                                     hair::kDark,  hair::kCaramel, hair::kBlack};
  // The style's cut wins; 0 leaves it to the seed. Seeds three apart fall on different entries:
  // seed 0 gives long hair and seed 3 the side cut.
  f.hairCut = s.hairCut ? s.hairCut : kCuts[seed % 6];
  // Tested with >= 0 because 0 is blonde, a real choice. Halving the seed makes the colour change
  // at every second step while the cut changes at each, so the combinations repeat after 12 seeds
  // and not after 6. Seeds 0 and 1 are both brown, with long hair and then pigtails.
  f.hairColour = s.hairColour >= 0 ? s.hairColour : kColours[(seed / 2) % 6];
  // Positional, in the order of Outfit's fields, so reordering that struct would silently mix
  // these up where the types allow. The 0 asks for shoes in a darker shade of the main colour.
  f.outfit = {s.garment, s.main, s.accent, s.pattern, s.sleeves, 0, s.boots};
  f.hat = s.hat;
  f.hatColour = s.hatColour;
  f.held = s.held;
  f.heldColour = s.heldColour;
  for (Extra e : {s.extra, s.extra2})
    if (e != Extra::None) f.extras.push_back(e);
  f.extraColour = s.extraColour;
  return f;
}

// The boy's counterpart of girlOf. Hair comes from the seed alone, since a style has no fields for
// a boy's cut or hair colour.
MiniFigure boyOf(const Style& s, int seed) {
  MiniFigure f;
  f.kind = FigureKind::Boy;
  // Because 5 and 7 share no factor, seven seeds in a row visit all seven tones: 2, 0, 5, 3, 1, 6,
  // 4.
  f.skin = art::skinTone((seed * 5 + 2) % 7);
  static constexpr int kCuts[] = {cut::kBoySpiky, cut::kBoySwept, cut::kBoyShort, cut::kBoyQuiff};
  static constexpr int kColours[] = {hair::kDark, hair::kBrown, hair::kBlack, hair::kBlonde, hair::kAuburn};
  // Cut and colour step through lists of four and five, so a pairing of the two returns only after
  // 20 seeds. Changing a list to a length that shares a factor with the other would cut the
  // variety.
  f.hairCut = kCuts[seed % 4];
  f.hairColour = kColours[seed % 5];
  // Decides sleeves, not the garment: suits, coats and robes get long ones, while other garments,
  // including the default top and trousers, get none.
  const bool suit = s.boyGarment == Garment::Suit || s.boyGarment == Garment::Coat || s.boyGarment == Garment::Robe;
  f.outfit = {s.boyGarment, s.boyMain, s.boyAccent, Pattern::Plain, suit ? Sleeves::Long : Sleeves::None,
              0xFF4A3A3A,   false};
  if (s.boyGarment == Garment::Bikini) f.outfit.sleeves = Sleeves::None;
  f.hat = s.boyHat;
  f.hatColour = s.boyHatColour;
  f.held = s.boyHeld;
  // The viewer's right. The couple branch moves the girl's prop to the left, which puts the two
  // props on opposite sides.
  f.heldHand = 1;
  if (s.boyExtra != Extra::None) f.extras.push_back(s.boyExtra);
  // A cape takes the style's extra colour, or red when that is 0. Another extra gets 0 even if the
  // row sets a colour, because that colour was chosen for the girl's extras.
  f.extraColour = s.boyExtra == Extra::Cape ? (s.extraColour ? s.extraColour : 0xFFE0304A) : 0;
  return f;
}

}  // namespace

// Produces the whole look for one thumbnail. The id selects the costume, the index varies skin and
// hair within it, and the cast decides how many figures there are and what is overridden.
LegacyThumb legacyThumb(std::string_view themeId, int index, Cast cast) {
  std::string id;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char above 127 can be.
  for (char c : themeId) id.push_back(char(std::tolower(static_cast<unsigned char>(c))));
  LegacyThumb look;
  const Style& s = styleFor(id);
  look.motif = s.motif;
  // A couple drawn in the anime style says so in its id.
  const bool anime = has(id, "anime");
  switch (cast) {
    case Cast::BestFriends: {
      // Both girls start from the same row, and the lines that follow pull them apart. Seeds three
      // apart already give different skin, and different hair wherever the row leaves it open.
      MiniFigure a = girlOf(s, index), b = girlOf(s, index + 3);
      b.outfit.main = friendColour(s.main);
      // A cut fixed by the row would put the same hair on both girls, so the second takes a bun,
      // or pigtails if the bun is the fixed one.
      if (s.hairCut) b.hairCut = s.hairCut == cut::kBun ? cut::kPigtails : cut::kBun;
      // The same for a fixed colour: a shift of 10 within 0 to 13 can never land on the starting
      // index. Black, 2, becomes 12, red; pink, 6, wraps round to 2, black.
      if (s.hairColour >= 0) b.hairColour = (s.hairColour + 10) % 14;
      if (b.hairColour == a.hairColour) b.hairColour = (a.hairColour + 3) % 14;
      // The first girl holds with the viewer's left hand while the second keeps the default right.
      // A first girl with no prop waves instead, so this test has to come after girlOf has set
      // held.
      a.heldHand = 0;
      if (a.held == Held::None) a.pose = Pose::Wave;
      // One prop each is enough; two umbrellas would cover the pair.
      if (s.held == Held::Umbrella || s.held == Held::Guitar) b.held = Held::None;
      look.figures = {a, b};
      break;
    }
    case Cast::Couple:
    case Cast::KissingCouple: {
      // Both share the index, yet their tones and hair come from different formulas and lists, so
      // they vary independently from theme to theme.
      MiniFigure g = girlOf(s, index), b = boyOf(s, index);
      g.heldHand = 0;
      if (anime) g.face = b.face = FaceStyle::Anime;
      if (cast == Cast::KissingCouple) {
        // Must stay below the anime assignment: a kiss needs closed eyes even when the id asks for
        // the anime style. The figures' facing is left at 0, so apart from the faces leanIn is
        // what marks the kiss.
        g.face = b.face = FaceStyle::Closed;
        look.leanIn = true;
        // Hands stay free for the embrace; the umbrella of a rainy kiss stays.
        if (g.held != Held::Umbrella) g.held = Held::None;
        b.held = Held::None;
      }
      if (g.held == Held::Umbrella) b.held = Held::None;
      look.figures = {g, b};
      break;
    }
    case Cast::Anime: {
      MiniFigure g = girlOf(s, index);
      g.face = FaceStyle::Anime;
      static constexpr int kFun[] = {hair::kPink, hair::kLavender, hair::kBlue, hair::kMint, hair::kPeach};
      // Replaces whatever girlOf chose, including a colour fixed by the row: a black-haired theme
      // at index 2 comes out blue. A fixed cut is kept, but an open one becomes layered instead of
      // varying with the index.
      g.hairColour = kFun[index % 5];
      g.hairCut = s.hairCut ? s.hairCut : cut::kLayered;
      look.figures = {g};
      break;
    }
    case Cast::Princess: {
      MiniFigure g = girlOf(s, index);
      // Every princess wears a gown and a crown; the theme brings the colours, the place and the props.
      g.outfit.garment = Garment::Gown;
      // Tiaras, veils and other hats give way to the crown; the feather is the one exception.
      if (g.hat != Hat::Feather) g.hat = Hat::Crown;
      // An id with both "warrior" and "princess" matches the warrior row, which stands higher in
      // the table, so she arrives with its sword and has it swapped for the shield here. Her gown
      // keeps that row's steel colour.
      if (has(id, "warrior")) g.held = Held::Shield;
      look.figures = {g};
      break;
    }
    case Cast::Kid: {
      // Kids of both kinds start from the girl's half of the row, so a boy's hair and some of his
      // clothes have to be replaced below.
      MiniFigure k = girlOf(s, index);
      const bool boy = has(id, "boy") || has(id, "prince") || has(id, "detective") || has(id, "farmer");
      k.kind = boy ? FigureKind::KidBoy : FigureKind::KidGirl;
      if (boy) {
        // Gives 1, 2 or 3: short, spiky or swept. The girl's cut number cannot stay, since it
        // stands for a different cut on a boy.
        k.hairCut = cut::kBoyShort + index % 3;
        // Only skirts and dresses are exchanged. Coats, suits, robes and overalls pass through, so
        // a detective keeps the coat, while a cowboy's spotted dress turns into spotted overalls.
        // Colours and hat stay the row's.
        if (k.outfit.garment == Garment::TopSkirt) k.outfit.garment = Garment::TopTrousers;
        if (k.outfit.garment == Garment::Dress) k.outfit.garment = Garment::Overalls;
      }
      look.figures = {k};
      break;
    }
    case Cast::Animal:
    case Cast::Pet: {
      MiniFigure a;
      // Animals are built without a style. An id with "cow" also matches the costume row of that
      // word, but nothing of that row reaches the figure, and its motif is replaced below.
      a.kind = animalKind(id);
      a.face = FaceStyle::Classic;
      look.motif = animalTreat(a.kind);
      if (cast == Cast::Animal) {
        // Animal friends dress up like the children: a little outfit and a hat.
        static constexpr Garment kClothes[] = {Garment::Dress, Garment::Overalls, Garment::TopSkirt,
                                               Garment::TopTrousers, Garment::Dress};
        // Runs in step with kClothes, so each garment keeps one hat: index 1 is overalls with a
        // straw hat. The dress appears twice, once with a bow and once with a party hat. The two
        // lists must keep the same length, as both are read with index % 5.
        static constexpr Hat kHats[] = {Hat::Bow, Hat::Straw, Hat::FlowerCrown, Hat::Cap, Hat::PartyHat};
        a.outfit = {kClothes[index % 5],
                    art::cheerful(index * 3),
                    art::cheerful(index * 3 + 7),
                    Pattern::Dots,
                    Sleeves::None,
                    0,
                    false};
        a.hat = kHats[index % 5];
      } else {
        // Pets keep their own coat: a collar and a bow say they are dressed up.
        a.outfit = {Garment::Fur, art::cheerful(index * 2), pal::kWhite, Pattern::Plain, Sleeves::None, 0, false};
        a.extras = {Extra::Collar};
        // Coat entry, collar and bow ask for different places in the colour list. Index 1 requests
        // 2, 3 and 7.
        a.extraColour = art::cheerful(index * 2 + 1);
        a.hat = Hat::Bow;
        a.hatColour = art::cheerful(index * 2 + 5);
      }
      look.figures = {a};
      break;
    }
    case Cast::Girl: {
      // A girl with a younger one. Unlike best friends they keep the row's outfit in the same
      // colour; seeds three apart still vary skin and any hair the row leaves open.
      look.figures = {girlOf(s, index), girlOf(s, index + 3)};
      look.figures[1].kind = FigureKind::KidGirl;
      // Moves the elder's prop to the viewer's left; the younger one's stays in the default right.
      look.figures[0].heldHand = 0;
      break;
    }
  }
  return look;
}

}  // namespace frk::artgen
