#pragma once
// The stand-in art's colours: a cheerful palette, skin tones, hair and fur colours, and the per-index
// colour scheme that makes neighbouring items of one category differ at a glance.

#include <cstddef>

#include "tools/artkit/colour.h"

namespace frk::art {

namespace pal {
inline constexpr Argb kPink = 0xFFFF6FA8;
inline constexpr Argb kSky = 0xFF4FB3FF;
inline constexpr Argb kSunshine = 0xFFFFC93C;
inline constexpr Argb kMint = 0xFF3FD6A0;
inline constexpr Argb kLavender = 0xFFA98BFF;
inline constexpr Argb kCoral = 0xFFFF7F5C;
inline constexpr Argb kTeal = 0xFF22B8B0;
inline constexpr Argb kMagenta = 0xFFE0459B;
inline constexpr Argb kLime = 0xFF9BD84A;
inline constexpr Argb kRoyal = 0xFF4C6FE8;
inline constexpr Argb kPeach = 0xFFFFA96B;
inline constexpr Argb kPurple = 0xFF8E52D6;
inline constexpr Argb kRed = 0xFFF0505A;
inline constexpr Argb kAqua = 0xFF5ED8E8;

inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kCream = 0xFFFFF6E4;
inline constexpr Argb kGold = 0xFFF5C542;
inline constexpr Argb kSilver = 0xFFCFD8E3;
inline constexpr Argb kInk = 0xFF4A3048;  // the soft plum used for outlines and text
inline constexpr Argb kShadow = 0x40301838;
inline constexpr Argb kBlush = 0x66FF6F8F;
inline constexpr Argb kDenim = 0xFF3C6FD0;
}  // namespace pal

// The cheerful colours in an order where neighbours contrast (warm, cool, warm...).
inline constexpr std::size_t kCheerfulCount = 14;
Argb cheerful(int i);  // any integer; wraps around

// Human skin tones, light to deep; wraps around.
inline constexpr std::size_t kSkinToneCount = 8;
Argb skinTone(int i);
// Hair colours: natural ones first, then fun ones; wraps around.
inline constexpr std::size_t kHairColourCount = 14;
Argb hairColour(int i);

// A fill and its companions: the light and dark shades used for volume, an accent for trims and motifs,
// and the outline ink.
struct Scheme {
  Argb main = pal::kPink;
  Argb light = 0;
  Argb dark = 0;
  Argb accent = pal::kWhite;
  Argb ink = pal::kInk;
};
Scheme schemeOf(Argb main, Argb accent);
// Item number `index` (from 1) of a category: `seed` offsets the colour run so that the first items of
// different categories on one figure do not share a colour.
Scheme itemScheme(int seed, int index);
// Like itemScheme but with hair colours.
Scheme hairScheme(int seed, int index);

}  // namespace frk::art
