// Settings in the limelight: a rock concert, a disco party, a pop star's stage and the red carpet.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

// The top byte is the alpha, so this white is opaque; translucent uses pass it through withAlpha.
constexpr Argb kWhite = 0xFFFFFFFF;

// The stacks mirror each other: one spans x 0.02 to 0.16, the other 0.84 to 0.98. In each, the
// small box ends at y 0.5, where the large one starts.
void speakers(Canvas& c) {
  Path boxes;
  for (double f : {0.02, 0.84})
    boxes.roundRect(c.x(f), c.y(0.5), c.x(0.14), c.y(0.2), c.px(4))
        .roundRect(c.x(f), c.y(0.36), c.x(0.14), c.y(0.14), c.px(4));
  c.flat(boxes, 0xFF2E2A36, 0xFF5A5A6A, 1.5);
  Path cones;
  // The cones sit at the middle of their boxes, so they must move with them: 0.02 + 0.14 / 2 =
  // 0.09 across, with 0.6 halfway down the large box and 0.43 halfway down the small one.
  for (double f : {0.09, 0.91}) cones.circle(c.x(f), c.y(0.6), c.u(0.04)).circle(c.x(f), c.y(0.43), c.u(0.03));
  c.flat(cones, 0xFF5A5A6A, 0xFF8A8A9A, 1.2);
}

// Heads, shoulders and raised arms share one colour and have no outline, so the overlapping pieces
// merge into a single silhouette.
void crowd(Canvas& c, Argb colour) {
  Path heads;
  for (int i = 0; i < 14; ++i) {
    // Fourteen figures run from 0.02 to 0.02 + 13 * 0.073 = 0.969. Odd ones are lifted by
    // c.u(0.02), head and shoulders alike, so that the row isn't level.
    const double fx = 0.02 + i * 0.073;
    heads.circle(c.x(fx), c.y(0.93) - (i % 2) * c.u(0.02), c.u(0.04));
    heads.roundRect(c.x(fx) - c.u(0.05), c.y(0.95) - (i % 2) * c.u(0.02), c.u(0.1), c.u(0.1), c.px(8));
  }
  c.flat(heads, colour);
  Path hands;
  for (double f : {0.12, 0.4, 0.66, 0.88}) hands.moveTo(c.x(f), c.y(0.9)).lineTo(c.x(f) + c.u(0.02), c.y(0.82));
  c.line(hands, colour, 6);
}

}  // namespace

// Painted from back to front. The floor follows the speakers because their large boxes end at 0.7,
// a little below the floor's edge at 0.68, and the crowd follows the floor so that it stands
// before the stage. An odd c.v gives a reddish hall with warm beams, an even one a blue hall with
// cold beams.
void paintRockConcert(Canvas& c) {
  c.fillAll(c.v % 2 ? 0xFF3A1A2A : 0xFF1A1A3A, 0xFF5A2A5A);
  c.spotlights(3, withAlpha(c.v % 2 ? 0xFFFFA0A0 : 0xFFA0E0FF, 0.2));
  // A lighting rig, stacks of speakers, a drum kit behind and the crowd's hands in front.
  Path rig;
  rig.rect(0, c.y(0.04), c.W, c.px(6));
  c.flat(rig, 0xFF5A5A6A);
  Path lamps;
  // Lamp centres go from 0.08 to 0.93 in steps of 0.17. Their tops share y 0.04 with the bar, so
  // they hang from it.
  for (int i = 0; i < 6; ++i)
    lamps.roundRect(c.x(0.08 + i * 0.17) - c.u(0.025), c.y(0.04), c.u(0.05), c.u(0.04), c.px(3));
  c.flat(lamps, 0xFF8A8A9A, 0xFF2E2A36, 1);
  speakers(c);
  Path drums;
  drums.ellipse(c.x(0.5), c.y(0.58), c.u(0.12), c.u(0.09))
      .ellipse(c.x(0.34), c.y(0.54), c.u(0.05), c.u(0.02))
      .ellipse(c.x(0.66), c.y(0.54), c.u(0.05), c.u(0.02));
  c.flat(drums, 0xFFE0303F, 0xFF2E2A36, 1.5);
  c.floor(0.68, 0xFF3A3A4A, 0xFF1E1E2A);
  // Shares its centre with the big drum and so reads as the emblem on its skin; move both
  // together.
  c.flat(art::star(c.x(0.5), c.y(0.58), c.u(0.05), c.u(0.02), 5), 0xFFF2C040);
  crowd(c, 0xFF140F20);
  c.twinkles(6, 0.1, 0.4, withAlpha(kWhite, 0.8));
}

void paintDiscoParty(Canvas& c) {
  const Argb floors[] = {0xFFE0459B, 0xFF8E52D6, 0xFF22B8B0, 0xFFF5C542, 0xFF4C6FE8};
  c.fillAll(0xFF2A1A4A, 0xFF6A2A7A);
  // The mirror ball and its sparkles, confetti, a glowing chequered dance floor.
  Path cord;
  cord.moveTo(c.x(0.5), 0).lineTo(c.x(0.5), c.y(0.08));
  c.line(cord, 0xFF8A8A9A, 2);
  Path ball;
  // The centre lies one radius below y 0.08, so the top of the ball touches the end of the cord.
  ball.circle(c.x(0.5), c.y(0.08) + c.u(0.08), c.u(0.08));
  // The glow is centred a little left of and above the ball's own centre, which makes the light
  // seem to fall from the upper left.
  c.painted(ball, art::glow(0xFFCFD8E3, c.x(0.48), c.y(0.08) + c.u(0.06), c.u(0.09)));
  Path facets;
  for (int k = -2; k <= 2; ++k)
    facets.moveTo(c.x(0.5) - c.u(0.08), c.y(0.08) + c.u(0.08) + k * c.u(0.028))
        .lineTo(c.x(0.5) + c.u(0.08), c.y(0.08) + c.u(0.08) + k * c.u(0.028));
  c.line(facets, withAlpha(0xFF8A8A9A, 0.6), 1);
  c.spotlights(4, withAlpha(0xFFFFE0F8, 0.12));
  // One bucket for each colour, so fifteen pieces need three fills instead of fifteen.
  std::vector<Path> confetti[3];
  // The remainders scatter the pieces without a random source, so each run gives the same picture.
  // Piece 3 has 0.939 mod 0.92 = 0.019 and lands at x 0.059; its y is 0.2 + 0.531 mod 0.45 =
  // 0.281.
  for (int i = 0; i < 15; ++i)
    confetti[i % 3].push_back(
        Path().rect(c.x(0.04 + std::fmod(i * 0.313, 0.92)), c.y(0.2 + std::fmod(i * 0.177, 0.45)), c.px(6), c.px(3)));
  for (int k = 0; k < 3; ++k) c.flat(joined(confetti[k]), art::cheerful(k * 5 + 2));
  c.floor(0.7, 0xFF3A2A5A, 0xFF2A1A3A);
  std::vector<Path> tiles[2];
  // Eight tiles of 0.125 fill the width and five rows of 0.06 reach from 0.7 to 1.0. The parity of
  // row + i sends neighbours to different buckets, which makes the chequer.
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 8; ++i)
      tiles[(row + i) % 2].push_back(Path().rect(c.x(i * 0.125), c.y(0.7 + row * 0.06), c.x(0.125), c.y(0.06)));
  // The second index is two places further on in a list of five, so the two tile colours differ
  // whatever c.v is: 4 takes entries 4 and 1. The alphas let the floor underneath show through.
  c.flat(joined(tiles[0]), withAlpha(floors[c.v % 5], 0.6));
  c.flat(joined(tiles[1]), withAlpha(floors[(c.v + 2) % 5], 0.4));
  c.twinkles(8, 0.16, 0.6, withAlpha(kWhite, 0.85));
}

void paintPopStage(Canvas& c) {
  c.fillAll(0xFFFF5AB0, 0xFF7A2AA8);
  // A big star-shaped screen, neon rings, a catwalk running out to the crowd.
  c.spotlights(5, withAlpha(0xFFFFFFFF, 0.12));
  c.flat(art::star(c.x(0.5), c.y(0.2), c.u(0.2), c.u(0.09), 5), withAlpha(0xFFFFE07A, 0.85), 0xFFFFFFFF, 3);
  Path rings;
  rings.circle(c.x(0.14), c.y(0.3), c.u(0.08)).circle(c.x(0.86), c.y(0.3), c.u(0.08));
  c.line(rings, 0xFF8AF0FF, 5);
  Path notes;
  // Each stem starts c.u(0.018) right of the centre, inside the head's radius of 0.025, so head
  // and stem join into one note.
  for (Point p : {Point{0.2, 0.52}, Point{0.82, 0.5}}) {
    notes.circle(c.x(p.x), c.y(p.y), c.u(0.025));
    notes.rect(c.x(p.x) + c.u(0.018), c.y(p.y) - c.u(0.1), c.u(0.012), c.u(0.1));
  }
  c.flat(notes, kWhite);
  c.floor(0.66, 0xFF5A2A8A, 0xFF3A1A5A);
  Path catwalk;
  catwalk.moveTo(c.x(0.36), c.y(0.66))
      .lineTo(c.x(0.64), c.y(0.66))
      .lineTo(c.x(0.74), c.H)
      .lineTo(c.x(0.26), c.H)
      .close();
  c.flat(catwalk, 0xFFE8D8F8, 0xFFB8A0D8, 1.5);
  Path bulbs;
  // The bulbs follow both edges of the catwalk, moving out by 0.1 as it does: i = 2 gives t = 0.4,
  // x 0.32 and 0.68, y 0.8. Dividing by 5.0 matters, since a whole-number division would leave t
  // at 0 until the last bulb.
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    bulbs.circle(c.x(0.36 - 0.1 * t), c.y(0.68 + 0.3 * t), c.u(0.012))
        .circle(c.x(0.64 + 0.1 * t), c.y(0.68 + 0.3 * t), c.u(0.012));
  }
  c.flat(bulbs, 0xFFFFF0A0);
}

void paintRedCarpet(Canvas& c) {
  c.fillAll(0xFF3A1A4A, 0xFF8A2A5A);
  // Camera flashes, velvet ropes on gold posts, the carpet running to the doors, a gold star.
  c.twinkles(10, 0.06, 0.5, withAlpha(kWhite, 0.9), 0.035);
  c.box(c.x(0.34), c.y(0.16), c.x(0.32), c.y(0.34), c.px(8), 0xFFF2C040, 0xFFA07A20, 2);
  Path glassDoors;
  glassDoors.rect(c.x(0.37), c.y(0.2), c.x(0.12), c.y(0.3)).rect(c.x(0.51), c.y(0.2), c.x(0.12), c.y(0.3));
  c.flat(glassDoors, 0xFFFFF0C8);
  c.floor(0.5, 0xFF4A2A5A, 0xFF2A1A3A);
  Path carpet;
  carpet.polygon({{c.x(0.38), c.y(0.5)}, {c.x(0.62), c.y(0.5)}, {c.x(0.86), c.H}, {c.x(0.14), c.H}});
  c.flat(carpet, 0xFFE0283A, 0xFFA01828, 1.5);
  Path posts;
  for (int i = 0; i < 3; ++i)
    for (double side : {-1.0, 1.0}) {
      // The carpet's half-width is 0.12 at the doors and grows by 0.24 towards the bottom; 0.14
      // keeps the posts 0.02 outside it. At t = 0.5 the left post stands at x 0.24, y 0.75, and
      // the carpet's edge is at 0.26.
      const double t = 0.2 + i * 0.3, fx = 0.5 + side * (0.14 + 0.24 * t), fy = 0.5 + 0.5 * t;
      posts.roundRect(c.x(fx) - c.u(0.012), c.y(fy) - c.u(0.12), c.u(0.024), c.u(0.12), c.px(3));
    }
  c.flat(posts, art::pal::kGold, darker(art::pal::kGold, 0.3), 1.2);
  Path ropes;
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 2; ++i) {
      // Each rope joins post i to post i + 1 on the same side, so this must repeat the posts'
      // formula: the first runs from t 0.2 to 0.5, the second from 0.5 to 0.8.
      const double t0 = 0.2 + i * 0.3, t1 = t0 + 0.3;
      const Point a = c.at(0.5 + side * (0.14 + 0.24 * t0), 0.5 + 0.5 * t0),
                  b = c.at(0.5 + side * (0.14 + 0.24 * t1), 0.5 + 0.5 * t1);
      // The ends are tied c.u(0.1) above the feet, just under the post tops at 0.12. The control
      // point at 0.04 pulls the middle down to 0.07, halfway between the two, which gives the sag.
      ropes.moveTo(a.x, a.y - c.u(0.1)).quadTo((a.x + b.x) / 2, (a.y + b.y) / 2 - c.u(0.04), b.x, b.y - c.u(0.1));
    }
  c.line(ropes, 0xFF8A1A4A, 4);
}

}  // namespace frk::artgen::backdrop
