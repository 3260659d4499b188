// Settings by and under the water: a coral reef, a mermaid's lagoon, a shipwreck, the beach, the pool
// and the deck of a pirate ship.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;

// Spreads n bubbles without a random source, so the same arguments give the same picture. The fmod
// steps scatter x over 0.06 to 0.94 and y between y0 and y1, while the radius cycles through 3,
// 5.5 and 8. For i = 3, 1.11 wraps to 0.23, so x is 0.29.
void bubbles(Canvas& c, int n, double y0, double y1) {
  Path p;
  for (int i = 0; i < n; ++i)
    p.circle(c.x(0.06 + std::fmod(i * 0.37, 0.88)), c.y(y0 + std::fmod(i * 0.23, 1.0) * (y1 - y0)),
             c.px(3 + (i % 3) * 2.5));
  c.flat(p, withAlpha(kWhite, 0.25), withAlpha(kWhite, 0.7), 1.5);
}

// Three slanted beams start at 0.14, 0.42 and 0.70 of the width. Each widens from 0.07 at the top
// to 0.1 at its foot and drifts right, the last ending at 0.9, inside the frame.
void rays(Canvas& c) {
  std::vector<Path> ps;
  for (int i = 0; i < 3; ++i) {
    const double fx = 0.14 + i * 0.28;
    Path r;
    r.polygon({{c.x(fx), 0}, {c.x(fx + 0.07), 0}, {c.x(fx + 0.2), c.y(0.75)}, {c.x(fx + 0.1), c.y(0.75)}});
    ps.push_back(r);
  }
  c.flat(joined(ps), withAlpha(kWhite, 0.1));
}

// `at` holds fractions of the width and `top` is the tip's height as a fraction from the top, so a
// smaller value makes taller weed. The bends sit 35% and 70% of the way up from the fixed root at
// 0.95: with top 0.6 they fall at 0.8275 and 0.705.
void seaweed(Canvas& c, const std::vector<double>& at, double top, Argb colour) {
  Path weed;
  for (double fx : at)
    art::smoothOpen(weed, {{c.x(fx), c.y(0.95)},
                           {c.x(fx + 0.03), c.y(0.95 - (0.95 - top) * 0.35)},
                           {c.x(fx - 0.02), c.y(0.95 - (0.95 - top) * 0.7)},
                           {c.x(fx + 0.02), c.y(top)}});
  c.line(weed, colour, 6);
}

// The points are canvas fractions for the foot of each coral. Every offset and thickness scales
// with t on both axes, so changing `size` keeps the proportions. The side branches leave the trunk
// at 0.4t and 0.3t and end at 0.8t and 0.7t, below its tip.
void corals(Canvas& c, const std::vector<Point>& at, double size) {
  std::vector<Path> branches;
  for (Point p : at) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(size);
    branches.push_back(art::capsule({cx, gy}, {cx, gy - t}, t * 0.09, t * 0.07));
    branches.push_back(art::capsule({cx, gy - t * 0.4}, {cx - t * 0.35, gy - t * 0.8}, t * 0.07, t * 0.06));
    branches.push_back(art::capsule({cx, gy - t * 0.3}, {cx + t * 0.38, gy - t * 0.7}, t * 0.07, t * 0.06));
  }
  art::silhouette(c.s, branches, 0xFFFF7F8A, 0xFFC04A5A, c.px(1.5));
}

}  // namespace

void paintCoralReef(Canvas& c) {
  // The remainder keeps a non-negative variant within the four colours; variant 5 takes the second
  // one again.
  const Argb tops[] = {0xFF47C8EC, 0xFF5AD8E0, 0xFF4AB0F0, 0xFF6AC8D8};
  c.fillAll(tops[c.v % 4], 0xFF1E5EA8);
  rays(c);
  bubbles(c, 8, 0.08, 0.6);
  // Goes before the ground, whose heights of 0.84 to 0.9 lie above the weed's roots at 0.95, so
  // the sand covers them.
  seaweed(c, {0.08, 0.2, 0.82, 0.93}, 0.6, 0xFF3FB06A);
  c.ground({0.88, 0.84, 0.9, 0.86}, 0xFFF8DFA8, 0xFFE0B878);
  corals(c, {{0.14, 0.88}, {0.86, 0.9}}, 0.22);
  // A starfish and a clam with its pearl on the sand.
  c.flat(art::star(c.x(0.32), c.y(0.94), c.u(0.04), c.u(0.018), 5), 0xFFFF8A5A, 0xFFB04A2A, 1.2);
  // Position comes from canvas fractions but size from c.u, so the shell stays in proportion. A
  // quadratic curve rises only half as far as its control point, so the shell is 0.04 high, not
  // 0.08.
  Path clam;
  clam.moveTo(c.x(0.66) - c.u(0.05), c.y(0.93))
      .quadTo(c.x(0.66), c.y(0.93) - c.u(0.08), c.x(0.66) + c.u(0.05), c.y(0.93))
      .close();
  c.flat(clam, 0xFFC8B8FF, 0xFF7A6AAA, 1.2);
  // The radius equals the height of the centre above the shell's base, so the pearl rests on that
  // line and its top, at 0.03, stays under the shell's 0.04 crown.
  Path pearl;
  pearl.circle(c.x(0.66), c.y(0.93) - c.u(0.015), c.u(0.015));
  c.flat(pearl, kWhite);
}

void paintMermaidLagoon(Canvas& c) {
  c.fillAll3(0xFFFFB8C8, 0xFFFFE0C0, 0xFF8FE0F0);
  c.sun(0.3, 0.24, 0.1, 0xFFFFD08A);
  // The sea from the horizon down, rocks on either side, the sun's glints on the water.
  c.band(0.38, 1.0, vgrad(c.y(0.38), c.H, 0xFF5ED8E8, 0xFF2A8AC8));
  Path glints;
  // Each glint starts 0.01 further left and is 0.03 wider than the one above, which keeps the
  // column centred near the sun's x of 0.3: the first centres on 0.3, the fifth on 0.32.
  for (int i = 0; i < 5; ++i)
    glints.roundRect(c.x(0.2 - i * 0.01), c.y(0.42 + i * 0.05), c.x(0.2 + i * 0.03), c.px(2.5), c.px(1.2));
  c.flat(glints, withAlpha(0xFFFFF0C0, 0.7));
  Path rocks;
  rocks.moveTo(0, c.y(0.56))
      .quadTo(c.x(0.1), c.y(0.4), c.x(0.24), c.y(0.5))
      .quadTo(c.x(0.3), c.y(0.62), c.x(0.26), c.y(0.72))
      .lineTo(0, c.y(0.74))
      .close();
  rocks.moveTo(c.W, c.y(0.5))
      .quadTo(c.x(0.86), c.y(0.36), c.x(0.74), c.y(0.48))
      .quadTo(c.x(0.7), c.y(0.6), c.x(0.76), c.y(0.7))
      .lineTo(c.W, c.y(0.72))
      .close();
  c.shaded(rocks, 0xFFA89AC0, 0xFF6A5A8A, 1.5);
  Path foam;
  // The ends at the canvas edges, 0.74 and 0.72, repeat the lower corners of the two rocks, so
  // move them together. The second moveTo keeps the two strokes from being joined across the
  // lagoon.
  foam.moveTo(0, c.y(0.74))
      .quadTo(c.x(0.14), c.y(0.72), c.x(0.28), c.y(0.73))
      .moveTo(c.x(0.72), c.y(0.71))
      .quadTo(c.x(0.86), c.y(0.7), c.W, c.y(0.72));
  c.line(foam, withAlpha(kWhite, 0.8), 4);
  bubbles(c, 5, 0.8, 0.98);
  c.flat(art::star(c.x(0.12), c.y(0.6), c.u(0.035), c.u(0.015), 5), 0xFFFF8A5A, 0xFFB04A2A, 1.2);
}

void paintShipwreck(Canvas& c) {
  c.fillAll(0xFF2A9AC8, 0xFF123A7A);
  rays(c);
  bubbles(c, 7, 0.06, 0.5);
  c.ground({0.86, 0.82, 0.88, 0.84}, 0xFFE8CFA0, 0xFFC8A878);
  // The sunken ship's hull and broken mast, and a treasure chest spilling gold.
  Path hull;
  hull.moveTo(c.x(0.54), c.y(0.62))
      .lineTo(c.x(1.0), c.y(0.56))
      .lineTo(c.x(1.0), c.y(0.84))
      .lineTo(c.x(0.62), c.y(0.84))
      .close();
  c.flat(hull, 0xFF6A4A3A, 0xFF3A2A1A, 2);
  Path planks;
  // Gives four lines, at 0.66, 0.71, 0.76 and 0.81, each rising 0.03 to the right to echo the tilt
  // of the hull's top edge.
  for (double f = 0.66; f < 0.84; f += 0.05) planks.moveTo(c.x(0.58), c.y(f)).lineTo(c.W, c.y(f - 0.03));
  c.line(planks, 0xFF4A3020, 1.5);
  Path mast;
  // At x 0.74 the hull's top edge is at about 0.594, so a foot at 0.6 starts just inside the hull.
  mast.moveTo(c.x(0.74), c.y(0.6)).lineTo(c.x(0.66), c.y(0.24));
  c.line(mast, 0xFF5A3A2A, 6);
  Path portholes;
  for (double f : {0.72, 0.86}) portholes.circle(c.x(f), c.y(0.7), c.u(0.025));
  c.flat(portholes, 0xFF2A5A7A, 0xFF3A2A1A, 1.5);
  Path chest;
  chest.rect(c.x(0.08), c.y(0.84), c.u(0.16), c.u(0.08));
  chest.moveTo(c.x(0.08), c.y(0.84))
      .quadTo(c.x(0.08) + c.u(0.08), c.y(0.84) - c.u(0.08), c.x(0.08) + c.u(0.16), c.y(0.84))
      .close();
  c.flat(chest, 0xFF9A6A3A, 0xFF5A3A1A, 1.5);
  Path coins;
  for (int i = 0; i < 5; ++i)
    coins.circle(c.x(0.1) + i * c.u(0.035), c.y(0.84) - c.u(0.02) - (i % 2) * c.u(0.015), c.u(0.015));
  c.flat(coins, 0xFFF2C040, 0xFFA08A2A, 1);
  // Unlike on the reef, the weed follows the sand here, so its roots show in front of it.
  seaweed(c, {0.3, 0.44}, 0.7, 0xFF3FB06A);
}

void paintBeach(Canvas& c) {
  // Variant 1 is the beach at sunset; the others by day.
  const bool sunset = c.v == 1;
  if (sunset) c.fillAll3(0xFF8A6AD0, 0xFFFF8FA8, 0xFFFFD08A);
  else c.fillAll(0xFF63C2FF, 0xFFCDEEFF);
  // Precedes the sea, so whatever part of the sunset disc, centred at 0.36, hangs below the
  // horizon at 0.4 is covered by the band.
  c.sun(sunset ? 0.5 : 0.2, sunset ? 0.36 : 0.12, sunset ? 0.12 : 0.08, sunset ? 0xFFFFB060 : art::pal::kSunshine);
  if (!sunset) c.clouds({{0.66, 0.16}}, 0.3);
  c.band(0.4, 0.6, vgrad(c.y(0.4), c.y(0.6), sunset ? 0xFFD070A0 : 0xFF2FA8E0, sunset ? 0xFFFFA8A0 : 0xFF8FDDF2));
  // The sand's heights run from 0.55 to 0.6 and the sea band reaches down to 0.6, so the two
  // overlap and no sky shows between them.
  c.ground({0.58, 0.55, 0.6, 0.57}, 0xFFFFE7B0, 0xFFF0C27A);
  Path foam;
  art::smoothOpen(foam, {{c.x(0.0), c.y(0.585)}, {c.x(0.3), c.y(0.56)}, {c.x(0.6), c.y(0.6)}, {c.x(1.0), c.y(0.575)}});
  c.line(foam, withAlpha(kWhite, 0.8), 3);
  c.palms({{0.9, 0.62}}, 0.5);
  // An umbrella stuck in the sand and a starfish.
  Path pole;
  pole.moveTo(c.x(0.12), c.y(0.74)).lineTo(c.x(0.16), c.y(0.48));
  c.line(pole, 0xFFFFFFFF, 3);
  Path canopy;
  // Follows the pole to hide its top: at x 0.16 the straight lower edge made by close() is at
  // 0.49, just below the pole's end at 0.48.
  canopy.moveTo(c.x(0.02), c.y(0.52)).quadTo(c.x(0.14), c.y(0.38), c.x(0.3), c.y(0.46)).close();
  c.flat(canopy, c.v % 2 ? 0xFF22B8B0 : 0xFFF0505A, 0xFF8A3A4A, 1.5);
  c.flat(art::star(c.x(0.7), c.y(0.88), c.u(0.04), c.u(0.018), 5), 0xFFFF8A5A, 0xFFB04A2A, 1.2);
}

void paintPool(Canvas& c) {
  c.fillAll(0xFF9AD8FF, 0xFFE6F6FF);
  c.sun(0.18, 0.12, 0.07);
  c.palms({{0.86, 0.44}}, 0.36);
  c.band(0.42, 0.48, Paint::solid(0xFFF4F0E8));
  c.band(0.48, 1.0, vgrad(c.y(0.48), c.H, 0xFF5ED0F0, 0xFF2A9AD8));
  Path ripples;
  for (int i = 0; i < 6; ++i) {
    // The wraps limit fx to below 0.88, so a ripple 0.1 wide ends inside the frame, and keep fy
    // from 0.56 to 0.92, below the water's edge at 0.48.
    const double fx = 0.08 + std::fmod(i * 0.31, 0.8), fy = 0.56 + std::fmod(i * 0.13, 0.36);
    ripples.moveTo(c.x(fx), c.y(fy)).quadTo(c.x(fx + 0.05), c.y(fy - 0.015), c.x(fx + 0.1), c.y(fy));
  }
  c.line(ripples, withAlpha(kWhite, 0.75), 2.5);
  Path ladder;
  ladder.moveTo(c.x(0.08), c.y(0.34))
      .lineTo(c.x(0.08), c.y(0.62))
      .moveTo(c.x(0.16), c.y(0.34))
      .lineTo(c.x(0.16), c.y(0.62));
  ladder.moveTo(c.x(0.08), c.y(0.5))
      .lineTo(c.x(0.16), c.y(0.5))
      .moveTo(c.x(0.08), c.y(0.58))
      .lineTo(c.x(0.16), c.y(0.58));
  c.line(ladder, 0xFFCFD8E3, 3);
  Path ring;
  ring.circle(c.x(0.78), c.y(0.76), c.u(0.07));
  // Starts at the arc's own angle 0, so no spoke is drawn from the outer circle. The negative full
  // turn winds the inner circle backwards, which under a winding fill cuts a hole if the outer one
  // runs forwards.
  ring.moveTo(c.x(0.78) + c.u(0.035), c.y(0.76));
  art::arcTo(ring, c.x(0.78), c.y(0.76), c.u(0.035), c.u(0.035), 0, -2 * M_PI, true);
  c.flat(ring, 0xFFFF6FA8, 0xFFA03A6A, 1.2);
}

void paintPirateShip(Canvas& c) {
  c.fillAll(0xFF7CC8FF, 0xFFD8F0FF);
  c.clouds({{0.2, 0.1}}, 0.24);
  // The sea beyond the rail, the mast with its sail and the skull flag, the deck's planks below.
  c.band(0.44, 0.56, vgrad(c.y(0.44), c.y(0.56), 0xFF2FA8E0, 0xFF5AC8F0));
  Path mast;
  mast.rect(c.x(0.82) - c.u(0.02), c.y(0.04), c.u(0.04), c.y(0.56));
  c.flat(mast, 0xFF8A5A3A, 0xFF5A3A2A, 1.5);
  Path sail;
  // The right edge lies on the mast's centre line, so the sail, drawn later, covers the mast's
  // left half.
  sail.moveTo(c.x(0.64), c.y(0.1))
      .quadTo(c.x(0.6), c.y(0.26), c.x(0.66), c.y(0.42))
      .lineTo(c.x(0.82), c.y(0.4))
      .lineTo(c.x(0.82), c.y(0.1))
      .close();
  c.flat(sail, 0xFFF4ECDC, 0xFFB0A08A, 1.5);
  Path flag;
  flag.rect(c.x(0.82), c.y(0.04), c.u(0.12), c.u(0.07));
  c.flat(flag, 0xFF2E2A36);
  Path skull;
  skull.circle(c.x(0.82) + c.u(0.06), c.y(0.04) + c.u(0.032), c.u(0.018));
  c.flat(skull, kWhite);
  Path rail;
  rail.rect(0, c.y(0.55), c.W, c.y(0.03));
  // Posts run from 0.58, the rail's lower edge, to 0.66, where the floor begins; changing one of
  // these heights means changing the others.
  for (double f = 0.02; f < 1.0; f += 0.08) rail.rect(c.x(f), c.y(0.58), c.u(0.025), c.y(0.08));
  c.flat(rail, 0xFFB07A50, 0xFF6A4A2A, 1.2);
  c.floor(0.66, 0xFFC8905A, 0xFFA06A3A);
  Path planks;
  for (double f = 0.72; f < 1.0; f += 0.07) planks.moveTo(0, c.y(f)).lineTo(c.W, c.y(f));
  c.line(planks, 0xFF7A4A2A, 1.5);
  c.box(c.x(0.04), c.y(0.74), c.u(0.12), c.u(0.15), c.px(8), 0xFFB07A50, 0xFF5A3A2A, 1.5);
  Path hoops;
  hoops.moveTo(c.x(0.04), c.y(0.74) + c.u(0.04)).lineTo(c.x(0.04) + c.u(0.12), c.y(0.74) + c.u(0.04));
  hoops.moveTo(c.x(0.04), c.y(0.74) + c.u(0.11)).lineTo(c.x(0.04) + c.u(0.12), c.y(0.74) + c.u(0.11));
  c.line(hoops, 0xFF4A4A5A, 2.5);
}

}  // namespace frk::artgen::backdrop
