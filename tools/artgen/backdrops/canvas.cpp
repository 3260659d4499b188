/*
 * Turns shares of the card into shapes drawn onto one shared Shape, then trims finished shapes to
 * the rounded card. The scenery methods scale their shares to card units, gather like pieces and
 * hand them to the painting helpers with a colour or gradient; later pieces cover earlier ones, so
 * backgrounds come first. Scattered pieces are placed by arithmetic on their index, not by chance,
 * so the same input gives the same picture. The second half is a clipper: keepInside turns curves
 * into short lines, then cuts fills as polygons and outlines as polylines. It sees just the parts
 * already present, so it belongs after the painting.
 */
#include "tools/artgen/backdrops/canvas.h"

#include <algorithm>
#include <cmath>

namespace frk::artgen::backdrop {

void Canvas::fillAll(Argb top, Argb bottom) {
  Path p;
  p.roundRect(0, 0, W, H, R);
  art::painted(s, p, vgrad(0, H, top, bottom));
}

void Canvas::fillAll3(Argb top, Argb middle, Argb bottom) {
  Path p;
  p.roundRect(0, 0, W, H, R);
  art::painted(s, p, vgrad3(0, H, top, middle, bottom));
}

// Takes the heights by value because it scales them in place. The list must not be empty, as its
// smallest element is read to start the gradient at the highest crest, not at the top of the card.
void Canvas::ground(std::vector<double> heights, Argb top, Argb bottom) {
  for (double& h : heights) h *= H;
  const double y0 = *std::min_element(heights.begin(), heights.end());
  const double w = W, h = H;
  art::painted(s, cardRegion(w, h, R, waveThrough(w, heights), [h](double) { return h; }), vgrad(y0, H, top, bottom));
}

// The heights are turned into card units before the lambdas capture them, so both edges are flat
// lines and cardRegion takes care of the card's rounded sides.
void Canvas::band(double y0, double y1, Paint p) {
  const double a = y(y0), b = y(y1);
  art::painted(s,
               cardRegion(
                   W, H, R, [a](double) { return a; }, [b](double) { return b; }),
               std::move(p));
}

void Canvas::floor(double y0, Argb top, Argb bottom) { band(y0, 1.0, vgrad(y(y0), H, top, bottom)); }

void Canvas::wallAndFloor(Argb wall, double floorY, Argb floorTop, Argb floorBottom, bool stripes) {
  fillAll(lighter(wall, 0.7), lighter(wall, 0.5));
  if (stripes) {
    std::vector<Path> ps;
    // Gives six stripes, at 0.06, 0.22, 0.38, 0.54, 0.70 and 0.86 of the width; the last one ends
    // at 0.91.
    for (double f = 0.06; f < 0.96; f += 0.16) {
      Path p;
      p.rect(x(f), 0, x(0.05), y(floorY));
      ps.push_back(p);
    }
    flat(joined(ps), withAlpha(0xFFFFFFFF, 0.35));
  }
  // Comes last because fillAll has coloured the whole card, including the part that becomes floor.
  floor(floorY, floorTop, floorBottom);
}

void Canvas::clouds(const std::vector<Point>& at, double w, Argb colour) {
  std::vector<Path> ps;
  for (Point p : at) ps.push_back(cloudPath(x(p.x), y(p.y), u(w)));
  flat(joined(ps), colour);
}

void Canvas::sun(double fx, double fy, double r, Argb c) {
  Path p;
  p.circle(x(fx), y(fy), u(r));
  // The glow is centred 0.3 of the radius up and to the left of the disc's middle, which makes the
  // sun look lit from that side.
  art::painted(s, p, art::glow(c, x(fx) - u(r) * 0.3, y(fy) - u(r) * 0.3, u(r)));
}

// Draws a crescent as one outline: out along most of a circle, then back the other way along a
// circle of 0.85 the radius, moved right and up. The left side stays thickest: the outer edge is
// at -1 radius and the inner at 0.4 - 0.85 = -0.45.
void Canvas::moon(double fx, double fy, double r, Argb c) {
  Path m;
  art::arcTo(m, x(fx), y(fy), u(r), u(r), -M_PI * 0.4, M_PI * 1.4, false);
  art::arcTo(m, x(fx) + u(r) * 0.4, y(fy) - u(r) * 0.3, u(r) * 0.85, u(r) * 0.85, M_PI * 1.3, -M_PI * 0.3, true);
  flat(m.close(), c);
}

void Canvas::twinkles(int n, double y0, double y1, Argb c, double r) {
  std::vector<Path> ps;
  for (int i = 0; i < n; ++i) {
    // The remainders keep fx within 0.06 to 0.94 and fy between y0 and y1, while the uneven steps
    // avoid visible rows. With v = 0, star 3 gets 0.954 mod 0.88 = 0.074, so fx = 0.134. The
    // variant shifts the stars sideways only.
    const double fx = 0.06 + std::fmod(i * 0.318 + v * 0.07, 0.88), fy = y0 + std::fmod(i * 0.271, 1.0) * (y1 - y0);
    // Sizes repeat in threes: 0.7, 1.0 and 1.3 times r.
    ps.push_back(sparklePath(x(fx), y(fy), u(r) * (0.7 + 0.3 * (i % 3))));
  }
  flat(joined(ps), c);
}

void Canvas::rainStreaks(int n, double y0, double y1, Argb c) {
  Path p;
  for (int i = 0; i < n; ++i) {
    const double fx = 0.04 + std::fmod(i * 0.213, 0.92), fy = y0 + std::fmod(i * 0.347, 1.0) * (y1 - y0);
    // Each streak leans left as it falls. Both offsets use u, so the slant is the same on a square
    // and on a tall card.
    p.moveTo(x(fx), y(fy)).lineTo(x(fx) - u(0.02), y(fy) + u(0.06));
  }
  line(p, c, 2);
}

void Canvas::snowflakes(int n, double y0, double y1, Argb c) {
  Path p;
  for (int i = 0; i < n; ++i) {
    const double fx = 0.04 + std::fmod(i * 0.29, 0.92), fy = y0 + std::fmod(i * 0.173, 1.0) * (y1 - y0);
    // Radii cycle through 2, 3 and 4 thumbnail pixels. The circles share one path, so the whole
    // snowfall is a single part.
    p.circle(x(fx), y(fy), px(2 + i % 3));
  }
  flat(p, c);
}

void Canvas::trees(const std::vector<Point>& at, double size, Argb leaves) {
  std::vector<Path> trunks, crowns;
  for (Point p : at) {
    const double cx = x(p.x), gy = y(p.y), t = u(size);
    Path trunk;
    trunk.roundRect(cx - t * 0.09, gy - t * 0.55, t * 0.18, t * 0.55, t * 0.04);
    trunks.push_back(trunk);
    crowns.push_back(bushPath(cx, gy - t * 0.72, t * 0.42, t * 0.34));
  }
  // All trunks go down before any crown, so crowns hide the trunk tops, also those of neighbouring
  // trees.
  flat(joined(trunks), 0xFF9A6A4A, 0xFF6A4A3A, 1.5);
  shaded(joined(crowns), leaves, darker(leaves, 0.35), 1.5);
}

void Canvas::pines(const std::vector<Point>& at, double size, Argb leaves, bool snowy) {
  std::vector<Path> ps, caps;
  for (Point p : at) {
    const double cx = x(p.x), gy = y(p.y), t = u(size);
    for (int k = 0; k < 3; ++k) {
      // Three tiers, each higher and narrower. Their bases sit at 0.08, 0.34 and 0.60 of t above
      // the ground point, and each is 0.42 t tall, so the top tip reaches 1.02 t.
      const double base = gy - t * (0.08 + k * 0.26), w = t * (0.34 - k * 0.08);
      Path tri;
      tri.polygon({{cx - w, base}, {cx + w, base}, {cx, base - t * 0.42}});
      ps.push_back(tri);
      if (snowy) {
        Path cap;
        // The cap shares the tier's tip and starts 0.25 t up. There the tier has narrowed to 1 -
        // 0.25 / 0.42 = 0.405 of its half-width, so a cap of 0.4 just fits within its slopes.
        cap.polygon({{cx - w * 0.4, base - t * 0.25}, {cx + w * 0.4, base - t * 0.25}, {cx, base - t * 0.42}});
        caps.push_back(cap);
      }
    }
  }
  flat(joined(ps), leaves, darker(leaves, 0.3), 1.2);
  if (snowy) flat(joined(caps), 0xFFFFFFFF);
}

void Canvas::palms(const std::vector<Point>& at, double size) {
  std::vector<Path> trunks, fronds;
  for (Point p : at) {
    const double cx = x(p.x), gy = y(p.y), t = u(size);
    Path trunk;
    trunk.moveTo(cx - t * 0.05, gy).quadTo(cx - t * 0.02, gy - t * 0.5, cx + t * 0.1, gy - t * 0.92);
    trunk.lineTo(cx + t * 0.15, gy - t * 0.9).quadTo(cx + t * 0.04, gy - t * 0.5, cx + t * 0.05, gy).close();
    trunks.push_back(trunk);
    const Point top{cx + t * 0.12, gy - t * 0.92};
    // The five angles run from 0.95 to 2.03 times pi. As y grows downwards, this fans the fronds
    // over the top of the trunk, with the outer two drooping slightly.
    for (int k = 0; k < 5; ++k)
      fronds.push_back(art::teardrop(top.x, top.y, t * 0.05, t * 0.45, M_PI * (0.95 + k * 0.27)));
  }
  flat(joined(trunks), 0xFFB07A50, 0xFF7A5030, 1.2);
  flat(joined(fronds), 0xFF3FAE5A, 0xFF2A7A3E, 1.2);
}

// The parameter `at` hides the method of the same name here, so the points are scaled with x() and
// y() instead.
void Canvas::flowers(std::vector<Point> at, double r, int colourSeed) {
  std::vector<Path> heads, middles;
  for (std::size_t i = 0; i < at.size(); ++i) {
    heads.push_back(flowerPath(x(at[i].x), y(at[i].y), u(r), 5, 0.3 * double(i)));
    Path m;
    m.circle(x(at[i].x), y(at[i].y), u(r) * 0.38);
    middles.push_back(m);
  }
  flat(joined(heads), art::cheerful(colourSeed), withAlpha(darker(art::cheerful(colourSeed), 0.35), 0.8), 1.2);
  flat(joined(middles), art::pal::kSunshine);
}

void Canvas::grass(const std::vector<Point>& at, double size, Argb colour) {
  Path p;
  for (Point q : at) {
    const double cx = x(q.x), gy = y(q.y), t = u(size);
    // Three blades per tuft: the middle one is straight, and the outer two root 0.3 t to the side
    // and bend out to 0.7 t.
    for (int k = -1; k <= 1; ++k)
      p.moveTo(cx + k * t * 0.3, gy).quadTo(cx + k * t * 0.35, gy - t * 0.6, cx + k * t * 0.7, gy - t);
  }
  line(p, colour, 2);
}

void Canvas::fence(double y0, double y1, double x0, double x1, Argb colour) {
  Path f;
  const double step = u(0.1), w = u(0.05);
  // Gaps are as wide as the pickets. The loop stops before a picket could pass x1: on a 300 x 300
  // card with the default ends, pickets start at 9, 39 and so on up to 279, and the last ends at
  // 294.
  for (double fx = x(x0) + u(0.03); fx < x(x1) - w; fx += step) f.roundRect(fx, y(y0), w, y(y1) - y(y0), px(3));
  f.rect(x(x0), y(y0) + (y(y1) - y(y0)) * 0.35, x(x1) - x(x0), px(5));
  flat(f, colour, darker(colour, 0.25), 1.5);
}

// Needs at least one roof, since the lambda indexes the list and the gradient starts at its
// highest roof.
void Canvas::skyline(std::vector<double> roofs, double base, Argb top, Argb bottom, bool windows, double x0,
                     double x1) {
  const double n = double(roofs.size()), left = x(x0), span = x(x1) - x(x0);
  auto roof = [this, roofs, n, left, span](double px0) {
    // Twice the card's height lies below any base on the card, so no building stands outside the
    // span.
    if (px0 < left || px0 > left + span) return y(2);
    // Maps a position to its building. With five roofs over 45 to 255, position 100 gives 55 / 210
    // * 5 = 1.31, so roof 1. The right end itself would give 5, which the minimum brings back to
    // 4.
    const std::size_t i = std::min(roofs.size() - 1, std::size_t(std::max(0.0, (px0 - left) / span * n)));
    return y(roofs[i]);
  };
  const double b = y(base);
  art::painted(s, cardRegion(W, H, R, roof, [b](double) { return b; }),
               vgrad(y(*std::min_element(roofs.begin(), roofs.end())), b, top, bottom));
  if (!windows) return;
  std::vector<Path> lit;
  for (std::size_t i = 0; i < roofs.size(); ++i) {
    const double bx = left + span * double(i) / n, bw = span / n;
    // Rows start 10 pixels under this building's own roof and stop 16 above the base, so a low
    // building may get no windows at all.
    for (double wy = y(roofs[i]) + px(10); wy < b - px(16); wy += px(20))
      for (double wx = bx + bw * 0.22; wx < bx + bw * 0.78 - px(6); wx += bw * 0.3) {
        // Skips windows near the card's left and right edges, where its rounded corners could cut
        // them.
        if (wx < R * 0.6 || wx > W - R * 0.6 - px(8)) continue;
        Path w;
        w.rect(wx, wy, px(7), px(9));
        lit.push_back(w);
      }
  }
  if (!lit.empty()) flat(joined(lit), 0xFFFFF2B0);
}

void Canvas::window(double fx, double fy, double fw, double fh, Argb glassTop, Argb glassBottom) {
  Path frame;
  frame.roundRect(x(fx) - px(5), y(fy) - px(5), x(fw) + px(10), y(fh) + px(10), px(7));
  // Passes 2 unscaled because flat() applies px() to line widths itself; the geometry above has to
  // be scaled by hand.
  flat(frame, 0xFFFFFFFF, 0xFFD2C2DE, 2);
  Path glass;
  glass.roundRect(x(fx), y(fy), x(fw), y(fh), px(4));
  painted(glass, vgrad(y(fy), y(fy + fh), glassTop, glassBottom));
  Path bars;
  bars.moveTo(x(fx + fw / 2), y(fy))
      .lineTo(x(fx + fw / 2), y(fy + fh))
      .moveTo(x(fx), y(fy + fh / 2))
      .lineTo(x(fx + fw), y(fy + fh / 2));
  line(bars, 0xFFFFFFFF, 4);
}

void Canvas::curtains(Argb colour) {
  for (double side : {0.0, 1.0}) {
    auto inner = [this, side](double yy) {
      const double t = yy / H;
      // The edge's distance from the side, as a share of the width: 0.2 at the top, pulled in to
      // 0.08 at 70% of the height, then flaring to 0.08 + 0.3 * 0.25 = 0.155 at the bottom.
      const double reach = 0.2 - 0.12 * std::sin(std::min(1.0, t / 0.7) * M_PI / 2) + (t > 0.7 ? (t - 0.7) * 0.25 : 0);
      return side == 0 ? x(reach) : W - x(reach);
    };
    const double w = W;
    Path c = side == 0 ? cardRegionAcross(
                             W, H, R, [](double) { return 0.0; }, inner)
                       : cardRegionAcross(W, H, R, inner, [w](double) { return w; });
    art::painted(s, c,
                 Paint::linear(side == 0 ? 0 : W, 0, side == 0 ? x(0.2) : W - x(0.2), 0,
                               {{0.0, darker(colour, 0.25)}, {1.0, lighter(colour, 0.15)}}));
  }
  // Drawn after both curtains so that it covers their upper ends.
  band(0, 0.07, Paint::solid(darker(colour, 0.1)));
}

void Canvas::spotlights(int n, Argb colour) {
  std::vector<Path> beams;
  for (int i = 0; i < n; ++i) {
    const double f = (i + 0.5) / n;
    // Pushes each beam's foot away from the middle. With three beams the shifts are -0.18, 0 and
    // 0.18, so the outer feet can pass the card's edge, which is for keepInside to cut.
    const double spread = 0.18 * (i - (n - 1) / 2.0);
    Path p;
    p.polygon({{x(f - 0.03), y(0.04)},
               {x(f + 0.03), y(0.04)},
               {x(f + 0.16 + spread), y(0.82)},
               {x(f - 0.16 + spread), y(0.82)}});
    beams.push_back(p);
  }
  flat(joined(beams), colour);
}

void Canvas::bunting(Point a, Point b, double sag, int n) {
  Path string;
  const Point pa = at(a.x, a.y), pb = at(b.x, b.y);
  // This is the curve's control point, not a point on it: the string's middle drops by half the
  // sag, so 0.08 lowers it by 0.04 of the height.
  const Point mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + y(sag)};
  string.moveTo(pa.x, pa.y).quadTo(mid.x, mid.y, pb.x, pb.y);
  line(string, 0xFF8A6A5A, 1.5);
  std::vector<Path> flags[2];
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    // Evaluates the same quadratic curve as the string, which keeps the flags on it. The half step
    // in t keeps them off both ends. Change the string's curve and this must follow.
    const double qx = (1 - t) * (1 - t) * pa.x + 2 * (1 - t) * t * mid.x + t * t * pb.x;
    const double qy = (1 - t) * (1 - t) * pa.y + 2 * (1 - t) * t * mid.y + t * t * pb.y;
    Path f;
    f.polygon({{qx - u(0.03), qy}, {qx + u(0.03), qy}, {qx, qy + u(0.06)}});
    flags[i % 2].push_back(f);
  }
  for (int k = 0; k < 2; ++k) flat(joined(flags[k]), art::cheerful(k * 7 + v));
}

void Canvas::lanterns(Point a, Point b, double sag, int n, double r, Argb colour) {
  Path string;
  const Point pa = at(a.x, a.y), pb = at(b.x, b.y);
  const Point mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + y(sag)};
  string.moveTo(pa.x, pa.y).quadTo(mid.x, mid.y, pb.x, pb.y);
  line(string, 0xFF5A1A1A, 1.5);
  std::vector<Path> bodies, caps;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    const double qx = (1 - t) * (1 - t) * pa.x + 2 * (1 - t) * t * mid.x + t * t * pb.x;
    // The extra u(r) hangs the lantern's centre one radius below the string. The body is 0.8 radii
    // high on each side, so the top cap fills part of the gap.
    const double qy = (1 - t) * (1 - t) * pa.y + 2 * (1 - t) * t * mid.y + t * t * pb.y + u(r);
    Path l;
    l.ellipse(qx, qy, u(r), u(r) * 0.8);
    bodies.push_back(l);
    Path c;
    c.rect(qx - u(r) * 0.4, qy - u(r) * 0.95, u(r) * 0.8, u(r) * 0.2)
        .rect(qx - u(r) * 0.4, qy + u(r) * 0.75, u(r) * 0.8, u(r) * 0.2);
    caps.push_back(c);
  }
  flat(joined(bodies), colour, art::pal::kGold, 1.5);
  flat(joined(caps), art::pal::kGold);
}

void Canvas::flowerArch(double fx, double baseY, double halfW, double tall, Argb frame, Argb roses) {
  Path arch;
  art::arcTo(arch, x(fx), y(baseY), u(halfW), u(tall), M_PI, 2 * M_PI, false);
  // Calls art::stroke directly because the width is a share of u; line() would scale it again as
  // thumbnail pixels.
  art::stroke(s, arch, frame, u(0.05));
  std::vector<Path> rs;
  // Eleven roses, 18 degrees apart, so that both feet of the arch get one.
  for (int i = 0; i <= 10; ++i) {
    const Point p = art::onEllipse(x(fx), y(baseY), u(halfW), u(tall), M_PI + M_PI * i / 10);
    rs.push_back(flowerPath(p.x, p.y, u(0.035), 5, 0.4 * i));
  }
  flat(joined(rs), roses, darker(roses, 0.3), 1.2);
}

namespace {

using Poly = std::vector<Point>;

// The path's subpaths as polygons (open ones too, but not single points), its curves cut into 8 lines.
std::vector<std::pair<Poly, bool>> flattened(const Path& p) {
  std::vector<std::pair<Poly, bool>> out;
  for (auto& sub : p.flattened(8))
    if (sub.points.size() > 1) out.emplace_back(std::move(sub.points), sub.closed);
  return out;
}

// The convex outline to clip against: the card, its corners rounded, shrunk by `inset`.
Poly clipOutline(double w, double h, double radius, double inset) {
  const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
  const double r = std::max(0.0, radius - inset);
  // With the inset at or above the radius no rounding is left, and four corners are enough. Both
  // forms list their points clockwise on screen, which inside() relies on.
  if (r <= 0) return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  Poly out;
  const Point centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s <= 6; ++s) {
      // Seven points per corner, 15 degrees apart, starting from the top of the top right corner.
      // The chords lie slightly within the true arc: by at most 0.26 for a radius of 30.
      const double a = -M_PI / 2 + k * M_PI / 2 + s * M_PI / 12;
      out.push_back({centres[k].x + std::cos(a) * r, centres[k].y + std::sin(a) * r});
    }
  return out;
}

// Tests the side by the sign of a cross product. For a top edge from (0, 0) to (10, 0), the point
// (5, 3) gives 30 and is inside, (5, -3) gives -30 and is not. Points on the line count as inside.
bool inside(Point p, Point a, Point b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0; }

// Where p to q meets the endless line through a and b. From (5, -3) to (5, 3) against that top
// edge, t = -30 / -60 = 0.5, giving (5, 0). Nearly parallel lines return q, avoiding a division by
// almost zero.
Point crossing(Point p, Point q, Point a, Point b) {
  const double d = (p.x - q.x) * (a.y - b.y) - (p.y - q.y) * (a.x - b.x);
  if (std::abs(d) < 1e-12) return q;
  const double t = ((p.x - a.x) * (a.y - b.y) - (p.y - a.y) * (a.x - b.x)) / d;
  return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// Sutherland-Hodgman: a polygon cut to a convex outline wound clockwise on screen.
Poly clipPolygon(Poly poly, const Poly& outline) {
  // Each pass cuts against one edge's endless line and feeds its result to the next, which is
  // right only for a convex outline. A polygon wholly outside becomes empty and ends the loop.
  for (std::size_t e = 0; e < outline.size() && !poly.empty(); ++e) {
    const Point a = outline[e], b = outline[(e + 1) % outline.size()];
    Poly next;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Point p = poly[i], q = poly[(i + 1) % poly.size()];
      const bool pin = inside(p, a, b), qin = inside(q, a, b);
      if (pin) next.push_back(p);
      if (pin != qin) next.push_back(crossing(p, q, a, b));
    }
    poly = std::move(next);
  }
  return poly;
}

// A polyline cut to a convex outline: the runs of it that lie inside.
std::vector<Poly> clipPolyline(const Poly& line, const Poly& outline) {
  auto in = [&](Point p) {
    for (std::size_t e = 0; e < outline.size(); ++e)
      if (!inside(p, outline[e], outline[(e + 1) % outline.size()])) return false;
    return true;
  };
  std::vector<Poly> runs;
  Poly run;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    Point p = line[i], q = line[i + 1];
    // Trim the segment to the outline edge by edge.
    bool keep = true;
    for (std::size_t e = 0; e < outline.size() && keep; ++e) {
      const Point a = outline[e], b = outline[(e + 1) % outline.size()];
      const bool pin = inside(p, a, b), qin = inside(q, a, b);
      // Both ends beyond the same edge means that no part of the segment can be inside. Otherwise
      // at most one end moves to the edge, and the next edges test the shortened segment.
      if (!pin && !qin) keep = false;
      else if (!pin) p = crossing(p, q, a, b);
      else if (!qin) q = crossing(p, q, a, b);
    }
    if (!keep) {
      if (run.size() > 1) runs.push_back(run);
      run.clear();
      continue;
    }
    // A start that differs from the run's last point means the line left the outline and came
    // back, so a new run begins.
    if (run.empty() || std::hypot(run.back().x - p.x, run.back().y - p.y) > 1e-6) {
      if (run.size() > 1) runs.push_back(run);
      run = {p};
    }
    run.push_back(q);
    if (!in(q)) {
      runs.push_back(run);
      run.clear();
    }
  }
  if (run.size() > 1) runs.push_back(run);
  return runs;
}

bool within(const Rect& b, double w, double h, double radius) {
  if (b.x < 0 || b.y < 0 || b.right() > w || b.bottom() > h) return false;
  // A corner's square: inside the card only if it keeps clear of the rounded corner.
  const double r = radius * 0.3;
  const bool nearLeft = b.x<r, nearRight = b.right()> w - r, nearTop = b.y<r, nearBottom = b.bottom()> h - r;
  return !((nearLeft || nearRight) && (nearTop || nearBottom));
}

}  // namespace

// Replaces each part that fails within() by up to two new ones, its fill and then its outline, so
// the outline still comes on top. The shape is written back only if something was cut.
void keepInside(Shape& s, double w, double h, double radius) {
  std::vector<ShapePart> kept;
  bool changed = false;
  for (const ShapePart& part : s.parts()) {
    const auto pb = part.path.bounds();
    // A stroke spreads half its width to either side of the path, so the bounds grow by that much
    // before the test.
    const double half = part.stroke ? part.stroke->width / 2 : 0;
    if (!pb || within(Rect{pb->x - half, pb->y - half, pb->w + 2 * half, pb->h + 2 * half}, w, h, radius)) {
      kept.push_back(part);
      continue;
    }
    changed = true;
    const auto polys = flattened(part.path);
    if (part.fill) {
      const Poly outline = clipOutline(w, h, radius, 0);
      Path cut;
      for (const auto& [poly, closed] : polys) {
        (void)closed;
        Poly inside = clipPolygon(poly, outline);
        // Exactly on the card: the cuts' arithmetic must not leave a hair outside it.
        for (Point& q : inside) q = {std::clamp(q.x, 0.0, w), std::clamp(q.y, 0.0, h)};
        if (inside.size() > 2) cut.polygon(inside);
      }
      if (!cut.ops().empty()) {
        ShapePart fill;
        fill.fill = part.fill;
        fill.path = std::move(cut);
        kept.push_back(std::move(fill));
      }
    }
    if (part.stroke) {
      // Pulling the outline in by half the stroke plus 0.5 keeps the stroke's outer edge within
      // the card, not just its centre line.
      const Poly outline = clipOutline(w, h, radius, half + 0.5);
      Path cut;
      for (auto [poly, closed] : polys) {
        // Repeats the first point so that the closing edge is cut and drawn too. The runs stay
        // open, so no line appears along the cut itself.
        if (closed) poly.push_back(poly.front());
        for (const Poly& run : clipPolyline(poly, outline)) {
          cut.moveTo(run.front().x, run.front().y);
          for (std::size_t k = 1; k < run.size(); ++k) cut.lineTo(run[k].x, run[k].y);
        }
      }
      if (!cut.ops().empty()) {
        ShapePart line;
        line.stroke = part.stroke;
        line.path = std::move(cut);
        kept.push_back(std::move(line));
      }
    }
  }
  if (changed) {
    s.mutableParts() = std::move(kept);
  }
}

}  // namespace frk::artgen::backdrop
