// Clothes of the Santa, wedding, best-friends and mother-and-child themes: Santa's hat, coat, skirt,
// boots and presents; a Christmas party dress; gowns for brides, fairy and beach brides, bridesmaids
// and a queen; a stone-age bride's hide dress, bone jewellery and fur wraps; an Indian bride's sari and
// jewellery; a Chinese bride's qipao, headdress and tassels; strawberry clothes and charms; swimwear;
// winter puffers, jumpers and snow boots; a fifties swing dress and a gingham top.
#include <algorithm>
#include <cmath>

#include "tools/artkit/item_blossom.h"
#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// The first byte of each value is alpha, so all four are opaque. They are shared more widely than
// their names suggest: kBelt also colours buttons, ermine tails and the band at a tartan hem, and
// kLeaf serves both the strawberry clothes and a flower wreath. Changing one changes every theme
// that uses it.
constexpr Argb kFur = 0xFFFFFFFF, kBelt = 0xFF2E2A36, kBone = 0xFFF6EEDC, kLeaf = 0xFF4CB050;

// Half the width that the two feet take up, measured from the centre line x = 0; the absolute
// value makes it work whichever side the right leg is drawn on. An ankle at 40 with a calf of 18
// gives 58. Floor-length skirts add to this, so that their hems reach past both feet.
double feetSpan(const Anchors& r) { return std::abs(r.legRight.ankle.x) + r.legRight.calf; }
// Another path's shapes added to a path, to be painted as one part (they must not overlap: the fill
// is even-odd).
void addTo(Path& into, const Path& more) { into = joined({into, more}); }

// A path of many marks cut into parts of at most a few hundred segments: the renderer draws a longer
// path through a mask, piece by piece, which costs far more than a few parts.
std::vector<Path> inChunks(const Path& path, std::size_t maxOps = 240) {
  // Walks the operations and their coordinates side by side, copying both into the current chunk.
  // The order of the shapes is kept, so the chunks, painted one after another, cover each other as
  // the subpaths did.
  std::vector<Path> out;
  std::vector<PathOp> ops;
  std::vector<double> coords;
  auto flush = [&] {
    if (ops.empty()) return;
    Path chunk;
    // The buffers are handed over by move, which leaves them in an unspecified state; the clear()
    // calls below make them empty again, so that the next chunk starts from nothing.
    chunk.assign(std::move(ops), std::move(coords));
    out.push_back(std::move(chunk));
    ops.clear();
    coords.clear();
  };
  std::size_t c = 0;
  for (PathOp op : path.ops()) {
    // A chunk ends only just before a Move, so no outline is ever cut in two, and a chunk may run
    // past maxOps. With subpaths of 7 operations and a limit of 240, the cut comes after 35 of
    // them, at 245. A hole made by a second subpath needs both outlines in the same chunk, so
    // shapes with holes don't belong in a long path of marks.
    if (op == PathOp::Move && ops.size() >= maxOps) flush();
    // How many numbers the operation owns: one point for Move and Line, two for Quad, three for
    // Cubic, none for a close. `c` has to advance by exactly this much, or every later shape in
    // the path would read its neighbour's coordinates.
    const std::size_t n = op == PathOp::Move || op == PathOp::Line ? 2
                          : op == PathOp::Quad                     ? 4
                          : op == PathOp::Cubic                    ? 6
                                                                   : 0;
    ops.push_back(op);
    coords.insert(coords.end(), path.coords().begin() + long(c), path.coords().begin() + long(c + n));
    c += n;
  }
  flush();
  return out;
}
void plainMarks(Pen& p, const Path& path, Argb colour) {
  // The loop takes each chunk by plain reference because it is moved on to the pen. Marks within
  // one chunk must not overlap, as the even-odd fill would leave a hole there.
  for (Path& chunk : inChunks(path)) p.plain(std::move(chunk), colour);
}
void lineMarks(Pen& p, const Path& path, Argb ink, double width) {
  for (Path& chunk : inChunks(path)) p.line_(std::move(chunk), ink, width);
}

// The head as headwear sees it: the hair stands off the skull a little.
struct Crown {
  // The centre and the two radii of an ellipse round the head. Headwear is laid out on it in
  // fractions of the radii, so it follows heads of different sizes.
  double x, y, rx, ry;
  // Takes a place in head radii: (0, -1) is the crown of the head, (1, 0) its right edge, and
  // negative v lies above the centre because y grows downwards.
  Point at(double u, double v) const { return {x + u * rx, y + v * ry}; }
};
Crown crownOf(const Anchors& r) {
  // The centre of the head's box, with half its size widened by 8% across and 6% up and down. A
  // head 200 wide and 220 high gives radii of 108 and 116.6.
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// A soft band of fur along a line of points, `thick` across, its edges in little bumps.
Path fluffAlong(const std::vector<Point>& pts, double thick) {
  // Builds a closed outline by pushing each point out to both sides, then running along one edge,
  // round the end, back along the other and round the start. It needs at least two points, since
  // both ends take their direction from the neighbouring point.
  const std::size_t n = pts.size();
  std::vector<Point> up(n), down(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point is taken from the neighbours on both sides, which gives corners an
    // even thickness; at the two ends the point itself stands in for the missing neighbour. The
    // floor on the length keeps the division defined when points coincide, and the offset is then
    // zero.
    const Point a = pts[i == 0 ? 0 : i - 1], b = pts[std::min(n - 1, i + 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    // A unit vector across the line, scaled to half the thickness. For a line running to the right
    // it points up, so with `thick` 36 the `up` edge lies 18 above the points and `down` 18 below.
    const Point nrm{dy / len * thick / 2, -dx / len * thick / 2};
    up[i] = {pts[i].x + nrm.x, pts[i].y + nrm.y};
    down[i] = {pts[i].x - nrm.x, pts[i].y - nrm.y};
  }
  // One bump for every 0.8 of the thickness, and at least one for a very short stretch. A band 36
  // thick gets a bump per 28.8, so 6 along a stretch of 200.
  auto bumps = [&](Point a, Point b) { return std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / (thick * 0.8))); };
  const double depth = thick * 0.16;
  Path p;
  for (std::size_t i = 0; i + 1 < n; ++i) scallopTo(p, up[i], up[i + 1], bumps(up[i], up[i + 1]), depth);
  // Extends the last stretch by half the thickness (lerp past 1) to get the control point of a
  // rounded end. The curve goes half of the way to it: for `thick` 36 the control lies 18 beyond
  // the last point and the fur ends about 9 beyond. Bands therefore come out a little longer than
  // the points passed in.
  const Point endOut =
      lerp(pts[n - 2], pts[n - 1],
           1.0 + thick * 0.5 / std::max(1.0, std::hypot(pts[n - 1].x - pts[n - 2].x, pts[n - 1].y - pts[n - 2].y)));
  p.quadTo(endOut.x, endOut.y, down[n - 1].x, down[n - 1].y);
  // The second edge is walked from the end back to the start. That closes the loop without
  // crossing it, and since the direction is reversed too, the same `depth` makes the bumps stand
  // outwards on both edges.
  for (std::size_t i = n - 1; i > 0; --i) scallopTo(p, down[i], down[i - 1], bumps(down[i], down[i - 1]), depth);
  const Point startOut =
      lerp(pts[1], pts[0], 1.0 + thick * 0.5 / std::max(1.0, std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y)));
  p.quadTo(startOut.x, startOut.y, up[0].x, up[0].y);
  return p.close();
}
Path fluff(Point a, Point b, double thick) { return fluffAlong({a, b}, thick); }

// Fur round both wrists of a sleeve `length` of the arm long.
Path furCuffs(const Anchors& r, double length, double ease) {
  std::vector<Path> out;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    // Two points 0.04 of the arm apart give the direction of the forearm at the wrist, so that the
    // cuff can lie square across it however the arm is posed. The cuff itself is centred on `d`,
    // the end of the sleeve.
    const Point c = alongArm(*a, length - 0.04), d = alongArm(*a, length);
    const double dx = d.x - c.x, dy = d.y - c.y, len = std::max(1e-6, std::hypot(dx, dy));
    // Half the sleeve's width at the wrist plus 6, so the fur stands out past the cloth on both
    // sides. `ease` has to be what the sleeve was cut with, flare included: the flared Christmas
    // sleeves pass 6 + 12.
    const double half = a->lower + ease + 6;
    const Point nrm{-dy / len * half, dx / len * half};
    out.push_back(fluff({c.x - nrm.x, c.y - nrm.y}, {c.x + nrm.x, c.y + nrm.y}, 32));
  }
  return joined(out);
}

// Santa's black belt with its gold buckle.
void beltWithBuckle(Pen& p, double y, double ease) {
  // The band is 30 high and cut one unit wider than the garment, whose own ease the caller passes
  // in; with less, the cloth would show at both ends of the belt.
  p.trim(bandAcross(p.r, y - 15, y + 15, ease + 1), kBelt);
  Path buckle;
  buckle.roundRect(-22, y - 20, 44, 40, 5);
  // The buckle is stroked and not filled, so the belt shows through its middle. The ink is 12 wide
  // and the gold over it 7, which leaves a dark rim of 2.5 on each side. The same two-pass stroke,
  // dark and wide and then bright and narrow, outlines cords, straps and chains in the rest of the
  // code.
  p.line_(buckle, p.c.ink, 12);
  p.line_(buckle, pal::kGold, 7);
}

// Little shapes scattered over a skirt between `top` and `hem` (half `half` wide at the hem), as one
// path: rows of points, the rows offset from each other.
std::vector<Point> scatter(const Anchors& r, double top, double hem, double half, double step, int seed = 0) {
  std::vector<Point> at;
  // Only whether `row` is odd matters, so `seed` decides if the first row starts on the centre
  // line or half a step off it. Callers pass their cut, which shifts the pattern between variants
  // of one garment.
  int row = seed;
  // The first row lies 0.7 of a step below `top` and the last at least 0.4 above `hem`, which
  // keeps the marks off the edges. If the space is too short for one row, the result is empty.
  for (double y = top + step * 0.7; y < hem - step * 0.4; y += step, ++row) {
    const double t = (y - top) / std::max(1.0, hem - top);
    // An estimate of the cloth's half-width in this row: the body's width as far down as the hips,
    // plus a share of the extra width at the hem that grows with t. The factor 0.9 and the half
    // step taken off keep marks inside the outline. On a bodice `half` may be less than the hip
    // width, and then the rows narrow.
    const double w =
        clothHalf(r, std::min(y, r.hipY), 4) + (half - clothHalf(r, r.hipY, 4)) * std::max(0.0, t) * 0.9 - step * 0.5;
    // With a step of 60, one row has marks at 0, ±60, ±120 and the next at ±30, ±90. Nothing is
    // placed in a row whose width is zero or less.
    for (double x = (row % 2 ? step / 2 : 0); x < w; x += step) {
      at.push_back({x, y});
      // The mark on the centre line is added once only. A second copy on the same spot would,
      // under the even-odd fill, cancel the first and leave nothing to see.
      if (x > 0) at.push_back({-x, y});
    }
  }
  return at;
}

// All the dots form one path, so they must not touch: the radius has to stay below half the
// spacing of the points. scatter() keeps its points at least a step apart, so a step of 26 leaves
// ample room for a radius of 3.5.
Path dotsAt(const std::vector<Point>& at, double radius) {
  Path d;
  for (const Point& q : at) d.circle(q.x, q.y, radius);
  return d;
}

Path sparklesAt(const std::vector<Point>& at, double size) {
  std::vector<Path> s;
  for (const Point& q : at) s.push_back(star(q.x, q.y, size, size * 0.35, 4));
  return joined(s);
}

// A bow tied at the waist, its two tails hanging.
void sashBow(Pen& p, Point at, double size, Argb colour) {
  // The tails come first, so that the knot and loops of the bow cover their upper ends. The
  // offsets -0.6 and 0.5 differ on purpose of effect: the two tails hang at slightly different
  // slants instead of mirroring each other.
  for (double side : {-0.6, 0.5})
    p.trim(teardrop(at.x + side * size * 0.3, at.y + 6, size * 0.22, size * 1.4, M_PI / 2 + side * 0.5),
           darker(colour, 0.08));
  bowAt(p, at, size, colour);
}

// Flowers of five round petals, each one outline, many in one part, their hearts in another; kept
// clear of each other, since overlaps in one part would show as holes.
void blossomField(Pen& p, const std::vector<Point>& at, double size, Argb petalsColour, Argb heart) {
  // Petals and hearts are gathered in separate paths because a heart inside the petals' path would
  // be cut out of them as a hole. The hearts are painted second and without an outline; for size
  // 40 each is a dot of radius 9.6.
  Path petalPath, hearts;
  for (const Point& c : at) {
    addTo(petalPath, blossomPath(c, size * 1.5));
    hearts.circle(c.x, c.y, size * 0.24);
  }
  flat(*p.s, petalPath, petalsColour, mix(petalsColour, p.c.ink, 0.5), 2);
  flat(*p.s, hearts, heart);
}

// Straps over the figure's own camisole straps, where a neckline leaves the shoulders bare.
void straps(Pen& p, Argb colour) {
  const Anchors& r = p.r;
  // The height of the upper edge of a tube top, as the bodices that call this are cut:
  // drawCaveDress starts its tube at this very height and a sweetheart gown 2 above it. The straps
  // run on 6 below it, so they meet the cloth without a gap; move one and the other must follow.
  const double y0 = r.chestY - 26;
  Path s;
  for (double side : {-1.0, 1.0})
    s.moveTo(side * r.shoulderHalf * 0.52, r.shoulderY + 2).lineTo(side * (r.bodyHalfWidth(y0) + 1) * 0.62, y0 + 6);
  p.line_(s, mix(colour, p.c.ink, 0.8), 11);
  p.line_(s, colour, 7);
}

// Pointed petals along a hem from a to b, their tips `depth` below it.
void petalsTo(Path& p, Point a, Point b, int n, double depth) {
  // Continues a path whose pen already stands at `a`. Each petal is two curves meeting in a tip
  // below the middle of its stretch. The signed `dx` lets it run either way: from 200 to -200 with
  // 5 petals, the first spans 200 to 120 with its tip at 160.
  for (int i = 0; i < n; ++i) {
    const Point s = lerp(a, b, double(i) / n), e = lerp(a, b, double(i + 1) / n), m = lerp(s, e, 0.5);
    const double dx = e.x - s.x;
    p.cubicTo(s.x + dx * 0.1, s.y + depth * 0.55, m.x - dx * 0.14, m.y + depth * 0.8, m.x, m.y + depth);
    p.cubicTo(m.x + dx * 0.14, m.y + depth * 0.8, e.x - dx * 0.1, e.y + depth * 0.55, e.x, e.y);
  }
}

// An overskirt hemmed with a row of pointed petals.
Path petalOverskirt(const Anchors& r, double top, double hem, double half, int n) {
  const double w0 = clothHalf(r, top, 6);
  // The hip is never taken as narrower than the waist, so the sides can't turn inwards below it.
  // An overskirt that ends above the hips is measured at its own hem, and the bend in its sides
  // then lies halfway down.
  const double hipW = std::max(clothHalf(r, std::min(hem, r.hipY), 6), w0), midY = std::min(r.hipY, (top + hem) / 2);
  Path p;
  // The outline goes along the waist to the right, down the right side, back along the petals to
  // the left and up again. petalsTo() relies on the side curve having ended exactly at (half,
  // hem).
  p.moveTo(-w0, top).quadTo(0, top + 6, w0, top);
  p.cubicTo(hipW + 2, midY, half, (midY + hem) / 2, half, hem);
  petalsTo(p, {half, hem}, {-half, hem}, n, 44);
  p.cubicTo(-half, (midY + hem) / 2, -hipW - 2, midY, -w0, top);
  return p.close();
}

// A veil's two sides in see-through paint, each a shape of its own so that neither is kept with the
// empty middle between them, then a shape for what holds it on the head. Unoutlined, but for its hems
// (`hems[i]`, from the outer corner of side i to the inner): an outline of so long a curve costs as
// much as the cloth. (A shape faded as a whole would be painted apart first, which costs more still.)
void sheer(Pen& p, const std::vector<Path>& sides, const std::vector<Path>& hems, Argb fill, Argb ink) {
  for (std::size_t i = 0; i < sides.size(); ++i) {
    // The first side goes into the layer that is already open; each further side opens a new one.
    // With two sides the headpiece ends up in a third layer, opened below, so everything the
    // caller paints after this call lies over the cloth.
    if (i > 0) p.layer("veil");
    flat(*p.s, sides[i], fill);
    if (i < hems.size()) p.line_(hems[i], ink, p.line / 2);
  }
  p.layer("comb");
}

// ---- gowns ---------------------------------------------------------------------------------------

enum class Line { Ball, ALine, Mermaid, Column, HighLow, Tea };

struct Gown {
  Neck neck = Neck::Sweetheart;
  double sleeve = 0;  // > 0: sleeves that much of the arm long; < 0: puffs at the shoulders; 0: none
  Line line = Line::Ball;
  // Not used by the mermaid line, whose hem is a fixed curve drawn by mermaidSkirt().
  Hem hem = Hem::Curve;
  // How far the neckline is cut down; it is handed to the bodice and has no effect on the skirt.
  double depth = 26;
  double flare = 0;  // of the sleeves' ends
};

struct SkirtSize {
  // `top` and `hem` are heights with y growing downwards, and `half` is the half-width at the hem,
  // not at the waist. Decoration is placed by these numbers, so they have to describe the skirt
  // actually painted.
  double top, hem, half;
};

SkirtSize sizeOf(const Anchors& r, Line line) {
  // Skirts to the floor end 14 below the ankles and count their width from the feet; the two
  // shorter lines count it from the hips. With a feet span of 58 the hem's half-width is 268 for a
  // ball gown, 178 for an A-line, 154 for a mermaid and 102 for a column.
  const double top = r.waistY - 6, floor = r.ankleY() + 14, span = feetSpan(r);
  switch (line) {
    case Line::Ball: return {top, floor, span + 210};
    case Line::ALine: return {top, floor, span + 120};
    case Line::Mermaid: return {top, floor, span + 96};
    case Line::Column: return {top, floor, span + 44};
    case Line::HighLow: return {top, r.kneeY() + 10, r.hipHalf + 96};
    case Line::Tea: return {top, r.kneeY() + 96, r.hipHalf + 150};
  }
  return {top, floor, span + 120};
}

// Close along the legs to below the knee, then flaring out to the floor.
Path mermaidSkirt(const Anchors& r, const SkirtSize& k) {
  // `kx` is the half-width the legs' part is shaped around, slightly inside the hip's cloth. With
  // a cloth half-width of 80 at the hips it is 76, and the skirt is at its closest, 64, at 40
  // below the knee, where the flare begins.
  const double knee = r.kneeY(), kx = clothHalf(r, r.hipY, 6) - 4;
  Path m;
  m.moveTo(-clothHalf(r, k.top, 6), k.top).lineTo(clothHalf(r, k.top, 6), k.top);
  m.cubicTo(kx + 8, r.hipY, kx - 6, knee, kx - 12, knee + 40);
  m.cubicTo(kx, k.hem - 60, k.half, k.hem - 30, k.half, k.hem);
  m.quadTo(0, k.hem + 14, -k.half, k.hem);
  // The way back up repeats the right side's numbers with the sign of x turned round. A change on
  // one side has to be made on the other too, or the skirt goes lopsided.
  m.cubicTo(-k.half, k.hem - 30, -kx, k.hem - 60, -kx + 12, knee + 40);
  m.cubicTo(-kx + 6, knee, -kx - 8, r.hipY, -clothHalf(r, k.top, 6), k.top);
  return m.close();
}

// The gown's skirt when its list draws one; its size either way.
SkirtSize gownSkirt(Pen& p, const Gown& g, Argb colour) {
  const Anchors& r = p.r;
  // The size is worked out before the check and returned in both cases, so callers can place
  // decoration by it without asking first whether a skirt was painted.
  const SkirtSize k = sizeOf(r, g.line);
  if (!p.wantsSkirt()) return k;
  // A high-low skirt needs a back: a longer, wider and slightly darker skirt, reaching 10 below
  // the ankles and 70 further out on each side. It has to be painted before the short front, which
  // would otherwise be hidden behind it.
  if (g.line == Line::HighLow)
    flat(*p.s, skirt(r, k.top, r.ankleY() + 10, k.half + 70, g.hem), darker(colour, 0.07), p.c.ink, p.line);
  // So wide a skirt painted flat, its folds drawn in: a gradient over it costs twice as much.
  flat(*p.s, g.line == Line::Mermaid ? mermaidSkirt(r, k) : skirt(r, k.top, k.hem, k.half, g.hem), colour, p.c.ink,
       p.line);
  if (g.line != Line::Mermaid) {
    // Four fold lines, two on each side, fanning out from the waist in proportion to the skirt's
    // width. They begin 60 below the top, clear of the bodice's lower edge, and stop 16 short of
    // the hem so that they don't run into its outline.
    Path folds;
    for (double t : {-0.62, -0.22, 0.22, 0.62})
      folds.moveTo(t * clothHalf(r, k.top, 6) * 0.8, k.top + 60)
          .quadTo(t * k.half * 0.55, (k.top + k.hem) / 2, t * k.half * 0.86, k.hem - 16);
    p.line_(folds, mix(colour, p.c.ink, 0.22), 3);
  }
  return k;
}

void gownBodice(Pen& p, const Gown& g, Argb colour) {
  // One drawing function serves a whole dress as well as its halves: the pen says which half is
  // wanted, and each half has to paint correctly without the other.
  if (!p.wantsTop()) return;
  const Anchors& r = p.r;
  // The bodice ends 14 below the waist while the skirt begins 6 above it. This overlap of 20 hides
  // the seam, provided the bodice is painted after the skirt.
  Cut c{r.waistY + 14, 0, 7, 0, g.neck, g.depth};
  // Bare shoulders need the cloth to start lower, here 34 below the shoulder line. The
  // off-the-shoulder band added further down reaches 40 below that line, so the two overlap by 6
  // and merge into a single outline with no gap between them.
  if (g.neck == Neck::OffShoulder || g.neck == Neck::Strapless) c.top = r.shoulderY + 34;
  if (g.neck == Neck::Sweetheart) c.top = r.chestY - 28;
  std::vector<Path> top = {bodice(r, c)};
  // Off the shoulder: a band of the cloth across the upper arms.
  if (g.neck == Neck::OffShoulder) top.push_back(bandAcross(r, r.shoulderY - 2, r.shoulderY + 40, 30));
  if (g.sleeve > 0) top = withSleeves(top, r, g.sleeve, 6, g.flare);
  p.merged(top, colour);
  if (g.neck == Neck::Sweetheart || g.neck == Neck::Strapless) straps(p, colour);
  // Puffs are painted after the bodice, in a lighter shade, so they sit on top of the shoulder
  // seam. The ellipse is centred 0.14 of the way down the arm and is larger than the upper arm by
  // 12 and 9, so it covers the arm across its width.
  if (g.sleeve < 0) {
    Path puffsPath;
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      const Point at = alongArm(*a, 0.14);
      puffsPath.ellipse(at.x, at.y, a->upper + 12, a->upper + 9);
    }
    p.body(puffsPath, lighter(colour, 0.15));
  }
}

// Both halves of a gown in one colour.
SkirtSize gown(Pen& p, const Gown& g, Argb colour) {
  // Skirt first, then bodice, so that the bodice's lower edge lies over the waist. A gown with a
  // layer between the two, such as an overskirt or a front panel, can't use this shortcut and
  // calls the two halves itself.
  const SkirtSize k = gownSkirt(p, g, colour);
  gownBodice(p, g, colour);
  return k;
}

// A scalloped lace edge along a neckline or hem from a to b.
void laceEdge(Pen& p, Point a, Point b, int bumps) {
  Path lace;
  // The negative depth turns the bumps to the opposite side of the line from those of a ruffle
  // drawn in the same direction. Only a seam is drawn, nothing is filled.
  scallopTo(lace, a, b, bumps, -7);
  p.seam(lace, 2.5);
}

// ---- small jewels ---------------------------------------------------------------------------------

// The curve a necklace follows round the neck, dipping `depth` below the collar line.
std::vector<Point> necklaceLine(const Anchors& r, double depth, int n, double widen = 0) {
  std::vector<Point> pts;
  const double w = r.neckHalf + 30 + widen, y0 = r.shoulderY - 4;
  for (int i = 0; i <= n; ++i) {
    // u runs from -1 to 1 and the dip follows 1 - u². With n = 8 and depth 44, the ends lie on the
    // collar line, the points at u = ±0.5 hang 33 below it and the middle one 44. The same term
    // pushes the points between middle and ends outwards, giving a rounder curve than a plain
    // parabola. There are n + 1 points, from left to right.
    const double u = double(i) / n * 2 - 1;
    pts.push_back({u * w * (1 + 0.25 * (1 - u * u)), y0 + depth * (1 - u * u)});
  }
  return pts;
}

void cord(Pen& p, double depth, Argb colour, double width, double widen = 0) {
  Path c;
  smoothOpen(c, necklaceLine(p.r, depth, 8, widen));
  p.line_(c, darker(colour, 0.4), width + 3);
  p.line_(c, colour, width);
}

// A bone: a bar with two knobs at each end, `len` long and `w` across, turned by `angle`; one outline,
// so that bones may share a part.
Path boneShape(Point c, double len, double w, double angle) {
  // `d` runs along the bone and `n` across it, so the outline can be written lying flat round (0,
  // 0) and turned as it is placed. An angle of 0 gives a level bone, half a turn of pi an upright
  // one.
  const Point d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
  // `h` is where the knobs sit, `t` half the shaft's thickness, `k` the knobs' reach and `o` their
  // distance from the middle line. The ends come out at almost exactly len / 2: for 70 by 22 they
  // lie at 34.6. `len` must be clearly greater than `w`, or the two ends would cross in the
  // middle.
  const double h = len / 2 - w * 0.36, t = w * 0.22, k = w * 0.34, o = w * 0.3;
  const Point local[] = {{0, -t},           {h - 0.1 * w, -t}, {h, -o - k},        {h + k, -o},  {h + 0.16 * w, 0},
                         {h + k, o},        {h, o + k},        {h - 0.1 * w, t},   {0, t},       {-h + 0.1 * w, t},
                         {-h, o + k},       {-h - k, o},       {-h - 0.16 * w, 0}, {-h - k, -o}, {-h, -o - k},
                         {-h + 0.1 * w, -t}};
  std::vector<Point> pts;
  for (const Point& q : local) pts.push_back({c.x + d.x * q.x + n.x * q.y, c.y + d.y * q.x + n.y * q.y});
  return smoothClosed(pts, 0.8);
}

// Gems as one part: five-sided stones, each with a glint.
void gemsAt(Pen& p, const std::vector<Point>& at, double rad, Argb colour) {
  Path stones, glints;
  for (const Point& c : at) {
    stones.polygon({{c.x, c.y - rad},
                    {c.x + rad * 0.85, c.y - rad * 0.2},
                    {c.x + rad * 0.55, c.y + rad * 0.8},
                    {c.x - rad * 0.55, c.y + rad * 0.8},
                    {c.x - rad * 0.85, c.y - rad * 0.2}});
    glints.ellipse(c.x - rad * 0.25, c.y - rad * 0.3, rad * 0.3, rad * 0.2);
  }
  flat(*p.s, stones, colour, darker(colour, 0.45), 2.5);
  flat(*p.s, glints, withAlpha(pal::kWhite, 0.7));
}

Path pearlsAt(const std::vector<Point>& at, double rad) { return dotsAt(at, rad); }

// The scale of ear jewellery: the same size on children's bigger heads relative to the face.
double earScale(const Anchors& r) { return 1.35 * r.eyeRadius / 19.2; }

// A strawberry: a rounded heart point-down, its leaves on top.
void berry(Pen& p, Point c, double size, Argb colour, bool seeds) {
  // `c` is the reference point, not the middle: the tip lies 0.62 of the size below it and the
  // notch at the top 0.4 above. A berry of 46 reaches from about 18 above to 28.5 below, which
  // matters when it hangs from a cord.
  Path b;
  b.moveTo(c.x, c.y + size * 0.62);
  b.cubicTo(c.x - size * 0.7, c.y + size * 0.2, c.x - size * 0.62, c.y - size * 0.5, c.x, c.y - size * 0.4);
  b.cubicTo(c.x + size * 0.62, c.y - size * 0.5, c.x + size * 0.7, c.y + size * 0.2, c.x, c.y + size * 0.62);
  flat(*p.s, b.close(), colour, darker(colour, 0.5), 2);
  p.plain(star(c.x, c.y - size * 0.42, size * 0.36, size * 0.14, 5, M_PI), kLeaf);
  // Seeds are left out for the small berries on earrings and bracelets and drawn on the larger
  // pendants and the pinafore's bib.
  if (seeds) {
    Path s;
    for (const Point& q :
         {Point{-0.2, -0.05}, Point{0.2, -0.05}, Point{0, 0.15}, Point{-0.12, 0.32}, Point{0.12, 0.32}})
      s.ellipse(c.x + q.x * size, c.y + q.y * size, size * 0.045, size * 0.07);
    p.plain(s, 0xFFFFE08A);
  }
}

// A band of pointed leaves across a garment at y, `half` wide each side, the points `depth` below.
Path leafBand(double y, double half, double depth) {
  Path b;
  b.moveTo(-half, y - 6).quadTo(0, y + 2, half, y - 6);
  // One leaf per 14 of half-width, but no fewer than 5. A half-width of 120 gives 8 leaves, each
  // 30 wide.
  const int n = std::max(5, int(half / 14));
  for (int i = 0; i < n; ++i) {
    // The leaves run from right to left, because the upper edge was drawn from left to right and
    // the outline has to come back. Every second tip hangs 6 lower, and the notches between them
    // stay at y + 4.
    const double x0 = half - 2 * half * i / n, x1 = half - 2 * half * (i + 1) / n;
    b.lineTo((x0 + x1) / 2, y + depth + (i % 2) * 6).lineTo(x1, y + 4);
  }
  return b.close();
}

}  // namespace

// ---- Santa ----------------------------------------------------------------------------------------

void drawSantaHat(Pen& p) {
  const Crown h = crownOf(p.r);
  // Two properties are read from the cut independently: odd cuts flop to the left, and the upper
  // two of each four have the long tip. So 0 is short to the right, 1 short to the left, 2 long to
  // the right with a bell, and 3 long to the left with holly.
  const double s = p.cut % 2 ? -1 : 1;  // which way the tip flops
  const bool longTip = p.cut % 4 >= 2;
  const double brimY = h.y - 0.42 * h.ry;
  // Positions in head radii, counted from the middle of the brim, with x mirrored by `s`. The
  // whole hat is written for a tip on the right and needs no second set of numbers for the left.
  auto at = [&](double u, double v) { return Point{h.x + s * u * h.rx, brimY + v * h.ry}; };
  // The long tip hangs to 0.22 of the head's height radius below the brim line, the short one
  // stays 0.3 above it. Bell and pompom are both placed from this point, so they follow the tip.
  const Point tip = longTip ? at(1.38, 0.22) : at(1.16, -0.3);
  const Point a = at(-0.98, 0), c1 = at(-0.92, -1.0), c2 = at(-0.1, -1.42), top = at(0.55, -1.08);
  const Point c3 = at(1.08, -0.9), c4 = at(longTip ? 1.02 : 0.98, longTip ? -0.45 : -0.6), under = at(0.74, -0.56);
  const Point c5 = at(0.95, -0.22), b = at(0.98, 0), c6 = at(0, 0.12);
  Path cone;
  cone.moveTo(a.x, a.y).cubicTo(c1.x, c1.y, c2.x, c2.y, top.x, top.y).quadTo(c3.x, c3.y, tip.x, tip.y);
  cone.quadTo(c4.x, c4.y, under.x, under.y).quadTo(c5.x, c5.y, b.x, b.y).quadTo(c6.x, c6.y, a.x, a.y);
  p.body(cone.close());
  // The fur comes after the cone, whose lower edge it hides. It spans 1.08 radii each side against
  // the cone's 0.98, so no red shows at its ends.
  p.trim(fluff(at(-1.08, 0), at(1.08, 0), h.ry * 0.34), kFur);
  if (p.cut % 4 == 2) {  // a gold bell on the tip
    Path bell;
    bell.moveTo(tip.x - 16, tip.y + 16).quadTo(tip.x - 14, tip.y - 16, tip.x, tip.y - 18);
    bell.quadTo(tip.x + 14, tip.y - 16, tip.x + 16, tip.y + 16).close();
    bell.circle(tip.x, tip.y + 18, 5);
    p.trim(bell, pal::kGold);
  } else {
    Path pom;
    pom.circle(tip.x, tip.y, h.rx * 0.2);
    p.body(pom, kFur);
  }
  if (p.cut % 4 == 3) {  // a sprig of holly on the brim
    const Point q = at(-0.55, -0.02);
    std::vector<Path> leaves = {teardrop(q.x, q.y, 9, 34, M_PI * 1.1), teardrop(q.x, q.y, 9, 34, -M_PI * 0.1)};
    p.trim(joined(leaves), 0xFF2E8A4A);
    Path berries;
    berries.circle(q.x - 8, q.y - 4, 7).circle(q.x + 8, q.y - 6, 7);
    plainMarks(p, berries, 0xFFE0303F);
  }
}

void drawSantaCoat(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  // The lengths: knee-ward and flared for cut 1, shortest under the cape of cut 3, in between for
  // the other two. Fur, buttons and front edging are all placed from `hem`, so a new length needs
  // no other change.
  const double hem = cut == 1 ? r.crotchY + 80 : (cut == 3 ? r.crotchY + 16 : r.crotchY + 40);
  const double flare = cut == 1 ? 50 : 16, ease = 12;
  p.merged(withSleeves({bodice(r, {hem, 0, ease, flare, Neck::High, 0, Hem::Straight})}, r, 1.0, 10), p.c.main);
  // The coat's half-width at the hem as the bodice call above cuts it, ease plus flare. The hem's
  // fur goes 2 further on each side; if the ease or flare given to the bodice changed without
  // this, the fur would no longer meet the edge.
  const double hw = clothHalf(r, hem, ease) + flare;
  // The fur: the hem and the cuffs in one part; what would overlap them in parts of their own.
  p.trim(joined({fluff({-hw - 2, hem - 6}, {hw + 2, hem - 6}, 36), furCuffs(r, 1.0, 10)}), kFur);
  switch (cut) {
    // The strip down the front stops at hem - 24, just where the hem's fur begins: that band is 36
    // thick and centred on hem - 6. The belt is painted later and so crosses over the strip.
    case 0: p.trim(fluff({0, r.shoulderY - 6}, {0, hem - 24}, 30), kFur); break;
    case 2:  // a shawl collar of fur meeting at the belt
      for (double side : {-1.0, 1.0})
        p.trim(fluffAlong({{side * (r.neckHalf + 22), r.shoulderY - 14},
                           {side * (r.chestHalf * 0.5), r.chestY},
                           {side * 8, r.waistY - 18}},
                          30),
               kFur);
      break;
    case 3: {  // a little cape over the shoulders, edged with fur
      Path cape;
      cape.moveTo(-r.neckHalf - 8, r.shoulderY - 16);
      cape.cubicTo(-r.shoulderHalf - 20, r.shoulderY - 6, -r.shoulderHalf - 34, r.shoulderY + 60, -r.shoulderHalf - 30,
                   r.chestY + 30);
      cape.quadTo(0, r.chestY + 64, r.shoulderHalf + 30, r.chestY + 30);
      cape.cubicTo(r.shoulderHalf + 34, r.shoulderY + 60, r.shoulderHalf + 20, r.shoulderY - 6, r.neckHalf + 8,
                   r.shoulderY - 16);
      p.body(cape.close(), darker(p.c.main, 0.08));
      p.trim(fluffAlong({{-r.shoulderHalf - 30, r.chestY + 28},
                         {-r.chestHalf * 0.6, r.chestY + 46},
                         {0, r.chestY + 50},
                         {r.chestHalf * 0.6, r.chestY + 46},
                         {r.shoulderHalf + 30, r.chestY + 28}},
                        28),
             kFur);
      break;
    }
    default: break;
  }
  // The shawl collar of cut 2 already covers the neck, so it gets no straight band. For cut 3 this
  // has to come after the cape, whose upper edge it hides.
  if (cut != 2) p.trim(fluff({-r.neckHalf - 28, r.shoulderY - 12}, {r.neckHalf + 28, r.shoulderY - 12}, 30), kFur);
  // The flared coat is a little wider just below the waist than its ease alone says, so the belt
  // is given 4 more there to reach both edges.
  beltWithBuckle(p, r.waistY + 4, ease + (cut == 1 ? 4 : 0));
  if (cut == 1) buttonsDown(p, 0, r.chestY - 14, r.waistY - 34, 3, kBelt);
}

void drawSantaSkirt(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 4, knee = r.kneeY();
  const int cut = p.cut % 4;
  // Extra half-width at the hem beyond the hips, one entry per cut. `cut` was reduced to 0..3
  // above, so the index stays within the table.
  static constexpr double kHalf[] = {70, 96, 80, 62};
  const double hem = cut == 0 ? knee - 20 : cut == 1 ? r.crotchY + 86 : cut == 2 ? knee - 6 : knee - 40;
  const double half = r.hipHalf + kHalf[cut];
  p.body(skirt(r, top, hem, half, cut == 3 ? Hem::Scallop : Hem::Straight), p.c.main);
  if (cut == 2) {  // a shorter frill over the skirt, edged in white
    const double mid = r.crotchY + 40;
    p.body(skirt(r, top, mid, r.hipHalf + 64, Hem::Wave), lighter(p.c.main, 0.12));
  }
  if (cut == 1) {
    Path pleats;
    for (int i = 1; i < 6; ++i) {
      // Spreads five pleats evenly without one on the side edges: t takes -2/3, -1/3, 0, 1/3 and
      // 2/3. Each line keeps its share of the width from waist to hem, so the pleats fan out with
      // the skirt.
      const double t = double(i) / 6 * 2 - 1;
      pleats.moveTo(t * clothHalf(r, top, 6) * 0.9, top + 18).lineTo(t * half * 0.92, hem - 20);
    }
    p.seam(pleats, 3);
  }
  // Painted after the skirt, frill and pleats, so that the fur covers the hem's outline and the
  // ends of anything running down to it.
  p.trim(fluff({-half - 4, hem - 4}, {half + 4, hem - 4}, 36), kFur);
  if (cut == 3) beltWithBuckle(p, top + 10, 6);
  else p.trim(bandAcross(r, top, top + 16, 7), cut == 2 ? kBelt : kFur);
}

void drawSantaBoots(Pen& p) {
  const int cut = p.cut % 4;
  // A fraction of the way down the leg, so the smaller number is the taller boot: 0.56 starts
  // higher than 0.68.
  const double reach = cut == 1 ? 0.56 : 0.68;
  for (const FootSide& s : feet(p.r)) {
    // Shaft and shoe go into one silhouette, which gives them a single outline with no line across
    // the ankle. The sole and the fur are separate parts on top.
    silhouette(*p.s, {shaft(s, reach, 9), shoeShape(s, 14, 10, 8)}, p.c.main, p.c.ink, p.line / 2, false);
    p.trim(sole(s, 11, 10), darker(p.c.main, 0.45));
    const Point t = alongLeg(s.leg, reach);
    // The fur stands 16 off the leg while the shaft was cut with an ease of 9, so it overhangs the
    // boot by 7 on each side and hides the shaft's open top.
    const double rad = legRadiusAt(s.leg, reach) + 16;
    p.trim(fluff({t.x - rad, t.y + 6}, {t.x + rad, t.y + 6}, 34), kFur);
    if (cut == 3) {  // a buckled strap over the instep
      const Point ank = s.leg.ankle;
      Path strapPath;
      strapPath.moveTo(ank.x - 26, ank.y + 6).lineTo(ank.x + 26, ank.y + 2);
      lineMarks(p, strapPath, p.c.ink, 14);
      lineMarks(p, strapPath, kBelt, 10);
      Path buckle;
      // `s.out` moves the buckle towards the outer side of each foot, so the two boots mirror each
      // other.
      buckle.rect(ank.x + s.out * 8 - 8, ank.y - 4, 16, 14);
      lineMarks(p, buckle, pal::kGold, 4);
    }
    if (cut == 2) {  // pompoms on cords
      Path pom;
      pom.circle(t.x - 11, t.y + 40, 10).circle(t.x + 11, t.y + 46, 10);
      p.trim(pom, kFur);
    }
  }
}

void drawChristmasGift(Pen& p) {
  // Every box is placed from the right hand, and the fingers are painted last of all so that they
  // close over it. Anything added to the gift has to come before that final call.
  const Point h = p.r.armRight.hand;
  const Argb ribbon = p.c.accent;
  auto box = [&](double x, double y, double w, double ht, Argb paper, bool bow) {
    Path b;
    b.roundRect(x, y, w, ht, 6);
    p.body(b, paper);
    Path rib;
    rib.moveTo(x + w / 2, y).lineTo(x + w / 2, y + ht).moveTo(x, y + ht * 0.45).lineTo(x + w, y + ht * 0.45);
    lineMarks(p, rib, ribbon, 12);
    if (bow) bowAt(p, {x + w / 2, y - 4}, 28, ribbon);
  };
  // Marks need to stand out from the paper: red on a very light one, white on the rest, both
  // slightly see-through.
  const Argb mark = withAlpha(luminance(p.c.main) > 0.75 ? 0xFFE0303F : pal::kWhite, 0.85);
  switch (p.cut % 4) {
    case 0: {  // one box with a tag
      const double x = h.x - 44, y = h.y - 66;
      box(x, y, 96, 86, p.c.main, false);
      // The box was asked for without its bow because the dots come after it. The bow is then tied
      // as a separate step, so that no dot lies on top of its loops.
      plainMarks(p, dotsAt({{x + 20, y + 18}, {x + 74, y + 18}, {x + 20, y + 70}, {x + 74, y + 70}}, 7), mark);
      bowAt(p, {x + 48, y - 4}, 30, ribbon);
      Path tag;
      tag.polygon({{x + 96, y + 30}, {x + 126, y + 22}, {x + 132, y + 44}, {x + 102, y + 52}});
      p.trim(tag, pal::kCream);
      break;
    }
    case 1: {  // a big box and a little one on it
      // Picks a colour for the little box that differs from the big one. It is red when the paper
      // is light or has little red in it, and green otherwise: a paper of 0xFF2040C0 has a red
      // value of 32 and gets a red box on top, while 0xFFC02030 has 192 and gets a green one.
      const Argb second = luminance(p.c.main) > 0.5 || redOf(p.c.main) < 150 ? 0xFFE0303F : 0xFF2E9A4A;
      box(h.x - 52, h.y - 48, 108, 68, p.c.main, false);
      box(h.x - 30, h.y - 104, 64, 54, second, true);
      break;
    }
    case 2: {  // a tall box wrapped in stripes
      const double x = h.x - 36, y = h.y - 104;
      Path b;
      b.roundRect(x, y, 76, 124, 6);
      p.body(b, p.c.main);
      Path stripes;
      for (int k = 0; k < 4; ++k) stripes.moveTo(x + 4, y + 18 + k * 30).lineTo(x + 72, y + 4 + k * 30);
      lineMarks(p, stripes, mark, 9);
      Path rib;
      rib.moveTo(x + 38, y).lineTo(x + 38, y + 124);
      lineMarks(p, rib, ribbon, 12);
      bowAt(p, {x + 38, y - 4}, 28, ribbon);
      break;
    }
    default: {  // a round drum box with stars
      Path drum, lid;
      drum.roundRect(h.x - 50, h.y - 62, 100, 82, 12);
      lid.ellipse(h.x, h.y - 62, 54, 16);
      p.body(drum, p.c.main);
      p.body(lid, lighter(p.c.main, 0.2));
      std::vector<Path> stars;
      for (const Point& q : {Point{-28, -34}, Point{26, -28}, Point{-6, -6}, Point{30, 4}, Point{-32, 6}})
        stars.push_back(star(h.x + q.x, h.y + q.y, 10, 4.5, 5));
      plainMarks(p, joined(stars), mark);
      bowAt(p, {h.x, h.y - 74}, 26, ribbon);
      break;
    }
  }
  fingers(p);
}

void drawChristmasDress(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  // Sleeves asked for on their own: they are built from an empty list of body parts, get their fur
  // and end the function, so none of the skirt or bodice code below runs for them. Their lengths
  // follow the long and short sleeves of the dress.
  if (p.kind.type == ItemType::Sleeves) {
    const double len = cut == 1 ? 0.55 : 0.97;
    p.merged(withSleeves({}, r, len, 6, cut == 3 ? 12 : 0));
    p.trim(furCuffs(r, len, 6 + (cut == 3 ? 12 : 0)), kFur);
    return;
  }
  static constexpr Neck kNeck[] = {Neck::Round, Neck::Square, Neck::OffShoulder, Neck::Vee};
  // Sleeve lengths by cut, as a share of the arm; 0 means none. The test for more than 0.9 further
  // down picks the long ones, which alone get fur at the wrist.
  static constexpr double kSleeve[] = {0.97, 0.22, 0, 0.97};
  const double hem = cut == 1 ? r.kneeY() + 16 : r.kneeY() - 12;
  const double half = r.hipHalf + (cut == 3 ? 96 : 74);
  const double top = r.waistY - 6;
  if (p.wantsSkirt()) {
    p.body(skirt(r, top, hem, half, Hem::Straight), p.c.main);
    switch (cut) {
      case 1: {  // tartan
        Path wide, thin;
        for (int i = 1; i < 5; ++i) {
          const double y = top + (hem - top) * i / 5;
          // The skirt's half-width at this height: body width down to the hips plus an even share
          // of the spread at the hem. Without it the bands would stick out past the sides near the
          // waist or stop short near the hem. They end 4 inside the edge to stay off the outline.
          const double w =
              clothHalf(r, std::min(y, r.hipY), 6) + (half - clothHalf(r, r.hipY, 6)) * (y - top) / (hem - top);
          wide.moveTo(-w + 4, y).lineTo(w - 4, y);
          thin.moveTo(-w + 4, y + 16).lineTo(w - 4, y + 16);
        }
        for (int i = -3; i <= 3; ++i)
          wide.moveTo(i / 3.6 * clothHalf(r, top, 6), top + 20).lineTo(i / 3.6 * half, hem - 18);
        lineMarks(p, wide, withAlpha(0xFF1E5A3A, 0.55), 12);
        lineMarks(p, thin, withAlpha(pal::kWhite, 0.6), 3);
        // With no ease, the last two arguments make up the difference between the body's own width
        // and the skirt's at the band's upper and lower edge, so the band reaches exactly `half`
        // on each side.
        p.trim(bandAcross(r, hem - 16, hem, 0, half - clothHalf(r, hem - 16, 0), half - clothHalf(r, hem, 0)), kBelt);
        break;
      }
      case 3:  // a frill over the skirt with a lace edge
        p.body(skirt(r, top, r.crotchY + 60, r.hipHalf + 70, Hem::Scallop), lighter(p.c.main, 0.14));
        p.trim(fluff({-half - 4, hem - 4}, {half + 4, hem - 4}, 34), kFur);
        break;
      default: p.trim(fluff({-half - 4, hem - 4}, {half + 4, hem - 4}, 34), kFur); break;
    }
  }
  if (!p.wantsTop()) return;
  Cut c{r.waistY + 14, 0, 7, 0, kNeck[cut], 24};
  if (kNeck[cut] == Neck::OffShoulder) c.top = r.shoulderY + 34;
  std::vector<Path> body = {bodice(r, c)};
  if (kSleeve[cut] > 0) body = withSleeves(body, r, kSleeve[cut], 6);
  p.merged(body, p.c.main);
  std::vector<Path> fur;
  // Fur that doesn't overlap is collected and painted as one part. The cuffs lie at the wrists and
  // the neck or shoulder band far above them, so the even-odd fill cuts no holes.
  if (kSleeve[cut] > 0.9) fur.push_back(furCuffs(r, kSleeve[cut], 6));
  switch (cut) {
    case 0: fur.push_back(fluff({-r.neckHalf - 26, r.shoulderY - 6}, {r.neckHalf + 26, r.shoulderY - 6}, 28)); break;
    case 2:
      fur.push_back(fluff({-r.shoulderHalf - 16, r.shoulderY + 18}, {r.shoulderHalf + 16, r.shoulderY + 18}, 44));
      break;
    default: break;
  }
  // Cut 1 collects no fur at all, as its sleeves are short and it has a cloth collar instead; the
  // check keeps an empty path from being painted.
  if (!fur.empty()) p.trim(joined(fur), kFur);
  switch (cut) {
    case 0: beltWithBuckle(p, r.waistY + 4, 8); break;
    case 1: {  // a white collar and a velvet bow
      Path col;
      for (double side : {-1.0, 1.0}) col.ellipse(side * (r.neckHalf + 6), r.shoulderY + 8, 26, 16);
      p.trim(col, kFur);
      bowAt(p, {0, r.waistY + 2}, 30, 0xFF1E5A3A);
      break;
    }
    case 2: sashBow(p, {0, r.waistY + 2}, 30, 0xFF1E7A4A); break;
    default: {  // a holly brooch on the heart
      const Point q{-r.chestHalf * 0.45, r.chestY + 6};
      p.trim(joined({teardrop(q.x, q.y, 8, 30, M_PI * 1.15), teardrop(q.x, q.y, 8, 30, -M_PI * 0.15)}), 0xFF2E8A4A);
      plainMarks(p, dotsAt({{q.x - 8, q.y - 2}, {q.x + 8, q.y - 5}}, 7), 0xFFE0303F);
      p.trim(bandAcross(r, r.waistY - 6, r.waistY + 10, 8), pal::kGold);
      break;
    }
  }
}

// ---- weddings -------------------------------------------------------------------------------------

void drawBridalGown(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, accent = p.c.accent;
  switch (p.cut % 4) {
    case 0: {  // a strapless ball gown with a lace bodice and sparkles on its skirt
      const Gown g{Neck::Sweetheart, 0, Line::Ball, Hem::Scallop};
      const SkirtSize k = gown(p, g, main);
      // The sparkles may follow the whole gown because they start well below the bodice: scatter
      // begins 40 under the skirt's top and places its first row another 49 down, while the bodice
      // ends only 20 under that top.
      if (p.wantsSkirt())
        plainMarks(p, sparklesAt(scatter(r, k.top + 40, k.hem - 30, k.half * 0.8, 70), 9), withAlpha(accent, 0.9));
      if (p.wantsTop()) {
        laceEdge(p, {-r.chestHalf - 4, r.chestY - 20}, {r.chestHalf + 4, r.chestY - 20}, 7);
        plainMarks(p, dotsAt(scatter(r, r.chestY, r.waistY, clothHalf(r, r.waistY, 0), 26), 3.5),
                   withAlpha(p.c.ink, 0.25));
      }
      break;
    }
    case 1: {  // a mermaid gown with long lace sleeves
      const Gown g{Neck::Vee, 0.97, Line::Mermaid, Hem::Curve, 30};
      const SkirtSize k = gown(p, g, main);
      if (p.wantsSkirt()) {
        Path flounce;
        scallopTo(flounce, {-k.half + 30, k.hem - 70}, {k.half - 30, k.hem - 70}, 6, 10);
        p.seam(flounce, 2.5);
      }
      if (p.wantsTop()) {
        // The seed of 1 starts the lace dots on a row offset by half a step, so no dot falls on
        // the centre line next to the point of the V neck.
        plainMarks(p, dotsAt(scatter(r, r.shoulderY + 10, r.waistY, clothHalf(r, r.waistY, 0), 30, 1), 4),
                   withAlpha(p.c.ink, 0.22));
        p.trim(bandAcross(r, r.waistY - 4, r.waistY + 10, 8), pal::kSilver);
      }
      break;
    }
    case 2: {  // an off-the-shoulder A-line gown with a satin sash and a bow
      const Gown g{Neck::OffShoulder, 0, Line::ALine, Hem::Curve};
      gown(p, g, main);
      if (p.wantsTop()) {
        p.trim(bandAcross(r, r.waistY - 10, r.waistY + 14, 8), accent);
        sashBow(p, {r.waistHalf * 0.6, r.waistY + 2}, 26, accent);
      }
      break;
    }
    default: {  // a princess gown with puffed sleeves and a ruffled overskirt
      const Gown g{Neck::Square, -1, Line::Ball, Hem::Curve, 22};
      // The halves are called separately so that the overskirt goes between them: over the skirt,
      // but under the bodice, which hides its upper edge. The negative sleeve value asks
      // gownBodice() for puffs.
      const SkirtSize k = gownSkirt(p, g, main);
      if (p.wantsSkirt()) {
        p.body(skirt(r, k.top, (k.top + k.hem) / 2 + 40, k.half * 0.72, Hem::Scallop), lighter(main, 0.2));
        laceEdge(p, {-k.half + 20, k.hem - 24}, {k.half - 20, k.hem - 24}, 10);
      }
      gownBodice(p, g, main);
      if (p.wantsTop()) {
        Path pearls = pearlsAt(necklaceLine(r, 6, 8, -10), 5);
        plainMarks(p, pearls, mix(pal::kWhite, accent, 0.3));
      }
      break;
    }
  }
}

void drawBridesmaidGown(Pen& p) {
  const Anchors& r = p.r;
  // The accent colour plays no part here. Sashes, bows and bands are lighter or darker shades of
  // the gown itself, so any main colour gives a matching dress.
  const Argb main = p.c.main;
  switch (p.cut % 4) {
    case 0: {  // a sweetheart column with a sash tied at the side
      const Gown g{Neck::Sweetheart, 0, Line::Column, Hem::Curve};
      gown(p, g, main);
      if (p.wantsTop()) {
        const Argb sash = lighter(main, 0.4);
        p.trim(bandAcross(r, r.waistY - 8, r.waistY + 10, 8), sash);
        sashBow(p, {-r.waistHalf * 0.7, r.waistY + 1}, 24, sash);
      }
      break;
    }
    case 1: {  // a V neck with a ruched bodice and a bow
      const Gown g{Neck::Vee, 0, Line::ALine, Hem::Curve, 40};
      gown(p, g, main);
      if (p.wantsTop()) {
        Path ruche;
        for (int k = 0; k < 4; ++k) {
          // Four ruching lines, 22 apart from the chest down. Their ends are raised by 10 and the
          // control point lowered by 12, which leaves the middle of each curve about 1 below y.
          const double y = r.chestY + k * 22;
          ruche.moveTo(-clothHalf(r, y, 4), y - 10).quadTo(0, y + 12, clothHalf(r, y, 4), y - 10);
        }
        p.seam(ruche, 2.5);
        bowAt(p, {0, r.waistY + 4}, 26, lighter(main, 0.45));
      }
      break;
    }
    case 2: {  // off the shoulder with a flower at the waist
      const Gown g{Neck::OffShoulder, 0, Line::ALine, Hem::Wave};
      gown(p, g, main);
      if (p.wantsTop()) {
        blossomField(p, {{r.waistHalf * 0.5, r.waistY}}, 44, pal::kWhite, lighter(main, 0.2));
      }
      break;
    }
    default: {  // a halter neck and a tea-length skirt with a scalloped hem
      const Gown g{Neck::Halter, 0, Line::Tea, Hem::Scallop};
      gown(p, g, main);
      if (p.wantsTop()) p.trim(bandAcross(r, r.waistY - 8, r.waistY + 10, 8), darker(main, 0.15));
      break;
    }
  }
}

void drawFairyGown(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, accent = p.c.accent;
  const int cut = p.cut % 4;
  // Three tables and a few tests on the cut describe the four gowns. They are read with the same
  // index, so a row has to be changed in all of them together: the halter neck of cut 1, for
  // instance, goes with no sleeves and an A-line.
  static constexpr Line kLine[] = {Line::Ball, Line::ALine, Line::ALine, Line::Ball};
  static constexpr Neck kNeck[] = {Neck::Sweetheart, Neck::Halter, Neck::Round, Neck::Boat};
  static constexpr double kSleeve[] = {0, 0, -1, 0.97};
  const Gown g{kNeck[cut], kSleeve[cut], kLine[cut], Hem::Scallop, 26, cut == 3 ? 26.0 : 0.0};
  if (p.wantsSkirt()) {
    // A long underskirt of a deeper shade, and over it a skirt of pointed petals.
    const SkirtSize k = sizeOf(r, g.line);
    flat(*p.s, skirt(r, k.top, k.hem, k.half, g.hem), mix(main, accent, 0.38), p.c.ink, p.line);
    // Where the petals start to hang. Cut 1 measures from the knee, the others from the middle of
    // the skirt.
    const double over = cut == 1 ? r.kneeY() - 20 : (k.top + k.hem) / 2 + 40;
    p.body(petalOverskirt(r, k.top, over, k.half * (cut == 1 ? 0.62 : 0.8), cut % 2 ? 5 : 7), main);
    // The petals hang 44 below `over`, and the sparkles start 50 below it, so they fall on the
    // underskirt alone and stop 16 above the hem.
    plainMarks(p, sparklesAt(scatter(r, over + 50, k.hem - 16, k.half * 0.9, 60, cut), 8), withAlpha(pal::kWhite, 0.9));
    Path veins;
    for (int i = -2; i <= 2; ++i) veins.moveTo(i * 12, k.top + 30).lineTo(i * k.half * 0.16, over - 10);
    p.seam(veins, 2.5);
  }
  if (p.wantsTop()) {
    gownBodice(p, g, main);
    blossomField(p, {{0, cut == 0 ? r.chestY - 16 : r.waistY + 4}}, 40, accent, pal::kSunshine);
  }
}

void drawBeachGown(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, accent = p.c.accent;
  switch (p.cut % 4) {
    case 0: {  // a halter column with a slit and a flower at the waist
      const Gown g{Neck::Halter, 0, Line::Column, Hem::Curve};
      const SkirtSize k = gown(p, g, main);
      if (p.wantsSkirt()) {
        Path slit;
        slit.moveTo(r.hipHalf * 0.5, r.kneeY() - 60)
            .quadTo(r.hipHalf * 0.7, (r.kneeY() + k.hem) / 2, k.half * 0.7, k.hem + 4);
        lineMarks(p, slit, withAlpha(p.c.ink, 0.5), 4);
      }
      if (p.wantsTop()) blossomField(p, {{-r.waistHalf * 0.7, r.waistY + 2}}, 48, accent, pal::kSunshine);
      break;
    }
    case 1: {  // off the shoulder with a ruffle and a high-low hem
      const Gown g{Neck::OffShoulder, 0, Line::HighLow, Hem::Wave};
      gown(p, g, main);
      if (p.wantsTop()) {
        Path ruffle;
        // The ruffle lies over the gown's off-the-shoulder band. Its straight upper edge is drawn
        // to the right and the scallops back to the left, so the shape closes without crossing
        // itself.
        const double y = r.shoulderY + 12, w = r.shoulderHalf + 22;
        ruffle.moveTo(-w, y - 12).lineTo(w, y - 12);
        scallopTo(ruffle, {w, y + 16}, {-w, y + 16}, 9, 12);
        p.body(ruffle.close(), lighter(main, 0.1));
        p.trim(bandAcross(r, r.waistY - 6, r.waistY + 8, 8), accent);
      }
      break;
    }
    case 2: {  // thin straps, a crochet yoke and a tiered skirt
      const Gown g{Neck::Vee, 0, Line::ALine, Hem::Scallop, 34};
      const SkirtSize k = gown(p, g, main);
      if (p.wantsSkirt()) {
        Path tiers;
        for (double t : {0.33, 0.66}) {
          const double y = k.top + (k.hem - k.top) * t;
          // The tier lines have to end on the skirt's sides, so their half-width is worked out at
          // each height: body width to the hips plus the share t of the spread at the hem.
          const double w = clothHalf(r, std::min(y, r.hipY), 6) + (k.half - clothHalf(r, r.hipY, 6)) * t;
          tiers.moveTo(-w, y).quadTo(0, y + 14, w, y);
        }
        p.seam(tiers, 3);
      }
      if (p.wantsTop()) {
        Path rings;
        for (const Point& q : scatter(r, r.chestY - 10, r.waistY - 4, clothHalf(r, r.waistY, 0), 24))
          rings.circle(q.x, q.y, 7);
        lineMarks(p, rings, withAlpha(darker(main, 0.3), 0.6), 2.5);
      }
      break;
    }
    default: {  // tea length with flowing sleeves and a belt of flowers
      const Gown g{Neck::Round, 0.5, Line::Tea, Hem::Curve, 26, 22};
      gown(p, g, main);
      if (p.wantsTop())
        blossomField(p, {{-46, r.waistY + 2}, {0, r.waistY + 6}, {46, r.waistY + 2}}, 30, accent, pal::kSunshine);
      break;
    }
  }
}

void drawWeddingVeil(Pen& p) {
  const Anchors& r = p.r;
  const Crown h = crownOf(r);
  const int cut = p.cut % 4;
  // The length by cut: to the hips, to the ankles, just below the shoulders, or just below the
  // waist. The curves of both sides are laid out from this one height.
  const double bottom = cut == 0 ? r.hipY : cut == 1 ? r.ankleY() : cut == 2 ? r.shoulderY + 70 : r.waistY + 20;
  // The sheer cloth, falling behind the shoulders.
  std::vector<Path> cloth, hems;
  for (double side : {-1.0, 1.0}) {
    // How far the lower outer corner stands from the middle of the head. With a head radius of 108
    // it is about 197, and about 274 for the long veil, which spreads wider.
    const double out = h.rx * (cut == 1 ? 1.7 : 1.45) + (cut == 1 ? 90 : 40);
    // The hem is stored once more as an open line so that sheer() can outline it alone. Its
    // numbers repeat those in the cloth's outline below, and the two must stay equal or the line
    // will leave the edge.
    Path hem;
    hem.moveTo(h.x + side * out, bottom);
    // Running from the outer corner inwards means going left on one side and right on the other.
    // Multiplying the depth by `side` makes up for that, so the scallops point the same way on
    // both halves.
    if (cut == 3) scallopTo(hem, {h.x + side * out, bottom}, {h.x + side * h.rx * 1.0, bottom - 10}, 3, side * 8);
    else hem.quadTo(h.x + side * (h.rx * 1.2 + 20), bottom + 16, h.x + side * h.rx * 1.0, bottom - 10);
    hems.push_back(hem);
    Path v;
    // Each half starts near the crown, sweeps out and down to the corner, follows the hem inwards
    // and climbs back along the side of the head. That inner edge stays outside most of the head,
    // which leaves the face uncovered.
    v.moveTo(h.x + side * h.rx * 0.1, h.y - h.ry * 1.02);
    v.cubicTo(h.x + side * h.rx * 1.3, h.y - h.ry * 0.95, h.x + side * h.rx * 1.4, h.y + h.ry * 0.5, h.x + side * out,
              bottom);
    if (cut == 3) scallopTo(v, {h.x + side * out, bottom}, {h.x + side * h.rx * 1.0, bottom - 10}, 3, side * 8);
    else v.quadTo(h.x + side * (h.rx * 1.2 + 20), bottom + 16, h.x + side * h.rx * 1.0, bottom - 10);
    v.cubicTo(h.x + side * h.rx * 1.12, h.y + h.ry * 0.6, h.x + side * h.rx * 1.04, h.y - h.ry * 0.3,
              h.x + side * h.rx * 0.55, h.y - h.ry * 0.78);
    cloth.push_back(v.close());
  }
  // Tulle tinted a little cool, so that a white veil shows against a white gown or wall.
  sheer(p, cloth, hems, withAlpha(mix(p.c.main, 0xFFB8C6E6, 0.35), 0.62),
        withAlpha(mix(p.c.main, pal::kInk, 0.35), 0.6));
  // Moves the ellipse on which the headpieces sit up by a tenth of the head's height radius, so
  // that they rest on the hair. All three kinds use the same ellipse and move together.
  const double lift = -0.1;
  switch (cut) {
    case 0:
    case 3: {  // a tiara, a taller diadem for the lace-edged veil
      Path band;
      // The lower edge of the tiara runs along the head from left to right, and the loop below
      // returns from right to left over the peaks, closing it into one shape.
      arcTo(band, h.x, h.y + lift * h.ry, h.rx, h.ry, M_PI * 1.2, M_PI * 1.8, false);
      const double peak = cut == 3 ? 0.46 : 0.3;
      const Point top = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2);
      for (int k = 4; k >= -4; --k) {
        const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + k * 0.065 * M_PI);
        // Even steps give full peaks and odd ones 0.45 of that, all shrinking towards the sides.
        // In shares of the tallest peak the heights are 1 in the middle, then 0.375, 0.67, 0.225
        // and 0.33 going outwards.
        const double up = (k % 2 == 0 ? 1.0 : 0.45) * h.ry * peak * (1 - std::abs(k) / 6.0);
        band.lineTo(q.x, q.y - up);
      }
      band.close();
      p.trim(band, pal::kSilver);
      p.gem(top.x, top.y - h.ry * peak * 0.55, h.rx * 0.09, p.c.accent);
      break;
    }
    case 1: {  // a comb of pearls
      std::vector<Point> at;
      for (int k = -4; k <= 4; ++k)
        at.push_back(onEllipse(h.x, h.y + lift * h.ry, h.rx * 0.98, h.ry * 0.98, -M_PI / 2 + k * 0.08 * M_PI));
      plainMarks(p, pearlsAt(at, h.rx * 0.055), mix(0xFFFFF8F0, p.c.main, 0.3));
      break;
    }
    default: {  // white roses
      std::vector<Point> at;
      for (int k = -2; k <= 2; ++k)
        at.push_back(onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + k * 0.14 * M_PI));
      blossomField(p, at, h.rx * 0.26, pal::kWhite, mix(pal::kSunshine, p.c.main, 0.3));
      break;
    }
  }
}

void drawFlowerVeil(Pen& p) {
  const Anchors& r = p.r;
  const Crown h = crownOf(r);
  const int cut = p.cut % 4;
  // Shortest for cut 1, whose flowers sit in a cluster on one side, then to the waist for cut 3
  // and past the hips for the other two.
  const double bottom = cut == 1 ? r.shoulderY + 60 : cut == 3 ? r.waistY : r.hipY + 40;
  std::vector<Path> cloth, hems;
  for (double side : {-1.0, 1.0}) {
    hems.push_back(Path()
                       .moveTo(h.x + side * (h.rx * 1.5 + 30), bottom)
                       .quadTo(h.x + side * (h.rx * 1.25), bottom + 18, h.x + side * h.rx * 1.0, bottom - 6));
    Path v;
    v.moveTo(h.x + side * h.rx * 0.2, h.y - h.ry * 0.98);
    v.cubicTo(h.x + side * h.rx * 1.3, h.y - h.ry * 0.9, h.x + side * h.rx * 1.45, h.y + h.ry * 0.6,
              h.x + side * (h.rx * 1.5 + 30), bottom);
    v.quadTo(h.x + side * (h.rx * 1.25), bottom + 18, h.x + side * h.rx * 1.0, bottom - 6);
    v.cubicTo(h.x + side * h.rx * 1.12, h.y + h.ry * 0.5, h.x + side * h.rx * 1.0, h.y - h.ry * 0.4,
              h.x + side * h.rx * 0.6, h.y - h.ry * 0.76);
    cloth.push_back(v.close());
  }
  sheer(p, cloth, hems, withAlpha(mix(mix(pal::kWhite, p.c.main, 0.25), 0xFFB8C6E6, 0.3), 0.56),
        withAlpha(mix(p.c.main, pal::kInk, 0.3), 0.55));
  const double lift = -0.06;
  // Leaves along the wreath, then the flowers: big ones in the item's colour, small ones lighter.
  std::vector<Path> leaves;
  std::vector<Point> big, small;
  const int n = cut == 1 ? 4 : 7;
  // The part of the head the wreath covers, in units of pi, where 1.5 is the top. Normally it runs
  // from 1.14 to 1.86, evenly over the head; for cut 1 only from 1.08 to 1.38, which keeps it on
  // the left.
  const double from = cut == 1 ? 1.08 : 1.14, span = cut == 1 ? 0.3 : 0.72;
  for (int i = 0; i < n; ++i) {
    // Divides by n - 1 so that the first and last flowers land on both ends of the stretch.
    // Flowers at even places are big and the others small: 4 and 3 in a full wreath, 2 and 2 in
    // the cluster. Leaves turn to alternate sides.
    const double a = M_PI * (from + span * i / (n - 1));
    const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, a);
    leaves.push_back(teardrop(q.x, q.y, 7, 26, a + (i % 2 ? 1.0 : -1.0)));
    (i % 2 == 0 ? big : small).push_back(q);
  }
  plainMarks(p, joined(leaves), kLeaf);
  blossomField(p, big, h.rx * (cut == 2 ? 0.22 : 0.3), p.c.main, cut == 3 ? pal::kWhite : pal::kSunshine);
  blossomField(p, small, h.rx * 0.2, cut == 2 ? pal::kWhite : lighter(p.c.main, 0.45), pal::kSunshine);
}

// ---- stone age ------------------------------------------------------------------------------------

void drawCaveDress(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, marks = darker(main, 0.5);
  const int cut = p.cut % 4;
  const double hem = cut == 3 ? r.ankleY() - 30 : r.kneeY() + (cut == 2 ? 20 : -16),
               half = r.hipHalf + (cut == 3 ? 80 : 62), ease = 8;
  // Skirt and top are built separately but meet here. When both are wanted the top reaches 24
  // below this line, over the skirt's upper edge.
  const double y0 = r.waistY;              // where the skirt part begins
  const double slant = cut == 2 ? 70 : 0;  // the hem rises to the viewer's right
  // Places for the hide's markings, gathered from the skirt and the top and painted once after
  // both. Painted with each half, the skirt's marks near the waist would vanish under the top.
  std::vector<Point> markAt;
  if (p.wantsSkirt()) {
    Path s;
    s.moveTo(-clothHalf(r, y0, ease), y0).lineTo(clothHalf(r, y0, ease), y0);
    s.cubicTo(clothHalf(r, r.hipY, ease) + 4, std::max(y0, r.hipY), half, (r.hipY + hem) / 2, half, hem - slant);
    // A ragged edge, cut with a flint.
    constexpr int kTeeth = 7;
    for (int i = 1; i <= kTeeth; ++i) {
      // The teeth run from right to left. Each has its tip in the middle of its stretch, 36 below
      // the hem for odd ones and 24 for even ones, so the edge looks torn. With `half` at 140 a
      // tooth is 40 wide. The slant fades with t: the right end is raised in full and the left not
      // at all.
      const double t = double(i) / kTeeth;
      const double x = half - 2 * half * t, y = hem - slant * (1 - t);
      s.lineTo(x + half / kTeeth, y + 24 + (i % 2) * 12).lineTo(x, y);
    }
    s.cubicTo(-half, (r.hipY + hem) / 2, -clothHalf(r, r.hipY, ease) - 4, std::max(y0, r.hipY), -clothHalf(r, y0, ease),
              y0);
    p.body(s.close(), main);
    markAt = scatter(r, y0 + 6, hem - 40, half * 0.8, 56, cut);
  }
  if (p.wantsTop()) {
    const double bottom = p.wantsSkirt() ? y0 + 24 : r.waistY + 20;
    {
      Path t;
      // Odd cuts are tubes with a level edge; even ones run from the shoulder on the negative side
      // down to below the other arm. The last corner, written further down, has to match whichever
      // start was chosen, or the edge under the arm would have a step.
      if (cut % 2) {  // a tube held up by thongs
        t.moveTo(-clothHalf(r, r.chestY - 26, ease), r.chestY - 26)
            .lineTo(clothHalf(r, r.chestY - 26, ease), r.chestY - 26);
      } else {  // over one shoulder
        t.moveTo(-r.shoulderHalf * 0.8, r.shoulderY - 6).lineTo(-r.shoulderHalf * 0.3, r.shoulderY - 8);
        t.lineTo(clothHalf(r, r.chestY - 6, ease), r.chestY - 6);
      }
      t.lineTo(clothHalf(r, r.waistY, ease), r.waistY).lineTo(clothHalf(r, bottom, ease), bottom);
      t.lineTo(-clothHalf(r, bottom, ease), bottom).lineTo(-clothHalf(r, r.waistY, ease), r.waistY);
      t.lineTo(-clothHalf(r, r.chestY, ease), cut % 2 ? r.chestY - 26 : r.chestY);
      p.body(t.close(), main);
      if (cut % 2) straps(p, 0xFF8A5A3A);
    }
    for (const Point& q : scatter(r, r.chestY - 14, r.waistY - 6, clothHalf(r, r.waistY, 0), 48, cut + 1))
      markAt.push_back(q);
  }
  // The hide's markings: a tiger's stripes, or a leopard's rosettes.
  if (cut == 2) {
    Path stripes;
    for (const Point& q : markAt) stripes.moveTo(q.x - 14, q.y - 10).quadTo(q.x, q.y + 2, q.x + 12, q.y - 14);
    lineMarks(p, stripes, marks, 7);
  } else {
    Path blots;
    // The blots are stroked and not filled, so each becomes a ring with the hide's colour in its
    // middle.
    for (const Point& q : markAt) blots.ellipse(q.x, q.y, 11, 8);
    lineMarks(p, blots, marks, 5);
  }
  // Bones, fur and rope come after the markings, which would otherwise be printed across them.
  if (p.wantsTop()) {
    switch (cut) {
      case 0: p.trim(boneShape({-r.shoulderHalf * 0.55, r.shoulderY - 4}, 70, 22, 0.4), kBone); break;
      case 1:  // fur along the top and a rope belt with its knot
        p.trim(fluff({-clothHalf(r, r.chestY - 26, ease) - 4, r.chestY - 26},
                     {clothHalf(r, r.chestY - 26, ease) + 4, r.chestY - 26}, 26),
               lighter(main, 0.55));
        if (p.wantsSkirt()) {
          Path rope;
          rope.moveTo(-clothHalf(r, r.waistY, ease), r.waistY)
              .quadTo(0, r.waistY + 10, clothHalf(r, r.waistY, ease), r.waistY);
          rope.moveTo(r.waistHalf * 0.4, r.waistY + 4).lineTo(r.waistHalf * 0.3, r.waistY + 70);
          lineMarks(p, rope, darker(0xFFB08A50, 0.3), 10);
          lineMarks(p, rope, 0xFFB08A50, 6);
        }
        break;
      case 3:
        if (p.wantsSkirt()) p.trim(boneShape({0, y0 + 6}, 2 * clothHalf(r, y0, ease) + 20, 24, 0), kBone);
        break;
      default: break;
    }
  }
}

void drawBoneNecklace(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main;
  switch (p.cut % 4) {
    case 0: {  // a big bone on a cord, a bead each side
      cord(p, 44, darker(main, 0.2), 4);
      p.trim(boneShape({0, r.shoulderY + 44}, 64, 20, 0), kBone);
      p.trim(dotsAt({{-40, r.shoulderY + 30}, {40, r.shoulderY + 30}}, 8), main);
      break;
    }
    case 1: {  // a row of teeth
      cord(p, 40, 0xFF8A5A3A, 4);
      Path teeth;
      const auto line = necklaceLine(r, 40, 8);
      // The line has 9 points. The teeth take the middle five, 2 to 6, and the beads points 1 and
      // 7, leaving bare cord at both ends.
      for (std::size_t i = 2; i + 2 < line.size(); ++i) {
        const Point q = line[i];
        teeth.moveTo(q.x - 7, q.y)
            .quadTo(q.x - 4, q.y + 22, q.x + 1, q.y + 30)
            .quadTo(q.x + 5, q.y + 16, q.x + 7, q.y)
            .close();
      }
      p.trim(teeth, kBone);
      p.trim(dotsAt({line[1], line[line.size() - 2]}, 7), main);
      break;
    }
    case 2: {  // a round stone with a hole, between two little bones
      cord(p, 48, 0xFF6A4A2A, 4);
      Path stone;
      stone.circle(0, r.shoulderY + 52, 22);
      // A second circle on the same centre in the same path: with the even-odd fill it cuts the
      // hole out of the stone, so that the cord and the cloth show through.
      stone.circle(0, r.shoulderY + 52, 7);
      p.body(stone, main);
      p.trim(joined({boneShape({-38, r.shoulderY + 36}, 34, 12, 0.5), boneShape({38, r.shoulderY + 36}, 34, 12, -0.5)}),
             kBone);
      break;
    }
    default: {  // beads and little bones in turn
      cord(p, 46, 0xFF8A5A3A, 3);
      const auto line = necklaceLine(r, 46, 8);
      std::vector<Path> bones;
      std::vector<Point> beads;
      // Points 1 to 7 are used in turn, giving four upright bones at the odd ones and three beads
      // between them.
      for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        if (i % 2) bones.push_back(boneShape(line[i], 30, 11, M_PI / 2));
        else beads.push_back(line[i]);
      }
      p.trim(joined(bones), kBone);
      p.trim(dotsAt(beads, 8), main);
      break;
    }
  }
}

void drawBoneEarrings(Pen& p) {
  const Anchors& r = p.r;
  const double s = earScale(r);
  // Both ears are collected into two paths, one per colour, so that a pair costs two parts at
  // most. A bone earring leaves `colour` empty and a stone ring leaves `bone` empty, which is why
  // each is checked before it is painted.
  Path bone, colour;
  for (const Point& e : {r.earLeft, r.earRight}) {
    switch (p.cut % 4) {
      case 0: addTo(bone, boneShape({e.x, e.y + 18 * s}, 30 * s, 11 * s, M_PI / 2)); break;
      case 1:  // a fang on a bead
        bone.moveTo(e.x - 6 * s, e.y + 6 * s)
            .quadTo(e.x - 3 * s, e.y + 26 * s, e.x + 2 * s, e.y + 34 * s)
            .quadTo(e.x + 6 * s, e.y + 18 * s, e.x + 6 * s, e.y + 6 * s)
            .close();
        colour.circle(e.x, e.y, 5 * s);
        break;
      case 2:  // a ring of polished stone
        colour.circle(e.x, e.y + 14 * s, 14 * s);
        colour.circle(e.x, e.y + 14 * s, 7 * s);
        break;
      default:  // a feather
        addTo(colour, teardrop(e.x, e.y, 6 * s, 40 * s, M_PI / 2 + 0.15));
        bone.circle(e.x, e.y, 5 * s);
        break;
    }
  }
  if (!colour.empty()) p.trim(colour, p.c.main);
  if (!bone.empty()) p.trim(bone, kBone);
}

void drawFurWraps(Pen& p) {
  const int cut = p.cut % 4;
  // The share of the leg left bare above the wrap, so 0.86 is an ankle wrap and 0.58 the tallest.
  const double reach = cut == 3 ? 0.86 : cut == 1 ? 0.58 : 0.7;
  const Argb fur = lighter(p.c.main, 0.45);
  Path cords, spotsPath;
  for (const FootSide& s : feet(p.r)) {
    silhouette(*p.s, {shaft(s, reach, 11), shoeShape(s, 12, 12, 6)}, p.c.main, p.c.ink, p.line / 2, false);
    const Point t = alongLeg(s.leg, reach);
    const double rad = legRadiusAt(s.leg, reach) + 17;
    p.trim(fluff({t.x - rad, t.y + 4}, {t.x + rad, t.y + 4}, 28), fur);
    // Thongs wound round the leg.
    for (double u = reach + 0.06; u < 0.98; u += 0.08) {
      // Each thong slants, its left end at u and its right end 0.05 of the leg lower. They are
      // 0.08 apart, so the height of the wrap decides how many there are: three when it starts at
      // 0.7, one when it starts at 0.86.
      const Point a = alongLeg(s.leg, u), b = alongLeg(s.leg, u + 0.05);
      const double w = legRadiusAt(s.leg, u) + 12;
      cords.moveTo(a.x - w, a.y).lineTo(b.x + w, b.y);
    }
    if (cut == 2)
      for (double u : {0.78, 0.9}) {
        const Point q = alongLeg(s.leg, u);
        spotsPath.ellipse(q.x + s.out * 6, q.y, 8, 6);
      }
  }
  // The cords of both legs are painted together after the loop, over the shafts they were measured
  // from.
  lineMarks(p, cords, 0xFF6A4A2A, 5);
  if (!spotsPath.empty()) plainMarks(p, spotsPath, darker(p.c.main, 0.45));
}

// ---- the Indian bride -----------------------------------------------------------------------------

void drawWeddingSari(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, gold = p.c.accent;
  // Cut 1 is a wide lehenga; the others keep close to the feet. Borders, bands and dots are all
  // measured from `half`.
  const double top = r.waistY + 4, hem = r.ankleY() + 14, half = feetSpan(r) + (cut == 1 ? 130 : 46);
  // The blouse, gold or the sari's own colour, to the elbow.
  p.merged(withSleeves({bodice(r, {r.waistY + 10, 0, 6, 0, Neck::Round, 24})}, r, 0.5, 5),
           cut % 2 ? gold : darker(main, 0.12));
  // The skirt, pleated at the front, with a wide gold border and gold dots.
  p.body(skirt(r, top, hem, half, Hem::Straight), main);
  Path pleats;
  for (int i = -2; i <= 2; ++i) pleats.moveTo(i * 10, top + 60).lineTo(i * 20, hem - 30);
  p.seam(pleats, 3);
  // The border's height. The dots stop 10 above it, since they are the same gold and would melt
  // into it.
  const double border = cut == 2 ? 56 : 36;
  std::vector<Path> bands = {
      bandAcross(r, hem - border, hem, 0, half - clothHalf(r, hem - border, 0) - 4, half - clothHalf(r, hem, 0))};
  if (cut == 1) {  // a lehenga's bands of gold
    const double y = (top + hem) / 2;
    // The half-widths of the skirt at the upper and lower edge of the middle band, worked out from
    // the spread between the hips and the hem. Two values are needed because the sides slant; with
    // one, the band's ends would stand off the skirt's outline.
    const double w0 = clothHalf(r, r.hipY, 6) + (half - clothHalf(r, r.hipY, 6)) * (y - 20 - top) / (hem - top);
    const double w1 = clothHalf(r, r.hipY, 6) + (half - clothHalf(r, r.hipY, 6)) * (y + 4 - top) / (hem - top);
    Path mid;
    mid.moveTo(-w0, y - 20).lineTo(w0, y - 20).lineTo(w1, y + 4).lineTo(-w1, y + 4).close();
    bands.push_back(mid);
  }
  p.trim(joined(bands), gold);
  std::vector<Point> buttis = scatter(r, top + 50, hem - border - 10, half * 0.85, 52, cut);
  if (cut == 2) {
    std::vector<Path> paisleys;
    for (const Point& q : buttis) paisleys.push_back(teardrop(q.x, q.y, 8, 22, -M_PI / 3));
    plainMarks(p, joined(paisleys), gold);
  } else {
    plainMarks(p, dotsAt(buttis, 5), gold);
  }
  // The pallu: across the body from the right hip up over the left shoulder, edged in gold, and
  // hanging behind the shoulder.
  const double sx = -r.shoulderHalf;
  const Argb palluColour = cut == 3 ? mix(gold, main, 0.35) : lighter(main, 0.08);
  // The hanging end is painted before the part that crosses the body, so it appears to come from
  // behind the shoulder. The two shapes share the corners at the shoulder and below the chest,
  // which leaves no gap; move such a corner in both, and in the gold edge as well.
  Path drape;
  drape.moveTo(sx - 14, r.shoulderY + 26)
      .lineTo(sx - 40, r.waistY + 90)
      .lineTo(sx + 6, r.waistY + 100)
      .lineTo(sx + 30, r.chestY + 40);
  p.body(drape.close(), darker(palluColour, 0.1));
  Path pallu;
  pallu.moveTo(clothHalf(r, top, 10), top + 6).lineTo(clothHalf(r, top + 70, 12), top + 70);
  pallu.lineTo(sx + 30, r.chestY + 40).lineTo(sx - 14, r.shoulderY + 26).lineTo(sx + 40, r.shoulderY + 4);
  pallu.lineTo(clothHalf(r, r.chestY, 6) - 18, r.chestY - 6);
  p.body(pallu.close(), palluColour);
  Path edge;
  edge.moveTo(clothHalf(r, top + 70, 12), top + 70).lineTo(sx + 30, r.chestY + 40).lineTo(sx - 14, r.shoulderY + 26);
  edge.moveTo(sx - 40, r.waistY + 90).lineTo(sx + 6, r.waistY + 100);
  // Two strokes along the same edge: 18 wide in dark gold, then 13 in the bright one, leaving a
  // rim of 2.5 on each side.
  lineMarks(p, edge, darker(gold, 0.35), 18);
  lineMarks(p, edge, gold, 13);
  plainMarks(p,
             dotsAt({{sx + 40, r.chestY + 6}, {0, r.chestY + 10}, {clothHalf(r, r.chestY, 6) - 50, r.waistY + 10}}, 6),
             gold);
}

void drawBridalCollar(Pen& p) {
  const Anchors& r = p.r;
  const Argb gold = pal::kGold, gem = p.c.main;
  const int cut = p.cut % 4;
  // The collar: a crescent of gold following the neckline, set with stones, pearls hanging below.
  auto collarAt = [&](double depth, double w, double widen) {
    // Two necklace curves enclose the crescent. The outer one is deeper by `w` and also a little
    // wider, so the collar keeps some breadth towards its ends, where both curves have no dip.
    const auto outer = necklaceLine(r, depth + w, 10, widen + w * 0.4), inner = necklaceLine(r, depth, 10, widen);
    Path c;
    smoothOpen(c, inner);
    // The outer curve is reversed and joined on to the inner one, so the outline goes round the
    // crescent. In its original order the two ends would be linked crosswise and the shape would
    // twist.
    std::vector<Point> back(outer.rbegin(), outer.rend());
    smoothOpen(c, back, true);
    c.close();
    p.body(c, gold);
    std::vector<Point> stones, drops;
    // Seven points halfway between the two edges, of which the inner five carry stones. Their
    // radius is 0.32 of the collar's width, so a collar 30 wide gets stones of 9.6 that stay
    // within the gold. The pearls hang 9 below the outer edge, seven of them.
    const auto mid = necklaceLine(r, depth + w / 2, 6, widen + w * 0.2);
    for (std::size_t i = 1; i + 1 < mid.size(); ++i) stones.push_back(mid[i]);
    for (std::size_t i = 2; i + 2 < outer.size(); ++i) drops.push_back({outer[i].x, outer[i].y + 9});
    gemsAt(p, stones, w * 0.32, gem);
    plainMarks(p, pearlsAt(drops, 5), 0xFFFFF8F0);
  };
  switch (cut) {
    case 0: collarAt(4, 30, -8); break;
    case 1: {  // a long layered chain with a big pendant
      // Each chain hangs 20 lower than the one before and is a little wider too, so the three
      // don't run together at the neck. The pendant is painted after them and covers the lowest
      // point of the longest.
      for (double d : {56.0, 76.0, 96.0}) {
        Path c;
        smoothOpen(c, necklaceLine(r, d, 8, d / 6));
        lineMarks(p, c, darker(gold, 0.35), 7);
        lineMarks(p, c, gold, 4);
      }
      Path pendant;
      pendant.ellipse(0, r.shoulderY + 112, 24, 30);
      p.body(pendant, gold);
      gemsAt(p, {{0, r.shoulderY + 112}}, 14, gem);
      break;
    }
    case 2: {  // a wide crescent with a pendant at its heart
      collarAt(10, 44, 0);
      Path pendant;
      pendant.moveTo(0, r.shoulderY + 50)
          .quadTo(26, r.shoulderY + 80, 0, r.shoulderY + 108)
          .quadTo(-26, r.shoulderY + 80, 0, r.shoulderY + 50);
      p.body(pendant.close(), gold);
      gemsAt(p, {{0, r.shoulderY + 80}}, 12, gem);
      break;
    }
    default: {  // a choker and a long chain
      collarAt(-2, 22, -14);
      Path c;
      smoothOpen(c, necklaceLine(r, 84, 8, 14));
      lineMarks(p, c, darker(gold, 0.35), 7);
      lineMarks(p, c, gold, 4);
      gemsAt(p, {{0, r.shoulderY + 84}}, 16, gem);
      break;
    }
  }
}

void drawTikka(Pen& p) {
  const Anchors& r = p.r;
  const Crown h = crownOf(r);
  const Argb gold = pal::kGold;
  const int cut = p.cut % 4;
  // From the parting, down the middle of the head to a jewel over the forehead.
  const double jewelY = r.face.y - h.ry * 0.1;
  Path chain;
  chain.moveTo(h.x, h.y - h.ry * 0.96).lineTo(h.x, jewelY - 14);
  if (cut == 1)  // a matha patti: chains along the hairline to both sides
    for (double side : {-1.0, 1.0})
      arcTo(chain, h.x, h.y - h.ry * 0.02, h.rx * 0.86, h.ry * 0.78, -M_PI / 2, -M_PI / 2 + side * 0.95, false);
  lineMarks(p, chain, darker(gold, 0.35), 6);
  lineMarks(p, chain, gold, 3.5);
  switch (cut) {
    case 2: {  // a crescent
      Path moon;
      // The outer arc goes round the lower side and the inner one comes back nearer the middle,
      // which leaves a crescent open at the top. The stone sits in the opening.
      arcTo(moon, h.x, jewelY, 20, 20, M_PI * 0.1, M_PI * 0.9, false);
      arcTo(moon, h.x, jewelY + 4, 12, 10, M_PI * 0.85, M_PI * 0.15, true);
      p.trim(moon.close(), gold);
      gemsAt(p, {{h.x, jewelY - 6}}, 9, p.c.main);
      break;
    }
    default: {
      Path disc;
      disc.circle(h.x, jewelY, 15);
      p.trim(disc, gold);
      gemsAt(p, {{h.x, jewelY}}, 9, p.c.main);
      plainMarks(p, pearlsAt({{h.x, jewelY + 22}}, 6), 0xFFFFF8F0);
      break;
    }
  }
  if (cut == 1) {
    // The stones lie on the ellipse of the side chains, at 0.45 and at 0.95 from the parting, the
    // latter being where the chains end. The ellipse's numbers have to match those of the chains
    // above.
    std::vector<Point> beads;
    for (double side : {-1.0, 1.0})
      for (double a : {0.45, 0.95})
        beads.push_back(onEllipse(h.x, h.y - h.ry * 0.02, h.rx * 0.86, h.ry * 0.78, -M_PI / 2 + side * a));
    gemsAt(p, beads, 7, p.c.main);
  }
  if (cut == 3) {  // a passa: a fan of gold chains at the side of the head
    const Point at = h.at(-0.92, -0.42);
    Path fan;
    fan.moveTo(at.x, at.y);
    arcTo(fan, at.x, at.y, 40, 40, M_PI * 0.45, M_PI * 1.0, true);
    p.trim(fan.close(), gold);
    Path lines;
    for (int k = 1; k < 4; ++k) {
      // Three spokes divide the fan into four equal parts. They stop at 38, inside its rim of 40.
      const Point e = onEllipse(at.x, at.y, 38, 38, M_PI * (0.45 + 0.55 * k / 4));
      lines.moveTo(at.x, at.y).lineTo(e.x, e.y);
    }
    p.seam(lines, 2.5);
    gemsAt(p, {{at.x, at.y}}, 9, p.c.main);
  }
}

void drawJhumka(Pen& p) {
  const Anchors& r = p.r;
  const double s = earScale(r);
  const Argb gold = pal::kGold;
  const int cut = p.cut % 4;
  Path metal;
  std::vector<Point> studs, drops;
  for (const Point& e : {r.earLeft, r.earRight}) {
    studs.push_back(e);
    // Adds one bell to the metal and three pearls under it. `y` is expected already scaled and `w`
    // is not: it is multiplied by the ear's scale in here.
    auto bell = [&](double y, double w) {
      metal.moveTo(e.x - w * s, y + 18 * s)
          .quadTo(e.x - w * s, y, e.x, y - 2 * s)
          .quadTo(e.x + w * s, y, e.x + w * s, y + 18 * s)
          .close();
      for (int k = -1; k <= 1; ++k) drops.push_back({e.x + k * w * 0.65 * s, y + 22 * s});
    };
    // The two bells of cut 3 are stacked without overlapping: the upper one ends 24 below the ear,
    // in scaled units, and the lower begins at the same height. As both are in one path, an
    // overlap would be cut out as a hole.
    switch (cut) {
      case 2: {  // a chandbali: a crescent with pearls round it
        arcTo(metal, e.x, e.y + 18 * s, 18 * s, 16 * s, M_PI * 0.05, M_PI * 0.95, false);
        arcTo(metal, e.x, e.y + 14 * s, 10 * s, 8 * s, M_PI * 0.9, M_PI * 0.1, true);
        metal.close();
        for (int k = 0; k < 5; ++k) {
          const Point q = onEllipse(e.x, e.y + 18 * s, 21 * s, 20 * s, M_PI * (0.1 + 0.2 * k));
          drops.push_back(q);
        }
        break;
      }
      case 3: bell(e.y + 6 * s, 10), bell(e.y + 26 * s, 15); break;
      default: bell(e.y + 10 * s, 14); break;
    }
  }
  if (cut == 1) {  // a chain from each earring up into the hair
    Path chains;
    for (const Point& e : {r.earLeft, r.earRight})
      chains.moveTo(e.x, e.y).quadTo(e.x + (e.x < r.head.x + r.head.w / 2 ? -20 : 20), e.y - 40 * s, e.x, e.y - 80 * s);
    lineMarks(p, chains, gold, 3);
  }
  // The stones come last because each sits on the ear itself, over the upper end of the metal and
  // over the chain of cut 1.
  p.trim(metal, gold);
  plainMarks(p, pearlsAt(drops, 3.5 * s), 0xFFFFF8F0);
  gemsAt(p, studs, 7 * s, p.c.main);
}

// ---- the Chinese bride ----------------------------------------------------------------------------

void drawQipao(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main;
  // The trim's colour, whatever the name says: the accent, unless it is too close to the cloth to
  // be seen on it, in which case a red is used.
  const Argb gold = colourDistance(main, p.c.accent) > 60 ? p.c.accent : 0xFFC8203A;
  const double hem = cut == 3 ? r.kneeY() + 110 : r.ankleY() + 12, flare = cut == 3 ? 70 : 26;
  // Places for embroidery, collected by whichever pieces are drawn and filled in at the end in one
  // style for each cut. This keeps the pattern above every panel and border.
  std::vector<Point> motifs;
  if (cut == 2) {
    // A bride's two pieces: a pleated skirt to the floor and an embroidered jacket with wide sleeves.
    if (p.wantsSkirt()) {
      const double top = r.waistY - 6, half = feetSpan(r) + 60;
      p.body(skirt(r, top, hem, half, Hem::Straight), main);
      Path panelPath;
      panelPath.polygon({{-30, r.hipY + 20}, {30, r.hipY + 20}, {46, hem - 30}, {-46, hem - 30}});
      p.trim(panelPath, lighter(main, 0.08));
      p.trim(bandAcross(r, hem - 30, hem, 0, half - clothHalf(r, hem - 30, 0) - 4, half - clothHalf(r, hem, 0)), gold);
      for (double y : {r.hipY + 90, r.hipY + 220}) motifs.push_back({0, y});
    }
    if (p.wantsTop()) {
      const double jh = r.hipY + 40;
      p.merged(withSleeves({bodice(r, {jh, 0, 12, 20, Neck::High, 0, Hem::Straight})}, r, 0.92, 10, 34), main);
      // The band repeats the jacket's ease of 12 and its flare of 20, which is how it ends level
      // with the jacket's sides.
      p.trim(bandAcross(r, jh - 22, jh, 12, 20, 20), gold);
      for (const Point& q : {Point{-r.chestHalf * 0.55, r.chestY + 20}, Point{r.chestHalf * 0.55, r.chestY + 20},
                             Point{0, r.waistY + 20}})
        motifs.push_back(q);
    }
  } else {
    // In one piece, the dress is simply a long bodice: with a skirt wanted it runs to the hem and
    // takes the flare, otherwise it stops 30 below the waist without any.
    const double bottom = p.wantsSkirt() ? hem : r.waistY + 30;
    std::vector<Path> body = {bodice(r, {bottom, 0, 7, p.wantsSkirt() ? flare : 0, Neck::High, 0, Hem::Straight})};
    static constexpr double kSleeve[] = {0.22, 0.97, 0, 0.5};
    if (p.wantsTop()) body = withSleeves(body, r, kSleeve[cut], 5);
    p.merged(body, main);
    if (p.wantsSkirt()) {  // the slit up the side, piped in gold
      Path slit;
      slit.moveTo(clothHalf(r, r.kneeY() - 40, 7) + flare * 0.3, r.kneeY() - 40)
          .lineTo(clothHalf(r, bottom, 7) + flare - 6, bottom - 4);
      lineMarks(p, slit, gold, 5);
      for (const Point& q : {Point{-r.hipHalf * 0.4, r.hipY + 60}, Point{r.hipHalf * 0.3, r.kneeY() + 10},
                             Point{-r.hipHalf * 0.2, bottom - 120}})
        motifs.push_back(q);
    }
    if (p.wantsTop()) {
      // Only the long sleeves get a cuff; the other lengths in the table are 0.22, 0.5 and none.
      if (kSleeve[cut] > 0.9) cuffs(p, kSleeve[cut], 7, gold);
      // The curved front flap from the collar to the underarm, with its frog buttons.
      Path flap;
      flap.moveTo(0, r.shoulderY + 2)
          .quadTo(-r.chestHalf * 0.7, r.shoulderY + 14, -clothHalf(r, r.chestY - 4, 7) + 4, r.chestY - 4);
      lineMarks(p, flap, gold, 6);
      Path frogs;
      for (const Point& q : {Point{-r.chestHalf * 0.3, r.shoulderY + 12}, Point{-r.chestHalf * 0.7, r.shoulderY + 24},
                             Point{-clothHalf(r, r.chestY - 4, 7) + 12, r.chestY + 10}})
        frogs.moveTo(q.x - 12, q.y).lineTo(q.x + 12, q.y);
      lineMarks(p, frogs, gold, 6);
      motifs.push_back({r.chestHalf * 0.4, r.chestY + 30});
    }
  }
  if (p.wantsTop()) {
    Path collarBand;
    collarBand.roundRect(-r.neckHalf - 5, r.shoulderY - 22, 2 * r.neckHalf + 10, 24, 8);
    p.trim(collarBand, gold);
  }
  // Gold peonies, cloud swirls or double rings, as the cut has them.
  switch (cut) {
    case 1: {
      Path clouds;
      for (const Point& q : motifs) {
        // A swirl is two arches side by side and a small curl beneath. The second and third arcs
        // continue the first, so each cloud is drawn as one line.
        arcTo(clouds, q.x - 12, q.y, 12, 12, M_PI, 2 * M_PI, false);
        arcTo(clouds, q.x + 12, q.y, 12, 12, M_PI, 2 * M_PI, true);
        arcTo(clouds, q.x + 6, q.y + 4, 6, 6, 0, M_PI, true);
      }
      lineMarks(p, clouds, gold, 4.5);
      break;
    }
    case 3: {
      Path rings;
      for (const Point& q : motifs) rings.circle(q.x, q.y, 18).circle(q.x, q.y, 9);
      lineMarks(p, rings, gold, 4);
      break;
    }
    default: blossomField(p, motifs, 36, gold, darker(main, 0.2)); break;
  }
}

void drawPhoenixCrown(Pen& p) {
  const Anchors& r = p.r;
  const Crown h = crownOf(r);
  const int cut = p.cut % 4;
  // Here gold is the item's main colour, and the second colour falls back to red when the accent
  // is too close to it.
  const Argb gold = p.c.main, red = colourDistance(p.c.main, p.c.accent) > 60 ? p.c.accent : 0xFFC8203A;
  const double lift = -0.1;
  // The gold band over the head.
  Path band;
  // The band lies between two arcs 16 apart. The inner one runs back in the opposite direction, so
  // that the outline closes along its short ends.
  arcTo(band, h.x, h.y + lift * h.ry, h.rx, h.ry, M_PI * 1.12, M_PI * 1.88, false);
  arcTo(band, h.x, h.y + lift * h.ry, h.rx - 16, h.ry - 16, M_PI * 1.88, M_PI * 1.12, true);
  p.body(band.close(), gold);
  const Point top = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2);
  // Strings of beads at both sides of the head, well clear of the face.
  Path strings;
  std::vector<Point> beads;
  for (double side : {-1.0, 1.0}) {
    const Point from = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + side * M_PI * 0.37);
    for (int k = 0; k < (cut == 1 ? 2 : 3); ++k) {
      // Each further string hangs 12 more to the outside and 22 lower: the lengths are 60, 82 and
      // 104, with 30 more for the tall crown. Moving outwards is what keeps them off the face, so
      // additional strings should follow the same rule.
      const double x = from.x + side * (6 + k * 12), len = 60 + k * 22 + (cut == 3 ? 30 : 0);
      strings.moveTo(x, from.y).lineTo(x + side * 6, from.y + len);
      beads.push_back({x + side * 6, from.y + len + 6});
    }
  }
  lineMarks(p, strings, gold, 3);
  plainMarks(p, pearlsAt(beads, 7), red);
  switch (cut) {
    case 0: {  // a phoenix rising over the crown, its tail feathers fanned
      std::vector<Path> tail;
      // Five feathers, fanned 0.42 radians apart round the upright one. The middle one is 70 long
      // and each step outwards takes off 8.
      for (int k = -2; k <= 2; ++k)
        tail.push_back(teardrop(top.x + k * 9, top.y - 6, 12, 70 - std::abs(k) * 8, -M_PI / 2 + k * 0.42));
      p.trim(joined(tail), gold);
      gemsAt(p, {{top.x, top.y - 26}, {top.x - 30, top.y - 34}, {top.x + 30, top.y - 34}}, 8, red);
      break;
    }
    case 1: {  // three red pompoms on gold leaves
      std::vector<Path> leaves;
      std::vector<Point> poms;
      for (int k = -1; k <= 1; ++k) {
        const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + k * 0.42);
        leaves.push_back(teardrop(q.x, q.y, 10, 36, -M_PI / 2 + k * 0.7 + 0.5));
        poms.push_back({q.x, q.y - 18});
      }
      p.trim(joined(leaves), gold);
      Path pomPath = dotsAt(poms, 18);
      p.body(pomPath, red);
      break;
    }
    case 2: {  // peonies on one side with gold sticks
      Path sticks;
      const Point at = h.at(0.45, -0.85);
      sticks.moveTo(at.x - 50, at.y + 20)
          .lineTo(at.x + 40, at.y - 40)
          .moveTo(at.x - 40, at.y - 30)
          .lineTo(at.x + 50, at.y + 14);
      lineMarks(p, sticks, darker(gold, 0.35), 9);
      lineMarks(p, sticks, gold, 5);
      blossomField(p, {at, {at.x - 34, at.y + 8}, {at.x + 26, at.y + 20}}, 40, red, gold);
      break;
    }
    default: {  // a tall crown of gold flowers
      std::vector<Point> at;
      // The flowers stand 14 off the head, and the middle ones are raised further: by 20 at the
      // top, 10 beside it and 0 at the ends. That gives the crown its peak.
      for (int k = -2; k <= 2; ++k)
        at.push_back(
            onEllipse(h.x, h.y + lift * h.ry, h.rx + 14, h.ry + 14 + (2 - std::abs(k)) * 10, -M_PI / 2 + k * 0.3));
      blossomField(p, at, 30, gold, red);
      break;
    }
  }
}

void drawTasselEarrings(Pen& p) {
  const Anchors& r = p.r;
  const double s = earScale(r);
  const int cut = p.cut % 4;
  const double len = cut == 1 ? 52 : 34;
  Path knots, tassels, jade;
  for (const Point& e : {r.earLeft, r.earRight}) {
    knots.circle(e.x, e.y, 6 * s);
    const double y = e.y + (cut == 2 ? 22 : 8) * s;
    if (cut == 2) jade.circle(e.x, e.y + 14 * s, 7 * s);
    for (int k = 0; k < (cut == 3 ? 2 : 1); ++k) {
      const double x = e.x + (cut == 3 ? (k ? 7 : -7) * s : 0);
      tassels.moveTo(x - 4 * s, y)
          .lineTo(x + 4 * s, y)
          .lineTo(x + 8 * s, y + len * s)
          .lineTo(x - 8 * s, y + len * s)
          .close();
    }
  }
  p.trim(tassels, p.c.main);
  if (!jade.empty()) p.trim(jade, 0xFF3FB08A);
  p.trim(knots, pal::kGold);
}

// ---- strawberries ---------------------------------------------------------------------------------

void drawStrawberryDress(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main;
  const bool light = luminance(main) > 0.8;  // a white cloth printed with berries, not a berry itself
  const ItemType t = p.kind.type;
  // Which halves this item draws. A whole dress of cut 2 is a pinafore, whose bib and blouse are
  // painted with the skirt below, so it must not get the ordinary bodice over them as well.
  const bool upper = t == ItemType::Top || ((t == ItemType::Dress || t == ItemType::DressTop) && cut != 2);
  const bool lower = t == ItemType::Bottom || t == ItemType::Dress || t == ItemType::DressSkirt;
  std::vector<Point> print;
  if (lower) {
    const double top = r.waistY - 6, knee = r.kneeY();
    const double hem = t == ItemType::Bottom ? (cut == 1 ? knee - 30 : r.crotchY + 70) : knee - (cut == 1 ? 0 : 16);
    const double half = r.hipHalf + (cut == 0 ? 54 : 78);
    if (cut == 0 || cut == 2) {
      // A bubble: full over the hips, gathered in at the hem like a berry.
      Path b;
      const double w0 = clothHalf(r, top, 6);
      b.moveTo(-w0, top).quadTo(0, top + 6, w0, top);
      // The sides of the bubble swell out past `half` over the hips and come in to 24 less than it
      // at the hem, where the lower edge sags a little.
      b.cubicTo(half + 30, r.hipY, half + 20, hem - 30, half - 24, hem);
      b.quadTo(0, hem + 22, -half + 24, hem);
      b.cubicTo(-half - 20, hem - 30, -half - 30, r.hipY, -w0, top);
      p.body(b.close(), main);
    } else {
      p.body(skirt(r, top, hem, half, cut == 3 ? Hem::Scallop : Hem::Curve), main);
    }
    if (cut == 3) p.trim(leafBand(hem - 14, half - 6, 30), kLeaf);  // a hem of leaves
    // Printed berries need more room than seeds, hence a step of 64 against 34. The places are
    // only collected here; the bodice adds its own and all are painted together.
    print = scatter(r, top + 14, hem - 26, half * 0.85, light ? 64 : 34, cut);
    if (cut == 2 && t != ItemType::Bottom) {  // a pinafore: a bib and straps over a white blouse
      // The blouse goes on first, then the bib and the straps, each covering the edge of the one
      // before.
      p.merged(withSleeves({bodice(r, {r.waistY + 10, 0, 6, 0, Neck::Round, 12})}, r, 0.26, 6), pal::kWhite);
      Path bib;
      bib.roundRect(-r.chestHalf * 0.6, r.chestY - 16, r.chestHalf * 1.2, r.waistY - r.chestY + 20, 14);
      p.body(bib, main);
      Path straps;
      for (double side : {-1.0, 1.0})
        straps.moveTo(side * r.chestHalf * 0.5, r.chestY - 12).lineTo(side * r.shoulderHalf * 0.62, r.shoulderY - 6);
      lineMarks(p, straps, p.c.ink, 16);
      lineMarks(p, straps, main, 11);
      berry(p, {0, r.chestY + 34}, 54, light ? 0xFFE8304A : lighter(main, 0.25), true);
    }
  }
  if (upper) {
    static constexpr double kSleeve[] = {0.26, -1, 0.26, 0};
    const double hem = t == ItemType::Top ? (cut == 2 ? r.hipY + 10 : r.waistY + 30) : r.waistY + 12;
    std::vector<Path> body = {bodice(r, {hem, 0, 7, t == ItemType::Top && cut == 2 ? 26.0 : 0.0, Neck::Round, 14})};
    if (kSleeve[cut] > 0) body = withSleeves(body, r, kSleeve[cut], 7, 6);
    p.merged(body, main);
    if (kSleeve[cut] < 0) {
      Path puffsPath;
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point at = alongArm(*a, 0.14);
        puffsPath.ellipse(at.x, at.y, a->upper + 12, a->upper + 9);
      }
      p.body(puffsPath, kLeaf);
    }
    for (const Point& q : scatter(r, r.shoulderY + 40, hem - 16, clothHalf(r, hem, 0), light ? 60 : 32, cut + 1))
      print.push_back(q);
  }
  // Leaves at the waist for a skirt that has no matching bodice above it. On the pinafore they
  // also cover the lower edge of the bib, which ends 4 below the waist.
  if (t == ItemType::Bottom || (lower && !upper)) {
    p.trim(leafBand(r.waistY - 2, clothHalf(r, r.waistY, 7), 22), kLeaf);  // a waistband of leaves
  }
  if (light) {
    // Little berries printed over the white.
    Path berries, tops;
    for (const Point& q : print) {
      berries.moveTo(q.x, q.y + 12)
          .cubicTo(q.x - 13, q.y + 4, q.x - 11, q.y - 8, q.x, q.y - 6)
          .cubicTo(q.x + 11, q.y - 8, q.x + 13, q.y + 4, q.x, q.y + 12)
          .close();
      addTo(tops, star(q.x, q.y - 7, 7, 3, 5, M_PI));
    }
    plainMarks(p, berries, 0xFFE8304A);
    plainMarks(p, tops, kLeaf);
  } else {
    // The seeds.
    Path seeds;
    for (const Point& q : print) seeds.ellipse(q.x, q.y, 3.5, 5.5);
    plainMarks(p, seeds, 0xFFFFE08A);
  }
  if (upper) {
    // The calyx: a collar of green leaves round the neck.
    std::vector<Point> pts;
    // Fifteen points on an arch below the neck, alternating between long leaf tips at 54 and
    // notches at 30. The angle stays a little off both ends, so the first and last leaves don't
    // rise above the collar.
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
      const double a = M_PI * (0.05 + 0.9 * i / n);
      const double rad = i % 2 ? 54 : 30;
      pts.push_back(
          {std::cos(a) * (r.neckHalf + rad) * (i % 2 ? 1.0 : 1.0), r.shoulderY - 14 + std::sin(a) * rad * 0.9});
    }
    Path collarPath;
    collarPath.moveTo(-r.neckHalf - 6, r.shoulderY - 16);
    // The points were made from right to left, since the cosine falls as the angle grows, but the
    // outline starts at the left of the neck. Reading them backwards keeps it from crossing
    // itself.
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) collarPath.lineTo(it->x, it->y);
    collarPath.lineTo(r.neckHalf + 6, r.shoulderY - 16).close();
    p.trim(collarPath, kLeaf);
    if (t != ItemType::Top && cut == 1) bowAt(p, {0, r.waistY + 2}, 26, 0xFFE8304A);
  }
}

void drawStrawberryCharm(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main;
  switch (p.kind.type) {
    case ItemType::Earrings: {
      const double s = earScale(r);
      for (const Point& e : {r.earLeft, r.earRight}) {
        const double drop = cut == 0 ? 8 : 22;
        if (cut != 0) {
          Path link;
          // The link ends 8 above the berry's middle, in scaled units. The top of a berry of 24
          // lies 9.6 above it, so the berry, painted afterwards, covers the link's end.
          link.moveTo(e.x, e.y).lineTo(e.x, e.y + drop * s - 8 * s);
          lineMarks(p, link, pal::kGold, 3);
        }
        berry(p, {e.x, e.y + drop * s}, (cut == 2 ? 18 : 24) * s, main, false);
        if (cut == 2) berry(p, {e.x, e.y + 44 * s}, 18 * s, lighter(main, 0.2), false);
        if (cut == 3) {
          Path hoop;
          hoop.circle(e.x, e.y + 14 * s, 15 * s);
          lineMarks(p, hoop, pal::kGold, 3);
        }
      }
      break;
    }
    case ItemType::Bracelet: {
      Path beads;
      std::vector<Point> charms;
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point at = alongArm(*a, 0.9);
        // Five beads 9 apart with a radius of 4.2, so neighbours don't quite touch and no holes
        // appear. The outer ones are raised by up to 4, which makes the row sag round the wrist.
        for (int k = -2; k <= 2; ++k) beads.circle(at.x + k * 9, at.y - std::abs(k) * 2, 4.2);
        charms.push_back({at.x, at.y + 18});
      }
      p.trim(beads, cut % 2 ? pal::kWhite : lighter(main, 0.4));
      for (const Point& c : charms) berry(p, c, cut >= 2 ? 26 : 20, main, false);
      break;
    }
    default: {  // a necklace
      switch (cut) {
        case 0:
          cord(p, 46, pal::kGold, 3);
          berry(p, {0, r.shoulderY + 56}, 46, main, true);
          break;
        case 1: {
          cord(p, 40, pal::kGold, 3);
          const auto line = necklaceLine(r, 40, 6);
          // The line has seven points, and the berries hang from the middle three.
          for (std::size_t i = 2; i <= 4; ++i) berry(p, {line[i].x, line[i].y + 14}, 26, main, false);
          break;
        }
        case 2: {  // red and green beads with a berry
          const auto line = necklaceLine(r, 44, 12);
          Path red, green;
          for (std::size_t i = 0; i < line.size(); ++i) (i % 2 ? green : red).circle(line[i].x, line[i].y, 7);
          p.trim(red, main);
          p.trim(green, kLeaf);
          berry(p, {0, r.shoulderY + 62}, 36, main, true);
          break;
        }
        default: {  // a ribbon choker with a berry
          Path ribbon;
          ribbon.roundRect(-r.neckHalf - 3, r.shoulderY - 40, 2 * r.neckHalf + 6, 14, 6);
          p.trim(ribbon, kLeaf);
          berry(p, {0, r.shoulderY - 12}, 32, main, true);
          break;
        }
      }
      break;
    }
  }
}

// ---- a queen ---------------------------------------------------------------------------------------

void drawQueenGown(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main, gold = p.c.accent;
  auto ermineSpots = [&](const std::vector<Point>& at) {
    std::vector<Path> tails;
    // Each ermine tail is a slim drop, 16 long. The function paints at once, so it must be called
    // after the fur on which the tails lie.
    for (const Point& q : at) tails.push_back(teardrop(q.x, q.y, 4, 16, M_PI / 2));
    plainMarks(p, joined(tails), kBelt);
  };
  const Gown g{cut == 1 ? Neck::Vee : Neck::Square,
               cut == 3 ? 0.97 : (cut == 1 ? 0.6 : 0.97),
               Line::Ball,
               Hem::Curve,
               24,
               cut == 3 ? 40.0 : 0.0};
  // Asked for separately because the train, painted before the gown's skirt, already needs the hem
  // and the width.
  const SkirtSize k = sizeOf(r, g.line);
  if (p.wantsSkirt() && cut == 0) {
    // The train of the royal mantle, sweeping out behind the skirt.
    flat(*p.s, skirt(r, r.waistY + 40, k.hem + 20, k.half + 90, Hem::Curve), darker(main, 0.2), p.c.ink, p.line);
  }
  gownSkirt(p, g, main);
  if (p.wantsSkirt()) {
    // A gold panel down the front of the skirt, embroidered.
    Path front;
    front.polygon({{-22, k.top + 10}, {22, k.top + 10}, {k.half * 0.32, k.hem - 8}, {-k.half * 0.32, k.hem - 8}});
    p.trim(front, gold);
    Path scrolls;
    for (int i = 1; i <= 3; ++i) {
      // The scrolls follow the gold panel, whose half-width grows from 22 at the top to 0.32 of
      // the skirt's at the hem; `w` is that width at a quarter, a half and three quarters of the
      // way. If the panel's corners change, this has to change with them.
      const double y = k.top + (k.hem - k.top) * i / 4, w = 22 + (k.half * 0.32 - 22) * i / 4;
      scrolls.moveTo(-w * 0.6, y).quadTo(0, y - 24, w * 0.6, y);
    }
    lineMarks(p, scrolls, darker(gold, 0.35), 4);
    if (cut == 3) {
      p.trim(fluff({-k.half - 4, k.hem - 6}, {k.half + 4, k.hem - 6}, 34), kFur);
      std::vector<Point> at;
      for (int i = -4; i <= 4; ++i) at.push_back({i * k.half / 4.6, k.hem - 12});
      ermineSpots(at);
    }
  }
  gownBodice(p, g, main);
  // From here on everything lies on the bodice or round the neck. The fur and the panel belong to
  // the skirt and were painted above, so a skirt on its own is complete at this point.
  if (!p.wantsTop()) return;
  p.trim(bandAcross(r, r.waistY - 10, r.waistY + 12, 8), gold);
  gemsAt(p, {{0, r.waistY + 1}}, 10, cut == 2 ? pal::kWhite : 0xFFE0303F);
  switch (cut) {
    case 0: {  // an ermine cape over the shoulders
      p.trim(fluffAlong({{-r.shoulderHalf - 34, r.shoulderY + 44},
                         {-r.shoulderHalf * 0.5, r.shoulderY + 14},
                         {0, r.shoulderY + 22},
                         {r.shoulderHalf * 0.5, r.shoulderY + 14},
                         {r.shoulderHalf + 34, r.shoulderY + 44}},
                        50),
             kFur);
      ermineSpots({{-r.shoulderHalf - 8, r.shoulderY + 22},
                   {-r.neckHalf - 6, r.shoulderY + 6},
                   {r.neckHalf + 6, r.shoulderY + 6},
                   {r.shoulderHalf + 8, r.shoulderY + 22},
                   {0, r.shoulderY + 30}});
      break;
    }
    case 2: {  // a sash across the chest and a star
      Path sash;
      sash.moveTo(-r.shoulderHalf + 6, r.shoulderY + 8).lineTo(-r.shoulderHalf + 40, r.shoulderY + 2);
      sash.lineTo(r.waistHalf + 6, r.waistY - 14).lineTo(r.waistHalf - 24, r.waistY + 4).close();
      p.trim(sash, 0xFF4C6FE8);
      p.trim(star(-r.chestHalf * 0.5, r.chestY + 30, 22, 9, 8), gold);
      break;
    }
    // Cuffs for cuts 1 and 3. The flare is added to the ease because the sleeve is that much wider
    // at its end: 47 for the bell sleeves of cut 3 and 7 for the plain ones.
    default: cuffs(p, g.sleeve, 7 + g.flare, gold); break;
  }
  plainMarks(p, pearlsAt(necklaceLine(r, 10, 10, -6), 5), 0xFFFFF8F0);
}

// ---- swimming, winter, the fifties ----------------------------------------------------------------

void drawSwimBottom(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  // The upper edge lies 55% of the way from the waist down to the hips, or just above the waist
  // for the high cut. With the waist at 300 and the hips at 360 it is at 333. Bow, skirt and
  // buttons are placed from it.
  const double yb = cut == 3 ? r.waistY - 4 : r.waistY + (r.hipY - r.waistY) * 0.55;
  p.body(bikiniBriefs(r, yb));
  const Argb accent = p.c.accent;
  switch (cut) {
    case 0: bowAt(p, {clothHalf(r, yb, 4) - 8, yb + 8}, 16, accent); break;
    case 1: p.body(skirt(r, yb - 4, r.crotchY + 36, r.hipHalf + 34, Hem::Curve)); break;
    case 2: {
      Path frill;
      scallopTo(frill, {-r.hipHalf * 0.7, r.crotchY - 6}, {r.hipHalf * 0.7, r.crotchY - 6}, 6, 9);
      lineMarks(p, frill, accent, 7);
      break;
    }
    default: buttonsDown(p, 0, yb + 16, yb + 56, 3, accent); break;
  }
  plainMarks(p, dotsAt(scatter(r, yb + 8, r.crotchY - 4, r.hipHalf * 0.8, 30, cut), 4.5), withAlpha(pal::kWhite, 0.7));
}

void drawPufferJacket(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const double ease = 16;
  auto sleeveQuilting = [&](Path& lines, double length) {
    for (const Arm* a : {&r.armLeft, &r.armRight})
      for (double t = 0.25; t < length - 0.05; t += 0.2) {
        const Point c = alongArm(*a, t), d = alongArm(*a, t + 0.02);
        // Works out the direction of the arm from a tiny step along it, then draws the seam at
        // right angles to that. The half-width is the sleeve's, an ease of 14 on the lower arm.
        const double dx = d.x - c.x, dy = d.y - c.y, len = std::max(1e-6, std::hypot(dx, dy)), w = a->lower + ease - 2;
        lines.moveTo(c.x - dy / len * w, c.y + dx / len * w).lineTo(c.x + dy / len * w, c.y - dx / len * w);
      }
  };
  // Sleeves on their own repeat the ease, quilting and cuffs of the whole jacket, so the two match
  // when one is shown in place of the other.
  if (p.kind.type == ItemType::Sleeves) {
    p.merged(withSleeves({}, r, 1.0, ease - 2));
    Path lines;
    sleeveQuilting(lines, 1.0);
    p.seam(lines, 3);
    cuffs(p, 1.0, ease, darker(p.c.main, 0.18));
    return;
  }
  const double hem = cut == 1 ? r.kneeY() - 10 : cut == 2 ? r.waistY + 36 : r.hipY + 46;
  // The hood comes before the jacket's panels, which then cover its lower edge and make it appear
  // to lie behind the neck.
  if (cut == 3) {  // a hood behind the neck, edged with fur
    Path hoodPath;
    hoodPath.moveTo(-r.shoulderHalf * 0.85, r.shoulderY + 14);
    hoodPath.cubicTo(-r.shoulderHalf * 1.05, r.shoulderY - 80, r.shoulderHalf * 1.05, r.shoulderY - 80,
                     r.shoulderHalf * 0.85, r.shoulderY + 14);
    p.body(hoodPath.close(), darker(p.c.main, 0.08));
    p.trim(fluffAlong({{-r.shoulderHalf * 0.85, r.shoulderY + 8},
                       {-r.shoulderHalf * 0.6, r.shoulderY - 44},
                       {0, r.shoulderY - 62},
                       {r.shoulderHalf * 0.6, r.shoulderY - 44},
                       {r.shoulderHalf * 0.85, r.shoulderY + 8}},
                      30),
           0xFFF4EEE4);
  }
  // Open at the front, so what is under it shows.
  std::vector<Path> parts = {panel(r, -1, hem, 24, ease, 0), panel(r, 1, hem, 24, ease, 0)};
  // The two fronts each begin 24 from the centre line, leaving a gap of 48. The quilting starts at
  // 26, just inside their edges, so no seam crosses the opening.
  p.merged(withSleeves(parts, r, 1.0, ease - 2), p.c.main);
  Path lines;
  // The seams are 56 apart and end at least 20 above the hem. Each reaches the cloth's side at its
  // own height, so they follow the jacket's shape.
  for (double y = r.chestY - 20; y < hem - 20; y += 56) {
    for (double side : {-1.0, 1.0}) lines.moveTo(side * 26, y).lineTo(side * clothHalf(r, y, ease), y + 2);
  }
  sleeveQuilting(lines, 1.0);
  p.seam(lines, 3);
  cuffs(p, 1.0, ease, darker(p.c.main, 0.18));
  switch (cut) {
    case 0: {  // a contrast yoke over the shoulders
      for (double side : {-1.0, 1.0}) {
        Path yoke;
        yoke.moveTo(side * 26, r.shoulderY - 10).lineTo(side * (r.shoulderHalf + 14), r.shoulderY + 4);
        yoke.lineTo(side * (r.shoulderHalf + 18), r.chestY - 24).lineTo(side * 26, r.chestY - 16).close();
        p.trim(yoke, lighter(p.c.main, 0.4));
      }
      break;
    }
    case 1: {  // fur down the front edges of a long coat
      std::vector<Path> fur;
      for (double side : {-1.0, 1.0}) fur.push_back(fluff({side * 30, r.shoulderY - 6}, {side * 30, hem - 16}, 24));
      p.trim(joined(fur), 0xFFF4EEE4);
      break;
    }
    case 2: {  // a big funnel collar
      for (double side : {-1.0, 1.0}) {
        Path c;
        c.moveTo(side * 24, r.shoulderY + 20).lineTo(side * (r.neckHalf + 30), r.shoulderY - 50);
        c.lineTo(side * (r.neckHalf + 52), r.shoulderY - 30)
            .lineTo(side * (r.shoulderHalf - 10), r.shoulderY + 10)
            .close();
        p.body(c, lighter(p.c.main, 0.1));
      }
      break;
    }
    default: break;
  }
}

void drawSweater(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  // The pattern has to be visible on the wool: an accent too close to the main colour is replaced
  // by a red.
  const Argb main = p.c.main, accent = colourDistance(p.c.main, p.c.accent) > 60 ? p.c.accent : 0xFFC8203A;
  if (p.kind.type == ItemType::Sleeves) {
    p.merged(withSleeves({}, r, 0.98, 8));
    cuffs(p, 0.98, 10, darker(main, 0.12));
    return;
  }
  const double hem = r.hipY + 6;
  p.merged(
      withSleeves({bodice(r, {hem, 0, 10, 0, cut == 3 ? Neck::High : Neck::Round, 10, Hem::Straight})}, r, 0.98, 8),
      main);
  // Ribbing at the hem, the cuffs and the neck.
  p.trim(bandAcross(r, hem - 24, hem, 10), darker(main, 0.12));
  cuffs(p, 0.98, 10, darker(main, 0.12));
  if (cut == 3) {
    Path roll;
    roll.roundRect(-r.neckHalf - 10, r.shoulderY - 30, 2 * r.neckHalf + 20, 36, 14);
    p.trim(roll, darker(main, 0.1));
  }
  switch (cut) {
    case 0: {  // a Nordic band of zigzags and snowflakes
      const double y = r.chestY - 6;
      p.trim(bandAcross(r, y - 22, y + 22, 10), accent);
      Path zig;
      const double w = clothHalf(r, y, 10) - 6;
      zig.moveTo(-w, y);
      for (double x = -w + 16; x <= w; x += 16) zig.lineTo(x, y + ((int((x + w) / 16)) % 2 ? -12 : 12));
      lineMarks(p, zig, main, 4);
      std::vector<Path> flakes;
      for (const Point& q : {Point{-r.chestHalf * 0.45, r.waistY + 20}, Point{r.chestHalf * 0.45, r.waistY + 20},
                             Point{0, r.waistY + 60}})
        flakes.push_back(star(q.x, q.y, 14, 4, 6));
      plainMarks(p, joined(flakes), accent);
      break;
    }
    case 1: {  // cables down the front
      Path cables;
      for (double x : {-r.chestHalf * 0.5, 0.0, r.chestHalf * 0.5})
        for (double y = r.shoulderY + 30; y < hem - 40; y += 36) {
          // Two mirrored curves make one twist 36 high. They end at the same x at which they
          // began, and the next twist starts there, so the strands run on without a break.
          cables.moveTo(x - 10, y).quadTo(x + 12, y + 18, x - 10, y + 36);
          cables.moveTo(x + 10, y).quadTo(x - 12, y + 18, x + 10, y + 36);
        }
      lineMarks(p, cables, darker(main, 0.2), 4);
      break;
    }
    case 2: stripesOn(p, r.chestY - 20, hem - 30, 3, 10, accent); break;
    default: drawMotif(p, Motif::Heart, {0, r.chestY + 30}, 56, accent); break;
  }
}

void drawSnowBoots(Pen& p) {
  const int cut = p.cut % 4;
  // Laces and decorations of both boots are gathered here and painted after the loop. Which of the
  // two fills depends on the cut: even cuts have laces, odd ones pompoms or snowflakes.
  Path laces, prints;
  for (const FootSide& s : feet(p.r)) {
    silhouette(*p.s, {shaft(s, 0.66, 14), shoeShape(s, 18, 16, 10)}, p.c.main, p.c.ink, p.line / 2, false);
    const Point t = alongLeg(s.leg, 0.66);
    // The fur stands 20 off the leg and the shaft 14, so it covers the boot's upper edge with 6 to
    // spare on each side.
    const double rad = legRadiusAt(s.leg, 0.66) + 20;
    p.trim(fluff({t.x - rad, t.y + 4}, {t.x + rad, t.y + 4}, 34), cut == 2 ? lighter(p.c.main, 0.5) : 0xFFF4EEE4);
    // A thick sole with a tread.
    p.trim(sole(s, 16, 18), 0xFF5A5060);
    switch (cut) {
      case 0:
      case 2:
        for (int k = 0; k < 4; ++k) {
          // Four rungs going up the boot from just above the ankle, 22 apart: at 6, 28, 50 and 72
          // above it, each rising by 10 towards the right.
          const double y = s.leg.ankle.y - 6 - k * 22;
          laces.moveTo(s.leg.ankle.x - 12, y).lineTo(s.leg.ankle.x + 12, y - 10);
        }
        break;
      case 1: prints.circle(t.x - 13, t.y + 44, 11).circle(t.x + 13, t.y + 50, 11); break;
      default: addTo(prints, star(alongLeg(s.leg, 0.82).x, alongLeg(s.leg, 0.82).y, 16, 4, 6)); break;
    }
  }
  if (!laces.empty()) lineMarks(p, laces, pal::kWhite, 5);
  if (!prints.empty()) p.trim(prints, cut == 1 ? 0xFFF4EEE4 : pal::kWhite);
}

void drawSwingDress(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main;
  static constexpr Neck kNeck[] = {Neck::Halter, Neck::Sweetheart, Neck::Square, Neck::Round};
  const Gown g{kNeck[cut], cut == 3 ? 0.24 : 0, Line::Tea, Hem::Curve, 22};
  // Needed before the gown is drawn, because the petticoat goes underneath: it is 16 longer and 10
  // wider on each side, so that just its scalloped edge shows.
  const SkirtSize k = sizeOf(r, g.line);
  if (p.wantsSkirt())
    flat(*p.s, skirt(r, k.top, k.hem + 16, k.half + 10, Hem::Scallop), pal::kWhite, p.c.ink, p.line);  // the petticoat
  gown(p, g, main);
  // The places for a print on skirt and bodice. Dots and cherries use them; gingham and the plain
  // dress with its collar don't.
  std::vector<Point> at;
  if (p.wantsSkirt()) at = scatter(r, k.top + 16, k.hem - 20, k.half * 0.9, 44, cut);
  if (p.wantsTop())
    for (const Point& q : scatter(r, r.chestY - 16, r.waistY - 6, clothHalf(r, r.waistY, 0), 40, cut)) at.push_back(q);
  switch (cut) {
    case 0: plainMarks(p, dotsAt(at, 9), pal::kWhite); break;
    case 1: {  // gingham: bands both ways, lighter where they cross
      Path grid;
      if (p.wantsSkirt()) {
        for (double y = k.top + 24; y < k.hem - 10; y += 30) {
          const double t = (y - k.top) / (k.hem - k.top);
          // The half-width of the skirt at this height, less 6, so that the bands of the check
          // stay inside its outline.
          const double w = clothHalf(r, std::min(y, r.hipY), 6) + (k.half - clothHalf(r, r.hipY, 6)) * t - 6;
          grid.moveTo(-w, y).lineTo(w, y);
        }
        for (int i = -5; i <= 5; ++i)
          grid.moveTo(i / 5.6 * clothHalf(r, k.top, 6), k.top + 10).lineTo(i / 5.6 * k.half, k.hem - 12);
      }
      if (p.wantsTop()) {
        for (double y = r.chestY - 14; y < r.waistY - 4; y += 30)
          grid.moveTo(-clothHalf(r, y, 4), y).lineTo(clothHalf(r, y, 4), y);
        for (int i = -2; i <= 2; ++i) grid.moveTo(i * 30, r.chestY - 20).lineTo(i * 26, r.waistY - 6);
      }
      lineMarks(p, grid, withAlpha(pal::kWhite, 0.45), 12);
      break;
    }
    case 2: {  // cherries
      Path fruit, stems;
      for (const Point& q : at) {
        // Two cherries of radius 7 whose middles are 16 apart, so they don't touch and the
        // even-odd fill leaves them whole. Both stems meet at one point above.
        fruit.circle(q.x - 8, q.y + 6, 7).circle(q.x + 8, q.y + 8, 7);
        stems.moveTo(q.x - 7, q.y)
            .quadTo(q.x - 2, q.y - 14, q.x + 4, q.y - 18)
            .moveTo(q.x + 7, q.y + 2)
            .lineTo(q.x + 4, q.y - 18);
      }
      plainMarks(p, fruit, luminance(main) > 0.5 ? 0xFFE0303F : pal::kWhite);
      lineMarks(p, stems, 0xFF2E8A4A, 3);
      break;
    }
    default: {  // a white collar and buttons
      if (p.wantsTop()) {
        Path col;
        for (double side : {-1.0, 1.0}) col.ellipse(side * (r.neckHalf + 8), r.shoulderY + 10, 30, 18);
        p.trim(col, pal::kWhite);
        buttonsDown(p, 0, r.shoulderY + 40, r.waistY - 20, 3, pal::kWhite);
      }
      break;
    }
  }
  if (p.wantsTop()) {
    // The belt is painted after the print, which would otherwise run across it, and covers the
    // place where bodice and skirt meet.
    p.trim(bandAcross(r, r.waistY - 8, r.waistY + 12, 8), kBelt);
    Path buckle;
    buckle.roundRect(-14, r.waistY - 12, 28, 28, 6);
    lineMarks(p, buckle, pal::kGold, 5);
  }
}

void drawGinghamTop(Pen& p) {
  const Anchors& r = p.r;
  const int cut = p.cut % 4;
  const Argb main = p.c.main;
  static constexpr Neck kNeck[] = {Neck::Vee, Neck::Round, Neck::OffShoulder, Neck::Halter};
  // The knotted shirt ends above the waist, the buttoned one nearly at the hips, the other two
  // just below the waist. The check and the knot are placed from this height.
  const double hem = cut == 0 ? r.waistY - 4 : cut == 1 ? r.hipY - 10 : r.waistY + 20;
  Cut c{hem, 0, 8, 0, kNeck[cut], cut == 0 ? 40.0 : 14.0, Hem::Straight};
  if (kNeck[cut] == Neck::OffShoulder) c.top = r.shoulderY + 34;
  std::vector<Path> body = {bodice(r, c)};
  if (cut < 2) body = withSleeves(body, r, 0.24, 8, 8);
  p.merged(body, main);
  // The checks: white lines both ways, within the cloth.
  Path grid;
  // The first line of the check. Off the shoulder it starts 10 below the upper edge of the cloth,
  // which is itself 34 below the shoulders.
  const double y0 = kNeck[cut] == Neck::OffShoulder ? r.shoulderY + 44 : r.shoulderY + 16;
  for (double y = y0; y < hem - 6; y += 26) {
    const double w = clothHalf(r, y, 6);
    grid.moveTo(-w, y).lineTo(w, y);
  }
  // The upright lines are kept within the narrower of the waist and the hem, less 4, because a
  // straight line further out would leave the cloth where it curves in. With 70 left they stand at
  // -57, -31, -5, 21 and 47.
  const double narrow = std::min(clothHalf(r, r.waistY, 6), clothHalf(r, hem, 6)) - 4;
  for (double x = -narrow + 13; x < narrow; x += 26) grid.moveTo(x, y0 - 6).lineTo(x, hem - 4);
  lineMarks(p, grid, withAlpha(pal::kWhite, 0.5), 9);
  switch (cut) {
    case 0: {  // the shirt tails tied in a knot
      const double y = hem - 2;
      p.body(joined({teardrop(6, y, 12, 52, M_PI / 2 + 0.5), teardrop(6, y, 12, 46, M_PI / 2 - 0.4)}),
             darker(main, 0.08));
      // The knot is painted after the two tails and hides where they start. All three share the
      // point at x = 6, slightly off centre.
      Path knot;
      knot.circle(6, y, 14);
      p.body(knot, main);
      collar(p, pal::kWhite);
      break;
    }
    case 1: {
      Path col;
      for (double side : {-1.0, 1.0}) col.ellipse(side * (r.neckHalf + 8), r.shoulderY + 8, 26, 16);
      p.trim(col, pal::kWhite);
      buttonsDown(p, 0, r.shoulderY + 36, hem - 24, 4, pal::kWhite);
      break;
    }
    case 2: {
      Path ruffle;
      const double y = r.shoulderY + 12, w = r.shoulderHalf + 18;
      ruffle.moveTo(-w, y - 10).lineTo(w, y - 10);
      scallopTo(ruffle, {w, y + 16}, {-w, y + 16}, 9, 11);
      p.body(ruffle.close(), lighter(main, 0.15));
      break;
    }
    default: bowAt(p, {0, r.shoulderY - 4}, 24, pal::kWhite); break;
  }
}

// ---- a bride's flowers ----------------------------------------------------------------------------

void drawBridalBouquet(Pen& p) {
  const Point h = p.r.armRight.hand;
  const int cut = p.cut % 4;
  // The second colour of the flowers is white, or a pale pink when the main colour is itself
  // nearly white, so the two kinds stay apart.
  const Argb main = p.c.main, second = luminance(main) > 0.9 ? 0xFFFFD6E2 : pal::kWhite;
  const double rad = cut == 2 ? 44 : 52;
  // Held up in front of the body rather than out at the side, where the buttons are.
  const Point c{h.x - rad * 0.5, h.y - rad * 0.9};
  // The stems, bound with satin under the hand, and the tails of its bow.
  Path stems;
  // Five stems from under the flowers to below the hand. They are a little further apart at the
  // lower end, 7 against 5, so they spread beneath the binding.
  for (int k = -2; k <= 2; ++k) stems.moveTo(c.x + k * 5, c.y + rad * 0.5).lineTo(h.x + k * 7, h.y + 46);
  lineMarks(p, stems, 0xFF3E7A3E, 8);
  lineMarks(p, stems, 0xFF6ABA5A, 4);
  p.trim(
      joined({teardrop(h.x - 4, h.y + 16, 7, 44, M_PI / 2 + 0.35), teardrop(h.x + 4, h.y + 16, 7, 40, M_PI / 2 - 0.3)}),
      p.c.accent);
  // Greenery round the flowers; a trail of it below the hand for a cascade.
  std::vector<Path> leaves;
  for (int k = 0; k < 7; ++k) {
    // Seven leaves fan round the flowers from 0.9 to 2.1 pi, that is over the top and slightly
    // below both sides. The lower part is left to the stems.
    const double a = M_PI * (0.9 + 1.2 * k / 6);
    leaves.push_back(teardrop(c.x + std::cos(a) * rad * 0.6, c.y + std::sin(a) * rad * 0.6, 11, rad * 0.5, a));
  }
  if (cut == 1)
    for (int k = 0; k < 3; ++k)
      leaves.push_back(teardrop(h.x + (k - 1) * 14, h.y + 6, 9, 70 + k * 12, M_PI / 2 + (k - 1) * 0.25));
  plainMarks(p, joined(leaves), 0xFF5AAA5A);
  // The flowers: roses with a swirl, or for the last cut big open blossoms.
  std::vector<Point> at = {c};
  // Six places on an ellipse round the middle one, starting at the top, which gives seven with the
  // centre as number 0.
  for (int k = 0; k < 6; ++k) at.push_back(onEllipse(c.x, c.y, rad * 0.56, rad * 0.5, -M_PI / 2 + k * M_PI / 3));
  if (cut == 3) {
    // Only the centre and every second place round it are used, as the open blossoms are much
    // larger than the roses.
    blossomField(p, {at[0], at[2], at[4], at[6]}, rad * 0.62, main, pal::kSunshine);
    return;
  }
  // The roses are sorted into two paths by turns: the middle one and every second one round it in
  // the main colour, the rest in the other. Neighbours on the ring are thereby in different parts,
  // where an overlap covers and doesn't cut a hole.
  Path first, other, swirls;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const Point q = at[i];
    (i % 2 == 0 ? first : other).circle(q.x, q.y, rad * 0.27);
    arcTo(swirls, q.x, q.y, rad * 0.15, rad * 0.13, 0, M_PI * 1.5, false);
    arcTo(swirls, q.x + rad * 0.02, q.y, rad * 0.07, rad * 0.06, M_PI * 1.5, M_PI * 3, true);
  }
  // Opaque outlines: a see-through one must be kept from painting its own overlaps twice, which
  // costs far more on so many small curves.
  const Argb otherColour = cut == 2 ? lighter(main, 0.4) : second;
  flat(*p.s, first, main, mix(main, p.c.ink, 0.6), 2.5);
  flat(*p.s, other, otherColour, mix(otherColour, p.c.ink, 0.6), 2.5);
  // The swirls of all the roses are drawn after both colours, so the second group of flowers can't
  // cover those of the first.
  lineMarks(p, swirls, darker(main, 0.3), 2.5);
  if (cut == 2) {  // sprigs of baby's breath between the roses
    // The half step in the angle puts each sprig between two outer roses, and the larger ellipse
    // puts it near the bouquet's edge.
    std::vector<Point> sprigs;
    for (int k = 0; k < 6; ++k)
      sprigs.push_back(onEllipse(c.x, c.y, rad * 0.92, rad * 0.86, -M_PI / 2 + (k + 0.5) * M_PI / 3));
    plainMarks(p, dotsAt(sprigs, 5), pal::kWhite);
  }
}

}  // namespace frk::art
