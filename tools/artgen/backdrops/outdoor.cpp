// Settings out of doors on land: meadows, gardens, farms, forests, parks, camps, hills and snow.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;

// Call it before any other drawing: fillAll covers the whole canvas. The clouds are part of it, so
// hills and trees drawn later pass in front of them.
void daySky(Canvas& c) {
  c.fillAll(0xFF8FD3FF, 0xFFE8F7FF);
  c.clouds({{0.2, 0.14}, {0.76, 0.22}}, 0.26);
}

// A mushroom with a spotted cap, standing at (fx, fy).
void toadstools(Canvas& c, const std::vector<Point>& at, double size) {
  // Parts are collected over all positions and drawn in three passes, stems, caps, then spots. A
  // cap therefore covers the top of its stem, and the spots end up on the caps. Where two
  // toadstools overlap, a cap also covers a neighbour's stem, whatever their order in the list.
  std::vector<Path> stems, caps, spots;
  for (Point p : at) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(size);
    Path stem;
    stem.roundRect(cx - t * 0.14, gy - t * 0.55, t * 0.28, t * 0.55, t * 0.08);
    stems.push_back(stem);
    Path cap;
    cap.moveTo(cx - t * 0.5, gy - t * 0.5)
        .cubicTo(cx - t * 0.5, gy - t * 1.1, cx + t * 0.5, gy - t * 1.1, cx + t * 0.5, gy - t * 0.5);
    cap.close();
    caps.push_back(cap);
    for (double dx : {-0.25, 0.05, 0.28}) {
      Path d;
      // The outer spots sit slightly higher than the one near the middle: dx = 0.05 gives a height
      // of 0.73 t, dx = -0.25 gives 0.77 t. The crown itself peaks at about 0.95 t, since the
      // curve stays below its control points at 1.1 t.
      d.circle(cx + t * dx, gy - t * (0.72 + std::abs(dx) * 0.2), t * 0.08);
      spots.push_back(d);
    }
  }
  c.flat(joined(stems), 0xFFFFF6E4, 0xFFC8B0A0, 1.2);
  c.shaded(joined(caps), 0xFFF0505A, 0xFFA02A3A, 1.2);
  c.flat(joined(spots), kWhite);
}

// Big flowers on tall stems.
void giantFlowers(Canvas& c, const std::vector<Point>& at, double size, int seed) {
  // The stems are strokes in canvas coordinates, one bowed curve from each foot to a point
  // c.u(size) above it. They are drawn before the heads so that the flowers cover the stem ends.
  Path stems;
  for (Point p : at)
    stems.moveTo(c.x(p.x), c.y(p.y))
        .quadTo(c.x(p.x) + c.u(size) * 0.1, c.y(p.y) - c.u(size) * 0.5, c.x(p.x), c.y(p.y) - c.u(size));
  c.line(stems, 0xFF3E9A4A, 4);
  std::vector<Point> heads;
  // c.flowers takes fractions, so the stem length has to be turned into a fraction of the height.
  // This matches c.u(size) as long as c.u scales by the shorter side. On a 600 by 1000 canvas a
  // size of 0.34 is 204 units, or 0.204 of the height, so a foot at 0.64 puts the head at 0.436.
  // Subtracting plain size would lift the head off its stem on a tall canvas.
  for (Point p : at) heads.push_back({p.x, p.y - size * std::min(c.W, c.H) / c.H});
  c.flowers(heads, size * 0.28, seed);
}

// (fx, fy) is the foot of the trunk and size sets the scale through c.u, so the tree keeps its
// proportions on any canvas shape. The outline climbs the left limb, dips through the fork, climbs
// the right limb and returns to the foot. The two blossom masses come last and cover the limb
// ends, which lie between 0.68 t and 0.74 t.
void blossomTree(Canvas& c, double fx, double fy, double size, Argb blossom) {
  const double cx = c.x(fx), gy = c.y(fy), t = c.u(size);
  Path trunk;
  trunk.moveTo(cx - t * 0.07, gy).quadTo(cx - t * 0.04, gy - t * 0.4, cx - t * 0.2, gy - t * 0.7);
  trunk.lineTo(cx - t * 0.1, gy - t * 0.72).quadTo(cx + t * 0.02, gy - t * 0.5, cx + t * 0.16, gy - t * 0.74);
  trunk.lineTo(cx + t * 0.22, gy - t * 0.68).quadTo(cx + t * 0.06, gy - t * 0.4, cx + t * 0.07, gy).close();
  c.flat(trunk, 0xFF8A5A4A, 0xFF5A3A2A, 1.2);
  c.shaded(joined({bushPath(cx - t * 0.22, gy - t * 0.82, t * 0.3, t * 0.22),
                   bushPath(cx + t * 0.2, gy - t * 0.86, t * 0.3, t * 0.24)}),
           blossom, darker(blossom, 0.25), 1.2);
}

void schoolBuilding(Canvas& c, Argb wall, Argb roof, bool lit) {
  // Both callers start their floor at 0.6 right after this call, so the foot of the walls must
  // stay equal to that value. The body and the door derive their heights from base and follow it;
  // the windows, tower and roofs are placed by fixed fractions and do not.
  const double base = 0.6;
  Path body;
  body.rect(c.x(0.06), c.y(0.34), c.x(0.88), c.y(base - 0.34));
  Path tower;
  tower.rect(c.x(0.42), c.y(0.2), c.x(0.16), c.y(0.16));
  c.flat(joined({body, tower}), wall, darker(wall, 0.3), 1.5);
  Path roofs;
  roofs.polygon({{c.x(0.4), c.y(0.2)}, {c.x(0.6), c.y(0.2)}, {c.x(0.5), c.y(0.12)}});
  // The eaves strip runs from 0.32 to 0.345 across the full front. It covers the place where the
  // tower, which reaches down to 0.36, overlaps the top of the body at 0.34.
  roofs.rect(c.x(0.04), c.y(0.32), c.x(0.92), c.y(0.025));
  c.flat(roofs, roof, darker(roof, 0.3), 1.5);
  Path clock;
  clock.circle(c.x(0.5), c.y(0.27), c.u(0.045));
  c.flat(clock, kWhite, 0xFF5A5A6A, 1.5);
  Path hands;
  hands.moveTo(c.x(0.5), c.y(0.27))
      .lineTo(c.x(0.5), c.y(0.27) - c.u(0.03))
      .moveTo(c.x(0.5), c.y(0.27))
      .lineTo(c.x(0.5) + c.u(0.022), c.y(0.27));
  c.line(hands, 0xFF3A3A4A, 1.5);
  std::vector<Path> windows;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 7; ++i) {
      // The door takes this place. Column 3 of the lower row would span 0.46 to 0.53 across and
      // start at 0.48, right where the door box (0.45 to 0.55, from 0.49) is drawn.
      if (i == 3 && row == 1) continue;
      Path w;
      w.roundRect(c.x(0.1 + i * 0.12), c.y(0.38 + row * 0.1), c.x(0.07), c.y(0.06), c.px(2));
      windows.push_back(w);
    }
  c.flat(joined(windows), lit ? 0xFFFFF2B0 : 0xFFBFE8FF, darker(wall, 0.35), 1);
  c.box(c.x(0.45), c.y(0.49), c.x(0.1), c.y(base - 0.49), c.px(3), 0xFF8A5A3A, 0xFF5A3A2A, 1.2);
}

}  // namespace

void paintFairyMeadow(Canvas& c) {
  const Argb tops[] = {0xFFFFD6F0, 0xFFD8E8FF, 0xFFE8FFE0, 0xFFFFF0C8, 0xFFE8DCFF};
  // c.v picks one of five sky tops, so c.v = 7 gives entry 2. The divisor must equal the number of
  // entries in tops. The same c.v feeds the flower seeds below, with different formulas so that
  // the two flower groups don't simply share one seed.
  c.fillAll(tops[c.v % 5], 0xFFE8FFF4);
  c.twinkles(8, 0.05, 0.45, withAlpha(kWhite, 0.95), 0.03);
  c.ground({0.64, 0.58, 0.62, 0.57}, 0xFFAEE58A, 0xFF6DC463);
  giantFlowers(c, {{0.1, 0.64}, {0.9, 0.62}}, 0.34, c.v * 3 + 1);
  toadstools(c, {{0.2, 0.82}, {0.82, 0.86}}, 0.12);
  c.flowers({{0.08, 0.9}, {0.35, 0.95}, {0.66, 0.93}, {0.94, 0.92}}, 0.03, c.v + 7);
}

void paintSpringMeadow(Canvas& c) {
  daySky(c);
  c.ground({0.62, 0.55, 0.6, 0.56}, 0xFFB8EC90, 0xFF74C860);
  // Odd variants get a white tree on the left and a pink one on the right; even variants get pink
  // and a paler pink. The two trees differ in colour in either case.
  blossomTree(c, 0.14, 0.66, 0.5, c.v % 2 ? 0xFFFFFFFF : 0xFFFFB8D4);
  blossomTree(c, 0.88, 0.64, 0.46, c.v % 2 ? 0xFFFFB8D4 : 0xFFFFD8E8);
  // Butterflies over the grass.
  std::vector<Path> wings;
  for (Point p : {Point{0.3, 0.42}, Point{0.72, 0.36}}) {
    const double cx = c.x(p.x), cy = c.y(p.y), r = c.u(0.03);
    // The wings are ellipses of half-width r centred r to either side of cx, so they just touch in
    // the middle, and that meeting point stands in for the body.
    wings.push_back(Path().ellipse(cx - r, cy, r, r * 0.8));
    wings.push_back(Path().ellipse(cx + r, cy, r, r * 0.8));
  }
  c.flat(joined(wings), 0xFFFFB03C, 0xFF8A5A2A, 1);
  c.flowers({{0.08, 0.86}, {0.26, 0.92}, {0.5, 0.97}, {0.74, 0.9}, {0.93, 0.85}}, 0.032, c.v * 2 + 1);
}

void paintPlayground(Canvas& c) {
  daySky(c);
  c.ground({0.62, 0.6, 0.63}, 0xFFAEE58A, 0xFF6DC463);
  // The sand fills the bottom fifth. c.H is the bottom edge, so the gradient ends exactly where
  // the band does, at 1.0.
  c.band(0.8, 1.0, vgrad(c.y(0.8), c.H, 0xFFF2D8A0, 0xFFE0BC7A));
  // A slide on the left, swings on the right.
  Path ladder;
  ladder.moveTo(c.x(0.06), c.y(0.66))
      .lineTo(c.x(0.1), c.y(0.36))
      .moveTo(c.x(0.14), c.y(0.66))
      .lineTo(c.x(0.16), c.y(0.36));
  for (double f = 0.42; f < 0.66; f += 0.06) ladder.moveTo(c.x(0.08), c.y(f)).lineTo(c.x(0.15), c.y(f));
  c.line(ladder, 0xFF4C6FE8, 3);
  Path slide;
  // The slide is a closed strip: down its left edge to the ground, a short step across at the
  // foot, then back up a second curve to the top. Both curves need similar control points, or the
  // strip would pinch or bulge halfway.
  slide.moveTo(c.x(0.13), c.y(0.36)).quadTo(c.x(0.2), c.y(0.5), c.x(0.32), c.y(0.66)).lineTo(c.x(0.35), c.y(0.64));
  slide.quadTo(c.x(0.24), c.y(0.48), c.x(0.17), c.y(0.34)).close();
  c.flat(slide, 0xFFFFC93C, 0xFFC09020, 1.5);
  Path frame;
  frame.moveTo(c.x(0.66), c.y(0.66))
      .lineTo(c.x(0.72), c.y(0.32))
      .lineTo(c.x(0.9), c.y(0.32))
      .lineTo(c.x(0.96), c.y(0.66));
  c.line(frame, 0xFFF0505A, 4);
  Path ropes;
  // The ropes start on the frame's top bar at 0.32 and end at 0.54, the top of the seat. The seat
  // spans 0.75 to 0.87, so the ropes at 0.77 and 0.85 meet it a little inside its ends.
  ropes.moveTo(c.x(0.77), c.y(0.32))
      .lineTo(c.x(0.77), c.y(0.54))
      .moveTo(c.x(0.85), c.y(0.32))
      .lineTo(c.x(0.85), c.y(0.54));
  c.line(ropes, 0xFF8A6A5A, 1.5);
  c.box(c.x(0.75), c.y(0.54), c.x(0.12), c.u(0.02), c.px(2), 0xFF3FD6A0, 0xFF2A8A6A, 1);
  Path ball;
  ball.circle(c.x(0.86), c.y(0.9), c.u(0.04));
  c.flat(ball, 0xFFFF6FA8, 0xFFA03A6A, 1.2);
}

void paintFarm(Canvas& c) {
  c.fillAll(0xFF8FD3FF, 0xFFE8F7FF);
  c.sun(0.15, 0.12, 0.07);
  c.ground({0.56, 0.52, 0.58}, 0xFFB8E68A, 0xFF7CC463);
  Path barn;
  barn.moveTo(c.x(0.6), c.y(0.6))
      .lineTo(c.x(0.6), c.y(0.4))
      .lineTo(c.x(0.75), c.y(0.3))
      .lineTo(c.x(0.9), c.y(0.4))
      .lineTo(c.x(0.9), c.y(0.6))
      .close();
  c.flat(barn, 0xFFE0484A, 0xFF9A2A30, 2);
  Path door;
  door.rect(c.x(0.7), c.y(0.48), c.x(0.1), c.y(0.12));
  c.flat(door, kWhite);
  Path cross;
  // The diagonals join the corners of the white door (0.7 to 0.8 across, 0.48 to 0.6 down) and are
  // stroked in the barn's own red. If the door moves, these eight numbers have to move with it.
  cross.moveTo(c.x(0.7), c.y(0.48)).lineTo(c.x(0.8), c.y(0.6)).moveTo(c.x(0.8), c.y(0.48)).lineTo(c.x(0.7), c.y(0.6));
  c.line(cross, 0xFFE0484A, 2.5);
  c.fence(0.54, 0.64, 0.02, 0.55, 0xFFF4E0C0);
  // Hay bales and a few carrots in a row.
  Path hay;
  hay.roundRect(c.x(0.06), c.y(0.8), c.u(0.14), c.u(0.08), c.px(5))
      .roundRect(c.x(0.84), c.y(0.84), c.u(0.12), c.u(0.07), c.px(5));
  c.flat(hay, 0xFFF2C85A, 0xFFB08A2A, 1.5);
}

void paintSavanna(Canvas& c) {
  c.fillAll3(0xFFFFC07A, 0xFFFFE0A8, 0xFFFFF0D0);
  c.sun(0.7, 0.2, 0.12, 0xFFFFE27A);
  c.ground({0.6, 0.56, 0.62, 0.58}, 0xFFE8D080, 0xFFC8A85A);
  // Flat-topped acacias.
  std::vector<Path> trunks, tops;
  for (Point p : {Point{0.14, 0.6}, Point{0.86, 0.58}}) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(0.4);
    Path tr;
    // One closed outline goes up the left limb, through the fork at 0.56 t, out along the right
    // limb and down again. The crown is an ellipse centred at 0.8 t with a half-height of 0.1 t,
    // so it reaches down to 0.7 t and covers the limb ends at 0.72 t to 0.74 t.
    tr.moveTo(cx - t * 0.03, gy)
        .lineTo(cx - t * 0.02, gy - t * 0.5)
        .lineTo(cx - t * 0.18, gy - t * 0.72)
        .lineTo(cx - t * 0.14, gy - t * 0.74);
    tr.lineTo(cx + t * 0.02, gy - t * 0.56)
        .lineTo(cx + t * 0.16, gy - t * 0.74)
        .lineTo(cx + t * 0.2, gy - t * 0.72)
        .lineTo(cx + t * 0.04, gy - t * 0.5);
    tr.lineTo(cx + t * 0.04, gy).close();
    trunks.push_back(tr);
    tops.push_back(Path().ellipse(cx, gy - t * 0.8, t * 0.42, t * 0.1));
  }
  c.flat(joined(trunks), 0xFF7A5A3A, 0xFF4A3A2A, 1.2);
  c.shaded(joined(tops), 0xFF7AA84A, 0xFF4A7A2A, 1.2);
  c.grass({{0.1, 0.88}, {0.3, 0.95}, {0.7, 0.92}, {0.92, 0.86}}, 0.05, 0xFFA88A3A);
}

void paintJungle(Canvas& c) {
  c.fillAll(0xFF7ACF8A, 0xFFC8F0B0);
  c.ground({0.7, 0.66, 0.72}, 0xFF5AAE4A, 0xFF3A8A3A);
  // Vines from the top and big leaves crowding the sides.
  Path vines;
  // The fmod term varies the vine lengths in a fixed way, adding less than 0.2 to a base of 0.3.
  // For f = 0.22, 1.54 leaves 0.14 after whole steps of 0.2, so that vine ends at 0.44. With no
  // random source involved, the picture is the same on every run.
  for (double f : {0.22, 0.4, 0.62, 0.8})
    vines.moveTo(c.x(f), 0).quadTo(c.x(f + 0.05), c.y(0.2), c.x(f - 0.01), c.y(0.3 + std::fmod(f * 7, 0.2)));
  c.line(vines, 0xFF3A7A3A, 3);
  std::vector<Path> leaves, dark;
  // The side leaves grow from the two edges with mirrored angles: a on the left, pi - a on the
  // right, with a going from 0.2 to 0.6 as i rises. The right ones start 0.06 lower, which breaks
  // the symmetry. The dark leaves hang from the top, tilted by up to 0.4 either way, and are drawn
  // first so that they stay behind.
  for (int i = 0; i < 5; ++i) {
    const double fy = 0.15 + i * 0.16;
    leaves.push_back(art::teardrop(c.x(0), c.y(fy), c.u(0.06), c.u(0.3), 0.2 + i * 0.1));
    leaves.push_back(art::teardrop(c.x(1), c.y(fy + 0.06), c.u(0.06), c.u(0.3), M_PI - 0.2 - i * 0.1));
    dark.push_back(art::teardrop(c.x(0.5 + (i - 2) * 0.2), c.y(0), c.u(0.05), c.u(0.18), M_PI / 2 + (i - 2) * 0.2));
  }
  c.flat(joined(dark), 0xFF2E7A3A);
  c.shaded(joined(leaves), 0xFF3FAE5A, 0xFF246A34, 1.5);
  // Bananas hanging in a bunch.
  Path bananas;
  for (int k = 0; k < 3; ++k)
    bananas.moveTo(c.x(0.78) + k * c.u(0.02), c.y(0.3))
        .quadTo(c.x(0.8) + k * c.u(0.025), c.y(0.36), c.x(0.76) + k * c.u(0.03), c.y(0.4));
  c.line(bananas, 0xFFFFD23C, 6);
}

void paintVegetableGarden(Canvas& c) {
  daySky(c);
  c.ground({0.56, 0.54, 0.57}, 0xFF9ADB7A, 0xFF6DB85A);
  c.fence(0.46, 0.58, 0.0, 1.0, 0xFFF4E0C0);
  // Rows of soil with carrot tops peeking out.
  std::vector<Path> soil, carrots, tops;
  for (int row = 0; row < 3; ++row) {
    const double fy = 0.7 + row * 0.1;
    soil.push_back(Path().roundRect(c.x(0.04), c.y(fy), c.x(0.92), c.u(0.05), c.px(6)));
    for (int i = 0; i < 6; ++i) {
      // The middle row is shifted by 0.06 so that the carrots don't stand in columns.
      const double fx = 0.1 + i * 0.16 + (row % 2) * 0.06;
      // Drops the last carrot of the shifted row: 0.1 + 0.8 + 0.06 = 0.96 is the very end of the
      // soil bed, so half of it would stick out. The other rows end at 0.9 and keep all six.
      if (fx > 0.94) continue;
      Path carrot;
      carrot.polygon({{c.x(fx) - c.u(0.02), c.y(fy) + c.u(0.012)},
                      {c.x(fx) + c.u(0.02), c.y(fy) + c.u(0.012)},
                      {c.x(fx), c.y(fy) + c.u(0.05)}});
      carrots.push_back(carrot);
      for (int k = -1; k <= 1; ++k)
        tops.push_back(art::teardrop(c.x(fx), c.y(fy) + c.u(0.01), c.u(0.01), c.u(0.05), -M_PI / 2 + k * 0.4));
    }
  }
  c.flat(joined(soil), 0xFF9A6A4A, 0xFF6A4A3A, 1);
  c.flat(joined(carrots), 0xFFFF8A2A);
  c.flat(joined(tops), 0xFF3FAE4A);
}

void paintAutumnForest(Canvas& c) {
  c.fillAll(0xFFFFD8A8, 0xFFFFF0DA);
  c.ground({0.64, 0.6, 0.66, 0.62}, 0xFFD8A858, 0xFFB07A3A);
  // The larger front pair and the smaller pair behind take different colours, and the parity of
  // c.v decides which pair gets the yellow-orange 0xFFF0A030.
  c.trees({{0.12, 0.64}, {0.88, 0.62}}, 0.46, c.v % 2 ? 0xFFE0702A : 0xFFF0A030);
  c.trees({{0.32, 0.6}, {0.68, 0.58}}, 0.3, c.v % 2 ? 0xFFF0A030 : 0xFFD8502A);
  // Falling leaves.
  std::vector<Path> leaves;
  // Multiplying i by a step and wrapping it with fmod scatters the leaves without a random source,
  // so the result never changes between runs. For i = 3, x is 0.08 + (1.11 - 0.84) = 0.35 and y is
  // 0.1 + (0.69 - 0.6) = 0.19. The leaves stay between 0.08 and 0.92 across and between 0.1 and
  // 0.7 down.
  for (int i = 0; i < 9; ++i)
    leaves.push_back(art::teardrop(c.x(0.08 + std::fmod(i * 0.37, 0.84)), c.y(0.1 + std::fmod(i * 0.23, 0.6)),
                                   c.u(0.012), c.u(0.035), i * 0.9));
  c.flat(joined(leaves), 0xFFE0602A);
  Path acorns;
  for (double f : {0.22, 0.78}) acorns.ellipse(c.x(f), c.y(0.9), c.u(0.025), c.u(0.03));
  c.flat(acorns, 0xFFB07A3A, 0xFF6A4A2A, 1.2);
}

void paintWoodland(Canvas& c) {
  c.fillAll(0xFFA8E0FF, 0xFFEAF8FF);
  c.ground({0.62, 0.58, 0.62, 0.6}, 0xFF8CD070, 0xFF4EA050);
  c.pines({{0.08, 0.62}, {0.94, 0.6}}, 0.5, 0xFF2F8F55);
  // A log cabin on the right, a beehive hanging from a branch on the left.
  Path cabin;
  cabin.rect(c.x(0.62), c.y(0.44), c.x(0.26), c.y(0.16));
  c.flat(cabin, 0xFFB07A50, 0xFF6A4A2A, 1.5);
  Path logs;
  for (double f = 0.47; f < 0.6; f += 0.03) logs.moveTo(c.x(0.62), c.y(f)).lineTo(c.x(0.88), c.y(f));
  c.line(logs, 0xFF7A5030, 1.2);
  Path roof;
  roof.polygon({{c.x(0.59), c.y(0.45)}, {c.x(0.91), c.y(0.45)}, {c.x(0.75), c.y(0.34)}});
  c.flat(roof, 0xFF8A3A2A, 0xFF5A2A1A, 1.5);
  Path branch;
  branch.moveTo(0, c.y(0.22)).quadTo(c.x(0.16), c.y(0.2), c.x(0.3), c.y(0.26));
  c.line(branch, 0xFF6A4A2A, 6);
  Path hive;
  // The hive is four stacked ellipses, wider in the middle: the half-widths are 0.042, 0.054,
  // 0.054 and 0.042. Each is 0.04 high but only 0.035 below the previous one, so they overlap and
  // leave no gaps.
  for (int k = 0; k < 4; ++k)
    hive.ellipse(c.x(0.22), c.y(0.3) + k * c.u(0.035), c.u(0.06 - std::abs(k - 1.5) * 0.012), c.u(0.02));
  c.flat(hive, 0xFFF2C040, 0xFFB08A2A, 1.2);
  Path honey;
  honey.ellipse(c.x(0.14), c.y(0.9), c.u(0.06), c.u(0.05));
  c.flat(honey, 0xFFF2A030, 0xFFA06A20, 1.5);
}

void paintBackyard(Canvas& c) {
  daySky(c);
  Path boards;
  // Boards 0.07 wide stand every 0.08, leaving a gap of 0.01 for the sky. The last one starts at
  // 0.96 and runs off the right edge, so the fence has no visible end. The ground is drawn
  // afterwards and covers the feet.
  for (double f = 0.0; f < 1.0; f += 0.08) boards.roundRect(c.x(f), c.y(0.38), c.x(0.07), c.y(0.26), c.px(3));
  c.flat(boards, 0xFFE0B07A, 0xFFA07A4A, 1.2);
  c.ground({0.64, 0.63, 0.65}, 0xFF9ADB7A, 0xFF5DB85A);
  // The doghouse with its bowl, a ball and a bone.
  Path house;
  house.rect(c.x(0.64), c.y(0.52), c.x(0.28), c.y(0.16));
  c.flat(house, 0xFFF4E0C0, 0xFFA07A50, 1.5);
  Path roof;
  roof.polygon({{c.x(0.6), c.y(0.53)}, {c.x(0.96), c.y(0.53)}, {c.x(0.78), c.y(0.42)}});
  c.flat(roof, 0xFFE0484A, 0xFF9A2A30, 1.5);
  Path door;
  door.moveTo(c.x(0.73), c.y(0.68))
      .lineTo(c.x(0.73), c.y(0.6))
      .quadTo(c.x(0.78), c.y(0.55), c.x(0.83), c.y(0.6))
      .lineTo(c.x(0.83), c.y(0.68))
      .close();
  c.flat(door, 0xFF5A3A2A);
  Path bowl;
  bowl.moveTo(c.x(0.08), c.y(0.86))
      .lineTo(c.x(0.22), c.y(0.86))
      .lineTo(c.x(0.2), c.y(0.9))
      .lineTo(c.x(0.1), c.y(0.9))
      .close();
  c.flat(bowl, 0xFF4C6FE8, 0xFF2A3A8A, 1.2);
  Path bone;
  bone.roundRect(c.x(0.82), c.y(0.9), c.u(0.1), c.u(0.025), c.px(4));
  bone.circle(c.x(0.82), c.y(0.9), c.u(0.018)).circle(c.x(0.82) + c.u(0.1), c.y(0.9) + c.u(0.025), c.u(0.018));
  c.flat(bone, kWhite, 0xFFB0A090, 1.2);
}

void paintStable(Canvas& c) {
  daySky(c);
  c.ground({0.6, 0.58, 0.6}, 0xFFB8E68A, 0xFF8CC870);
  // The stable: red boards and two half doors, a horseshoe over them.
  Path stable;
  stable.rect(c.x(0.04), c.y(0.3), c.x(0.92), c.y(0.32));
  c.flat(stable, 0xFFC85040, 0xFF8A2A2A, 1.5);
  Path roof;
  roof.polygon({{0, c.y(0.32)}, {c.x(1), c.y(0.32)}, {c.x(0.9), c.y(0.22)}, {c.x(0.1), c.y(0.22)}});
  c.flat(roof, 0xFF7A4A3A, 0xFF4A2A1A, 1.5);
  Path doors;
  // The doors end at 0.42 + 0.2 = 0.62, the same line as the foot of the wall, 0.3 + 0.32. Change
  // the two sums together.
  for (double f : {0.1, 0.7}) doors.rect(c.x(f), c.y(0.42), c.x(0.2), c.y(0.2));
  c.flat(doors, 0xFFF4E0C0, 0xFF8A5A3A, 1.5);
  Path shoe;
  // The arc covers 1.7 pi of the full turn; the missing 0.3 pi is the opening of the shoe.
  art::arcTo(shoe, c.x(0.5), c.y(0.36), c.u(0.04), c.u(0.045), M_PI * 0.15, M_PI * 1.85, false);
  c.line(shoe, 0xFFCFD8E3, 4);
  Path hay;
  hay.roundRect(c.x(0.04), c.y(0.8), c.u(0.16), c.u(0.09), c.px(6))
      .roundRect(c.x(0.82), c.y(0.82), c.u(0.14), c.u(0.08), c.px(6));
  c.flat(hay, 0xFFF2C85A, 0xFFB08A2A, 1.5);
  c.fence(0.66, 0.76, 0.0, 1.0, 0xFFF4E0C0);
}

void paintPasture(Canvas& c) {
  c.fillAll(0xFF7CC8FF, 0xFFE0F4FF);
  c.clouds({{0.26, 0.12}, {0.7, 0.2}}, 0.24);
  // The far hills go first. The second, darker ground starts lower and covers their foot, which
  // gives two layers of depth.
  c.ground({0.5, 0.44, 0.52, 0.46}, 0xFFA8E07A, 0xFF7CC863);
  c.ground({0.62, 0.6, 0.66, 0.62}, 0xFF8CD86A, 0xFF5DB85A);
  // A little barn far off and a bell on a post.
  Path barn;
  // Only the position of the barn is a fraction of the canvas; its size and gable use c.u, so it
  // is not stretched on a wide or tall canvas. The gable overhangs the 0.12 wall by 0.01 on both
  // sides.
  barn.rect(c.x(0.74), c.y(0.4), c.u(0.12), c.u(0.08));
  barn.polygon({{c.x(0.74) - c.u(0.01), c.y(0.4)},
                {c.x(0.74) + c.u(0.13), c.y(0.4)},
                {c.x(0.74) + c.u(0.06), c.y(0.4) - c.u(0.05)}});
  c.flat(barn, 0xFFE0484A, 0xFF9A2A30, 1.2);
  c.fence(0.6, 0.7, 0.0, 0.4, 0xFFF4E0C0);
  Path bell;
  bell.moveTo(c.x(0.88) - c.u(0.03), c.y(0.78))
      .quadTo(c.x(0.88), c.y(0.78) - c.u(0.08), c.x(0.88) + c.u(0.03), c.y(0.78))
      .close();
  c.flat(bell, 0xFFF2C040, 0xFFA08A2A, 1.2);
  c.flowers({{0.1, 0.86}, {0.3, 0.94}, {0.6, 0.9}, {0.9, 0.94}}, 0.028, c.v + 2);
}

void paintBambooForest(Canvas& c) {
  c.fillAll(0xFFD8F0C8, 0xFFF4FFE8);
  c.ground({0.72, 0.7, 0.74}, 0xFF9AD07A, 0xFF6AA85A);
  // Tall stalks in two shades, jointed, with leaves.
  std::vector<Path> near, far, joints, leaves;
  for (double f : {0.04, 0.12, 0.22, 0.78, 0.88, 0.96}) {
    // Picks the outermost stalks, at 0.04 and 0.96, as the near ones. They are drawn after the far
    // stalks, in a stronger green and with an outline.
    const bool front = f < 0.1 || f > 0.9;
    Path stalk;
    stalk.rect(c.x(f) - c.u(0.02), 0, c.u(0.04), c.y(0.74));
    (front ? near : far).push_back(stalk);
    // Joints fall at 0.1, 0.23, 0.36, 0.49 and 0.62. They are slightly wider than the stalk, 0.048
    // against 0.04, so they show as rings.
    for (double fy = 0.1; fy < 0.74; fy += 0.13)
      joints.push_back(Path().rect(c.x(f) - c.u(0.024), c.y(fy), c.u(0.048), c.px(3)));
    leaves.push_back(art::teardrop(c.x(f), c.y(0.2 + f * 0.3), c.u(0.012), c.u(0.08), f < 0.5 ? 0.4 : M_PI - 0.4));
  }
  c.flat(joined(far), 0xFF9AD07A);
  c.flat(joined(near), 0xFF5AAE4A, 0xFF3A7A3A, 1.2);
  c.flat(joined(joints), 0xFF3A7A3A);
  c.flat(joined(leaves), 0xFF4A9A3A);
  Path shoots;
  for (double f : {0.3, 0.7})
    shoots.polygon({{c.x(f) - c.u(0.02), c.y(0.9)}, {c.x(f) + c.u(0.02), c.y(0.9)}, {c.x(f), c.y(0.9) - c.u(0.07)}});
  c.flat(shoots, 0xFFC8E07A, 0xFF7A9A3A, 1.2);
}

void paintStrawberryField(Canvas& c) {
  daySky(c);
  c.sun(0.84, 0.1, 0.06);
  c.ground({0.58, 0.55, 0.6}, 0xFFA8E07A, 0xFF6DB85A);
  // Rows of plants with red berries, a basket at the end of a row.
  std::vector<Path> bushes, berries, seeds;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      const double fx = 0.08 + i * 0.21 + (row % 2) * 0.1, fy = 0.66 + row * 0.11;
      // In the shifted middle row the fifth bush would land at 0.08 + 0.84 + 0.1 = 1.02, off the
      // canvas, so it is left out. In the other rows it stands at 0.92.
      if (fx > 0.95) continue;
      bushes.push_back(bushPath(c.x(fx), c.y(fy), c.u(0.07), c.u(0.04)));
      // The step of 2 skips zero, giving one berry on either side of the bush. The seed dot shares
      // the berry's anchor point, so it moves with it.
      for (int k = -1; k <= 1; k += 2) {
        const double bx = c.x(fx) + k * c.u(0.035), by = c.y(fy) + c.u(0.03);
        berries.push_back(art::heart(bx, by, c.u(0.045)));
        seeds.push_back(Path().circle(bx, by, c.px(1.2)));
      }
    }
  c.shaded(joined(bushes), 0xFF4CB050, 0xFF2E7A34, 1);
  c.flat(joined(berries), 0xFFF0405A, 0xFFA02A3A, 1);
  c.flat(joined(seeds), 0xFFFFE07A);
}

void paintParkBench(Canvas& c) {
  c.fillAll(0xFFFFD0A8, 0xFFFFF0E0);
  c.ground({0.6, 0.58, 0.62}, 0xFFC8D870, 0xFF98B04A);
  c.band(0.76, 0.86, vgrad(c.y(0.76), c.y(0.86), 0xFFE8D0B0, 0xFFD8B890));
  c.trees({{0.1, 0.62}, {0.9, 0.6}}, 0.46, c.v % 2 ? 0xFFF09A30 : 0xFFE0702A);
  // The bench beside a lamp post.
  Path bench;
  // Back slats, legs and seat go into one path and are drawn in one call, so they share one colour
  // and outline. The legs end at 0.74, just above the path that starts at 0.76.
  bench.roundRect(c.x(0.26), c.y(0.58), c.x(0.48), c.u(0.03), c.px(3))
      .roundRect(c.x(0.26), c.y(0.62), c.x(0.48), c.u(0.03), c.px(3));
  bench.rect(c.x(0.3), c.y(0.64), c.u(0.02), c.y(0.1)).rect(c.x(0.68), c.y(0.64), c.u(0.02), c.y(0.1));
  bench.roundRect(c.x(0.25), c.y(0.66), c.x(0.5), c.u(0.03), c.px(3));
  c.flat(bench, 0xFFB07A50, 0xFF6A4A2A, 1.5);
  Path post;
  post.rect(c.x(0.82) - c.u(0.012), c.y(0.2), c.u(0.024), c.y(0.5));
  c.flat(post, 0xFF3A3A4A);
  Path lamp;
  lamp.circle(c.x(0.82), c.y(0.2), c.u(0.04));
  c.flat(lamp, 0xFFFFF0A0, 0xFF3A3A4A, 1.5);
  std::vector<Path> leaves;
  for (int i = 0; i < 6; ++i)
    leaves.push_back(art::teardrop(c.x(0.1 + i * 0.16), c.y(0.8 + (i % 2) * 0.04), c.u(0.01), c.u(0.03), i));
  c.flat(joined(leaves), 0xFFE0602A);
}

void paintCityPark(Canvas& c) {
  c.fillAll(0xFF9CD9FF, 0xFFEAF8FF);
  c.skyline({0.4, 0.34, 0.44, 0.38, 0.42}, 0.55, 0xFFC8D4E8, 0xFFB0BED8, false);
  c.ground({0.56, 0.54, 0.57}, 0xFFA8E07A, 0xFF6DC463);
  Path pond;
  pond.ellipse(c.x(0.5), c.y(0.7), c.x(0.34), c.y(0.06));
  c.flat(pond, 0xFF6EC6F0, 0xFF3A8AB8, 1.5);
  Path path;
  // The path runs off the bottom of the canvas: it starts and ends on c.H, and close() draws the
  // last edge along the bottom. Its highest point, 0.8, stays below the pond, whose lower rim is
  // at 0.7 + 0.06 = 0.76.
  path.moveTo(c.x(0.1), c.H)
      .quadTo(c.x(0.3), c.y(0.84), c.x(0.5), c.y(0.8))
      .quadTo(c.x(0.7), c.y(0.84), c.x(0.9), c.H)
      .close();
  c.flat(path, 0xFFF2E0C0, 0xFFD0B890, 1.2);
  c.trees({{0.1, 0.62}, {0.9, 0.6}}, 0.4, 0xFF5CB85C);
  Path duck;
  duck.ellipse(c.x(0.62), c.y(0.69), c.u(0.03), c.u(0.018))
      .circle(c.x(0.62) + c.u(0.025), c.y(0.69) - c.u(0.02), c.u(0.013));
  c.flat(duck, 0xFFFFE07A, 0xFFB0902A, 1);
}

void paintPrairie(Canvas& c) {
  c.fillAll3(0xFFFFB87A, 0xFFFFD8A0, 0xFFFFF0C8);
  Path hills;
  hills.moveTo(0, c.y(0.5))
      .lineTo(c.x(0.2), c.y(0.36))
      .lineTo(c.x(0.4), c.y(0.5))
      .lineTo(c.x(0.62), c.y(0.32))
      .lineTo(c.x(0.86), c.y(0.5))
      .lineTo(c.W, c.y(0.42))
      .lineTo(c.W, c.y(0.6))
      .lineTo(0, c.y(0.6))
      .close();
  c.flat(hills, 0xFFB08AA8);
  c.ground({0.58, 0.56, 0.6}, 0xFFD8C080, 0xFFB8985A);
  // Tipis with stripes and poles, a campfire between them.
  for (Point p : {Point{0.16, 0.66}, Point{0.84, 0.64}}) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(0.26);
    Path tipi;
    tipi.polygon({{cx - t * 0.5, gy}, {cx + t * 0.5, gy}, {cx, gy - t}});
    c.flat(tipi, 0xFFF4E0C0, 0xFF8A6A4A, 1.5);
    Path stripes;
    // The stripe ends follow the slope of the tent. At height h the half-width is 0.5 * (1 - h),
    // which is 0.375 at 0.25 and 0.25 at 0.5, so 0.38 and 0.26 just reach the edges. A stripe at
    // another height needs its width worked out again.
    stripes.moveTo(cx - t * 0.38, gy - t * 0.25)
        .lineTo(cx + t * 0.38, gy - t * 0.25)
        .moveTo(cx - t * 0.26, gy - t * 0.5)
        .lineTo(cx + t * 0.26, gy - t * 0.5);
    c.line(stripes, 0xFF22B8B0, 3);
    Path poles;
    poles.moveTo(cx, gy - t).lineTo(cx - t * 0.12, gy - t * 1.2).moveTo(cx, gy - t).lineTo(cx + t * 0.12, gy - t * 1.2);
    c.line(poles, 0xFF6A4A2A, 2);
  }
  Path fire;
  // The control point is 0.14 above the ground, but a quadratic curve reaches only half of that,
  // so the flame is 0.07 high.
  fire.moveTo(c.x(0.5) - c.u(0.04), c.y(0.9))
      .quadTo(c.x(0.5), c.y(0.9) - c.u(0.14), c.x(0.5) + c.u(0.04), c.y(0.9))
      .close();
  c.flat(fire, 0xFFFF8A2A, 0xFFC0401A, 1.2);
}

void paintRanch(Canvas& c) {
  c.fillAll(0xFF8FD0FF, 0xFFFFE8C8);
  c.sun(0.82, 0.14, 0.07);
  Path mesa;
  mesa.moveTo(c.x(0.02), c.y(0.54))
      .lineTo(c.x(0.08), c.y(0.38))
      .lineTo(c.x(0.3), c.y(0.38))
      .lineTo(c.x(0.36), c.y(0.54))
      .close();
  mesa.moveTo(c.x(0.6), c.y(0.54))
      .lineTo(c.x(0.66), c.y(0.42))
      .lineTo(c.x(0.92), c.y(0.42))
      .lineTo(c.x(0.98), c.y(0.54))
      .close();
  c.flat(mesa, 0xFFD8784A, 0xFFA04A2A, 1.2);
  c.ground({0.54, 0.52, 0.56}, 0xFFF2C880, 0xFFD8A058);
  c.fence(0.58, 0.68, 0.0, 1.0, 0xFFC89A6A);
  // A saguaro cactus on each side.
  std::vector<Path> cacti;
  for (Point p : {Point{0.12, 0.86}, Point{0.88, 0.84}}) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(0.22);
    // A cactus is a trunk and two arms, each arm made of an upright and a crosspiece back to the
    // trunk. The crosspiece lies close to the lower end of its upright so that the rounded ends
    // merge.
    cacti.push_back(art::capsule({cx, gy}, {cx, gy - t}, t * 0.1, t * 0.1));
    cacti.push_back(art::capsule({cx - t * 0.28, gy - t * 0.55}, {cx - t * 0.28, gy - t * 0.8}, t * 0.07, t * 0.07));
    cacti.push_back(art::capsule({cx - t * 0.28, gy - t * 0.5}, {cx, gy - t * 0.5}, t * 0.07, t * 0.07));
    cacti.push_back(art::capsule({cx + t * 0.26, gy - t * 0.4}, {cx + t * 0.26, gy - t * 0.66}, t * 0.07, t * 0.07));
    cacti.push_back(art::capsule({cx + t * 0.26, gy - t * 0.36}, {cx, gy - t * 0.36}, t * 0.07, t * 0.07));
  }
  // This goes straight to the drawing surface c.s instead of through a Canvas method, so the line
  // width has to be scaled here with c.px; the calls to c.flat pass a plain 1.5.
  art::silhouette(c.s, cacti, 0xFF4CA85A, 0xFF2A6A3A, c.px(1.5));
}

void paintArmyCamp(Canvas& c) {
  c.fillAll(0xFFB8D8E8, 0xFFE8F0E0);
  c.ground({0.58, 0.56, 0.6}, 0xFF9AA86A, 0xFF6A7A48);
  // Camouflage tents, sandbags and a flag.
  for (Point p : {Point{0.16, 0.6}, Point{0.8, 0.58}}) {
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(0.3);
    Path tent;
    tent.polygon({{cx - t * 0.6, gy}, {cx + t * 0.6, gy}, {cx + t * 0.4, gy - t * 0.5}, {cx - t * 0.4, gy - t * 0.5}});
    c.flat(tent, 0xFF6A8A4A, 0xFF3A4A2A, 1.5);
    Path blobs;
    blobs.ellipse(cx - t * 0.25, gy - t * 0.2, t * 0.12, t * 0.06)
        .ellipse(cx + t * 0.2, gy - t * 0.32, t * 0.1, t * 0.05);
    c.flat(blobs, 0xFF4A5E36);
    Path flap;
    flap.polygon({{cx - t * 0.12, gy}, {cx + t * 0.12, gy}, {cx, gy - t * 0.35}});
    c.flat(flap, 0xFF3A4A2A);
  }
  Path pole;
  pole.moveTo(c.x(0.5), c.y(0.56)).lineTo(c.x(0.5), c.y(0.2));
  c.line(pole, 0xFF8A8A8A, 3);
  Path flag;
  flag.rect(c.x(0.5), c.y(0.2), c.u(0.12), c.u(0.07));
  c.flat(flag, 0xFF4A6A3A, 0xFF2A3A2A, 1.2);
  // The star's offsets, 0.06 and 0.035, are half of the flag's width and height, which centres it.
  c.flat(art::star(c.x(0.5) + c.u(0.06), c.y(0.2) + c.u(0.035), c.u(0.025), c.u(0.011), 5), 0xFFFFE07A);
  Path bags;
  for (int i = 0; i < 5; ++i) bags.roundRect(c.x(0.02) + i * c.u(0.07), c.y(0.86), c.u(0.07), c.u(0.04), c.px(4));
  // The right-hand row is laid from 0.99 inwards. i + 1 is needed because roundRect takes the left
  // edge: the first bag starts one whole width before 0.99.
  for (int i = 0; i < 4; ++i) bags.roundRect(c.x(0.99) - (i + 1) * c.u(0.07), c.y(0.88), c.u(0.07), c.u(0.04), c.px(4));
  c.flat(bags, 0xFFC8B080, 0xFF8A7A50, 1.2);
}

void paintSunsetHill(Canvas& c) {
  c.fillAll3(0xFF7A5AC8, 0xFFFF8FA8, 0xFFFFD08A);
  c.sun(0.5, 0.5, 0.16, 0xFFFFB060);
  c.ground({0.62, 0.56, 0.6, 0.66}, 0xFFB0587A, 0xFF7A3A5A);
  // A lone tree on the hill, dark against the light, and birds.
  Path trunk;
  trunk.moveTo(c.x(0.16), c.y(0.6))
      .lineTo(c.x(0.18), c.y(0.42))
      .lineTo(c.x(0.2), c.y(0.42))
      .lineTo(c.x(0.2), c.y(0.6))
      .close();
  // Trunk and crown share one dark colour without an outline, so the seam between them does not
  // show and the tree reads as a silhouette.
  c.flat(joined({trunk, bushPath(c.x(0.19), c.y(0.36), c.u(0.16), c.u(0.1))}), 0xFF4A2A4A);
  Path birds;
  for (Point p : {Point{0.66, 0.22}, Point{0.74, 0.18}, Point{0.8, 0.25}})
    birds.moveTo(c.x(p.x) - c.u(0.02), c.y(p.y))
        .quadTo(c.x(p.x), c.y(p.y) - c.u(0.015), c.x(p.x), c.y(p.y))
        .quadTo(c.x(p.x), c.y(p.y) - c.u(0.015), c.x(p.x) + c.u(0.02), c.y(p.y));
  c.line(birds, 0xFF4A2A4A, 2);
  c.twinkles(4, 0.04, 0.2, withAlpha(kWhite, 0.8), 0.02);
}

void paintRoyalGarden(Canvas& c) {
  c.fillAll(0xFFB8DCFF, 0xFFF0F8FF);
  // The palace far off, hedges and topiary, a fountain in the middle of the lawn.
  Path palace;
  palace.rect(c.x(0.3), c.y(0.3), c.x(0.4), c.y(0.16));
  palace.rect(c.x(0.26), c.y(0.24), c.x(0.08), c.y(0.22)).rect(c.x(0.66), c.y(0.24), c.x(0.08), c.y(0.22));
  c.flat(palace, 0xFFF6ECFF, 0xFFB49AD6, 1.5);
  Path roofs;
  for (double f : {0.26, 0.66})
    roofs.polygon({{c.x(f - 0.01), c.y(0.245)}, {c.x(f + 0.09), c.y(0.245)}, {c.x(f + 0.04), c.y(0.17)}});
  c.flat(roofs, 0xFF4C6FE8, 0xFF2A3A8A, 1.2);
  // A level ground at 0.46 meets the foot of the palace: 0.3 + 0.16 for the main block and 0.24 +
  // 0.22 for the wings. It is drawn after the palace, so raising it would cut into the walls.
  c.ground({0.46, 0.46, 0.46}, 0xFF9ADB7A, 0xFF6DB85A);
  std::vector<Path> hedges;
  hedges.push_back(Path().roundRect(0, c.y(0.5), c.x(0.3), c.y(0.06), c.px(8)));
  hedges.push_back(Path().roundRect(c.x(0.7), c.y(0.5), c.x(0.3), c.y(0.06), c.px(8)));
  for (double f : {0.08, 0.92}) {
    hedges.push_back(Path().circle(c.x(f), c.y(0.66), c.u(0.07)));
    // The upper ball sits 0.12 above the lower one, which is the sum of the radii 0.07 and 0.05,
    // so the two just touch.
    hedges.push_back(Path().circle(c.x(f), c.y(0.66) - c.u(0.12), c.u(0.05)));
  }
  c.shaded(joined(hedges), 0xFF4EAD55, 0xFF2E7A3A, 1.5);
  Path fountain;
  fountain.ellipse(c.x(0.5), c.y(0.58), c.u(0.16), c.u(0.035));
  fountain.rect(c.x(0.5) - c.u(0.02), c.y(0.5), c.u(0.04), c.y(0.08));
  fountain.ellipse(c.x(0.5), c.y(0.5), c.u(0.07), c.u(0.018));
  c.flat(fountain, 0xFFE8E4F0, 0xFF9A94B4, 1.5);
  Path spray;
  spray.moveTo(c.x(0.5), c.y(0.5)).quadTo(c.x(0.5) - c.u(0.06), c.y(0.44), c.x(0.5) - c.u(0.08), c.y(0.5));
  spray.moveTo(c.x(0.5), c.y(0.5)).quadTo(c.x(0.5) + c.u(0.06), c.y(0.44), c.x(0.5) + c.u(0.08), c.y(0.5));
  c.line(spray, withAlpha(0xFF6EC6F0, 0.9), 3);
  c.flowers({{0.2, 0.86}, {0.8, 0.88}}, 0.03, 0);
}

void paintJapaneseGarden(Canvas& c) {
  c.fillAll(0xFFFFD8E6, 0xFFFFF4E8);
  Path sunDisc;
  sunDisc.circle(c.x(0.72), c.y(0.2), c.u(0.12));
  c.flat(sunDisc, 0xFFFF6F7F);
  Path fuji;
  fuji.moveTo(c.x(0.0), c.y(0.58))
      .lineTo(c.x(0.36), c.y(0.3))
      .lineTo(c.x(0.5), c.y(0.3))
      .lineTo(c.x(1.0), c.y(0.62))
      .close();
  c.flat(fuji, 0xFF8A9AD0);
  Path cap;
  // The snow follows the mountain's outline. At x = 0.3 the left slope is at about 0.347, and at x
  // = 0.57 the right slope is at about 0.345, so both lower corners at 0.35 lie almost on the
  // edge. If the mountain's points change, these have to be worked out again.
  cap.moveTo(c.x(0.3), c.y(0.35)).lineTo(c.x(0.36), c.y(0.3)).lineTo(c.x(0.5), c.y(0.3)).lineTo(c.x(0.57), c.y(0.35));
  cap.lineTo(c.x(0.5), c.y(0.37)).lineTo(c.x(0.44), c.y(0.34)).lineTo(c.x(0.38), c.y(0.37)).close();
  c.flat(cap, kWhite);
  c.floor(0.6, 0xFFB8E0A0, 0xFF8CC878);
  // A red arched bridge over the pond and a stone lantern.
  Path pond;
  pond.ellipse(c.x(0.5), c.y(0.84), c.x(0.4), c.y(0.07));
  c.flat(pond, 0xFF8FD0F0, 0xFF5A9AC0, 1.2);
  Path bridge;
  art::arcTo(bridge, c.x(0.5), c.y(0.84), c.x(0.3), c.y(0.1), M_PI, 2 * M_PI, false);
  c.line(bridge, 0xFFE0303F, 6);
  Path posts;
  for (double f : {0.26, 0.38, 0.5, 0.62, 0.74}) {
    // Finds the post's foot on the bridge's arc, so the centre and radii must be the same as in
    // arcTo above. f from 0.2 to 0.8 maps to angles from pi to 2 pi: 0.5 gives 1.5 pi, the top of
    // the arc at 0.84 - 0.1 = 0.74. The posts are evenly spaced by angle, so f is not their x:
    // 0.26 lands near 0.215.
    const Point q = art::onEllipse(c.x(0.5), c.y(0.84), c.x(0.3), c.y(0.1), M_PI + (f - 0.2) / 0.6 * M_PI);
    posts.moveTo(q.x, q.y).lineTo(q.x, q.y - c.u(0.04));
  }
  c.line(posts, 0xFFE0303F, 3);
  Path lantern;
  lantern.rect(c.x(0.9) - c.u(0.02), c.y(0.66), c.u(0.04), c.u(0.08));
  lantern.polygon(
      {{c.x(0.9) - c.u(0.06), c.y(0.66)}, {c.x(0.9) + c.u(0.06), c.y(0.66)}, {c.x(0.9), c.y(0.66) - c.u(0.05)}});
  lantern.rect(c.x(0.9) - c.u(0.04), c.y(0.66) + c.u(0.08), c.u(0.08), c.u(0.02));
  c.flat(lantern, 0xFFC8C0B8, 0xFF7A726A, 1.2);
  // A blossom branch across the top corner.
  Path branch;
  branch.moveTo(0, c.y(0.08)).quadTo(c.x(0.2), c.y(0.08), c.x(0.34), c.y(0.16));
  c.line(branch, 0xFF6A4A3A, 4);
  c.flowers({{0.1, 0.07}, {0.22, 0.12}, {0.32, 0.18}, {0.18, 0.04}}, 0.03, 0);
}

void paintCampus(Canvas& c) {
  c.fillAll(0xFF8FD0FF, 0xFFE8F6FF);
  c.clouds({{0.22, 0.08}, {0.8, 0.12}}, 0.2);
  schoolBuilding(c, 0xFFF4E0C8, 0xFFC8503A, false);
  // Drawn after the building, at its base line of 0.6. The path and the trees come later because
  // they stand in front of the school, with the tree feet at 0.72 and 0.7.
  c.floor(0.6, 0xFFB8E0A0, 0xFF8CC878);
  c.band(0.74, 0.84, vgrad(c.y(0.74), c.y(0.84), 0xFFE8D8C0, 0xFFD8C0A0));
  blossomTree(c, 0.08, 0.72, 0.34, 0xFFFFB8D4);
  blossomTree(c, 0.94, 0.7, 0.32, 0xFFFFC8DC);
}

void paintRainyCampus(Canvas& c) {
  c.fillAll(0xFF8A9AC0, 0xFFC9D3EA);
  c.clouds({{0.26, 0.1}, {0.74, 0.08}}, 0.36, 0xFFE4E8F4);
  // The last argument lights the windows: they turn warm yellow instead of the daytime blue.
  schoolBuilding(c, 0xFFC8C4D8, 0xFF7A6A8A, true);
  c.floor(0.6, 0xFF8A96B8, 0xFF6A7698);
  // Puddles that catch the light, and the rain over everything.
  Path puddles;
  puddles.ellipse(c.x(0.2), c.y(0.82), c.u(0.12), c.u(0.025)).ellipse(c.x(0.78), c.y(0.9), c.u(0.14), c.u(0.03));
  c.flat(puddles, withAlpha(0xFFCFE0FF, 0.7));
  c.rainStreaks(22, 0.02, 0.9, withAlpha(kWhite, 0.75));
}

void paintSnowyHills(Canvas& c) {
  c.fillAll(0xFFA8D6FF, 0xFFEAF5FF);
  // The pines are drawn before the snow so that the hills can cover their feet.
  c.pines({{0.12, 0.6}, {0.88, 0.58}, {0.26, 0.56}}, 0.36, 0xFF2E8A5A, true);
  c.ground({0.6, 0.55, 0.62, 0.57}, kWhite, 0xFFDDEBFA);
  // A snowman with a scarf.
  const double cx = c.x(0.84), gy = c.y(0.9);
  Path body;
  // The lower ball rests on gy and reaches up to 0.14, while the head reaches down to 0.13, so the
  // two overlap slightly. The scarf below spans 0.12 to 0.14 and covers that join.
  body.circle(cx, gy - c.u(0.07), c.u(0.07)).circle(cx, gy - c.u(0.18), c.u(0.05));
  c.flat(body, kWhite, 0xFFB0C8E0, 1.5);
  Path scarf;
  scarf.rect(cx - c.u(0.045), gy - c.u(0.14), c.u(0.09), c.u(0.02));
  c.flat(scarf, 0xFFE0484A);
  Path nose;
  nose.polygon({{cx, gy - c.u(0.19)}, {cx, gy - c.u(0.175)}, {cx + c.u(0.04), gy - c.u(0.182)}});
  c.flat(nose, 0xFFFF8A2A);
  c.snowflakes(16, 0.04, 0.9, withAlpha(kWhite, 0.95));
}

void paintNorthPole(Canvas& c) {
  c.fillAll(0xFF1E2A6A, 0xFF4A6AB0);
  // The northern lights, the workshop with lit windows, a candy-striped pole and gifts in the snow.
  for (int i = 0; i < 3; ++i) {
    Path aurora;
    aurora.moveTo(0, c.y(0.14 + i * 0.05)).quadTo(c.x(0.5), c.y(0.04 + i * 0.06), c.W, c.y(0.2 + i * 0.04));
    c.line(aurora, withAlpha(i == 1 ? 0xFF8AF0C0 : 0xFF6AD0F0, 0.4), 10);
  }
  c.twinkles(8, 0.02, 0.35, 0xFFFFF4B0);
  Path house;
  house.rect(c.x(0.06), c.y(0.42), c.x(0.36), c.y(0.18));
  c.flat(house, 0xFFC8503A, 0xFF7A2A2A, 1.5);
  Path roof;
  roof.polygon({{c.x(0.02), c.y(0.43)}, {c.x(0.46), c.y(0.43)}, {c.x(0.24), c.y(0.3)}});
  c.flat(roof, kWhite, 0xFFB0C8E0, 1.5);
  Path lit;
  lit.roundRect(c.x(0.1), c.y(0.47), c.x(0.1), c.y(0.06), c.px(3))
      .roundRect(c.x(0.28), c.y(0.47), c.x(0.1), c.y(0.06), c.px(3));
  c.flat(lit, 0xFFFFE07A, 0xFF7A2A2A, 1);
  // The snow comes after the workshop and in front of its foot at 0.6. The pole and the gifts are
  // drawn later, so they stand on the snow.
  c.ground({0.6, 0.57, 0.62, 0.59}, kWhite, 0xFFDDEBFA);
  Path pole;
  pole.rect(c.x(0.84) - c.u(0.015), c.y(0.3), c.u(0.03), c.y(0.32));
  c.flat(pole, kWhite, 0xFFB0B0C0, 1);
  Path stripes;
  for (double f = 0.32; f < 0.6; f += 0.05)
    stripes.moveTo(c.x(0.84) - c.u(0.015), c.y(f) + c.u(0.015)).lineTo(c.x(0.84) + c.u(0.015), c.y(f));
  c.line(stripes, 0xFFE0303F, 3);
  Path ball;
  ball.circle(c.x(0.84), c.y(0.3), c.u(0.025));
  c.flat(ball, 0xFFF2C040);
  Path gifts;
  gifts.rect(c.x(0.06), c.y(0.84), c.u(0.09), c.u(0.08)).rect(c.x(0.8), c.y(0.86), c.u(0.1), c.u(0.07));
  c.flat(gifts, 0xFF3FAE5A, 0xFF2A6A3A, 1.2);
  Path ribbons;
  // The offsets 0.045 and 0.05 are half the widths of the two gifts, so the ribbons run down their
  // middles from top to bottom.
  ribbons.moveTo(c.x(0.06) + c.u(0.045), c.y(0.84)).lineTo(c.x(0.06) + c.u(0.045), c.y(0.84) + c.u(0.08));
  ribbons.moveTo(c.x(0.8) + c.u(0.05), c.y(0.86)).lineTo(c.x(0.8) + c.u(0.05), c.y(0.86) + c.u(0.07));
  c.line(ribbons, 0xFFE0303F, 3);
  c.snowflakes(14, 0.04, 0.9, withAlpha(kWhite, 0.9));
}

}  // namespace frk::artgen::backdrop
