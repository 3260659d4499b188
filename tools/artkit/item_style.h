#pragma once
// What every item of one category's list depicts: its kind within its type (a skirt, not jeans; a wand,
// not a balloon) and, where a theme's look asks for it, the theme's own cut (a kimono, rain boots, a
// Santa hat). All items of a list share the style and differ in colour and detail, and the list's
// button shows the same kind. The styles a type can take, with their cuts and colours, are listed in
// item_style.cpp; a style drawn by its own code has it in an item_style_*.cpp file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artkit/colour.h"
#include "tools/artkit/item_kind.h"

namespace frk::art {

// clang-format off
enum class Style {
  Auto,  // the type's usual kind: skirts (a boy's trousers), wands, sun hats; every cut where all are one kind

  // Kinds drawn by their type's own cuts.
  Trousers, Skirt, Shorts, Tutu,                      // bottoms
  Sneakers, Flats, Heels, Boots, Loafers,             // shoes
  Wand, Balloon, IceCream, Lollipop, Teddy, Umbrella, Book, Phone, Mirror, HandFan,  // things held
  SunHat, Cap, Beanie, TopHat, CowboyHat, Beret, WitchHat, BucketHat,  // hats
  Glasses, Sunglasses, Goggles,                       // glasses
  Headband, CatEars, Turban,                          // headbands
  BikeHelmet, KnightHelmet, SpaceHelmet, HardHat, SportsHelmet,  // helmets
  Gown, PartyDress, Sundress, EveningGown,            // dresses by their own cuts
  Blouse, Pearls, Watch, Fishnets, Leather, FairyWings, ElectricGuitar,

  // A theme's own cuts, each drawn by code of its own.
  Kimono, PetalDress, SchoolDress, SchoolBlazer, Raincoat, ShellTop, BikiniTop, BandTee, PetalTop, PartyTop, OfficeBlouse,
  Suit, PrinceCoat, HawaiianShirt, SwimShirt, PartyShirt, VarsityJacket,
  PleatedSkirt, PlaidSkirt, PencilSkirt, PetalSkirt, BoardShorts, SuitTrousers, Breeches, LeatherTrousers,
  Geta, RainBoots, FlipFlops, CombatBoots, RidingBoots, Oxfords, Flippers, FairySlippers,
  Kanzashi, FlowerCrown, ShellTiara, PartyHat, Fedora,
  ShoppingBags, PaperParasol, Trident, Seashell, Bouquet, Balloons, Microphone,
  SpikedChoker, ShellNecklace, StuddedCuff, PartyGlasses,
  // Santa, weddings, best friends and mother and baby:
  SantaHat,
  SantaCoat,
  SantaSkirt,
  SantaBoots,
  ChristmasGift,
  ChristmasDress,
  BridalGown,
  WeddingVeil,
  FlowerVeil,
  FairyGown,
  BeachGown,
  BridesmaidGown,
  CaveDress,
  BoneNecklace,
  BoneEarrings,
  FurWraps,
  WeddingSari,
  BridalCollar,
  Tikka,
  Jhumka,
  Qipao,
  PhoenixCrown,
  TasselEarrings,
  StrawberryDress,
  StrawberryCharm,
  QueenGown,
  SwimBottom,
  PufferJacket,
  Sweater,
  SnowBoots,
  SwingDress,
  GinghamTop,
  BridalBouquet,
  // kids, animals and pets:
  PainterSmock,
  TutuDress,
  BalletShoes,
  SportsJersey,
  HalloweenCostume,
  CheckShirt,
  SafariShirt,
  MandarinTop,
  PrinceCrown,
  Deerstalker,
  PithHelmet,
  HairBow,
  RidingHelmet,
  ConicalHat,
  PaintPalette,
  PlayKite,
  PlayBall,
  TreatPail,
  Banana,
  Acorn,
  HoneyPot,
  BambooCane,
  PetCollar,
  FlowerLei,
  BeadCollar,
  CostumeMask,
  FairyFrock,
  Cardigan,
  // kissing-couple pack and costume:
  CapedSuit,
  NurseDress,
  DoctorCoat,
  Armour,
  WarriorSkirt,
  GladiatorSandals,
  GoldCuff,
  EgyptianDress,
  PharaohCrown,
  BroadCollar,
  PharaohSceptre,
  BridalVeil,
  MatadorSuit,
  Montera,
  FlamencoDress,
  PilotCap,
  PilotJacket,
  OfficeThing,
  HairClip,
  VampireCloak,
  WitchDress,
  SpookyThing,
  SpookyMask,
  GlamTop,
  DiamondNecklace,
  BridalSari,
  MaangTikka,
  KundanNecklace,
  Bangles,
  SuitSleeves,
  BlazerSleeves,
  ShirtSleeves,
  CasualShirt,
  // girls and princesses:
  SnowParka,
  KnitSweater,
  FurBoots,
  HeroSuit,
  HeroCape,
  HeroMask,
  Tricorn,
  PirateBlouse,
  Cutlass,
  WesternShirt,
  WesternBoots,
  Neckerchief,
  SixShooter,
  CamoShirt,
  CargoTrousers,
  ArmyCap,
  DogTags,
  FieldRifle,
  FlowerBasket,
  SpringBlouse,
  BeachBall,
  Flamenco,
  HairFlower,
  HaremSuit,
  FaceVeil,
  MagicLamp,
  CurledSlippers,
  FringeDress,
  FeatherBand,
  Moccasins,
  Dreamcatcher,
  ArmourDress,
  WarShield,
  Sceptre,
  BrideBouquet,
  PearlString,
  BlossomWreath,
  // teen, career and girl style:
  MotoJacket,
  CarriedHelmet,
  SiteHardHat,
  SafetyVest,
  HandTool,
  BeltedTrench,
  MagnifyingGlass,
  StrawSunHat,
  Dungarees,
  HarvestBasket,
  ScarfedHair,
  ShawlDress,
  CoinNecklace,
  CrystalBall,
  NursingCap,
  NursingDress,
  Stethoscope,
  FirstAidKit,
  PatrolCap,
  PatrolShirt,
  WalkieTalkie,
  Clipboard,
  PillboxHat,
  FlightUniform,
  CabinCase,
  DinerCap,
  ApronDress,
  ServingTray,
  SchoolVest,
  BookBag,
  StarJacket,
  PufferCoat,
  KnitMittens,
  SequinDress,
  Briefcase,
  SprayCan,
  LaceGown,
  SheathDress,
};
// clang-format on

// "kimono", "skirt"...; "auto" for Auto.
const char* styleName(Style s);
// The style of that name; nullopt for a name no style has.
std::optional<Style> styleNamed(std::string_view name);
// Every style, Auto first.
std::vector<Style> allStyles();
// The style a list of `type` items is drawn in: `asked` when the type can take it, else the type's
// usual kind (a boy's may differ from a girl's).
Style resolvedStyle(ItemType type, Style asked, bool boy);
// Whether `type` can be drawn in `style` (Auto always).
bool styleFits(ItemType type, Style style);
// What an item shows, "<type>/<style>" ("bottom/skirt", "object/wand"): the name of its art layer, so
// that a button's face and the items it cycles can be checked to agree.
std::string kindName(ItemType type, Style resolved);

// How items 1, 2, 3... of a list in `style` are cut and coloured: cut `n - 1 + cutShift` of the style's
// run, and the style's colours (the cheerful run where it has none), item 1 in `first` when given.
struct StyleCut {
  int cut = 0;                // the cut the drawer draws (a cut of the type's own drawer, or of the style's)
  bool ownDrawer = false;     // drawn by the style's own code
  Argb main = 0, accent = 0;  // 0: the item's usual scheme
};
StyleCut styleCut(ItemType type, Style resolved, bool boy, int index, int cutShift, Argb first, Argb firstAccent);
// How many cuts the style runs through before they repeat (colours keep changing).
int styleCutCount(ItemType type, Style resolved, bool boy);

}  // namespace frk::art
