#pragma once
// Small emblems of a theme drawn over its thumbnail (a pumpkin, a shell, a music note...), and of the
// promoted apps' banners and icons. Each fits a box `size` wide centred on a point, in two to six parts.

#include "platform/display/shape.h"

namespace frk::artgen {

// clang-format off
enum class Motif {
  None, Heart, Hearts, Star, Sparkles, Balloons, Cake, Bag, Shell, Umbrella, Candle, Crown, Fan, Book, Note, Flower,
  Butterfly, Rings, Snowflake, Bolt, Anchor, Horseshoe, Badge, Briefcase, Palette, Ball, Pumpkin, Magnifier,
  Carrot, Apple, Banana, Acorn, Honey, Peanut, Fish, Bone, Bamboo, Mic, Gift, Strawberry, Cross, Sword, Rose,
  Plane, Camera, Lotus, Lamp, Feather, Cone, CrystalBall, Cup, Record, Phone, Lantern, SwimRing, Bat, Tree, Paw,
  Sunglasses, Lips, Bell, Yarn, Bow, Hanger, Cupcake, IceCream, Lipstick, Bottle, NailPolish, Comb, Castle, Starfish,
};
// clang-format on

void drawMotif(Shape& s, Motif m, double cx, double cy, double size);

}  // namespace frk::artgen
