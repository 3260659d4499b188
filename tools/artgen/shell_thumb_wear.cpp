/*
 * Draws the hats, hand-held objects and accessories of a small figure, taking each position from
 * the figure's MiniBody measurements. Hats are placed in shares of the head's radii through Head,
 * and a compile-time checked table leads from a Hat value to its drawer. Held things hang off a
 * hand point, and accessories off the shoulder, waist, hip or eye positions. Paint order is the
 * only depth there is, so hats and accessories with a rear part have a separate function for it,
 * to be called before the figure is painted. A zero colour means the piece keeps its own.
 */
#include "tools/artgen/shell_thumb_wear.h"

#include <cmath>

#include "tools/artgen/case_table.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_thumb_motif.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen {

namespace {

constexpr double kLine = 5;  // outline width in reference units, as the toolkit's figures have

// Derives an outline from its fill, so a tinted piece gets a matching darker edge without a second
// colour being passed around.
Argb inkOf(Argb c) { return art::mix(darker(c, 0.5), pal::kInk, 0.4); }

// Shorthands for drawing around the head: u and v are shares of the head's radii from its centre.
struct Head {
  // Both members are references, so a Head must not outlive the shape and body it was made from;
  // the draw functions build one on the stack for each call.
  Shape& s;
  const MiniBody& b;
  // The head's edge lies at u = -1 and 1, and v grows downwards, so v = -1 is the top of the head
  // and hats sit around -0.6 to -2. With hx = 0 and hrx = 100, u = 0.62 gives x = 62. Sizes given
  // as plain numbers, such as a circle's radius, do not follow the head's size.
  double X(double u) const { return b.hx + u * b.hrx; }
  double Y(double v) const { return b.hy + v * b.hry; }
  Point P(double u, double v) const { return {X(u), Y(v)}; }
  // The three painters differ in their edge: body shades the fill and outlines it with inkOf, flat
  // fills without an outline, and line strokes without a fill.
  void body(Path p, Argb fill) { art::shaded(s, std::move(p), fill, inkOf(fill), kLine); }
  void flat(Path p, Argb fill) { art::flat(s, std::move(p), fill); }
  void line(Path p, Argb ink, double w) { art::stroke(s, std::move(p), ink, w); }
};

// Half an ellipse standing on baseV, closed by a straight base. Its top is at baseV - ryV, so a
// base of -0.6 with a height of 0.86 peaks at -1.46, which is where pom-poms and buttons have to
// go. The sweep from pi to 2 pi runs over the top because y points down.
Path dome(const Head& h, double baseV, double rxU, double ryV) {
  Path p;
  art::arcTo(p, h.X(0), h.Y(baseV), rxU * h.b.hrx, ryV * h.b.hry, M_PI, 2 * M_PI, false);
  return p.close();
}

// The colour asked for a hat, or the hat's own where none was.
struct Tint {
  // Zero stands for no request, so a fully transparent black cannot be asked for. A drawer that
  // ignores its Tint, or applies it to one part, keeps the other colours fixed.
  Argb asked;
  Argb operator()(Argb own) const { return asked ? asked : own; }
};

// Builds the band and spikes of a tiara or crown as one polygon: left foot, the given points from
// left to right, right foot. The feet lie 0.08 below baseV, so -0.92 puts them at -0.84. The
// points include the valleys between the spikes.
void peaked(Head& h, Argb gold, double baseV, double half, std::vector<Point> peaks, Argb gem) {
  std::vector<Point> pts = {h.P(-half, baseV + 0.08)};
  for (const Point& q : peaks) pts.push_back(h.P(q.x, q.y));
  pts.push_back(h.P(half, baseV + 0.08));
  Path p;
  p.polygon(pts);
  h.body(p, gold);
  std::vector<Path> gems;
  // Steps by two because spikes and valleys alternate, starting with a spike: of five points, 0, 2
  // and 4 get a gem and the valleys 1 and 3 do not. A list that starts with a valley would put the
  // gems in the dips.
  for (std::size_t i = 0; i < peaks.size(); i += 2) {
    Path g;
    g.circle(h.X(peaks[i].x), h.Y(peaks[i].y), 10);
    gems.push_back(g);
  }
  h.flat(joined(gems), gem);
}

// The tint goes to the gems; the metal stays gold. The same holds for the crown below.
void tiara(Head& h, Tint c) {
  peaked(h, pal::kGold, -0.92, 0.46, {{-0.32, -1.12}, {-0.16, -1.02}, {0, -1.3}, {0.16, -1.02}, {0.32, -1.12}},
         c(pal::kPink));
}

void crown(Head& h, Tint c) {
  peaked(h, pal::kGold, -0.88, 0.62, {{-0.62, -1.5}, {-0.32, -1.12}, {0, -1.62}, {0.32, -1.12}, {0.62, -1.5}},
         c(0xFFFF4A7A));
}

void veil(Head& h, Tint) {
  std::vector<Path> fl;
  for (double u : {-0.4, 0.0, 0.4}) fl.push_back(flowerPath(h.X(u), h.Y(-0.95 - (u == 0 ? 0.06 : 0)), 22, 5));
  h.body(joined(fl), kWhite);
}

// The hat is tilted: its foot is centred near u = 0.22 while the tip is at 0.5. The pom-pom at v =
// -1.88 is centred just above the tip at -1.85 and is painted last to cover it.
void partyHat(Head& h, Tint c) {
  Path cone;
  cone.polygon({h.P(-0.18, -0.9), h.P(0.62, -0.74), h.P(0.5, -1.85)});
  h.body(cone, c(pal::kSky));
  Path dots;
  dots.circle(h.X(0.22), h.Y(-1.08), 10).circle(h.X(0.42), h.Y(-1.36), 9).circle(h.X(0.5), h.Y(-0.98), 8);
  h.flat(dots, pal::kSunshine);
  Path pom;
  pom.circle(h.X(0.5), h.Y(-1.88), 20);
  h.body(pom, pal::kPink);
}

void santa(Head& h, Tint c) {
  Path cap;
  cap.moveTo(h.X(-0.96), h.Y(-0.8));
  // The cap sweeps over the head and droops to a tip at u = 1.3, v = -0.75; the short curve after
  // it brings the edge back to the brow.
  cap.cubicTo(h.X(-0.8), h.Y(-1.6), h.X(0.5), h.Y(-1.75), h.X(1.3), h.Y(-0.75));
  cap.quadTo(h.X(0.95), h.Y(-1.05), h.X(0.96), h.Y(-0.8)).close();
  h.body(cap, c(0xFFE03040));
  Path band;
  band.roundRect(h.X(-1.06), h.Y(-0.95), 2.12 * h.b.hrx, 0.3 * h.b.hry, 0.15 * h.b.hry);
  // The ball shares the band's path, so both get the same white fill and outline. Its centre at
  // 1.32, -0.7 hides the cap's tip, and moving the tip means moving this too.
  band.circle(h.X(1.32), h.Y(-0.7), 28);
  h.body(band, kWhite);
}

// The brim goes first: it spans v = -1.0 to -0.56, and the cone's foot at -0.82 then stands on it
// instead of being cut by it.
void witch(Head& h, Tint c) {
  Path brim;
  brim.ellipse(h.X(0), h.Y(-0.78), 1.5 * h.b.hrx, 0.22 * h.b.hry);
  h.body(brim, c(0xFF4A2A6A));
  Path cone;
  cone.moveTo(h.X(-0.62), h.Y(-0.82)).lineTo(h.X(-0.2), h.Y(-1.6)).quadTo(h.X(0.05), h.Y(-2.25), h.X(0.7), h.Y(-2.05));
  cone.lineTo(h.X(0.2), h.Y(-1.7)).lineTo(h.X(0.62), h.Y(-0.82)).close();
  h.body(cone, c(0xFF4A2A6A));
  Path band;
  band.polygon({h.P(-0.56, -0.95), h.P(0.56, -0.95), h.P(0.5, -1.12), h.P(-0.48, -1.12)});
  h.flat(band, 0xFF9B5AE0);
}

// The outline runs from the left corner over two raised sides with a dip at u = 0, then back along
// the brow. The trim repeats that brow curve slightly higher and further in, so a change to one
// needs the other.
void pirate(Head& h, Tint c) {
  Path tri;
  tri.moveTo(h.X(-1.28), h.Y(-0.6));
  tri.quadTo(h.X(-1.05), h.Y(-1.55), h.X(-0.3), h.Y(-1.28));
  tri.quadTo(h.X(0), h.Y(-1.55), h.X(0.3), h.Y(-1.28));
  tri.quadTo(h.X(1.05), h.Y(-1.55), h.X(1.28), h.Y(-0.6));
  tri.quadTo(h.X(0), h.Y(-0.98), h.X(-1.28), h.Y(-0.6)).close();
  h.body(tri, c(0xFF2A2430));
  Path trim;
  trim.moveTo(h.X(-1.2), h.Y(-0.66)).quadTo(h.X(0), h.Y(-1.04), h.X(1.2), h.Y(-0.66));
  h.line(trim, pal::kGold, 9);
  Path skull;
  skull.circle(h.X(0), h.Y(-1.22), 22);
  h.flat(skull, kWhite);
}

void cowboy(Head& h, Tint c) {
  Path crown;
  crown.moveTo(h.X(-0.7), h.Y(-0.74)).lineTo(h.X(-0.62), h.Y(-1.38)).quadTo(h.X(-0.3), h.Y(-1.5), h.X(0), h.Y(-1.34));
  crown.quadTo(h.X(0.3), h.Y(-1.5), h.X(0.62), h.Y(-1.38)).lineTo(h.X(0.7), h.Y(-0.74)).close();
  h.body(crown, c(0xFFB07A4A));
  // Painted after the crown so that it covers the crown's foot: at u = 0 the brim reaches from v =
  // -0.76 to -0.62, and the foot is at -0.74. The band follows last because it lies on the crown
  // just above the brim.
  Path brim;
  brim.moveTo(h.X(-1.55), h.Y(-0.92)).quadTo(h.X(-1.2), h.Y(-0.58), h.X(0), h.Y(-0.62));
  brim.quadTo(h.X(1.2), h.Y(-0.58), h.X(1.55), h.Y(-0.92)).quadTo(h.X(1.1), h.Y(-0.72), h.X(0), h.Y(-0.76));
  brim.quadTo(h.X(-1.1), h.Y(-0.72), h.X(-1.55), h.Y(-0.92)).close();
  h.body(brim, c(0xFFB07A4A));
  Path band;
  band.polygon({h.P(-0.68, -0.8), h.P(0.68, -0.8), h.P(0.66, -0.94), h.P(-0.66, -0.94)});
  h.flat(band, 0xFFE0484A);
}

void nurse(Head& h, Tint) {
  Path cap;
  cap.moveTo(h.X(-0.56), h.Y(-0.84))
      .lineTo(h.X(-0.46), h.Y(-1.22))
      .lineTo(h.X(0.46), h.Y(-1.22))
      .lineTo(h.X(0.56), h.Y(-0.84));
  cap.quadTo(h.X(0), h.Y(-0.96), h.X(-0.56), h.Y(-0.84)).close();
  h.body(cap, kWhite);
  // A cross made of an upright and two arms that stop where the upright begins, at u = -0.05 and
  // 0.05. Both are centred on v = -1.05: the upright runs from -1.17 to -0.93 and the arms from
  // -1.09 to -1.01. The cap's lower edge rises to -0.90 in the middle, so the upright just clears
  // it.
  h.flat(joined({Path().rect(h.X(-0.05), h.Y(-1.17), 0.1 * h.b.hrx, 0.24 * h.b.hry),
                 Path().rect(h.X(-0.16), h.Y(-1.09), 0.11 * h.b.hrx, 0.08 * h.b.hry),
                 Path().rect(h.X(0.05), h.Y(-1.09), 0.11 * h.b.hrx, 0.08 * h.b.hry)}),
         0xFFF0505A);
}

void policeOrPilot(Head& h, Tint c, Hat hat) {
  // A pilot's top stays white whatever colour was asked; the tint applies to the police cap alone.
  const Argb crownColour = hat == Hat::Pilot ? kWhite : c(0xFF2A3A7A);
  Path top;
  top.moveTo(h.X(-0.98), h.Y(-0.78)).quadTo(h.X(-1.2), h.Y(-1.34), h.X(0), h.Y(-1.36));
  top.quadTo(h.X(1.2), h.Y(-1.34), h.X(0.98), h.Y(-0.78)).close();
  h.body(top, crownColour);
  Path band;
  band.polygon({h.P(-0.98, -0.7), h.P(0.98, -0.7), h.P(0.98, -0.88), h.P(-0.98, -0.88)});
  // The peak is a second outline in the band's path, so both are one dark piece. Its control point
  // at -0.42 pulls the curve halfway there from -0.7, making the lowest point -0.56.
  band.moveTo(h.X(-0.8), h.Y(-0.7)).quadTo(h.X(0), h.Y(-0.42), h.X(0.8), h.Y(-0.7)).close();
  h.body(band, 0xFF1E1E2E);
  h.body(hat == Hat::Pilot
             ? Path().moveTo(h.X(-0.3), h.Y(-1.0)).lineTo(h.X(0.3), h.Y(-1.0)).lineTo(h.X(0), h.Y(-1.14)).close()
             : art::star(h.X(0), h.Y(-1.06), 22, 10, 5, -M_PI / 2),
         pal::kGold);
}

// Both hats are the same tilted ellipse with a different default colour. The military one carries
// a star, the beret a short stalk in a darker shade of the fill, so the stalk follows the tint.
void beretOrMilitary(Head& h, Tint c, Hat hat) {
  const Argb fill = hat == Hat::Military ? c(0xFF5A7A3A) : c(0xFFE0484A);
  h.body(art::rotatedEllipse(h.X(0.2), h.Y(-0.96), 1.08 * h.b.hrx, 0.34 * h.b.hry, 0.14), fill);
  if (hat == Hat::Military) h.body(art::star(h.X(-0.35), h.Y(-0.92), 22, 10, 5, -M_PI / 2), pal::kGold);
  else h.body(Path().roundRect(h.X(0.15), h.Y(-1.38), 16, 26, 6), darker(fill, 0.2));
}

void beanieOrHeadscarf(Head& h, Tint c, Hat hat) {
  // The default colour depends on the hat, but a requested colour replaces either one.
  const Argb fill = c(hat == Hat::Beanie ? 0xFF4FB3FF : 0xFF8E52D6);
  h.body(dome(h, -0.6, 1.03, 0.86), fill);
  Path band;
  band.roundRect(h.X(-1.08), h.Y(-0.72), 2.16 * h.b.hrx, 0.24 * h.b.hry, 0.1 * h.b.hry);
  h.body(band, hat == Hat::Beanie ? kWhite : pal::kGold);
  if (hat == Hat::Beanie) {
    // The dome peaks at v = -1.46, so a pom-pom centred at -1.5 sits on its top.
    h.body(Path().circle(h.X(0), h.Y(-1.5), 30), kWhite);
  } else {
    Path knot;
    knot.moveTo(h.X(0.9), h.Y(-0.6))
        .quadTo(h.X(1.5), h.Y(-0.3), h.X(1.3), h.Y(0.2))
        .quadTo(h.X(1.1), h.Y(-0.2), h.X(0.8), h.Y(-0.4))
        .close();
    h.body(knot, fill);
    Path coins;
    // The limit is 0.91 and not 0.9 because repeated steps of 0.3 pick up rounding error, which
    // could drop the last coin. As written it gives seven coins, from -0.9 to 0.9.
    for (double u = -0.9; u <= 0.91; u += 0.3) coins.circle(h.X(u), h.Y(-0.5), 8);
    h.flat(coins, pal::kGold);
  }
}

void sunHatOrStraw(Head& h, Tint c, Hat hat) {
  const Argb fill = c(hat == Hat::Straw ? 0xFFF2D27A : 0xFFFFB3C6);
  h.body(Path().ellipse(h.X(0), h.Y(-0.76), 1.62 * h.b.hrx, 0.3 * h.b.hry), fill);
  // The dome stands on -0.8, inside the brim's ellipse centred at -0.76, and is painted second so
  // that the brim seems to pass behind it. The band and flower then go over the dome's foot.
  h.body(dome(h, -0.8, 0.72, 0.62), fill);
  Path band;
  band.polygon({h.P(-0.72, -0.82), h.P(0.72, -0.82), h.P(0.68, -1.0), h.P(-0.68, -1.0)});
  h.flat(band, hat == Hat::Straw ? 0xFFE0484A : pal::kSky);
  if (hat == Hat::SunHat) h.body(flowerPath(h.X(0.55), h.Y(-0.95), 24, 5), kWhite);
}

void hardHatOrHelmet(Head& h, Tint c, Hat hat) {
  const Argb fill = c(hat == Hat::HardHat ? 0xFFFFC83C : 0xFFE0484A);
  if (hat == Hat::HardHat) {
    h.body(dome(h, -0.64, 1.02, 0.86), fill);
    h.body(Path().roundRect(h.X(-1.2), h.Y(-0.74), 2.4 * h.b.hrx, 0.15 * h.b.hry, 8), fill);
    h.line(Path().moveTo(h.X(0), h.Y(-1.46)).lineTo(h.X(0), h.Y(-0.76)), darker(fill, 0.25), 12);
  } else {
    Path shell;
    // The sweep passes the half circle by 0.08 pi, about 14 degrees, at both ends, so the shell
    // comes down beside the face to about v = 0.25. The line and curve that follow cut the
    // opening, whose upper edge reaches v = -0.41 at the middle.
    art::arcTo(shell, h.X(0), h.Y(-0.05), 1.18 * h.b.hrx, 1.22 * h.b.hry, M_PI * 0.92, M_PI * 2.08, false);
    shell.lineTo(h.X(0.9), h.Y(-0.2)).quadTo(h.X(0), h.Y(-0.62), h.X(-0.9), h.Y(-0.2)).close();
    h.body(shell, fill);
    h.line(Path().moveTo(h.X(-0.2), h.Y(-1.2)).quadTo(h.X(0.3), h.Y(-1.3), h.X(0.7), h.Y(-1.0)), kWhite, 14);
  }
}

// A riding hat as the stage draws it: a low dome with a short peak and a bow at the side.
void ridingHat(Head& h, Tint c) {
  // The peak is derived from this fill and follows a tint; the red mark at the side does not.
  const Argb fill = c(0xFF2E2A36);
  h.body(dome(h, -0.38, 0.98, 0.6), fill);
  h.body(Path()
             .moveTo(h.X(-0.78), h.Y(-0.4))
             .quadTo(h.X(0), h.Y(-0.3), h.X(0.78), h.Y(-0.4))
             .quadTo(h.X(0), h.Y(-0.1), h.X(-0.78), h.Y(-0.4))
             .close(),
         lighter(fill, 0.18));
  h.flat(art::heart(h.X(0.7), h.Y(-0.66), 26), 0xFFE0303F);
}

void topHat(Head& h, Tint c) {
  h.body(Path().ellipse(h.X(0), h.Y(-0.82), 1.12 * h.b.hrx, 0.16 * h.b.hry), c(0xFF2A2A36));
  // The tube runs from v = -1.8 to -0.8 and is painted over the brim, centred at -0.82, so the
  // front half of the brim stays visible below it.
  h.body(Path().roundRect(h.X(-0.6), h.Y(-1.8), 1.2 * h.b.hrx, 1.0 * h.b.hry, 8), c(0xFF2A2A36));
  h.flat(Path().rect(h.X(-0.6), h.Y(-1.04), 1.2 * h.b.hrx, 0.16 * h.b.hry), 0xFFE0305A);
}

// A wide flat brim, a crown pinched at the top and a band; the band is red on a dark hat.
void fedora(Head& h, Tint c) {
  const Argb fill = c(0xFF8A6A4A);
  h.body(Path().ellipse(h.X(0), h.Y(-0.8), 1.25 * h.b.hrx, 0.18 * h.b.hry), fill);
  Path crown;
  crown.moveTo(h.X(-0.62), h.Y(-0.82)).lineTo(h.X(-0.54), h.Y(-1.36)).quadTo(h.X(-0.26), h.Y(-1.48), h.X(0), h.Y(-1.3));
  crown.quadTo(h.X(0.26), h.Y(-1.48), h.X(0.54), h.Y(-1.36)).lineTo(h.X(0.62), h.Y(-0.82)).close();
  h.body(crown, fill);
  // Darkness is the plain sum of the three channels, at most 765. The default brown gives 138 +
  // 106 + 74 = 318, so its band is a darker brown; a fill of 0xFF2A2A36 gives 42 + 42 + 54 = 138
  // and gets the red band, as a darker shade would hardly show on it.
  const Argb band = art::redOf(fill) + art::greenOf(fill) + art::blueOf(fill) < 300 ? 0xFFE0303F : darker(fill, 0.4);
  h.flat(Path().polygon({h.P(-0.61, -0.86), h.P(0.61, -0.86), h.P(0.59, -1.02), h.P(-0.59, -1.02)}), band);
}

void detective(Head& h, Tint c) {
  const Argb fill = c(0xFFA07A50);
  h.body(dome(h, -0.66, 1.0, 0.84), fill);
  h.body(Path()
             .moveTo(h.X(-0.9), h.Y(-0.7))
             .quadTo(h.X(0), h.Y(-0.5), h.X(0.9), h.Y(-0.7))
             .quadTo(h.X(0), h.Y(-0.8), h.X(-0.9), h.Y(-0.7))
             .close(),
         darker(fill, 0.15));
  Path checks;
  checks.moveTo(h.X(-0.6), h.Y(-1.2))
      .lineTo(h.X(0.6), h.Y(-1.2))
      .moveTo(h.X(-0.85), h.Y(-0.95))
      .lineTo(h.X(0.85), h.Y(-0.95));
  checks.moveTo(h.X(-0.3), h.Y(-1.44))
      .lineTo(h.X(-0.4), h.Y(-0.72))
      .moveTo(h.X(0.3), h.Y(-1.44))
      .lineTo(h.X(0.4), h.Y(-0.72));
  // The checks are see-through, so the shading of the dome still shows beneath them.
  h.line(checks, withAlpha(darker(fill, 0.35), 0.7), 5);
}

void feather(Head& h, Tint c) {
  std::vector<Path> feathers;
  // The index order is left, middle, right, and the painting below relies on it: the outer pair
  // goes first and the middle feather over them. Each outer feather leans outwards by 0.3 * 0.8 =
  // 0.24 radians. The tint reaches the band, not the feathers.
  for (double u : {-0.3, 0.0, 0.3}) feathers.push_back(art::teardrop(h.X(u), h.Y(-0.9), 16, 90, -M_PI / 2 + u * 0.8));
  h.body(joined({feathers[0], feathers[2]}), 0xFFFF8A3A);
  h.body(feathers[1], 0xFF3A6AD8);
  Path band;
  band.roundRect(h.X(-1.06), h.Y(-0.84), 2.12 * h.b.hrx, 0.2 * h.b.hry, 6);
  h.body(band, c(0xFFE0484A));
  Path zig;
  zig.moveTo(h.X(-1.0), h.Y(-0.74));
  // Ten steps of 0.2 cross the band from -1.0 to 1.0. Odd points go up to -0.8 and even ones down
  // to -0.68, so the line ends on a low point at the right edge.
  for (int i = 1; i <= 10; ++i) zig.lineTo(h.X(-1.0 + i * 0.2), h.Y(i % 2 ? -0.8 : -0.68));
  h.line(zig, pal::kSunshine, 5);
}

// The front of the headcloth; its back panel comes from drawHatBehind. Neither part uses the
// requested colour.
void nemes(Head& h, Tint) {
  Path top;
  top.moveTo(h.X(-1.12), h.Y(-0.1)).quadTo(h.X(-1.15), h.Y(-1.3), h.X(0), h.Y(-1.24));
  top.quadTo(h.X(1.15), h.Y(-1.3), h.X(1.12), h.Y(-0.1));
  // The side flaps end at a distance from the shoulder line and not from the head, so they rest on
  // the shoulders whatever the head's size. The back panel ends 24 units lower, at sY + 70.
  top.lineTo(h.X(1.28), h.b.sY + 46).lineTo(h.X(0.86), h.b.sY + 46).lineTo(h.X(0.84), h.Y(-0.3));
  top.quadTo(h.X(0), h.Y(-0.78), h.X(-0.84), h.Y(-0.3))
      .lineTo(h.X(-0.86), h.b.sY + 46)
      .lineTo(h.X(-1.28), h.b.sY + 46)
      .close();
  h.body(top, pal::kGold);
  Path stripes;
  // Four heights on two sides give eight short strokes, kept between u = 0.88 and 1.2 so that they
  // stay off the face.
  for (double v : {0.1, 0.4, 0.7, 1.0})
    for (double side : {-1.0, 1.0}) stripes.moveTo(h.X(side * 0.88), h.Y(v)).lineTo(h.X(side * 1.2), h.Y(v));
  stripes.moveTo(h.X(-0.7), h.Y(-1.0)).quadTo(h.X(0), h.Y(-1.15), h.X(0.7), h.Y(-1.0));
  h.line(stripes, 0xFF2A5AB8, 12);
  h.body(Path().circle(h.X(0), h.Y(-0.72), 14), 0xFF3AC0A0);
}

void flowerCrown(Head& h, Tint c) {
  std::vector<Path> fl;
  for (int i = 0; i < 5; ++i) {
    // The angles run from 1.2 pi to 1.8 pi, that is over the top of the head, and i = 2 gives 1.5
    // pi, the highest flower at v = -1.0. The loop for the middles repeats this formula and has to
    // stay equal to it, or the yellow dots leave their flowers.
    const Point p = art::onEllipse(h.X(0), h.Y(-0.2), 0.9 * h.b.hrx, 0.8 * h.b.hry, M_PI * (1.2 + 0.15 * i));
    fl.push_back(flowerPath(p.x, p.y, 20, 5, i * 0.4));
  }
  h.body(joined(fl), c(0xFFFF8FB8));
  Path mids;
  for (int i = 0; i < 5; ++i) {
    const Point p = art::onEllipse(h.X(0), h.Y(-0.2), 0.9 * h.b.hrx, 0.8 * h.b.hry, M_PI * (1.2 + 0.15 * i));
    mids.circle(p.x, p.y, 7);
  }
  h.flat(mids, pal::kSunshine);
}

// The motif brings its own colours, so the tint has no effect here.
void bow(Head& h, Tint) { drawMotif(h.s, Motif::Bow, h.X(0.62), h.Y(-0.92), 120); }

void montera(Head& h, Tint c) {
  Path hat2;
  hat2.moveTo(h.X(-1.0), h.Y(-0.76))
      .quadTo(h.X(-1.2), h.Y(-1.5), h.X(-0.4), h.Y(-1.3))
      .quadTo(h.X(0), h.Y(-1.1), h.X(0.4), h.Y(-1.3));
  hat2.quadTo(h.X(1.2), h.Y(-1.5), h.X(1.0), h.Y(-0.76)).quadTo(h.X(0), h.Y(-0.96), h.X(-1.0), h.Y(-0.76)).close();
  h.body(hat2, c(0xFF2A2430));
  h.flat(joined({Path().circle(h.X(-0.95), h.Y(-1.1), 14), Path().circle(h.X(0.95), h.Y(-1.1), 14)}), pal::kRed);
}

void hairSticks(Head& h, Tint c) {
  // A bun high on the head with two sticks through it and a flower at its side.
  h.line(Path()
             .moveTo(h.X(-0.2), h.Y(-1.05))
             .lineTo(h.X(0.75), h.Y(-1.55))
             .moveTo(h.X(-0.1), h.Y(-0.92))
             .lineTo(h.X(0.85), h.Y(-1.3)),
         c(0xFFE0484A), 10);
  // Painted after the sticks so that they appear to run through the bun. It takes the figure's
  // hair colour, and the tint goes to the sticks. Using hrx for the radius keeps it round on an
  // oval head.
  h.body(Path().circle(h.X(0.15), h.Y(-1.12), 0.34 * h.b.hrx), h.b.r.hairColour);
  h.body(flowerPath(h.X(-0.32), h.Y(-1.02), 26, 5), 0xFFFFB3D0);
}

void cap(Head& h, Tint c) {
  const Argb fill = c(0xFF4FB3FF);
  // The peak goes first and starts at u = 0.1, well inside the dome, which then covers its inner
  // end.
  h.body(Path()
             .moveTo(h.X(0.1), h.Y(-0.72))
             .quadTo(h.X(1.4), h.Y(-0.9), h.X(1.55), h.Y(-0.64))
             .quadTo(h.X(1.0), h.Y(-0.55), h.X(0.1), h.Y(-0.62))
             .close(),
         darker(fill, 0.15));
  h.body(dome(h, -0.62, 1.02, 0.86), fill);
  h.flat(Path().circle(h.X(0), h.Y(-1.46), 10), darker(fill, 0.3));
}

void headphonesOrEarmuffs(Head& h, Tint c, Hat hat) {
  const Argb fill = c(hat == Hat::Earmuffs ? 0xFFFFB3D0 : 0xFF3A3A4A);
  Path band;
  // The band stops a little short of a half circle, with its ends near v = -0.09. The cups are
  // painted afterwards and hide those ends.
  art::arcTo(band, h.X(0), h.Y(0.1), 1.08 * h.b.hrx, 1.18 * h.b.hry, M_PI * 1.05, M_PI * 1.95, false);
  h.line(band, hat == Hat::Earmuffs ? 0xFF9A8AAA : 0xFF2A2A36, 14);
  if (hat == Hat::Earmuffs) {
    h.body(joined({Path().circle(h.X(-1.02), h.Y(0.12), 34), Path().circle(h.X(1.02), h.Y(0.12), 34)}), fill);
  } else {
    // Each cup is 44 units wide. The right one starts 44 units before u = 1.2, so its outer edge
    // mirrors the left one's at -1.2.
    h.body(joined({Path().roundRect(h.X(-1.2), h.Y(-0.12), 44, 74, 16),
                   Path().roundRect(h.X(1.2) - 44, h.Y(-0.12), 44, 74, 16)}),
           c(pal::kPink));
  }
}

void pillbox(Head& h, Tint c) {
  h.body(Path().roundRect(h.X(-0.1), h.Y(-1.24), 0.9 * h.b.hrx, 0.32 * h.b.hry, 12), c(0xFF2A4A9A));
  h.flat(Path().rect(h.X(-0.1), h.Y(-1.02), 0.9 * h.b.hrx, 0.08 * h.b.hry), pal::kGold);
}

using HatDrawer = void (*)(Head&, Tint);

// One drawer per hat, in the enum's order.
constexpr Case<Hat, HatDrawer> kHats[] = {
    {Hat::None, [](Head&, Tint) {}},
    {Hat::Tiara, tiara},
    {Hat::Crown, crown},
    {Hat::Veil, veil},
    {Hat::PartyHat, partyHat},
    {Hat::Santa, santa},
    {Hat::Witch, witch},
    {Hat::Pirate, pirate},
    {Hat::Cowboy, cowboy},
    {Hat::Nurse, nurse},
    {Hat::Police, [](Head& h, Tint c) { policeOrPilot(h, c, Hat::Police); }},
    {Hat::Beret, [](Head& h, Tint c) { beretOrMilitary(h, c, Hat::Beret); }},
    {Hat::Beanie, [](Head& h, Tint c) { beanieOrHeadscarf(h, c, Hat::Beanie); }},
    {Hat::SunHat, [](Head& h, Tint c) { sunHatOrStraw(h, c, Hat::SunHat); }},
    {Hat::Straw, [](Head& h, Tint c) { sunHatOrStraw(h, c, Hat::Straw); }},
    {Hat::HardHat, [](Head& h, Tint c) { hardHatOrHelmet(h, c, Hat::HardHat); }},
    {Hat::TopHat, topHat},
    {Hat::Detective, detective},
    {Hat::Pilot, [](Head& h, Tint c) { policeOrPilot(h, c, Hat::Pilot); }},
    {Hat::Military, [](Head& h, Tint c) { beretOrMilitary(h, c, Hat::Military); }},
    {Hat::Feather, feather},
    {Hat::Nemes, nemes},
    {Hat::FlowerCrown, flowerCrown},
    {Hat::Headscarf, [](Head& h, Tint c) { beanieOrHeadscarf(h, c, Hat::Headscarf); }},
    {Hat::Bow, bow},
    {Hat::Helmet, [](Head& h, Tint c) { hardHatOrHelmet(h, c, Hat::Helmet); }},
    {Hat::Montera, montera},
    {Hat::HairSticks, hairSticks},
    {Hat::Cap, cap},
    {Hat::Headphones, [](Head& h, Tint c) { headphonesOrEarmuffs(h, c, Hat::Headphones); }},
    {Hat::Earmuffs, [](Head& h, Tint c) { headphonesOrEarmuffs(h, c, Hat::Earmuffs); }},
    {Hat::Pillbox, pillbox},
    {Hat::Riding, ridingHat},
    {Hat::Fedora, fedora},
};
// Stops the build when the rows and the enum disagree in order. A new hat needs a row at its place
// in the enum, and the key named here has to change when the enum grows past it.
static_assert(inKeyOrder(kHats, Hat::Fedora));

}  // namespace

// Paints the rear part of a hat; just the veil and the nemes have one, and other hats draw nothing
// here. For these two, drawHat has to follow with the same hat once the figure is painted.
void drawHatBehind(Shape& s, Hat hat, const MiniBody& b, Argb colour) {
  Head h{s, b};
  switch (hat) {
    case Hat::Veil: {
      Path veil;
      veil.moveTo(h.X(-0.7), h.Y(-0.9));
      veil.cubicTo(h.X(-1.3), h.Y(-0.4), h.X(-1.5), b.wY, h.X(-1.55), b.hY + 30);
      // The hem starts exactly where the curve before it ended and hands over at the point where
      // the next one begins, so the outline stays unbroken. This hem runs left to right with a
      // negative depth; the umbrella's runs right to left with a positive one.
      art::scallopTo(veil, {h.X(-1.55), b.hY + 30}, {h.X(1.55), b.hY + 30}, 6, -14);
      veil.cubicTo(h.X(1.5), b.wY, h.X(1.3), h.Y(-0.4), h.X(0.7), h.Y(-0.9)).close();
      // The cloth is partly transparent, so the background shows through it, also when a colour
      // was asked for.
      art::flat(s, veil, withAlpha(colour ? colour : kWhite, 0.72), withAlpha(0xFFD8C8E0, 0.9), 3);
      break;
    }
    case Hat::Nemes: {
      Path back;
      // The height is worked out from the wanted bottom edge: subtracting the top, Y(-0.3), makes
      // the panel end at sY + 70 for a head of any size.
      back.roundRect(h.X(-1.2), h.Y(-0.3), 2.4 * b.hrx, b.sY + 70 - h.Y(-0.3), 30);
      art::flat(s, back, 0xFF2A5AB8, inkOf(0xFF2A5AB8), kLine);
      break;
    }
    default: break;
  }
}

void drawHat(Shape& s, Hat hat, const MiniBody& b, Argb colour) {
  Head h{s, b};
  // A hat without a row gives a null pointer and nothing is drawn; Hat::None has a row with an
  // empty drawer, so both end the same way.
  if (const HatDrawer* draw = caseFor(kHats, hat)) (*draw)(h, Tint{colour});
}

// Paints an object at one hand. Hand 0 uses the first hand point and a side of -1; any other value
// uses the second and +1. Multiplying x offsets by side mirrors an object, so it points outwards
// from either hand.
void drawHeld(Shape& s, Held held, const MiniBody& b, int hand, Argb colour) {
  const Point H = b.hand[hand == 0 ? 0 : 1];
  const double side = hand == 0 ? -1 : 1;
  auto c = [colour](Argb fallback) { return colour ? colour : fallback; };
  auto body = [&s](Path p, Argb fill) { art::shaded(s, std::move(p), fill, inkOf(fill), kLine); };
  // Paints the hand again over the object so that the object seems to be held. It has to be the
  // last step of a case. The magnifier, book, ball, rose, shield and crystal ball leave it out and
  // so lie in front of the hand.
  auto grip = [&] {
    Path p;
    p.circle(H.x, H.y, b.handR);
    art::shaded(s, p, art::limbColour(b.r), inkOf(art::limbColour(b.r)), kLine);
  };
  // A motif held in the hand, the hand drawn over it.
  auto gripped = [&](Motif m, double x, double y, double size) {
    drawMotif(s, m, x, y, size);
    grip();
  };
  switch (held) {
    case Held::None: break;
    case Held::Wand: {
      art::stroke(s, Path().moveTo(H.x, H.y + 10).lineTo(H.x + side * 40, H.y - 120), 0xFFB07AD0, 10);
      body(art::star(H.x + side * 44, H.y - 130, 38, 16, 5, -M_PI / 2), c(pal::kSunshine));
      art::flat(s, joined({sparklePath(H.x + side * 90, H.y - 160, 16), sparklePath(H.x - side * 4, H.y - 180, 12)}),
                kWhite);
      grip();
      break;
    }
    case Held::Guitar: {
      // The guitar is fixed to the waist and not to the hand; the hand is merely repainted on top.
      // The neck goes to the opposite shoulder, past x = 0, the figure's middle line, and is
      // painted first so that the body covers its lower end.
      const Point g{side * b.sh * 0.35, b.wY + 18};
      Path neck;
      neck.moveTo(g.x, g.y).lineTo(-side * (b.sh + 30), b.sY - 40);
      art::stroke(s, neck, 0xFF6A4A2A, 22);
      Path bodyShape;
      art::smoothClosed(bodyShape, {{g.x - 64, g.y + 10},
                                    {g.x - 40, g.y - 44},
                                    {g.x, g.y - 30},
                                    {g.x + 44, g.y - 52},
                                    {g.x + 70, g.y + 8},
                                    {g.x + 36, g.y + 62},
                                    {g.x - 30, g.y + 60}});
      body(bodyShape, c(0xFFE0304A));
      art::flat(s, Path().circle(g.x, g.y, 16), 0xFF3A2430);
      grip();
      break;
    }
    case Held::Mic: {
      art::stroke(s, Path().moveTo(H.x, H.y + 20).lineTo(H.x + side * 10, H.y - 40), 0xFF3A3A4A, 16);
      body(Path().circle(H.x + side * 14, H.y - 56, 24), 0xFFCFD8E3);
      grip();
      break;
    }
    case Held::Bouquet: {
      body(Path().polygon({{H.x - 26, H.y - 20}, {H.x + 26, H.y - 20}, {H.x, H.y + 50}}), 0xFFFFF0F6);
      std::vector<Path> fl;
      // These offsets return as the centres of the yellow circles below, so the two lists must
      // change together.
      for (const Point& d : {Point{-26, -46}, Point{24, -48}, Point{0, -78}})
        fl.push_back(flowerPath(H.x + d.x, H.y + d.y, 24, 5));
      body(joined(fl), c(0xFFFF8FB8));
      art::flat(s,
                joined({Path().circle(H.x - 26, H.y - 46, 8), Path().circle(H.x + 24, H.y - 48, 8),
                        Path().circle(H.x, H.y - 78, 8)}),
                pal::kSunshine);
      grip();
      break;
    }
    case Held::Bag:
    case Held::Basket: {
      const bool basket = held == Held::Basket;
      art::stroke(s, Path().moveTo(H.x - 28, H.y + 40).quadTo(H.x, H.y - 30, H.x + 28, H.y + 40),
                  basket ? 0xFFA0703A : 0xFF7A3A5A, 9);
      if (basket) {
        // The red balls reach from H.y + 20 to H.y + 52 and the basket's rim is at H.y + 40.
        // Painting the basket afterwards leaves their tops showing above the rim.
        art::flat(s, joined({Path().circle(H.x - 18, H.y + 36, 16), Path().circle(H.x + 18, H.y + 36, 16)}), pal::kRed);
        body(Path()
                 .moveTo(H.x - 50, H.y + 40)
                 .lineTo(H.x + 50, H.y + 40)
                 .lineTo(H.x + 38, H.y + 100)
                 .lineTo(H.x - 38, H.y + 100)
                 .close(),
             0xFFD8A050);
      } else {
        body(Path().roundRect(H.x - 44, H.y + 36, 88, 70, 14), c(0xFFFF6FA8));
        art::flat(s, art::heart(H.x, H.y + 70, 30), kWhite);
      }
      grip();
      break;
    }
    case Held::Umbrella: {
      // The height comes from the top of the head, so the canopy clears the head wherever the hand
      // is. The shaft leans 40 units back towards the body.
      const Point top{H.x - side * 40, b.top() - 20};
      art::stroke(s, Path().moveTo(H.x, H.y + 10).lineTo(top.x, top.y), 0xFF5A3A4A, 9);
      Path canopy;
      canopy.moveTo(top.x - 190, top.y + 60);
      // The arc starts at the point just moved to, 190 left of its centre, and goes over the top
      // to the right end, 130 above the centre at its highest. The scalloped edge then returns to
      // the start. The canopy is painted over the shaft's upper end.
      art::arcTo(canopy, top.x, top.y + 60, 190, 130, M_PI, 2 * M_PI, true);
      art::scallopTo(canopy, {top.x + 190, top.y + 60}, {top.x - 190, top.y + 60}, 5, 20);
      body(canopy.close(), c(pal::kPink));
      grip();
      break;
    }
    case Held::Magnifier: drawMotif(s, Motif::Magnifier, H.x + side * 20, H.y - 30, 130); break;
    case Held::Sword: {
      body(
          Path().polygon(
              {{H.x - 9, H.y - 20}, {H.x - 9, H.y - 170}, {H.x, H.y - 190}, {H.x + 9, H.y - 170}, {H.x + 9, H.y - 20}}),
          0xFFE4ECF4);
      body(Path().roundRect(H.x - 34, H.y - 26, 68, 14, 6), pal::kGold);
      grip();
      break;
    }
    case Held::Balloon: {
      // The string ends at top.y + 70, which is the lowest point of a balloon 70 units tall from
      // its centre, so changing the radius means moving the string's end.
      const Point top{H.x + side * 40, b.top() + 10};
      art::stroke(s, Path().moveTo(H.x, H.y).quadTo(H.x + side * 30, (H.y + top.y) / 2, top.x, top.y + 70), 0xFF7A6A7A,
                  4);
      body(Path().ellipse(top.x, top.y, 56, 70), c(pal::kSky));
      art::shine(s, top.x - 18, top.y - 26, 12, 20, 0.6);
      grip();
      break;
    }
    case Held::Brush: {
      art::stroke(s, Path().moveTo(H.x, H.y + 20).lineTo(H.x + side * 30, H.y - 90), 0xFFB07A4A, 12);
      body(Path(art::teardrop(H.x + side * 34, H.y - 100, 12, 40, -M_PI / 2)), c(pal::kSky));
      grip();
      break;
    }
    case Held::Book: drawMotif(s, Motif::Book, H.x, H.y - 10, 120); break;
    case Held::Ball: drawMotif(s, Motif::Ball, H.x + side * 10, H.y - 36, 110); break;
    case Held::Rose: drawMotif(s, Motif::Rose, H.x, H.y - 40, 120); break;
    case Held::Phone: gripped(Motif::Phone, H.x, H.y - 40, 90); break;
    case Held::Fan: gripped(Motif::Fan, H.x + side * 10, H.y - 40, 140); break;
    case Held::Briefcase: gripped(Motif::Briefcase, H.x, H.y + 46, 120); break;
    case Held::Heart: gripped(Motif::Heart, H.x + side * 10, H.y - 50, 120); break;
    // Santa, weddings, best friends and mother and baby:
    case Held::Gift: gripped(Motif::Gift, H.x + side * 10, H.y - 40, 120); break;
    case Held::SelfieStick: {
      // The phone is centred here, slightly above the middle of the head, so it faces the figure.
      // The stick ends 40 below the centre and the phone's lower edge is at 52, so the joint is
      // hidden.
      const Point top{H.x + side * 60, b.hy - b.hry * 0.2};
      art::stroke(s, Path().moveTo(H.x, H.y + 10).lineTo(top.x, top.y + 40), 0xFF3A3A4A, 9);
      body(Path().roundRect(top.x - 30, top.y - 52, 60, 104, 12), c(pal::kMagenta));
      art::flat(s, Path().circle(top.x - 12, top.y - 34, 7), 0xFF2E2A36);
      grip();
      break;
    }
    case Held::Tray: {
      body(Path().ellipse(H.x + side * 10, H.y - 26, 80, 14), 0xFFCFD8E3);
      drawMotif(s, Motif::Cup, H.x + side * 10, H.y - 66, 70);
      grip();
      break;
    }
    case Held::Shield: {
      Path sh;
      sh.moveTo(H.x - 56, H.y - 70)
          .lineTo(H.x + 56, H.y - 70)
          .quadTo(H.x + 60, H.y + 40, H.x, H.y + 80)
          .quadTo(H.x - 60, H.y + 40, H.x - 56, H.y - 70);
      body(sh.close(), c(0xFF4C6FE8));
      body(art::star(H.x, H.y - 4, 34, 15, 5, -M_PI / 2), pal::kGold);
      break;
    }
    case Held::Trident: {
      const Argb metal = c(pal::kGold);
      art::stroke(s, Path().moveTo(H.x, H.y + 60).lineTo(H.x + side * 16, H.y - 150), metal, 12);
      Path prongs;
      // The same point as the shaft's upper end, which joins the prongs to it. The middle prong
      // rises 64 units and the outer two 50.
      const Point t{H.x + side * 16, H.y - 150};
      prongs.moveTo(t.x - 34, t.y - 50).lineTo(t.x - 34, t.y).lineTo(t.x + 34, t.y).lineTo(t.x + 34, t.y - 50);
      prongs.moveTo(t.x, t.y).lineTo(t.x, t.y - 64);
      art::stroke(s, prongs, metal, 11);
      grip();
      break;
    }
    case Held::Shell: {
      Path sh;
      sh.moveTo(H.x, H.y - 10);
      // The arc starts away from the hinge point, and the flag makes the path run on from there
      // with a straight edge. Closing it draws the other edge, which gives a fan shape opening
      // upwards.
      art::arcTo(sh, H.x, H.y - 10, 56, 70, M_PI * 1.1, M_PI * 1.9, true);
      body(sh.close(), c(0xFFFFB3C8));
      grip();
      break;
    }
    // teen, career and girl style:
    case Held::CrystalBall: {
      body(Path().roundRect(H.x - 34, H.y - 20, 68, 26, 8), pal::kGold);
      // The glow is centred up and to the left of the ball, and the shine lies close to it, so the
      // two read as one light. These offsets ignore side and fall the same way in either hand.
      art::painted(s, Path().circle(H.x, H.y - 62, 44), art::glow(c(0xFFB59CFF), H.x - 14, H.y - 78, 60));
      art::shine(s, H.x - 16, H.y - 80, 12, 8, 0.8);
      break;
    }
    case Held::Helmet: {
      art::stroke(s, Path().moveTo(H.x, H.y).lineTo(H.x + side * 10, H.y + 40), 0xFF2E2A36, 6);
      body(Path().circle(H.x + side * 14, H.y + 80, 48), c(pal::kRed));
      art::flat(s, Path().roundRect(H.x + side * 14 - 30, H.y + 62, 60, 30, 14), 0xFF3A4060);
      grip();
      break;
    }
    case Held::Hammer: {
      art::stroke(s, Path().moveTo(H.x, H.y + 40).lineTo(H.x + side * 8, H.y - 100), c(0xFFE0303F), 14);
      body(Path().roundRect(H.x + side * 8 - 40, H.y - 126, 80, 30, 6), pal::kSilver);
      grip();
      break;
    }
    case Held::Kit: {
      art::stroke(s, Path().moveTo(H.x - 22, H.y + 36).quadTo(H.x, H.y - 20, H.x + 22, H.y + 36), 0xFF8A2A3A, 9);
      body(Path().roundRect(H.x - 48, H.y + 34, 96, 70, 10), c(pal::kRed));
      // The white cross is 42 units each way: 13 + 16 + 13 across and 42 down. Its centre at H.y +
      // 69 is also the middle of the box, which runs from 34 to 104.
      art::flat(s,
                joined({Path().rect(H.x - 8, H.y + 48, 16, 42), Path().rect(H.x - 21, H.y + 61, 13, 16),
                        Path().rect(H.x + 8, H.y + 61, 13, 16)}),
                kWhite);
      grip();
      break;
    }
    case Held::SprayCan: {
      body(Path().roundRect(H.x - 20, H.y - 110, 40, 120, 10), c(pal::kLime));
      body(Path().roundRect(H.x - 14, H.y - 132, 28, 24, 8), kWhite);
      // The puffs take the can's colour at 0.6 opacity and lie on the outer side, away from the
      // figure.
      art::flat(s,
                joined({Path().circle(H.x + side * 40, H.y - 130, 8), Path().circle(H.x + side * 64, H.y - 140, 10)}),
                withAlpha(c(pal::kLime), 0.6));
      grip();
      break;
    }
    // kids, animals and pets:
    case Held::Palette: gripped(Motif::Palette, H.x + side * 20, H.y - 30, 120); break;
    case Held::Banana: gripped(Motif::Banana, H.x + side * 16, H.y - 50, 110); break;
    case Held::Acorn: gripped(Motif::Acorn, H.x + side * 10, H.y - 40, 90); break;
    case Held::Honey: gripped(Motif::Honey, H.x, H.y + 40, 100); break;
    case Held::Bamboo: gripped(Motif::Bamboo, H.x + side * 10, H.y - 50, 130); break;
    case Held::Pumpkin: gripped(Motif::Pumpkin, H.x, H.y + 40, 100); break;
  }
}

// Paints what lies behind the figure, centred on x = 0. Wings are complete with this call, while a
// cape also needs drawExtraOnBody for its collar.
void drawExtraBehind(Shape& s, Extra e, const MiniBody& b, Argb colour) {
  switch (e) {
    case Extra::Wings: {
      const Argb fill = withAlpha(colour ? colour : 0xFFC8B4FF, 0.85);
      std::vector<Path> upper, lower;
      // Side mirrors both the position and the rotation; without it on the angle, both wings would
      // tilt the same way.
      for (double side : {-1.0, 1.0}) {
        upper.push_back(art::rotatedEllipse(side * (b.sh + 70), b.sY + 10, 95, 62, side * -0.6));
        lower.push_back(art::rotatedEllipse(side * (b.sh + 44), b.wY - 6, 58, 40, side * 0.5));
      }
      // The fill is translucent, so its alpha is set to full before the outline colour is derived
      // from it; otherwise the edge could come out faint.
      const Argb edge = art::mix(darker(fill | 0xFF000000, 0.35), pal::kInk, 0.2);
      art::painted(
          s, joined(upper),
          Paint::linear(-b.sh * 2.5, 0, b.sh * 2.5, 0, {{0.0, fill}, {0.5, withAlpha(kWhite, 0.9)}, {1.0, fill}}));
      art::stroke(s, joined(upper), edge, kLine);
      art::flat(s, joined(lower), withAlpha(lighter(fill, 0.3), 0.9), edge, kLine);
      break;
    }
    case Extra::Cape: {
      const Argb fill = colour ? colour : 0xFFE0304A;
      Path cape;
      cape.moveTo(-b.sh * 0.8, b.sY).lineTo(b.sh * 0.8, b.sY).quadTo(b.sh * 1.6, b.hY, b.sh * 1.9, b.footY - 20);
      // The hem's control point lies 30 below its corners and pulls the middle halfway, so the
      // cape ends at footY - 20 at the sides and footY - 5 in the centre.
      cape.quadTo(0, b.footY + 10, -b.sh * 1.9, b.footY - 20).quadTo(-b.sh * 1.6, b.hY, -b.sh * 0.8, b.sY).close();
      art::shaded(s, cape, fill, inkOf(fill), kLine);
      break;
    }
    default: break;
  }
}

// Paints what lies on top of the clothes, measured mostly from the shoulder line n, so it belongs
// after the body. Extras with no part here are passed over.
void drawExtraOnBody(Shape& s, Extra e, const MiniBody& b, Argb colour) {
  auto body = [&s](Path p, Argb fill) { art::shaded(s, std::move(p), fill, inkOf(fill), kLine * 0.8); };
  const double n = b.sY;
  switch (e) {
    case Extra::Cape: {
      // The fallback equals the one in drawExtraBehind, so an untinted collar matches the cape;
      // the two have to change together.
      const Argb fill = colour ? colour : 0xFFE0304A;
      body(Path()
               .moveTo(-b.sh * 0.9, n + 4)
               .quadTo(0, n + 40, b.sh * 0.9, n + 4)
               .lineTo(b.sh * 0.7, n - 14)
               .quadTo(0, n + 16, -b.sh * 0.7, n - 14)
               .close(),
           darker(fill, 0.1));
      break;
    }
    case Extra::Scarf: {
      const Argb fill = colour ? colour : 0xFFE0484A;
      body(Path().roundRect(-b.neckHalf - 24, n - 14, 2 * b.neckHalf + 48, 34, 16), fill);
      body(Path().roundRect(b.neckHalf - 6, n + 8, 28, 90, 10), fill);
      break;
    }
    case Extra::Necklace: {
      Path pearls;
      for (int i = 0; i <= 6; ++i) {
        // Seven pearls from 0.15 pi to 0.85 pi. With y pointing down this is the lower part of the
        // ellipse, and i = 3 gives 0.5 pi, the lowest pearl at n + 38. The product 0.7 * i is a
        // double, so dividing by 6 does not truncate.
        const Point p = art::onEllipse(0, n - 6, b.neckHalf + 22, 44, M_PI * (0.15 + 0.7 * i / 6));
        pearls.circle(p.x, p.y, 8);
      }
      art::flat(s, pearls, colour ? colour : 0xFFFFF6F0, 0xFFC8B8C8, 2);
      break;
    }
    case Extra::Tie: {
      const Argb fill = colour ? colour : 0xFFE0304A;
      body(Path().polygon({{-12, n + 4}, {12, n + 4}, {16, n + 80}, {0, n + 100}, {-16, n + 80}}), fill);
      break;
    }
    case Extra::BowTie: {
      const Argb fill = colour ? colour : 0xFFE0304A;
      body(joined({Path().polygon({{0, n + 6}, {-34, n - 12}, {-34, n + 24}}),
                   Path().polygon({{0, n + 6}, {34, n - 12}, {34, n + 24}})}),
           fill);
      break;
    }
    case Extra::Apron: {
      // Sized by waist and hips: it starts 40 above the waist and widens to 1.05 of the hip's half
      // width, so the lower corners reach just past the hips.
      body(Path()
               .moveTo(-b.wh * 0.8, b.wY - 40)
               .lineTo(b.wh * 0.8, b.wY - 40)
               .lineTo(b.hh * 1.05, b.hY + 60)
               .quadTo(0, b.hY + 70, -b.hh * 1.05, b.hY + 60)
               .close(),
           colour ? colour : kWhite);
      break;
    }
    case Extra::Collar: {
      body(Path().roundRect(-b.neckHalf - 18, n - 18, 2 * b.neckHalf + 36, 24, 10), colour ? colour : 0xFFE0304A);
      art::shaded(s, Path().circle(0, n + 16, 13), pal::kGold, inkOf(pal::kGold), 3);
      break;
    }
    case Extra::Stethoscope: {
      art::stroke(s,
                  Path()
                      .moveTo(-b.neckHalf - 6, n - 6)
                      .quadTo(-b.sh * 0.5, n + 90, 0, n + 100)
                      .quadTo(b.sh * 0.4, n + 96, b.neckHalf + 4, n - 6),
                  0xFF3A4A6A, 8);
      art::shaded(s, Path().circle(b.sh * 0.25, n + 104, 14), 0xFFCFD8E3, 0xFF5A6A8A, 3);
      break;
    }
    case Extra::Belt: {
      // The width is read off the body at the waist and extended by 8 on each side, so the belt
      // wraps over the edge of the clothes. It spans 12 above and below the waist line, and the
      // buckle 16.
      body(Path().rect(-b.halfAt(b.wY) - 8, b.wY - 12, 2 * b.halfAt(b.wY) + 16, 24), colour ? colour : 0xFF5A3A2A);
      art::flat(s, Path().roundRect(-16, b.wY - 16, 32, 32, 6), pal::kGold, darker(pal::kGold, 0.35), 3);
      break;
    }
    default: break;
  }
}

// Places eyewear and marks by the eye positions, so they follow the face when it turns.
void drawExtraOnFace(Shape& s, Extra e, const MiniBody& b, Argb colour) {
  const Point L = b.r.eyeLeft, R = b.r.eyeRight;
  // An eye radius of 10 with facing below zero gives a left lens unit of 7.2 and leaves the right
  // one at 10. The glasses then have half widths of 13.7 and 19, while the heights stay equal.
  const double er = b.r.eyeRadius, mid = (L.x + R.x) / 2;
  // A turned face shows the lens nearer its turned cheek edgewise, narrower.
  const double wl = b.r.facing < 0 ? er * 0.72 : er, wr = b.r.facing > 0 ? er * 0.72 : er;
  switch (e) {
    case Extra::Glasses: {
      Path frames;
      frames.ellipse(L.x, L.y, wl * 1.9, er * 1.9).ellipse(R.x, R.y, wr * 1.9, er * 1.9);
      // The bridge runs from the inner edge of one lens to the inner edge of the other, using each
      // lens's own width, so it still meets both on a turned face.
      frames.moveTo(L.x + wl * 1.9, L.y).quadTo(mid, L.y - er * 0.7, R.x - wr * 1.9, R.y);
      art::stroke(s, frames, colour ? colour : 0xFF4A3048, 7);
      break;
    }
    case Extra::Sunglasses: {
      Path lenses;
      // Starting two units left of the eye and four wide keeps each lens centred on its eye.
      lenses.roundRect(L.x - wl * 2, L.y - er * 1.3, wl * 4, er * 2.6, wl)
          .roundRect(R.x - wr * 2, R.y - er * 1.3, wr * 4, er * 2.6, wr);
      art::flat(s, lenses, colour ? colour : 0xFF2A2A3A, 0xFF1A1A24, 4);
      art::stroke(s, Path().moveTo(L.x + wl * 2, L.y - er * 0.4).lineTo(R.x - wr * 2, R.y - er * 0.4), 0xFF1A1A24, 6);
      break;
    }
    case Extra::Mask: {
      Path mask;
      // The upper edge arches from temple to temple above the eyes, and the lower one dips under
      // each eye and rises to a notch at mid, 0.6 of the eye radius below the left eye's level.
      mask.moveTo(L.x - wl * 2.6, L.y - er * 0.4).quadTo(mid, L.y - er * 2.6, R.x + wr * 2.6, R.y - er * 0.4);
      mask.quadTo(R.x + wr * 1.4, R.y + er * 2.2, mid, L.y + er * 0.6)
          .quadTo(L.x - wl * 1.4, L.y + er * 2.2, L.x - wl * 2.6, L.y - er * 0.4)
          .close();
      mask.ellipse(L.x, L.y, wl * 1.15, er * 1.05).ellipse(R.x, R.y, wr * 1.15, er * 1.05);
      art::flat(s, mask, colour ? colour : 0xFF2A2A6A, 0xFF1A1A3A, 3);
      break;
    }
    // Centred between the eyes sideways but placed by the head's radius in height. Its colour is
    // fixed.
    case Extra::Bindi: art::flat(s, Path().circle(mid, b.hy - b.hry * 0.18, 9), 0xFFE0304A); break;
    default: break;
  }
}

}  // namespace frk::artgen
