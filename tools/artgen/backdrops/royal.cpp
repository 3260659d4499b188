// Settings of palaces and ceremonies: a ballroom, a princess's castle, a fairytale castle, the throne
// room, a fortress, an Arabian palace, a wedding chapel, an Indian wedding's mandap and a Chinese
// wedding's lantern hall.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

// Colours are packed with alpha in the top byte, so the leading FF is fully opaque; translucent
// uses go through withAlpha.
constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kGold = 0xFFF2C040;

// Centres in at are fractions of the width, top and bottom fractions of the height. The cap sits
// above top and the foot below bottom, so a column reaches 0.03 u further than the given span at
// both ends.
void columns(Canvas& c, const std::vector<double>& at, double top, double bottom, Argb colour) {
  Path cols;
  for (double f : at) {
    cols.rect(c.x(f) - c.u(0.035), c.y(top), c.u(0.07), c.y(bottom - top));
    cols.rect(c.x(f) - c.u(0.05), c.y(top) - c.u(0.03), c.u(0.1), c.u(0.03));
    cols.rect(c.x(f) - c.u(0.05), c.y(bottom), c.u(0.1), c.u(0.03));
  }
  c.flat(cols, colour, darker(colour, 0.3), 1.5);
}

// Hangs from the top edge at fx, with fy as the height of the arms' centre. Size is the horizontal
// radius in u, not a fraction of the width.
void chandelier(Canvas& c, double fx, double fy, double size) {
  Path chain;
  chain.moveTo(c.x(fx), 0).lineTo(c.x(fx), c.y(fy));
  c.line(chain, kGold, 2);
  Path arms;
  art::arcTo(arms, c.x(fx), c.y(fy), c.u(size), c.u(size) * 0.4, 0, M_PI, false);
  c.line(arms, kGold, 3);
  Path candles;
  for (int k = 0; k < 5; ++k) {
    // Uses the same centre and radii as the arms, so the candles stay on the curve; change both
    // together. Five steps of a quarter of pi run from one end of the half ellipse to the other,
    // and the lift of 0.015 u just clears the candle radius of 0.014 u.
    const Point q = art::onEllipse(c.x(fx), c.y(fy), c.u(size), c.u(size) * 0.4, k * M_PI / 4);
    candles.circle(q.x, q.y - c.u(0.015), c.u(0.014));
  }
  c.flat(candles, 0xFFFFF0A0, kGold, 1);
}

void castleOnHill(Canvas& c, double base, Argb wallColour, Argb roofColour) {
  Path wall;
  wall.rect(c.x(0.18), c.y(base - 0.16), c.x(0.64), c.y(0.16));
  // Battlements 0.045 wide every 0.08 leave gaps of 0.035. The last one starts at 0.74, and the
  // next step, 0.82, is far enough past the limit that rounding in f cannot add another.
  for (double f = 0.18; f < 0.8; f += 0.08) wall.rect(c.x(f), c.y(base - 0.18), c.x(0.045), c.y(0.02));
  Path towers;
  for (double f : {0.08, 0.76}) towers.rect(c.x(f), c.y(base - 0.3), c.x(0.16), c.y(0.3));
  towers.rect(c.x(0.42), c.y(base - 0.36), c.x(0.16), c.y(0.36));
  c.flat(joined({wall, towers}), wallColour, darker(wallColour, 0.3), 2);
  Path roofs;
  // Eaves overhang the 0.16 wide tower by 0.02 on both sides and start 0.005 below its top, so no
  // sky shows between roof and tower.
  for (double f : {0.08, 0.76})
    roofs.polygon(
        {{c.x(f - 0.02), c.y(base - 0.295)}, {c.x(f + 0.18), c.y(base - 0.295)}, {c.x(f + 0.08), c.y(base - 0.42)}});
  roofs.polygon({{c.x(0.4), c.y(base - 0.355)}, {c.x(0.6), c.y(base - 0.355)}, {c.x(0.5), c.y(base - 0.5)}});
  c.flat(roofs, roofColour, darker(roofColour, 0.3), 2);
  Path gate;
  // The control point lies above the visible arch: with sides ending at base - 0.08 and control at
  // base - 0.13, the curve peaks halfway, at base - 0.105.
  gate.moveTo(c.x(0.44), c.y(base))
      .lineTo(c.x(0.44), c.y(base - 0.08))
      .quadTo(c.x(0.5), c.y(base - 0.13), c.x(0.56), c.y(base - 0.08));
  gate.lineTo(c.x(0.56), c.y(base)).close();
  // Tower windows share the gate's path to get the same dark fill. The 0.02 offset centres them on
  // the towers, at 0.16 and 0.84.
  for (double f : {0.12, 0.8}) gate.roundRect(c.x(f + 0.02), c.y(base - 0.22), c.x(0.04), c.y(0.05), c.px(4));
  c.flat(gate, darker(wallColour, 0.25));
  Path flags;
  for (double f : {0.16, 0.5, 0.84}) {
    // Flag feet must match the roof peaks above, 0.5 over base in the middle and 0.42 at the
    // sides. The exact comparison holds because 0.5 is the very literal in the list.
    const double top = f == 0.5 ? base - 0.5 : base - 0.42;
    flags.polygon({{c.x(f), c.y(top)}, {c.x(f), c.y(top) - c.u(0.05)}, {c.x(f) + c.u(0.05), c.y(top) - c.u(0.035)}});
  }
  c.flat(flags, 0xFFFF6FA8);
}

}  // namespace

void paintBallroom(Canvas& c) {
  c.fillAll(0xFFFFE8F4, 0xFFF4D8EA);
  // Tall arched windows between columns, chandeliers, a polished floor reflecting them.
  Path windows;
  for (double f : {0.2, 0.5, 0.8}) {
    windows.moveTo(c.x(f - 0.08), c.y(0.6))
        .lineTo(c.x(f - 0.08), c.y(0.24))
        .quadTo(c.x(f), c.y(0.12), c.x(f + 0.08), c.y(0.24));
    windows.lineTo(c.x(f + 0.08), c.y(0.6)).close();
  }
  c.painted(windows, vgrad(c.y(0.12), c.y(0.6), 0xFF3A3A8A, 0xFF8A6AC0));
  c.twinkles(6, 0.2, 0.5, 0xFFFFF4B0, 0.02);
  // Columns stand midway between the windows: those at 0.2 and 0.5 reach 0.08 either way, leaving
  // a gap from 0.28 to 0.42 centred on 0.35.
  columns(c, {0.05, 0.35, 0.65, 0.95}, 0.14, 0.6, 0xFFFFF6FA);
  chandelier(c, 0.35, 0.08, 0.08);
  chandelier(c, 0.65, 0.08, 0.08);
  c.floor(0.63, 0xFFF0D8C0, 0xFFD8B088);
  Path tiles;
  for (double f = 0.68; f < 1.0; f += 0.07) tiles.moveTo(0, c.y(f)).lineTo(c.W, c.y(f));
  // Joints fan out towards the viewer: the far end is squeezed to 0.6 of its distance from the
  // centre, so the line ending at 0 starts at 0.2. A step of 0.125 is exact in binary, so f lands
  // on 1.0 and the last line is drawn.
  for (double f = 0.0; f <= 1.0; f += 0.125) tiles.moveTo(c.x(0.5 + (f - 0.5) * 0.6), c.y(0.63)).lineTo(c.x(f), c.H);
  c.line(tiles, withAlpha(0xFFB08A6A, 0.5), 1.5);
  Path carpet;
  carpet.polygon({{c.x(0.44), c.y(0.63)}, {c.x(0.56), c.y(0.63)}, {c.x(0.66), c.H}, {c.x(0.34), c.H}});
  c.flat(carpet, 0xFFC8203A, 0xFF8A1A2A, 1);
}

void paintPrincessCastle(Canvas& c) {
  c.fillAll(0xFFB9A6FF, 0xFFFFD6EA);
  c.twinkles(6, 0.04, 0.26, withAlpha(kWhite, 0.9));
  castleOnHill(c, 0.62, 0xFFF6ECFF, 0xFFFF7EB9);
  c.ground({0.62, 0.6, 0.62}, 0xFFB5E8A0, 0xFF7CC66E);
  Path path;
  // The top edge, 0.44 to 0.56, repeats the gate's width in castleOnHill and starts at the
  // castle's base; move the gate and this has to follow.
  path.moveTo(c.x(0.44), c.y(0.62))
      .lineTo(c.x(0.56), c.y(0.62))
      .quadTo(c.x(0.64), c.y(0.8), c.x(0.7), c.H)
      .lineTo(c.x(0.3), c.H)
      .quadTo(c.x(0.36), c.y(0.8), c.x(0.44), c.y(0.62))
      .close();
  c.flat(path, 0xFFF4E8D0, 0xFFC8B090, 1.2);
  c.flowers({{0.08, 0.84}, {0.18, 0.92}, {0.84, 0.88}, {0.94, 0.8}}, 0.03, c.v * 2);
}

void paintFairytaleCastle(Canvas& c) {
  c.fillAll3(0xFF8AB0FF, 0xFFD8C0FF, 0xFFFFE0F0);
  // The castle on a cloud with a rainbow behind it, stars round its spires.
  for (int i = 0; i < 5; ++i) {
    Path arc;
    // Both radii shrink in step, from 0.48 by 0.36 down to 0.32 by 0.24, which keeps the bands
    // concentric and of one shape. The angles stop just short of a full upper half.
    art::arcTo(arc, c.x(0.5), c.y(0.56), c.x(0.48 - i * 0.04), c.y(0.36 - i * 0.03), M_PI * 1.05, M_PI * 1.95, false);
    c.line(arc, withAlpha(art::cheerful(i * 2 + 12), 0.6), 8);
  }
  castleOnHill(c, 0.6, 0xFFFFF6E0, 0xFF8E52D6);
  // Drawn after the castle so the clouds cover its foot at 0.6; the floor then covers whatever
  // hangs below 0.66.
  c.clouds({{0.12, 0.66}, {0.38, 0.64}, {0.64, 0.66}, {0.9, 0.64}}, 0.32);
  c.floor(0.66, 0xFFFFF0F8, 0xFFF0D8F0);
  c.twinkles(10, 0.04, 0.3, 0xFFFFF4B0);
}

void paintThroneRoom(Canvas& c) {
  c.fillAll(0xFF6A2A5A, 0xFF9A3A6A);
  // Banners either side of a golden throne on its dais, a red carpet leading up to it.
  Path banners;
  // Left edges, not centres: with a width of 0.12 the banners span 0.08 to 0.20 and 0.80 to 0.92,
  // mirrored about the middle. The stars below use the centres, 0.14 and 0.86.
  for (double f : {0.08, 0.8}) {
    banners.moveTo(c.x(f), c.y(0.04))
        .lineTo(c.x(f + 0.12), c.y(0.04))
        .lineTo(c.x(f + 0.12), c.y(0.42))
        .lineTo(c.x(f + 0.06), c.y(0.36))
        .lineTo(c.x(f), c.y(0.42))
        .close();
  }
  c.flat(banners, 0xFF4C2A9A, kGold, 2);
  Path crowns;
  for (double f : {0.14, 0.86}) crowns = joined({crowns, art::star(c.x(f), c.y(0.18), c.u(0.04), c.u(0.018), 5)});
  c.flat(crowns, kGold);
  Path throne;
  throne.moveTo(c.x(0.38), c.y(0.6))
      .lineTo(c.x(0.38), c.y(0.22))
      .quadTo(c.x(0.5), c.y(0.1), c.x(0.62), c.y(0.22))
      .lineTo(c.x(0.62), c.y(0.6))
      .close();
  c.flat(throne, kGold, darker(kGold, 0.35), 2);
  c.box(c.x(0.42), c.y(0.26), c.x(0.16), c.y(0.3), c.px(10), 0xFFC8203A, 0xFF8A1A2A, 1.5);
  Path jewels;
  // The throne's back peaks at 0.16, halfway between its shoulders at 0.22 and the control point
  // at 0.1, so the jewel sits right under the top.
  jewels.circle(c.x(0.5), c.y(0.17), c.u(0.02));
  c.flat(jewels, 0xFF4FB3FF);
  c.floor(0.62, 0xFF8A6A7A, 0xFF5A3A4A);
  Path dais;
  // Has to follow the floor, since it straddles the floor's edge at 0.62: its top meets the
  // throne's foot at 0.6 and its front meets the carpet at 0.64.
  dais.rect(c.x(0.28), c.y(0.6), c.x(0.44), c.y(0.04));
  c.flat(dais, 0xFFD8C8D8, 0xFF8A7A8A, 1.5);
  Path carpet;
  carpet.polygon({{c.x(0.42), c.y(0.64)}, {c.x(0.58), c.y(0.64)}, {c.x(0.7), c.H}, {c.x(0.3), c.H}});
  c.flat(carpet, 0xFFC8203A, kGold, 1.5);
}

void paintFortress(Canvas& c) {
  c.fillAll(0xFFB8C8E8, 0xFFE8D8D0);
  c.clouds({{0.26, 0.1}}, 0.24, withAlpha(0xFFFFFFFF, 0.8));
  // Grey battlements and a tower, a banner, shields on the wall and spears standing ready.
  Path wall;
  wall.rect(0, c.y(0.34), c.W, c.y(0.32));
  for (double f = 0.0; f < 1.0; f += 0.1) wall.rect(c.x(f), c.y(0.3), c.x(0.06), c.y(0.04));
  Path tower;
  // The tower ends at 0.34, exactly where the wall begins, and its battlements end at 0.12 where
  // the tower begins.
  tower.rect(c.x(0.74), c.y(0.12), c.x(0.2), c.y(0.22));
  for (double f = 0.74; f < 0.94; f += 0.05) tower.rect(c.x(f), c.y(0.09), c.x(0.03), c.y(0.03));
  c.flat(joined({wall, tower}), 0xFFA8A4B0, 0xFF5A5660, 1.5);
  Path stones;
  // Odd rows shift by 0.09, half the 0.18 pitch, to stagger the joints. Six stones overrun the
  // right edge so that no row ends short, and the last row ends at 0.645, just above the floor.
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 6; ++i)
      stones.rect(c.x(i * 0.18 + (row % 2) * 0.09), c.y(0.38 + row * 0.055), c.x(0.16), c.y(0.045));
  c.line(stones, withAlpha(0xFF6A6670, 0.5), 1);
  Path banner;
  // The pole stands at the tower's centre, 0.74 plus half of 0.2, and its foot rests on top of the
  // battlements at 0.09.
  banner.moveTo(c.x(0.84), c.y(0.0)).lineTo(c.x(0.84), c.y(0.09));
  c.line(banner, 0xFF5A3A2A, 2);
  Path flag;
  flag.polygon({{c.x(0.84), c.y(0.0)}, {c.x(0.84) + c.u(0.1), c.y(0.02)}, {c.x(0.84), c.y(0.045)}});
  c.flat(flag, 0xFFC8203A);
  Path shields;
  for (double f : {0.14, 0.38}) {
    shields.moveTo(c.x(f) - c.u(0.05), c.y(0.42))
        .lineTo(c.x(f) + c.u(0.05), c.y(0.42))
        .lineTo(c.x(f) + c.u(0.05), c.y(0.42) + c.u(0.06));
    shields.quadTo(c.x(f), c.y(0.42) + c.u(0.13), c.x(f) - c.u(0.05), c.y(0.42) + c.u(0.06)).close();
  }
  c.flat(shields, 0xFF3A5ACF, kGold, 2);
  c.floor(0.66, 0xFFB8A890, 0xFF8A7A60);
  Path spears;
  // Spears reach down to 0.92, in front of the floor's edge, so they must come after the floor.
  // The tips below repeat these positions and the height 0.54.
  for (double f : {0.06, 0.1, 0.92}) spears.moveTo(c.x(f), c.y(0.92)).lineTo(c.x(f), c.y(0.54));
  c.line(spears, 0xFF8A5A3A, 3);
  Path tips;
  for (double f : {0.06, 0.1, 0.92})
    tips.polygon({{c.x(f) - c.u(0.015), c.y(0.54)}, {c.x(f) + c.u(0.015), c.y(0.54)}, {c.x(f), c.y(0.54) - c.u(0.05)}});
  c.flat(tips, 0xFFCFD8E3, 0xFF6A6A7A, 1);
}

void paintArabianPalace(Canvas& c) {
  // The palace by day under a hot desert sky; its odd variants by night.
  if (c.v % 2) {
    c.fillAll(0xFF2A2A6E, 0xFFC86AA8);
    c.twinkles(7, 0.04, 0.3, 0xFFFFF4B0);
    c.moon(0.16, 0.1, 0.05);
  } else {
    c.fillAll(0xFF4FA8E8, 0xFFFFE0A8);
    c.sun(0.16, 0.1, 0.06);
    c.clouds({{0.78, 0.08}}, 0.16);
  }
  Path domes;
  // An onion dome from two mirrored curves: control points at 0.28 and 0.46 answer 0.72 and 0.54
  // about the centre. An edit to one side needs its mirror on the other.
  domes.moveTo(c.x(0.3), c.y(0.4));
  domes.cubicTo(c.x(0.28), c.y(0.28), c.x(0.46), c.y(0.26), c.x(0.5), c.y(0.14));
  domes.cubicTo(c.x(0.54), c.y(0.26), c.x(0.72), c.y(0.28), c.x(0.7), c.y(0.4)).close();
  for (double f : {0.12, 0.88}) {
    domes.moveTo(c.x(f - 0.07), c.y(0.48));
    domes.cubicTo(c.x(f - 0.08), c.y(0.4), c.x(f - 0.02), c.y(0.38), c.x(f), c.y(0.3));
    domes.cubicTo(c.x(f + 0.02), c.y(0.38), c.x(f + 0.08), c.y(0.4), c.x(f + 0.07), c.y(0.48)).close();
  }
  c.flat(domes, kGold, darker(kGold, 0.35), 1.5);
  Path walls;
  // Walls go over the domes' flat undersides, at 0.4 for the middle and 0.48 for the sides; all of
  // them end at the floor line, 0.66.
  walls.rect(c.x(0.28), c.y(0.4), c.x(0.44), c.y(0.26));
  for (double f : {0.12, 0.88}) walls.rect(c.x(f - 0.06), c.y(0.48), c.x(0.12), c.y(0.18));
  c.flat(walls, 0xFFFFF3E0, 0xFFD0A070, 1.5);
  Path arches;
  for (double f : {0.4, 0.6}) {
    arches.moveTo(c.x(f - 0.04), c.y(0.66))
        .lineTo(c.x(f - 0.04), c.y(0.52))
        .quadTo(c.x(f), c.y(0.46), c.x(f + 0.04), c.y(0.52));
    arches.lineTo(c.x(f + 0.04), c.y(0.66)).close();
  }
  c.flat(arches, 0xFF6A3A8A);
  c.floor(0.66, 0xFFE8C890, 0xFFC89A60);
  // A magic lamp and cushions on a rich rug.
  c.box(c.x(0.06), c.y(0.82), c.x(0.88), c.y(0.1), c.px(6), 0xFFC8203A, kGold, 2);
  Path lamp;
  lamp.moveTo(c.x(0.8), c.y(0.8))
      .quadTo(c.x(0.86), c.y(0.74), c.x(0.92), c.y(0.8))
      .lineTo(c.x(0.98), c.y(0.76))
      .lineTo(c.x(0.92), c.y(0.82))
      .close();
  c.flat(lamp, kGold, darker(kGold, 0.4), 1.2);
}

void paintWeddingChapel(Canvas& c) {
  c.fillAll(0xFFFFE3EE, 0xFFFFF8F0);
  // A stained-glass window, the flower arch over the altar, white chairs with bows down the aisle.
  Path window;
  window.moveTo(c.x(0.4), c.y(0.32))
      .lineTo(c.x(0.4), c.y(0.14))
      .quadTo(c.x(0.5), c.y(0.04), c.x(0.6), c.y(0.14))
      .lineTo(c.x(0.6), c.y(0.32))
      .close();
  c.painted(window, vgrad(c.y(0.04), c.y(0.32), 0xFFB8D8FF, 0xFFFFD8F0));
  c.line(window, kGold, 3);
  Path lead;
  lead.moveTo(c.x(0.5), c.y(0.08)).lineTo(c.x(0.5), c.y(0.32)).moveTo(c.x(0.4), c.y(0.22)).lineTo(c.x(0.6), c.y(0.22));
  c.line(lead, kGold, 2);
  c.flowerArch(0.5, 0.62, 0.42, 0.5, kWhite, c.v % 2 ? 0xFFFFD0A0 : 0xFFFF9EC0);
  c.floor(0.7, 0xFFF7E6D2, 0xFFE8CDB0);
  Path aisle;
  aisle.polygon({{c.x(0.44), c.y(0.7)}, {c.x(0.56), c.y(0.7)}, {c.x(0.68), c.H}, {c.x(0.32), c.H}});
  c.flat(aisle, 0xFFFFFFFF, 0xFFE8D0D8, 1);
  Path chairs;
  for (int i = 0; i < 3; ++i)
    for (double side : {-1.0, 1.0}) {
      // Rows spread as they come nearer, following the widening aisle: the first pair stands at
      // 0.2 and 0.8 with fy 0.74, the third at 0.1 and 0.9 with fy 0.92.
      const double fx = 0.5 + side * (0.3 + i * 0.05), fy = 0.74 + i * 0.09;
      chairs.roundRect(c.x(fx) - c.u(0.04), c.y(fy), c.u(0.08), c.u(0.08), c.px(4));
    }
  c.flat(chairs, kWhite, 0xFFD8C0C8, 1.2);
  Path bows;
  // Repeats the chairs' position formula, so both loops must change together. A second pass lets
  // the bows lie over the finished chairs.
  for (int i = 0; i < 3; ++i)
    for (double side : {-1.0, 1.0})
      bows.circle(c.x(0.5 + side * (0.3 + i * 0.05)), c.y(0.74 + i * 0.09) + c.u(0.02), c.u(0.015));
  c.flat(bows, 0xFFFF9EC0);
  c.twinkles(4, 0.06, 0.3, withAlpha(0xFFFFC0D8, 0.9));
}

void paintIndianWedding(Canvas& c) {
  c.fillAll(0xFFFF8A3A, 0xFFE0306A);
  // The mandap: a canopy on four posts hung with marigold garlands, a mandala glowing behind it.
  std::vector<Path> rings;
  // Kept as separate paths because each ring has its own colour: the outer has radius 0.3 u, the
  // inner 0.18 u and a slight turn. The larger is painted first so the smaller stays visible.
  for (int k = 0; k < 2; ++k)
    rings.push_back(flowerPath(c.x(0.5), c.y(0.36), c.u(0.3 - k * 0.12), 10 - 2 * k, k * 0.3));
  c.flat(rings[0], withAlpha(kGold, 0.45));
  c.flat(rings[1], withAlpha(0xFFFFF0C0, 0.5));
  Path canopy;
  canopy.moveTo(c.x(0.04), c.y(0.16))
      .quadTo(c.x(0.5), c.y(0.02), c.x(0.96), c.y(0.16))
      .lineTo(c.x(0.96), c.y(0.2))
      .lineTo(c.x(0.04), c.y(0.2))
      .close();
  c.flat(canopy, 0xFFC8203A, kGold, 2);
  Path posts;
  for (double f : {0.06, 0.94}) posts.rect(c.x(f) - c.u(0.02), c.y(0.2), c.u(0.04), c.y(0.5));
  c.flat(posts, kGold, darker(kGold, 0.35), 1.5);
  // Holds fractions of the canvas, not drawing coordinates; the conversion happens when the heads
  // are built.
  std::vector<Point> marigolds;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    // Thirteen heads run from post to post, 0.06 to 0.94. Since y grows downwards, adding the sine
    // makes the garland sag, from 0.22 at the ends to 0.30 in the middle.
    marigolds.push_back({0.06 + 0.88 * t, 0.22 + std::sin(t * M_PI) * 0.08});
  }
  for (double f : {0.06, 0.94})
    for (int k = 0; k < 4; ++k) marigolds.push_back({f, 0.28 + k * 0.08});
  std::vector<Path> heads;
  for (Point p : marigolds) heads.push_back(Path().circle(c.x(p.x), c.y(p.y), c.u(0.022)));
  c.flat(joined(heads), 0xFFFFA820, 0xFFC06A10, 1);
  c.floor(0.7, 0xFFB0204A, 0xFF8A1038);
  Path fire;
  fire.moveTo(c.x(0.5) - c.u(0.05), c.y(0.86))
      .quadTo(c.x(0.5), c.y(0.86) - c.u(0.14), c.x(0.5) + c.u(0.05), c.y(0.86))
      .close();
  c.flat(fire, 0xFFFFC83C, 0xFFFF6A2A, 1.5);
  Path bowl;
  // The bowl's rim is at the flame's foot, 0.86, and is painted later so that it covers the
  // flame's lower outline.
  bowl.rect(c.x(0.5) - c.u(0.07), c.y(0.86), c.u(0.14), c.u(0.04));
  c.flat(bowl, kGold, darker(kGold, 0.4), 1.2);
  Path dots;
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of a sixth of pi close the circle without doubling a dot. It shares the rings'
    // centre but lies outside them, at 0.38 u against 0.3 u.
    const Point p = art::onEllipse(c.x(0.5), c.y(0.36), c.u(0.38), c.u(0.38), i * M_PI / 6);
    dots.circle(p.x, p.y, c.px(3.5));
  }
  c.flat(dots, 0xFFFFF0C0);
}

void paintLanternHall(Canvas& c) {
  c.fillAll(0xFFD8283A, 0xFF8A1020);
  // Red lanterns on strings, gold double-happiness panels, a moon gate and a red-lacquered floor.
  c.lanterns({0.0, 0.06}, {1.0, 0.06}, 0.06, 4, 0.07, 0xFFFF5A3A);
  Path gate;
  gate.circle(c.x(0.5), c.y(0.42), c.u(0.3));
  c.line(gate, kGold, 8);
  Path panels;
  for (double f : {0.12, 0.88}) panels.rect(c.x(f) - c.u(0.07), c.y(0.3), c.u(0.14), c.u(0.2));
  c.flat(panels, 0xFFE8303F, kGold, 3);
  Path glyphs;
  for (double f : {0.12, 0.88}) {
    // The centre is half the panel's 0.2 u height below its top, and k is half the glyph's width,
    // so the whole glyph scales from this one value.
    const double cx = c.x(f), cy = c.y(0.3) + c.u(0.1), k = c.u(0.035);
    // Three bars, each 0.4 k thick, are centred at -1.4 k, 0 and 1.4 k; the upright spans 1.8 k
    // either way and so sticks out a little beyond them.
    glyphs.rect(cx - k, cy - k * 1.6, k * 2, k * 0.4)
        .rect(cx - k, cy - k * 0.2, k * 2, k * 0.4)
        .rect(cx - k, cy + k * 1.2, k * 2, k * 0.4);
    glyphs.rect(cx - k * 0.2, cy - k * 1.8, k * 0.4, k * 3.6);
  }
  c.flat(glyphs, kGold);
  std::vector<Path> pattern;
  // Centres run from 0.15 to 0.85, evenly about the middle, alternating between heights 0.66 and
  // 0.70. The floor comes afterwards and hides any part below 0.74.
  for (int i = 0; i < 6; ++i)
    pattern.push_back(Path().circle(c.x(0.15 + i * 0.14), c.y(0.66 + (i % 2) * 0.04), c.u(0.035)));
  c.line(joined(pattern), withAlpha(kGold, 0.5), 2);
  c.floor(0.74, 0xFF6A0A18, 0xFF4A0610);
}

}  // namespace frk::artgen::backdrop
