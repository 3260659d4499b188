// Settings indoors: a bedroom, a birthday party, a restaurant, offices, classrooms and studios, a cosy
// living room, a school hallway, the hospital, a reception desk, an airplane's cabin, a cafe, a bridal
// shop, a Christmas fireside, a retro diner and a fortune teller's tent.
#include <cmath>

#include "tools/artgen/backdrops/painters.h"

namespace frk::artgen::backdrop {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;

// Draws a table top across nearly the whole width, with a scalloped cloth below it unless `cloth`
// is 0. Heights below `fy` are shares of u: on a 300 x 600 card with fy = 0.62 the top covers 372
// to 384, and the cloth's straight sides run on to 408.
void table(Canvas& c, double fy, Argb top, Argb cloth) {
  c.box(c.x(0.02), c.y(fy), c.x(0.96), c.u(0.04), c.px(4), top, darker(top, 0.35), 1.5);
  if (cloth) {
    Path drape;
    drape.moveTo(c.x(0.02), c.y(fy) + c.u(0.04))
        .lineTo(c.x(0.98), c.y(fy) + c.u(0.04))
        .lineTo(c.x(0.98), c.y(fy) + c.u(0.12));
    // Runs from right to left because the outline has just come down the right side; close() then
    // draws the left side back up.
    art::scallopTo(drape, {c.x(0.98), c.y(fy) + c.u(0.12)}, {c.x(0.02), c.y(fy) + c.u(0.12)}, 9, c.u(0.02));
    c.flat(drape.close(), cloth, darker(cloth, 0.25), 1.2);
  }
}

// The picture and its frame are one part: the fill is the picture, and its outline of 3 thumbnail
// pixels is the frame.
void frame(Canvas& c, double fx, double fy, double fw, double fh, Argb picture) {
  Path f;
  f.rect(c.x(fx), c.y(fy), c.x(fw), c.y(fh));
  c.flat(f, picture, 0xFFC8A060, 3);
}

}  // namespace

void paintRoom(Canvas& c) {
  c.wallAndFloor(art::cheerful(c.v * 2 + 4), 0.72, 0xFFEBC9A0, 0xFFD4A777);
  c.window(0.3, 0.12, 0.4, 0.28, 0xFF8FD3FF, 0xFFDFF3FF);
  Path rug;
  // Spans 0.80 to 0.92 of the height, so the whole rug lies on the floor that starts at 0.72.
  rug.ellipse(c.x(0.5), c.y(0.86), c.x(0.36), c.y(0.06));
  c.flat(rug, lighter(c.accent(), 0.35), darker(c.accent(), 0.1), 2);
}

void paintBirthdayParty(Canvas& c) {
  c.wallAndFloor(c.v % 2 ? 0xFFA98BFF : 0xFFFF8FB8, 0.7, 0xFFF2D0A8, 0xFFD8AA7A, false);
  // Both ends are at 0.08 of the height and the middle hangs at 0.12, half of the sag lower.
  c.bunting({0.0, 0.08}, {1.0, 0.08}, 0.08, 11);
  // Balloons in bunches at both sides, one part per colour; a cake with candles on a dressed table.
  Path strings;
  // Grouped by k and not by side, so each of the three colours is one part holding a balloon from
  // either bunch.
  std::vector<Path> balloons[3];
  for (double side : {0.1, 0.9})
    for (int k = 0; k < 3; ++k) {
      // The middle balloon of a bunch sits 0.06 u higher than its neighbours, since k % 2 is 1
      // only for k = 1.
      const double bx = c.x(side + (k - 1) * 0.06), by = c.y(0.3) - (k % 2) * c.u(0.06);
      // Starts just within the balloon's lower edge, 0.06 u against 0.062 u, so the balloon drawn
      // later hides the string's end. The strings of a bunch meet at the table's height.
      strings.moveTo(bx, by + c.u(0.06)).lineTo(c.x(side), c.y(0.62));
      balloons[k].push_back(Path().ellipse(bx, by, c.u(0.05), c.u(0.062)));
    }
  c.line(strings, 0xFF8A6A7A, 1.2);
  for (int k = 0; k < 3; ++k)
    c.shaded(joined(balloons[k]), art::cheerful(k * 5 + 1), darker(art::cheerful(k * 5 + 1), 0.3), 1.2);
  table(c, 0.62, 0xFFFFFFFF, 0xFFFFD6EA);
  Path cake;
  // The lower tier ends at 0.62, exactly on the table. The upper one ends at 0.525 and so overlaps
  // it by 0.005, leaving no gap between them.
  cake.roundRect(c.x(0.4), c.y(0.52), c.x(0.2), c.y(0.1), c.px(4))
      .roundRect(c.x(0.44), c.y(0.46), c.x(0.12), c.y(0.065), c.px(4));
  c.flat(cake, 0xFFFFF0E0, 0xFFFF6FA8, 3);
  Path candles;
  // The candles end at 0.46, where the upper tier begins; moving the cake means moving them too.
  for (double f : {0.46, 0.5, 0.54}) candles.rect(c.x(f) - c.px(2), c.y(0.42), c.px(4), c.y(0.04));
  c.flat(candles, 0xFF4FB3FF, 0xFFFFC83C, 1.5);
}

void paintRestaurant(Canvas& c) {
  c.fillAll(0xFF3A2A4A, 0xFF5A3A5A);
  // A tall window onto the lit city at night, wine-red curtains, a candlelit table for two.
  Path glass;
  glass.roundRect(c.x(0.14), c.y(0.06), c.x(0.72), c.y(0.44), c.px(8));
  c.painted(glass, vgrad(c.y(0.06), c.y(0.5), 0xFF1E2050, 0xFF4A3A7A));
  // The stars' centres stay between 0.08 and 0.24 of the height, above the highest roof at 0.26.
  c.twinkles(6, 0.08, 0.24, 0xFFFFF4B0, 0.02);
  // The buildings stand on 0.5, the lower edge of the glass, and keep 0.01 of the width clear of
  // its sides. These numbers have to follow the glass.
  c.skyline({0.32, 0.26, 0.36, 0.28, 0.34}, 0.5, 0xFF2A2A5A, 0xFF1E1E44, true, 0.15, 0.85);
  Path bars;
  bars.moveTo(c.x(0.5), c.y(0.06)).lineTo(c.x(0.5), c.y(0.5));
  c.line(bars, 0xFF8A6A7A, 4);
  for (double side : {0.0, 1.0}) {
    Path drape;
    const double x0 = side == 0 ? 0.04 : 0.78;
    drape.moveTo(c.x(x0), 0)
        .lineTo(c.x(x0 + 0.18), 0)
        .quadTo(c.x(x0 + 0.09), c.y(0.3), c.x(x0 + (side == 0 ? 0.16 : 0.02)), c.y(0.56))
        .lineTo(c.x(x0 + (side == 0 ? 0.0 : 0.18)), c.y(0.56))
        .close();
    c.flat(drape, 0xFF8A1A3A, 0xFF5A0A20, 1.5);
  }
  c.floor(0.62, 0xFF6A4A4A, 0xFF4A2A2A);
  // At 0.6 the table top starts above the floor's edge at 0.62 and is drawn after the floor, so it
  // lies over the wall and floor behind it.
  table(c, 0.6, 0xFFFFFFFF, 0xFFFFF4F0);
  Path candle;
  // Ends at 0.60, on the table top; half its width is taken off the middle to centre it.
  candle.rect(c.x(0.5) - c.u(0.012), c.y(0.52), c.u(0.024), c.y(0.08));
  c.flat(candle, 0xFFFFF6E4, 0xFFC8B0A0, 1);
  Path flame;
  flame.ellipse(c.x(0.5), c.y(0.51), c.u(0.012), c.u(0.025));
  c.flat(flame, 0xFFFFC83C);
  Path glow;
  glow.circle(c.x(0.5), c.y(0.51), c.u(0.07));
  // Drawn over the candle and flame with a quarter of full opacity, so it tints them and the wall
  // without hiding them.
  c.flat(glow, withAlpha(0xFFFFE0A0, 0.25));
  Path rose;
  rose.circle(c.x(0.38), c.y(0.57), c.u(0.025)).circle(c.x(0.62), c.y(0.57), c.u(0.025));
  c.flat(rose, 0xFFE0304A, 0xFF8A1A2A, 1.2);
}

void paintOffice(Canvas& c) {
  c.wallAndFloor(c.v % 2 ? 0xFFB8C8A8 : 0xFF9FB6D8, 0.7, 0xFFB8A494, 0xFF8E7A6C);
  c.window(0.16, 0.1, 0.68, 0.3, 0xFF9FD8FF, 0xFFE6F6FF);
  // The base of 0.4 and the sides at 0.16 and 0.84 repeat the edges of the window's glass, so the
  // city fills the pane's width and ends at its sill. Change both calls together.
  c.skyline({0.3, 0.24, 0.32, 0.22, 0.28}, 0.4, 0xFFB8C8E0, 0xFFA0B0CC, false, 0.16, 0.84);
  // A desk with a screen and a mug, a plant and a filing cabinet.
  Path desk;
  desk.roundRect(c.x(0.02), c.y(0.6), c.x(0.96), c.u(0.04), c.px(3));
  // The right leg is placed by its right edge, 0.96 of the width minus its own thickness, so that
  // it stays under the desk on any card shape.
  desk.rect(c.x(0.04), c.y(0.6), c.u(0.03), c.y(0.12)).rect(c.x(0.96) - c.u(0.03), c.y(0.6), c.u(0.03), c.y(0.12));
  c.flat(desk, 0xFFB07A50, 0xFF7A5030, 1.5);
  c.box(c.x(0.08), c.y(0.48), c.u(0.16), c.u(0.11), c.px(4), 0xFF3A3A4A, 0xFF1E1E2A, 1.5);
  Path display;
  // Leaves a rim of 0.012 u at the top and sides and 0.018 u at the bottom, as the case is 0.16 by
  // 0.11 u.
  display.rect(c.x(0.08) + c.u(0.012), c.y(0.48) + c.u(0.012), c.u(0.136), c.u(0.08));
  c.flat(display, 0xFF6AB8E0);
  c.box(c.x(0.86), c.y(0.56), c.u(0.04), c.u(0.045), c.px(3), 0xFFF0505A, 0xFF8A2A3A, 1);
  Path pot;
  pot.rect(c.x(0.9), c.y(0.8), c.u(0.07), c.u(0.08));
  c.flat(pot, 0xFFE0A070, 0xFF8A5A3A, 1.2);
  // Both leaves grow from the middle of the pot's rim, half of its 0.07 u width in, and lean to
  // either side of straight up.
  c.flat(joined({art::teardrop(c.x(0.9) + c.u(0.035), c.y(0.8), c.u(0.02), c.u(0.1), -M_PI / 2 - 0.4),
                 art::teardrop(c.x(0.9) + c.u(0.035), c.y(0.8), c.u(0.02), c.u(0.12), -M_PI / 2 + 0.3)}),
         0xFF4CB050);
}

void paintClassroom(Canvas& c) {
  c.wallAndFloor(0xFFFFD59A, 0.72, 0xFFD8B48A, 0xFFB08A62);
  // The thick outline of 5 thumbnail pixels serves as the board's wooden frame, so no second shape
  // is needed.
  c.box(c.x(0.12), c.y(0.08), c.x(0.76), c.y(0.32), c.px(6), 0xFF2F6B4F, 0xFF9A6A3A, 5);
  Path chalk;
  chalk.moveTo(c.x(0.2), c.y(0.16))
      .lineTo(c.x(0.44), c.y(0.16))
      .moveTo(c.x(0.2), c.y(0.24))
      .lineTo(c.x(0.52), c.y(0.24));
  // Two crossing diagonals form an X beside the two written lines. The moves between strokes keep
  // everything in one path without joining it up.
  chalk.moveTo(c.x(0.62), c.y(0.14))
      .lineTo(c.x(0.76), c.y(0.28))
      .moveTo(c.x(0.76), c.y(0.14))
      .lineTo(c.x(0.62), c.y(0.28));
  c.line(chalk, withAlpha(kWhite, 0.85), 2.5);
  // A teacher's desk with an apple and books, the alphabet over the board.
  c.box(c.x(0.06), c.y(0.62), c.x(0.3), c.y(0.1), c.px(4), 0xFFB07A50, 0xFF7A5030, 1.5);
  Path apple;
  apple.circle(c.x(0.2), c.y(0.6), c.u(0.03));
  c.flat(apple, 0xFFE0303A, 0xFF8A1A2A, 1.2);
  Path books;
  // The upper book starts 0.01 further right and is 0.01 u narrower, so on a square card both end
  // at 0.88.
  books.rect(c.x(0.78), c.y(0.6), c.u(0.1), c.u(0.03)).rect(c.x(0.79), c.y(0.6) - c.u(0.03), c.u(0.09), c.u(0.03));
  c.flat(books, 0xFF4C6FE8, 0xFF2A3A8A, 1);
  Path globe;
  // On a square card its lowest point is 0.52 + 0.05 = 0.57, which is the top of the upper book at
  // 0.60 - 0.03.
  globe.circle(c.x(0.86), c.y(0.52), c.u(0.05));
  c.flat(globe, 0xFF4FB3FF, 0xFF2A6AA8, 1.2);
}

void paintArtStudio(Canvas& c) {
  c.wallAndFloor(0xFFFFE8B0, 0.72, 0xFFE8D0B0, 0xFFC8A880, false);
  // Paint splashes on the wall, an easel with a canvas, a palette and jars of brushes.
  std::vector<Path> splashes[3];
  for (int i = 0; i < 6; ++i)
    splashes[i % 3].push_back(bushPath(c.x(0.1 + i * 0.16), c.y(0.1 + (i % 2) * 0.1), c.u(0.04), c.u(0.03)));
  for (int k = 0; k < 3; ++k) c.flat(joined(splashes[k]), withAlpha(art::cheerful(k * 4 + 1), 0.7));
  Path easel;
  // Three legs spread from one point at (0.2, 0.3); their feet at 0.76 stand a little past the
  // floor's edge at 0.72.
  easel.moveTo(c.x(0.12), c.y(0.76))
      .lineTo(c.x(0.2), c.y(0.3))
      .lineTo(c.x(0.28), c.y(0.76))
      .moveTo(c.x(0.2), c.y(0.3))
      .lineTo(c.x(0.2), c.y(0.76));
  c.line(easel, 0xFF9A6A4A, 5);
  Path canvas;
  // Centred on the easel's middle leg, 0.06 + 0.14 = 0.2, and drawn after it so that it hides the
  // legs behind.
  canvas.rect(c.x(0.06), c.y(0.34), c.x(0.28), c.y(0.2));
  c.flat(canvas, kWhite, 0xFFC8B8A0, 1.5);
  c.flat(bushPath(c.x(0.16), c.y(0.44), c.u(0.05), c.u(0.04)), 0xFF4FB3FF);
  // The sky's sun is reused, very small, as part of the painted picture, so it has to come after
  // the canvas.
  c.sun(0.26, 0.4, 0.025);
  Path palette;
  palette.ellipse(c.x(0.84), c.y(0.84), c.u(0.08), c.u(0.055));
  c.flat(palette, 0xFFE8C890, 0xFF9A7A4A, 1.5);
  Path dabs;
  for (int k = 0; k < 4; ++k)
    dabs.circle(c.x(0.84) + (k - 1.5) * c.u(0.035), c.y(0.84) - c.u(0.015) * (k % 2), c.u(0.012));
  c.flat(dabs, 0xFFE0303A);
  c.box(c.x(0.7), c.y(0.58), c.u(0.06), c.u(0.08), c.px(3), withAlpha(0xFFBFE8FF, 0.8), 0xFF6A8AA8, 1.2);
  Path brushes;
  for (int k = -1; k <= 1; ++k)
    brushes.moveTo(c.x(0.7) + c.u(0.03), c.y(0.6)).lineTo(c.x(0.7) + c.u(0.03) + k * c.u(0.03), c.y(0.5));
  c.line(brushes, 0xFFB07A50, 3);
}

void paintBalletStudio(Canvas& c) {
  c.wallAndFloor(0xFFFFC8DC, 0.72, 0xFFE8C8A0, 0xFFC8A078, false);
  // The mirror along the wall, the barre in front of it, a pair of pointe shoes on the floor.
  Path mirror;
  mirror.roundRect(c.x(0.04), c.y(0.12), c.x(0.92), c.y(0.48), c.px(6));
  c.painted(mirror, vgrad(c.y(0.12), c.y(0.6), 0xFFE8F4FF, 0xFFC8DCF0));
  Path glints;
  // Two slanted strokes make the pale panel read as a mirror; both lie within its area.
  glints.moveTo(c.x(0.12), c.y(0.2))
      .lineTo(c.x(0.22), c.y(0.14))
      .moveTo(c.x(0.74), c.y(0.3))
      .lineTo(c.x(0.86), c.y(0.22));
  c.line(glints, withAlpha(kWhite, 0.9), 4);
  Path barre;
  barre.roundRect(c.x(0.02), c.y(0.5), c.x(0.96), c.u(0.025), c.px(4));
  // The posts run from the barre at 0.5 down to 0.72, where the floor starts.
  barre.rect(c.x(0.1), c.y(0.5), c.u(0.015), c.y(0.22)).rect(c.x(0.88), c.y(0.5), c.u(0.015), c.y(0.22));
  c.flat(barre, 0xFFD8B078, 0xFF9A7A4A, 1.2);
  Path shoes;
  shoes.ellipse(c.x(0.82), c.y(0.88), c.u(0.05), c.u(0.02)).ellipse(c.x(0.9), c.y(0.9), c.u(0.05), c.u(0.02));
  c.flat(shoes, 0xFFFFB8D0, 0xFFC07090, 1.2);
  Path ribbons;
  ribbons.moveTo(c.x(0.8), c.y(0.87))
      .quadTo(c.x(0.76), c.y(0.8), c.x(0.72), c.y(0.86))
      .moveTo(c.x(0.92), c.y(0.89))
      .quadTo(c.x(0.96), c.y(0.82), c.x(0.98), c.y(0.88));
  c.line(ribbons, 0xFFFF8FB8, 2);
  // The sparkles' centres span 0.06 to 0.94 of the width and 0.16 to 0.4 of the height, which
  // falls within the mirror.
  c.twinkles(4, 0.16, 0.4, withAlpha(kWhite, 0.8), 0.02);
}

void paintCozyRoom(Canvas& c) {
  c.wallAndFloor(0xFFFFC89A, 0.7, 0xFFC89A70, 0xFFA87A50);
  c.window(0.62, 0.12, 0.3, 0.22, 0xFF8FD3FF, 0xFFDFF3FF);
  // A sofa, a cushion basket, a ball of yarn and a picture on the wall.
  frame(c, 0.08, 0.14, 0.2, 0.14, 0xFFB8E0A0);
  Path sofa;
  sofa.roundRect(c.x(0.02), c.y(0.46), c.x(0.5), c.y(0.1), c.px(14));
  // The seat starts at 0.54 while the back ends at 0.56, so the two overlap and leave no gap. It
  // is also 0.02 wider on each side.
  sofa.roundRect(c.x(0.0), c.y(0.54), c.x(0.54), c.y(0.14), c.px(10));
  c.shaded(sofa, 0xFF6A8AD0, 0xFF3A4A8A, 1.5);
  c.box(c.x(0.08), c.y(0.5), c.x(0.14), c.y(0.06), c.px(8), 0xFFFFD36B, 0xFFA08A2A, 1.2);
  Path basket;
  // The basket narrows downwards, from 0.26 of the width at the rim to 0.18 at the bottom.
  basket.moveTo(c.x(0.7), c.y(0.8))
      .lineTo(c.x(0.96), c.y(0.8))
      .lineTo(c.x(0.92), c.y(0.9))
      .lineTo(c.x(0.74), c.y(0.9))
      .close();
  c.flat(basket, 0xFFC89A5A, 0xFF7A5A2A, 1.5);
  Path yarn;
  yarn.circle(c.x(0.14), c.y(0.88), c.u(0.05));
  c.flat(yarn, 0xFFFF6FA8, 0xFFA03A6A, 1.2);
  Path strand;
  // Starts at the ball's right edge, one radius from its centre, in the ball's own colour, so it
  // looks like the loose end.
  strand.moveTo(c.x(0.14) + c.u(0.05), c.y(0.88)).quadTo(c.x(0.3), c.y(0.96), c.x(0.42), c.y(0.9));
  c.line(strand, 0xFFFF6FA8, 2);
}

void paintSchoolHallway(Canvas& c) {
  c.wallAndFloor(0xFFD8E8F0, 0.7, 0xFFC8C0D0, 0xFFA098B4, false);
  // A row of lockers, a notice board with pinned papers, a clock.
  Path lockers;
  // Lockers are 0.13 wide and repeat every 0.14, which leaves a gap of 0.01; the seventh ends at
  // 0.99. Their feet are at 0.7, on the floor's edge. The vents and handles below use the same
  // step of 0.14 and must change with it.
  for (int i = 0; i < 7; ++i) lockers.rect(c.x(0.02 + i * 0.14), c.y(0.3), c.x(0.13), c.y(0.4));
  c.flat(lockers, c.v % 2 ? 0xFFF0505A : 0xFF4C6FE8, 0xFF2A2A4A, 1.5);
  Path vents;
  for (int i = 0; i < 7; ++i)
    for (int k = 0; k < 3; ++k) vents.rect(c.x(0.05 + i * 0.14), c.y(0.34 + k * 0.02), c.x(0.07), c.px(2));
  c.flat(vents, withAlpha(0xFF2A2A4A, 0.6));
  Path handles;
  for (int i = 0; i < 7; ++i) handles.rect(c.x(0.12 + i * 0.14), c.y(0.5), c.px(3), c.y(0.04));
  c.flat(handles, 0xFFCFD8E3);
  Path board;
  board.rect(c.x(0.2), c.y(0.06), c.x(0.4), c.y(0.18));
  c.flat(board, 0xFFC89A6A, 0xFF8A5A3A, 2);
  Path papers;
  papers.rect(c.x(0.24), c.y(0.09), c.x(0.1), c.y(0.08))
      .rect(c.x(0.38), c.y(0.1), c.x(0.09), c.y(0.1))
      .rect(c.x(0.5), c.y(0.08), c.x(0.07), c.y(0.07));
  c.flat(papers, kWhite, 0xFFB0A8A0, 1);
  Path clock;
  clock.circle(c.x(0.8), c.y(0.14), c.u(0.06));
  c.flat(clock, kWhite, 0xFF3A3A4A, 2);
}

void paintHospital(Canvas& c) {
  c.wallAndFloor(0xFF9FDCD0, 0.72, 0xFFD8E4EE, 0xFFB4C4D4);
  Path sign;
  sign.circle(c.x(0.5), c.y(0.16), c.u(0.1));
  c.flat(sign, kWhite, 0xFFB4D4D0, 2);
  // The cross is an upright and two separate arms that meet it at 0.025 u from the middle without
  // overlapping. Both directions measure 0.14 u.
  c.flat(joined({Path().rect(c.x(0.5) - c.u(0.025), c.y(0.16) - c.u(0.07), c.u(0.05), c.u(0.14)),
                 Path().rect(c.x(0.5) - c.u(0.07), c.y(0.16) - c.u(0.025), c.u(0.045), c.u(0.05)),
                 Path().rect(c.x(0.5) + c.u(0.025), c.y(0.16) - c.u(0.025), c.u(0.045), c.u(0.05))}),
         0xFFF0505A);
  // A bed with a pillow, a screen, a drip stand and a chart.
  Path bed;
  bed.roundRect(c.x(0.56), c.y(0.56), c.x(0.42), c.y(0.08), c.px(6));
  // The legs carry on from the mattress's lower edge at 0.64 and reach the floor at 0.72.
  bed.rect(c.x(0.58), c.y(0.64), c.u(0.02), c.y(0.08)).rect(c.x(0.95), c.y(0.64), c.u(0.02), c.y(0.08));
  c.flat(bed, kWhite, 0xFF8AA0B8, 1.5);
  c.box(c.x(0.86), c.y(0.52), c.x(0.1), c.y(0.05), c.px(8), 0xFFE8F4FF, 0xFF8AA0B8, 1.2);
  // Drawn after the mattress and overlapping its top edge. It ends at 0.84, just short of the
  // pillow at 0.86.
  c.box(c.x(0.56), c.y(0.55), c.x(0.28), c.y(0.05), c.px(4), 0xFF9ACFF0, 0xFF5A8AB0, 1.2);
  Path stand;
  stand.moveTo(c.x(0.1), c.y(0.74))
      .lineTo(c.x(0.1), c.y(0.3))
      .moveTo(c.x(0.06), c.y(0.74))
      .lineTo(c.x(0.14), c.y(0.74));
  c.line(stand, 0xFF8A90A8, 3);
  c.box(c.x(0.06), c.y(0.3), c.u(0.06), c.u(0.08), c.px(4), withAlpha(0xFFBFE8FF, 0.9), 0xFF6A8AA8, 1.2);
  Path chart;
  chart.rect(c.x(0.2), c.y(0.34), c.x(0.14), c.y(0.14));
  c.flat(chart, kWhite, 0xFF8A90A8, 1.5);
  Path lines;
  // The three lines keep 0.02 of the width clear of the chart's left and right edges.
  for (double f : {0.38, 0.42, 0.46}) lines.moveTo(c.x(0.22), c.y(f)).lineTo(c.x(0.32), c.y(f));
  c.line(lines, 0xFF8A90A8, 1.5);
}

void paintReception(Canvas& c) {
  c.wallAndFloor(0xFFD8D0E8, 0.72, 0xFFB8B0C8, 0xFF9890A8, false);
  // The company's logo on the wall (off the middle, where it would ring the head like a halo), the
  // reception desk with a telephone, files and a plant.
  Path logo;
  logo.circle(c.x(0.3), c.y(0.15), c.u(0.07));
  c.flat(logo, 0xFF4C6FE8, 0xFF2A3A8A, 2);
  // Shares the disc's centre, and its points reach 0.044 u, so a blue margin of 0.026 u remains
  // around them.
  c.flat(art::star(c.x(0.3), c.y(0.15), c.u(0.044), c.u(0.019), 5), kWhite);
  Path shelf;
  shelf.rect(c.x(0.06), c.y(0.28), c.x(0.22), c.px(4)).rect(c.x(0.72), c.y(0.28), c.x(0.22), c.px(4));
  c.flat(shelf, 0xFF8A6A5A);
  Path files;
  // Subtracting each file's own height from the shelf's keeps its foot on the shelf whatever the
  // card's shape. A step of 0.04 u leaves 0.008 u between files.
  for (int k = 0; k < 4; ++k) files.rect(c.x(0.08) + k * c.u(0.04), c.y(0.28) - c.u(0.1), c.u(0.032), c.u(0.1));
  c.flat(files, 0xFFF0505A, 0xFF8A2A3A, 1);
  c.box(c.x(0.02), c.y(0.56), c.x(0.96), c.y(0.16), c.px(6), 0xFFF4EEE8, 0xFF9A9096, 1.5);
  Path top;
  // A darker strip over the upper edge of the desk's front, so it must follow the box.
  top.rect(c.x(0.02), c.y(0.56), c.x(0.96), c.u(0.03));
  c.flat(top, 0xFF6A5A6A);
  Path phone;
  phone.roundRect(c.x(0.08), c.y(0.5), c.u(0.1), c.u(0.05), c.px(4));
  // The receiver is 0.02 u wider than the body and starts 0.01 of the width further left, so on a
  // square card it overhangs evenly.
  phone.roundRect(c.x(0.07), c.y(0.49), c.u(0.12), c.u(0.02), c.px(4));
  c.flat(phone, 0xFF2E2A36, 0xFF1A1A22, 1);
  Path plant;
  plant.rect(c.x(0.88), c.y(0.5), c.u(0.05), c.u(0.06));
  c.flat(plant, 0xFFE0A070, 0xFF8A5A3A, 1);
  c.flat(bushPath(c.x(0.88) + c.u(0.025), c.y(0.48), c.u(0.05), c.u(0.04)), 0xFF4CB050);
}

void paintAirplaneCabin(Canvas& c) {
  c.fillAll(0xFFE8E8F0, 0xFFD0D0DC);
  // Round windows onto the sky, overhead lockers, rows of seats down the aisle.
  Path lockers;
  // A plain rectangle from the very corner of the card: its upper corners go past the rounded
  // ones, which is for keepInside to cut.
  lockers.rect(0, 0, c.W, c.y(0.12));
  c.flat(lockers, 0xFFF4F4F8, 0xFFB0B0C0, 1.5);
  Path seams;
  // Draws four seams, at 0.2, 0.4, 0.6 and 0.8, dividing the strip into five lockers.
  for (double f = 0.2; f < 1.0; f += 0.2) seams.moveTo(c.x(f), 0).lineTo(c.x(f), c.y(0.12));
  c.line(seams, 0xFFB0B0C0, 1.5);
  Path windows;
  // The corner radius is half the width, so the ends are full half circles with 0.04 u of straight
  // side between them.
  for (double f : {0.1, 0.3, 0.7, 0.9}) windows.roundRect(c.x(f) - c.u(0.05), c.y(0.2), c.u(0.1), c.u(0.14), c.u(0.05));
  c.painted(windows, vgrad(c.y(0.2), c.y(0.2) + c.u(0.14), 0xFF6EC0FF, 0xFFE0F4FF));
  Path frames;
  // The same outlines again, as the gradient fill carries no ink. Both loops must keep the same
  // positions and sizes.
  for (double f : {0.1, 0.3, 0.7, 0.9}) frames.roundRect(c.x(f) - c.u(0.05), c.y(0.2), c.u(0.1), c.u(0.14), c.u(0.05));
  c.line(frames, 0xFFB0B0C0, 2);
  c.floor(0.7, 0xFF5A6A9A, 0xFF3A4A7A);
  std::vector<Path> seats;
  for (double f : {0.02, 0.78}) {
    seats.push_back(Path().roundRect(c.x(f), c.y(0.42), c.x(0.2), c.y(0.22), c.px(10)));
    // The cushion starts at 0.6 and the backrest ends at 0.64, so they overlap and read as one
    // seat.
    seats.push_back(Path().roundRect(c.x(f), c.y(0.6), c.x(0.2), c.y(0.08), c.px(6)));
  }
  c.shaded(joined(seats), 0xFF3A5AB0, 0xFF1E2A6A, 1.5);
  Path headrests;
  for (double f : {0.04, 0.8}) headrests.roundRect(c.x(f), c.y(0.42), c.x(0.16), c.y(0.05), c.px(6));
  c.flat(headrests, kWhite);
  // Stands on the floor in the open space between the two seats, which end at 0.22 and start again
  // at 0.78.
  c.box(c.x(0.4), c.y(0.74), c.x(0.2), c.y(0.14), c.px(4), 0xFFCFD8E3, 0xFF8A90A8, 1.5);
}

void paintCafe(Canvas& c) {
  c.wallAndFloor(0xFFFFB38A, 0.7, 0xFFB07A50, 0xFF8A5A3A);
  Path awning;
  awning.moveTo(c.x(0.1), c.y(0.06)).lineTo(c.x(0.9), c.y(0.06));
  art::scallopTo(awning, {c.x(0.9), c.y(0.06) + c.u(0.1)}, {c.x(0.1), c.y(0.06) + c.u(0.1)}, 7, c.u(0.025));
  c.flat(awning.close(), 0xFFF0505A, 0xFFA02A3A, 1.5);
  // Shelves of cups, a cake stand and the counter with its coffee machine.
  c.box(c.x(0.16), c.y(0.32), c.x(0.68), c.px(8), c.px(2), 0xFFB07A50);
  Path cups;
  for (double f : {0.22, 0.36, 0.5, 0.64, 0.78})
    cups.roundRect(c.x(f) - c.u(0.03), c.y(0.32) - c.u(0.07), c.u(0.06), c.u(0.07), c.px(3));
  c.flat(cups, kWhite, 0xFFB08A7A, 1.2);
  // Fills the strip from 0.58 to the floor's edge at 0.7.
  c.box(c.x(0.02), c.y(0.58), c.x(0.96), c.y(0.12), c.px(4), 0xFFFFE3C8, 0xFFB08A62, 1.5);
  c.box(c.x(0.06), c.y(0.46), c.u(0.14), c.u(0.12), c.px(4), 0xFF8A8A96, 0xFF4A4A56, 1.5);
  Path stand;
  stand.ellipse(c.x(0.86), c.y(0.57), c.u(0.08), c.u(0.015));
  // The control point is 0.1 u up, so the mound itself rises only half of that, 0.05 u. It is 0.02
  // u narrower than the plate on either side.
  stand.moveTo(c.x(0.86) - c.u(0.06), c.y(0.57))
      .quadTo(c.x(0.86), c.y(0.57) - c.u(0.1), c.x(0.86) + c.u(0.06), c.y(0.57))
      .close();
  c.flat(stand, 0xFFFFB8D0, 0xFFC07090, 1.2);
}

void paintBridalBoutique(Canvas& c) {
  c.wallAndFloor(0xFFFFD6E4, 0.72, 0xFFF4E4E0, 0xFFE0C8C8);
  // A tall gilt mirror, a white gown on a stand, a rail of dresses and a vase of roses.
  Path mirror;
  mirror.roundRect(c.x(0.68), c.y(0.08), c.x(0.26), c.y(0.5), c.u(0.12));
  c.painted(mirror, vgrad(c.y(0.08), c.y(0.58), 0xFFF4FAFF, 0xFFD8E4F0));
  // Strokes the same path that was just filled, so the gilt edge always follows the glass.
  c.line(mirror, art::pal::kGold, 5);
  Path rail;
  rail.moveTo(c.x(0.02), c.y(0.12)).lineTo(c.x(0.34), c.y(0.12));
  c.line(rail, 0xFFC8A060, 4);
  std::vector<Path> dresses;
  for (int i = 0; i < 4; ++i) {
    // Dresses hang 0.08 apart but their hems are 0.10 wide, from fx - 0.03 to fx + 0.07, so
    // neighbours overlap by 0.02 as on a full rail.
    const double fx = 0.05 + i * 0.08;
    Path d;
    d.moveTo(c.x(fx), c.y(0.14))
        .lineTo(c.x(fx + 0.04), c.y(0.14))
        .lineTo(c.x(fx + 0.07), c.y(0.44))
        .lineTo(c.x(fx - 0.03), c.y(0.44))
        .close();
    dresses.push_back(d);
  }
  c.flat(joined(dresses), 0xFFFFF8FC, 0xFFD8B8C8, 1.2);
  Path gown;
  gown.moveTo(c.x(0.46), c.y(0.3))
      .lineTo(c.x(0.54), c.y(0.3))
      .lineTo(c.x(0.62), c.y(0.66))
      .quadTo(c.x(0.5), c.y(0.7), c.x(0.38), c.y(0.66))
      .close();
  c.flat(gown, kWhite, 0xFFD8B8C8, 1.5);
  Path lace;
  lace.moveTo(c.x(0.4), c.y(0.6)).quadTo(c.x(0.5), c.y(0.64), c.x(0.6), c.y(0.6));
  c.line(lace, 0xFFFFC0D8, 3);
  c.box(c.x(0.08), c.y(0.62), c.u(0.07), c.u(0.1), c.px(6), 0xFFB8E0F4, 0xFF6A9AB8, 1.2);
  Path roses;
  for (int k = 0; k < 3; ++k)
    roses.circle(c.x(0.08) + c.u(0.035) + (k - 1) * c.u(0.03), c.y(0.6) - (k % 2) * c.u(0.02), c.u(0.022));
  c.flat(roses, 0xFFFF8FB8, 0xFFC04A7A, 1);
  c.twinkles(4, 0.1, 0.5, withAlpha(kWhite, 0.9), 0.02);
}

void paintChristmasFireside(Canvas& c) {
  c.wallAndFloor(0xFFE07A7A, 0.72, 0xFFC89A70, 0xFFA87A50, false);
  // The fireplace with stockings, a decorated tree, gifts underneath.
  Path hearth;
  hearth.rect(c.x(0.02), c.y(0.36), c.x(0.4), c.y(0.36));
  c.flat(hearth, 0xFFB8A8A0, 0xFF6A5A5A, 1.5);
  Path mantel;
  // Reaches 0.02 further right than the fireplace, as an overhanging shelf.
  mantel.rect(0, c.y(0.34), c.x(0.44), c.u(0.04));
  c.flat(mantel, 0xFF8A5A3A, 0xFF5A3A2A, 1.5);
  c.box(c.x(0.08), c.y(0.48), c.x(0.28), c.y(0.24), c.px(10), 0xFF2E2A36);
  Path fire;
  // A single curve: its control point at 0.5 makes the flame peak at 0.61, midway between there
  // and the hearth's floor.
  fire.moveTo(c.x(0.12), c.y(0.72)).quadTo(c.x(0.22), c.y(0.5), c.x(0.32), c.y(0.72)).close();
  c.flat(fire, 0xFFFF8A2A);
  Path stockings;
  // Each stocking is its own closed outline in one shared path. On a square card the tops at 0.38
  // meet the mantel's lower edge, 0.34 + 0.04, and the toes point right.
  for (double f : {0.08, 0.2, 0.32}) {
    stockings.moveTo(c.x(f), c.y(0.38))
        .lineTo(c.x(f) + c.u(0.04), c.y(0.38))
        .lineTo(c.x(f) + c.u(0.04), c.y(0.38) + c.u(0.07));
    stockings.lineTo(c.x(f) + c.u(0.07), c.y(0.38) + c.u(0.09))
        .lineTo(c.x(f) + c.u(0.06), c.y(0.38) + c.u(0.11))
        .lineTo(c.x(f), c.y(0.38) + c.u(0.09))
        .close();
  }
  c.flat(stockings, 0xFFE0303F, kWhite, 1.5);
  c.pines({{0.82, 0.74}}, 0.5, 0xFF2E8A5A);
  Path baubles;
  // These positions are chosen by hand for the tree above, with its foot at (0.82, 0.74) and a
  // size of 0.5. On a square card all five fall on its branches; move or resize the tree and they
  // need new values.
  for (Point p : {Point{0.76, 0.58}, Point{0.86, 0.52}, Point{0.8, 0.44}, Point{0.9, 0.64}, Point{0.72, 0.68}})
    baubles.circle(c.x(p.x), c.y(p.y), c.u(0.018));
  c.flat(baubles, 0xFFF2C040, 0xFFA08A2A, 1);
  // Measured in u like the tree itself, so it stays at the tip on any card shape: its centre is
  // 0.45 u above the foot, and the tree ends at 0.51 u.
  c.flat(art::star(c.x(0.82), c.y(0.74) - c.u(0.5) * 0.9, c.u(0.045), c.u(0.02), 5), 0xFFFFE07A, 0xFFC0902A, 1.2);
  Path gifts;
  gifts.rect(c.x(0.66), c.y(0.8), c.u(0.1), c.u(0.08)).rect(c.x(0.86), c.y(0.82), c.u(0.09), c.u(0.07));
  c.flat(gifts, 0xFF4C6FE8, 0xFF2A3A8A, 1.2);
}

void paintRetroDiner(Canvas& c) {
  c.wallAndFloor(0xFF9AE0E0, 0.64, 0xFFFFFFFF, 0xFFE8E8E8, false);
  // A chequered floor, a chrome-edged counter with round stools, a jukebox and a neon record.
  Path checks;
  // Six rows of 0.06 fill the floor exactly, from 0.64 to 1.0. Only tiles with an even row plus
  // column are drawn, 30 in all; the pale floor supplies the others.
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 10; ++i)
      if ((row + i) % 2 == 0) checks.rect(c.x(i * 0.1), c.y(0.64 + row * 0.06), c.x(0.1), c.y(0.06));
  c.flat(checks, 0xFF2E2A36);
  Path counter;
  // Ends at 0.64, the floor's edge, so the counter stands on the first row of tiles.
  counter.rect(c.x(0.02), c.y(0.44), c.x(0.62), c.y(0.2));
  c.flat(counter, 0xFFF0505A, 0xFF8A2A3A, 1.5);
  Path chrome;
  chrome.rect(c.x(0.02), c.y(0.44), c.x(0.62), c.u(0.02)).rect(c.x(0.02), c.y(0.52), c.x(0.62), c.px(3));
  c.flat(chrome, 0xFFCFD8E3);
  Path stools;
  for (double f : {0.1, 0.3, 0.5})
    stools.roundRect(c.x(f) - c.u(0.05), c.y(0.66), c.u(0.1), c.u(0.03), c.px(6))
        .rect(c.x(f) - c.px(2), c.y(0.66) + c.u(0.03), c.px(4), c.y(0.1));
  c.flat(stools, 0xFFF0505A, 0xFF8A2A3A, 1.2);
  Path jukebox;
  jukebox.moveTo(c.x(0.74), c.y(0.64))
      .lineTo(c.x(0.74), c.y(0.36))
      .quadTo(c.x(0.86), c.y(0.24), c.x(0.98), c.y(0.36))
      .lineTo(c.x(0.98), c.y(0.64))
      .close();
  c.flat(jukebox, 0xFFFFC93C, 0xFF8A5A2A, 1.5);
  c.box(c.x(0.78), c.y(0.4), c.x(0.16), c.y(0.1), c.px(6), 0xFFFF8FB8);
  Path record;
  record.circle(c.x(0.3), c.y(0.18), c.u(0.09));
  // Stroked and not filled, so the wall shows through and the record looks like a neon ring.
  c.line(record, 0xFFFF5AD0, 4);
  Path label;
  label.circle(c.x(0.3), c.y(0.18), c.u(0.025));
  c.flat(label, 0xFF8AF0FF);
}

void paintFortuneTent(Canvas& c) {
  c.fillAll(0xFF4A2A6A, 0xFF2A1A4A);
  // Draped silk from the top, a table with a crystal ball, tarot cards, stars on the cloth.
  for (int i = 0; i < 5; ++i) {
    Path drape;
    const double f = i * 0.25;
    // Each swag is 0.28 wide and they are 0.25 apart, so neighbours overlap by 0.03. They hang to
    // 0.1, half the control point's depth. The first and last are centred on the card's sides and
    // reach past them.
    drape.moveTo(c.x(f - 0.14), 0).quadTo(c.x(f), c.y(0.2), c.x(f + 0.14), 0).close();
    c.flat(drape, i % 2 ? 0xFF8E52D6 : 0xFFE0459B);
  }
  c.twinkles(9, 0.2, 0.55, withAlpha(0xFFFFE07A, 0.9));
  c.floor(0.7, 0xFF3A1A4A, 0xFF2A1030);
  table(c, 0.6, 0xFF6A3A8A, 0xFF8E52D6);
  Path glow;
  glow.circle(c.x(0.5), c.y(0.52), c.u(0.14));
  // Comes before the ball, so only the ring between 0.09 u and 0.14 u shows as a faint halo.
  c.flat(glow, withAlpha(0xFFB8E8FF, 0.25));
  Path ball;
  ball.circle(c.x(0.5), c.y(0.52), c.u(0.09));
  // The light's centre is moved up and left by 0.02, so the ball looks round and not flat.
  c.painted(ball, art::glow(0xFF8AD8FF, c.x(0.48), c.y(0.5), c.u(0.09)));
  Path stand;
  // Drawn after the ball to cover its lower edge; it widens from 0.08 u to 0.14 u where it meets
  // the table at 0.6.
  stand.moveTo(c.x(0.5) - c.u(0.07), c.y(0.6))
      .lineTo(c.x(0.5) - c.u(0.04), c.y(0.58))
      .lineTo(c.x(0.5) + c.u(0.04), c.y(0.58))
      .lineTo(c.x(0.5) + c.u(0.07), c.y(0.6))
      .close();
  c.flat(stand, art::pal::kGold);
  Path cards;
  cards.rect(c.x(0.18), c.y(0.55), c.u(0.05), c.u(0.075))
      .rect(c.x(0.26), c.y(0.55), c.u(0.05), c.u(0.075))
      .rect(c.x(0.76), c.y(0.55), c.u(0.05), c.u(0.075));
  c.flat(cards, 0xFFF4E8C8, art::pal::kGold, 1.2);
  c.moon(0.86, 0.3, 0.05);
}

}  // namespace frk::artgen::backdrop
