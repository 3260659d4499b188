// Settings in town and far away: a shopping street, a punk alley, the open road, a building site, the
// police station, the funfair, the airfield, Egypt's pyramids, a Spanish plaza, the bullring and the
// stone age.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

// The unnamed namespace keeps this constant local, so it doesn't clash with the one of the same
// name used for the stage settings.
constexpr Argb kWhite = 0xFFFFFFFF;

// Draws one shop awning from fx to fx + fw, its top at fy. The outline goes along the top, then
// back from right to left as a scalloped hem, and closing it draws the left side.
void awning(Canvas& c, double fx, double fw, double fy, Argb colour) {
  Path a;
  a.moveTo(c.x(fx), c.y(fy)).lineTo(c.x(fx + fw), c.y(fy));
  // The five scallops match the division by 5 in the stripes below, so change both numbers
  // together.
  art::scallopTo(a, {c.x(fx + fw), c.y(fy) + c.u(0.07)}, {c.x(fx), c.y(fy) + c.u(0.07)}, 5, c.u(0.025));
  c.flat(a.close(), colour, darker(colour, 0.3), 1.5);
  Path stripes;
  // Only the second and fourth fifths are striped, which leaves the awning's own colour at both
  // ends. For fx 0.02 and fw 0.42 the stripes start at 0.104 and 0.272. Their height of 0.065
  // stops short of the hem at 0.07.
  for (int k = 1; k < 5; k += 2) stripes.rect(c.x(fx + fw * k / 5), c.y(fy), c.x(fw / 5), c.u(0.065));
  c.flat(stripes, withAlpha(kWhite, 0.7));
}

}  // namespace

void paintShoppingStreet(Canvas& c) {
  c.fillAll(0xFFFFD1E3, 0xFFFFEEE0);
  c.clouds({{0.5, 0.08}}, 0.22);
  // Two shop fronts with awnings and windows showing dresses and bags, a sale sign.
  Path fronts;
  // The fronts leave a gap from 0.46 to 0.54 between them and end at y 0.7, where the floor
  // begins.
  fronts.rect(0, c.y(0.2), c.x(0.46), c.y(0.5)).rect(c.x(0.54), c.y(0.2), c.x(0.46), c.y(0.5));
  c.flat(fronts, 0xFFFFF4F8, 0xFFE0B8C8, 1.5);
  // Each awning is inset by 0.02 from its front's edges. The parity of c.v picks the colours, and
  // in both cases the two shops differ: pink and violet when even, teal and pink when odd.
  awning(c, 0.02, 0.42, 0.3, c.v % 2 ? 0xFF22B8B0 : 0xFFFF6FA8);
  awning(c, 0.56, 0.42, 0.3, c.v % 2 ? 0xFFFF6FA8 : 0xFFA98BFF);
  Path panes;
  panes.roundRect(c.x(0.05), c.y(0.42), c.x(0.36), c.y(0.22), c.px(4))
      .roundRect(c.x(0.59), c.y(0.42), c.x(0.36), c.y(0.22), c.px(4));
  c.flat(panes, 0xFFBFE8FF, 0xFFB49AD6, 1.5);
  // A dress on a stand in one window, bags in the other.
  Path dress;
  // The dress is centred on x 0.23, the middle of the left pane, which runs from 0.05 to 0.41.
  dress.moveTo(c.x(0.2), c.y(0.46))
      .lineTo(c.x(0.26), c.y(0.46))
      .lineTo(c.x(0.3), c.y(0.6))
      .lineTo(c.x(0.16), c.y(0.6))
      .close();
  c.flat(dress, 0xFFFF6FA8, 0xFFA03A6A, 1.2);
  Path bags;
  bags.roundRect(c.x(0.68), c.y(0.52), c.u(0.08), c.u(0.07), c.px(3))
      .roundRect(c.x(0.8), c.y(0.5), c.u(0.07), c.u(0.09), c.px(3));
  c.flat(bags, 0xFFFFC93C, 0xFFA08A2A, 1.2);
  // Centred on 0.5 and wider than the gap between the shops, so it bridges them; it ends at 0.28,
  // above the awnings' tops at 0.3.
  c.box(c.x(0.36), c.y(0.22), c.x(0.28), c.y(0.06), c.px(6), 0xFFF0505A, 0xFFA02A3A, 1.5);
  c.floor(0.7, 0xFFE8D8E0, 0xFFC8B0C0);
  Path tiles;
  for (double f = 0.76; f < 1.0; f += 0.08) tiles.moveTo(0, c.y(f)).lineTo(c.W, c.y(f));
  c.line(tiles, withAlpha(0xFFB090A8, 0.6), 1.5);
}

void paintPunkAlley(Canvas& c) {
  c.fillAll(0xFF4A3A5A, 0xFF2A2236);
  // A brick wall sprayed with tags, a neon sign, a fire escape and cans.
  Path bricks;
  // Odd rows shift by 0.09, half the spacing of 0.18, for a brick bond. Starting at -0.08 lets the
  // rows run off the left edge without a hole. Bricks are 0.16 by 0.05 in cells of 0.18 by 0.06,
  // so the background shows between them as mortar. The last row ends at 0.73, just below the
  // floor's edge at 0.72.
  for (int row = 0; row < 12; ++row)
    for (int i = 0; i < 6; ++i)
      bricks.roundRect(c.x(-0.08 + i * 0.18 + (row % 2) * 0.09), c.y(0.02 + row * 0.06), c.x(0.16), c.y(0.05), c.px(2));
  c.flat(bricks, 0xFF8A3A3A, 0xFF5A2020, 1);
  Path tag1;
  tag1.moveTo(c.x(0.1), c.y(0.52)).cubicTo(c.x(0.2), c.y(0.38), c.x(0.3), c.y(0.62), c.x(0.4), c.y(0.46));
  c.line(tag1, 0xFF3FE0C0, 8);
  Path tag2;
  tag2.moveTo(c.x(0.6), c.y(0.5)).lineTo(c.x(0.68), c.y(0.38)).lineTo(c.x(0.74), c.y(0.52)).lineTo(c.x(0.84), c.y(0.4));
  c.line(tag2, 0xFFFF4FB0, 7);
  c.flat(art::star(c.x(0.5), c.y(0.58), c.u(0.06), c.u(0.025), 5), 0xFFFFE03C, 0xFF2E2A36, 1.5);
  Path neon;
  // Stroked rather than filled, so the bricks stay visible inside the tube. The bolt below spans y
  // 0.11 to 0.17 and so fits in the frame's 0.1 to 0.18.
  neon.roundRect(c.x(0.28), c.y(0.1), c.x(0.44), c.y(0.08), c.px(10));
  c.line(neon, 0xFFFF5AD0, 5);
  Path bolt;
  bolt.polygon({{c.x(0.52), c.y(0.11)},
                {c.x(0.46), c.y(0.145)},
                {c.x(0.5), c.y(0.145)},
                {c.x(0.47), c.y(0.17)},
                {c.x(0.55), c.y(0.135)},
                {c.x(0.51), c.y(0.135)}});
  c.flat(bolt, 0xFF8AF0FF);
  Path ladder;
  ladder.moveTo(c.x(0.9), 0).lineTo(c.x(0.9), c.y(0.6)).moveTo(c.x(0.98), 0).lineTo(c.x(0.98), c.y(0.6));
  // The limit of 0.6 is also where the uprights end, so no rung hangs below them.
  for (double f = 0.04; f < 0.6; f += 0.06) ladder.moveTo(c.x(0.9), c.y(f)).lineTo(c.x(0.98), c.y(f));
  c.line(ladder, 0xFF2A2A36, 3);
  c.floor(0.72, 0xFF5A5A6A, 0xFF3A3A48);
  Path cans;
  cans.roundRect(c.x(0.06), c.y(0.84), c.u(0.04), c.u(0.08), c.px(2))
      .roundRect(c.x(0.12), c.y(0.86), c.u(0.04), c.u(0.07), c.px(2));
  c.flat(cans, 0xFFE0304A, 0xFF2A2A36, 1);
}

void paintHighway(Canvas& c) {
  c.fillAll3(0xFF7AB8F0, 0xFFB8D8F0, 0xFFFFE0C0);
  Path mountains;
  // The range closes at 0.52, a little below the ground's level line at 0.5, so the ground painted
  // next overlaps it and no sky shows between the two.
  mountains.moveTo(0, c.y(0.5))
      .lineTo(c.x(0.18), c.y(0.32))
      .lineTo(c.x(0.34), c.y(0.46))
      .lineTo(c.x(0.52), c.y(0.28))
      .lineTo(c.x(0.74), c.y(0.46))
      .lineTo(c.x(0.9), c.y(0.34))
      .lineTo(c.W, c.y(0.42))
      .lineTo(c.W, c.y(0.52))
      .lineTo(0, c.y(0.52))
      .close();
  c.flat(mountains, 0xFF8A8AB8);
  c.ground({0.5, 0.5, 0.5}, 0xFFB8C878, 0xFF98A85A);
  // The road running to the horizon, its dashed middle line, a sign post.
  Path road;
  // Narrowing from the full width at the bottom to 0.08 at the horizon is what gives the depth.
  // Both ends are centred on 0.5, the line the dashes follow.
  road.moveTo(c.x(0.46), c.y(0.5)).lineTo(c.x(0.54), c.y(0.5)).lineTo(c.x(1.0), c.H).lineTo(c.x(0.0), c.H).close();
  c.flat(road, 0xFF5A5A66);
  Path dashes;
  for (int i = 0; i < 5; ++i) {
    // Dash and gap are both 0.05 long; the first starts at 0.52, just below the horizon, and the
    // last ends at 0.97.
    const double t0 = 0.52 + i * 0.1, t1 = t0 + 0.05;
    dashes.moveTo(c.x(0.5), c.y(t0)).lineTo(c.x(0.5), c.y(t1));
  }
  c.line(dashes, 0xFFFFE07A, 4);
  Path sign;
  // Post and board are both centred on 0.88 by subtracting half their own width, and the board
  // goes on after the post so that it covers the top.
  sign.rect(c.x(0.88) - c.u(0.01), c.y(0.44), c.u(0.02), c.y(0.2));
  c.flat(sign, 0xFF8A8A96);
  c.box(c.x(0.88) - c.u(0.07), c.y(0.38), c.u(0.14), c.u(0.07), c.px(4), 0xFF2E8A5A, kWhite, 2);
  // A motorbike parked on the verge: wheels, frame and forks, tank and seat, the headlight.
  const double wr = c.u(0.052), wy = c.y(0.8);
  // The rest of the motorbike is placed from these two hubs and wy, with c.u offsets, so it can be
  // moved by changing 0.67 or 0.8 without touching its parts.
  const Point back{c.x(0.67), wy}, front{c.x(0.67) + c.u(0.23), wy};
  c.flat(Path().circle(back.x, back.y, wr).circle(front.x, front.y, wr), 0xFF2E2A36);
  c.flat(Path().circle(back.x, back.y, wr * 0.45).circle(front.x, front.y, wr * 0.45), art::pal::kSilver);
  Path frame;
  // Runs from the back hub up to the top of the fork and down to the front hub. The second piece
  // starts again at the fork's top and goes up and back to form the handlebar.
  frame.moveTo(back.x, back.y)
      .lineTo(back.x + c.u(0.09), wy - c.u(0.06))
      .lineTo(front.x - c.u(0.03), wy - c.u(0.12))
      .lineTo(front.x, front.y);
  frame.moveTo(front.x - c.u(0.03), wy - c.u(0.12)).lineTo(front.x - c.u(0.06), wy - c.u(0.16));
  c.line(frame, art::pal::kSilver, 4);
  Path body;
  // Filled after the frame so that it hides the tubes behind it; the seat and headlight then go on
  // top. The curve gives the tank its hump, and the two straight pieces bring the outline back
  // along the underside.
  body.moveTo(back.x - c.u(0.03), wy - c.u(0.075)).lineTo(back.x + c.u(0.06), wy - c.u(0.085));
  body.quadTo(back.x + c.u(0.1), wy - c.u(0.165), front.x - c.u(0.05), wy - c.u(0.115));
  body.lineTo(back.x + c.u(0.13), wy - c.u(0.05)).lineTo(back.x + c.u(0.02), wy - c.u(0.045)).close();
  c.shaded(body, 0xFFE0303F, 0xFF7A1A2A, 1.5);
  c.box(back.x - c.u(0.02), wy - c.u(0.1), c.u(0.09), c.u(0.03), c.px(3), 0xFF2E2A36);
  // Sits at the top of the fork, whose end is at the same x and only c.u(0.005) lower.
  c.flat(Path().circle(front.x - c.u(0.03), wy - c.u(0.125), c.u(0.02)), 0xFFFFF3A0, 0xFF2E2A36, 1);
}

void paintBuildingSite(Canvas& c) {
  c.fillAll(0xFF8FCBFF, 0xFFE6F4FF);
  // A crane over a half-built frame, a striped barrier and cones.
  Path crane;
  // The mast stands at 0.82 and the jib crosses it at y 0.12, reaching from 0.3 to 0.96. The
  // mast's foot goes down to 0.7 because the ground, painted later, covers it.
  crane.moveTo(c.x(0.82), c.y(0.7))
      .lineTo(c.x(0.82), c.y(0.1))
      .moveTo(c.x(0.3), c.y(0.12))
      .lineTo(c.x(0.96), c.y(0.12));
  // The cable ends at y 0.3, where the load's top edge is, and the load spans 0.36 to 0.48, so it
  // hangs centred on the cable's x of 0.42.
  crane.moveTo(c.x(0.42), c.y(0.12)).lineTo(c.x(0.42), c.y(0.3));
  c.line(crane, 0xFFF5B82E, 5);
  Path lattice;
  // Each brace drops 0.06, the same as the step, so one starts at the height where the last ended.
  // They span 0.8 to 0.84, evenly about the mast.
  for (double f = 0.14; f < 0.7; f += 0.06) lattice.moveTo(c.x(0.8), c.y(f)).lineTo(c.x(0.84), c.y(f + 0.06));
  c.line(lattice, 0xFFC89020, 2);
  Path load;
  load.rect(c.x(0.36), c.y(0.3), c.x(0.12), c.y(0.04));
  c.flat(load, 0xFFB07A50, 0xFF7A5030, 1.2);
  Path frame;
  for (double f : {0.06, 0.2, 0.34}) frame.moveTo(c.x(f), c.y(0.62)).lineTo(c.x(f), c.y(0.36));
  // The beams reach 0.02 beyond the outer posts at 0.06 and 0.34, and the upper one lies on the
  // post tops at 0.36.
  for (double g : {0.36, 0.49}) frame.moveTo(c.x(0.04), c.y(g)).lineTo(c.x(0.36), c.y(g));
  c.line(frame, 0xFFE0604A, 5);
  c.ground({0.62, 0.6, 0.64}, 0xFFC9A878, 0xFF9A7A50);
  Path barrier;
  barrier.rect(c.x(0.04), c.y(0.66), c.x(0.92), c.u(0.04));
  c.flat(barrier, 0xFFFFD23C, 0xFF333333, 1.5);
  Path stripes;
  // The lower edge of each stripe is shifted 0.02 to the left, which gives the slant; the first
  // one's lower corner falls on the barrier's left end at 0.04. The height repeats the barrier's
  // c.u(0.04), so change the two together.
  for (double f = 0.06; f < 0.96; f += 0.08)
    stripes.polygon({{c.x(f), c.y(0.66)},
                     {c.x(f + 0.03), c.y(0.66)},
                     {c.x(f + 0.01), c.y(0.66) + c.u(0.04)},
                     {c.x(f - 0.02), c.y(0.66) + c.u(0.04)}});
  c.flat(stripes, 0xFF333333);
  Path cones;
  for (double f : {0.1, 0.9})
    cones.polygon({{c.x(f) - c.u(0.04), c.y(0.9)}, {c.x(f) + c.u(0.04), c.y(0.9)}, {c.x(f), c.y(0.9) - c.u(0.1)}});
  c.flat(cones, 0xFFFF8A2A, 0xFFA04A10, 1.2);
}

void paintPoliceStation(Canvas& c) {
  c.fillAll(0xFF9ACBF0, 0xFFE0F0FF);
  // The station's front: steps, blue lamp, its sign with a star, a patrol car's light bar.
  Path front;
  front.rect(c.x(0.04), c.y(0.18), c.x(0.92), c.y(0.48));
  c.flat(front, 0xFFD8DCE8, 0xFF8A90A8, 1.5);
  // The sign covers y 0.2 to 0.27, so its middle is 0.235, the height used for the star.
  c.box(c.x(0.24), c.y(0.2), c.x(0.52), c.y(0.07), c.px(4), 0xFF2A4A9A, 0xFF1A2A5A, 1.5);
  c.flat(art::star(c.x(0.5), c.y(0.235), c.u(0.03), c.u(0.013), 5), 0xFFF2C040);
  Path windows;
  // The windows mirror each other about 0.5 and leave 0.38 to 0.62 free for the door and the lamp
  // over it.
  for (double f : {0.08, 0.26, 0.62, 0.8}) windows.roundRect(c.x(f), c.y(0.32), c.x(0.12), c.y(0.1), c.px(3));
  c.flat(windows, 0xFFBFE8FF, 0xFF8A90A8, 1.2);
  // The door ends at 0.66, level with the bottom of the front and the start of the floor, so it
  // opens onto the ground.
  c.box(c.x(0.42), c.y(0.38), c.x(0.16), c.y(0.28), c.px(3), 0xFF3A4A7A, 0xFF1A2A4A, 1.5);
  c.box(c.x(0.47), c.y(0.3), c.x(0.06), c.y(0.05), c.px(3), 0xFF4FB3FF, 0xFF1A2A5A, 1.2);
  c.floor(0.66, 0xFFB8B8C8, 0xFF8E8EA8);
  c.box(c.x(0.06), c.y(0.84), c.u(0.07), c.u(0.03), c.px(3), 0xFFE0304A);
  // The blue half starts exactly one width, c.u(0.07), after the red one, so the two read as a
  // single light bar.
  c.box(c.x(0.06) + c.u(0.07), c.y(0.84), c.u(0.07), c.u(0.03), c.px(3), 0xFF4C6FE8);
}

void paintFunfair(Canvas& c) {
  c.fillAll(0xFF8ED0FF, 0xFFFFE8F4);
  // The big wheel with its cars, a striped tent and strings of bulbs.
  const Point hub = c.at(0.74, 0.3);
  // One radius serves the rim, the spokes, the cars and the spread of the legs, so resizing the
  // wheel takes this one number.
  const double r = c.u(0.24);
  Path wheel;
  wheel.circle(hub.x, hub.y, r);
  for (int k = 0; k < 8; ++k) {
    // Eight spokes stand 45 degrees apart. As y grows downwards, k = 2 points to the bottom of the
    // wheel and k = 6 to the top.
    const double a = k * M_PI / 4;
    wheel.moveTo(hub.x, hub.y).lineTo(hub.x + std::cos(a) * r, hub.y + std::sin(a) * r);
  }
  c.line(wheel, 0xFFE0459B, 3);
  Path cars;
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    // Half the width is taken off x but nothing off y, so each car hangs upright from its spoke's
    // end with its top edge at the rim, instead of turning with the wheel. The angles have to
    // match the spokes' own.
    cars.roundRect(hub.x + std::cos(a) * r - c.u(0.025), hub.y + std::sin(a) * r, c.u(0.05), c.u(0.04), c.px(3));
  }
  c.flat(cars, 0xFFFFC93C, 0xFFA08A2A, 1);
  Path legs;
  // The feet stand 0.7 of the radius to each side of the hub at y 0.66, and the ground is painted
  // afterwards so that it can cover them.
  legs.moveTo(hub.x, hub.y).lineTo(hub.x - r * 0.7, c.y(0.66)).moveTo(hub.x, hub.y).lineTo(hub.x + r * 0.7, c.y(0.66));
  c.line(legs, 0xFF8A6AD0, 4);
  Path tent;
  tent.moveTo(c.x(0.02), c.y(0.66))
      .lineTo(c.x(0.02), c.y(0.44))
      .lineTo(c.x(0.18), c.y(0.3))
      .lineTo(c.x(0.34), c.y(0.44))
      .lineTo(c.x(0.34), c.y(0.66))
      .close();
  c.flat(tent, 0xFFF0505A, 0xFF9A2A3A, 1.5);
  Path tentStripes;
  // The stripes start at the eaves, y 0.44, and so leave the pointed roof plain. They stop at 0.66
  // with the walls, and the last one ends at the right wall, 0.34.
  for (double f : {0.08, 0.2, 0.3}) tentStripes.rect(c.x(f), c.y(0.44), c.x(0.04), c.y(0.22));
  c.flat(tentStripes, kWhite);
  c.bunting({0.0, 0.14}, {0.5, 0.1}, 0.06, 8);
  c.ground({0.66, 0.64, 0.66}, 0xFFB8E68A, 0xFF8CC870);
  // The gradient gets the same limits as the band, 0.8 and the bottom, so its two colours fall
  // exactly on the band's edges.
  c.band(0.8, 1.0, vgrad(c.y(0.8), c.H, 0xFFF2DCC0, 0xFFE0C49A));
}

void paintAirfield(Canvas& c) {
  c.fillAll(0xFF6EC0FF, 0xFFE0F4FF);
  c.clouds({{0.18, 0.12}, {0.7, 0.24}}, 0.24);
  // A plane in the sky, the control tower, the runway's stripes.
  Path plane;
  const Point p = c.at(0.68, 0.1);
  // The plane and its windows are measured from p in multiples of s, so these two values move and
  // resize it as a whole.
  const double s = c.u(0.14);
  // The hull is 2 s long and 0.24 s high; a corner radius of half that height makes both ends
  // fully round.
  plane.roundRect(p.x - s, p.y - s * 0.12, s * 2, s * 0.24, s * 0.12);
  // The wing hangs down from the hull's middle line, while the fin in the next step rises at the
  // left end, so the plane faces right.
  plane.polygon({{p.x - s * 0.2, p.y}, {p.x + s * 0.3, p.y}, {p.x - s * 0.1, p.y + s * 0.6}});
  plane.polygon({{p.x - s * 0.9, p.y}, {p.x - s * 0.6, p.y}, {p.x - s * 0.95, p.y - s * 0.4}});
  c.flat(plane, kWhite, 0xFF5A6A8A, 1.5);
  Path windowsP;
  // The five windows run from -0.4 s to 0.6 s, well inside the hull's ends at -s and s.
  for (int k = 0; k < 5; ++k) windowsP.circle(p.x - s * 0.4 + k * s * 0.25, p.y - s * 0.02, s * 0.045);
  c.flat(windowsP, 0xFF4FB3FF);
  Path tower;
  // The shaft ends at 0.62, slightly below the ground's line at 0.6, so the ground painted later
  // hides its foot. The cabin overlaps the shaft's top by 0.01, and both are centred on x 0.1.
  tower.rect(c.x(0.06), c.y(0.3), c.x(0.08), c.y(0.32));
  tower.roundRect(c.x(0.02), c.y(0.24), c.x(0.16), c.y(0.07), c.px(4));
  c.flat(tower, 0xFFE8E8F0, 0xFF8A8AA0, 1.5);
  Path glass;
  glass.rect(c.x(0.03), c.y(0.25), c.x(0.14), c.y(0.04));
  c.flat(glass, 0xFF6AB8E0);
  c.ground({0.6, 0.6, 0.6}, 0xFF9ADB7A, 0xFF6DB85A);
  Path runway;
  runway.moveTo(c.x(0.3), c.y(0.62)).lineTo(c.x(0.7), c.y(0.62)).lineTo(c.x(1.0), c.H).lineTo(0, c.H).close();
  c.flat(runway, 0xFF6A6A76);
  Path stripes;
  // Each stripe is 0.04 long on a step of 0.09: the first covers 0.66 to 0.7, the last 0.93 to
  // 0.97.
  for (int i = 0; i < 4; ++i) stripes.moveTo(c.x(0.5), c.y(0.66 + i * 0.09)).lineTo(c.x(0.5), c.y(0.7 + i * 0.09));
  c.line(stripes, kWhite, 5);
}

void paintEgypt(Canvas& c) {
  c.fillAll(0xFFFFB36B, 0xFFFFE7B8);
  c.sun(0.5, 0.12, 0.08, 0xFFFFE27A);
  Path pyr;
  pyr.polygon({{c.x(0.0), c.y(0.56)}, {c.x(0.44), c.y(0.56)}, {c.x(0.22), c.y(0.28)}});
  pyr.polygon({{c.x(0.56), c.y(0.56)}, {c.x(1.0), c.y(0.56)}, {c.x(0.8), c.y(0.32)}});
  c.flat(pyr, 0xFFE8B060, 0xFFB07A30, 1.5);
  Path shade;
  // Each shaded face reuses its pyramid's tip and right base corner, so a pyramid that moves must
  // take its shade along. The third point, on the base line, sets where the lit side ends.
  shade.polygon({{c.x(0.22), c.y(0.28)}, {c.x(0.44), c.y(0.56)}, {c.x(0.28), c.y(0.56)}});
  shade.polygon({{c.x(0.8), c.y(0.32)}, {c.x(1.0), c.y(0.56)}, {c.x(0.84), c.y(0.56)}});
  c.flat(shade, withAlpha(0xFF8A5A20, 0.3));
  c.ground({0.56, 0.54, 0.58, 0.56}, 0xFFFFD98E, 0xFFE8B062);
  // The Nile's blue ribbon, a palm and two columns with painted bands.
  Path river;
  // The upper bank runs left to right and the lower one comes back. Ends and control points are
  // all 0.04 apart, 0.7 and 0.74 on the left, 0.64 and 0.68 in the middle, so the ribbon keeps an
  // even height along its bend.
  river.moveTo(0, c.y(0.7))
      .quadTo(c.x(0.5), c.y(0.64), c.W, c.y(0.72))
      .lineTo(c.W, c.y(0.76))
      .quadTo(c.x(0.5), c.y(0.68), 0, c.y(0.74))
      .close();
  c.flat(river, 0xFF4FB3E8);
  c.palms({{0.9, 0.7}}, 0.34);
  Path columns;
  for (double f : {0.06, 0.18}) columns.rect(c.x(f), c.y(0.6), c.x(0.07), c.y(0.32));
  c.flat(columns, 0xFFF4E0B0, 0xFFB08A50, 1.5);
  Path bands;
  // Takes the same x values and width as the columns. The bands lie 0.02 in from each end: the
  // columns cover 0.6 to 0.92, the bands 0.62 to 0.64 and 0.88 to 0.9.
  for (double f : {0.06, 0.18})
    bands.rect(c.x(f), c.y(0.62), c.x(0.07), c.y(0.02)).rect(c.x(f), c.y(0.88), c.x(0.07), c.y(0.02));
  c.flat(bands, 0xFF22B8B0);
}

void paintSpanishPlaza(Canvas& c) {
  c.fillAll(0xFF7CC8FF, 0xFFFFF0D8);
  // White walls with arches and balconies of red geraniums, a fountain, terracotta tiles.
  Path walls;
  walls.rect(0, c.y(0.2), c.W, c.y(0.46));
  c.flat(walls, 0xFFFFF6EA, 0xFFD8C0A0, 1.5);
  Path roof;
  // Overlaps the walls' top by 0.01, so no sky shows under the tiles.
  roof.rect(0, c.y(0.17), c.W, c.y(0.04));
  c.flat(roof, 0xFFD8704A, 0xFF9A4A2A, 1.5);
  Path arches;
  // Four arches 0.2 wide on a step of 0.24 leave 0.04 between them and at both edges. The curve's
  // control point is at 0.36, but a quadratic curve goes only halfway there, so the crown is at
  // 0.41.
  for (double f : {0.04, 0.28, 0.52, 0.76}) {
    arches.moveTo(c.x(f), c.y(0.66))
        .lineTo(c.x(f), c.y(0.46))
        .quadTo(c.x(f + 0.1), c.y(0.36), c.x(f + 0.2), c.y(0.46))
        .lineTo(c.x(f + 0.2), c.y(0.66))
        .close();
  }
  c.flat(arches, 0xFFE8A87A, 0xFFB07A50, 1.2);
  Path balconies;
  for (double f : {0.1, 0.58}) balconies.rect(c.x(f), c.y(0.3), c.x(0.3), c.px(5));
  c.flat(balconies, 0xFF2E2A36);
  std::vector<Point> pots;
  // Four pots to each balcony, kept within its rail: 0.12 to 0.36 over the one from 0.1 to 0.4,
  // and 0.6 to 0.84 over the one from 0.58 to 0.88. At y 0.28 they sit just above the rail at 0.3.
  for (double f : {0.12, 0.2, 0.28, 0.36, 0.6, 0.68, 0.76, 0.84}) pots.push_back({f, 0.28});
  c.flowers(pots, 0.02, 12);
  c.floor(0.66, 0xFFE8A070, 0xFFC87A4A);
  Path tiles;
  for (double f = 0.72; f < 1.0; f += 0.07) tiles.moveTo(0, c.y(f)).lineTo(c.W, c.y(f));
  c.line(tiles, withAlpha(0xFF9A5A3A, 0.5), 1.5);
  Path fan;
  fan.moveTo(c.x(0.88), c.y(0.86));
  // Negative angles point upwards here, as y grows downwards. From -0.9 to -0.1 of pi the fan
  // opens 144 degrees, 18 short of level on each side, and closing the path returns to the hinge
  // where it began.
  art::arcTo(fan, c.x(0.88), c.y(0.86), c.u(0.08), c.u(0.08), -M_PI * 0.9, -M_PI * 0.1, true);
  c.flat(fan.close(), 0xFFE0203A, 0xFF2E2A36, 1.5);
}

void paintBullring(Canvas& c) {
  c.fillAll(0xFF7CC8FF, 0xFFFFE8C8);
  // The tiers of the crowd in red and white, the barrier and the sand of the ring.
  c.band(0.18, 0.5, vgrad(c.y(0.18), c.y(0.5), 0xFFC0504A, 0xFF9A3A3A));
  Path rows;
  for (double f = 0.22; f < 0.5; f += 0.05) rows.moveTo(0, c.y(f)).lineTo(c.W, c.y(f));
  c.line(rows, withAlpha(0xFFFFE0C0, 0.6), 2);
  Path crowd;
  // Odd rows shift by 0.04, about half the spacing of 0.085, so the heads show between those in
  // front. The rows lie at y 0.2 to 0.44, inside the stand.
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 12; ++i)
      crowd.circle(c.x(0.04 + i * 0.085 + (row % 2) * 0.04), c.y(0.2 + row * 0.06), c.u(0.013));
  c.flat(crowd, withAlpha(0xFFFFE0C8, 0.7));
  Path flags;
  for (double f : {0.1, 0.5, 0.9})
    flags.polygon({{c.x(f), c.y(0.1)}, {c.x(f) + c.u(0.06), c.y(0.12)}, {c.x(f), c.y(0.14)}});
  c.flat(flags, 0xFFF2C040, 0xFFC0302A, 1);
  Path poles;
  // Same x values as the flags: each pole starts at its flag's upper corner and ends at 0.18,
  // where the stand begins. Drawn after the flags, it covers their straight edge.
  for (double f : {0.1, 0.5, 0.9}) poles.moveTo(c.x(f), c.y(0.1)).lineTo(c.x(f), c.y(0.18));
  c.line(poles, 0xFF6A4A3A, 2);
  c.band(0.5, 0.58, vgrad(c.y(0.5), c.y(0.58), 0xFFE0303A, 0xFFB0202A));
  Path boards;
  for (double f = 0.05; f < 1.0; f += 0.12) boards.moveTo(c.x(f), c.y(0.5)).lineTo(c.x(f), c.y(0.58));
  c.line(boards, 0xFFF4E0C0, 2);
  c.floor(0.58, 0xFFF2C880, 0xFFD8A058);
}

void paintStoneAge(Canvas& c) {
  c.fillAll(0xFFFFC08A, 0xFFFFE8C8);
  Path volcano;
  volcano.polygon({{c.x(0.46), c.y(0.56)}, {c.x(0.66), c.y(0.22)}, {c.x(0.76), c.y(0.22)}, {c.x(0.96), c.y(0.56)}});
  c.flat(volcano, 0xFF9A7A6A, 0xFF6A4A3A, 1.5);
  Path lava;
  // The first two points are the volcano's own rim corners, so the lava fills the crater's edge
  // exactly. The others make two tongues, to 0.29 and 0.31, with a notch at 0.26 between them.
  lava.moveTo(c.x(0.66), c.y(0.22))
      .lineTo(c.x(0.76), c.y(0.22))
      .lineTo(c.x(0.74), c.y(0.29))
      .lineTo(c.x(0.71), c.y(0.26))
      .lineTo(c.x(0.68), c.y(0.31))
      .close();
  c.flat(lava, 0xFFFF6A3A);
  // The smoke is centred on 0.71, the middle of the crater from 0.66 to 0.76.
  c.clouds({{0.71, 0.15}}, 0.22, withAlpha(0xFFB8A8A8, 0.9));
  c.ground({0.56, 0.52, 0.58, 0.54}, 0xFFE8C890, 0xFFC89A60);
  // Standing stones with a lintel: the wedding arch of the stone age.
  Path stones;
  // The stones differ in height, yet both end at 0.64: 0.3 + 0.34 and 0.32 + 0.32. They come after
  // the ground so that they stand on it instead of being covered.
  stones.roundRect(c.x(0.08), c.y(0.3), c.x(0.1), c.y(0.34), c.px(10))
      .roundRect(c.x(0.82), c.y(0.32), c.x(0.1), c.y(0.32), c.px(10));
  stones.roundRect(c.x(0.05), c.y(0.24), c.x(0.9), c.y(0.07), c.px(12));
  c.flat(stones, 0xFFB0A8A0, 0xFF6A625A, 2);
  c.flowers({{0.3, 0.26}, {0.5, 0.255}, {0.7, 0.26}}, 0.028, 0);
  Path bones;
  // The end knobs are centred on half the shaft's thickness, c.u(0.011), and their radius of 0.016
  // makes them bulge on both sides.
  bones.roundRect(c.x(0.1), c.y(0.9), c.u(0.1), c.u(0.022), c.px(4))
      .circle(c.x(0.1), c.y(0.9) + c.u(0.011), c.u(0.016))
      .circle(c.x(0.1) + c.u(0.1), c.y(0.9) + c.u(0.011), c.u(0.016));
  c.flat(bones, 0xFFFFF6E4, 0xFFB0A090, 1.2);
}

}  // namespace frk::artgen::backdrop
