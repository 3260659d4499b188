/*
 * Turns icon words into kinds and draws each kind as a few flat parts in a Shape. drawIcon fits a
 * centred square into the box and hands it to a Painter, whose methods take coordinates on the
 * 100-unit grid, map them and pass them to the helpers of ink.h. Parts are painted in the order
 * they are added, so a hole is a patch of colour laid over earlier parts rather than a real
 * opening, and the order of calls within a case matters. The two name functions read the same
 * table, which needs a row for each kind.
 */
#include "tools/artkit/icon.h"

#include <array>
#include <cmath>
#include <utility>

#include "tools/artkit/ink.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

// clang-format off
constexpr std::array<std::pair<IconKind, const char*>, 29> kNames = {{
    {IconKind::Home, "home"},       {IconKind::Save, "save"},       {IconKind::Hide, "hide"},
    {IconKind::Show, "show"},       {IconKind::Yes, "yes"},         {IconKind::No, "no"},
    {IconKind::Ok, "ok"},           {IconKind::Close, "close"},     {IconKind::Back, "back"},
    {IconKind::Next, "next"},       {IconKind::Play, "play"},       {IconKind::Pause, "pause"},
    {IconKind::Sound, "sound"},     {IconKind::Mute, "mute"},       {IconKind::Music, "music"},
    {IconKind::Star, "star"},       {IconKind::Heart, "heart"},     {IconKind::Info, "info"},
    {IconKind::Settings, "settings"}, {IconKind::Lock, "lock"},     {IconKind::Trash, "trash"},
    {IconKind::Camera, "camera"},   {IconKind::Share, "share"},     {IconKind::More, "more"},
    {IconKind::Plus, "plus"},       {IconKind::Minus, "minus"},     {IconKind::Refresh, "refresh"},
    {IconKind::Download, "download"}, {IconKind::Gift, "gift"},
}};
// clang-format on

// Icons are designed on a 100 x 100 grid and mapped into the box, keeping their proportions.
struct Grid {
  // x, y is where unit (0, 0) lands and k is the size of one unit. For a box of 60 x 40 at the
  // origin drawIcon gives x = 10, y = 0, k = 0.4, so unit (50, 50) lands at (30, 20).
  double x, y, k;
  Point operator()(double u, double v) const { return {x + u * k, y + v * k}; }
  // Lengths such as stroke widths are scaled but take no offset.
  double len(double d) const { return d * k; }
};

// Holds the target shape by reference, so it must not outlive the drawIcon call that made it.
// Callers pass unit coordinates; anything already mapped would be scaled twice.
struct Painter {
  Shape& s;
  Grid g;
  Argb ink, outline;
  // Strokes a polyline through the unit points. A width w of 10 lays a 16-unit outline under a
  // 10-unit line, leaving 3 units showing on each side.
  void line(std::vector<Point> pts, double w, bool close = false) {
    Path p;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Point q = g(pts[i].x, pts[i].y);
      if (i == 0) p.moveTo(q.x, q.y);
      else p.lineTo(q.x, q.y);
    }
    if (close) p.close();
    // The wider outline goes first; after the ink it would cover it.
    if (alphaOf(outline)) stroke(s, p, outline, g.len(w + 6));
    stroke(s, p, ink, g.len(w));
  }
  void fill(const Path& unit) {
    const Path p = mapped(unit, Matrix{g.k, 0, 0, g.k, g.x, g.y});
    // A transparent outline passes width 0, which makes flat leave the stroke out.
    flat(s, p, ink, outline, alphaOf(outline) ? g.len(3) : 0);
  }
  // Covers what is already there with `colour`; flat's defaults mean it gets no outline.
  void hole(const Path& unit, Argb colour) { flat(s, mapped(unit, Matrix{g.k, 0, 0, g.k, g.x, g.y}), colour); }
};

// The polygon stays in unit coordinates until fill or hole maps it.
Path poly(const std::vector<Point>& pts) {
  Path p;
  return p.polygon(pts);
}

// Built from the back forwards: lid in ink, a smaller white almond that leaves the lid as a rim,
// iris, glint. The slash comes last so that it crosses all of them.
void eye(Painter& p, bool crossed) {
  Path lid;
  lid.moveTo(8, 50).quadTo(50, 6, 92, 50).quadTo(50, 94, 8, 50).close();
  p.fill(lid);
  Path white;
  white.moveTo(16, 50).quadTo(50, 16, 84, 50).quadTo(50, 84, 16, 50).close();
  p.hole(white, 0xFFFFFFFF);
  Path iris;
  iris.circle(50, 50, 17);
  p.fill(iris);
  Path glint;
  glint.circle(56, 44, 5);
  p.hole(glint, 0xFFFFFFFF);
  if (crossed) p.line({{16, 86}, {84, 14}}, 10);
}

}  // namespace

// The match is exact, case included: "home" is found, "Home" gives nullopt.
std::optional<IconKind> iconKindFromWord(std::string_view word) {
  for (const auto& [k, n] : kNames)
    if (word == n) return k;
  return std::nullopt;
}

const char* iconKindName(IconKind k) {
  for (const auto& [kind, n] : kNames)
    if (kind == k) return n;
  // Reached only by a kind with no row in kNames. A new kind therefore needs its row, and the
  // array's size raised, or it is called "star" and its word is not recognised.
  return "star";
}

void drawIcon(Shape& s, IconKind kind, const Rect& box, Argb ink, Argb outline) {
  // The shorter side sets the scale, and half of what is left over on the longer side goes before
  // the square.
  const double side = std::min(box.w, box.h);
  Painter p{s, {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side / 100.0}, ink, outline};
  // There is no default: a kind without a case draws nothing.
  switch (kind) {
    case IconKind::Home: {
      p.fill(poly({{50, 8}, {94, 48}, {82, 48}, {82, 90}, {18, 90}, {18, 48}, {6, 48}}));
      Path door;
      door.roundRect(40, 60, 20, 30, 4);
      // With no outline colour given, black at 40% alpha (0x66 of 255) darkens the ink below, so
      // the door is still told apart from the wall.
      p.hole(door, outline ? outline : 0x66000000);
      break;
    }
    case IconKind::Save: {
      // A picture with a down arrow: the look is kept as a photo.
      Path frame;
      frame.roundRect(10, 34, 80, 58, 10);
      p.fill(frame);
      Path sky;
      sky.roundRect(18, 42, 64, 42, 6);
      p.hole(sky, 0xFFFFFFFF);
      // Hills and sun are in ink but go through hole, because fill would put an outline round
      // them.
      p.hole(poly({{22, 80}, {42, 58}, {56, 72}, {64, 64}, {78, 80}}), ink);
      Path sun;
      sun.circle(68, 52, 6);
      p.hole(sun, ink);
      // The arrow's tip at y = 40 overlaps the frame, which begins at 34, and stops short of the
      // sky at 42.
      p.fill(poly({{38, 4}, {62, 4}, {62, 18}, {74, 18}, {50, 40}, {26, 18}, {38, 18}}));
      break;
    }
    case IconKind::Hide: eye(p, true); break;
    case IconKind::Show: eye(p, false); break;
    case IconKind::Yes:
    case IconKind::Ok: p.line({{18, 52}, {40, 74}, {84, 26}}, 14); break;
    case IconKind::No:
    case IconKind::Close: p.line({{22, 22}, {78, 78}}, 14), p.line({{78, 22}, {22, 78}}, 14); break;
    case IconKind::Back: p.fill(poly({{62, 12}, {24, 50}, {62, 88}, {74, 76}, {48, 50}, {74, 24}})); break;
    case IconKind::Next: p.fill(poly({{38, 12}, {76, 50}, {38, 88}, {26, 76}, {52, 50}, {26, 24}})); break;
    case IconKind::Play: p.fill(poly({{28, 12}, {84, 50}, {28, 88}})); break;
    case IconKind::Pause: {
      Path a, b;
      a.roundRect(22, 14, 20, 72, 6);
      b.roundRect(58, 14, 20, 72, 6);
      p.fill(a), p.fill(b);
      break;
    }
    case IconKind::Sound:
    case IconKind::Mute: {
      p.fill(poly({{10, 36}, {30, 36}, {54, 14}, {54, 86}, {30, 64}, {10, 64}}));
      if (kind == IconKind::Mute) {
        p.line({{64, 34}, {90, 66}}, 9), p.line({{90, 34}, {64, 66}}, 9);
      } else {
        Path w1, w2;
        // Two sound waves around the middle of the speaker's wide edge, each reaching 0.8 radians,
        // about 46 degrees, to either side of angle 0.
        arcTo(w1, 54, 50, 18, 18, -0.8, 0.8, false);
        arcTo(w2, 54, 50, 34, 34, -0.8, 0.8, false);
        // Painter::line takes only straight segments, so curves are mapped here with the same
        // matrix as fill and stroked in ink alone.
        const Path m1 = mapped(w1, Matrix{p.g.k, 0, 0, p.g.k, p.g.x, p.g.y});
        const Path m2 = mapped(w2, Matrix{p.g.k, 0, 0, p.g.k, p.g.x, p.g.y});
        stroke(s, m1, ink, p.g.len(8));
        stroke(s, m2, ink, p.g.len(8));
      }
      break;
    }
    case IconKind::Music: {
      Path n1, n2;
      n1.ellipse(28, 76, 14, 11);
      n2.ellipse(72, 66, 14, 11);
      p.fill(n1), p.fill(n2);
      // Both stems and the slanted beam are one polygon, so no seam or outline shows where they
      // join. The stems' feet, at y = 76 and 66, are level with the centres of the heads.
      p.fill(poly({{36, 76}, {36, 18}, {84, 8}, {84, 66}, {78, 66}, {78, 22}, {42, 30}, {42, 76}}));
      break;
    }
    case IconKind::Star: p.fill(star(50, 54, 46, 20, 5)); break;
    case IconKind::Heart: p.fill(heart(50, 56, 88)); break;
    case IconKind::Info: {
      Path dot, bar;
      dot.circle(50, 20, 10);
      bar.roundRect(40, 38, 20, 52, 6);
      p.fill(dot), p.fill(bar);
      break;
    }
    case IconKind::Settings: {
      p.fill(star(50, 50, 44, 34, 8));
      Path c;
      c.circle(50, 50, 14);
      p.hole(c, outline ? outline : 0x66000000);
      break;
    }
    case IconKind::Lock: {
      Path body;
      body.roundRect(18, 44, 64, 48, 8);
      p.fill(body);
      Path shackle;
      // Half an ellipse centred on the body's top edge (y = 44), so its ends meet the body at x =
      // 30 and 70.
      arcTo(shackle, 50, 44, 20, 24, M_PI, 2 * M_PI, false);
      stroke(s, mapped(shackle, Matrix{p.g.k, 0, 0, p.g.k, p.g.x, p.g.y}), ink, p.g.len(10));
      break;
    }
    case IconKind::Trash: {
      Path lid, bin;
      lid.roundRect(14, 16, 72, 12, 4);
      bin.moveTo(22, 32).lineTo(78, 32).lineTo(72, 92).lineTo(28, 92).close();
      p.fill(lid), p.fill(bin);
      break;
    }
    case IconKind::Camera: {
      Path body, lens;
      body.roundRect(8, 28, 84, 60, 10);
      p.fill(body);
      p.fill(poly({{32, 28}, {40, 14}, {60, 14}, {68, 28}}));
      lens.circle(50, 58, 18);
      // White of radius 18 under an ink disc of radius 10 leaves a ring 8 units wide.
      p.hole(lens, 0xFFFFFFFF);
      Path in;
      in.circle(50, 58, 10);
      p.fill(in);
      break;
    }
    case IconKind::Share: {
      for (const Point& c : {Point{24, 50}, Point{76, 20}, Point{76, 80}}) {
        Path d;
        d.circle(c.x, c.y, 13);
        p.fill(d);
      }
      p.line({{24, 50}, {76, 20}}, 7), p.line({{24, 50}, {76, 80}}, 7);
      break;
    }
    case IconKind::More:
      // Nine tiles of 22 units at steps of 30 leave gaps of 8 and span 10 to 92.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          Path d;
          d.roundRect(10 + i * 30, 10 + j * 30, 22, 22, 6);
          p.fill(d);
        }
      break;
    case IconKind::Plus: p.line({{50, 16}, {50, 84}}, 16), p.line({{16, 50}, {84, 50}}, 16); break;
    case IconKind::Minus: p.line({{16, 50}, {84, 50}}, 16); break;
    case IconKind::Refresh: {
      Path arc;
      // The sweep of 4.7 radians, about 270 degrees, leaves a quarter open for the arrowhead.
      arcTo(arc, 50, 50, 32, 32, -0.3, 4.4, false);
      stroke(s, mapped(arc, Matrix{p.g.k, 0, 0, p.g.k, p.g.x, p.g.y}), ink, p.g.len(12));
      p.fill(poly({{70, 4}, {92, 36}, {58, 38}}));
      break;
    }
    case IconKind::Download:
      p.fill(poly({{38, 8}, {62, 8}, {62, 44}, {80, 44}, {50, 76}, {20, 44}, {38, 44}}));
      p.line({{14, 90}, {86, 90}}, 10);
      break;
    case IconKind::Gift: {
      // `box` here hides the parameter of that name, as `side` in the loop below hides the size of
      // the square.
      Path box, lid;
      box.roundRect(16, 46, 68, 46, 6);
      lid.roundRect(10, 30, 80, 18, 5);
      p.fill(box), p.fill(lid);
      Path rib;
      // The ribbon runs from the lid's top at 30 to the box's bottom at 92, so it has to follow
      // both fills.
      rib.rect(44, 30, 12, 62);
      p.hole(rib, outline ? outline : 0x66000000);
      for (double side : {-1.0, 1.0}) {
        Path loop;
        // Loop centres at x = 36 and 64 with a radius of 14 make the two touch at x = 50, above
        // the ribbon.
        loop.ellipse(50 + side * 14, 22, 14, 9);
        p.fill(loop);
      }
      break;
    }
  }
}

}  // namespace frk::art
