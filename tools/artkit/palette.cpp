/*
 * Turns plain integers into colours and colour schemes. Lookups wrap round fixed tables, so any
 * index gives a colour, and the same seed and index give the same scheme each time. Reordering a
 * table therefore recolours existing art.
 */
#include "tools/artkit/palette.h"

namespace frk::art {

namespace {
constexpr Argb kCheerful[kCheerfulCount] = {pal::kPink,  pal::kSky,    pal::kSunshine, pal::kMint, pal::kLavender,
                                            pal::kCoral, pal::kTeal,   pal::kMagenta,  pal::kLime, pal::kRoyal,
                                            pal::kPeach, pal::kPurple, pal::kRed,      pal::kAqua};
constexpr Argb kSkin[kSkinToneCount] = {0xFFFFE0CC, 0xFFF9D0B4, 0xFFF1BC96, 0xFFE0A77E,
                                        0xFFC98A5E, 0xFFA86B45, 0xFF875236, 0xFF643B26};
constexpr Argb kHair[kHairColourCount] = {0xFFF4CB6B, 0xFF8A5330, 0xFF3B2A33, 0xFFC0562E, 0xFFFFB3A0,
                                          0xFFF2EEE0, 0xFFFF7EB9, 0xFFB59CFF, 0xFF5FA8FF, 0xFF6BD8B0,
                                          0xFFD99A4E, 0xFF5C3A2A, 0xFFE04B5A, 0xFF9C6B4E};

int wrap(int i, std::size_t n) {
  const int m = int(n);
  // The remainder of a negative number is negative in C++, hence the second step: -1 of 14 becomes
  // 13, the last entry.
  return ((i % m) + m) % m;
}
}  // namespace

Argb cheerful(int i) { return kCheerful[wrap(i, kCheerfulCount)]; }
Argb skinTone(int i) { return kSkin[wrap(i, kSkinToneCount)]; }
Argb hairColour(int i) { return kHair[wrap(i, kHairColourCount)]; }

Scheme schemeOf(Argb main, Argb accent) {
  Scheme s;
  s.main = main;
  s.light = lighter(main, 0.45);
  s.dark = darker(main, 0.22);
  s.accent = accent;
  s.ink = mix(darker(main, 0.55), pal::kInk, 0.5);
  return s;
}

Scheme itemScheme(int seed, int index) {
  // Seed 1 with index 1 gives k = 5, so coral is the main colour and entry 10, peach, the accent
  // before lightening.
  const int k = index - 1 + seed * 5;
  // The accent sits far round the palette, lightened so trims read as trims.
  return schemeOf(cheerful(k), lighter(cheerful(k + 5), 0.35));
}

Scheme hairScheme(int seed, int index) {
  const Argb main = hairColour(index - 1 + seed);
  return schemeOf(main, cheerful(index + 1));
}

}  // namespace frk::art
