#pragma once
// What the thumbnails' figures wear and hold to show their theme at a glance: headwear, things in hand
// and extras (wings, a cape, glasses...), drawn on a MiniBody in reference units, a few parts each.

#include "platform/display/shape.h"
#include "tools/artgen/shell_mini_body.h"
#include "tools/artkit/colour.h"

namespace frk::artgen {

// clang-format off
enum class Hat {
  None, Tiara, Crown, Veil, PartyHat, Santa, Witch, Pirate, Cowboy, Nurse, Police, Beret, Beanie, SunHat, Straw,
  HardHat, TopHat, Detective, Pilot, Military, Feather, Nemes, FlowerCrown, Headscarf, Bow, Helmet, Montera,
  HairSticks, Cap, Headphones, Earmuffs, Pillbox, Riding, Fedora,
};
// clang-format on

enum class Held {
  None,
  Wand,
  Guitar,
  Mic,
  Bouquet,
  Bag,
  Umbrella,
  Magnifier,
  Sword,
  Balloon,
  Brush,
  Book,
  Ball,
  Rose,
  Phone,
  Fan,
  Briefcase,
  Tray,
  Shield,
  Basket,
  Heart,
  Trident,
  Shell,
  // teen, career and girl style:
  CrystalBall,
  Helmet,
  Hammer,
  Kit,
  SprayCan,
  // kids, animals and pets:
  Palette,
  Banana,
  Acorn,
  Honey,
  Bamboo,
  Pumpkin,
  // Santa, weddings, best friends and mother and baby:
  Gift,
  SelfieStick,  // held up from the hand, its phone above the head
};

enum class Extra {
  None,
  Wings,
  Cape,
  Glasses,
  Sunglasses,
  Mask,
  Scarf,
  Necklace,
  Tie,
  BowTie,
  Apron,
  Collar,
  Stethoscope,
  Belt,
  Bindi
};

// Parts behind the body (a veil's train, the back of a headdress).
void drawHatBehind(Shape& s, Hat hat, const MiniBody& b, art::Argb colour);
void drawHat(Shape& s, Hat hat, const MiniBody& b, art::Argb colour);
// In the hand `hand` (0: the viewer's left, 1: the right).
void drawHeld(Shape& s, Held held, const MiniBody& b, int hand, art::Argb colour);
// Extras have a part behind the body (wings, a cape), one over the clothes and one over the face.
void drawExtraBehind(Shape& s, Extra e, const MiniBody& b, art::Argb colour);
void drawExtraOnBody(Shape& s, Extra e, const MiniBody& b, art::Argb colour);
void drawExtraOnFace(Shape& s, Extra e, const MiniBody& b, art::Argb colour);

}  // namespace frk::artgen
