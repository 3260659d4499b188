/*
 * Paints the scenery of a rounded square card, one painter function for each kind of place.
 * drawBackdrop() puts the target shape, the size, the corner radius and the variant into a Card,
 * finds the painter in kPainters and runs it. A painter works from back to front, starting with a
 * fill of the whole card, so the order of its calls decides what hides what. Positions are mostly
 * shares of the card's size. Fills, bands, ground, skylines and curtains are cut to the rounded
 * corners, but free shapes and lines are not and have to be placed inside the card. The scatter
 * comes from fixed formulas, so equal arguments lead to the same calls.
 */
#include "tools/artgen/shell_thumb_backdrop.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/case_table.h"
#include "tools/artgen/shell_sketch.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen {

namespace {

using art::darker;
using art::lighter;
using art::mix;
using art::withAlpha;


// What every backdrop draws with: the card's size and corner, and shorthands for its parts.
struct Card {
  // Held by reference, so a Card must not outlive the shape it draws into.
  Shape& s;
  double S, R;
  // The variant: it shifts palette indexes and the places of twinkles. Scenes that use neither
  // look the same for each variant.
  int v;

  // Turns a share into card units. The card is square, so this serves for y and for radii as well.
  double x(double f) const { return f * S; }
  // The variant's own colour, for a rug, an awning or the buildings.
  Argb accent() const { return art::cheerful(v * 3 + 1); }
  // Covers the whole card and hides what was drawn before, so it belongs at the start of a
  // painter.
  void fillAll(Argb top, Argb bottom) {
    Path p;
    p.roundRect(0, 0, S, S, R);
    art::painted(s, p, vgrad(0, S, top, bottom));
  }
  void fillAll3(Argb top, Argb middle, Argb bottom) {
    Path p;
    p.roundRect(0, 0, S, S, R);
    art::painted(s, p, vgrad3(0, S, top, middle, bottom));
  }
  // The card below a wave through the given heights (shares of the size).
  void ground(std::vector<double> heights, Argb top, Argb bottom) {
    for (double& h : heights) h *= S;
    // The smallest y is the highest crest, where the gradient starts. Heights 0.6, 0.56, 0.62,
    // 0.58 on a card of 200 become 120, 112, 124, 116, with the gradient running from 112 to 200.
    // The list must not be empty.
    const double y0 = *std::min_element(heights.begin(), heights.end());
    art::painted(s, cardRegion(S, R, waveThrough(S, heights), [this](double) { return S; }), vgrad(y0, S, top, bottom));
  }
  // y0 and y1 are shares, but the paint is already in card units; that is why callers wrap the
  // same numbers in x() for their gradients.
  void band(double y0, double y1, Paint p) { art::painted(s, cardBand(S, R, x(y0), x(y1)), std::move(p)); }
  void flat(Path p, Argb fill, Argb ink = 0, double line = 0) { art::flat(s, std::move(p), fill, ink, line); }
  void shaded(Path p, Argb fill, Argb ink, double line = 2) { art::shaded(s, std::move(p), fill, ink, line); }
  void line(Path p, Argb ink, double w) { art::stroke(s, std::move(p), ink, w); }
  void clouds(std::vector<Point> at, double w, Argb colour = withAlpha(kWhite, 0.92)) {
    std::vector<Path> ps;
    // Each point holds a cloud's middle and its base line. The clouds of one call become a single
    // part, so they should not overlap, or the even-odd fill would leave holes.
    for (Point p : at) ps.push_back(cloudPath(x(p.x), x(p.y), w * S));
    flat(joined(ps), colour);
  }
  void sun(double cx, double cy, double r, Argb c = art::pal::kSunshine) {
    Path p;
    p.circle(x(cx), x(cy), x(r));
    // The glow's centre sits 0.3 of the radius up and to the left, as if lit from there.
    art::painted(s, p, art::glow(c, x(cx) - x(r) * 0.3, x(cy) - x(r) * 0.3, x(r)));
  }
  void twinkles(int n, double y0, double y1, Argb c, double r = 0.025) {
    std::vector<Path> ps;
    for (int i = 0; i < n; ++i) {
      // The remainders spread the stars without a random source: for variants from 0 up, fx stays
      // within 0.12 and 0.88 and fy between y0 and y1. Star 3 of variant 0 lands at 0.12 + (0.954
      // - 0.76) = 0.314.
      const double fx = 0.12 + std::fmod(i * 0.318 + v * 0.07, 0.76), fy = y0 + std::fmod(i * 0.271, 1.0) * (y1 - y0);
      // Sizes cycle through 0.7, 1.0 and 1.3 times r.
      ps.push_back(sparklePath(x(fx), x(fy), x(r) * (0.7 + 0.3 * (i % 3))));
    }
    flat(joined(ps), c);
  }
  void flowers(std::vector<Point> at, double r, int colourSeed) {
    std::vector<Path> heads, middles;
    for (std::size_t i = 0; i < at.size(); ++i) {
      // Each head is turned 0.3 radians further than the one before, so a row doesn't look
      // stamped.
      heads.push_back(flowerPath(x(at[i].x), x(at[i].y), x(r), 5, 0.3 * double(i)));
      Path m;
      // At 0.38 of r the middle stays inside the notches between the petals, which lie at 0.45 of
      // r. It goes into a second part, as in the heads' own part it would be cut out as a hole.
      m.circle(x(at[i].x), x(at[i].y), x(r) * 0.38);
      middles.push_back(m);
    }
    flat(joined(heads), art::cheerful(colourSeed), withAlpha(darker(art::cheerful(colourSeed), 0.35), 0.8), 1.2);
    flat(joined(middles), art::pal::kSunshine);
  }
  // A window on a wall: frame, glass with a view and the cross bars.
  void window(double fx, double fy, double fw, double fh, Argb glassTop, Argb glassBottom) {
    Path frame;
    // The rim is a fixed 5 units on each side, whatever the card's size, while the glass scales
    // with the card.
    frame.roundRect(x(fx) - 5, x(fy) - 5, x(fw) + 10, x(fh) + 10, 7);
    flat(frame, kWhite, 0xFFD2C2DE, 2);
    Path glass;
    glass.roundRect(x(fx), x(fy), x(fw), x(fh), 4);
    art::painted(s, glass, vgrad(x(fy), x(fy + fh), glassTop, glassBottom));
    Path bars;
    bars.moveTo(x(fx + fw / 2), x(fy)).lineTo(x(fx + fw / 2), x(fy + fh)).moveTo(x(fx), x(fy + fh / 2)).lineTo(x(fx + fw), x(fy + fh / 2));
    line(bars, kWhite, 4);
  }
  // Buildings along the bottom: a skyline whose roofs step between the given heights.
  void skyline(std::vector<double> roofs, double base, Argb top, Argb bottom, bool windows) {
    const double n = double(roofs.size());
    auto roof = [this, roofs, n](double px) {
      // Picks the building above px: with six roofs on a card of 240 each is 40 wide, and px = 100
      // gives index 2. max() keeps a negative number out of the unsigned cast, and min() keeps the
      // right edge, where the quotient is 6, on the last roof. The list must not be empty.
      const std::size_t i = std::min(roofs.size() - 1, std::size_t(std::max(0.0, px / S * n)));
      return roofs[i] * S;
    };
    // The outline is sampled, so a step between two roofs comes out as a steep slope between
    // neighbouring samples, not as an upright wall. The gradient starts at 0.3 whatever the roof
    // heights are.
    art::painted(s, cardRegion(S, R, roof, [this, base](double) { return x(base); }), vgrad(x(0.3), x(base), top, bottom));
    if (!windows) return;
    std::vector<Path> lit;
    for (std::size_t i = 0; i < roofs.size(); ++i) {
      const double bx = S * double(i) / n, bw = S / n;
      // Rows start 10 below the roof and stop 16 above the base. Across, the step of 0.3 of a
      // building from 0.22 gives at most two columns, as the third would lie at 0.82, past the
      // limit.
      for (double wy = roofs[i] * S + 10; wy < x(base) - 16; wy += 20)
        for (double wx = bx + bw * 0.22; wx < bx + bw * 0.78 - 6; wx += bw * 0.3) {
          // Windows are plain rectangles that the corners don't cut, so those near either side are
          // left out; the extra 8 on the right allows for the window's own width of 7.
          if (wx < R * 0.6 || wx > S - R * 0.6 - 8) continue;
          Path w;
          w.rect(wx, wy, 7, 9);
          lit.push_back(w);
        }
    }
    // Low roofs or a small card can leave no window at all.
    if (!lit.empty()) flat(joined(lit), 0xFFFFF2B0);
  }
  void floor(double y0, Argb top, Argb bottom) { band(y0, 1.0, vgrad(x(y0), S, top, bottom)); }
  // Stage curtains hanging from the top corners, gathered towards the sides.
  void curtains(Argb colour) {
    for (double side : {0.0, 1.0}) {
      auto inner = [this, side](double y) {
        const double t = y / S;
        // The curtain narrows from 0.2 at the top to 0.08 at 70% of the height, then flares to
        // 0.155 at the bottom. On a card of 200 that is 40, 16 and 31 units.
        const double reach = 0.2 - 0.12 * std::sin(std::min(1.0, t / 0.7) * M_PI / 2) + (t > 0.7 ? (t - 0.7) * 0.25 : 0);
        return side == 0 ? x(reach) : S - x(reach);
      };
      Path c = side == 0 ? cardRegionAcross(S, R, [](double) { return 0.0; }, inner)
                         : cardRegionAcross(S, R, inner, [this](double) { return S; });
      // The gradient runs from the card's edge inward to the widest reach, mirrored for the right
      // side, so both curtains are darkest at the edge.
      art::painted(s, c, Paint::linear(side == 0 ? 0 : S, 0, side == 0 ? x(0.2) : S - x(0.2), 0,
                                       {{0.0, darker(colour, 0.25)}, {1.0, lighter(colour, 0.15)}}));
    }
    Path valance;
    // Painted after both curtains, so it covers their top ends.
    valance = cardBand(S, R, 0, x(0.07));
    flat(valance, darker(colour, 0.1));
  }
};

void wallsAndFloor(Card& c, Argb wall, Argb floorTop, Argb floorBottom) {
  c.fillAll(lighter(wall, 0.7), lighter(wall, 0.5));
  std::vector<Path> stripes;
  // Gives five stripes, the last from 0.82 to 0.87, so they keep away from the rounded top
  // corners. Their height of 0.72 is the floor's start below; change both together.
  for (double f = 0.18; f < 0.86; f += 0.16) {
    Path p;
    p.rect(c.x(f), 0, c.x(0.05), c.x(0.72));
    stripes.push_back(p);
  }
  c.flat(joined(stripes), withAlpha(kWhite, 0.35));
  c.floor(0.72, floorTop, floorBottom);
}

void room(Card& c) {
  wallsAndFloor(c, art::cheerful(c.v * 2 + 4), 0xFFEBC9A0, 0xFFD4A777);
  c.window(0.3, 0.12, 0.4, 0.3, 0xFF8FD3FF, 0xFFDFF3FF);
  Path rug;
  // The rug spans 0.79 to 0.93 in y and so lies wholly on the floor, which starts at 0.72.
  rug.ellipse(c.x(0.5), c.x(0.86), c.x(0.36), c.x(0.07));
  c.flat(rug, lighter(c.accent(), 0.35), darker(c.accent(), 0.1), 2);
}

void beach(Card& c) {
  c.fillAll(0xFF63C2FF, 0xFFCDEEFF);
  c.sun(0.2, 0.16, 0.08);
  c.clouds({{0.56, 0.22}}, 0.3);
  c.band(0.42, 0.62, vgrad(c.x(0.42), c.x(0.62), 0xFF2FA8E0, 0xFF8FDDF2));
  // The sand's lowest height, 0.62, is where the sea band ends, so no sky shows between them. It
  // has to come after the sea to give it a curved shore.
  c.ground({0.6, 0.56, 0.62, 0.58}, 0xFFFFE7B0, 0xFFF0C27A);
  Path foam;
  // The foam follows the edge of the sand roughly and stops short of both sides, as a line is not
  // cut to the card.
  art::smoothOpen(foam, {{c.x(0.06), c.x(0.6)}, {c.x(0.3), c.x(0.57)}, {c.x(0.6), c.x(0.61)}, {c.x(0.94), c.x(0.59)}});
  c.line(foam, withAlpha(kWhite, 0.8), 3);
}

void underwater(Card& c) {
  c.fillAll(0xFF47C8EC, 0xFF1E5EA8);
  std::vector<Path> rays;
  for (int i = 0; i < 3; ++i) {
    const double fx = 0.18 + i * 0.26;
    Path r;
    r.polygon({{c.x(fx), 0}, {c.x(fx + 0.07), 0}, {c.x(fx + 0.2), c.x(0.75)}, {c.x(fx + 0.1), c.x(0.75)}});
    rays.push_back(r);
  }
  c.flat(joined(rays), withAlpha(kWhite, 0.1));
  std::vector<Path> bubbles;
  for (int i = 0; i < 7; ++i) {
    Path p;
    // Bubble radii are 3, 5.5 and 8 units at any card size; just the positions scale.
    p.circle(c.x(0.12 + std::fmod(i * 0.37, 0.76)), c.x(0.1 + std::fmod(i * 0.23, 0.55)), 3 + (i % 3) * 2.5);
    bubbles.push_back(p);
  }
  c.flat(joined(bubbles), withAlpha(kWhite, 0.25), withAlpha(kWhite, 0.7), 1.5);
  Path weed;
  for (double fx : {0.1, 0.22, 0.8, 0.9}) {
    art::smoothOpen(weed, {{c.x(fx), c.x(0.92)}, {c.x(fx + 0.03), c.x(0.8)}, {c.x(fx - 0.02), c.x(0.7)}, {c.x(fx + 0.02), c.x(0.6)}});
  }
  // Drawn before the seabed, whose surface lies between 0.82 and 0.88, so the roots at 0.92 are
  // buried.
  c.line(weed, 0xFF3FB06A, 6);
  c.ground({0.86, 0.82, 0.88, 0.84}, 0xFFF8DFA8, 0xFFE0B878);
}

void sky(Card& c) {
  c.fillAll(0xFF86CCFF, 0xFFFFD9EE);
  for (int i = 0; i < 4; ++i) {
    Path arc;
    // Each arc is 0.05 smaller than the one before but 0.04 wide, which leaves thin gaps between
    // the bands. The clouds follow later and lie in front of the bands' lower ends.
    art::arcTo(arc, c.x(0.5), c.x(0.72), c.x(0.4 - i * 0.05), c.x(0.42 - i * 0.05), M_PI * 1.08, M_PI * 1.92, false);
    // Both steps are 2, so the next variant moves the colours along by one band.
    c.line(arc, withAlpha(art::cheerful(i * 2 + c.v * 2), 0.7), c.x(0.04));
  }
  c.clouds({{0.2, 0.72}, {0.82, 0.7}, {0.5, 0.95}}, 0.32);
  c.twinkles(6, 0.08, 0.4, withAlpha(kWhite, 0.95));
}

void gardenOrPark(Card& c, Backdrop b) {
  c.fillAll(0xFF8FD3FF, 0xFFE8F7FF);
  c.clouds({{0.2, 0.2}, {0.72, 0.3}}, 0.26);
  c.ground({0.58, 0.5, 0.6, 0.54}, 0xFFAEE58A, 0xFF6DC463);
  if (b == Backdrop::Park) {
    Path trunk;
    trunk.roundRect(c.x(0.8), c.x(0.38), c.x(0.05), c.x(0.24), 3);
    c.flat(trunk, 0xFF9A6A4A, 0xFF6A4A3A, 1.5);
    // The crown is centred over the trunk at 0.825 and reaches down to about 0.45, which hides the
    // trunk's top at 0.38.
    c.shaded(bushPath(c.x(0.825), c.x(0.33), c.x(0.14), c.x(0.12)), 0xFF5CB85C, 0xFF3F8A3F, 1.5);
    Path bench;
    bench.roundRect(c.x(0.08), c.x(0.62), c.x(0.3), c.x(0.04), 3).roundRect(c.x(0.08), c.x(0.7), c.x(0.3), c.x(0.035), 3);
    // The legs start at 0.735, just where the seat of 0.7 + 0.035 ends. The bench is one even-odd
    // part, so an overlap would show as a hole.
    bench.rect(c.x(0.11), c.x(0.735), c.x(0.025), c.x(0.07)).rect(c.x(0.33), c.x(0.735), c.x(0.025), c.x(0.07));
    c.flat(bench, 0xFFC98A5A, 0xFF8A5A3A, 1.5);
  } else {
    Path fence;
    for (double f = 0.05; f < 0.95; f += 0.1) fence.roundRect(c.x(f), c.x(0.46), c.x(0.05), c.x(0.12), 3);
    c.flat(fence, kWhite, 0xFFCCB8D8, 1.5);
  }
  // Both scenes end with these flowers, which therefore stand in front of the fence or the bench.
  c.flowers({{0.12, 0.8}, {0.3, 0.88}, {0.7, 0.86}, {0.9, 0.79}}, 0.035, c.v * 3 + 2);
}

void forest(Card& c) {
  c.fillAll(0xFF9CD9FF, 0xFFEAF8FF);
  c.ground({0.62, 0.56, 0.6, 0.55}, 0xFF9BE07A, 0xFF58B857);
  Path trunks;
  for (double f : {0.14, 0.86}) trunks.roundRect(c.x(f - 0.025), c.x(0.42), c.x(0.05), c.x(0.22), 3);
  c.flat(trunks, 0xFF9A6A4A, 0xFF6A4A3A, 1.5);
  // The crowns reach almost to the card's sides, since 0.14 is both their half-width and their
  // distance from the edge. Moved outward they would stick out of the card.
  c.shaded(joined({bushPath(c.x(0.14), c.x(0.36), c.x(0.14), c.x(0.12)), bushPath(c.x(0.86), c.x(0.34), c.x(0.14), c.x(0.12))}),
           0xFF4EAD55, 0xFF347A3A, 1.5);
  Path pines;
  for (double f : {0.33, 0.68}) pines.polygon({{c.x(f - 0.09), c.x(0.6)}, {c.x(f + 0.09), c.x(0.6)}, {c.x(f), c.x(0.3)}});
  c.flat(pines, 0xFF2F8F55, 0xFF22673E, 1.5);
  c.flowers({{0.2, 0.86}, {0.8, 0.88}}, 0.03, c.v + 5);
}

void castle(Card& c) {
  c.fillAll(0xFFB9A6FF, 0xFFFFD6EA);
  c.twinkles(5, 0.06, 0.3, withAlpha(kWhite, 0.9));
  // Wall, towers and gate all end at this height. The ground drawn last never dips below 0.66, so
  // it meets their feet without a gap.
  const double base = 0.66;
  Path wall;
  wall.rect(c.x(0.18), c.x(0.4), c.x(0.64), c.x(base - 0.4));
  // The battlements end at 0.4, where the wall begins, so the two touch but don't overlap within
  // their shared part.
  for (double f = 0.18; f < 0.8; f += 0.08) wall.rect(c.x(f), c.x(0.36), c.x(0.045), c.x(0.04));
  c.flat(wall, 0xFFF6ECFF, 0xFFB49AD6, 2);
  Path towers;
  for (double f : {0.1, 0.74}) towers.rect(c.x(f), c.x(0.26), c.x(0.16), c.x(base - 0.26));
  c.flat(towers, 0xFFF6ECFF, 0xFFB49AD6, 2);
  Path roofs;
  // The roofs overhang each tower by 0.02 on both sides and come down 0.01 over its top edge.
  for (double f : {0.1, 0.74}) roofs.polygon({{c.x(f - 0.02), c.x(0.27)}, {c.x(f + 0.18), c.x(0.27)}, {c.x(f + 0.08), c.x(0.08)}});
  c.flat(roofs, 0xFFFF7EB9, 0xFFC0508A, 2);
  Path gate;
  gate.moveTo(c.x(0.43), c.x(base)).lineTo(c.x(0.43), c.x(0.55)).quadTo(c.x(0.5), c.x(0.47), c.x(0.57), c.x(0.55));
  gate.lineTo(c.x(0.57), c.x(base)).close();
  // The tower windows share the gate's part because they have the same colour; each is centred on
  // its tower, at 0.18 and 0.82.
  for (double f : {0.14, 0.78}) gate.roundRect(c.x(f + 0.02), c.x(0.36), c.x(0.04), c.x(0.07), 4);
  c.flat(gate, 0xFFB49AD6);
  c.ground({0.66, 0.64, 0.66}, 0xFFB5E8A0, 0xFF7CC66E);
}

void night(Card& c) {
  c.fillAll(0xFF221C52, 0xFF6A3E92);
  c.twinkles(9, 0.06, 0.55, 0xFFFFF4B0);
  Path moon;
  art::arcTo(moon, c.x(0.22), c.x(0.2), c.x(0.1), c.x(0.1), -M_PI * 0.4, M_PI * 1.4, false);
  // The second arc runs backwards round a smaller circle set up and to the right, so the outline
  // returns along the inner edge and leaves a crescent that is thickest at the lower left.
  art::arcTo(moon, c.x(0.26), c.x(0.17), c.x(0.085), c.x(0.085), M_PI * 1.3, -M_PI * 0.3, true);
  c.flat(moon.close(), 0xFFFFF0A0);
  c.ground({0.72, 0.64, 0.7, 0.66}, 0xFF3A3470, 0xFF2A2454);
}

void snow(Card& c) {
  c.fillAll(0xFFA8D6FF, 0xFFEAF5FF);
  Path pines;
  for (double f : {0.14, 0.86})
    for (int k = 0; k < 2; ++k) {
      const double y = 0.6 - k * 0.12, w = 0.11 - k * 0.025;
      pines.polygon({{c.x(f - w), c.x(y)}, {c.x(f + w), c.x(y)}, {c.x(f), c.x(y - 0.16)}});
    }
  c.flat(pines, 0xFF2E8A5A, 0xFF226A44, 1.5);
  c.ground({0.6, 0.55, 0.62, 0.57}, kWhite, 0xFFDDEBFA);
  std::vector<Path> flakes;
  for (int i = 0; i < 12; ++i) {
    Path f;
    // Flakes are 2 to 4 units in radius at any card size. They are drawn last, to fall in front of
    // trees and ground.
    f.circle(c.x(0.1 + std::fmod(i * 0.29, 0.8)), c.x(0.06 + std::fmod(i * 0.173, 0.85)), 2 + i % 3);
    flakes.push_back(f);
  }
  c.flat(joined(flakes), withAlpha(kWhite, 0.95));
}

void stageOrRedCarpet(Card& c, Backdrop b) {
  const bool carpet = b == Backdrop::RedCarpet;
  c.fillAll(carpet ? 0xFF3A1A4A : 0xFF6A2A8A, carpet ? 0xFF8A2A5A : 0xFFE05AA0);
  std::vector<Path> beams;
  for (int i = 0; i < 3; ++i) {
    const double f = 0.25 + i * 0.25;
    Path p;
    p.polygon({{c.x(f - 0.03), c.x(0.06)}, {c.x(f + 0.03), c.x(0.06)}, {c.x(f + 0.16 - i * 0.16), c.x(0.8)},
               {c.x(f - 0.16 - i * 0.16 + 0.32), c.x(0.8)}});
    beams.push_back(p);
  }
  c.flat(joined(beams), withAlpha(0xFFFFF6C0, 0.14));
  c.twinkles(7, 0.1, 0.5, withAlpha(kWhite, 0.85));
  // Comes after beams and twinkles so that the cloth hides them at the sides; the floor is then
  // laid over the hems from 0.78 down.
  c.curtains(carpet ? 0xFFB0203A : 0xFFD8283A);
  if (carpet) {
    c.floor(0.78, 0xFF4A2A5A, 0xFF2A1A3A);
    Path rug;
    // The rug starts above the floor line and widens towards the viewer from 0.2 to 0.6 of the
    // card. It ends at 0.985 because a free shape isn't cut at the bottom edge.
    rug.polygon({{c.x(0.4), c.x(0.7)}, {c.x(0.6), c.x(0.7)}, {c.x(0.8), c.x(0.985)}, {c.x(0.2), c.x(0.985)}});
    c.flat(rug, 0xFFE0283A, 0xFFA01828, 1.5);
    Path posts;
    // The posts end at 0.64 + 0.14 = 0.78, on the floor line.
    for (double f : {0.24, 0.76}) posts.roundRect(c.x(f - 0.012), c.x(0.64), c.x(0.024), c.x(0.14), 3);
    c.flat(posts, art::pal::kGold, darker(art::pal::kGold, 0.3), 1.2);
  } else {
    c.floor(0.78, 0xFF9A5ACF, 0xFF5A3A8A);
  }
}

void cityOrShops(Card& c, Backdrop b) {
  c.fillAll(b == Backdrop::Shops ? 0xFFFFD1E3 : 0xFFFFC7A6, 0xFFFFEEE0);
  c.clouds({{0.28, 0.16}}, 0.24);
  if (b == Backdrop::Shops) {
    // Four equal roofs make one straight shop front, and the flag leaves out the lit windows since
    // panes are drawn below.
    c.skyline({0.36, 0.36, 0.36, 0.36}, 0.78, 0xFFFFF1F7, 0xFFF3D3E2, false);
    std::vector<Path> awnings;
    for (int i = 0; i < 2; ++i) {
      const double f = 0.06 + i * 0.5;
      Path a;
      a.moveTo(c.x(f), c.x(0.42)).lineTo(c.x(f + 0.38), c.x(0.42));
      // The outline goes along the top from left to right and comes back along a scalloped lower
      // edge, so closing it adds the left side.
      art::scallopTo(a, {c.x(f + 0.38), c.x(0.5)}, {c.x(f), c.x(0.5)}, 5, c.x(0.025));
      a.close();
      awnings.push_back(a);
    }
    c.flat(joined(awnings), c.accent(), darker(c.accent(), 0.3), 1.5);
    Path panes;
    // Each pane is inset by 0.03 from both ends of its awning: 0.09 to 0.41 under 0.06 to 0.44.
    // The 0.5 step has to match the awnings' step.
    for (int i = 0; i < 2; ++i) panes.roundRect(c.x(0.09 + i * 0.5), c.x(0.55), c.x(0.32), c.x(0.2), 4);
    c.flat(panes, 0xFFBFE8FF, 0xFFB49AD6, 1.5);
  } else {
    c.skyline({0.42, 0.3, 0.5, 0.26, 0.38, 0.46}, 0.78, lighter(c.accent(), 0.45), lighter(c.accent(), 0.2), true);
  }
  c.floor(0.78, 0xFFC8C0D8, 0xFF9C94B4);
}

void rain(Card& c) {
  c.fillAll(0xFF8A9AC0, 0xFFC9D3EA);
  c.clouds({{0.3, 0.2}, {0.72, 0.16}}, 0.38, 0xFFE4E8F4);
  c.skyline({0.5, 0.42, 0.56, 0.46}, 0.8, 0xFF9AA6C8, 0xFF7A86AA, true);
  c.floor(0.8, 0xFF7A86AA, 0xFF5A6690);
  Path rain;
  for (int i = 0; i < 16; ++i) {
    const double fx = 0.1 + std::fmod(i * 0.213, 0.8), fy = 0.26 + std::fmod(i * 0.347, 0.6);
    // Drops slant 0.02 to the left over a fall of 0.06. With fx and fy below 0.9 and 0.86 they
    // stay inside the card, and separate moveTo calls let one stroke draw them all.
    rain.moveTo(c.x(fx), c.x(fy)).lineTo(c.x(fx - 0.02), c.x(fy + 0.06));
  }
  c.line(rain, withAlpha(kWhite, 0.7), 2);
}

void office(Card& c) {
  // The wall colour is fixed, unlike in room(), so the variant has no effect on this scene.
  wallsAndFloor(c, 0xFF9FB6D8, 0xFFB8A494, 0xFF8E7A6C);
  c.window(0.18, 0.12, 0.64, 0.32, 0xFF9FD8FF, 0xFFE6F6FF);
  c.skyline({0.36, 0.3, 0.34, 0.28}, 0.44, 0xFFB8C8E0, 0xFFA0B0CC, false);
  Path desk;
  desk.roundRect(c.x(0.04), c.x(0.62), c.x(0.92), c.x(0.05), 3);
  c.flat(desk, 0xFFB07A50, 0xFF7A5030, 1.5);
}

void school(Card& c) {
  wallsAndFloor(c, 0xFFFFD59A, 0xFFD8B48A, 0xFFB08A62);
  Path board;
  board.roundRect(c.x(0.14), c.x(0.1), c.x(0.72), c.x(0.36), 6);
  // The 5 wide outline serves as the board's wooden frame.
  c.flat(board, 0xFF2F6B4F, 0xFF9A6A3A, 5);
  Path chalk;
  chalk.moveTo(c.x(0.22), c.x(0.2)).lineTo(c.x(0.42), c.x(0.2)).moveTo(c.x(0.22), c.x(0.28)).lineTo(c.x(0.52), c.x(0.28));
  // Two crossing strokes make an x beside the written lines; it is safe to cross them because the
  // path is stroked and not filled.
  chalk.moveTo(c.x(0.6), c.x(0.18)).lineTo(c.x(0.72), c.x(0.3)).moveTo(c.x(0.72), c.x(0.18)).lineTo(c.x(0.6), c.x(0.3));
  c.line(chalk, withAlpha(kWhite, 0.85), 2.5);
}

void desert(Card& c) {
  c.fillAll(0xFFFFB36B, 0xFFFFE7B8);
  c.sun(0.2, 0.18, 0.09, 0xFFFFE27A);
  Path pyr;
  pyr.polygon({{c.x(0.04), c.x(0.64)}, {c.x(0.5), c.x(0.64)}, {c.x(0.27), c.x(0.3)}});
  pyr.polygon({{c.x(0.52), c.x(0.64)}, {c.x(0.9), c.x(0.64)}, {c.x(0.71), c.x(0.38)}});
  c.flat(pyr, 0xFFE8B060, 0xFFB07A30, 1.5);
  Path shade;
  // Each shade runs from a pyramid's tip to its right foot and a point on its base, darkening the
  // right face. The tips and feet repeat the numbers above, so move them together.
  shade.polygon({{c.x(0.27), c.x(0.3)}, {c.x(0.5), c.x(0.64)}, {c.x(0.32), c.x(0.64)}});
  shade.polygon({{c.x(0.71), c.x(0.38)}, {c.x(0.9), c.x(0.64)}, {c.x(0.75), c.x(0.64)}});
  c.flat(shade, withAlpha(0xFF8A5A20, 0.3));
  c.ground({0.64, 0.6, 0.66, 0.62}, 0xFFFFD98E, 0xFFE8B062);
}

void palace(Card& c) {
  c.fillAll(0xFF2A2A6E, 0xFFC86AA8);
  c.twinkles(6, 0.06, 0.3, 0xFFFFF4B0);
  Path domes;
  domes.moveTo(c.x(0.3), c.x(0.42));
  domes.cubicTo(c.x(0.28), c.x(0.28), c.x(0.46), c.x(0.26), c.x(0.5), c.x(0.14));
  // The two curves mirror each other about 0.5 and meet in the dome's pointed tip at 0.14.
  domes.cubicTo(c.x(0.54), c.x(0.26), c.x(0.72), c.x(0.28), c.x(0.7), c.x(0.42)).close();
  for (double f : {0.14, 0.86}) {
    domes.moveTo(c.x(f - 0.07), c.x(0.5));
    domes.cubicTo(c.x(f - 0.08), c.x(0.42), c.x(f - 0.02), c.x(0.4), c.x(f), c.x(0.32));
    domes.cubicTo(c.x(f + 0.02), c.x(0.4), c.x(f + 0.08), c.x(0.42), c.x(f + 0.07), c.x(0.5)).close();
  }
  c.flat(domes, art::pal::kGold, darker(art::pal::kGold, 0.35), 1.5);
  Path walls;
  walls.rect(c.x(0.28), c.x(0.42), c.x(0.44), c.x(0.3));
  // The side towers are 0.12 wide under domes of 0.14, so each dome overhangs by 0.01 on both
  // sides.
  for (double f : {0.14, 0.86}) walls.rect(c.x(f - 0.06), c.x(0.5), c.x(0.12), c.x(0.22));
  c.flat(walls, 0xFFFFF3E0, 0xFFD0A070, 1.5);
  Path arches;
  for (double f : {0.4, 0.6}) {
    // The curve's control point at 0.5 lifts the arch to 0.53 in its middle, since a quadratic
    // goes half the way to its control.
    arches.moveTo(c.x(f - 0.04), c.x(0.72)).lineTo(c.x(f - 0.04), c.x(0.56)).quadTo(c.x(f), c.x(0.5), c.x(f + 0.04), c.x(0.56));
    arches.lineTo(c.x(f + 0.04), c.x(0.72)).close();
  }
  c.flat(arches, 0xFF6A3A8A);
  c.floor(0.72, 0xFFE8C890, 0xFFC89A60);
}

void farm(Card& c) {
  c.fillAll(0xFF8FD3FF, 0xFFE8F7FF);
  c.sun(0.15, 0.15, 0.07);
  c.ground({0.56, 0.52, 0.58}, 0xFFB8E68A, 0xFF7CC463);
  Path barn;
  // The barn comes after the ground, whose surface stays above 0.58 there, so its foot at 0.64
  // stands on the grass. Roof tip and door are both centred at 0.74.
  barn.moveTo(c.x(0.6), c.x(0.64)).lineTo(c.x(0.6), c.x(0.38)).lineTo(c.x(0.74), c.x(0.26)).lineTo(c.x(0.88), c.x(0.38));
  barn.lineTo(c.x(0.88), c.x(0.64)).close();
  c.flat(barn, 0xFFE0484A, 0xFF9A2A30, 2);
  Path door;
  door.rect(c.x(0.69), c.x(0.5), c.x(0.1), c.x(0.14));
  c.flat(door, kWhite);
  Path cross;
  cross.moveTo(c.x(0.69), c.x(0.5)).lineTo(c.x(0.79), c.x(0.64)).moveTo(c.x(0.79), c.x(0.5)).lineTo(c.x(0.69), c.x(0.64));
  c.line(cross, 0xFFE0484A, 2.5);
  Path fence;
  for (double f = 0.06; f < 0.55; f += 0.09) fence.rect(c.x(f), c.x(0.56), c.x(0.035), c.x(0.1));
  fence.rect(c.x(0.04), c.x(0.59), c.x(0.5), c.x(0.025));
  c.flat(fence, 0xFFF4E0C0, 0xFFA07A50, 1.2);
}

void sunset(Card& c) {
  c.fillAll3(0xFF7A5AC8, 0xFFFF8FA8, 0xFFFFD08A);
  c.sun(0.5, 0.6, 0.16, 0xFFFFB060);
  // The sea starts at the height of the sun's centre and covers its lower half, which makes a sun
  // on the horizon.
  c.band(0.6, 0.76, vgrad(c.x(0.6), c.x(0.76), 0xFFE0709A, 0xFFFFA8A0));
  Path glints;
  // Each glint starts 0.02 further left and is 0.04 wider than the one above, so they stay centred
  // at 0.5 under the sun.
  for (int i = 0; i < 4; ++i) glints.roundRect(c.x(0.4 - i * 0.02), c.x(0.63 + i * 0.03), c.x(0.2 + i * 0.04), 2.5, 1.2);
  c.flat(glints, withAlpha(0xFFFFF0C0, 0.7));
  c.ground({0.76, 0.72, 0.78}, 0xFFFFC9A0, 0xFFF0A878);
}

void hospital(Card& c) {
  wallsAndFloor(c, 0xFF9FDCD0, 0xFFD8E4EE, 0xFFB4C4D4);
  Path sign;
  sign.circle(c.x(0.5), c.x(0.26), c.x(0.13));
  c.flat(sign, kWhite, 0xFFB4D4D0, 2);
  // The cross is made of three rectangles that touch but don't overlap; two crossing bars in one
  // even-odd part would leave the centre empty.
  c.flat(joined({Path().rect(c.x(0.47), c.x(0.17), c.x(0.06), c.x(0.18)),
                 Path().rect(c.x(0.41), c.x(0.23), c.x(0.06), c.x(0.06)), Path().rect(c.x(0.53), c.x(0.23), c.x(0.06), c.x(0.06))}),
         0xFFF0505A);
}

void cafe(Card& c) {
  wallsAndFloor(c, 0xFFFFB38A, 0xFFB07A50, 0xFF8A5A3A);
  Path awning;
  awning.moveTo(c.x(0.12), c.x(0.08)).lineTo(c.x(0.88), c.x(0.08));
  art::scallopTo(awning, {c.x(0.88), c.x(0.18)}, {c.x(0.12), c.x(0.18)}, 7, c.x(0.025));
  c.flat(awning.close(), 0xFFF0505A, 0xFFA02A3A, 1.5);
  Path shelf;
  shelf.roundRect(c.x(0.2), c.x(0.36), c.x(0.6), c.x(0.03), 2);
  c.flat(shelf, 0xFFB07A50);
  Path cups;
  // The cups end at 0.28 + 0.08 = 0.36, the top of the shelf.
  for (double f : {0.28, 0.42, 0.56, 0.7}) cups.roundRect(c.x(f - 0.035), c.x(0.28), c.x(0.07), c.x(0.08), 3);
  c.flat(cups, kWhite, 0xFFB08A7A, 1.2);
  Path counter;
  // The counter spans 0.62 to 0.74 and so hides the seam between wall and floor at 0.72.
  counter.roundRect(c.x(0.04), c.x(0.62), c.x(0.92), c.x(0.12), 4);
  c.flat(counter, 0xFFFFE3C8, 0xFFB08A62, 1.5);
}

void camo(Card& c) {
  c.fillAll(0xFF8AA46A, 0xFF5E7A48);
  std::vector<Path> blobs, blobs2;
  for (int i = 0; i < 6; ++i) {
    const double fx = 0.15 + std::fmod(i * 0.37, 0.7), fy = 0.12 + std::fmod(i * 0.29, 0.7);
    (i % 2 ? blobs : blobs2).push_back(art::smoothClosed({{c.x(fx - 0.08), c.x(fy)}, {c.x(fx), c.x(fy - 0.06)},
                                                          {c.x(fx + 0.09), c.x(fy - 0.01)}, {c.x(fx + 0.02), c.x(fy + 0.06)}}));
  }
  c.flat(joined(blobs), 0xFF4A5E36);
  c.flat(joined(blobs2), 0xFFB0A070);
  c.ground({0.8, 0.76, 0.8}, 0xFF7A6A48, 0xFF5A4A30);
}

void arena(Card& c) {
  c.fillAll(0xFF7CC8FF, 0xFFFFE8C8);
  c.band(0.3, 0.56, vgrad(c.x(0.3), c.x(0.56), 0xFFC0504A, 0xFF9A3A3A));
  Path rows;
  // Gives four rows, at 0.35, 0.41, 0.47 and 0.53. They may run the full width because the card's
  // sides are straight at this height.
  for (double f = 0.35; f < 0.56; f += 0.06) rows.moveTo(0, c.x(f)).lineTo(c.x(1), c.x(f));
  c.line(rows, withAlpha(0xFFFFE0C0, 0.5), 2);
  c.band(0.56, 0.6, Paint::solid(0xFFFFF2E0));
  c.floor(0.6, 0xFFF2C880, 0xFFD8A058);
}

void wedding(Card& c) {
  c.fillAll(0xFFFFE3EE, 0xFFFFF8F0);
  Path arch;
  art::arcTo(arch, c.x(0.5), c.x(0.62), c.x(0.4), c.x(0.5), M_PI, 2 * M_PI, false);
  c.line(arch, kWhite, c.x(0.05));
  std::vector<Point> along;
  // Nine roses sit on the same ellipse as the arch, 22.5 degrees apart: the first at its left
  // foot, the fifth at the top, 0.12. Keep centre and radii equal to those of the arch.
  for (int i = 0; i <= 8; ++i) along.push_back(art::onEllipse(c.x(0.5), c.x(0.62), c.x(0.4), c.x(0.5), M_PI + M_PI * i / 8));
  std::vector<Path> roses;
  for (const Point& p : along) roses.push_back(flowerPath(p.x, p.y, c.x(0.035), 5));
  c.flat(joined(roses), 0xFFFF9EC0, 0xFFE06A90, 1.2);
  c.floor(0.8, 0xFFF7E6D2, 0xFFE8CDB0);
  c.twinkles(4, 0.08, 0.3, withAlpha(0xFFFFC0D8, 0.9));
}

void pool(Card& c) {
  c.fillAll(0xFF9AD8FF, 0xFFE6F6FF);
  c.sun(0.18, 0.14, 0.07);
  c.band(0.5, 1.0, vgrad(c.x(0.5), c.x(1.0), 0xFF5ED0F0, 0xFF2A9AD8));
  Path ripples;
  for (int i = 0; i < 5; ++i) {
    const double fx = 0.12 + std::fmod(i * 0.31, 0.7), fy = 0.6 + std::fmod(i * 0.13, 0.3);
    ripples.moveTo(c.x(fx), c.x(fy)).quadTo(c.x(fx + 0.05), c.x(fy - 0.02), c.x(fx + 0.1), c.x(fy));
  }
  c.line(ripples, withAlpha(kWhite, 0.75), 2.5);
  // Painted over the water's upper edge, and before the ladder, so that the rails cross the rim
  // and go on down into the water.
  c.band(0.46, 0.5, Paint::solid(0xFFF4F0E8));
  Path ladder;
  ladder.moveTo(c.x(0.82), c.x(0.36)).lineTo(c.x(0.82), c.x(0.64)).moveTo(c.x(0.9), c.x(0.36)).lineTo(c.x(0.9), c.x(0.64));
  ladder.moveTo(c.x(0.82), c.x(0.52)).lineTo(c.x(0.9), c.x(0.52)).moveTo(c.x(0.82), c.x(0.6)).lineTo(c.x(0.9), c.x(0.6));
  c.line(ladder, 0xFFCFD8E3, 3);
}

void construction(Card& c) {
  c.fillAll(0xFF8FCBFF, 0xFFE6F4FF);
  Path crane;
  // The mast goes down to 0.7, a little below the ground's surface there, and the ground painted
  // last hides its foot.
  crane.moveTo(c.x(0.78), c.x(0.7)).lineTo(c.x(0.78), c.x(0.14)).moveTo(c.x(0.3), c.x(0.16)).lineTo(c.x(0.9), c.x(0.16));
  crane.moveTo(c.x(0.42), c.x(0.16)).lineTo(c.x(0.42), c.x(0.34));
  c.line(crane, 0xFFF5B82E, 5);
  Path load;
  // The load hangs centred on the cable at 0.42 and begins at 0.34, where the cable ends.
  load.rect(c.x(0.36), c.x(0.34), c.x(0.12), c.x(0.06));
  c.flat(load, 0xFFB07A50, 0xFF7A5030, 1.2);
  Path stripes;
  stripes.rect(c.x(0.04), c.x(0.58), c.x(0.92), c.x(0.05));
  c.flat(stripes, 0xFFFFD23C, 0xFF333333, 1.5);
  c.ground({0.68, 0.66, 0.7}, 0xFFC9A878, 0xFF9A7A50);
}

void lanterns(Card& c) {
  c.fillAll(0xFFD8283A, 0xFF8A1020);
  Path string;
  string.moveTo(c.x(0.04), c.x(0.14)).quadTo(c.x(0.5), c.x(0.28), c.x(0.96), c.x(0.14));
  c.line(string, 0xFF5A1A1A, 2);
  std::vector<Path> lanterns;
  for (double f : {0.2, 0.5, 0.8}) {
    Path l;
    // The middle lantern hangs 0.04 lower because the string sags most there, to 0.21. The
    // comparison is exact since f is taken from the literal list.
    l.ellipse(c.x(f), c.x(0.26 + (f == 0.5 ? 0.04 : 0)), c.x(0.08), c.x(0.065));
    lanterns.push_back(l);
  }
  c.flat(joined(lanterns), 0xFFFF5A3A, art::pal::kGold, 2);
  std::vector<Path> pattern;
  for (int i = 0; i < 6; ++i) {
    Path p;
    p.circle(c.x(0.15 + i * 0.14), c.x(0.56 + (i % 2) * 0.08), c.x(0.04));
    pattern.push_back(p);
  }
  c.line(joined(pattern), withAlpha(art::pal::kGold, 0.5), 2);
  c.floor(0.78, 0xFF6A0A18, 0xFF4A0610);
}

void mandala(Card& c) {
  c.fillAll(0xFFFF8A3A, 0xFFE0306A);
  std::vector<Path> rings;
  // The outer ring has 10 petals and a radius of 0.3, the inner one 8 petals and 0.18, turned by
  // 0.3 radians. They are filled one after the other, as each has its own colour.
  for (int k = 0; k < 2; ++k) rings.push_back(flowerPath(c.x(0.5), c.x(0.44), c.x(0.3 - k * 0.12), 10 - 2 * k, k * 0.3));
  c.flat(rings[0], withAlpha(art::pal::kGold, 0.45));
  c.flat(rings[1], withAlpha(0xFFFFF0C0, 0.5));
  Path dots;
  for (int i = 0; i < 12; ++i) {
    // Twelve dots, 30 degrees apart. The lowest is centred at 0.44 + 0.38 = 0.82, below the floor
    // line, so the floor covers it.
    const Point p = art::onEllipse(c.x(0.5), c.x(0.44), c.x(0.38), c.x(0.38), i * M_PI / 6);
    dots.circle(p.x, p.y, 3.5);
  }
  c.flat(dots, 0xFFFFF0C0);
  c.floor(0.8, 0xFFB0204A, 0xFF8A1038);
}

void stoneAge(Card& c) {
  c.fillAll(0xFFFFC08A, 0xFFFFE8C8);
  Path volcano;
  volcano.polygon({{c.x(0.46), c.x(0.62)}, {c.x(0.66), c.x(0.24)}, {c.x(0.76), c.x(0.24)}, {c.x(0.96), c.x(0.62)}});
  c.flat(volcano, 0xFF9A7A6A, 0xFF6A4A3A, 1.5);
  Path lava;
  // The lava's first two points are the corners of the crater; the smoke cloud below is centred
  // over the same rim, at 0.71.
  lava.moveTo(c.x(0.66), c.x(0.24)).lineTo(c.x(0.76), c.x(0.24)).lineTo(c.x(0.74), c.x(0.32)).lineTo(c.x(0.71), c.x(0.28));
  lava.lineTo(c.x(0.68), c.x(0.34)).close();
  c.flat(lava, 0xFFFF6A3A);
  c.clouds({{0.71, 0.16}}, 0.22, withAlpha(0xFFB8A8A8, 0.9));
  c.ground({0.62, 0.58, 0.64, 0.6}, 0xFFE8C890, 0xFFC89A60);
  // Standing stones with a lintel: the wedding arch of the stone age.
  Path stones;
  stones.roundRect(c.x(0.1), c.x(0.34), c.x(0.1), c.x(0.34), 10).roundRect(c.x(0.8), c.x(0.36), c.x(0.1), c.x(0.32), 10);
  // The lintel ends at 0.34, no lower than either upright begins, so the three blocks don't
  // overlap within their even-odd part.
  stones.roundRect(c.x(0.07), c.x(0.26), c.x(0.86), c.x(0.08), 12);
  c.flat(stones, 0xFFB0A8A0, 0xFF6A625A, 2);
  Path cracks;
  cracks.moveTo(c.x(0.13), c.x(0.42)).lineTo(c.x(0.16), c.x(0.5)).moveTo(c.x(0.84), c.x(0.46)).lineTo(c.x(0.86), c.x(0.54));
  c.line(cracks, 0xFF8A827A, 2);
  c.flowers({{0.3, 0.28}, {0.5, 0.27}, {0.7, 0.28}}, 0.028, 0);
}

void sakura(Card& c) {
  c.fillAll(0xFFFFD8E6, 0xFFFFF4E8);
  Path sunDisc;
  sunDisc.circle(c.x(0.68), c.x(0.26), c.x(0.12));
  c.flat(sunDisc, 0xFFFF6F7F);
  Path fuji;
  fuji.moveTo(c.x(0.04), c.x(0.66)).lineTo(c.x(0.36), c.x(0.34)).lineTo(c.x(0.5), c.x(0.34)).lineTo(c.x(0.96), c.x(0.7)).close();
  c.flat(fuji, 0xFF8A9AD0);
  Path cap;
  // The cap shares the mountain's two summit points, and its left corner lies on the slope: 0.06
  // out from the summit and 0.06 down. Change the mountain and the cap together.
  cap.moveTo(c.x(0.3), c.x(0.4)).lineTo(c.x(0.36), c.x(0.34)).lineTo(c.x(0.5), c.x(0.34)).lineTo(c.x(0.57), c.x(0.4));
  cap.lineTo(c.x(0.5), c.x(0.42)).lineTo(c.x(0.44), c.x(0.39)).lineTo(c.x(0.38), c.x(0.42)).close();
  c.flat(cap, kWhite);
  Path branch;
  branch.moveTo(c.x(0.02), c.x(0.1)).quadTo(c.x(0.2), c.x(0.1), c.x(0.34), c.x(0.2));
  c.line(branch, 0xFF6A4A3A, 4);
  c.flowers({{0.12, 0.08}, {0.24, 0.16}, {0.34, 0.24}, {0.2, 0.04}}, 0.03, 0);
  c.floor(0.7, 0xFFB8E0A0, 0xFF8CC878);
}

using Painter = void (*)(Card&);

// One painter per place, in the enum's order.
constexpr Case<Backdrop, Painter> kPainters[] = {
    {Backdrop::Room, room},
    {Backdrop::Beach, beach},
    {Backdrop::Underwater, underwater},
    {Backdrop::Sky, sky},
    {Backdrop::Garden, [](Card& c) { gardenOrPark(c, Backdrop::Garden); }},
    {Backdrop::Park, [](Card& c) { gardenOrPark(c, Backdrop::Park); }},
    {Backdrop::Forest, forest},
    {Backdrop::Castle, castle},
    {Backdrop::Night, night},
    {Backdrop::Snow, snow},
    {Backdrop::Stage, [](Card& c) { stageOrRedCarpet(c, Backdrop::Stage); }},
    {Backdrop::City, [](Card& c) { cityOrShops(c, Backdrop::City); }},
    {Backdrop::Rain, rain},
    {Backdrop::Office, office},
    {Backdrop::School, school},
    {Backdrop::Desert, desert},
    {Backdrop::Palace, palace},
    {Backdrop::Farm, farm},
    {Backdrop::Sunset, sunset},
    {Backdrop::Hospital, hospital},
    {Backdrop::Cafe, cafe},
    {Backdrop::Camo, camo},
    {Backdrop::RedCarpet, [](Card& c) { stageOrRedCarpet(c, Backdrop::RedCarpet); }},
    {Backdrop::Arena, arena},
    {Backdrop::Wedding, wedding},
    {Backdrop::Pool, pool},
    {Backdrop::Construction, construction},
    {Backdrop::Lanterns, lanterns},
    {Backdrop::Mandala, mandala},
    {Backdrop::Sakura, sakura},
    {Backdrop::Shops, [](Card& c) { cityOrShops(c, Backdrop::Shops); }},
    {Backdrop::StoneAge, stoneAge},
};
// Stops the build when the table and the enum fall out of step. A new place needs its row at the
// matching position, and StoneAge is named here as the last key.
static_assert(inKeyOrder(kPainters, Backdrop::StoneAge));

}  // namespace

// The result is a share of the card's size, like the positions above, and not a length in card
// units: on a card of 200, 0.94 is 188.
double groundLine(Backdrop b) {
  switch (b) {
    case Backdrop::Underwater: return 0.93;
    default: return 0.94;
  }
}

void drawBackdrop(Shape& s, Backdrop b, int variant, double S, double R) {
  // Call this before drawing what should stand in front, since each painter begins by filling the
  // whole card. R should be at most half of S, which the sampling of the card's regions relies on.
  Card c{s, S, R, variant};
  // The lookup returns a pointer to the table's entry, and a place without one leaves the shape as
  // it was.
  if (const Painter* paint = caseFor(kPainters, b)) (*paint)(c);
}

}  // namespace frk::artgen
