#pragma once
// What every setting's painter draws with: the card's size and corner, and the scenery pieces the
// settings share (sky, ground, walls, trees, buildings, curtains...). Positions are shares of the
// width (x) and of the height (y); sizes are shares of the shorter side (u), so that one painter makes
// the same picture on the square thumbnail and on the tall stage. Pieces are joined into few parts,
// since the home grid draws many thumbnails at once. Internal to the backdrops.

#include <vector>

#include "platform/display/shape.h"
#include "tools/artgen/shell_sketch.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen::backdrop {

using art::darker;
using art::lighter;
using art::mix;
using art::withAlpha;

struct Canvas {
  Shape& s;
  double W, H, R;
  int v;  // the variant

  double x(double f) const { return f * W; }
  double y(double f) const { return f * H; }
  double u(double f) const { return f * std::min(W, H); }
  // A thumbnail's pixel: line widths and small details grow with the picture.
  double px(double v0) const { return v0 * std::min(W, H) / 300; }
  Point at(double fx, double fy) const { return {x(fx), y(fy)}; }
  // The variant's own colour, for a rug, an awning or the buildings.
  Argb accent() const { return art::cheerful(v * 3 + 1); }

  // Paint.
  void flat(Path p, Argb fill, Argb ink = 0, double line = 0) { art::flat(s, std::move(p), fill, ink, px(line)); }
  void shaded(Path p, Argb fill, Argb ink, double line = 2) { art::shaded(s, std::move(p), fill, ink, px(line)); }
  void line(Path p, Argb ink, double w) { art::stroke(s, std::move(p), ink, px(w)); }
  void painted(Path p, Paint paint) { art::painted(s, std::move(p), std::move(paint)); }
  // One rounded box (a door, a sign, a counter), in card units.
  void box(double bx, double by, double bw, double bh, double corner, Argb fill, Argb ink = 0, double line = 0) {
    flat(Path().roundRect(bx, by, bw, bh, corner), fill, ink, line);
  }

  // The whole card, top to bottom.
  void fillAll(Argb top, Argb bottom);
  void fillAll3(Argb top, Argb middle, Argb bottom);
  // The card below a wave through the given heights (shares of the height), from left to right.
  void ground(std::vector<double> heights, Argb top, Argb bottom);
  // The band between two heights, and everything below one.
  void band(double y0, double y1, Paint p);
  void floor(double y0, Argb top, Argb bottom);
  // A wall from the top down to `floorY` with pale stripes, and the floor below it.
  void wallAndFloor(Argb wall, double floorY, Argb floorTop, Argb floorBottom, bool stripes = true);

  // Sky pieces.
  void clouds(const std::vector<Point>& at, double w, Argb colour = withAlpha(0xFFFFFFFF, 0.92));
  void sun(double fx, double fy, double r, Argb c = art::pal::kSunshine);
  void moon(double fx, double fy, double r, Argb c = 0xFFFFF0A0);
  void twinkles(int n, double y0, double y1, Argb c, double r = 0.025);
  void rainStreaks(int n, double y0, double y1, Argb c);
  void snowflakes(int n, double y0, double y1, Argb c);

  // Things standing on the ground at (fx, fy), `size` tall (a share of u).
  void trees(const std::vector<Point>& at, double size, Argb leaves);
  void pines(const std::vector<Point>& at, double size, Argb leaves, bool snowy = false);
  void palms(const std::vector<Point>& at, double size);
  void flowers(std::vector<Point> at, double r, int colourSeed);
  void grass(const std::vector<Point>& at, double size, Argb colour);
  void fence(double y0, double y1, double x0 = 0, double x1 = 1, Argb colour = 0xFFFFFFFF);
  // Buildings whose roofs step between the given heights, from `x0` to `x1`, standing on `base`.
  void skyline(std::vector<double> roofs, double base, Argb top, Argb bottom, bool windows, double x0 = 0,
               double x1 = 1);
  // A window on a wall: frame, glass with a view and the cross bars.
  void window(double fx, double fy, double fw, double fh, Argb glassTop, Argb glassBottom);
  // Stage curtains hanging from the top corners, gathered towards the sides.
  void curtains(Argb colour);
  // Light beams from the top, fanning out.
  void spotlights(int n, Argb colour);
  // A string of little triangle flags sagging between two points.
  void bunting(Point a, Point b, double sag, int n);
  // Round paper lanterns hanging from a string between two points.
  void lanterns(Point a, Point b, double sag, int n, double r, Argb colour);
  // An arch of flowers from one foot to the other.
  void flowerArch(double fx, double baseY, double halfW, double tall, Argb frame, Argb roses);
};

// Cuts every part of `s` that reaches outside the w x h card with corners of `radius` back to the card:
// fills to its outline, outlines to just inside it. Parts already inside are kept as they are, so a
// backdrop measures exactly its size and draws nothing past its corners.
void keepInside(Shape& s, double w, double h, double radius);

}  // namespace frk::artgen::backdrop
