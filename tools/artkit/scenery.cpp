/*
 * Paints a themed backdrop as one Shape inside a named clip. sceneryFor picks a kind from a
 * free-form word, and makeScenery paints that kind from back to front with small helpers for
 * clouds, trees, flowers, stars and windows. Big areas are fractions of the width and height,
 * while details use pixel sizes, often scaled by the width. Scatter comes from fixed arithmetic on
 * the loop index, not from random numbers, so equal arguments give the same picture.
 */
#include "tools/artkit/scenery.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/display/shape.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

// clang-format off
constexpr std::array<std::pair<Scenery, const char*>, 12> kNames = {{
    {Scenery::Room, "room"},     {Scenery::Beach, "beach"},   {Scenery::Forest, "forest"}, {Scenery::Sky, "sky"},
    {Scenery::Garden, "garden"}, {Scenery::Castle, "castle"}, {Scenery::Ocean, "ocean"},   {Scenery::Night, "night"},
    {Scenery::Snow, "snow"},     {Scenery::Party, "party"},   {Scenery::City, "city"},     {Scenery::Pattern, "pattern"},
}};
// clang-format on

// Words found in theme names and what they suggest.
constexpr std::array<std::pair<const char*, Scenery>, 40> kHints = {{
    {"room", Scenery::Room},      {"home", Scenery::Room},     {"bed", Scenery::Room},
    {"baby", Scenery::Room},      {"beach", Scenery::Beach},   {"summer", Scenery::Beach},
    {"bikini", Scenery::Beach},   {"surf", Scenery::Beach},    {"hawai", Scenery::Beach},
    {"forest", Scenery::Forest},  {"wood", Scenery::Forest},   {"jungle", Scenery::Forest},
    {"animal", Scenery::Forest},  {"monkey", Scenery::Forest}, {"squirrel", Scenery::Forest},
    {"bear", Scenery::Forest},    {"sky", Scenery::Sky},       {"fairy", Scenery::Sky},
    {"angel", Scenery::Sky},      {"garden", Scenery::Garden}, {"pet", Scenery::Garden},
    {"rabbit", Scenery::Garden},  {"farm", Scenery::Garden},   {"spring", Scenery::Garden},
    {"wedding", Scenery::Garden}, {"castle", Scenery::Castle}, {"princess", Scenery::Castle},
    {"queen", Scenery::Castle},   {"royal", Scenery::Castle},  {"sea", Scenery::Ocean},
    {"mermaid", Scenery::Ocean},  {"ocean", Scenery::Ocean},   {"night", Scenery::Night},
    {"vampire", Scenery::Night},  {"witch", Scenery::Night},   {"snow", Scenery::Snow},
    {"winter", Scenery::Snow},    {"party", Scenery::Party},   {"star", Scenery::Party},
    {"city", Scenery::City},
}};

// y0 and y1 are positions in the shape, not offsets within the painted area, so callers pass the
// area's own top and bottom.
Paint vertical(double y0, double y1, Argb top, Argb bottom) {
  return Paint::linear(0, y0, 0, y1, {{0.0, top}, {1.0, bottom}});
}

void rect(Shape& s, double x, double y, double w, double h, Paint p) {
  Path r;
  r.rect(x, y, w, h);
  painted(s, r, std::move(p));
}

// (x, y) is the centre of the left puff, not a corner. At k = 1 the cloud spans x - 40 to x + 137
// and y - 68 to y + 56.
void cloud(Shape& s, double x, double y, double k) {
  std::vector<Path> puffs;
  for (const auto& [dx, dy, r] : {std::array<double, 3>{0, 0, 40}, {45, -18, 50}, {95, 0, 42}, {50, 16, 40}}) {
    Path c;
    c.circle(x + dx * k, y + dy * k, r * k);
    puffs.push_back(c);
  }
  silhouette(s, puffs, 0xFFFFFFFF, 0x00000000, 0, false);
}

// ground is the y of the trunk's foot. At k = 1 the crown reaches from 80 to 310 above it and
// covers the upper part of the 140-high trunk, so the trunk has to be painted first.
void tree(Shape& s, double x, double ground, double k, Argb leaves) {
  Path trunk;
  trunk.roundRect(x - 16 * k, ground - 140 * k, 32 * k, 140 * k, 8 * k);
  flat(s, trunk, 0xFF9A6A4A, 0xFF6A4A3A, 3);
  std::vector<Path> crown;
  for (const auto& [dx, dy, r] : {std::array<double, 3>{0, -230, 80}, {-60, -170, 62}, {60, -170, 62}, {0, -150, 70}}) {
    Path c;
    c.circle(x + dx * k, ground + dy * k, r * k);
    crown.push_back(c);
  }
  silhouette(s, crown, leaves, darker(leaves, 0.35), 2.5);
}

void pine(Shape& s, double x, double ground, double k, Argb leaves, bool snowy) {
  Path trunk;
  trunk.rect(x - 10 * k, ground - 40 * k, 20 * k, 40 * k);
  flat(s, trunk, 0xFF8A5A3A);
  for (int i = 0; i < 3; ++i) {
    // w is a half-width. Tiers are 120 k high but only 70 k apart, so each one overlaps the tier
    // below by 50 k; the half-widths are 110, 82 and 54 and the tip ends 300 k above the ground.
    const double y = ground - 40 * k - i * 70 * k, w = (110 - i * 28) * k;
    Path t;
    t.polygon({{x - w, y}, {x + w, y}, {x, y - 120 * k}});
    flat(s, t, leaves, darker(leaves, 0.3), 2.5);
    if (snowy) {
      Path cap;
      cap.polygon({{x - w * 0.35, y - 80 * k}, {x + w * 0.35, y - 80 * k}, {x, y - 120 * k}});
      flat(s, cap, 0xFFFFFFFF);
    }
  }
}

void flowerBed(Shape& s, double w, double y, int n, int variant) {
  for (int i = 0; i < n; ++i) {
    // Each flower sits in the middle of its own n-th of the width, nudged by -10 to 9 across and 0
    // to 39 down so that the row looks planted by hand. Flower 1 moves by 37 % 20 - 10 = 7 and 53
    // % 40 = 13.
    const double x = w * (i + 0.5) / n + ((i * 37) % 20 - 10);
    const double yy = y + ((i * 53) % 40);
    Path stem;
    stem.moveTo(x, yy).lineTo(x, yy + 40);
    stroke(s, stem, 0xFF3E8A3A, 4);
    // Petal colours step by 3 through the palette, and variant shifts the whole run.
    for (const Path& p : petals(x, yy, 10, 5, 9, 7)) flat(s, p, cheerful(i * 3 + variant));
    Path c;
    c.circle(x, yy, 6);
    flat(s, c, pal::kSunshine);
  }
}

void stars(Shape& s, double w, double h, int n, Argb colour) {
  for (int i = 0; i < n; ++i) {
    // Kept clear of the edges, so the backdrop measures exactly its size.
    const double x = 24 + std::fmod(i * 137.5, w - 48), y = 24 + std::fmod(i * 91.3, h - 48);
    flat(s, star(x, y, 8 + (i % 3) * 4, 3 + (i % 3) * 1.5, 4), colour);
  }
}

void window(Shape& s, double x, double y, double w, double h) {
  Path frame;
  frame.roundRect(x - 12, y - 12, w + 24, h + 24, 16);
  flat(s, frame, 0xFFFFFFFF, 0xFFD7C3E6, 4);
  Path glass;
  glass.roundRect(x, y, w, h, 10);
  painted(s, glass, vertical(y, y + h, 0xFF8FD3FF, 0xFFD6F0FF));
  // At this scale the cloud spans about 0.1 w to 0.54 w of the glass. It goes in before the bars
  // so that they cross in front of it.
  cloud(s, x + w * 0.2, y + h * 0.3, w / 400);
  Path bars;
  bars.moveTo(x + w / 2, y).lineTo(x + w / 2, y + h).moveTo(x, y + h / 2).lineTo(x + w, y + h / 2);
  stroke(s, bars, 0xFFFFFFFF, 10);
  // Curtains gathered by a tie at two thirds of the way down, hanging over the frame's sides.
  Path rod;
  rod.roundRect(x - 70, y - 40, w + 140, 16, 8);
  flat(s, rod, 0xFFE0A0C0, 0xFFB07090, 3);
  // side mirrors one set of formulas: subtracting side * n moves towards the middle of the window
  // for either curtain, and adding it moves outwards.
  for (double side : {-1.0, 1.0}) {
    const double outer = side < 0 ? x - 64 : x + w + 64;
    const double inner = side < 0 ? x + w * 0.16 : x + w - w * 0.16;
    const double tieY = y + h * 0.66, tieX = outer - side * 34;
    Path curtain;
    curtain.moveTo(outer, y - 30).lineTo(inner, y - 30);
    // The inner edge swings in to the tie and flares out again below it. The hem hangs 50 below
    // the glass.
    curtain.quadTo(inner, tieY - h * 0.2, tieX - side * 6, tieY);
    curtain.quadTo(tieX + side * 30, tieY + h * 0.2, outer - side * 10, y + h + 50);
    curtain.lineTo(outer, y + h + 50).close();
    flat(s, curtain, 0xFFFF9CC2, 0xFFE0709A, 3);
    Path fold;
    fold.moveTo((outer + inner) / 2, y - 24).quadTo((outer + inner) / 2 - side * 10, tieY - h * 0.25, tieX, tieY - 6);
    stroke(s, fold, 0x66E0709A, 4);
    Path tie;
    tie.roundRect(tieX - 22, tieY - 8, 44, 16, 8);
    flat(s, tie, 0xFFFFD36B, 0xFFC09030, 2);
  }
}

}  // namespace

Scenery sceneryFor(std::string_view word) {
  std::string w;
  // std::tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // cast.
  for (char c : word) w.push_back(char(std::tolower(static_cast<unsigned char>(c))));
  // An exact scenery name wins over the hints, so "party" or "pattern" gives just that kind.
  for (const auto& [s, n] : kNames)
    if (w == n) return s;
  // Hints match anywhere in the word and the first in table order wins, so that order sets the
  // priority: "Winter Bear" gives Forest because "bear" stands before "winter", and "Carpet" gives
  // Garden through "pet". An empty word matches nothing and falls through to Pattern.
  for (const auto& [hint, s] : kHints)
    if (w.find(hint) != std::string::npos) return s;
  return Scenery::Pattern;
}

// The result points to a string literal, so it stays valid and must not be freed. A value outside
// the table reads as "pattern".
const char* sceneryName(Scenery s) {
  for (const auto& [k, n] : kNames)
    if (k == s) return n;
  return "pattern";
}

// variant changes colours only in Room, Forest, Garden and Pattern; the other kinds look the same
// for every value.
ClipPtr makeScenery(std::string name, Scenery kind, double w, double h, int variant) {
  auto clip = Clip::create(1);
  clip->setName(std::move(name));
  auto s = Shape::create();
  s->setName("scenery");
  // The floor line for Room and the bottom of the sky for Forest and Garden; the other kinds set
  // their own horizon.
  const double ground = h * 0.78;
  switch (kind) {
    case Scenery::Room: {
      // The palette has 14 colours and variant moves by 2, so wall colours repeat after 7
      // variants. The rug moves by 1 and repeats after 14.
      const Argb wall = cheerful(variant * 2 + 4);
      rect(*s, 0, 0, w, ground, vertical(0, ground, lighter(wall, 0.72), lighter(wall, 0.55)));
      // Six stripes fit, from 0.08 w to 0.88 w; the last one ends at 0.93 w.
      for (double x = w * 0.08; x < w; x += w * 0.16) {
        Path stripe;
        stripe.rect(x, 0, w * 0.05, ground);
        flat(*s, stripe, withAlpha(0xFFFFFFFF, 0.35));
      }
      window(*s, w * 0.25, h * 0.12, w * 0.5, h * 0.28);
      rect(*s, 0, ground, w, h - ground, vertical(ground, h, 0xFFE8C29A, 0xFFD2A276));
      Path rug;
      rug.ellipse(w / 2, ground + (h - ground) * 0.5, w * 0.42, (h - ground) * 0.3);
      flat(*s, rug, lighter(cheerful(variant + 1), 0.4), darker(cheerful(variant + 1), 0.1), 6);
      break;
    }
    case Scenery::Beach: {
      rect(*s, 0, 0, w, h * 0.55, vertical(0, h * 0.55, 0xFF6EC6FF, 0xFFCDEEFF));
      Path sun;
      sun.circle(w * 0.8, h * 0.12, w * 0.09);
      painted(*s, sun, glow(pal::kSunshine, w * 0.78, h * 0.1, w * 0.1));
      cloud(*s, w * 0.1, h * 0.14, w / 900);
      // The bands overlap to leave no gaps: the sky runs down to 0.55 h, the sea covers 0.5 h to
      // 0.7 h, and the sand's curved edge stays above 0.7 h.
      rect(*s, 0, h * 0.5, w, h * 0.2, vertical(h * 0.5, h * 0.7, 0xFF2FA8E0, 0xFF7FD8F0));
      Path sand;
      sand.moveTo(0, h * 0.66).quadTo(w * 0.5, h * 0.6, w, h * 0.68).lineTo(w, h).lineTo(0, h).close();
      painted(*s, sand, vertical(h * 0.6, h, 0xFFFFE2A8, 0xFFF2C77E));
      for (int i = 0; i < 3; ++i) {
        const double x = w * (0.15 + i * 0.35), y = h * (0.9 - (i % 2) * 0.05);
        flat(*s, star(x, y, 26, 12, 5), cheerful(i * 4 + 5), 0xFF8A5A3A, 3);
      }
      break;
    }
    case Scenery::Forest:
    // Both kinds share the sky, the hill and the front row of flowers; only the middle ground
    // differs.
    case Scenery::Garden: {
      rect(*s, 0, 0, w, ground, vertical(0, ground, 0xFF8FD3FF, 0xFFE4F6FF));
      cloud(*s, w * 0.12, h * 0.1, w / 900);
      cloud(*s, w * 0.62, h * 0.18, w / 1100);
      Path hill;
      hill.moveTo(0, h * 0.6).quadTo(w * 0.3, h * 0.48, w * 0.6, h * 0.6).quadTo(w * 0.85, h * 0.54, w, h * 0.58);
      hill.lineTo(w, h).lineTo(0, h).close();
      painted(*s, hill, vertical(h * 0.5, h, 0xFF9BE07A, 0xFF5FBF5A));
      if (kind == Scenery::Forest) {
        // The tree helpers work in pixels for a scene 1080 wide, and k scales them to the actual
        // width.
        const double k = w / 1080;
        tree(*s, w * 0.16, h * 0.68, k * 1.1, 0xFF5CB85C);
        tree(*s, w * 0.84, h * 0.66, k * 1.2, 0xFF4EA94E);
        pine(*s, w * 0.3, h * 0.62, k * 0.9, 0xFF3E9A5A, false);
        pine(*s, w * 0.72, h * 0.6, k, 0xFF3E9A5A, false);
      } else {
        Path fence;
        for (double x = 10; x < w; x += 60) fence.roundRect(x, h * 0.56, 36, h * 0.1, 10);
        flat(*s, fence, 0xFFFFFFFF, 0xFFCCB8D8, 3);
        Path rail;
        // Inset by 3 at both ends so that the outline stays within the scene's width.
        rail.rect(3, h * 0.6, w - 6, 16);
        flat(*s, rail, 0xFFFFFFFF, 0xFFCCB8D8, 3);
        flowerBed(*s, w, h * 0.7, 9, variant);
      }
      flowerBed(*s, w, h * 0.88, 7, variant + 3);
      break;
    }
    case Scenery::Sky: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFF7FC8FF, 0xFFFFD6EC));
      for (int i = 0; i < 6; ++i) {
        Path band;
        // With y pointing down, the sweep from pi to 2 pi is the upper half of the ellipse. Radii
        // shrink by 0.04 w per band against a stroke of 0.035 w, which leaves a thin gap between
        // colours at the sides.
        arcTo(band, w / 2, h * 0.55, w * (0.44 - i * 0.04), h * (0.36 - i * 0.03), M_PI, 2 * M_PI, false);
        stroke(*s, band, withAlpha(cheerful(i * 2 + 12), 0.6), w * 0.035);
      }
      // Painted after the rainbow, so that the first two clouds overlap its feet near 0.55 h.
      cloud(*s, w * 0.09, h * 0.62, w / 700);
      cloud(*s, w * 0.7, h * 0.58, w / 650);
      cloud(*s, w * 0.4, h * 0.15, w / 1000);
      cloud(*s, w * 0.2, h * 0.9, w / 500);
      cloud(*s, w * 0.65, h * 0.92, w / 520);
      break;
    }
    case Scenery::Castle: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFFB9A6FF, 0xFFFFD1E8));
      const double base = h * 0.66, k = w / 1080;
      Path wall;
      wall.rect(w * 0.15, base - 260 * k, w * 0.7, 260 * k);
      flat(*s, wall, 0xFFF4E8FF, 0xFFB49AD6, 4);
      // The towers stand at 0.12 w to 0.22 w and 0.78 w to 0.88 w, overlapping the ends of the
      // wall by 0.07 w each. Their roofs stick out 0.02 w on either side.
      for (double tx : {0.12, 0.78}) {
        Path tower;
        tower.rect(w * tx, base - 460 * k, w * 0.1, 460 * k);
        flat(*s, tower, 0xFFF4E8FF, 0xFFB49AD6, 4);
        Path roof;
        roof.polygon(
            {{w * (tx - 0.02), base - 460 * k}, {w * (tx + 0.12), base - 460 * k}, {w * (tx + 0.05), base - 620 * k}});
        flat(*s, roof, 0xFFFF7EB9, 0xFFC0508A, 4);
      }
      Path gate;
      gate.moveTo(w * 0.43, base)
          .lineTo(w * 0.43, base - 120 * k)
          .quadTo(w * 0.5, base - 190 * k, w * 0.57, base - 120 * k);
      gate.lineTo(w * 0.57, base).close();
      flat(*s, gate, 0xFFB49AD6);
      rect(*s, 0, base, w, h - base, vertical(base, h, 0xFFB5E8A0, 0xFF7CC66E));
      stars(*s, w, h * 0.4, 14, withAlpha(0xFFFFFFFF, 0.85));
      break;
    }
    case Scenery::Ocean: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFF3FC0E8, 0xFF1F5FA8));
      for (int i = 0; i < 4; ++i) {
        Path ray;
        const double x = w * (0.05 + i * 0.2);
        // Each ray widens from 0.06 w at the surface to 0.12 w at 0.7 h and leans to the right.
        ray.polygon({{x, 0}, {x + w * 0.06, 0}, {x + w * 0.2, h * 0.7}, {x + w * 0.08, h * 0.7}});
        flat(*s, ray, withAlpha(0xFFFFFFFF, 0.08));
      }
      for (int i = 0; i < 18; ++i) {
        Path b;
        // The margin of 30 holds the largest bubble, radius 23 plus half its stroke. w has to be
        // greater than 60 for the remainder to work.
        b.circle(30 + std::fmod(i * 173.0, w - 60), 30 + std::fmod(i * 311.0, h * 0.8), 8 + (i % 4) * 5);
        flat(*s, b, withAlpha(0xFFFFFFFF, 0.25), withAlpha(0xFFFFFFFF, 0.6), 3);
      }
      Path sand;
      sand.moveTo(0, h * 0.86).quadTo(w * 0.5, h * 0.8, w, h * 0.88).lineTo(w, h).lineTo(0, h).close();
      painted(*s, sand, vertical(h * 0.8, h, 0xFFF7DDA8, 0xFFE3BC7E));
      for (int i = 0; i < 6; ++i) {
        const double x = w * (0.05 + i * 0.18);
        Path weed;
        // The weed starts at 0.9 h, below the sand's edge, so it looks rooted in the sand.
        smoothOpen(weed, {{x, h * 0.9}, {x + 20, h * 0.8}, {x - 10, h * 0.72}, {x + 15, h * 0.62}});
        stroke(*s, weed, 0xFF3FAE6A, 16);
      }
      break;
    }
    case Scenery::Night: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFF1E1A4A, 0xFF5A3A8A));
      stars(*s, w, h * 0.7, 40, 0xFFFFF4B0);
      Path moon;
      arcTo(moon, w * 0.78, h * 0.14, w * 0.09, w * 0.09, -M_PI * 0.4, M_PI * 1.4, false);
      // This arc runs back the opposite way on a smaller circle, set up and to the right. connect
      // joins it to the first arc, so both form one outline.
      arcTo(moon, w * 0.82, h * 0.12, w * 0.075, w * 0.075, M_PI * 1.3, -M_PI * 0.3, true);
      flat(*s, moon.close(), 0xFFFFF0A0);
      Path hills;
      hills.moveTo(0, h * 0.8)
          .quadTo(w * 0.3, h * 0.72, w * 0.6, h * 0.8)
          .quadTo(w * 0.8, h * 0.76, w, h * 0.79)
          .lineTo(w, h)
          .lineTo(0, h)
          .close();
      // The hills stay below the stars, which are kept within the top 0.7 h.
      flat(*s, hills, 0xFF2E2A5E);
      break;
    }
    case Scenery::Snow: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFFAED8FF, 0xFFE8F4FF));
      const double k = w / 1080;
      pine(*s, w * 0.16, h * 0.74, k * 1.1, 0xFF2E8A5A, true);
      pine(*s, w * 0.84, h * 0.72, k * 1.3, 0xFF2E8A5A, true);
      Path snow;
      snow.moveTo(0, h * 0.72).quadTo(w * 0.5, h * 0.66, w, h * 0.74).lineTo(w, h).lineTo(0, h).close();
      // Painted after the pines, whose feet lie lower than the snow's edge at those places, so the
      // trunks look sunk in.
      flat(*s, snow, 0xFFFFFFFF);
      for (int i = 0; i < 40; ++i) {
        Path f;
        // Radii cycle through 5, 7, 9 and 11, all within the margin of 20.
        f.circle(20 + std::fmod(i * 157.0, w - 40), 20 + std::fmod(i * 263.0, h * 0.9), 5 + i % 4 * 2);
        flat(*s, f, withAlpha(0xFFFFFFFF, 0.9));
      }
      break;
    }
    case Scenery::Party: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFF7A2E8A, 0xFFE05AA0));
      for (double side : {0.0, 1.0}) {
        Path curtain;
        const double x = side * w;
        // Each curtain is 0.22 w wide at the top and narrows to nothing at the scene's edge at
        // 0.75 h.
        curtain.moveTo(x, 0)
            .lineTo(side ? w - w * 0.22 : w * 0.22, 0)
            .quadTo(side ? w - w * 0.1 : w * 0.1, h * 0.4, x, h * 0.75)
            .close();
        flat(*s, curtain, 0xFFD8283A);
      }
      for (int i = 0; i < 3; ++i) {
        Path beam;
        const double x = w * (0.25 + i * 0.25);
        beam.polygon({{x - 20, 0}, {x + 20, 0}, {x + 180 - i * 180, h * 0.9}, {x - 180 - i * 180 + 360, h * 0.9}});
        flat(*s, beam, withAlpha(0xFFFFF6C0, 0.12));
      }
      Path floor;
      floor.rect(0, h * 0.82, w, h * 0.18);
      painted(*s, floor, vertical(h * 0.82, h, 0xFF8A5AC0, 0xFF5A3A8A));
      stars(*s, w, h * 0.6, 20, withAlpha(0xFFFFFFFF, 0.8));
      break;
    }
    case Scenery::City: {
      rect(*s, 0, 0, w, h, vertical(0, h, 0xFFFFC3A0, 0xFFFFE8D6));
      for (int i = 0; i < 7; ++i) {
        // The first building starts at 4 and the last ends at w - 4, leaving room for the
        // outlines. The spacing is slightly less than bw, so neighbours overlap without gaps.
        // Heights run 0.30, 0.42, 0.54, 0.41, 0.53, 0.40 and 0.52 of h, which gives an uneven
        // skyline.
        const double bw = w * 0.15, bx = 4 + i * (w - 8 - bw) / 6, bh = h * (0.3 + ((i * 37) % 25) / 100.0);
        Path b;
        b.rect(bx, h * 0.78 - bh, bw, bh);
        flat(*s, b, lighter(cheerful(i * 5), 0.35), darker(cheerful(i * 5), 0.2), 3);
        // Window rows start above 0.74 h, and the street painted afterwards covers whatever
        // reaches past 0.78 h.
        for (double wy = h * 0.78 - bh + 30; wy < h * 0.74; wy += 60)
          for (double wx = bx + 20; wx < bx + bw - 30; wx += 44) {
            Path win;
            win.roundRect(wx, wy, 24, 30, 4);
            flat(*s, win, 0xFFFFF6C0);
          }
      }
      rect(*s, 0, h * 0.78, w, h * 0.22, vertical(h * 0.78, h, 0xFFB8B0C8, 0xFF8E86A8));
      break;
    }
    case Scenery::Pattern: {
      // Steps of 3 through 14 colours visit every colour before repeating.
      const Argb base = cheerful(variant * 3);
      rect(*s, 0, 0, w, h, vertical(0, h, lighter(base, 0.75), lighter(base, 0.55)));
      for (double y = 40; y < h - 30; y += 120)
        for (double x = (int(y / 120) % 2) * 60 + 40; x < w - 30; x += 120)
          flat(*s, heart(x, y, 40), withAlpha(0xFFFFFFFF, 0.55));
      break;
    }
  }
  clip->addChild(s);
  return clip;
}

}  // namespace frk::art
