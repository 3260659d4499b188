/*
 * Draws a theme's emblem into a square box of a Shape. drawMotif sets up a Grid for the box, finds
 * the motif's drawer in a table and calls it. The drawers work in grid units, roughly -50 to 50
 * with v growing downward, and Grid turns these into box coordinates. Within a drawer the calls go
 * from back to front, so swapping two of them can hide a part or bare a joint. Nothing is kept
 * between calls.
 */
#include "tools/artgen/shell_thumb_motif.h"

#include <cmath>

#include "tools/artgen/case_table.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen {

namespace {

// Motifs are designed on a 100 x 100 grid centred on (0, 0) and mapped into their box.
struct Grid {
  // Held by reference, so a Grid must not outlive the Shape it draws into.
  Shape& s;
  // The centre of the box, and the scale from grid units to the Shape's units.
  double cx, cy, k;

  // X and Y place a point, L scales a length without moving it. With cx 200 and k 0.5, X(-40) is
  // 180 while L(40) is 20.
  double X(double u) const { return cx + u * k; }
  double Y(double v) const { return cy + v * k; }
  double L(double d) const { return d * k; }
  // Scales by k, then moves to the centre, so each point lands where X and Y would put it. Every
  // drawer's path passes through here exactly once, by way of body, flat or line.
  Path map(const Path& unit) const { return art::mapped(unit, Matrix{k, 0, 0, k, cx, cy}); }
  // Outlined parts: the ink is a darker shade of the fill unless given.
  void body(const Path& unit, Argb fill, Argb ink = 0, double line = 3) {
    // An ink of 0 stands for not given, so a drawer cannot ask for that value as a real ink. The
    // line width is in grid units too and shrinks with the motif.
    art::shaded(s, map(unit), fill, ink ? ink : mix(darker(fill, 0.45), pal::kInk, 0.4), L(line));
  }
  // Without an outline, for details that lie on top of a body.
  void flat(const Path& unit, Argb fill) { art::flat(s, map(unit), fill); }
  void line(const Path& unit, Argb ink, double w) { art::stroke(s, map(unit), ink, L(w)); }
  // Takes a centre and radii instead of a path, so it has to scale them itself and must be given
  // grid units.
  void gloss(double u, double v, double rx, double ry) { art::shine(s, X(u), Y(v), L(rx), L(ry), 0.6); }
  static Argb mix(Argb a, Argb b, double t) { return art::mix(a, b, t); }
};

// This helper and the three after it return a new path still in grid units, so that several can be
// joined before the one mapping.
Path circle(double x, double y, double r) { return Path().circle(x, y, r); }
Path ellipse(double x, double y, double rx, double ry) { return Path().ellipse(x, y, rx, ry); }
Path rrect(double x, double y, double w, double h, double r) { return Path().roundRect(x, y, w, h, r); }
Path poly(const std::vector<Point>& pts) { return Path().polygon(pts); }

void glossyHeart(Grid& g, double u, double v, double size, Argb c) {
  g.body(art::heart(u, v, size), c);
  // The shine follows the heart's size: for size 80 at (0, 4) it sits at (-17.6, -5.6) with radii
  // 9.6 and 6.4.
  g.gloss(u - size * 0.22, v - size * 0.12, size * 0.12, size * 0.08);
}

// The outer lobes go first and the lighter middle one over them, then the stem, and the face last.
void pumpkin(Grid& g) {
  g.body(joined({ellipse(-22, 6, 22, 34), ellipse(22, 6, 22, 34)}), 0xFFF08A2A);
  g.body(ellipse(0, 6, 24, 38), 0xFFFF9C3A);
  g.body(rrect(-5, -44, 10, 16, 3), 0xFF5A8A3A);
  // The mouth's lower edge rises to v 18 between two points at 24, which leaves the notch of a
  // tooth.
  g.flat(joined({poly({{-18, -4}, {-8, -4}, {-13, -14}}), poly({{8, -4}, {18, -4}, {13, -14}}),
                 poly({{-16, 14}, {16, 14}, {8, 24}, {0, 18}, {-8, 24}})}),
         0xFF4A2A1A);
}

void heart(Grid& g) { glossyHeart(g, 0, 4, 80, pal::kRed); }

// The small heart comes second so that it lies over the large one where they meet.
void hearts(Grid& g) {
  glossyHeart(g, -18, 10, 56, 0xFFFF5A8A);
  glossyHeart(g, 24, -18, 40, 0xFFFF8FB8);
}

void star(Grid& g) {
  // Starting at -M_PI / 2 turns a point upward. A five-pointed star reaches 48 up but only about
  // 38.8 down, so the centre at v 4 evens it out: it spans from -44 to about 42.8.
  g.body(art::star(0, 4, 48, 22, 5, -M_PI / 2), pal::kSunshine, 0xFFD08A1A);
  g.gloss(-10, -6, 9, 6);
}

void sparkles(Grid& g) {
  // Joined into one path, the three share a fill, an ink and a line slightly thinner than the
  // default.
  g.body(joined({sparklePath(-16, 8, 30), sparklePath(24, -22, 18), sparklePath(28, 26, 12)}), pal::kSunshine,
         0xFFD08A1A, 2.5);
}

void balloons(Grid& g) {
  // Both strings end at (0, 48) and are drawn first, so that the balloons cover their upper ends.
  Path strings;
  strings.moveTo(-16, 0).quadTo(-10, 30, 0, 48).moveTo(18, -10).quadTo(10, 20, 0, 48);
  g.line(strings, 0xFF7A6A7A, 2);
  g.body(ellipse(-18, -18, 20, 25), pal::kPink);
  g.body(ellipse(18, -28, 18, 23), pal::kSky);
  g.gloss(-24, -28, 5, 8);
}

void cake(Grid& g) {
  g.body(rrect(-36, 0, 72, 38, 8), 0xFFFFD6E6);
  // The icing's lower edge runs from left to right in drips. A drip from v 4 to v 4 with its
  // control at 14 hangs down to 9 in the middle; the last one is narrower, to end at the edge.
  g.body(Path()
             .moveTo(-38, 4)
             .quadTo(-30, 14, -22, 4)
             .quadTo(-14, 14, -6, 4)
             .quadTo(2, 14, 10, 4)
             .quadTo(18, 14, 26, 4)
             .quadTo(34, 14, 38, 4)
             .lineTo(38, -6)
             .quadTo(0, -16, -38, -6)
             .close(),
         0xFFFF7EB9);
  g.body(joined({rrect(-20, -34, 7, 24, 3), rrect(-4, -38, 7, 28, 3), rrect(12, -34, 7, 24, 3)}), pal::kSky);
  // Each flame stands over its candle's middle: a candle at u -20 that is 7 wide has its flame at
  // -16.5, and 4 above its top.
  g.flat(joined({dropPath(-16.5, -38, 4), dropPath(-0.5, -42, 4), dropPath(15.5, -38, 4)}), pal::kSunshine);
}

void bag(Grid& g) {
  // The handle ends at v -14, below the bag's top edge at -16, so the bag drawn next hides both
  // ends.
  g.line(Path().moveTo(-14, -14).cubicTo(-14, -44, 14, -44, 14, -14), 0xFF7A3A5A, 5);
  g.body(poly({{-32, -16}, {32, -16}, {38, 44}, {-38, 44}}), 0xFFFF6FA8);
  g.body(art::heart(0, 14, 26), kWhite);
}

void seashell(Grid& g) {
  Path shell;
  shell.moveTo(0, 38).lineTo(-40, 0).cubicTo(-40, -30, -16, -42, 0, -42).cubicTo(16, -42, 40, -30, 40, 0).close();
  g.body(shell, 0xFFFFB3C6);
  Path ribs;
  // The angle is measured from straight up, hence sine for u and minus cosine for v. An angle of 0
  // gives (0, -36), and 0.75 gives about (25.9, -26.3).
  for (double a : {-0.75, -0.35, 0.0, 0.35, 0.75}) ribs.moveTo(0, 34).lineTo(std::sin(a) * 38, -std::cos(a) * 36);
  g.line(ribs, 0xFFE0708E, 3);
}

void umbrella(Grid& g) {
  Path canopy;
  canopy.moveTo(-46, 0);
  // From M_PI to 2 * M_PI the arc passes over the top, from the left rim to the right one. The
  // scallops then run back from right to left, so the outline closes where it began.
  art::arcTo(canopy, 0, 0, 46, 40, M_PI, 2 * M_PI, true);
  art::scallopTo(canopy, {46, 0}, {-46, 0}, 4, 7);
  g.body(canopy.close(), pal::kPink);
  g.line(Path().moveTo(0, -40).lineTo(0, 34).quadTo(0, 44, -10, 40), 0xFF5A3A4A, 5);
}

void candle(Grid& g) {
  g.body(rrect(-12, -14, 24, 56, 5), 0xFFFFF0D0);
  // The larger flame has to come first, or it would hide the pale core drawn next.
  g.flat(dropPath(0, -24, 9), 0xFFFFB030);
  g.flat(dropPath(0, -22, 4.5), 0xFFFFF4B0);
  // Drawn last, over the candle's foot: its centre is at v 42, right where the candle ends.
  g.body(ellipse(0, 42, 30, 8), pal::kGold);
}

void crown(Grid& g) {
  g.body(poly({{-40, 30}, {-44, -20}, {-22, 4}, {0, -32}, {22, 4}, {44, -20}, {40, 30}}), pal::kGold, 0xFFB0801A);
  // Each ball sits 2 above the tip it crowns: the tip at v -32 has its ball at -34.
  g.flat(joined({circle(-44, -22, 6), circle(0, -34, 7), circle(44, -22, 6)}), 0xFFFF6FA8);
  g.flat(joined({circle(-20, 18, 5), circle(0, 16, 6), circle(20, 18, 5)}), pal::kSky);
}

void fan(Grid& g) {
  Path fan;
  fan.moveTo(0, 36);
  // The arc is centred on the pivot at (0, 36) and spreads evenly about straight up, 0.7 of M_PI
  // or 126 degrees in all.
  art::arcTo(fan, 0, 36, 56, 56, -M_PI * 0.85, -M_PI * 0.15, true);
  g.body(fan.close(), 0xFFFF6F8F);
  Path ribs;
  for (int i = 0; i <= 6; ++i) {
    // Seven ribs divide the same spread: i 0 gives -0.85 of M_PI, i 3 straight up, i 6 -0.15.
    // Their radius of 54 stops them 2 short of the fan's edge, so a change to the arc above has to
    // be made here too.
    const Point p = art::onEllipse(0, 36, 54, 54, -M_PI * 0.85 + M_PI * 0.7 * i / 6);
    ribs.moveTo(0, 36).lineTo(p.x, p.y);
  }
  g.line(ribs, 0xFFB0304A, 2);
  g.flat(flowerPath(-12, 0, 8), kWhite);
}

void book(Grid& g) {
  // Both covers share the spine's two points, (0, -26) and (0, 38); moving one without the other
  // opens a gap.
  g.body(poly({{0, -26}, {-44, -34}, {-44, 30}, {0, 38}}), 0xFF5FA8FF);
  g.body(poly({{0, -26}, {44, -34}, {44, 30}, {0, 38}}), 0xFF4C6FE8);
  g.line(Path().moveTo(-34, -18).lineTo(-10, -14).moveTo(-34, -6).lineTo(-10, -2).moveTo(10, -14).lineTo(34, -18),
         kWhite, 3);
}

void note(Grid& g) {
  g.line(Path().moveTo(-14, 26).lineTo(-14, -34).lineTo(26, -44).lineTo(26, 16), 0xFF3A2850, 7);
  // The ink is given and equals the fill, so the heads merge with the stem; left out, they would
  // get an outline in another shade.
  g.body(joined({Path(art::rotatedEllipse(-24, 28, 14, 10, -0.4)), Path(art::rotatedEllipse(16, 18, 14, 10, -0.4))}),
         0xFF3A2850, 0xFF3A2850, 1);
}

void flower(Grid& g) {
  // The stem goes first and its upper end disappears under the petals.
  g.line(Path().moveTo(0, 10).quadTo(-6, 30, 0, 48), 0xFF3E8A3A, 5);
  g.body(flowerPath(0, -8, 30, 5), pal::kPink);
  g.body(circle(0, -8, 12), pal::kSunshine);
}

void butterfly(Grid& g) {
  // Each pair of wings is mirrored about u 0, with the angle's sign turned as well. The body comes
  // last and covers the place where the wings meet.
  g.body(joined({Path(art::rotatedEllipse(-20, -12, 20, 26, -0.5)), Path(art::rotatedEllipse(20, -12, 20, 26, 0.5))}),
         pal::kLavender);
  g.body(joined({Path(art::rotatedEllipse(-16, 20, 13, 16, 0.4)), Path(art::rotatedEllipse(16, 20, 13, 16, -0.4))}),
         pal::kPink);
  g.body(ellipse(0, 2, 5, 26), 0xFF4A3048);
}

void rings(Grid& g) {
  // The centres are 30 apart and each radius is 22, so the rings cross. They are strokes and not
  // filled shapes, which keeps their insides open.
  g.line(joined({circle(-14, 8, 22), circle(16, 8, 22)}), pal::kGold, 7);
  g.body(poly({{-14, -20}, {-6, -28}, {-14, -38}, {-22, -28}}), 0xFFBFEFFF);
}

void snowflake(Grid& g) {
  Path arms;
  for (int i = 0; i < 6; ++i) {
    // Six arms, 60 degrees apart. On each, b lies 26 out from the centre, and two barbs of length
    // 12 leave it at 0.8 radians to either side of the arm.
    const double a = i * M_PI / 3;
    const Point e = art::onEllipse(0, 0, 44, 44, a), b = art::onEllipse(0, 0, 26, 26, a);
    const Point l = art::onEllipse(b.x, b.y, 12, 12, a + 0.8), r = art::onEllipse(b.x, b.y, 12, 12, a - 0.8);
    arms.moveTo(0, 0).lineTo(e.x, e.y).moveTo(l.x, l.y).lineTo(b.x, b.y).lineTo(r.x, r.y);
  }
  // The same path is stroked twice: 5 of white over 9 of blue leaves a blue border 2 wide on each
  // side.
  g.line(arms, 0xFF6AB8F0, 9);
  g.line(arms, kWhite, 5);
}

void bolt(Grid& g) {
  g.body(poly({{8, -46}, {-26, 6}, {-2, 6}, {-10, 46}, {26, -8}, {2, -8}}), pal::kSunshine, 0xFFC07A10);
}

void anchor(Grid& g) {
  g.line(Path().moveTo(0, -26).lineTo(0, 40).moveTo(-18, -14).lineTo(18, -14), 0xFF3A4A6A, 8);
  g.line(Path().moveTo(-34, 14).quadTo(-30, 40, 0, 42).quadTo(30, 40, 34, 14), 0xFF3A4A6A, 8);
  // The ring's lowest point is at v -27 and the shank starts at -26, so the two strokes touch.
  g.line(circle(0, -36, 9), 0xFF3A4A6A, 6);
}

void horseshoe(Grid& g) {
  Path shoe;
  // The arc covers 1.4 of M_PI by way of the top, which leaves the opening at the bottom.
  art::arcTo(shoe, 0, 0, 36, 40, M_PI * 0.8, M_PI * 2.2, false);
  // Stroked twice for a rim, as the snowflake is: 14 wide under 8 leaves 3 on each side.
  g.line(shoe, 0xFF8A94A8, 14);
  g.line(shoe, 0xFFCFD8E3, 8);
}

void badge(Grid& g) {
  // Three layers, each smaller than the one before: the outer star, the disc, then the little star
  // that takes up the gold again.
  g.body(art::star(0, 0, 46, 30, 6, -M_PI / 2), pal::kGold, 0xFFB0801A);
  g.body(circle(0, 0, 18), 0xFF3C5FB0);
  g.flat(art::star(0, 0, 11, 5, 5, -M_PI / 2), pal::kGold);
}

void briefcase(Grid& g) {
  // The handle's lower edge at v -18 lies behind the case, whose top is at -22, so only an arch
  // shows.
  g.line(rrect(-12, -34, 24, 16, 5), 0xFF5A3A2A, 6);
  g.body(rrect(-42, -22, 84, 60, 8), 0xFF9A5A3A);
  g.flat(rrect(-6, -2, 12, 10, 2), pal::kGold);
}

void palette(Grid& g) {
  Path board;
  art::smoothClosed(board, {{-44, 0}, {-30, -30}, {10, -36}, {42, -14}, {38, 20}, {8, 34}, {-4, 18}, {-22, 30}});
  // The reversed ellipse is wound against the board, so in one joined path it cuts the thumb hole.
  // Drawn on its own it would be a filled spot.
  g.body(joined({board, art::ellipseReversed(-12, 8, 7, 7)}), 0xFFE8C090);
  g.flat(circle(-22, -14, 7), pal::kRed);
  g.flat(circle(0, -22, 7), pal::kSky);
  g.flat(circle(22, -14, 7), pal::kSunshine);
  g.flat(circle(24, 10, 7), pal::kMint);
}

void ball(Grid& g) {
  // A toy ball: red with a white star and a shine.
  g.body(circle(0, 0, 40), pal::kRed);
  g.flat(art::star(2, 4, 20, 9, 5, -M_PI / 2), kWhite);
  g.gloss(-14, -18, 10, 6);
}

void magnifier(Grid& g) {
  g.line(Path().moveTo(16, 16).lineTo(40, 40), 0xFF7A4A2A, 12);
  // An outer radius of 30 with a reversed 22 inside leaves a rim 8 wide, open in the middle.
  g.body(joined({circle(-6, -6, 30), art::ellipseReversed(-6, -6, 22, 22)}), 0xFF4A5A7A);
  // Fills the opening exactly, at 0.6 alpha, so that what lies behind the glass shows through.
  g.flat(circle(-6, -6, 22), withAlpha(0xFFBFEFFF, 0.6));
}

void carrot(Grid& g) {
  g.body(Path().moveTo(-16, -24).quadTo(0, -32, 16, -24).lineTo(2, 46).quadTo(0, 48, -2, 46).close(), 0xFFFF8A2A);
  g.body(joined({Path(art::rotatedEllipse(-8, -36, 6, 14, -0.4)), Path(art::rotatedEllipse(8, -36, 6, 14, 0.4))}),
         0xFF4CB050);
}

void apple(Grid& g) {
  g.body(joined({circle(-14, 6, 26), circle(14, 6, 26)}), pal::kRed);
  g.line(Path().moveTo(0, -16).quadTo(2, -30, 8, -38), 0xFF6A4A2A, 5);
  g.body(art::rotatedEllipse(16, -28, 12, 6, -0.5), 0xFF4CB050);
}

void banana(Grid& g) {
  g.body(Path().moveTo(-40, -20).quadTo(-30, 40, 40, 22).quadTo(-10, 20, -28, -26).close(), 0xFFFFD84A);
  g.flat(rrect(-44, -30, 10, 10, 3), 0xFF6A4A2A);
}

void acorn(Grid& g) {
  g.body(Path().moveTo(-26, -6).quadTo(-28, 30, 0, 44).quadTo(28, 30, 26, -6).close(), 0xFFC08A4A);
  // The cap is wider than the nut, 32 against 26 to each side, and is drawn over its top edge.
  g.body(Path().moveTo(-32, -4).quadTo(0, -40, 32, -4).close(), 0xFF7A4A2A);
  g.line(Path().moveTo(0, -26).lineTo(4, -38), 0xFF5A3A1A, 5);
}

void honey(Grid& g) {
  g.body(Path().moveTo(-30, -20).quadTo(-42, 20, -24, 40).lineTo(24, 40).quadTo(42, 20, 30, -20).close(), 0xFFE8A030);
  g.body(rrect(-30, -32, 60, 14, 5), 0xFFB07A3A);
  // The drip starts at v -18, which is where the lid ends, so the honey seems to run out from
  // under it.
  g.flat(Path().moveTo(-30, -18).quadTo(-24, -6, -18, -16).quadTo(-12, 0, -4, -16).lineTo(-4, -18).close(), 0xFFFFD060);
}

void peanut(Grid& g) {
  g.body(Path(art::rotatedEllipse(0, 0, 44, 22, -0.6)), 0xFFE0B070);
  g.line(Path().moveTo(-6, -6).lineTo(6, 6), 0xFFB08040, 3);
}

void fish(Grid& g) {
  g.body(Path().moveTo(-34, 0).quadTo(-4, -30, 26, 0).quadTo(-4, 30, -34, 0).close(), 0xFF5FB8FF);
  // The tail's tip at u 22 lies inside the body, which reaches 26, so there is no gap between
  // them.
  g.body(poly({{22, 0}, {44, -20}, {44, 20}}), 0xFF4C8FE8);
  g.flat(circle(-18, -4, 4), 0xFF2A2A3A);
}

void bone(Grid& g) {
  g.body(joined({Path().moveTo(-30, -8).lineTo(30, -8).lineTo(30, 8).lineTo(-30, 8).close()}), 0xFFFFF6E4);
  // Same fill as the shaft, to read as one bone. The knobs reach in to u 23 on either side and so
  // cover the shaft's ends at 30.
  g.body(joined({circle(-34, -10, 11), circle(-34, 10, 11), circle(34, -10, 11), circle(34, 10, 11)}), 0xFFFFF6E4);
}

void bamboo(Grid& g) {
  g.body(joined({rrect(-30, -44, 16, 88, 5), rrect(4, -36, 16, 80, 5)}), 0xFF7CC84A);
  // Each joint line is as wide as its stalk: from -30 to -14 on the left one, from 4 to 20 on the
  // right.
  g.line(Path().moveTo(-30, -10).lineTo(-14, -10).moveTo(4, 0).lineTo(20, 0).moveTo(-30, 20).lineTo(-14, 20),
         0xFF4A8A2A, 3);
  g.body(Path(art::rotatedEllipse(28, -30, 16, 6, -0.5)), 0xFF4CB050);
}

void mic(Grid& g) {
  g.line(Path().moveTo(0, 10).lineTo(0, 46), 0xFF4A4A5A, 8);
  g.body(joined({Path().moveTo(-18, -10).lineTo(18, -10).lineTo(8, 14).lineTo(-8, 14).close()}), 0xFF3A3A4A);
  g.body(circle(0, -24, 20), 0xFFCFD8E3);
}

void gift(Grid& g) {
  g.body(rrect(-36, -12, 72, 52, 5), pal::kSky);
  g.body(rrect(-40, -24, 80, 16, 4), 0xFF4C8FE8);
  // The ribbon runs from the lid's top at v -24 down 64 to the box's bottom at 40; a change of the
  // box's height has to be carried over here.
  g.flat(joined({Path().rect(-6, -24, 12, 64)}), pal::kPink);
  g.body(joined({Path(art::rotatedEllipse(-14, -32, 14, 8, 0.4)), Path(art::rotatedEllipse(14, -32, 14, 8, -0.4))}),
         pal::kPink);
}

void strawberry(Grid& g) {
  g.body(Path().moveTo(-36, -14).quadTo(-40, 20, 0, 44).quadTo(40, 20, 36, -14).quadTo(0, -30, -36, -14).close(),
         0xFFF0405A);
  g.body(art::star(0, -24, 24, 10, 5, -M_PI / 2), 0xFF4CB050);
  g.flat(joined({dropPath(-16, 0, 2.5), dropPath(10, -4, 2.5), dropPath(-4, 14, 2.5), dropPath(18, 14, 2.5),
                 dropPath(0, 30, 2.5)}),
         0xFFFFF0A0);
}

void cross(Grid& g) {
  g.body(circle(0, 0, 44), kWhite, 0xFFB8C8D0);
  // The three rectangles meet at their edges but do not overlap, so the cross fills evenly.
  g.flat(joined({Path().rect(-10, -30, 20, 60), Path().rect(-30, -10, 20, 20), Path().rect(10, -10, 20, 20)}),
         0xFFF0505A);
}

void sword(Grid& g) {
  g.body(poly({{-5, -46}, {5, -46}, {6, 14}, {0, 22}, {-6, 14}}), 0xFFE4ECF4, 0xFF7A8AA0);
  // The guard, from v 16 to 24, lies over the end of the blade, whose point is at 22.
  g.body(rrect(-22, 16, 44, 8, 3), pal::kGold);
  g.body(rrect(-5, 24, 10, 22, 3), 0xFF7A4A2A);
}

void rose(Grid& g) {
  g.line(Path().moveTo(0, 0).quadTo(-8, 24, 0, 48), 0xFF3E8A3A, 5);
  g.body(Path(art::rotatedEllipse(-12, 26, 12, 6, 0.5)), 0xFF4CB050);
  g.body(circle(0, -14, 24), pal::kRed);
  g.line(Path().moveTo(-10, -16).quadTo(0, -30, 10, -16).quadTo(4, -4, -4, -10), darker(pal::kRed, 0.35), 3);
}

void plane(Grid& g) {
  g.body(poly({{-44, 4},
               {-10, -4},
               {0, -40},
               {12, -40},
               {10, -4},
               {40, 0},
               {46, 8},
               {10, 12},
               {6, 36},
               {-4, 36},
               {-8, 12},
               {-44, 12}}),
         0xFFDCEBFF, 0xFF4A6A9A);
}

void camera(Grid& g) {
  g.body(rrect(-44, -22, 88, 58, 10), 0xFF4A4A5A);
  g.body(rrect(-18, -34, 36, 14, 4), 0xFF3A3A4A);
  // The pale ink at width 5 is the lens's ring here, not just an outline.
  g.body(circle(0, 8, 20), 0xFF8AB8E8, 0xFFCFD8E3, 5);
  g.flat(circle(30, -12, 5), pal::kRed);
}

void lotus(Grid& g) {
  g.body(joined({Path(art::rotatedEllipse(-24, 8, 12, 26, -0.7)), Path(art::rotatedEllipse(24, 8, 12, 26, 0.7))}),
         0xFFFFA8C8);
  g.body(Path().moveTo(0, -34).quadTo(20, -6, 0, 26).quadTo(-20, -6, 0, -34).close(), 0xFFFF7EB9);
  g.body(ellipse(0, 30, 40, 8), 0xFF4CB050);
}

void lamp(Grid& g) {
  g.body(Path()
             .moveTo(-40, 10)
             .quadTo(-30, -14, 0, -10)
             .quadTo(20, -8, 30, -18)
             .lineTo(44, -24)
             .quadTo(34, 4, 20, 14)
             .lineTo(-30, 20)
             .close(),
         pal::kGold, 0xFFB0801A);
  g.body(ellipse(-10, -14, 10, 6), 0xFFE8B030);
  g.flat(Path().moveTo(-40, 4).quadTo(-54, 2, -48, 14).quadTo(-44, 10, -40, 14).close(), pal::kGold);
}

void feather(Grid& g) {
  g.body(Path().moveTo(0, 46).quadTo(-30, 0, 4, -46).quadTo(30, 0, 0, 46).close(), 0xFFFF8A3A);
  g.line(Path().moveTo(0, 46).quadTo(-4, 0, 4, -40), 0xFF8A4A1A, 3);
  g.flat(Path().moveTo(-8, -20).lineTo(12, -28).lineTo(14, -18).lineTo(-10, -10).close(), 0xFF3A6AD8);
}

void cone(Grid& g) {
  g.body(poly({{-10, -40}, {10, -40}, {30, 34}, {-30, 34}}), 0xFFFF7A2A);
  // The stripes widen with the cone and stay about 2 inside its sides, which leaves the outline
  // visible: at v -16 the cone is about 16.5 wide to each side and the stripe 14.
  g.flat(joined({poly({{-14, -16}, {14, -16}, {18, -2}, {-18, -2}}), poly({{-22, 12}, {22, 12}, {25, 24}, {-25, 24}})}),
         kWhite);
  g.body(rrect(-42, 32, 84, 10, 3), 0xFFFF7A2A);
}

void crystalBall(Grid& g) {
  g.body(Path().moveTo(-26, 44).lineTo(-18, 26).lineTo(18, 26).lineTo(26, 44).close(), 0xFF8A5A3A);
  // The ball reaches down to v 28 and the stand begins at 26, so the ball seems to rest in it.
  g.body(circle(0, -6, 34), 0xFFB59CFF, 0xFF6A4AB0);
  g.flat(joined({sparklePath(-8, -14, 10), sparklePath(12, 2, 6)}), kWhite);
  g.gloss(-14, -22, 9, 6);
}

void cup(Grid& g) {
  g.line(Path().moveTo(26, -10).quadTo(46, -8, 40, 10).quadTo(36, 20, 24, 18), kWhite, 6);
  g.body(Path().moveTo(-30, -18).lineTo(30, -18).quadTo(30, 30, 0, 30).quadTo(-30, 30, -30, -18).close(), kWhite,
         0xFFB08A7A);
  g.body(ellipse(0, 34, 40, 7), kWhite, 0xFFB08A7A);
  g.line(Path().moveTo(-8, -28).quadTo(-14, -36, -6, -44).moveTo(8, -28).quadTo(2, -36, 10, -44),
         withAlpha(0xFFB08A7A, 0.8), 3);
}

void record(Grid& g) {
  g.body(circle(0, 0, 44), 0xFF2A2A3A, 0xFF1A1A24);
  g.line(joined({circle(0, 0, 34), circle(0, 0, 26)}), 0xFF4A4A5A, 2);
  g.body(circle(0, 0, 14), pal::kPink);
}

void phone(Grid& g) {
  g.body(rrect(-24, -44, 48, 88, 9), 0xFF4A4A5A);
  g.flat(rrect(-18, -34, 36, 62, 3), 0xFF8FD3FF);
  g.flat(art::heart(0, -6, 20), kWhite);
}

void lantern(Grid& g) {
  g.line(Path().moveTo(0, -46).lineTo(0, -34), pal::kGold, 4);
  g.body(ellipse(0, 0, 34, 30), 0xFFFF4A3A, pal::kGold);
  // Each gold band overlaps the lantern by 2 in the middle: the body spans v -30 to 30, and the
  // bands begin at -28 and 28 and go outward.
  g.flat(joined({Path().rect(-16, -34, 32, 6), Path().rect(-16, 28, 32, 6)}), pal::kGold);
  g.line(Path().moveTo(0, 34).lineTo(0, 48), pal::kGold, 4);
}

void swimRing(Grid& g) {
  // The reversed inner ellipse opens the middle, as on the palette.
  g.body(joined({circle(0, 0, 40), art::ellipseReversed(0, 0, 18, 18)}), pal::kRed);
  // The white bands begin at the opening's radius of 18 and stop at 38, just inside the outer
  // edge, and they widen outward from 5 to 12 to each side.
  g.flat(joined({Path().moveTo(-38, -12).lineTo(-18, -5).lineTo(-18, 5).lineTo(-38, 12).close(),
                 Path().moveTo(38, -12).lineTo(18, -5).lineTo(18, 5).lineTo(38, 12).close()}),
         kWhite);
}

void bat(Grid& g) {
  // The outline goes round the left wing to the middle of the lower edge at (0, 14), then back
  // through the mirrored points. A point changed on one side needs the same change on the other.
  g.body(Path()
             .moveTo(0, -8)
             .quadTo(-20, -24, -46, -14)
             .quadTo(-36, 0, -40, 14)
             .quadTo(-26, 4, -18, 16)
             .quadTo(-8, 6, 0, 14)
             .quadTo(8, 6, 18, 16)
             .quadTo(26, 4, 40, 14)
             .quadTo(36, 0, 46, -14)
             .quadTo(20, -24, 0, -8)
             .close(),
         0xFF3A2A4A, 0xFF1A1024);
  g.flat(joined({circle(-5, 0, 2.5), circle(5, 0, 2.5)}), 0xFFFFD84A);
}

void tree(Grid& g) {
  g.body(rrect(-7, 30, 14, 14, 2), 0xFF8A5A3A);
  // The tiers share one path and one fill; the star and the baubles follow in flat colours, so
  // they lie on top.
  g.body(joined({poly({{-40, 32}, {40, 32}, {0, -4}}), poly({{-30, 6}, {30, 6}, {0, -26}}),
                 poly({{-20, -18}, {20, -18}, {0, -44}})}),
         0xFF2E9A5A);
  g.flat(art::star(0, -44, 11, 5, 5, -M_PI / 2), pal::kSunshine);
  g.flat(joined({circle(-18, 22, 4), circle(14, 16, 4), circle(-6, -4, 4), circle(8, -22, 3.5)}), pal::kRed);
}

void paw(Grid& g) {
  g.body(ellipse(0, 14, 24, 20), 0xFFFF8FB8);
  g.body(joined({circle(-26, -12, 9), circle(-9, -26, 9), circle(9, -26, 9), circle(26, -12, 9)}), 0xFFFF8FB8);
}

void sunglasses(Grid& g) {
  g.line(Path().moveTo(-14, -8).quadTo(0, -16, 14, -8), 0xFF2A2A3A, 5);
  // The lenses begin 12 from the middle and the bridge ends at 14, so its ends are covered. Ink
  // and fill are the same, which makes frame and glass one dark shape.
  g.body(joined({rrect(-46, -12, 34, 26, 10), rrect(12, -12, 34, 26, 10)}), 0xFF2A2A3A, 0xFF2A2A3A, 2);
  g.gloss(-34, -4, 8, 4);
}

void lips(Grid& g) {
  g.body(Path()
             .moveTo(-44, 0)
             .quadTo(-24, -28, 0, -14)
             .quadTo(24, -28, 44, 0)
             .quadTo(20, 30, 0, 28)
             .quadTo(-20, 30, -44, 0)
             .close(),
         0xFFF0406A);
  g.line(Path().moveTo(-36, 0).quadTo(0, 8, 36, 0), darker(0xFFF0406A, 0.4), 3);
}

void bell(Grid& g) {
  g.body(Path()
             .moveTo(-34, 24)
             .quadTo(-28, 18, -26, -6)
             .quadTo(-24, -36, 0, -38)
             .quadTo(24, -36, 26, -6)
             .quadTo(28, 18, 34, 24)
             .close(),
         pal::kGold, 0xFFB0801A);
  g.body(circle(0, 30, 8), 0xFFB0801A);
}

void yarn(Grid& g) {
  g.body(circle(0, 0, 38), pal::kPink);
  g.line(Path()
             .moveTo(-30, -18)
             .quadTo(0, -6, 22, -30)
             .moveTo(-36, 4)
             .quadTo(0, 16, 34, -8)
             .moveTo(-24, 28)
             .quadTo(6, 28, 32, 16),
         darker(pal::kPink, 0.3), 3);
  g.line(Path().moveTo(30, 24).quadTo(46, 40, 30, 46), darker(pal::kPink, 0.1), 3);
}

void bow(Grid& g) {
  // Both loops start and end at (0, 0); the knot drawn after them covers that point.
  g.body(joined({Path().moveTo(0, 0).quadTo(-40, -36, -44, 0).quadTo(-40, 36, 0, 0).close(),
                 Path().moveTo(0, 0).quadTo(40, -36, 44, 0).quadTo(40, 36, 0, 0).close()}),
         0xFFFF5A9A);
  g.body(circle(0, 0, 10), 0xFFE0407A);
}

void hanger(Grid& g) {
  // The second moveTo starts a new outline, so close joins only the shoulders into a triangle and
  // leaves the hook open.
  g.line(Path()
             .moveTo(0, -30)
             .quadTo(0, -44, 10, -42)
             .quadTo(18, -38, 8, -28)
             .moveTo(0, -26)
             .lineTo(-40, -4)
             .lineTo(40, -4)
             .close(),
         0xFF8A8A9A, 4);
  g.body(Path()
             .moveTo(-14, -4)
             .lineTo(14, -4)
             .lineTo(18, 10)
             .quadTo(40, 40, 36, 46)
             .lineTo(-36, 46)
             .quadTo(-40, 40, -18, 10)
             .close(),
         0xFFFF6FA8);
}

void cupcake(Grid& g) {
  g.body(poly({{-30, 4}, {30, 4}, {22, 44}, {-22, 44}}), 0xFFFFB3A0);
  // The pleats lean inward as they go down, from 14 to 10 beside the middle, to follow the
  // narrowing cup.
  g.line(Path().moveTo(-14, 8).lineTo(-10, 42).moveTo(0, 8).lineTo(0, 42).moveTo(14, 8).lineTo(10, 42),
         darker(0xFFFFB3A0, 0.25), 2.5);
  g.body(Path()
             .moveTo(-36, 6)
             .quadTo(-40, -14, -18, -18)
             .quadTo(-14, -40, 6, -34)
             .quadTo(30, -40, 28, -16)
             .quadTo(42, -10, 36, 6)
             .close(),
         0xFFFF8FC8);
  g.body(circle(4, -38, 8), pal::kRed);
}

void iceCream(Grid& g) {
  g.body(poly({{-24, 0}, {24, 0}, {0, 48}}), 0xFFE8B070);
  // The scoops hang down to about v 7 and so hide the cone's straight rim at 0; the last scoop
  // sits on top of these two.
  g.body(joined({circle(-12, -10, 17)}), 0xFFFFB3D0);
  g.body(circle(12, -12, 17), 0xFF9BE0C0);
  g.body(circle(0, -30, 16), 0xFFFFF0C8);
}

void lipstick(Grid& g) {
  g.body(rrect(-16, 4, 32, 42, 4), pal::kGold, 0xFFB0801A);
  g.body(rrect(-12, -14, 24, 20, 3), 0xFFCFD8E3);
  g.body(Path().moveTo(-10, -14).lineTo(-10, -36).lineTo(10, -46).lineTo(10, -14).close(), 0xFFE0305A);
}

void bottle(Grid& g) {
  g.body(rrect(-20, -20, 40, 64, 14), kWhite, 0xFF8AB8E8);
  g.flat(rrect(-20, 10, 40, 20, 4), withAlpha(pal::kSky, 0.5));
  g.body(rrect(-14, -32, 28, 14, 4), pal::kSky);
  g.body(Path().moveTo(-8, -32).quadTo(0, -52, 8, -32).close(), 0xFFFFD6B0);
}

void nailPolish(Grid& g) {
  g.body(rrect(-26, -4, 52, 48, 12), 0xFFFF4A8A);
  g.body(rrect(-10, -22, 20, 20, 3), 0xFF3A3A4A);
  g.body(rrect(-7, -46, 14, 26, 4), 0xFF3A3A4A);
  g.gloss(-12, 10, 6, 12);
}

void comb(Grid& g) {
  g.body(rrect(-44, -24, 88, 18, 6), 0xFFA98BFF);
  {
    Path teeth;
    // Nine teeth 5 wide at steps of 9.6 run from u -40 to 41.8, inside the spine's 44. They start
    // at v -8, 2 above the spine's lower edge, so no gap can show.
    for (int i = 0; i < 9; ++i) teeth.rect(-40 + i * 9.6, -8, 5, 30);
    g.flat(teeth, 0xFFA98BFF);
  }
}

void starfish(Grid& g) {
  // Ten points, 36 degrees apart, take turns at radius 46 and 20, beginning with an arm straight
  // up. The smoothing then rounds the corners that a plain star would have.
  g.body(art::smoothClosed(
             [] {
               std::vector<Point> pts;
               for (int i = 0; i < 10; ++i)
                 pts.push_back(art::onEllipse(0, 4, i % 2 ? 20 : 46, i % 2 ? 20 : 46, -M_PI / 2 + i * M_PI / 5));
               return pts;
             }(),
             0.55),
         0xFFFF8A5A);
  // One dot in the centre and one on each arm, about 22 out from (0, 4).
  g.flat(joined({circle(0, 4, 4), circle(0, -18, 3), circle(20, -2, 3), circle(13, 22, 3), circle(-13, 22, 3),
                 circle(-20, -2, 3)}),
         0xFFFFE0C0);
}

void castle(Grid& g) {
  g.body(joined({Path().rect(-44, -10, 22, 54), Path().rect(22, -10, 22, 54)}), 0xFFF6ECFF, 0xFFB49AD6);
  g.body(Path().rect(-22, 0, 44, 44), 0xFFF6ECFF, 0xFFB49AD6);
  // Each roof is 30 wide over a tower of 22, so the eaves stand out by 4 on either side.
  g.body(joined({poly({{-48, -10}, {-18, -10}, {-33, -44}}), poly({{18, -10}, {48, -10}, {33, -44}})}), 0xFFFF7EB9);
  g.flat(Path().moveTo(-10, 44).lineTo(-10, 24).quadTo(0, 12, 10, 24).lineTo(10, 44).close(), 0xFFB49AD6);
}

using Drawer = void (*)(Grid&);

// One drawer per motif, in the enum's order.
constexpr Case<Motif, Drawer> kDrawers[] = {
    {Motif::None, [](Grid&) {}},
    {Motif::Heart, heart},
    {Motif::Hearts, hearts},
    {Motif::Star, star},
    {Motif::Sparkles, sparkles},
    {Motif::Balloons, balloons},
    {Motif::Cake, cake},
    {Motif::Bag, bag},
    {Motif::Shell, seashell},
    {Motif::Umbrella, umbrella},
    {Motif::Candle, candle},
    {Motif::Crown, crown},
    {Motif::Fan, fan},
    {Motif::Book, book},
    {Motif::Note, note},
    {Motif::Flower, flower},
    {Motif::Butterfly, butterfly},
    {Motif::Rings, rings},
    {Motif::Snowflake, snowflake},
    {Motif::Bolt, bolt},
    {Motif::Anchor, anchor},
    {Motif::Horseshoe, horseshoe},
    {Motif::Badge, badge},
    {Motif::Briefcase, briefcase},
    {Motif::Palette, palette},
    {Motif::Ball, ball},
    {Motif::Pumpkin, pumpkin},
    {Motif::Magnifier, magnifier},
    {Motif::Carrot, carrot},
    {Motif::Apple, apple},
    {Motif::Banana, banana},
    {Motif::Acorn, acorn},
    {Motif::Honey, honey},
    {Motif::Peanut, peanut},
    {Motif::Fish, fish},
    {Motif::Bone, bone},
    {Motif::Bamboo, bamboo},
    {Motif::Mic, mic},
    {Motif::Gift, gift},
    {Motif::Strawberry, strawberry},
    {Motif::Cross, cross},
    {Motif::Sword, sword},
    {Motif::Rose, rose},
    {Motif::Plane, plane},
    {Motif::Camera, camera},
    {Motif::Lotus, lotus},
    {Motif::Lamp, lamp},
    {Motif::Feather, feather},
    {Motif::Cone, cone},
    {Motif::CrystalBall, crystalBall},
    {Motif::Cup, cup},
    {Motif::Record, record},
    {Motif::Phone, phone},
    {Motif::Lantern, lantern},
    {Motif::SwimRing, swimRing},
    {Motif::Bat, bat},
    {Motif::Tree, tree},
    {Motif::Paw, paw},
    {Motif::Sunglasses, sunglasses},
    {Motif::Lips, lips},
    {Motif::Bell, bell},
    {Motif::Yarn, yarn},
    {Motif::Bow, bow},
    {Motif::Hanger, hanger},
    {Motif::Cupcake, cupcake},
    {Motif::IceCream, iceCream},
    {Motif::Lipstick, lipstick},
    {Motif::Bottle, bottle},
    {Motif::NailPolish, nailPolish},
    {Motif::Comb, comb},
    {Motif::Castle, castle},
    {Motif::Starfish, starfish},
};
// Checks the table's order while compiling. Starfish is given as the last key, so a motif added
// after it needs both its row above and its name here.
static_assert(inKeyOrder(kDrawers, Motif::Starfish));

}  // namespace

// The point given is the centre of the box, not a corner, and size is its full side. Motif::None
// has a row with an empty drawer, so it draws nothing.
void drawMotif(Shape& s, Motif m, double cx, double cy, double size) {
  // A size of 50 makes k 0.5, so the grid point (40, -20) lands at (cx + 20, cy - 10).
  Grid g{s, cx, cy, size / 100.0};
  // A value without a row gives a null pointer here and leaves the Shape untouched.
  if (const Drawer* draw = caseFor(kDrawers, m)) (*draw)(g);
}

}  // namespace frk::artgen
