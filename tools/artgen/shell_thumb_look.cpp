/*
 * Works out what one theme's card shows: the setting, the emblem, how the figures stand and what
 * up to two of them wear. For a written look, shownOn reduces the wardrobe to each figure's start
 * items, and dressed turns those into an outfit, a hat, a held thing and extras; otherwise the
 * costume comes from legacyThumb. Either way keepIdentity runs afterwards, so skin, hair and face
 * come from the cast. The steps overwrite one another on purpose: type rules first, then style
 * rules, then the pose, then shared props, so their order carries meaning.
 */
#include "tools/artgen/shell_thumb_look.h"

#include <algorithm>

#include "tools/artgen/looks/look.h"
#include "tools/artgen/shell_thumb_legacy.h"
#include "tools/artgen/wardrobe.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/palette.h"

namespace frk::artgen {

namespace {

using art::ItemType;
using art::Style;

// One category's start item as the stage draws it: its kind, style and colours.
struct Shown {
  // The type says which part of the figure the item dresses; it is what find searches by.
  ItemType type;
  // The cut within the type. hatOf and heldOf try it first and fall back on the type.
  Style style;
  art::Scheme colours;
};

// Keeps the wardrobe's own order, which matters later: find takes the first match, so the earlier
// entry wins when two fill the same place.
std::vector<Shown> shownOn(const Wardrobe& w, int figure) {
  std::vector<Shown> out;
  // A figure number beyond the cast is dressed as a Girl instead of reading past the end; a
  // negative one turns into a huge size_t and ends the same way.
  const art::FigureKind wearer =
      std::size_t(figure) < w.cast.size() ? w.cast[std::size_t(figure)].kind : art::FigureKind::Girl;
  for (const WardrobeEntry& e : w.entries) {
    // The empty test has to stay ahead of the front() call below, which needs at least one item.
    if (e.figure != figure || e.startHidden || e.companion || e.items.empty()) continue;
    // Only a first item that is drawn shows; a list that starts on its blank shows nothing.
    const auto first = firstDrawnItem(e, w.blanks);
    // With the list blank, hat A, hat B the first drawn item is hat A, whose name is not the
    // front's, so the entry is skipped. A list that is all blanks gives no item and is skipped
    // too.
    if (!first || first->name != e.items.front()) continue;
    const art::ItemKind kind = art::itemKindFor(e.artWord);
    out.push_back(
        {kind.type, art::itemStyleOf(kind, wearer, e.style), art::itemColours(kind, first->index, wearer, e.style)});
  }
  return out;
}

// The order of the list decides, not the order of the types: asked for Dress or Sari, a list with
// the sari first gives the sari. The pointer goes into the caller's vector, so it holds only while
// that vector lives unchanged; null means no match.
const Shown* find(const std::vector<Shown>& shown, std::initializer_list<ItemType> types) {
  for (const Shown& s : shown)
    if (std::find(types.begin(), types.end(), s.type) != types.end()) return &s;
  return nullptr;
}

// Tells legs from a skirt. Where outfitOf asks this about a bottom, a style not listed here comes
// out as a skirt, so a new trouser cut has to be added.
bool isTrousers(Style s) {
  return s == Style::Trousers || s == Style::Shorts || s == Style::SuitTrousers || s == Style::Breeches ||
         s == Style::BoardShorts || s == Style::LeatherTrousers || s == Style::CargoTrousers;
}

// Maps in two stages: a style with its own case decides at once, and the type is asked only for
// the rest. Several styles may share one drawn hat, as PithHelmet and HardHat do.
Hat hatOf(const Shown& s) {
  switch (s.style) {
    case Style::Kanzashi: return Hat::HairSticks;
    case Style::FlowerCrown: return Hat::FlowerCrown;
    case Style::ShellTiara: return Hat::Tiara;
    case Style::PartyHat: return Hat::PartyHat;
    case Style::Fedora: return Hat::Fedora;
    case Style::Cap: return Hat::Cap;
    case Style::Beanie: return Hat::Beanie;
    case Style::TopHat: return Hat::TopHat;
    case Style::CowboyHat: return Hat::Cowboy;
    case Style::Beret: return Hat::Beret;
    case Style::WitchHat: return Hat::Witch;
    case Style::HardHat: return Hat::HardHat;
    case Style::SunHat:
    case Style::BucketHat: return Hat::SunHat;
    // Santa, weddings, best friends and mother and baby:
    case Style::SantaHat: return Hat::Santa;
    case Style::WeddingVeil:
    case Style::FlowerVeil: return Hat::Veil;
    case Style::PhoenixCrown: return Hat::Crown;
    // Has to return None here: left to the type, a Headband would become a Bow. dressed shows it
    // as a Bindi instead.
    case Style::Tikka: return Hat::None;
    // kids, animals and pets:
    case Style::PrinceCrown: return Hat::Crown;
    case Style::Deerstalker: return Hat::Detective;
    case Style::ConicalHat: return Hat::Straw;
    case Style::PithHelmet: return Hat::HardHat;
    case Style::HairBow: return Hat::Bow;
    case Style::RidingHelmet: return Hat::Riding;
    // kissing-couple pack and costume:
    case Style::PharaohCrown: return Hat::Nemes;
    case Style::Montera: return Hat::Montera;
    case Style::PilotCap: return Hat::Pilot;
    case Style::BridalVeil:
    // Unlike Tikka this one does draw a veil, and dressed adds the Bindi on top of it.
    case Style::MaangTikka: return Hat::Veil;
    case Style::HairClip: return Hat::Bow;
    // girls and princesses:
    case Style::Tricorn: return Hat::Pirate;
    case Style::ArmyCap: return Hat::Military;
    case Style::FeatherBand: return Hat::Feather;
    case Style::BlossomWreath: return Hat::FlowerCrown;
    // teen, career and girl style:
    case Style::SiteHardHat: return Hat::HardHat;
    case Style::StrawSunHat: return Hat::Straw;
    case Style::NursingCap: return Hat::Nurse;
    case Style::PatrolCap: return Hat::Police;
    case Style::PillboxHat:
    case Style::DinerCap: return Hat::Pillbox;
    default: break;
  }
  // Reached only by styles without a case above, so a Headband of some other style becomes a Bow,
  // and a plain Hat a SunHat.
  switch (s.type) {
    case ItemType::Tiara: return Hat::Tiara;
    case ItemType::Crown: return Hat::Crown;
    case ItemType::HeadFlowers: return Hat::FlowerCrown;
    case ItemType::Veil: return Hat::Veil;
    case ItemType::Helmet: return Hat::Helmet;
    case ItemType::Headband: return Hat::Bow;
    case ItemType::Hat: return Hat::SunHat;
    default: return Hat::None;
  }
}

// Works like hatOf, style before type, but its last resort is a Wand and not None, so an unlisted
// hand object still puts something in the hand.
Held heldOf(const Shown& s) {
  switch (s.style) {
    case Style::Wand: return Held::Wand;
    case Style::Balloon:
    case Style::Balloons: return Held::Balloon;
    case Style::Umbrella:
    case Style::PaperParasol: return Held::Umbrella;
    case Style::Book: return Held::Book;
    case Style::Phone: return Held::Phone;
    case Style::HandFan: return Held::Fan;
    case Style::ShoppingBags: return Held::Bag;
    case Style::Bouquet: return Held::Bouquet;
    case Style::ElectricGuitar: return Held::Guitar;
    case Style::Microphone: return Held::Mic;
    case Style::Trident: return Held::Trident;
    case Style::Seashell: return Held::Shell;
    // Santa, weddings, best friends and mother and baby:
    case Style::ChristmasGift: return Held::Gift;
    case Style::BridalBouquet: return Held::Bouquet;
    // kids, animals and pets:
    case Style::PaintPalette: return Held::Palette;
    case Style::PlayKite: return Held::Balloon;
    case Style::PlayBall: return Held::Ball;
    case Style::TreatPail: return Held::Pumpkin;
    case Style::Banana: return Held::Banana;
    case Style::Acorn: return Held::Acorn;
    case Style::HoneyPot: return Held::Honey;
    case Style::BambooCane: return Held::Bamboo;
    // kissing-couple pack and costume:
    case Style::OfficeThing: return Held::Book;
    case Style::PharaohSceptre: return Held::Wand;
    // girls and princesses:
    case Style::Cutlass: return Held::Sword;
    case Style::WarShield: return Held::Shield;
    case Style::FlowerBasket: return Held::Basket;
    case Style::BeachBall: return Held::Ball;
    case Style::Sceptre: return Held::Wand;
    case Style::BrideBouquet: return Held::Bouquet;
    // These need their explicit None, or the type switch below would hand the figure a Wand.
    case Style::HairFlower:
    case Style::MagicLamp:
    case Style::Dreamcatcher: return Held::None;
    // teen, career and girl style:
    case Style::CarriedHelmet: return Held::Helmet;
    case Style::HandTool: return Held::Hammer;
    case Style::MagnifyingGlass: return Held::Magnifier;
    case Style::HarvestBasket: return Held::Basket;
    case Style::CrystalBall: return Held::CrystalBall;
    case Style::FirstAidKit: return Held::Kit;
    case Style::WalkieTalkie: return Held::Phone;
    case Style::Clipboard: return Held::Book;
    case Style::CabinCase:
    case Style::Briefcase: return Held::Briefcase;
    case Style::ServingTray: return Held::Tray;
    case Style::SprayCan: return Held::SprayCan;
    case Style::BookBag: return Held::Bag;
    default: break;
  }
  switch (s.type) {
    case ItemType::Purse: return Held::Bag;
    case ItemType::Flowers: return Held::Bouquet;
    case ItemType::Guitar: return Held::Guitar;
    case ItemType::Fan: return Held::Fan;
    // A gift whose style has no case above shows as a heart; ChristmasGift has already returned
    // Held::Gift.
    case ItemType::Gift: return Held::Heart;
    default: return Held::Wand;
  }
}

// Asked for the style of the figure's main garment only. A coat or jacket over it may replace the
// result later in outfitOf or careerOutfit.
Pattern patternOf(Style s) {
  switch (s) {
    case Style::Kimono:
    case Style::Sundress:
    case Style::HawaiianShirt:
    case Style::StrawberryDress:
    case Style::SwingDress:
    case Style::Flamenco:
    case Style::SpringBlouse: return Pattern::Dots;
    case Style::PartyDress:
    case Style::PartyTop:
    case Style::PetalDress:
    case Style::FairyGown:
    case Style::HalloweenCostume:
    case Style::FairyFrock:
    case Style::SequinDress:
    case Style::ShawlDress: return Pattern::Stars;
    case Style::PlaidSkirt:
    case Style::PleatedSkirt:
    case Style::GinghamTop:
    case Style::CheckShirt:
    case Style::SportsJersey:
    case Style::WesternShirt:
    case Style::PufferCoat: return Pattern::Stripes;
    case Style::CaveDress:
    case Style::PainterSmock: return Pattern::Spots;
    case Style::CamoShirt:
    case Style::CargoTrousers: return Pattern::Camo;
    default: return Pattern::Plain;
  }
}

// Whatever is not listed gets Puff, so a new long-sleeved or sleeveless cut has to be added to one
// of the two groups. The style passed in may also be that of a bottom or a tail, when the figure
// shows nothing above it.
Sleeves sleevesOf(Style s) {
  switch (s) {
    case Style::Kimono:
    case Style::Raincoat:
    case Style::Suit:
    case Style::PrinceCoat:
    case Style::SchoolBlazer:
    case Style::OfficeBlouse:
    case Style::VarsityJacket:
    case Style::SantaCoat:
    case Style::ChristmasDress:
    case Style::QueenGown:
    case Style::PufferJacket:
    case Style::Sweater:
    case Style::MotoJacket:
    case Style::BeltedTrench:
    case Style::FlightUniform:
    case Style::PufferCoat:
    case Style::SchoolVest:
    case Style::HalloweenCostume:
    case Style::CheckShirt:
    case Style::MandarinTop:
    case Style::PainterSmock:
    case Style::CapedSuit:
    case Style::DoctorCoat:
    case Style::PilotJacket:
    case Style::MatadorSuit:
    case Style::VampireCloak:
    case Style::SnowParka:
    case Style::KnitSweater:
    case Style::HeroSuit:
    case Style::PirateBlouse:
    case Style::WesternShirt:
    case Style::CamoShirt: return Sleeves::Long;
    case Style::BridalGown:
    case Style::FairyGown:
    case Style::BeachGown:
    case Style::BridesmaidGown:
    case Style::CaveDress:
    case Style::SwingDress:
    case Style::LaceGown:
    case Style::SequinDress:
    case Style::SafetyVest:
    case Style::BikiniTop:
    case Style::ShellTop:
    case Style::PartyTop:
    case Style::PetalDress:
    case Style::PetalTop:
    case Style::EveningGown:
    case Style::BandTee:
    case Style::TutuDress:
    case Style::FairyFrock:
    case Style::GlamTop:
    case Style::BridalSari:
    case Style::Armour:
    case Style::Flamenco:
    case Style::ArmourDress: return Sleeves::None;
    default: return Sleeves::Puff;
  }
}

// teen, career and girl style: the garments of the career uniforms, and a puffer coat over the top.
void careerOutfit(Outfit& o, const Shown& g, bool whole, const Shown* jacket) {
  // Here g is the dress, or the top if there is no dress, and whole tells which. outfitOf has
  // already chosen a garment, so each case overwrites that choice.
  switch (g.style) {
    case Style::MotoJacket:
    case Style::SafetyVest:
    case Style::PatrolShirt:
      // As a mere top, these styles keep the garment and the accent that outfitOf took from the
      // real bottom. Only a one-piece uniform needs its trousers made up here.
      if (!whole) break;
      o.garment = Garment::TopTrousers;
      // The accent colours the trousers: a darkened shirt colour for PatrolShirt, a fixed dark one
      // for the other two.
      o.accent = g.style == Style::PatrolShirt ? art::darker(g.colours.main, 0.45) : 0xFF3A3A4A;
      break;
    case Style::BeltedTrench: o.garment = Garment::Coat; break;
    case Style::Dungarees:  // a red checked shirt under the bib, as the first item's cut has it
      o.garment = Garment::Overalls;
      o.main = 0xFFE0303F;
      // The dungarees' own colour moves to the accent, because main now holds the shirt's red.
      o.accent = g.colours.main;
      break;
    case Style::LaceGown:
    case Style::ShawlDress: o.garment = Garment::Gown; break;
    default: break;
  }
  // The jacket may be null. The puffer coat changes colour, sleeves and pattern but not the
  // garment, so the trousers or skirt below still show.
  if (jacket && jacket->style == Style::PufferCoat) {
    o.main = jacket->colours.main;
    o.sleeves = Sleeves::Long;
    o.pattern = Pattern::Stripes;
  }
  // A leather jacket worn over the top is most of what shows of it.
  if (jacket && jacket->style == Style::Leather) {
    // The garment and the accent stay as they were, so the lower half keeps its own colour.
    o.main = jacket->colours.main;
    o.sleeves = Sleeves::Long;
    o.pattern = Pattern::Plain;
  }
}

// teen, career and girl style: what the uniforms add to a figure, and a headscarf over the hair.
void careerExtras(MiniFigure& f, const Shown& s) {
  // Needs the hat and the extras already filled in, since it swaps entries and respects a hat that
  // is there; dressed therefore calls it last.
  switch (s.style) {
    // Swaps the Necklace entry that the type pass in dressed added. Without such an entry nothing
    // changes.
    case Style::Stethoscope: std::replace(f.extras.begin(), f.extras.end(), Extra::Necklace, Extra::Stethoscope); break;
    case Style::ApronDress: f.extras.push_back(Extra::Apron); break;
    case Style::PatrolShirt:
    case Style::SchoolVest: f.extras.push_back(Extra::Tie); break;
    case Style::ScarfedHair:  // the first hair's scarf is red
      // A real hat wins over the scarf, which only fills an empty head.
      if (f.hat != Hat::None) break;
      f.hat = Hat::Headscarf;
      f.hatColour = 0xFFC8203A;
      break;
    default: break;
  }
}

// The figure's outfit: a dress, a top over a skirt or trousers, a tail, a suit, as its start items are.
Outfit outfitOf(const std::vector<Shown>& shown, bool boy) {
  // Starts from a default that suits a figure with no garments at all: top and trousers for a boy,
  // a dress for the rest.
  Outfit o;
  o.garment = boy ? Garment::TopTrousers : Garment::Dress;
  const Shown* dress = find(shown, {ItemType::Dress, ItemType::Sari});
  const Shown* top = find(shown, {ItemType::Top, ItemType::DressTop, ItemType::Bikini});
  const Shown* bottom = find(shown, {ItemType::Bottom, ItemType::DressSkirt, ItemType::Sarong});
  const Shown* tail = find(shown, {ItemType::Tail, ItemType::Fin});
  // Main gives the first colours, the pattern and the sleeves. A tail comes last here although its
  // branch below comes before the top's: a mermaid in a ShellTop gets her bare arms from the top,
  // and the tail branch then sets main to the tail's colour and the accent to the top's.
  const Shown* main = dress ? dress : top ? top : bottom ? bottom : tail;
  // Leaves before the coat and the shoes are looked at, with the default outfit.
  if (!main) return o;
  o.main = main->colours.main;
  o.accent = main->colours.accent;
  o.pattern = patternOf(main->style);
  o.sleeves = sleevesOf(main->style);
  if (dress) {
    switch (dress->style) {
      case Style::Kimono: o.garment = Garment::Kimono; break;
      case Style::Gown:
      case Style::EveningGown:
      case Style::BridalGown:
      case Style::FairyGown:
      case Style::BeachGown:
      case Style::BridesmaidGown:
      case Style::QueenGown:
      case Style::FlamencoDress:
      case Style::Flamenco: o.garment = Garment::Gown; break;
      case Style::Suit:
      case Style::PrinceCoat: o.garment = Garment::Suit; break;
      case Style::Qipao: o.garment = Garment::Robe; break;
      case Style::WeddingSari:
      case Style::BridalSari: o.garment = Garment::Sari; break;
      case Style::TutuDress: o.garment = Garment::Tutu; break;
      case Style::GinghamTop:
        // This top counts as a dress by type but still needs a lower half: trousers if the bottom
        // is a pair, otherwise a skirt, also when there is no bottom.
        o.garment = bottom && isTrousers(bottom->style) ? Garment::TopTrousers : Garment::TopSkirt;
        if (bottom) o.accent = bottom->colours.main;
        break;
      case Style::EgyptianDress:
        // For a boy the accent repeats main, so top and skirt read as one piece; anyone else gets
        // a robe with a gold accent.
        o.garment = boy ? Garment::TopSkirt : Garment::Robe, o.accent = boy ? o.main : art::pal::kGold;
        break;
      case Style::CapedSuit:
      // Main copied to the accent gives top and trousers one colour, as a one-piece suit needs.
      case Style::HaremSuit: o.garment = Garment::TopTrousers, o.accent = o.main; break;
      case Style::MatadorSuit: o.garment = Garment::Suit, o.accent = o.main; break;
      case Style::VampireCloak: o.garment = Garment::Suit, o.main = o.accent = 0xFF24202C; break;
      // The order counts: the accent takes the garment's colour first, and only then does main
      // become the pale metal. Swapped, both would be metal.
      case Style::Armour: o.garment = Garment::TopSkirt, o.accent = o.main, o.main = 0xFFC8D0DC; break;
      case Style::ArmourDress: o.garment = Garment::TopSkirt, o.accent = o.main, o.main = 0xFFCFD8E3; break;
      // A sari style without its own case is still known by its type; any other unlisted dress is
      // a suit on a boy and a dress on the rest.
      default: o.garment = dress->type == ItemType::Sari ? Garment::Sari : boy ? Garment::Suit : Garment::Dress; break;
    }
  } else if (tail) {
    // Comes before the top branch, so a figure with both a top and a tail is a mermaid.
    o.garment = Garment::MermaidTail;
    if (top) o.accent = top->colours.main;
    o.main = tail->colours.main;
  } else if (top) {
    // The special tops settle the garment by themselves; only the last branch looks at the bottom
    // to choose trousers or a skirt.
    const Style ts = top->style;
    if (ts == Style::Raincoat) o.garment = Garment::Coat;
    else if (ts == Style::Suit || ts == Style::PrinceCoat) o.garment = Garment::Suit;
    else if (ts == Style::BikiniTop || ts == Style::ShellTop || top->type == ItemType::Bikini)
      o.garment = Garment::Bikini;
    // kissing-couple pack and costume:
    else if (ts == Style::DoctorCoat) o.garment = Garment::Coat;
    else if (ts == Style::GlamTop) o.garment = Garment::TopTrousers, o.accent = 0xFF2E2A36;
    else if (ts == Style::Armour) o.garment = Garment::TopSkirt, o.main = 0xFFC8D0DC;
    else
      o.garment = bottom && isTrousers(bottom->style) ? Garment::TopTrousers
                  : bottom                            ? Garment::TopSkirt
                  : boy                               ? Garment::TopTrousers
                                                      : Garment::Dress;
    // Applies after every branch of the chain above, so the fixed dark accent of GlamTop lasts
    // only when no bottom shows.
    if (bottom) o.accent = bottom->colours.main;
  } else if (bottom) {
    o.garment = isTrousers(bottom->style) ? Garment::TopTrousers : Garment::TopSkirt;
  }
  // A coat worn over the rest is what shows.
  const Shown* coat = find(shown, {ItemType::Jacket});
  // Both recolour the upper body and give it plain long sleeves, but only SantaCoat becomes a Coat
  // with its own accent. Under a PufferJacket the garment and the accent stay, so a skirt remains
  // visible.
  if (coat && (coat->style == Style::SantaCoat || coat->style == Style::PufferJacket)) {
    if (coat->style == Style::SantaCoat) {
      o.garment = Garment::Coat;
      o.accent = coat->colours.accent;
    }
    o.main = coat->colours.main;
    o.sleeves = Sleeves::Long;
    o.pattern = Pattern::Plain;
  }
  if (coat && coat->style == Style::SnowParka)
    o.garment = Garment::Coat, o.main = coat->colours.main, o.sleeves = Sleeves::Long;
  // Runs after the garment is chosen because its cases overwrite it. A figure with only a bottom
  // or a tail has no g and skips it.
  if (const Shown* g = dress ? dress : top) careerOutfit(o, *g, dress != nullptr, coat);
  // Without shoes the Outfit's own defaults stay. A style missing from the list below counts as a
  // low shoe.
  if (const Shown* shoes = find(shown, {ItemType::Shoes, ItemType::Sandals})) {
    o.shoes = shoes->colours.main;
    const Style s = shoes->style;
    o.boots = s == Style::Boots || s == Style::RainBoots || s == Style::CombatBoots || s == Style::RidingBoots ||
              s == Style::SantaBoots || s == Style::SnowBoots || s == Style::FurWraps || s == Style::FurBoots ||
              s == Style::WesternBoots;
  }
  return o;
}

// kids, animals and pets: an animal's tail list dresses its own tail, not a mermaid's.
std::vector<Shown> withoutTails(std::vector<Shown> shown) {
  // Works on a copy, so dressed still sees the tail entries in its own list afterwards.
  std::erase_if(shown, [](const Shown& s) { return s.type == ItemType::Tail || s.type == ItemType::Fin; });
  return shown;
}

// Builds the costume in passes: outfit, one hat, one held thing, extras by type, then corrections
// by style. The corrections have to follow the type pass, as several of them replace entries it
// pushed.
MiniFigure dressed(const Member& m, const std::vector<Shown>& shown) {
  MiniFigure f;
  f.kind = m.kind;
  const bool boy = art::isBoyish(m.kind);
  f.outfit = art::isAnimal(m.kind) ? outfitOf(withoutTails(shown), boy) : outfitOf(shown, boy);
  // Only one head item can show, the first in wardrobe order: a crown listed before a veil hides
  // the veil.
  if (const Shown* head = find(shown, {ItemType::Hat, ItemType::Tiara, ItemType::Crown, ItemType::HeadFlowers,
                                       ItemType::Headband, ItemType::Helmet, ItemType::Veil})) {
    f.hat = hatOf(*head);
    f.hatColour = head->colours.main;
  }
  // One held thing for the same reason. thumbLook may still clear or replace it for a kiss, an
  // umbrella or a selfie stick.
  if (const Shown* held = find(shown, {ItemType::HandObject, ItemType::Guitar, ItemType::Flowers, ItemType::Fan,
                                       ItemType::Gift, ItemType::Purse})) {
    f.held = heldOf(*held);
    f.heldColour = held->colours.main;
  }
  // Extras add up, but they share a single extraColour, so the last one to set it wins: with wings
  // listed before a SantaCoat, the belt's dark colour is what remains.
  for (const Shown& s : shown) {
    if (s.style == Style::FaceVeil) continue;  // girls and princesses: too fine to show at the thumbnail's size
    switch (s.type) {
      case ItemType::Wings: f.extras.push_back(Extra::Wings), f.extraColour = s.colours.main; break;
      case ItemType::Cloak: f.extras.push_back(Extra::Cape); break;
      case ItemType::Glasses: f.extras.push_back(s.style == Style::Glasses ? Extra::Glasses : Extra::Sunglasses); break;
      case ItemType::Necklace: f.extras.push_back(Extra::Necklace); break;
      case ItemType::Scarf: f.extras.push_back(Extra::Scarf); break;
      case ItemType::Mask: f.extras.push_back(Extra::Mask); break;
      case ItemType::Top:
      case ItemType::Dress:
        if (s.style == Style::SchoolBlazer || s.style == Style::Suit) f.extras.push_back(Extra::Tie);
        break;
      // Santa, weddings, best friends and mother and baby:
      case ItemType::Jacket:
        if (s.style == Style::SantaCoat) f.extras.push_back(Extra::Belt), f.extraColour = 0xFF2E2A36;
        break;
      case ItemType::Headband:
        if (s.style == Style::Tikka) f.extras.push_back(Extra::Bindi);
        break;
      default: break;
    }
  }
  // kids, animals and pets: a pet's collar, not a necklace.
  if (const Shown* necklace = find(shown, {ItemType::Necklace}); necklace && necklace->style == Style::PetCollar)
    std::replace(f.extras.begin(), f.extras.end(), Extra::Necklace, Extra::Collar);
  // kissing-couple pack and costume:
  for (const Shown& s : shown) {
    // Tests the style alone, whatever the item's type, and sets the cape's colour to the cloak's
    // fixed dark.
    if (s.style == Style::VampireCloak) f.extras.push_back(Extra::Cape), f.extraColour = 0xFF24202C;
    if (s.style == Style::CapedSuit)
      f.extras.push_back(Extra::Cape), f.extraColour = art::redOf(s.colours.main) > 150 ? 0xFFF2C040 : 0xFFC8203A;
    if (s.style == Style::BroadCollar) std::replace(f.extras.begin(), f.extras.end(), Extra::Necklace, Extra::Collar);
    if (s.style == Style::MaangTikka) f.extras.push_back(Extra::Bindi);
    if (s.style == Style::Armour) f.extras.push_back(Extra::Belt), f.extraColour = 0xFF7A4A2A;
    // A suit worn as a dress by a girl was given Garment::Suit by outfitOf. Here it becomes a
    // jacket over a skirt, with main copied to the accent so that both match.
    if (s.style == Style::Suit && s.type == ItemType::Dress && !art::isBoyish(m.kind))
      f.outfit.garment = Garment::TopSkirt, f.outfit.accent = f.outfit.main;
  }
  // teen, career and girl style:
  for (const Shown& s : shown) careerExtras(f, s);
  return f;
}

// The figure's own identity, whatever dresses it: its kind, skin, hair and face.
void keepIdentity(MiniFigure& f, const Member& m, bool kiss) {
  // Set again because a costume from legacyThumb may have been made for another kind.
  f.kind = m.kind;
  // A negative index means no tone was given; it is not looked up, and the skin stays 0.
  f.skin = m.skin >= 0 ? art::skinTone(m.skin) : 0;
  // For a person with a negative hair value neither branch applies, so the colour already in the
  // figure stays.
  if (m.hair >= 0) f.hairColour = m.hair;
  else if (art::isAnimal(m.kind)) f.hairColour = -1;  // its own (a pony's mane), as on the stage
  f.hairCut = m.cut;
  if (m.anime) f.face = FaceStyle::Anime;
  // Comes after the anime test so that a kiss closes the eyes of anime figures too.
  if (kiss) f.face = FaceStyle::Closed;
}

}  // namespace

// The index serves only legacyThumb; everything else is looked up by the theme id.
ThumbLook thumbLook(std::string_view themeId, int index) {
  ThumbLook out;
  out.cast = castOf(themeId).value_or(Cast::Girl);
  const ThemeLook& look = lookOf(themeId);
  out.setting = look.setting;
  out.variant = look.variant;
  out.leanIn = look.stance == Stance::Kiss;
  out.umbrella = hasProp(look, Prop::Umbrella);
  const std::vector<Member> cast = castOfTheme(themeId);
  // Needed even for a written look, since its motif fills in when the look names none.
  const LegacyThumb legacy = legacyThumb(themeId, index, out.cast);
  out.motif = look.motif != Motif::None ? look.motif : legacy.motif;
  // Asked for only when the look is written, and it may still come back empty; then the figures
  // fall back on the legacy costumes.
  const auto wardrobe = look.written ? wardrobeOf(themeId) : std::nullopt;
  std::vector<bool> used(legacy.figures.size(), false);
  // The costume the id's words give a figure of the member's sort: a boy's for a boy.
  auto legacyFor = [&](const Member& m) {
    // The first pass takes an unused costume of the same sort, the second any unused one. With
    // costumes girl, boy and a cast of boy, boy, the first boy takes the boy's costume and the
    // second, finding no other, the girl's.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t k = 0; k < legacy.figures.size(); ++k)
        if (!used[k] && (pass == 1 || art::isBoyish(legacy.figures[k].kind) == art::isBoyish(m.kind))) {
          used[k] = true;
          return legacy.figures[k];
        }
    // Once all costumes are used the last one is repeated; with none at all the figure is a
    // default one.
    return legacy.figures.empty() ? MiniFigure{} : legacy.figures.back();
  };
  // A larger cast is cut to its first two members, as the card has room for a pair.
  for (std::size_t i = 0; i < std::min<std::size_t>(cast.size(), 2); ++i) {
    MiniFigure f;
    // The member's place in the cast is also the figure number its wardrobe entries carry, so the
    // two orders must agree.
    if (wardrobe) f = dressed(cast[i], shownOn(*wardrobe, int(i)));
    else f = legacyFor(cast[i]);
    keepIdentity(f, cast[i], out.leanIn);
    // A kissing pair keeps its hands free for the embrace; an umbrella is held by the left one.
    if (out.leanIn) f.held = Held::None;
    // The left figure looks right (1) and the right one left (-1). A single figure keeps its
    // default.
    if (out.leanIn && cast.size() > 1) f.facing = i == 0 ? 1 : -1;  // faces turned to each other
    // Hand 1 is the left figure's inner one, so 0 for the left and 1 for the right are the outer
    // hands, and held things stay clear of the partner.
    if (cast.size() > 1) f.heldHand = i == 0 ? 0 : 1;
    out.figures.push_back(std::move(f));
  }
  if (out.umbrella && !out.figures.empty()) {
    // Has to follow the loop, which empties the hands of a kissing pair; it also replaces whatever
    // the left figure held.
    out.figures[0].held = Held::Umbrella;
    out.figures[0].heldHand = 1;
  }
  // Santa, weddings, best friends and mother and baby: the selfie stick, in the left friend's inner hand.
  if (hasProp(look, Prop::SelfieStick) && out.figures.size() > 1) {
    // Written last, so if a look has both props the stick takes the place of the umbrella in this
    // hand.
    out.figures[0].held = Held::SelfieStick;
    out.figures[0].heldHand = 1;
  }
  return out;
}

}  // namespace frk::artgen
