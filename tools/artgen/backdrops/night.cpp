// Settings after dark: a moonlit fairy glade, a castle by night, a haunted hill, the city's rooftops,
// a school rooftop at dusk and a foggy lamplit street.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;

// Has to come first in a painter, because fillAll covers the canvas and would wipe out a moon or a
// hill drawn earlier. The stars go in at the same time, so the landscape that follows can hide
// them.
void nightSky(Canvas& c, Argb top, Argb bottom) {
  c.fillAll(top, bottom);
  c.twinkles(10, 0.04, 0.5, 0xFFFFF4B0);
}

// The lamp sits around (fx, top) and the post runs down to bottom, so bottom must be the larger
// fraction. Taking the height as c.y(bottom - top) relies on c.y being a plain scale without an
// offset: 0.4 and 0.66 give a post 0.26 of the canvas high. The painters rely on the same thing
// when they pass c.x and c.y values as widths and heights.
void lampPost(Canvas& c, double fx, double top, double bottom) {
  Path post;
  post.rect(c.x(fx) - c.u(0.012), c.y(top), c.u(0.024), c.y(bottom - top));
  c.flat(post, 0xFF2E2A36);
  Path glow;
  glow.circle(c.x(fx), c.y(top), c.u(0.09));
  // The faint halo lies over the top of the post; the lantern is drawn after it, so the glow does
  // not tint the lantern's own colours.
  c.flat(glow, withAlpha(0xFFFFF0A0, 0.3));
  c.box(c.x(fx) - c.u(0.03), c.y(top) - c.u(0.04), c.u(0.06), c.u(0.07), c.px(4), 0xFFFFF0A0, 0xFF2E2A36, 1.5);
}

}  // namespace

void paintFairyNight(Canvas& c) {
  nightSky(c, 0xFF2A2A6E, 0xFF7A5AB0);
  c.moon(0.74, 0.14, 0.08, 0xFFFFF6C8);
  c.ground({0.66, 0.6, 0.64, 0.6}, 0xFF4A8A7A, 0xFF2A5A5A);
  // Glowing mushrooms, fireflies and a ring of light where the fairies dance.
  Path ring;
  ring.ellipse(c.x(0.5), c.y(0.86), c.x(0.36), c.y(0.05));
  c.line(ring, withAlpha(0xFFB8FFE0, 0.5), 4);
  std::vector<Path> caps, stems;
  for (Point p : {Point{0.12, 0.78}, Point{0.2, 0.84}, Point{0.86, 0.8}, Point{0.78, 0.88}}) {
    // gy is the foot and t the unit of one mushroom. The stem rises to 0.5 t but the cap's
    // underside lies at 0.45 t, so the cap, drawn later, hides the stem's end. The control points
    // at height t only pull the curve up: the crown peaks at 0.25 * 0.45 + 0.75 * 1 = 0.86 t.
    const double cx = c.x(p.x), gy = c.y(p.y), t = c.u(0.09);
    stems.push_back(Path().roundRect(cx - t * 0.12, gy - t * 0.5, t * 0.24, t * 0.5, t * 0.06));
    Path cap;
    cap.moveTo(cx - t * 0.45, gy - t * 0.45)
        .cubicTo(cx - t * 0.45, gy - t, cx + t * 0.45, gy - t, cx + t * 0.45, gy - t * 0.45)
        .close();
    caps.push_back(cap);
  }
  c.flat(joined(stems), 0xFFE8F0FF, 0xFF8A9AC0, 1);
  c.flat(joined(caps), c.v % 2 ? 0xFF8AF0FF : 0xFFFFA8E8, 0xFF6A5AB0, 1.2);
  c.twinkles(8, 0.45, 0.8, withAlpha(0xFFFFF0A0, 0.9), 0.018);
  Path willow;
  willow.moveTo(0, c.y(0.06)).quadTo(c.x(0.14), c.y(0.04), c.x(0.24), c.y(0.12));
  for (double f = 0.03; f < 0.24; f += 0.04)
    willow.moveTo(c.x(f), c.y(0.07)).quadTo(c.x(f + 0.02), c.y(0.2), c.x(f), c.y(0.3));
  c.line(willow, withAlpha(0xFF6ACF9A, 0.8), 3);
}

void paintCastleNight(Canvas& c) {
  nightSky(c, 0xFF1E2050, 0xFF6A4A9A);
  c.moon(0.2, 0.12, 0.08);
  // The castle on its hill with lit windows, a balcony rail in front of it.
  const double base = 0.52;
  Path wall;
  wall.rect(c.x(0.56), c.y(0.3), c.x(0.4), c.y(base - 0.3));
  for (double f = 0.56; f < 0.96; f += 0.06) wall.rect(c.x(f), c.y(0.28), c.x(0.035), c.y(0.02));
  Path towers;
  towers.rect(c.x(0.5), c.y(0.18), c.x(0.1), c.y(base - 0.18)).rect(c.x(0.88), c.y(0.2), c.x(0.1), c.y(base - 0.2));
  c.flat(joined({wall, towers}), 0xFF5A4A8A, 0xFF3A2A5A, 1.5);
  Path roofs;
  roofs.polygon({{c.x(0.49), c.y(0.185)}, {c.x(0.61), c.y(0.185)}, {c.x(0.55), c.y(0.08)}});
  roofs.polygon({{c.x(0.87), c.y(0.205)}, {c.x(0.99), c.y(0.205)}, {c.x(0.93), c.y(0.1)}});
  c.flat(roofs, 0xFF3A2A6A, 0xFF2A1A4A, 1.5);
  Path windows;
  for (double f : {0.53, 0.66, 0.76, 0.91}) windows.roundRect(c.x(f), c.y(0.34), c.x(0.035), c.y(0.05), c.px(3));
  c.flat(windows, 0xFFFFE07A);
  c.floor(base, 0xFF3A3A6A, 0xFF2A2A50);
  Path rail;
  // The balcony stacks without gaps: top bar 0.62 to 0.645, balusters down to 0.745, bottom bar
  // down to 0.765, where the second floor begins. Moving one of these means moving the ones below
  // it. The first floor, from base, stays visible between the balusters.
  rail.rect(0, c.y(0.62), c.W, c.y(0.025));
  for (double f = 0.03; f < 1.0; f += 0.09) rail.roundRect(c.x(f), c.y(0.645), c.u(0.03), c.y(0.1), c.px(6));
  rail.rect(0, c.y(0.745), c.W, c.y(0.02));
  c.flat(rail, 0xFFE8E0F4, 0xFF9A8AB8, 1.5);
  c.floor(0.765, 0xFFB0A0C8, 0xFF8A7AA8);
  Path roses;
  for (double f : {0.06, 0.94}) roses.circle(c.x(f), c.y(0.6), c.u(0.035));
  c.flat(roses, 0xFFE0304A, 0xFF8A1A2A, 1.2);
}

void paintHauntedNight(Canvas& c) {
  nightSky(c, 0xFF221C52, 0xFF6A3E92);
  c.moon(0.78, 0.14, 0.09, 0xFFFFE8A0);
  // A crooked house on the hill, bats, a bare tree and pumpkins.
  c.ground({0.62, 0.56, 0.6, 0.58}, 0xFF3A3470, 0xFF2A2454);
  Path house;
  house.moveTo(c.x(0.62), c.y(0.58))
      .lineTo(c.x(0.63), c.y(0.38))
      .lineTo(c.x(0.74), c.y(0.28))
      .lineTo(c.x(0.86), c.y(0.37))
      .lineTo(c.x(0.87), c.y(0.58))
      .close();
  c.flat(house, 0xFF2A2040, 0xFF150F25, 1.5);
  Path windows;
  windows.rect(c.x(0.67), c.y(0.42), c.x(0.05), c.y(0.04)).rect(c.x(0.77), c.y(0.42), c.x(0.05), c.y(0.04));
  c.flat(windows, 0xFFFFC83C);
  Path tree;
  tree.moveTo(c.x(0.12), c.y(0.62))
      .lineTo(c.x(0.14), c.y(0.36))
      .lineTo(c.x(0.06), c.y(0.24))
      .moveTo(c.x(0.14), c.y(0.36))
      .lineTo(c.x(0.24), c.y(0.26));
  tree.moveTo(c.x(0.14), c.y(0.44)).lineTo(c.x(0.22), c.y(0.4));
  c.line(tree, 0xFF150F25, 6);
  Path bats;
  for (Point p : {Point{0.4, 0.16}, Point{0.52, 0.22}, Point{0.3, 0.26}}) {
    const double cx = c.x(p.x), cy = c.y(p.y), w = c.u(0.04);
    bats.moveTo(cx - w, cy).quadTo(cx - w * 0.5, cy - w * 0.4, cx, cy).quadTo(cx + w * 0.5, cy - w * 0.4, cx + w, cy);
    bats.quadTo(cx + w * 0.5, cy + w * 0.2, cx, cy + w * 0.15).quadTo(cx - w * 0.5, cy + w * 0.2, cx - w, cy).close();
  }
  c.flat(bats, 0xFF150F25);
  std::vector<Path> pumpkins;
  for (Point p : {Point{0.1, 0.88}, Point{0.88, 0.9}, Point{0.78, 0.86}})
    pumpkins.push_back(Path().ellipse(c.x(p.x), c.y(p.y), c.u(0.06), c.u(0.045)));
  c.shaded(joined(pumpkins), 0xFFFF8A2A, 0xFFA04A10, 1.5);
  Path faces;
  for (Point p : {Point{0.1, 0.88}, Point{0.88, 0.9}, Point{0.78, 0.86}}) {
    // The points repeat the pumpkin list above, so edit both together or a face will float free. A
    // pumpkin is 4 k by 3 k in half-width and half-height, and the eyes (out to 2 k) and mouth
    // (down to 1.2 k) stay well inside that.
    const double cx = c.x(p.x), cy = c.y(p.y), k = c.u(0.015);
    faces.polygon({{cx - 2 * k, cy - k}, {cx - k, cy - k}, {cx - 1.5 * k, cy - 2 * k}});
    faces.polygon({{cx + k, cy - k}, {cx + 2 * k, cy - k}, {cx + 1.5 * k, cy - 2 * k}});
    faces.rect(cx - 1.5 * k, cy + 0.5 * k, 3 * k, 0.7 * k);
  }
  c.flat(faces, 0xFF3A1A10);
}

void paintNightCity(Canvas& c) {
  nightSky(c, 0xFF141A40, 0xFF3A4A8A);
  c.moon(0.84, 0.1, 0.06);
  // Towers with lit windows, the rooftop we stand on, a searchlight's beam.
  Path beam;
  // The beam is drawn before the skyline so that towers can stand in front of its narrow foot. It
  // widens from 0.04 at mid-height to 0.2 at the top edge.
  beam.polygon({{c.x(0.5), c.y(0.5)}, {c.x(0.46), c.y(0.5)}, {c.x(0.1), c.y(0.0)}, {c.x(0.3), c.y(0.0)}});
  c.flat(beam, withAlpha(0xFFFFF6C0, 0.15));
  c.skyline({0.3, 0.22, 0.36, 0.18, 0.28, 0.34, 0.24}, 0.66, 0xFF2A3060, 0xFF1E2248, true);
  c.floor(0.66, 0xFF5A5A7A, 0xFF3A3A56);
  Path edge;
  edge.rect(0, c.y(0.66), c.W, c.y(0.02));
  c.flat(edge, 0xFF8A8AA6);
  Path tank;
  tank.rect(c.x(0.82), c.y(0.52), c.x(0.12), c.y(0.14));
  tank.polygon({{c.x(0.81), c.y(0.52)}, {c.x(0.95), c.y(0.52)}, {c.x(0.88), c.y(0.47)}});
  c.flat(tank, 0xFF6A5A5A, 0xFF3A2A2A, 1.5);
  c.flat(art::star(c.x(0.14), c.y(0.12), c.u(0.05), c.u(0.02), 5), withAlpha(0xFFFFE07A, 0.9));
}

void paintRooftop(Canvas& c) {
  c.fillAll3(0xFFFF9A7A, 0xFFFFC8A0, 0xFFFFE8C8);
  c.sun(0.26, 0.32, 0.1, 0xFFFFB060);
  c.skyline({0.42, 0.36, 0.46, 0.4, 0.44}, 0.58, 0xFFB07A8A, 0xFF8A5A7A, false);
  c.floor(0.58, 0xFFC8C0D0, 0xFFA098B4);
  // The school's wire fence along the roof's edge and the stair door.
  Path fence;
  fence.rect(0, c.y(0.4), c.W, c.px(3)).rect(0, c.y(0.58), c.W, c.px(3));
  for (double f = 0.0; f <= 1.0; f += 0.05) fence.rect(c.x(f), c.y(0.4), c.px(2), c.y(0.18));
  c.flat(fence, 0xFF6A7A8A);
  Path mesh;
  for (double f = 0.0; f < 1.0; f += 0.05)
    mesh.moveTo(c.x(f), c.y(0.4))
        .lineTo(c.x(f + 0.05), c.y(0.58))
        .moveTo(c.x(f + 0.05), c.y(0.4))
        .lineTo(c.x(f), c.y(0.58));
  c.line(mesh, withAlpha(0xFF6A7A8A, 0.5), 1);
  Path door;
  // Drawn after the fence and opaque, so it hides the wire behind it. Its foot, 0.3 + 0.28 = 0.58,
  // meets both the lower rail and the start of the floor.
  door.rect(c.x(0.76), c.y(0.3), c.x(0.2), c.y(0.28));
  c.flat(door, 0xFFE8E0D8, 0xFF8A8090, 1.5);
  Path frame;
  frame.rect(c.x(0.82), c.y(0.38), c.x(0.1), c.y(0.2));
  c.flat(frame, 0xFF8AA0C0, 0xFF5A6A8A, 1.2);
  c.twinkles(3, 0.04, 0.18, withAlpha(kWhite, 0.8), 0.02);
}

void paintFoggyStreet(Canvas& c) {
  c.fillAll(0xFF6A7898, 0xFFB8C0D0);
  // Old houses with chimneys, a clock tower, lamps glowing through the fog, cobbles.
  Path tower;
  tower.rect(c.x(0.44), c.y(0.1), c.x(0.12), c.y(0.46));
  tower.polygon({{c.x(0.43), c.y(0.105)}, {c.x(0.57), c.y(0.105)}, {c.x(0.5), c.y(0.03)}});
  c.flat(tower, 0xFF8A7A8A, 0xFF5A4A5A, 1.5);
  Path face;
  face.circle(c.x(0.5), c.y(0.18), c.u(0.04));
  c.flat(face, 0xFFFFF4D0, 0xFF5A4A5A, 1.2);
  c.skyline({0.32, 0.38, 0.3, 0.5, 0.5, 0.34, 0.4, 0.3}, 0.62, 0xFF9A8A9A, 0xFF7A6A7A, true);
  Path chimneys;
  for (double f : {0.06, 0.3, 0.72, 0.92}) chimneys.rect(c.x(f), c.y(0.26), c.u(0.03), c.y(0.06));
  c.flat(chimneys, 0xFF6A5A6A);
  c.floor(0.62, 0xFF8A8496, 0xFF6A6478);
  Path cobbles;
  // Odd rows shift by 0.06, about half of the 0.125 spacing, so that the joints don't line up. In
  // those rows the last stone starts at 0.02 + 0.875 + 0.06 = 0.955 and runs off the right edge.
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 8; ++i)
      cobbles.roundRect(c.x(0.02 + i * 0.125 + (row % 2) * 0.06), c.y(0.66 + row * 0.07), c.x(0.1), c.y(0.04), c.px(4));
  c.flat(cobbles, withAlpha(0xFFB0AAC0, 0.6));
  lampPost(c, 0.14, 0.4, 0.66);
  lampPost(c, 0.86, 0.42, 0.66);
  // The fog goes on last so that it veils the house fronts, the cobbles and the lamps' feet. band
  // takes fractions but vgrad takes canvas coordinates, so the pair 0.5 and 0.7 is written twice
  // and must stay the same in both.
  c.band(0.5, 0.7, vgrad(c.y(0.5), c.y(0.7), withAlpha(kWhite, 0), withAlpha(kWhite, 0.35)));
}

}  // namespace frk::artgen::backdrop
