// Costumes a theme asks for by name: a superhero's caped suit, a nurse's and a doctor's whites, a warrior's
// armour, Egypt's linen, collars, crowns and sceptres, a matador's suit and a flamenco dress, a pilot's
// uniform, office things, Halloween's vampire, witch, masks and things held, a red-carpet outfit and
// diamonds, and an Indian bride's sari and jewellery; and the sleeves of jackets and shirts. A garment
// that has a sleeve list of its own also draws those sleeves alone, in the same colours, for a "sleeves"
// word. Sleeves, trouser legs and cuffs are one path a limb, to keep the parts few.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// The top byte is alpha, so these metals and the leather, red and henna after them are all opaque.
// metalOf picks a metal by cut, while the sandals' studs, the goggles' rims, the tiara and the
// notebook's rings name theirs directly.
constexpr Argb kSteel = 0xFFC8D0DC, kBronze = 0xFFD8A048, kGoldMetal = 0xFFF0C850, kIron = 0xFF8A90A0;
constexpr Argb kLeather = 0xFF7A4A2A, kRedCross = 0xFFE0303F, kHenna = 0xFFA8461E;

// Garments with sleeves of their own ask this before they draw anything and return from that
// branch. The order matters: a body drawn before the test would turn up under a request for
// sleeves alone.
bool sleevesOnly(const Pen& p) { return p.kind.type == ItemType::Sleeves; }

// A limb of cloth through the points, `rad` wide at each, round at its start and cut straight at its
// end: a whole sleeve or trouser leg in one path, where chains of tubes would take three parts.
Path limbPath(const std::vector<Point>& pts, const std::vector<double>& rad) {
  // Needs at least two points, since pts[1] is read for the first direction, and a radius for each
  // point, since rad is indexed by the same i. Neither is checked here.
  const std::size_t n = pts.size();
  auto unit = [](Point a, Point b) {
    const double l = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
    return Point{(b.x - a.x) / l, (b.y - a.y) / l};
  };
  std::vector<Point> left, right;
  for (std::size_t i = 0; i < n; ++i) {
    // `in` and `out` are the unit directions of the segments before and after the point. The two
    // ends have one neighbour each, so the same direction serves twice there; a middle point adds
    // both, which turns the outline along the bisector of the bend. The 1e-6 floor keeps
    // coinciding points from dividing by zero.
    const Point in = i > 0 ? unit(pts[i - 1], pts[i]) : unit(pts[0], pts[1]);
    const Point out = i + 1 < n ? unit(pts[i], pts[i + 1]) : in;
    Point d{in.x + out.x, in.y + out.y};
    const double l = std::max(1e-6, std::hypot(d.x, d.y));
    d = {d.x / l, d.y / l};
    const Point normal{-d.y, d.x};
    // On a bend the offset along the bisector must be longer than the radius to keep the limb's
    // width. The divisor is the cosine of half the turn: a straight limb gives 1, a right-angled
    // elbow 0.707 and so a factor of 1.41. The floor of 0.6 caps the factor at 1.67, so a sharply
    // folded arm doesn't grow a spike.
    const double miter = 1 / std::max(0.6, normal.x * -in.y + normal.y * in.x);
    left.push_back({pts[i].x + normal.x * rad[i] * miter, pts[i].y + normal.y * rad[i] * miter});
    right.push_back({pts[i].x - normal.x * rad[i] * miter, pts[i].y - normal.y * rad[i] * miter});
  }
  Path p;
  p.moveTo(left[0].x, left[0].y);
  for (std::size_t i = 1; i < n; ++i) p.lineTo(left[i].x, left[i].y);
  // The outline goes down the left side and comes back up the right. The test `i-- > 0` compares
  // before it decrements, so index 0 is still visited and the unsigned counter never wraps inside
  // the loop.
  for (std::size_t i = n; i-- > 0;) p.lineTo(right[i].x, right[i].y);
  const Point d0 = unit(pts[0], pts[1]);
  const double ang = std::atan2(d0.y, d0.x);
  // The path now stands at right[0], which lies at the angle ang - 90 degrees from the first
  // point. A half turn from there through the back of the limb, ang - 180, ends at left[0], so the
  // cap meets both sides without a step.
  arcTo(p, pts[0].x, pts[0].y, rad[0], rad[0], ang - M_PI / 2, ang - 3 * M_PI / 2, true);
  return p.close();
}

// Both sleeves, `length` (0..1) of the way down the arms, in one path.
Path armsPath(const Anchors& r, double length, double ease, double flare) {
  std::vector<Path> arms;
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    const double l1 = std::hypot(a->elbow.x - a->shoulder.x, a->elbow.y - a->shoulder.y);
    const double l2 = std::hypot(a->wrist.x - a->elbow.x, a->wrist.y - a->elbow.y);
    // `d` is the sleeve's length measured along the bent arm. With an upper arm of 100, a forearm
    // of 80 and a length of 0.97 it is 174.6. The clamp keeps lengths below 0.05 or above 1 from
    // giving an empty sleeve or one past the wrist. `mid` stands for the arm's thickness at the
    // elbow.
    const double d = std::clamp(length, 0.05, 1.0) * (l1 + l2), mid = (a->upper + a->lower) / 2;
    const Point start = lerp(a->shoulder, a->elbow, 0.08);
    // A sleeve that ends above the elbow is one straight piece: with arms of 100 and 80, a length
    // of 0.5 gives d = 90 and t = 0.9. The extra unit also sends a sleeve ending just past the
    // elbow here, so the other branch doesn't get a second piece of almost no length.
    if (d <= l1 + 1) {
      const double t = d / l1;
      arms.push_back(limbPath({start, lerp(a->shoulder, a->elbow, t)},
                              {a->upper + ease, a->upper + (mid - a->upper) * t + ease + flare}));
    } else {
      // Past the elbow `t` counts along the forearm only: d = 174.6 gives (174.6 - 100) / 80 =
      // 0.93. The width narrows from `mid` towards a->lower by the same share, and the flare is
      // added at the open end alone, so a bell sleeve widens from the elbow down.
      const double t = (d - l1) / l2;
      arms.push_back(limbPath({start, a->elbow, lerp(a->elbow, a->wrist, t)},
                              {a->upper + ease, mid + ease, mid + (a->lower - mid) * t + ease + flare}));
    }
  }
  return joined(arms);
}

// The body's outline with both sleeves under it, as the toolkit's withSleeves draws them, in two parts.
std::vector<Path> withArms(std::vector<Path> body, const Anchors& r, double length, double ease, double flare = 0) {
  // The arms go in at the front of the list, ahead of the body's own parts. `body` is taken by
  // value, so the caller's list stays as it was. An empty list is fine and gives the sleeves
  // alone, which is how most of the sleeves-only branches call this.
  body.insert(body.begin(), armsPath(r, length, ease, flare));
  return body;
}

// Trousers as the toolkit cuts them: its seat and both legs, a leg in one path.
std::vector<Path> slacks(const Anchors& r, double top, double length, double ease, double flare = 0) {
  std::vector<Path> legs;
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    // The figure is centred on x = 0, so the sign of the hip tells which way is outward. Moving
    // the start of the leg 4 out and 8 up sets its round end inside the seat, where the join
    // doesn't show.
    const double outward = l->hip.x < 0 ? -1 : 1;
    const Point hip{l->hip.x + outward * 4, l->hip.y - 8};
    const Point end = alongLeg(*l, length);
    const double rEnd = legRadiusAt(*l, length) + ease + flare;
    // Legs that pass the knee get a bend there, with the radius taken at 0.5. The limit is 0.52
    // rather than 0.5 so that the piece below the knee has some length; at or under it, hip to end
    // in one straight piece will do. The matador's breeches, at 0.58, have the bend.
    if (length > 0.52)
      legs.push_back(limbPath({hip, l->knee, end}, {l->thigh + ease + 4, legRadiusAt(*l, 0.5) + ease, rEnd}));
    else legs.push_back(limbPath({hip, end}, {l->thigh + ease + 4, rEnd}));
  }
  // Wide legs may overlap between the knees: kept apart, so neither cuts a hole in the other.
  return {trousers(r, top, length, ease, flare).front(), legs[0], legs[1]};
}

// Cuffs at the sleeves' ends, both in one part.
void cuffBand(Pen& p, double length, double ease, Argb colour) {
  std::vector<Path> c;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    // The band covers the last 0.07 of the sleeve, so `length` has to be larger than that. For a
    // sleeve of 0.97 it runs from 0.90 to 0.97 of the arm.
    const Point end = alongArm(*a, length), before = alongArm(*a, length - 0.07);
    // The radius comes from the mean of the upper and lower arm, not from the spot where the cuff
    // sits. With 30 and 20 and an ease of 11 it is 36, drawn as 37. Most callers pass one or two
    // more than the sleeve's own ease, so that the cuff stands out over the cloth.
    const double rad = (a->upper + a->lower) / 2 + ease;
    c.push_back(band(before, end, rad + 1, rad + 1));
  }
  flat(*p.s, joined(c), colour, p.c.ink, p.line * 0.6);
}

// The head's ellipse grown a little, where headwear sits.
struct H {
  // x and y are the centre and rx and ry the half axes, not a box like the one headOf reads.
  // Angles are in radians with y pointing down, so -pi/2 is the top of the head. `grow` scales
  // both axes: 0.96 lies just inside the outline.
  double x, y, rx, ry;
  Point at(double angle, double grow = 1) const { return onEllipse(x, y, rx * grow, ry * grow, angle); }
};
// A head box 200 wide and 240 high becomes rx = 108 and ry = 127.2 about the box's centre. The
// hats below are measured in shares of rx and ry, so these two factors move and size them all
// together.
H headOf(const Anchors& r) {
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// The first of `options` that stands out against `main`.
Argb against(Argb main, std::initializer_list<Argb> options) {
  for (Argb o : options)
    if (colourDistance(o, main) > 70) return o;
  // The order of the list is the order of preference. When none of the colours is more than 70
  // away from `main`, the first is used all the same, so a caller gets some colour back in any
  // case. The list must not be empty, because its first entry is read here.
  return *options.begin();
}

// Four metals a suit of armour or a cuff is cut from, by the item's cut.
Argb metalOf(int cut) {
  static constexpr Argb kMetals[] = {kSteel, kBronze, kGoldMetal, kIron};
  // The cut is wrapped, so cut 6 gives the gold at index 2. It has to be zero or more: a negative
  // cut would leave a negative remainder and read outside the table.
  return kMetals[cut % 4];
}

// A cape hanging from the shoulders behind the figure. Drawn first, so that the suit over it hides all
// but its sides and the glimpse between the legs.
void capeBehind(Pen& p, double hem, double spread, Argb colour, bool shade = true) {
  const Anchors& r = p.r;
  // The top is tucked 6 inside each shoulder, where the suit drawn later covers it. The hem's half
  // width is the hips' plus `spread`, so the cape widens with the figure.
  const double sx = r.shoulderHalf - 6, half = r.hipHalf + spread;
  Path c;
  c.moveTo(-sx, r.shoulderY - 2);
  c.cubicTo(-sx - 30, r.shoulderY + 120, -half, hem - 200, -half, hem);
  const int n = 5;
  for (int i = 1; i <= n; ++i) {
    // The hem is cut into five equal scallops from left to right. With half = 200 each is 80 wide,
    // the first from -200 to -120. The control point lies 26 below the hem, which makes the curve
    // itself dip by 13.
    const double x0 = -half + 2 * half * (i - 1) / n, x1 = -half + 2 * half * i / n;
    c.quadTo((x0 + x1) / 2, hem + 26, x1, hem);
  }
  c.cubicTo(half, hem - 200, sx + 30, r.shoulderY + 120, sx, r.shoulderY - 2);
  c.quadTo(0, r.shoulderY - 14, -sx, r.shoulderY - 2);
  // The callers choose between two ways of painting the same outline: the hero's cape takes the
  // default through p.body, while the vampire's cloak passes false and gets a flat colour, since
  // its black outside is laid over it as a separate shape.
  if (shade) p.body(c.close(), colour);
  else flat(*p.s, c.close(), colour, p.c.ink, p.line);
}

// Both hands drawn again, over a cape that hangs in front of them: in gloves, or bare.
void handsOver(Pen& p, Argb colour) {
  Path hands;
  // Both circles are 2 wider than the hand, so they hide the hand's own edge, and they go into one
  // path to make a single part. This has to be called after whatever covers the hands, or it has
  // no effect that can be seen.
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) hands.circle(a->hand.x, a->hand.y, a->handRadius + 2);
  flat(*p.s, hands, colour, mix(darker(colour, 0.5), pal::kInk, 0.45), 2.5);
}

// What goes under a top drawn as a whole outfit: a knee-length skirt, or a man's trousers.
void legsUnder(Pen& p, Argb colour) {
  const Anchors& r = p.r;
  // Callers use this when the item is a whole outfit, and do so before drawing the top, whose hem
  // then lies over the waist. The trousers start 2 above the waist and the skirt 4 above it, so no
  // gap opens under the top.
  if (p.boy) p.merged(slacks(r, r.waistY - 2, 0.98, 8, 2), colour);
  else p.body(skirt(r, r.waistY - 4, r.kneeY() - 10, r.hipHalf + 48, Hem::Straight), colour);
}

// See-through cloth in one part, its colour thinned rather than the layer's, which would cost a pass.
void sheer(Pen& p, Path path, Argb fill, double alpha) {
  flat(*p.s, std::move(path), withAlpha(fill, alpha), withAlpha(p.c.ink, 0.7), p.line * 0.5);
}

// Slim shapes of one colour in one part (straps, stripes, strips).
void bands(Pen& p, const std::vector<Path>& shapes, Argb colour) {
  flat(*p.s, joined(shapes), colour, p.c.ink, p.line * 0.5);
}

// A necktie's shape hanging from `at`, which is the middle of its top edge. It widens from w at
// the top to 1.4 w at 85% of the length, then comes to a point. For w = 16 and a length of 100 the
// half width goes from 8 to 11.2 at 85 down, with the tip at 100.
void knot(Pen& p, Point at, double w, double length, Argb colour) {
  Path t;
  t.polygon({{at.x - w * 0.5, at.y},
             {at.x + w * 0.5, at.y},
             {at.x + w * 0.7, at.y + length * 0.85},
             {at.x, at.y + length},
             {at.x - w * 0.7, at.y + length * 0.85}});
  p.trim(t, colour);
}

}  // namespace

// --- Superheroes -------------------------------------------------------------------------------------

void drawCapedSuit(Pen& p) {
  const Anchors& r = p.r;
  // An accent of 0 means that none was given, so the usual gold takes its place. The same test
  // recurs in the garments below, some with another fallback colour; fully transparent black can
  // therefore not be asked for as an accent.
  const Argb main = p.c.main, dark = darker(main, 0.35), gold = p.c.accent ? p.c.accent : pal::kGold;
  if (sleevesOnly(p)) {
    // Gauntlets from the elbow to the glove.
    std::vector<Path> g;
    // The gauntlets run from 0.62 of the arm to the wrist, and odd cuts are 4 wider at the elbow
    // end. The gold bands come last, from 0.60 to 0.66, so that they lie over the upper edge of
    // the gauntlets.
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      const Point from = alongArm(*a, 0.62), to = alongArm(*a, 1.0);
      g.push_back(tube(from, to, a->lower + 10 + (p.cut % 2) * 4, a->lower + 7));
    }
    p.merged(g, dark);
    handsOver(p, dark);
    for (const Arm* a : {&r.armLeft, &r.armRight})
      p.trim(band(alongArm(*a, 0.6), alongArm(*a, 0.66), a->lower + 12, a->lower + 12), gold);
    return;
  }
  // The cape's colour also serves for the briefs or skirt and for the gloves. A suit in the first
  // red of the list finds that red no distance away and passes on to the next colour that stands
  // out.
  const Argb cape = against(main, {0xFFC8203A, 0xFFF2C040, 0xFF2A3A7A, 0xFF2E2A36});
  capeBehind(p, r.kneeY() + (p.boy ? 70 : 40), p.boy ? 110 : 96, cape);
  // A suit from the neck to the ankles with long sleeves, briefs or a short skirt over it.
  std::vector<Path> suit = slacks(r, r.waistY - 4, 0.95, 3);
  // The top reaches 6 below the hip line while the trousers start 4 above the waist. The two
  // overlap by the whole height between, and p.merged then receives them with the sleeves as one
  // garment.
  suit.push_back(bodice(r, {r.hipY + 6, 0, 5, 0, Neck::High, 0, Hem::Straight}));
  p.merged(withArms(suit, r, 0.97, 3), main);
  // Only a figure that isn't `boy` can have the skirt, and only on even cuts; the others get
  // briefs. The piece goes on after the suit, and the belt after it, so that the belt hides its
  // top edge.
  if (!p.boy && p.cut % 2 == 0) p.body(skirt(r, r.waistY - 4, r.crotchY + 46, r.hipHalf + 40, Hem::Straight, 6), cape);
  else p.body(bikiniBriefs(r, r.hipY - 20), cape);
  handsOver(p, cape);
  p.trim(bandAcross(r, r.waistY - 12, r.waistY + 12, 6), gold);
  // The emblem on the chest: a star, a bolt, a diamond or a heart, on a shield of the trim colour.
  const Point c{0, r.chestY + 12};
  // The shield is centred on x = 0 and its right and left halves mirror each other, so a change to
  // one side needs the same on the other. The shapes in the switch are placed from the same point
  // `c` and move along with it.
  Path badge;
  badge.moveTo(c.x - 34, c.y - 28)
      .lineTo(c.x + 34, c.y - 28)
      .lineTo(c.x + 30, c.y + 6)
      .quadTo(c.x + 18, c.y + 30, c.x, c.y + 40);
  badge.quadTo(c.x - 18, c.y + 30, c.x - 30, c.y + 6).close();
  p.trim(badge, gold);
  // This takes four values of the cut where the skirt above takes two, so the choices are tied:
  // star and diamond go with the even cuts, bolt and heart with the odd ones. The emblem is in the
  // suit's colour so that it shows on the trim-coloured shield.
  switch (p.cut % 4) {
    case 0: p.plain(star(c.x, c.y + 2, 24, 10, 5), main); break;
    case 1: {
      Path bolt;
      bolt.polygon({{c.x + 6, c.y - 24},
                    {c.x - 16, c.y + 6},
                    {c.x - 1, c.y + 6},
                    {c.x - 8, c.y + 32},
                    {c.x + 16, c.y - 4},
                    {c.x + 1, c.y - 4}});
      p.plain(bolt, main);
      break;
    }
    case 2: {
      Path d;
      d.polygon({{c.x, c.y - 22}, {c.x + 20, c.y + 4}, {c.x, c.y + 30}, {c.x - 20, c.y + 4}});
      p.plain(d, main);
      break;
    }
    default: p.plain(heart(c.x, c.y + 4, 40), main); break;
  }
}

// --- Doctor and nurse --------------------------------------------------------------------------------

void drawNurseDress(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, red = p.c.accent ? p.c.accent : kRedCross;
  // White piping would vanish on a white uniform, so a main colour less than 30 away from white
  // gets blue instead. The piping colour is used again for the cuffs, the buttons and the belt.
  const Argb piping = colourDistance(main, pal::kWhite) < 30 ? 0xFF4FA0E0 : pal::kWhite;
  if (sleevesOnly(p)) {
    const double len = p.cut % 2 ? 0.5 : 0.3;
    p.merged(withArms({}, r, len, 9), main);
    cuffBand(p, len, 10, piping);
    return;
  }
  const double hem = r.kneeY() - 16;
  // The skirt starts 4 above the waist and the bodice ends 10 below it, so the two overlap by 14
  // and no skin shows between them. Passing both to one p.merged call treats them as one dress.
  p.merged({skirt(r, r.waistY - 4, hem, r.hipHalf + 40, Hem::Straight),
            bodice(r, {r.waistY + 10, 0, 8, 0, p.cut % 2 ? Neck::Vee : Neck::Round, 16})},
           main);
  p.merged(withArms({}, r, 0.18, 9), main);
  switch (p.cut % 4) {
    case 0:  // a round collar and buttons
      collar(p, pal::kWhite);
      buttonsDown(p, 0, r.chestY, r.waistY + 60, 4, piping);
      break;
    case 1: {  // an apron over the skirt
      Path apron;
      apron.moveTo(-r.hipHalf + 6, r.waistY + 8).lineTo(r.hipHalf - 6, r.waistY + 8).lineTo(r.hipHalf + 8, hem - 30);
      apron.quadTo(0, hem - 14, -r.hipHalf - 8, hem - 30).close();
      p.trim(apron, pal::kWhite);
      break;
    }
    // The two lines are strokes, not filled shapes. The first crosses from the left of the neck to
    // the right side of the waist; the second, from the right, stops at the chest where it would
    // meet the first, which gives the look of one side lying over the other.
    case 2: {  // a wrap front piped in colour
      Path wrap;
      wrap.moveTo(-r.neckHalf - 6, r.shoulderY - 2).lineTo(r.chestHalf * 0.6, r.waistY - 4);
      wrap.moveTo(r.neckHalf + 6, r.shoulderY - 2).lineTo(4, r.chestY + 10);
      p.line_(wrap, piping, 6);
      break;
    }
    default:  // a belt and a pocket with a pen
      pocket(p, r.hipHalf * 0.5, r.hipY + 20, 44, 40);
      break;
  }
  // The belt goes on after the switch because it has to cover what the cases leave at the waist:
  // the apron begins 8 below the waist line and the belt reaches 10 below it. It is red on cut 3
  // only and takes the piping's colour on the others.
  p.trim(bandAcross(r, r.waistY - 6, r.waistY + 10, 8), p.cut % 4 == 3 ? red : piping);
  p.plain(plusShape({-r.chestHalf * 0.5, r.chestY + 4}, 17, 0.34), red);
}

void drawDoctorCoat(Pen& p) {
  // The layers go from the inside out: legs, shirt, tie, coat with its sleeves, lapels, cuffs,
  // pockets and badge. As each is painted over the last, moving a step changes what hides what.
  const Anchors& r = p.r;
  const Argb main = p.c.main;
  if (sleevesOnly(p)) {
    p.merged(withArms({}, r, 0.97, 10), main);
    cuffBand(p, 0.97, 11, darker(main, 0.06));
    return;
  }
  if (p.kind.type == ItemType::Dress) legsUnder(p, 0xFF3A3A4A);
  // The shirt and tie, or scrubs, under the open coat.
  static constexpr Argb kShirts[] = {0xFF9CC8F0, 0xFF3FA898, 0xFFFFFFFF, 0xFF7A9AD8};
  const Argb shirt = kShirts[p.cut % 4];
  p.merged({bodice(r, {r.waistY + 30, 0, 8, 0, p.cut % 4 == 1 ? Neck::Vee : Neck::Round, p.cut % 4 == 1 ? 16.0 : 8.0})},
           shirt);
  // Cut 1 is the one with scrubs: a deeper V neck and no tie. Of the rest, 0 and 2 wear a navy tie
  // and 3 a red one.
  if (p.cut % 4 != 1) knot(p, {0, r.shoulderY + 2}, 16, 100, p.cut % 2 ? 0xFFC8203A : 0xFF2A3A7A);
  const double hem = r.crotchY + 110;
  // Two mirrored fronts leave the middle open for the shirt and tie. The 70 that ends each panel's
  // list is given to lapels as well, as the pilot's jacket does with its 56, so change the two
  // together.
  std::vector<Path> coat = {panel(r, -1, hem, 26, 14, 70), panel(r, 1, hem, 26, 14, 70)};
  p.merged(withArms(coat, r, 0.97, 10), main);
  lapels(p, 70, darker(main, 0.05));
  cuffBand(p, 0.97, 11, darker(main, 0.06));
  for (double s : {-1.0, 1.0}) pocket(p, s * (r.hipHalf * 0.62 + 10), r.hipY + 40, 50, 46);
  // A pen in the breast pocket and a name badge.
  Path pens;
  pens.rect(-r.chestHalf * 0.6, r.chestY - 6, 7, 30).rect(-r.chestHalf * 0.6 + 10, r.chestY - 2, 7, 26);
  // Both pens end at chestY + 24, as -6 + 30 and -2 + 26 show, and the breast pocket is placed at
  // that same height. Move one and the other has to follow, or the pens come away from the pocket.
  p.plain(pens, p.cut % 2 ? 0xFF2A5AD8 : 0xFFC8203A);
  pocket(p, -r.chestHalf * 0.5, r.chestY + 24, 40, 30);
  Path badge;
  badge.roundRect(r.chestHalf * 0.25, r.chestY + 8, 38, 22, 4);
  p.trim(badge, p.cut % 4 == 2 ? 0xFF4FA0E0 : pal::kWhite);
}

// --- Warriors ----------------------------------------------------------------------------------------

void drawArmour(Pen& p) {
  const Anchors& r = p.r;
  // The item's colour goes to the cloth, that is the tunic, the straps and the medallion, while
  // the metal depends on the cut alone. Two suits of different colours with the same cut therefore
  // share a metal.
  const Argb cloth = p.c.main, metal = metalOf(p.cut);
  if (sleevesOnly(p)) {
    // Leather bracers on the forearms and plates over the shoulders.
    std::vector<Path> bracers;
    for (const Arm* a : {&r.armLeft, &r.armRight})
      bracers.push_back(tube(alongArm(*a, 0.64), alongArm(*a, 0.95), a->lower + 8, a->lower + 7));
    p.merged(bracers, kLeather);
    std::vector<Path> plates;
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      // The plate sits a tenth of the way down the arm and is pushed 6 outward, to the left for
      // the arm whose shoulder has a negative x. It is 22 wider than the arm, so it hides the
      // rounded top of a sleeve.
      const Point s = alongArm(*a, 0.1);
      Path pl;
      pl.ellipse(s.x + (a->shoulder.x < 0 ? -6 : 6), s.y + 4, a->upper + 22, a->upper + 12);
      plates.push_back(pl);
    }
    p.merged(plates, metal);
    std::vector<Path> straps;
    for (const Arm* a : {&r.armLeft, &r.armRight})
      for (double t : {0.72, 0.86})
        straps.push_back(band(alongArm(*a, t), alongArm(*a, t + 0.03), a->lower + 9, a->lower + 9));
    // The straps have a radius of lower + 9 against the bracer's 8 or 7, so they stand out a
    // little at either side. They are laid last, over the leather.
    bands(p, straps, cloth);
    return;
  }
  // The tunic: a short one under a man's breastplate, a dress to the knee under a woman's.
  const double tunicHem = p.boy ? r.crotchY + 60 : r.kneeY() - 10;
  // The fourth number is the bodice's flare, 10 for the short tunic and 34 for the dress, which
  // has farther to fall and must widen over the hips and thighs.
  p.merged(withArms({bodice(r, {tunicHem, 0, 9, p.boy ? 10.0 : 34.0, Neck::Round, 8, Hem::Straight})}, r, 0.24, 8),
           cloth);
  // Leather strips hanging from the belt.
  std::vector<Path> strips;
  const double s0 = r.waistY + 16, s1 = p.boy ? r.crotchY + 40 : r.crotchY + 30;
  for (int i = 0; i < 7; ++i) {
    // `t` is the middle of each of seven equal slots between -1 and 1: -0.857 for the first, 0 for
    // the fourth. With a span of 100 a slot is 28.6 wide and the strip takes 80% of it, 22.9,
    // leaving gaps of 5.7 in which the tunic shows.
    const double span = clothHalf(r, r.hipY, 10) - 8, t = (i + 0.5) / 7 * 2 - 1, x = t * span, w = span * 2 / 7 * 0.8;
    Path st;
    st.roundRect(x - w / 2, s0, w, s1 - s0, 6);
    strips.push_back(st);
  }
  bands(p, strips, p.cut % 2 ? kLeather : darker(metal, 0.1));
  // The breastplate, shaped over the chest, and the plates on the shoulders.
  const double plateHem = p.boy ? r.hipY - 10 : r.waistY + 16;
  // The plate goes over the tops of the strips. A man's reaches to 10 above the hip line and
  // covers them well; a woman's ends 16 below the waist, just where the strips begin, and the belt
  // from 4 to 22 below the waist closes that join.
  p.body(bodice(r, {plateHem, 0, 11, 0, Neck::Round, 10, Hem::Curve}), metal);
  Path lines;
  if (p.boy) {
    lines.moveTo(0, r.shoulderY + 30).lineTo(0, plateHem - 20);
    lines.moveTo(-r.chestHalf * 0.7, r.chestY + 18).quadTo(-10, r.chestY + 40, 0, r.chestY + 22);
    lines.moveTo(r.chestHalf * 0.7, r.chestY + 18).quadTo(10, r.chestY + 40, 0, r.chestY + 22);
  } else {
    lines.moveTo(-r.chestHalf * 0.8, r.chestY + 6).quadTo(-r.chestHalf * 0.4, r.chestY + 30, 0, r.chestY + 8);
    lines.quadTo(r.chestHalf * 0.4, r.chestY + 30, r.chestHalf * 0.8, r.chestY + 6);
  }
  p.seam(lines, 3.5);
  std::vector<Path> pauldrons;
  for (double side : {-1.0, 1.0}) {
    Path pl;
    pl.ellipse(side * (r.shoulderHalf + 4), r.shoulderY + 14, 34, 22);
    pauldrons.push_back(pl);
  }
  p.merged(pauldrons, metal);
  // The belt follows the shape of the plate: lower on the man's long one, at the waist on the
  // woman's. It comes after strips and plate because it has to lie over both.
  p.trim(bandAcross(r, r.waistY + (p.boy ? 60 : 4), r.waistY + (p.boy ? 80 : 22), 12), kLeather);
  // A medallion at the heart: a sun, a lion's round boss or an eagle's wings.
  const Point m{0, r.chestY + (p.boy ? 30 : 34)};
  // The medallion is in the colour of the cloth, so that it stands out on the metal. Cuts 0 and 1
  // have a round boss and cuts 2 and 3 an eight-pointed star.
  if (p.cut % 4 >= 2) p.plain(star(m.x, m.y, 18, 8, 8), cloth);
  else {
    Path boss;
    boss.circle(m.x, m.y, 12);
    p.trim(boss, cloth);
  }
}

void drawWarriorSkirt(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.kneeY() - 60;
  p.body(skirt(r, r.waistY - 4, hem, r.hipHalf + 30, Hem::Straight, 6), p.c.main);
  std::vector<Path> strips;
  for (int i = 0; i < 8; ++i) {
    const double t = (i + 0.5) / 8 * 2 - 1, x = t * (r.hipHalf + 16);
    Path st;
    // The strips start 14 below the waist, so the height given here puts the lower end of the even
    // ones 4 below the skirt's hem and that of the odd ones 12 above it. The ragged edge comes
    // from that step of 16.
    st.roundRect(x - 8, r.waistY + 14, 16, hem - r.waistY - 10 - (i % 2) * 16, 6);
    strips.push_back(st);
  }
  // Strips and belt take opposite materials: odd cuts have leather strips on a bronze belt, even
  // cuts metal strips on a leather belt. The added 1 shifts the metal, so cut 0 gets bronze and
  // cut 2 iron, where the armour of the same cut has steel and gold.
  bands(p, strips, p.cut % 2 ? kLeather : metalOf(p.cut + 1));
  p.trim(bandAcross(r, r.waistY - 6, r.waistY + 16, 8), p.cut % 2 ? kBronze : kLeather);
}

void drawGladiatorSandals(Pen& p) {
  // The lower the share, the higher the lacing: 0.62 starts not far under the knee, 0.82 near the
  // ankle.
  const double reach = p.cut % 2 ? 0.62 : 0.82;
  std::vector<Path> soles, straps;
  Path laces;
  for (const FootSide& s : feet(p.r)) {
    soles.push_back(sole(s, 6, 7));
    const Point c = s.f.centre;
    straps.push_back(band({c.x - s.f.rx * 0.8, c.y - 2}, {c.x + s.f.rx * 0.8, c.y - 2}, 6, 6));
    // The limit is 1.001 because adding 0.06 over and over isn't exact. From 0.82 the straps fall
    // at 0.82, 0.88, 0.94 and 1.00, and a rounding error could drop the last one at the ankle if
    // the test were against 1. From 0.62 there are seven, the last at 0.98.
    for (double t = reach; t <= 1.001; t += 0.06) {
      const Point q = alongLeg(s.leg, t);
      const double w = legRadiusAt(s.leg, t) + 3;
      straps.push_back(band({q.x - w, q.y}, {q.x + w, q.y - 6}, 4, 4));
    }
    laces.moveTo(s.leg.ankle.x, alongLeg(s.leg, reach).y).lineTo(s.leg.ankle.x, s.leg.ankle.y + 6);
  }
  // Soles first, then the lace up the front, then the straps, so that the lace seems to pass
  // beneath each strap. The sole and lace are darker shades of the one colour, which keeps them
  // apart from the straps.
  flat(*p.s, joined(soles), darker(p.c.main, 0.3), p.c.ink, p.line * 0.5);
  p.line_(laces, darker(p.c.main, 0.25), 6);
  bands(p, straps, p.c.main);
  if (p.cut % 4 >= 2) {
    Path studs;
    for (const FootSide& s : feet(p.r)) studs.circle(s.leg.ankle.x, s.leg.ankle.y - 4, 6);
    flat(*p.s, studs, kGoldMetal, p.c.ink, 2);
  }
}

void drawGoldCuff(Pen& p) {
  const Argb stone = p.c.accent ? p.c.accent : 0xFF2A8AC8;
  std::vector<Path> cuffsAt;
  Path stones;
  // The same drawing serves two kinds of item: asked for as gloves it becomes a band on the upper
  // arm, otherwise a cuff on the forearm.
  const bool armlets = p.kind.type == ItemType::Gloves;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    // An armlet runs from 0.22 to 0.32 of the arm. A cuff starts at 0.66 and ends at 0.92 on odd
    // cuts or 0.82 on even ones. The stone goes to the middle of whichever it is, so to 0.27, 0.79
    // or 0.74.
    const double t0 = armlets ? 0.22 : 0.66, t1 = armlets ? 0.32 : 0.66 + (p.cut % 2 ? 0.26 : 0.16);
    const double rad = (armlets ? a->upper : a->lower) + 7;
    cuffsAt.push_back(band(alongArm(*a, t0), alongArm(*a, t1), rad, rad));
    const Point mid = alongArm(*a, (t0 + t1) / 2);
    if (p.cut % 4 < 2) stones.circle(mid.x, mid.y, 6);
    else stones.polygon({{mid.x, mid.y - 9}, {mid.x + 7, mid.y}, {mid.x, mid.y + 9}, {mid.x - 7, mid.y}});
  }
  p.merged(cuffsAt, p.c.main);
  flat(*p.s, stones, stone, p.c.ink, 2);
}

// --- Egypt -------------------------------------------------------------------------------------------

void drawEgyptianDress(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  // The sash needs to show against linen of any colour, so a blue dress gives up the blue sash for
  // one of the other two if they stand out.
  const Argb sash = against(main, {0xFF2A5AB8, 0xFFC8203A, 0xFF22A8A0});
  if (sleevesOnly(p)) {
    // What counts as sleeves depends on the figure, as the garment does: the kilt leaves the chest
    // and arms bare and has only gold bands, while the dress gets wide see-through sleeves.
    if (p.boy) {  // gold bands round the upper arms
      std::vector<Path> b;
      for (const Arm* a : {&r.armLeft, &r.armRight})
        b.push_back(band(alongArm(*a, 0.22), alongArm(*a, 0.3), a->upper + 5, a->upper + 5));
      p.merged(b, gold);
    } else {  // sheer winged sleeves falling from the shoulders
      sheer(p, armsPath(r, 0.55, 14, 26), main, 0.75);
      cuffBand(p, 0.55, 30, gold);
    }
    return;
  }
  if (p.boy) {
    // A pleated kilt with a gold belt and a striped apron, a collar on the bare chest.
    const double hem = r.kneeY() - 20;
    p.body(skirt(r, r.waistY - 2, hem, r.hipHalf + 34, Hem::Straight), main);
    Path pleats;
    // The folds are 12 apart at the waist and 18 apart at the hem, so they fan out with the skirt.
    // The three in the middle are covered in part by the apron that follows.
    for (int k = -3; k <= 3; ++k) pleats.moveTo(k * 12, r.waistY + 20).lineTo(k * 18, hem - 6);
    p.seam(pleats, 2.5);
    Path apron;
    apron.moveTo(-30, r.waistY + 14).lineTo(30, r.waistY + 14).lineTo(40, hem - 20).lineTo(-40, hem - 20).close();
    p.trim(apron, sash);
    Path stripes;
    for (int k = 1; k < 5; ++k) {
      // The apron is hem - 34 - waistY high, and the four stripes divide that into fifths. Its
      // half width grows from 30 to 40, which is 30 + 2k at stripe k; the stripes use 32 + 2k and
      // so reach 2 past either edge. A change to the apron's corners needs the same change here.
      const double y = r.waistY + 14 + k * (hem - 34 - r.waistY) / 5;
      stripes.moveTo(-32 - k * 2, y).lineTo(32 + k * 2, y);
    }
    p.line_(stripes, gold, 5);
    p.trim(bandAcross(r, r.waistY - 10, r.waistY + 14, 8), gold);
    // The broad collar over the shoulders.
    Path col;
    arcTo(col, 0, r.shoulderY - 26, r.shoulderHalf * 0.95, 90, M_PI * 0.05, M_PI * 0.95, false);
    // The collar is one closed ring segment: the outer arc runs from right to left below the neck,
    // and this one comes back along the neck. With y pointing down, angles between 0 and pi lie on
    // the lower side, so the opening is at the top. The false and true at the ends mark an arc
    // that begins an outline and one that goes on with it.
    arcTo(col, 0, r.shoulderY - 26, r.neckHalf + 6, 34, M_PI * 0.95, M_PI * 0.05, true);
    p.body(col.close(), gold);
    Path rows;
    arcTo(rows, 0, r.shoulderY - 26, r.neckHalf + 40, 62, M_PI * 0.12, M_PI * 0.88, false);
    p.line_(rows, sash, 8);
    return;
  }
  // A linen sheath to the ankles, a jewelled belt with a sash falling in front.
  const double hem = r.ankleY() - 6;
  p.merged(withArms({bodice(r, {hem, 0, 8, 18, p.cut % 2 ? Neck::Vee : Neck::Boat, 18, Hem::Straight})}, r, 0.12, 8),
           main);
  Path pleats;
  for (int k = -2; k <= 2; ++k) pleats.moveTo(k * 16, r.hipY + 40).lineTo(k * 26, hem - 10);
  p.seam(pleats, 2.5);
  p.trim(bandAcross(r, r.waistY - 12, r.waistY + 10, 9), gold);
  Path fall;
  // Cuts 2 and 3 shorten the sash by 160. The same amount is taken off at the corners and at the
  // middle, so the end keeps its shape, a point hanging 16 below the corners.
  fall.moveTo(-18, r.waistY + 8)
      .lineTo(18, r.waistY + 8)
      .lineTo(22, hem - 30 - (p.cut % 4 >= 2 ? 160 : 0))
      .lineTo(0, hem - 14 - (p.cut % 4 >= 2 ? 160 : 0));
  fall.lineTo(-22, hem - 30 - (p.cut % 4 >= 2 ? 160 : 0)).close();
  p.trim(fall, sash);
  Path hemBand;
  // The 26 is the 8 and the 18 given to the bodice added up, so the gold line is as wide as the
  // dress is at its hem, with 4 more at each side. If the sheath is made wider, this has to grow
  // too.
  hemBand.moveTo(-clothHalf(r, hem, 26) - 4, hem - 16).lineTo(clothHalf(r, hem, 26) + 4, hem - 16);
  p.line_(hemBand, gold, 8);
}

void drawPharaohCrown(Pen& p) {
  const H h = headOf(p.r);
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  // The line on which the headdresses rest, 45% of the half height above the middle of the head.
  // The caps and the bands are placed from it, so raising it lifts them together and uncovers more
  // forehead.
  const double brow = h.y - h.ry * 0.45;
  auto cobra = [&](double y) {
    Path c;
    c.moveTo(h.x - 8, y + 14).quadTo(h.x - 14, y - 10, h.x, y - 22).quadTo(h.x + 14, y - 10, h.x + 8, y + 14).close();
    p.trim(c, gold);
  };
  if (p.boy) {
    // The striped headcloth: over the crown, flaring behind the ears, lappets down to the chest.
    Path cloth;
    cloth.moveTo(h.x - h.rx * 0.86, brow);
    cloth.cubicTo(h.x - h.rx * 0.9, h.y - h.ry * 1.3, h.x + h.rx * 0.9, h.y - h.ry * 1.3, h.x + h.rx * 0.86, brow);
    cloth.lineTo(h.x + h.rx * 1.18, h.y + h.ry * 0.2)
        .lineTo(h.x + h.rx * 0.9, h.y + h.ry * 1.55)
        .lineTo(h.x + h.rx * 0.66, h.y + h.ry * 1.5);
    // From here the outline turns back up the inner edge of the right lappet, crosses the forehead
    // and goes down the inner edge of the left one. The face is left out of the shape by this
    // route and not by a hole, so the points must stay in this order.
    cloth.lineTo(h.x + h.rx * 0.86, h.y + h.ry * 0.3).lineTo(h.x + h.rx * 0.78, brow + 18);
    cloth.quadTo(h.x, brow + 6, h.x - h.rx * 0.78, brow + 18);
    cloth.lineTo(h.x - h.rx * 0.86, h.y + h.ry * 0.3)
        .lineTo(h.x - h.rx * 0.66, h.y + h.ry * 1.5)
        .lineTo(h.x - h.rx * 0.9, h.y + h.ry * 1.55);
    cloth.lineTo(h.x - h.rx * 1.18, h.y + h.ry * 0.2).close();
    p.body(cloth, main);
    Path stripes;
    for (int k = 1; k <= 4; ++k) {
      // The stripes come down the crown in steps of 0.16 ry and grow with it: the first lies at
      // 0.79 ry above the middle and is 0.64 rx wide to each side, the fourth at 0.31 and 0.91.
      const double y = h.y - h.ry * 0.95 + k * h.ry * 0.16;
      const double half = h.rx * (0.55 + 0.09 * k);
      stripes.moveTo(h.x - half, y).quadTo(h.x, y - 24, h.x + half, y);
    }
    for (double s : {-1.0, 1.0})
      for (int k = 1; k <= 3; ++k) {
        const double y = h.y + h.ry * (0.4 + k * 0.3);
        stripes.moveTo(h.x + s * h.rx * 0.76, y).lineTo(h.x + s * h.rx * 1.02, y + 4);
      }
    p.line_(stripes, p.cut % 2 ? pal::kWhite : gold, 8);
    // This path hides the toolkit's function band within the block, so a call to band(...) can't
    // be made after it here. The strip is drawn after the stripes to cover what runs over the
    // brow, and the cobra after the strip so that it rises in front.
    Path band;
    band.moveTo(h.x - h.rx * 0.82, brow - 6).quadTo(h.x, brow - 16, h.x + h.rx * 0.82, brow - 6);
    band.lineTo(h.x + h.rx * 0.8, brow + 12).quadTo(h.x, brow + 2, h.x - h.rx * 0.8, brow + 12).close();
    p.trim(band, gold);
    cobra(brow - 14);
    return;
  }
  // Here the four cuts make two pairs: 0 and 2 are the vulture cap, 2 with horns and a sun disc on
  // top, and the others a circlet, to which 3 adds a plume.
  switch (p.cut % 4) {
    case 0:
    case 2: {  // a vulture cap: wings over the hair, falling beside the face
      Path cap;
      cap.moveTo(h.x - h.rx * 0.9, brow + 6);
      cap.cubicTo(h.x - h.rx * 0.95, h.y - h.ry * 1.25, h.x + h.rx * 0.95, h.y - h.ry * 1.25, h.x + h.rx * 0.9,
                  brow + 6);
      cap.lineTo(h.x + h.rx * 1.1, h.y + h.ry * 0.7)
          .lineTo(h.x + h.rx * 0.94, h.y + h.ry * 0.75)
          .lineTo(h.x + h.rx * 0.8, brow + 24);
      // As with the headcloth, the lower edge comes back across the forehead between the two
      // wings, so the face stays open without a hole in the path.
      cap.quadTo(h.x, brow + 10, h.x - h.rx * 0.8, brow + 24);
      cap.lineTo(h.x - h.rx * 0.94, h.y + h.ry * 0.75).lineTo(h.x - h.rx * 1.1, h.y + h.ry * 0.7).close();
      p.body(cap, gold);
      Path feathers;
      for (double s : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k)
          feathers.moveTo(h.x + s * h.rx * (0.3 + k * 0.2), h.y - h.ry * 0.95 + k * 22)
              .lineTo(h.x + s * h.rx * (0.7 + k * 0.1), brow + 20 + k * 30);
      p.line_(feathers, main, 7);
      if (p.cut % 4 == 2) {  // a sun disc between horns on top
        Path horns;
        horns.moveTo(h.x - 60, h.y - h.ry * 1.05).quadTo(h.x - 70, h.y - h.ry * 1.5, h.x - 20, h.y - h.ry * 1.55);
        horns.moveTo(h.x + 60, h.y - h.ry * 1.05).quadTo(h.x + 70, h.y - h.ry * 1.5, h.x + 20, h.y - h.ry * 1.55);
        p.line_(horns, gold, 9);
        Path sun;
        sun.circle(h.x, h.y - h.ry * 1.34, 34);
        p.trim(sun, main);
      }
      cobra(brow - 8);
      break;
    }
    default: {  // a gold circlet with a jewel, beads hanging on the forehead
      Path circlet;
      // With y pointing down, angles from 1.1 pi to 1.9 pi pass over the top of the ellipse. The
      // two arcs with different half axes make a band that is broad in the middle and narrower at
      // the temples.
      arcTo(circlet, h.x, h.y + h.ry * 0.1, h.rx * 0.98, h.ry * 0.62, M_PI * 1.1, M_PI * 1.9, false);
      arcTo(circlet, h.x, h.y + h.ry * 0.1, h.rx * 0.9, h.ry * 0.5, M_PI * 1.9, M_PI * 1.1, true);
      p.body(circlet.close(), gold);
      Path beads;
      for (int k = -3; k <= 3; ++k) {
        // Seven beads spread 0.16 radians apart on either side of the top, 0.48 at most. Their
        // ellipse lies between the circlet's two arcs, and the added 12 lets them hang from it.
        const Point q = onEllipse(h.x, h.y + h.ry * 0.1, h.rx * 0.94, h.ry * 0.56, -M_PI / 2 + k * 0.16);
        beads.circle(q.x, q.y + 12, 6);
      }
      flat(*p.s, beads, main, p.c.ink, 2);
      if (p.cut % 4 == 3) {
        Path plume;
        plume.moveTo(h.x - 20, brow - 40)
            .lineTo(h.x - 26, h.y - h.ry * 1.6)
            .lineTo(h.x, h.y - h.ry * 1.45)
            .lineTo(h.x + 26, h.y - h.ry * 1.6)
            .lineTo(h.x + 20, brow - 40)
            .close();
        p.trim(plume, main);
      }
      // The circlet's upper edge in the middle is at h.y + 0.1 ry - 0.62 ry, so the cobra is
      // placed 6 above that edge and not at the brow line used for the cap. It has to change with
      // the outer arc's numbers.
      cobra(h.y + h.ry * 0.1 - h.ry * 0.62 - 6);
      break;
    }
  }
}

void drawBroadCollar(Pen& p) {
  const Anchors& r = p.r;
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  // Rows of beads in a half circle round the neck, a row of drops at the edge.
  const double cy = r.shoulderY - 30, outer = r.shoulderHalf * 0.86 + (p.cut % 2) * 10;
  Path col;
  arcTo(col, 0, cy, outer, 92 + (p.cut % 2) * 12, M_PI * 0.04, M_PI * 0.96, false);
  arcTo(col, 0, cy, r.neckHalf + 6, 32, M_PI * 0.96, M_PI * 0.04, true);
  p.body(col.close(), gold);
  // The second row takes the first of three colours that stands out against the main one, so the
  // two rows can be told apart on the gold.
  const Argb rows[] = {p.c.main, against(p.c.main, {0xFFC8203A, 0xFF22A8A0, 0xFF2A5AB8})};
  for (int k = 0; k < 2; ++k) {
    Path row;
    const double t = 0.45 + k * 0.28;
    // Each row lies at a share t of the way from the inner edge to the outer one. For cut 0 the
    // half height goes from 32 to 92, so t = 0.45 gives 59 and t = 0.73 gives 75.8. The 12 for odd
    // cuts repeats the collar's own, which keeps the rows inside when it is larger.
    arcTo(row, 0, cy, r.neckHalf + 6 + (outer - r.neckHalf - 6) * t, 32 + (60 + (p.cut % 2) * 12) * t, M_PI * 0.1,
          M_PI * 0.9, false);
    // Half the cut decides which colour is on the inside: cuts 0 and 1 put the main colour there,
    // cuts 2 and 3 swap the rows. Odd and even are already taken by the collar's size, so the four
    // cuts all differ.
    p.line_(row, rows[(k + p.cut / 2) % 2], 9);
  }
  std::vector<Path> drops;
  for (int k = 0; k < 9; ++k) {
    const double a = M_PI * (0.1 + 0.8 * k / 8);
    const Point q = onEllipse(0, cy, outer - 4, 88 + (p.cut % 2) * 12, a);
    // Nine drops sit just inside the outer edge, from 0.1 pi to 0.9 pi. Each is turned by its own
    // angle, so they spread outward like rays and don't all hang straight down.
    drops.push_back(teardrop(q.x, q.y - 4, 7, 22, a));
  }
  flat(*p.s, joined(drops), p.c.main, p.c.ink, 2);
}

void drawPharaohSceptre(Pen& p) {
  // All the shapes are placed from the right hand, with smaller y being higher. The fingers are
  // drawn once after the switch, since they have to close round whichever thing was held.
  const Point h = p.r.armRight.hand;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  switch (p.cut % 4) {
    case 0: {  // an ankh
      stick(p, {h.x, h.y + 40}, {h.x + 6, h.y - 110}, main, 14);
      Path bar;
      bar.roundRect(h.x - 34, h.y - 118, 80, 16, 7);
      p.trim(bar, main);
      Path loop;
      loop.ellipse(h.x + 7, h.y - 150, 24, 32);
      // The second ellipse runs the opposite way to the first, so joined in one path it cuts the
      // eye out of the loop. Drawn in the same direction it would just be filled over.
      p.trim(joined({loop, ellipseReversed(h.x + 7, h.y - 150, 11, 18)}), main);
      break;
    }
    case 1: {  // the crook, striped
      Path crook;
      crook.moveTo(h.x, h.y + 60)
          .lineTo(h.x + 8, h.y - 120)
          .quadTo(h.x + 12, h.y - 170, h.x + 46, h.y - 168)
          .quadTo(h.x + 74, h.y - 160, h.x + 66, h.y - 130);
      // The crook is an open line, so its outline is made by stroking it twice: 18 wide in ink,
      // then 13 in the main colour, which leaves 2.5 of ink at each side. The stripes follow the
      // straight part alone, at shares from 0.08 to 0.88.
      p.line_(crook, p.c.ink, 18);
      p.line_(crook, main, 13);
      Path stripes;
      for (int k = 0; k < 6; ++k) {
        const Point q = lerp({h.x, h.y + 60}, {h.x + 8, h.y - 120}, 0.08 + k * 0.16);
        stripes.moveTo(q.x - 7, q.y).lineTo(q.x + 7, q.y - 3);
      }
      p.line_(stripes, gold, 5);
      break;
    }
    case 2: {  // a lotus on its stem
      stick(p, {h.x, h.y + 30}, {h.x + 10, h.y - 120}, 0xFF3A8A4A, 7);
      std::vector<Path> leaves;
      for (int k = -2; k <= 2; ++k) leaves.push_back(teardrop(h.x + 10, h.y - 118, 12, 54, -M_PI / 2 + k * 0.38));
      p.merged(leaves, main);
      break;
    }
    default: {  // a fan of feathers on a gold handle
      stick(p, {h.x, h.y + 40}, {h.x + 10, h.y - 100}, gold, 10);
      Path fan;
      fan.moveTo(h.x + 10, h.y - 96);
      arcTo(fan, h.x + 10, h.y - 96, 80, 80, -M_PI * 0.92, -M_PI * 0.08, true);
      p.body(fan.close(), main);
      Path ribs;
      for (int k = 1; k < 6; ++k) {
        // The fan spans 0.84 pi, and the five ribs divide it into six equal parts. They end at a
        // radius of 76 where the fan has 80, so they stay clear of its edge.
        const Point e = onEllipse(h.x + 10, h.y - 96, 76, 76, -M_PI * 0.92 + k * M_PI * 0.84 / 6);
        ribs.moveTo(h.x + 10, h.y - 96).lineTo(e.x, e.y);
      }
      p.line_(ribs, gold, 4);
      break;
    }
  }
  fingers(p);
}

// --- Weddings ----------------------------------------------------------------------------------------

void drawBridalVeil(Pen& p) {
  drawVeil(p);
  // A tiara in front of the veil's comb on every other cut.
  if (p.cut % 2) {
    const H h = headOf(p.r);
    Path points;
    for (int k = -2; k <= 2; ++k) {
      const Point q = h.at(-M_PI / 2 + k * 0.2, 0.96);
      // The points rise 22 in the middle, 16 beside it and 10 at the ends, because each step
      // outward takes 6 off. All five go into one path and so make a single part.
      points.polygon({{q.x - 10, q.y + 6}, {q.x, q.y - 22 + std::abs(k) * 6}, {q.x + 10, q.y + 6}});
    }
    flat(*p.s, points, kSteel, p.c.ink, 2);
  }
}

// --- Bullring ----------------------------------------------------------------------------------------

void drawMatadorSuit(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  if (sleevesOnly(p)) {
    // Sleeves so thick with gold thread that they go with a jacket of any colour.
    p.merged(withArms({}, r, 0.97, 7), p.cut % 2 ? lighter(gold, 0.2) : gold);
    std::vector<Path> rings;
    for (const Arm* a : {&r.armLeft, &r.armRight})
      for (double t : {0.3, 0.6, 0.9})
        rings.push_back(band(alongArm(*a, t - 0.04), alongArm(*a, t), a->upper + 8, a->upper + 8));
    bands(p, rings, main);
    return;
  }
  // Breeches end a little under the knee. Only the gold side lines use this height, stopping 12
  // short of it; the breeches themselves end at 0.58 of the leg.
  const double breech = r.kneeY() + 20;
  if (p.kind.type == ItemType::Dress) {
    // Pink stockings, then tight breeches to below the knee with gold down the sides.
    std::vector<Path> stockings;
    for (const Leg* l : {&r.legLeft, &r.legRight})
      stockings.push_back(tube(l->knee, l->ankle, l->calf + 8, l->calf + 3));
    // Stockings go first, so that the breeches' lower ends lie over their tops at the knee. The
    // stripes come last, on the outer side of each leg.
    p.merged(stockings, 0xFFF4A0B8);
    p.merged(slacks(r, r.waistY - 6, 0.58, 5), main);
    Path sides;
    for (const Leg* l : {&r.legLeft, &r.legRight}) {
      const double out = l->hip.x < 0 ? -1 : 1;
      sides.moveTo(l->hip.x + out * (l->thigh + 4), r.hipY)
          .lineTo(l->knee.x + out * (legRadiusAt(*l, 0.5) + 4), breech - 12);
    }
    p.line_(sides, gold, 10);
  }
  // The white shirt with a thin tie, a waistcoat, and the short jacket stiff with gold.
  p.merged({bodice(r, {r.waistY + 10, 0, 7, 0, Neck::High, 0})}, pal::kWhite);
  knot(p, {0, r.shoulderY - 14}, 10, 110, 0xFF2E2A36);
  std::vector<Path> vest = {panel(r, -1, r.waistY + 14, 14, 8, 40), panel(r, 1, r.waistY + 14, 14, 8, 40)};
  p.merged(vest, p.cut % 2 ? gold : darker(main, 0.15));
  // The jacket ends 30 above the waist and the waistcoat 14 below it, so 44 of the waistcoat shows
  // under the jacket. The order of shirt, tie, waistcoat and jacket is what makes the layers read.
  std::vector<Path> jacket = {panel(r, -1, r.waistY - 30, 40, 12, 0), panel(r, 1, r.waistY - 30, 40, 12, 0)};
  p.merged(withArms(jacket, r, 0.97, 7), main);
  // The embroidery: over the shoulders, down the fronts, in rings on the sleeves.
  std::vector<Path> em;
  for (double s : {-1.0, 1.0}) {
    Path shoulder;
    shoulder.ellipse(s * (r.shoulderHalf + 2), r.shoulderY + 12, 32, 22);
    em.push_back(shoulder);
    Path edge;
    // The gold border follows the jacket's front edge: 40 from the middle at the height waistY -
    // 30, the same two numbers as in the panels above. They need to change together, or the border
    // drifts off the cloth.
    edge.moveTo(s * (r.neckHalf + 8), r.shoulderY - 2)
        .lineTo(s * 40, r.waistY - 30)
        .lineTo(s * 54, r.waistY - 30)
        .lineTo(s * (r.neckHalf + 22), r.shoulderY + 4)
        .close();
    em.push_back(edge);
  }
  bands(p, em, gold);
  std::vector<Path> rings;
  for (const Arm* a : {&r.armLeft, &r.armRight})
    for (double t : {0.3, 0.9})
      rings.push_back(band(alongArm(*a, t - 0.04), alongArm(*a, t), a->upper + 8, a->upper + 8));
  bands(p, rings, gold);
  Path tassels;
  for (double s : {-1.0, 1.0})
    for (int k = 0; k < 3; ++k)
      tassels.circle(s * (r.shoulderHalf + 8) + (k - 1) * 12, r.shoulderY + 40 + (k % 2) * 6, 6);
  flat(*p.s, tassels, lighter(gold, 0.3), p.c.ink, 2);
  // The sash is last and spans from 4 above the waist to 14 below it, which hides the lower ends
  // of the shirt and the waistcoat.
  p.trim(bandAcross(r, r.waistY - 4, r.waistY + 14, 8), p.cut % 4 >= 2 ? 0xFFC8203A : gold);
}

void drawMontera(Pen& p) {
  const H h = headOf(p.r);
  // The hat's lower line, higher on the head than the brow line of the crowns. Crown, lobes, band
  // and the hanging balls are all measured from it.
  const double base = h.y - h.ry * 0.7;
  // The matador's hat: a crown with a lobe on either side, in tight black curls.
  std::vector<Path> hat;
  Path crown;
  crown.moveTo(h.x - h.rx * 0.7, base + 8)
      .cubicTo(h.x - h.rx * 0.7, h.y - h.ry * 1.3, h.x + h.rx * 0.7, h.y - h.ry * 1.3, h.x + h.rx * 0.7, base + 8)
      .close();
  hat.push_back(crown);
  const double lobe = p.cut % 2 ? 46 : 40;
  for (double s : {-1.0, 1.0}) {
    Path l;
    // The lobes are centred at 0.78 rx to either side, beyond the crown's 0.7, so they bulge out
    // while still overlapping it. Cuts 2 and 3 set them 10 higher; odd cuts make them larger.
    l.ellipse(h.x + s * h.rx * 0.78, base - 8 - (p.cut % 4 >= 2 ? 10 : 0), lobe, lobe * 0.8);
    hat.push_back(l);
  }
  p.merged(hat, p.c.main);
  Path curls;
  for (int k = 0; k < 6; ++k) curls.circle(h.x - 60 + k * 24, h.y - h.ry * 1.0 + (k % 2) * 14, 7);
  flat(*p.s, curls, lighter(p.c.main, 0.18));
  // A local path again hides the toolkit's function band from here to the end of the function. The
  // strip covers the seam at the bottom of the crown.
  Path band;
  band.moveTo(h.x - h.rx * 0.72, base - 4).quadTo(h.x, base - 16, h.x + h.rx * 0.72, base - 4);
  band.lineTo(h.x + h.rx * 0.72, base + 10).quadTo(h.x, base, h.x - h.rx * 0.72, base + 10).close();
  p.trim(band, p.cut % 4 == 3 ? 0xFFC8203A : darker(p.c.main, 0.2));
  if (p.cut % 4 >= 1) {  // little balls hanging from the lobes
    Path balls;
    for (double s : {-1.0, 1.0}) balls.circle(h.x + s * (h.rx * 0.78 + lobe * 0.7), base + 16, 10);
    flat(*p.s, balls, p.c.main, p.c.ink, 2);
  }
}

void drawFlamencoDress(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main;
  const Argb dots = against(main, {pal::kWhite, 0xFF2E2A36});
  if (sleevesOnly(p)) {
    // Tiers of ruffles at the elbows.
    p.merged(withArms({}, r, 0.45, 6), main);
    std::vector<Path> frills;
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      const Point e = alongArm(*a, 0.45);
      // `out` points away from the body, so one set of numbers makes both frills and the longer
      // side falls outward. The scallops run from the outer corner back to the inner one, and
      // closing the path returns to the top.
      const double out = a->shoulder.x < 0 ? -1 : 1;
      Path f;
      f.moveTo(e.x - 26, e.y - 8)
          .lineTo(e.x + 26, e.y - 8)
          .quadTo(e.x + out * 50 + 10, e.y + 40, e.x + out * 30, e.y + 56);
      scallopTo(f, {e.x + out * 30, e.y + 56}, {e.x - out * 40, e.y + 40}, 4, -8);
      frills.push_back(f.close());
    }
    p.merged(frills, lighter(main, 0.1));
    return;
  }
  const double hem = r.ankleY() + 10, flounceTop = r.kneeY() - 60 + (p.cut % 2) * 40;
  // Tight to the knee, then flounces of ruffles to the floor, the lowest widest.
  const int tiers = 3;
  for (int k = tiers - 1; k >= 0; --k) {
    // Drawn from the lowest to the highest, each flounce covers most of the one before. With 300
    // between flounceTop and the hem, the lowest goes from 190 below flounceTop to the hem, the
    // next from 90 to 20 above the hem, the last from -10 to 40 above it. So a rim of 20 shows
    // under each.
    const double y0 = flounceTop + k * (hem - flounceTop) / tiers - 10, y1 = hem - (tiers - 1 - k) * 20;
    // The half width grows by 50 with each tier down, from 70 to 170 past the hips, and the number
    // of scallops from 6 to 8, which keeps the ruffles from getting much broader on the wide
    // tiers.
    const double half = r.hipHalf + 70 + k * 50;
    Path f;
    f.moveTo(-r.hipHalf + 4, y0).quadTo(0, y0 + 10, r.hipHalf - 4, y0).quadTo(half * 0.8, (y0 + y1) / 2, half, y1);
    scallopTo(f, {half, y1}, {-half, y1}, 6 + k, -14);
    f.quadTo(-half * 0.8, (y0 + y1) / 2, -r.hipHalf + 4, y0);
    p.body(f.close(), k % 2 ? lighter(main, 0.12) : main);
  }
  const Neck neck = p.cut % 4 >= 2 ? Neck::OffShoulder : Neck::Vee;
  // The bodice reaches to 4 below flounceTop while the top flounce starts 10 above it, so it must
  // come after the flounces to cover where they are gathered.
  p.body(bodice(r, {flounceTop + 4, r.chestY - 24, 8, 0, neck, 26, Hem::Straight}), main);
  // Cuts 2 and 3 leave the shoulders bare, so the short sleeves are added only to the V neck of
  // cuts 0 and 1.
  if (p.cut % 4 < 2) p.merged(withArms({}, r, 0.12, 8), main);
  if (p.cut % 2 == 0) dotsOn(p, r.chestY, r.hipY + 60, 8, dots, 7);
  else {
    Path fringe;
    fringe.moveTo(-clothHalf(r, r.hipY + 20, 8), r.hipY + 20)
        .quadTo(0, r.hipY + 50, clothHalf(r, r.hipY + 20, 8), r.hipY + 20);
    p.line_(fringe, dots, 8);
  }
  // A big flower at the waist.
  p.merged(petals(clothHalf(r, r.waistY, 4) - 14, r.waistY - 6, 14, 5, 12, 10),
           against(main, {0xFFC8203A, 0xFFFFFFFF}));
}

// --- Airfield ----------------------------------------------------------------------------------------

namespace {
// A pilot's winged badge.
void wingsAt(Pen& p, Point c, double w, Argb colour) {
  // `w` is the reach of one wing, so the badge is 2 w wide. For w = 40 the tips lie 40 to each
  // side and 8.8 above the centre. The two halves share the edge down the middle.
  Path wings;
  for (double s : {-1.0, 1.0})
    wings.polygon({{c.x, c.y - w * 0.12},
                   {c.x + s * w, c.y - w * 0.22},
                   {c.x + s * w * 0.8, c.y + w * 0.02},
                   {c.x, c.y + w * 0.16}});
  flat(*p.s, wings, colour, darker(colour, 0.45), 2);
}
}  // namespace

void drawPilotCap(Pen& p) {
  const H h = headOf(p.r);
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  // A height, not a shape: the line where the caps sit, 0.62 ry above the middle of the head. The
  // name hides the toolkit's function band in the whole of this function.
  const double band = h.y - h.ry * 0.62;
  switch (p.cut % 4) {
    case 0:
    case 1: {  // the peaked cap, dark or with a white top
      Path crown;
      crown.moveTo(h.x - h.rx * 0.8, band + 12)
          .lineTo(h.x - h.rx * 1.02, band - 50)
          .quadTo(h.x, band - 96, h.x + h.rx * 1.02, band - 50);
      crown.lineTo(h.x + h.rx * 0.8, band + 12).close();
      // Cuts 0 and 1 share their shapes and differ in colour. On cut 1 the crown turns white and
      // the item's colour moves to the band, so that the asked-for colour is still seen.
      p.body(crown, p.cut % 4 == 1 ? pal::kWhite : main);
      Path bandShape;
      bandShape.moveTo(h.x - h.rx * 0.82, band - 14)
          .quadTo(h.x, band - 24, h.x + h.rx * 0.82, band - 14)
          .lineTo(h.x + h.rx * 0.8, band + 14);
      bandShape.quadTo(h.x, band + 4, h.x - h.rx * 0.8, band + 14).close();
      p.trim(bandShape, p.cut % 4 == 1 ? main : darker(main, 0.3));
      Path visor;
      visor.moveTo(h.x - h.rx * 0.7, band + 10)
          .quadTo(h.x, band + 4, h.x + h.rx * 0.7, band + 10)
          .quadTo(h.x, band + 46, h.x - h.rx * 0.7, band + 10)
          .close();
      // The visor comes after the band so that it hides the band's lower edge, and the braid after
      // the visor so that it lies on the join.
      p.trim(visor, 0xFF2E2A36);
      Path braid;
      braid.moveTo(h.x - h.rx * 0.66, band + 8).quadTo(h.x, band + 2, h.x + h.rx * 0.66, band + 8);
      p.line_(braid, gold, 5);
      wingsAt(p, {h.x, band - 8}, 40, gold);
      break;
    }
    case 2: {  // a side cap, tilted
      Path cap;
      cap.moveTo(h.x - h.rx * 0.8, band - 10)
          .lineTo(h.x + h.rx * 0.7, band - 30)
          .lineTo(h.x + h.rx * 0.5, band - 76)
          .lineTo(h.x - h.rx * 0.6, band - 56)
          .close();
      p.body(cap, main);
      Path pipe;
      pipe.moveTo(h.x - h.rx * 0.78, band - 18).lineTo(h.x + h.rx * 0.68, band - 38);
      p.line_(pipe, gold, 5);
      wingsAt(p, {h.x - h.rx * 0.3, band - 40}, 28, gold);
      break;
    }
    default: {  // an aviator's leather helmet with goggles pushed up
      Path helmet;
      helmet.moveTo(h.x - h.rx * 0.98, h.y + h.ry * 0.15)
          .cubicTo(h.x - h.rx * 1.05, h.y - h.ry * 1.25, h.x + h.rx * 1.05, h.y - h.ry * 1.25, h.x + h.rx * 0.98,
                   h.y + h.ry * 0.15);
      // From here on the outline comes back along the inside: up the right side of the face, over
      // the forehead and down the left. The path leaves the face free, so no hole is needed.
      helmet.lineTo(h.x + h.rx * 0.82, h.y + h.ry * 0.1)
          .quadTo(h.x + h.rx * 0.8, band + 30, h.x, band + 24)
          .quadTo(h.x - h.rx * 0.8, band + 30, h.x - h.rx * 0.82, h.y + h.ry * 0.1)
          .close();
      p.body(helmet, main);
      Path strap;
      strap.moveTo(h.x - h.rx * 0.95, band + 4).quadTo(h.x, band - 14, h.x + h.rx * 0.95, band + 4);
      p.line_(strap, darker(main, 0.35), 12);
      Path lenses;
      lenses.circle(h.x - 36, band - 10, 22).circle(h.x + 36, band - 10, 22);
      flat(*p.s, lenses, 0xFF9FD8F0, kSteel, 6);
      break;
    }
  }
}

void drawPilotJacket(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  auto stripes = [&](double length) {
    std::vector<Path> s;
    for (const Arm* a : {&r.armLeft, &r.armRight})
      for (int k = 0; k < (p.boy ? 3 : 2); ++k) {
        // Each stripe is 0.02 of the arm long and the next starts 0.045 farther up. At a length of
        // 0.97 they cover 0.90 to 0.92, 0.855 to 0.875 and, for a boy's three, 0.81 to 0.83.
        const double t = length - 0.05 - k * 0.045;
        s.push_back(band(alongArm(*a, t - 0.02), alongArm(*a, t), a->lower + 9, a->lower + 9));
      }
    bands(p, s, gold);
  };
  if (sleevesOnly(p)) {
    p.merged(withArms({}, r, 0.97, 8), main);
    // Cut 1 is the flying jacket, which has no stripes, so its sleeves go without them here too.
    if (p.cut % 4 != 1) stripes(0.97);
    return;
  }
  if (p.kind.type == ItemType::Dress) legsUnder(p, p.boy ? main : darker(main, 0.08));
  const int cut = p.cut % 4;
  if (cut == 1) {  // a leather flying jacket with a fleece collar
    p.merged({bodice(r, {r.waistY + 20, 0, 8, 0, Neck::Round, 10})}, 0xFFF4E8D8);
    std::vector<Path> jacket = {panel(r, -1, r.waistY + 34, 20, 13, 0), panel(r, 1, r.waistY + 34, 20, 13, 0)};
    // Mostly brown leather with a share of the item's colour mixed in, so the jacket still looks
    // like leather yet differs from one colour to another. The waistband and cuffs are darker
    // shades of the same mix.
    const Argb leather = mix(kLeather, main, 0.35);
    p.merged(withArms(jacket, r, 0.97, 11), leather);
    collar(p, 0xFFF4E8D8);
    p.trim(bandAcross(r, r.waistY + 20, r.waistY + 36, 13), darker(leather, 0.2));
    cuffBand(p, 0.97, 12, darker(leather, 0.2));
    wingsAt(p, {-r.chestHalf * 0.45, r.chestY + 4}, 30, gold);
    return;
  }
  // The uniform: a white shirt and a dark tie under a jacket with gold buttons and stripes.
  p.merged({bodice(r, {r.waistY + 20, 0, 8, 0, Neck::Vee, 30})}, pal::kWhite);
  knot(p, {0, r.shoulderY + 2}, 14, 80, p.cut % 2 ? 0xFF2E2A36 : darker(main, 0.3));
  const double hem = r.hipY + (p.boy ? 20 : -10);
  // The jacket's 56 is passed to lapels too and should stay equal there. The fronts go on after
  // the shirt and tie, whose middle strip stays visible between them.
  std::vector<Path> jacket = {panel(r, -1, hem, 10, 11, 56), panel(r, 1, hem, 10, 11, 56)};
  p.merged(withArms(jacket, r, 0.97, 9), main);
  lapels(p, 56, darker(main, 0.15));
  // The stripes have to follow the sleeves, since they would be covered if they were drawn before
  // the jacket. The two rows of buttons, 18 to each side of the middle, make it double-breasted.
  stripes(0.97);
  buttonsDown(p, -18, r.waistY - 20, r.waistY + 30, 3, gold);
  buttonsDown(p, 18, r.waistY - 20, r.waistY + 30, 3, gold);
  wingsAt(p, {-r.chestHalf * 0.45, r.chestY}, 30, gold);
  if (!p.boy) {  // a scarf knotted at the neck
    Path scarf;
    scarf.polygon({{-r.neckHalf - 6, r.shoulderY - 8},
                   {r.neckHalf + 6, r.shoulderY - 8},
                   {r.neckHalf + 22, r.shoulderY + 34},
                   {4, r.shoulderY + 14}});
    p.trim(scarf, cut == 2 ? 0xFFC8203A : 0xFF4FA0E0);
  }
  for (double s : {-1.0, 1.0}) {  // epaulettes
    Path ep;
    ep.polygon({{s * (r.neckHalf + 10), r.shoulderY - 2},
                {s * (r.shoulderHalf + 8), r.shoulderY + 8},
                {s * (r.shoulderHalf + 6), r.shoulderY + 22},
                {s * (r.neckHalf + 10), r.shoulderY + 12}});
    // Epaulettes are put on at the end, over the jacket's shoulders. They are gold on cut 3 and
    // otherwise a darker shade of the jacket, set off mainly by their outline.
    p.trim(ep, cut == 3 ? gold : darker(main, 0.2));
  }
}

// --- Office ------------------------------------------------------------------------------------------

void drawOfficeThing(Pen& p) {
  // Everything held is placed from the right hand, and each case draws the object first and ends
  // with fingers, so that the hand closes over it. A new case needs that last call too, because it
  // isn't made after the switch.
  const Point h = p.r.armRight.hand;
  const Argb main = p.c.main;
  switch (p.cut % 4) {
    case 3: {  // a spiral notebook and a pen
      Path pad;
      pad.roundRect(h.x - 40, h.y - 96, 80, 104, 6);
      p.body(pad, main);
      Path page;
      page.rect(h.x - 30, h.y - 80, 62, 80);
      p.trim(page, pal::kWhite);
      Path rings;
      for (int k = 0; k < 5; ++k) rings.circle(h.x - 28 + k * 14, h.y - 96, 5);
      flat(*p.s, rings, kSteel, p.c.ink, 2);
      stick(p, {h.x + 34, h.y - 10}, {h.x + 50, h.y - 90}, 0xFF2A5AD8, 6);
      fingers(p);
      break;
    }
    case 0: {  // a coffee to go
      Path cup;
      cup.moveTo(h.x - 30, h.y - 90)
          .lineTo(h.x + 30, h.y - 90)
          .lineTo(h.x + 22, h.y + 20)
          .lineTo(h.x - 22, h.y + 20)
          .close();
      p.body(cup, pal::kWhite);
      Path sleeveBand;
      sleeveBand.moveTo(h.x - 28, h.y - 52)
          .lineTo(h.x + 28, h.y - 52)
          .lineTo(h.x + 25, h.y - 10)
          .lineTo(h.x - 25, h.y - 10)
          .close();
      // The cup narrows from 30 to 22 over a height of 110, so it is 27.2 at the top of this band
      // and 24.2 at the bottom. The band's 28 and 25 are a little under 1 more, which makes it
      // wrap round the cup.
      p.trim(sleeveBand, main);
      Path lid;
      lid.roundRect(h.x - 36, h.y - 106, 72, 18, 7);
      p.trim(lid, darker(main, 0.3));
      fingers(p);
      break;
    }
    case 1: {  // a folder of papers
      Path papers;
      papers.rect(h.x - 40, h.y - 96, 84, 110);
      p.trim(papers, pal::kWhite);
      Path folder;
      folder.moveTo(h.x - 50, h.y - 80)
          .lineTo(h.x + 46, h.y - 80)
          .lineTo(h.x + 52, h.y + 26)
          .lineTo(h.x - 44, h.y + 26)
          .close();
      p.body(folder, main);
      Path tab;
      tab.roundRect(h.x - 46, h.y - 94, 40, 20, 5);
      p.trim(tab, main);
      fingers(p);
      break;
    }
    default: {  // a tablet
      Path frame;
      frame.roundRect(h.x - 46, h.y - 110, 92, 124, 12);
      p.body(frame, main);
      Path screen;
      screen.roundRect(h.x - 36, h.y - 98, 72, 100, 6);
      p.trim(screen, 0xFF9FD8F0);
      Path chart;
      // The three bars stand on one line: top plus height is -6 for each, as in -40 + 34, -60 + 54
      // and -76 + 70. To change a bar's height, change both numbers.
      chart.rect(h.x - 24, h.y - 40, 12, 34).rect(h.x - 6, h.y - 60, 12, 54).rect(h.x + 12, h.y - 76, 12, 70);
      p.plain(chart, 0xFF3FA898);
      fingers(p);
      break;
    }
  }
}

void drawHairClip(Pen& p) {
  const H h = headOf(p.r);
  // A spot up and to the right on the head, a tenth inside the outline: at -0.55 radians it lies
  // about 0.77 rx to the side and 0.47 ry above the middle. All four clips are built round it.
  const Point at = h.at(-0.55, 0.9);
  switch (p.cut % 4) {
    case 0: {  // a claw clip at the back of the hair
      Path claw;
      for (int k = 0; k < 4; ++k) claw.roundRect(at.x - 34 + k * 18, at.y - 30, 14, 54, 7);
      p.body(claw);
      Path bar;
      bar.roundRect(at.x - 38, at.y - 12, 78, 16, 8);
      p.trim(bar, darker(p.c.main, 0.2));
      break;
    }
    case 1: {  // a long barrette
      p.body(rotatedEllipse(at.x, at.y, 52, 12, -0.45));
      p.plain(rotatedEllipse(at.x - 14, at.y + 6, 10, 5, -0.45), pal::kWhite);
      break;
    }
    case 2: {  // a pencil through a bun
      Path bun;
      bun.circle(at.x, at.y, 34);
      // The bun takes the figure's own hair colour so that it seems part of the hairstyle; only
      // the pencil shows the item's colour.
      p.body(bun, p.r.hairColour);
      stick(p, {at.x - 60, at.y + 30}, {at.x + 60, at.y - 40}, p.c.main, 10);
      break;
    }
    default: {  // a bow clip
      bowAt(p, at, 30, p.c.main);
      break;
    }
  }
}

// --- Halloween ---------------------------------------------------------------------------------------

void drawVampireCloak(Pen& p) {
  const Anchors& r = p.r;
  const Argb lining = p.c.main, black = 0xFF24202C;
  if (sleevesOnly(p)) {
    p.merged(withArms({}, r, 0.97, 8), black);
    std::vector<Path> frills;
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      const Point w = alongArm(*a, 0.97);
      Path f;
      f.ellipse(w.x, w.y + 6, a->lower + 14, 12);
      frills.push_back(f);
    }
    // White frills on odd cuts, the lining's colour on even ones. They are laid over the sleeve's
    // end, 6 below its middle, so they hide the straight cut.
    p.merged(frills, p.cut % 2 ? pal::kWhite : lining);
    return;
  }
  // A cloak to the ankles, black outside and coloured within, its collar standing up behind the head.
  capeBehind(p, r.ankleY() - 10, 150, lining, false);
  // The whole cape was just painted in the lining's colour. These two black strips along its
  // sides, one subpath each, form the outside of the cloth, and the lining stays visible between
  // them and the legs. The right strip mirrors the left, so change both.
  Path outside;
  outside.moveTo(-r.shoulderHalf + 6, r.shoulderY)
      .cubicTo(-r.shoulderHalf - 40, r.shoulderY + 160, -r.hipHalf - 150, r.ankleY() - 200, -r.hipHalf - 126,
               r.ankleY() - 10);
  outside.lineTo(-r.hipHalf - 60, r.ankleY() - 6)
      .cubicTo(-r.hipHalf - 40, r.hipY, -r.shoulderHalf, r.shoulderY + 120, -r.shoulderHalf + 6, r.shoulderY)
      .close();
  outside.moveTo(r.shoulderHalf - 6, r.shoulderY)
      .cubicTo(r.shoulderHalf + 40, r.shoulderY + 160, r.hipHalf + 150, r.ankleY() - 200, r.hipHalf + 126,
               r.ankleY() - 10);
  outside.lineTo(r.hipHalf + 60, r.ankleY() - 6)
      .cubicTo(r.hipHalf + 40, r.hipY, r.shoulderHalf, r.shoulderY + 120, r.shoulderHalf - 6, r.shoulderY)
      .close();
  flat(*p.s, outside, black, p.c.ink, p.line);
  Path col;
  for (double s : {-1.0, 1.0})
    col.polygon({{s * (r.neckHalf + 6), r.shoulderY - 6},
                 {s * (r.shoulderHalf + 34), r.shoulderY - 110},
                 {s * (r.shoulderHalf + 6), r.shoulderY + 10}});
  // The tall collar has to come before the suit: its inner corners at the neck and shoulder are
  // then covered by the black top and only the points stand up at the sides.
  p.trim(col, lining);
  // The suit: black trousers, a white shirt with a cravat, a waistcoat in the lining's colour.
  if (p.kind.type == ItemType::Dress) p.merged(slacks(r, r.waistY - 2, 0.98, 7, 2), black);
  p.merged(withArms({bodice(r, {r.hipY, 0, 9, 0, Neck::High, 0, Hem::Straight})}, r, 0.97, 8), black);
  // The cloak was drawn over the figure, so the hands are painted once more, in skin colour
  // because this costume has no gloves.
  handsOver(p, p.r.skinColour);
  std::vector<Path> vest = {panel(r, -1, r.waistY + 30, 6, 8, 50), panel(r, 1, r.waistY + 30, 6, 8, 50)};
  p.merged(vest, lining);
  Path shirt;
  shirt.polygon({{-r.neckHalf - 6, r.shoulderY - 16},
                 {r.neckHalf + 6, r.shoulderY - 16},
                 {14, r.chestY + 40},
                 {-14, r.chestY + 40}});
  p.trim(shirt, pal::kWhite);
  // The shirt front is on by now, so either neckpiece lies on it: a black bow on odd cuts, on even
  // ones a white cravat that is told from the shirt by its outline.
  if (p.cut % 2) bowAt(p, {0, r.shoulderY + 4}, 20, black);
  else {
    Path cravat;
    cravat.moveTo(-18, r.shoulderY).lineTo(18, r.shoulderY).lineTo(8, r.chestY + 20).lineTo(-8, r.chestY + 20).close();
    p.trim(cravat, pal::kWhite);
  }
  // A medallion on a ribbon.
  Path ribbon;
  ribbon.moveTo(-r.neckHalf - 4, r.shoulderY - 4).lineTo(0, r.chestY + 30).lineTo(r.neckHalf + 4, r.shoulderY - 4);
  p.line_(ribbon, 0xFFC8203A, 6);
  Path medal;
  medal.circle(0, r.chestY + 36, p.cut % 4 >= 2 ? 16 : 12);
  p.trim(medal, pal::kGold);
}

void drawWitchDress(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, lace = p.c.accent ? p.c.accent : 0xFF9BD84A;
  if (sleevesOnly(p)) {
    // Sheer black bell sleeves, ragged at the ends, that go with any of the dresses.
    sheer(p, armsPath(r, 0.9, 6, 30), p.cut % 2 ? 0xFF24202C : darker(main, 0.4), 0.8);
    return;
  }
  // Striped stockings under a ragged dress, a laced bodice, stars and moons.
  const double hem = r.kneeY() + 40 + (p.cut % 2) * 60;
  // The stockings and their stripes come first, so the dress's zigzag hem falls over their tops.
  // Odd cuts have a hem 60 lower and show less of them.
  std::vector<Path> legs;
  for (const Leg* l : {&r.legLeft, &r.legRight})
    legs.push_back(tube(l->knee, l->ankle, legRadiusAt(*l, 0.5) + 4, l->calf + 3));
  p.merged(legs, 0xFF24202C);
  Path stripes;
  for (const Leg* l : {&r.legLeft, &r.legRight})
    for (double t = 0.56; t < 0.98; t += 0.08) {
      // Six stripes a leg, at shares from 0.56 to 0.96. Each is as wide as the leg at that height
      // plus 3 at either side, so they narrow towards the ankle along with it.
      const Point q = alongLeg(*l, t);
      const double w = legRadiusAt(*l, t) + 3;
      stripes.rect(q.x - w, q.y, 2 * w, 12);
    }
  p.plain(stripes, p.cut % 4 >= 2 ? 0xFFF07A20 : 0xFF8E52D6);
  p.merged(withArms({bodice(r, {hem, 0, 8, 120, Neck::Vee, 20, Hem::Zigzag})}, r, 0.3, 8, 16), main);
  Path lacing;
  for (int k = 0; k < 4; ++k) {
    // Four crosses, 22 apart and 14 high, go from 50 above the waist to 30 below it. That keeps
    // them within the dark panel, which spans from 60 above to 40 below and is painted before
    // them.
    const double y = r.waistY - 50 + k * 22;
    lacing.moveTo(-16, y).lineTo(16, y + 14).moveTo(16, y).lineTo(-16, y + 14);
  }
  p.trim(bandAcross(r, r.waistY - 60, r.waistY + 40, 9), darker(main, 0.35));
  p.line_(lacing, lace, 4);
  std::vector<Path> marks;
  const Point spots[] = {
      {-90, r.hipY + 90}, {60, r.hipY + 60}, {-30, r.hipY + 170}, {100, r.hipY + 180}, {10, r.hipY + 110}};
  for (int k = 0; k < 5; ++k) {
    // The cut shifts which spot each mark takes. Odd k are stars, so there are two stars and three
    // moons: on cut 0 the stars fall on spots 1 and 3, on cut 1 on spots 2 and 4.
    const Point c = spots[(k + p.cut) % 5];
    if (k % 2) marks.push_back(star(c.x, c.y, 14, 6, 5));
    else {
      Path moon;
      arcTo(moon, c.x, c.y, 14, 14, -M_PI * 0.35, M_PI * 1.35, false);
      // The moon is an outer arc and then a smaller, shifted one drawn back the other way. Its
      // centre lies 6 to the right and 3 up, so the crescent is thick at the lower left and thins
      // towards its tips.
      arcTo(moon, c.x + 6, c.y - 3, 11, 11, M_PI * 1.25, -M_PI * 0.25, true);
      marks.push_back(moon.close());
    }
  }
  p.plain(joined(marks), lace);
}

void drawSpookyThing(Pen& p) {
  const Point h = p.r.armRight.hand;
  const Argb main = p.c.main;
  // The two figures are one step apart, so that a boy and a girl with the same cut hold different
  // things: cut 0 gives him the pail and her the broom. The mask below counts the same way.
  switch ((p.cut + (p.boy ? 0 : 1)) % 4) {
    case 0: {  // a jack-o'-lantern pail
      Path handle;
      handle.moveTo(h.x - 44, h.y + 50).quadTo(h.x, h.y - 30, h.x + 44, h.y + 50);
      // An open line gets its outline by being stroked twice, ink at 10 and then colour at 5. The
      // pumpkin is drawn afterwards and covers the ends of the handle.
      p.line_(handle, p.c.ink, 10);
      p.line_(handle, main, 5);
      Path left, right, middle;
      left.ellipse(h.x - 24, h.y + 78, 38, 46);
      right.ellipse(h.x + 24, h.y + 78, 38, 46);
      middle.ellipse(h.x, h.y + 78, 40, 48);
      // Three overlapping ellipses, the middle one last, suggest the pumpkin's ribs. The face is a
      // single path laid on top: two triangles and a toothed mouth.
      p.merged({left, right, middle}, 0xFFF07A20);
      Path face;
      face.polygon({{h.x - 30, h.y + 60}, {h.x - 12, h.y + 60}, {h.x - 21, h.y + 44}});
      face.polygon({{h.x + 12, h.y + 60}, {h.x + 30, h.y + 60}, {h.x + 21, h.y + 44}});
      face.moveTo(h.x - 34, h.y + 86)
          .lineTo(h.x - 18, h.y + 96)
          .lineTo(h.x - 6, h.y + 88)
          .lineTo(h.x + 6, h.y + 98)
          .lineTo(h.x + 18, h.y + 88);
      face.lineTo(h.x + 34, h.y + 86).quadTo(h.x, h.y + 124, h.x - 34, h.y + 86).close();
      p.plain(face, 0xFF3A2A1A);
      fingers(p);
      break;
    }
    case 1: {  // a broom
      stick(p, {h.x - 30, h.y + 150}, {h.x + 40, h.y - 200}, 0xFF8A5A3A, 10);
      Path bristles;
      bristles.moveTo(h.x - 36, h.y + 120)
          .lineTo(h.x - 20, h.y + 124)
          .lineTo(h.x + 10, h.y + 250)
          .lineTo(h.x - 90, h.y + 236)
          .close();
      // The bristles are painted over the lower end of the stick, and the tie over the top of the
      // bristles, where it hides the join.
      p.body(bristles, 0xFFD8A850);
      Path tie;
      tie.moveTo(h.x - 38, h.y + 136).lineTo(h.x - 16, h.y + 140);
      p.line_(tie, main, 10);
      fingers(p);
      break;
    }
    case 2: {  // a bat on a stick
      stick(p, {h.x, h.y + 30}, {h.x + 10, h.y - 120}, main, 8);
      Path bat;
      const Point c{h.x + 10, h.y - 140};
      // The outline goes round the right wing first and comes back along the left with the same
      // numbers negated, so the bat is symmetrical about c.x. A point moved on one side needs its
      // twin moved as well.
      bat.moveTo(c.x, c.y - 10)
          .quadTo(c.x + 30, c.y - 40, c.x + 70, c.y - 26)
          .quadTo(c.x + 56, c.y - 12, c.x + 62, c.y + 6);
      bat.quadTo(c.x + 40, c.y - 4, c.x + 26, c.y + 14)
          .quadTo(c.x + 12, c.y + 4, c.x, c.y + 18)
          .quadTo(c.x - 12, c.y + 4, c.x - 26, c.y + 14);
      bat.quadTo(c.x - 40, c.y - 4, c.x - 62, c.y + 6)
          .quadTo(c.x - 56, c.y - 12, c.x - 70, c.y - 26)
          .quadTo(c.x - 30, c.y - 40, c.x, c.y - 10)
          .close();
      p.body(bat, 0xFF2E2A36);
      Path eyes;
      eyes.circle(c.x - 7, c.y - 6, 4).circle(c.x + 7, c.y - 6, 4);
      p.plain(eyes, main);
      fingers(p);
      break;
    }
    default: {  // a potion bottle
      Path bottle;
      bottle.moveTo(h.x - 12, h.y - 100)
          .lineTo(h.x + 12, h.y - 100)
          .lineTo(h.x + 12, h.y - 70)
          .quadTo(h.x + 50, h.y - 50, h.x + 44, h.y - 10);
      bottle.quadTo(h.x + 36, h.y + 30, h.x, h.y + 30)
          .quadTo(h.x - 36, h.y + 30, h.x - 44, h.y - 10)
          .quadTo(h.x - 50, h.y - 50, h.x - 12, h.y - 70)
          .close();
      p.body(bottle, main);
      Path cork;
      cork.roundRect(h.x - 14, h.y - 118, 28, 22, 5);
      p.trim(cork, 0xFFB08050);
      Path bubbles;
      bubbles.circle(h.x - 14, h.y - 20, 7).circle(h.x + 12, h.y - 36, 5).circle(h.x + 4, h.y, 8);
      p.plain(bubbles, withAlpha(pal::kWhite, 0.7));
      fingers(p);
      break;
    }
  }
}

void drawSpookyMask(Pen& p) {
  const Anchors& r = p.r;
  const double er = r.eyeRadius, ey = (r.eyeLeft.y + r.eyeRight.y) / 2, mx = (r.eyeLeft.x + r.eyeRight.x) / 2;
  // The mask is sized by the eyes, not by the head: `dx` is half the distance between them plus
  // two radii. Eyes at -30 and 30 with a radius of 10 give mx = 0 and dx = 50, so the bat's wings
  // reach 75 to each side.
  const double dx = (r.eyeRight.x - r.eyeLeft.x) / 2 + er * 2.0;
  Path m;
  switch ((p.cut + (p.boy ? 0 : 1)) % 4) {
    case 0:  // bat wings
      m.moveTo(mx, ey - er * 1.2).quadTo(mx + dx * 0.5, ey - er * 2.4, mx + dx * 1.5, ey - er * 2.6);
      m.quadTo(mx + dx * 1.2, ey - er * 1.4, mx + dx * 1.3, ey - er * 0.2)
          .quadTo(mx + dx * 1.0, ey, mx + dx * 1.0, ey + er * 1.0);
      m.quadTo(mx + dx * 0.6, ey + er * 0.6, mx + dx * 0.4, ey + er * 1.6)
          .quadTo(mx, ey + er * 0.6, mx - dx * 0.4, ey + er * 1.6);
      m.quadTo(mx - dx * 0.6, ey + er * 0.6, mx - dx * 1.0, ey + er * 1.0)
          .quadTo(mx - dx * 1.0, ey, mx - dx * 1.3, ey - er * 0.2);
      m.quadTo(mx - dx * 1.2, ey - er * 1.4, mx - dx * 1.5, ey - er * 2.6)
          .quadTo(mx - dx * 0.5, ey - er * 2.4, mx, ey - er * 1.2);
      break;
    case 1:  // a cat's eyes with ears
      m.moveTo(mx - dx, ey + er * 0.4)
          .lineTo(mx - dx * 0.95, ey - er * 3.0)
          .lineTo(mx - dx * 0.4, ey - er * 1.7)
          .lineTo(mx + dx * 0.4, ey - er * 1.7);
      m.lineTo(mx + dx * 0.95, ey - er * 3.0)
          .lineTo(mx + dx, ey + er * 0.4)
          .quadTo(mx + dx * 0.5, ey + er * 2.0, mx, ey + er * 1.0);
      m.quadTo(mx - dx * 0.5, ey + er * 2.0, mx - dx, ey + er * 0.4);
      break;
    case 2:  // a spider-web lace, round
      m.moveTo(mx - dx, ey)
          .quadTo(mx - dx, ey - er * 2.2, mx, ey - er * 1.4)
          .quadTo(mx + dx, ey - er * 2.2, mx + dx, ey);
      // The lower edge is five scallops going back to the starting point on the left, each as deep
      // as the eyes' size asks for.
      scallopTo(m, {mx + dx, ey}, {mx - dx, ey}, 5, -er * 0.9);
      break;
    default:  // a skull's half face
      m.moveTo(mx - dx, ey + er * 1.6)
          .quadTo(mx - dx * 1.1, ey - er * 2.8, mx, ey - er * 2.8)
          .quadTo(mx + dx * 1.1, ey - er * 2.8, mx + dx, ey + er * 1.6);
      m.quadTo(mx, ey + er * 2.4, mx - dx, ey + er * 1.6);
      break;
  }
  // Each case leaves one outline that ends where it began, and the closing and the cutting of the
  // eye holes are done here for all four. A new shape must cover both eyes for the holes to make
  // sense.
  p.body(withEyeHoles(m.close(), r, 1.1, 1.3));
  const Argb mark = against(p.c.main, {pal::kWhite, 0xFF2E2A36});
  Path lines;
  lines.moveTo(mx, ey - er * 1.4).lineTo(mx, ey + er * 0.6);
  lines.moveTo(mx - dx * 0.7, ey - er * 1.6)
      .lineTo(mx - dx * 0.9, ey - er * 2.2)
      .moveTo(mx + dx * 0.7, ey - er * 1.6)
      .lineTo(mx + dx * 0.9, ey - er * 2.2);
  p.line_(lines, withAlpha(mark, 0.7), 3);
}

// --- Red carpet --------------------------------------------------------------------------------------

void drawGlamTop(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main;
  // A long evening skirt or wide trousers in a dark shade under the top, so it makes a whole outfit.
  const Argb lower = against(main, {0xFF2E2A36, 0xFF2A2A5A, 0xFFFFFFFF});
  // The skirt ends 16 below the ankle, so it touches the ground and hides the feet in part.
  const double floor = r.ankleY() + 16;
  if (p.cut % 2 == 0) {
    std::vector<Path> legs = slacks(r, r.waistY - 2, 1.0, 14, 26);
    p.merged(legs, lower);
  } else {
    p.body(skirt(r, r.waistY - 4, floor, r.hipHalf + 90, Hem::Curve), lower);
    Path slit;
    slit.moveTo(34, floor - 6).lineTo(24, r.kneeY() - 30);
    p.seam(slit, 4);
  }
  const int cut = p.cut % 4;
  const Neck neck = cut == 0 ? Neck::Halter : cut == 1 ? Neck::OffShoulder : cut == 2 ? Neck::Sweetheart : Neck::Vee;
  // The strapless necks start 26 above the chest line. The 0 for the halter and V is what the
  // other garments here pass when the top goes up to the shoulders.
  const double top = neck == Neck::OffShoulder || neck == Neck::Sweetheart ? r.chestY - 26 : 0;
  std::vector<Path> body = {bodice(r, {r.waistY + 14, top, 7, 0, neck, 30})};
  // Only the V neck of cut 3 has sleeves, long ones that widen at the wrist. The other three necks
  // leave the arms bare.
  p.merged(cut == 3 ? withArms(body, r, 0.97, 5, 14) : body, main);
  // Sequins over it, in one part, and a jewelled band at the waist.
  Path sequins;
  int row = 0;
  for (double y = r.chestY - 12; y < r.waistY + 6; y += 16, ++row) {
    // Sequins stop 10 short of the cloth's edge at each height, so the rows follow the waist as it
    // narrows. Every second row starts 8 farther in, half of the spacing of 16, which staggers
    // them like scales.
    const double half = clothHalf(r, y, 4) - 10;
    for (double x = -half + (row % 2) * 8; x <= half; x += 16) sequins.circle(x, y, 4);
  }
  flat(*p.s, sequins, withAlpha(lighter(main, 0.6), 0.9));
  p.trim(bandAcross(r, r.waistY - 2, r.waistY + 14, 8), lighter(main, 0.35));
}

void drawDiamondNecklace(Pen& p) {
  const Anchors& r = p.r;
  const Argb stone = p.c.main, ice = 0xFFF4FBFF;
  const double y0 = r.shoulderY - 14, depth = 40 + (p.cut % 2) * 24;
  // A row of diamonds round the neck and one big stone hanging in front, or a bib of drops.
  Path row;
  for (int k = 0; k <= 8; ++k) {
    // The stones follow half a sine wave: the first and last are at y0 beside the neck, and the
    // fifth, at t = 0.5, hangs lowest at x = 0 and y0 + depth. Odd cuts have 64 for the depth,
    // even ones 40.
    const double t = double(k) / 8, x = (t * 2 - 1) * (r.neckHalf + 26), y = y0 + std::sin(t * M_PI) * depth;
    row.polygon({{x, y - 7}, {x + 5, y}, {x, y + 7}, {x - 5, y}});
  }
  flat(*p.s, row, ice, 0xFF8AA0B8, 1.5);
  const Point drop{0, y0 + depth + 14};
  if (p.cut % 4 >= 2) {
    std::vector<Path> drops;
    for (int k = -3; k <= 3; ++k) {
      // The middle is left free for the big stone drawn at the end.
      if (k == 0) continue;
      // With k from -3 to 3 the sine stays between 0.71 and 1, so the drops follow a shallow
      // curve. For a depth of 40 the outermost hang at y0 + 42.3. They also get shorter outward:
      // 19, 16 and 13.
      const double x = k * 16, y = y0 + std::sin((k + 6) / 12.0 * M_PI) * depth + 14;
      drops.push_back(teardrop(x, y, 6, 22 - std::abs(k) * 3, M_PI / 2));
    }
    flat(*p.s, joined(drops), stone, darker(stone, 0.45), 1.5);
  }
  p.gem(drop.x, drop.y + 8, p.cut % 4 == 1 ? 20 : 15, stone);
}

// --- Indian wedding ----------------------------------------------------------------------------------

void drawBridalSari(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  const double hem = r.ankleY() + 12;
  // The blouse, a glimpse of waist, then the pleated skirt of the sari with its gold border.
  p.merged(withArms({bodice(r, {r.chestY + 56, 0, 6, 0, Neck::Scoop, 14})}, r, p.cut % 2 ? 0.5 : 0.3, 6),
           darker(main, 0.12));
  cuffBand(p, p.cut % 2 ? 0.5 : 0.3, 7, gold);
  // The skirt starts 8 above the waist and the blouse ends 56 below the chest line; what lies
  // between stays bare. The skirt's 54 is repeated in the corners of the border below and has to
  // match.
  p.body(skirt(r, r.waistY - 8, hem, r.hipHalf + 54, Hem::Straight, 8), main);
  Path pleats;
  for (int k = 0; k < 5; ++k) pleats.moveTo(-20 + k * 10, r.hipY + 10).lineTo(-40 + k * 18, hem - 20);
  p.seam(pleats, 2.5);
  // The width of the gold border, 16 or, on cuts 2 and 3, 26. The line along the edge of the drape
  // takes 70% of it, 11.2 or 18.2, so the two trims grow together.
  const double bw = 16 + (p.cut % 4 >= 2 ? 10 : 0);
  Path border;
  border.moveTo(-r.hipHalf - 54, hem - bw)
      .lineTo(r.hipHalf + 54, hem - bw)
      .lineTo(r.hipHalf + 54, hem)
      .lineTo(-r.hipHalf - 54, hem)
      .close();
  p.plain(border, gold);
  // The pallu: from the right hip across the chest, over the left shoulder and down over the arm.
  const double knee = r.kneeY(), rx = clothHalf(r, r.hipY, 10);
  const Point neck{-r.neckHalf - 2, r.shoulderY - 8}, shoulder{-r.shoulderHalf - 16, r.shoulderY + 6};
  const Point fallOut{-r.shoulderHalf - 50, knee - 10 + (p.cut % 2) * 40},
      fallIn{-r.shoulderHalf + 6, knee + 14 + (p.cut % 2) * 40};
  // Negative x is the figure's left here. The shape starts at the right hip, climbs to the neck,
  // bends over the left shoulder, falls to the knee and returns across the hips. It is drawn after
  // the blouse and skirt because it must cover both.
  Path pallu;
  pallu.moveTo(rx, r.hipY + 6).lineTo(clothHalf(r, r.waistY, 12), r.waistY - 64).lineTo(neck.x, neck.y);
  pallu.quadTo(-r.shoulderHalf + 4, r.shoulderY - 14, shoulder.x, shoulder.y);
  pallu.quadTo(fallOut.x - 6, (shoulder.y + fallOut.y) / 2, fallOut.x, fallOut.y).lineTo(fallIn.x, fallIn.y);
  pallu.quadTo(-r.hipHalf * 0.8, r.hipY + 60, -r.hipHalf * 0.2, r.hipY + 30).close();
  p.body(pallu, main);
  Path edge;
  edge.moveTo(clothHalf(r, r.waistY, 12) - 4, r.waistY - 60).lineTo(neck.x + 4, neck.y + 4);
  edge.moveTo(shoulder.x + 4, shoulder.y + 4)
      .quadTo(fallOut.x, (shoulder.y + fallOut.y) / 2, fallOut.x + 4, fallOut.y - 4)
      .lineTo(fallIn.x - 2, fallIn.y - 6);
  p.line_(edge, gold, bw * 0.7);
  // The left forearm comes out from under the drape.
  const Arm& arm = r.armLeft;
  // The drape has just been painted over the left arm, so the part from 0.6 down to the wrist and
  // the hand are drawn again in skin colour, as one path. This has to stay after the drape and its
  // edge.
  Path forearm = tube(alongArm(arm, 0.6), arm.wrist, arm.lower + 1, arm.lower);
  forearm.ellipse(arm.hand.x, arm.hand.y, arm.handRadius, arm.handRadius);
  flat(*p.s, forearm, r.skinColour, mix(darker(r.skinColour, 0.5), pal::kInk, 0.45), 2.5);
  // Gold motifs scattered on the silk, as one part: dots, or little paisleys.
  std::vector<Path> motifs;
  const Point spots[] = {{-60, r.hipY + 90},  {50, r.hipY + 120}, {-20, r.hipY + 200}, {70, r.hipY + 230},
                         {-70, r.hipY + 260}, {10, r.hipY + 300}, {-20, r.chestY + 70}};
  for (const Point& c : spots) {
    // Odd cuts get paisleys, drops tilted by 60 degrees, even cuts plain dots. As they come last,
    // motifs that fall on the drape lie on top of it.
    if (p.cut % 2) motifs.push_back(teardrop(c.x, c.y, 7, 20, -M_PI / 3));
    else {
      Path d;
      d.circle(c.x, c.y, 6);
      motifs.push_back(d);
    }
  }
  p.plain(joined(motifs), gold);
}

void drawMaangTikka(Pen& p) {
  const Anchors& r = p.r;
  const H h = headOf(r);
  const Argb stone = p.c.main, gold = p.c.accent ? p.c.accent : pal::kGold;
  // A sheer red veil over the hair on two of the cuts.
  if (p.cut % 4 < 2) {
    Path veil;
    veil.moveTo(h.x - h.rx * 0.95, h.y + h.ry * 0.2)
        .cubicTo(h.x - h.rx * 1.05, h.y - h.ry * 1.35, h.x + h.rx * 1.05, h.y - h.ry * 1.35, h.x + h.rx * 0.95,
                 h.y + h.ry * 0.2);
    veil.quadTo(h.x + h.rx * 1.3, r.shoulderY - 20, h.x + h.rx * 1.6, r.shoulderY + 130)
        .lineTo(h.x + h.rx * 1.02, r.shoulderY + 110);
    // After the lower corner on the right the outline goes back up the inner edge, over the
    // hairline and down the left side. The face stays out of the shape, so the veil can be
    // see-through and still leave it uncovered.
    veil.quadTo(h.x + h.rx * 1.0, h.y + h.ry * 0.4, h.x + h.rx * 0.86, h.y - h.ry * 0.3);
    veil.quadTo(h.x, h.y - h.ry * 0.95, h.x - h.rx * 0.86, h.y - h.ry * 0.3)
        .quadTo(h.x - h.rx * 1.0, h.y + h.ry * 0.4, h.x - h.rx * 1.02, r.shoulderY + 110);
    veil.lineTo(h.x - h.rx * 1.6, r.shoulderY + 130)
        .quadTo(h.x - h.rx * 1.3, r.shoulderY - 20, h.x - h.rx * 0.95, h.y + h.ry * 0.2)
        .close();
    sheer(p, veil, p.cut % 2 ? 0xFFE0407A : 0xFFC8102E, 0.8);
    Path hemLine;
    hemLine.moveTo(h.x - h.rx * 1.0, r.shoulderY + 100)
        .quadTo(h.x - h.rx * 0.98, h.y, h.x - h.rx * 0.84, h.y - h.ry * 0.34);
    hemLine.quadTo(h.x, h.y - h.ry * 0.99, h.x + h.rx * 0.84, h.y - h.ry * 0.34)
        .quadTo(h.x + h.rx * 0.98, h.y, h.x + h.rx * 1.0, r.shoulderY + 100);
    // The gold line keeps close to the veil's inner edge with numbers of its own, a few hundredths
    // of rx and ry away. If the opening changes, this curve has to be redrawn to suit.
    p.line_(hemLine, gold, 7);
  }
  // The chain along the parting to a pendant above the brows, side chains, and the bindi.
  const double partingTop = h.y - h.ry * 0.98, pendantY = h.y - h.ry * 0.5;
  Path chain;
  chain.moveTo(h.x, partingTop).lineTo(h.x, pendantY - 14);
  // Odd cuts add a chain to each side, from 16 above the main chain's lower end out to the
  // temples. They share one path with it.
  if (p.cut % 2) {
    for (double s : {-1.0, 1.0})
      chain.moveTo(h.x, pendantY - 30)
          .quadTo(h.x + s * h.rx * 0.5, pendantY - 14, h.x + s * h.rx * 0.86, pendantY + 10);
  }
  p.line_(chain, gold, 4);
  Path pendant;
  pendant.moveTo(h.x, pendantY - 16)
      .quadTo(h.x + 16, pendantY, h.x, pendantY + 18)
      .quadTo(h.x - 16, pendantY, h.x, pendantY - 16)
      .close();
  // The pendant follows the chain so that it hides the chain's lower end, which stops 2 below the
  // pendant's top.
  p.trim(pendant, gold);
  Path gems;
  gems.circle(h.x, pendantY + 1, 6);
  // Its height comes from the eyes, 2.1 radii above their mean, and so is independent of the
  // head's box, from which the pendant is placed.
  gems.circle(h.x, (r.eyeLeft.y + r.eyeRight.y) / 2 - r.eyeRadius * 2.1, 5);  // the bindi between the brows
  flat(*p.s, gems, stone, darker(stone, 0.45), 1.5);
}

void drawKundanNecklace(Pen& p) {
  const Anchors& r = p.r;
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold, stone = p.c.main;
  // A gold choker set with stones, and a long chain with a pendant below it.
  Path choker;
  arcTo(choker, 0, r.shoulderY - 40, r.neckHalf + 26, 58, M_PI * 0.08, M_PI * 0.92, false);
  arcTo(choker, 0, r.shoulderY - 40, r.neckHalf + 10, 34, M_PI * 0.92, M_PI * 0.08, true);
  p.body(choker.close(), gold);
  Path stones;
  for (int k = 0; k < 7; ++k) {
    // The stones' ellipse lies midway between the choker's edges: 18 is the mean of 26 and 10, and
    // 46 that of 58 and 34. Seven stones go from 0.14 pi to 0.86 pi, a little inside its ends.
    const Point q = onEllipse(0, r.shoulderY - 40, r.neckHalf + 18, 46, M_PI * (0.14 + 0.72 * k / 6));
    stones.circle(q.x, q.y, 5);
  }
  flat(*p.s, stones, stone, darker(stone, 0.4), 1.5);
  // How far the long chain hangs below the chest line, 70 or 110. The chain, the pendant and its
  // stone all add it to chestY, so they move as one.
  const double drop = 70 + (p.cut % 2) * 40;
  Path haar;
  haar.moveTo(-r.neckHalf - 24, r.shoulderY - 6)
      .quadTo(-28, r.chestY + drop, 0, r.chestY + drop)
      .quadTo(28, r.chestY + drop, r.neckHalf + 24, r.shoulderY - 6);
  p.line_(haar, gold, 6);
  Path pendant;
  if (p.cut % 4 >= 2) pendant.ellipse(0, r.chestY + drop + 20, 18, 22);
  else
    pendant.polygon(
        {{0, r.chestY + drop - 6}, {18, r.chestY + drop + 16}, {0, r.chestY + drop + 40}, {-18, r.chestY + drop + 16}});
  p.trim(pendant, gold);
  // The name hides the toolkit's function heart for the rest of this function. The stone is a
  // plain circle that suits both pendants.
  Path heart;
  heart.circle(0, r.chestY + drop + 18, 8);
  flat(*p.s, heart, stone, darker(stone, 0.4), 1.5);
}

void drawBangles(Pen& p) {
  const Argb gold = p.c.accent ? p.c.accent : pal::kGold;
  // Stacks of bangles up both wrists, gold between the coloured ones, and henna on the hands.
  std::vector<Path> coloured, golden;
  Path henna;
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    // Four bangles on even cuts and five on odd ones, stacked from 0.94 of the arm upward. Each is
    // 0.022 long and the next lies 0.045 on, so 0.023 of skin shows between. The first, nearest
    // the hand, is coloured, and then the two kinds take turns.
    const int n = 4 + p.cut % 2;
    for (int k = 0; k < n; ++k) {
      const double t = 0.94 - k * 0.045;
      (k % 2 ? golden : coloured).push_back(band(alongArm(*a, t - 0.022), alongArm(*a, t), a->lower + 8, a->lower + 8));
    }
    const Point c = a->hand;
    henna.circle(c.x, c.y + 2, 6);
    for (int k = 0; k < 6; ++k) {
      // Six small dots at steps of 60 degrees, 12 away from a larger one, make a flower. Its
      // centre is 2 below the hand's own.
      const double ang = k * M_PI / 3;
      henna.circle(c.x + std::cos(ang) * 12, c.y + 2 + std::sin(ang) * 12, 3);
    }
  }
  bands(p, coloured, p.c.main);
  bands(p, golden, gold);
  p.plain(henna, kHenna);
}

}  // namespace frk::art

namespace frk::art {

// --- Jackets' and shirts' sleeves, and casual shirts ------------------------------------------------

void drawJacketSleeves(Pen& p) {
  const Anchors& r = p.r;
  // A jacket's sleeves in the jacket's own colours, a shirt cuff showing at the wrist.
  p.merged(withArms({}, r, 0.98, 9), p.c.main);
  // The cuff spans 0.91 to 0.98 of the arm. The white shirt starts at 0.985, just beyond the
  // jacket's end, so it shows however the cut changes.
  cuffBand(p, 0.98, 11, darker(p.c.main, 0.15));
  std::vector<Path> shirt;
  for (const Arm* a : {&r.armLeft, &r.armRight})
    shirt.push_back(band(alongArm(*a, 0.985), alongArm(*a, 1.0), a->lower + 6, a->lower + 6));
  bands(p, shirt, pal::kWhite);
  // Odd cuts have cuff links, gold on cut 1 and silver on cut 3. At 0.95 they sit within the
  // cuff's band and must be drawn after it.
  if (p.cut % 2) {
    Path links;
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      const Point q = alongArm(*a, 0.95);
      links.circle(q.x, q.y, 5);
    }
    flat(*p.s, links, p.cut % 4 == 1 ? pal::kGold : pal::kSilver, p.c.ink, 1.5);
  }
}

void drawShirtSleeves(Pen& p) {
  const Anchors& r = p.r;
  // A blouse's long sleeves, whatever is worn over them, with a cuff of the cut.
  p.merged(withArms({}, r, 0.96, 6, p.cut % 4 == 3 ? 8 : 2), p.c.main);
  cuffBand(p, 0.96, 8, darker(p.c.main, 0.08));
  // The cuts differ in one detail each: 1 has a gold button on the cuff, at 0.93 within its 0.89
  // to 0.96, 2 adds puffs, 3 has wider ends through the flare of 8 above, and 0 stays plain.
  switch (p.cut % 4) {
    case 1: {
      Path b;
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point q = alongArm(*a, 0.93);
        b.circle(q.x, q.y, 4.5);
      }
      flat(*p.s, b, pal::kGold, p.c.ink, 1.5);
      break;
    }
    case 2: puffs(p, p.c.main); break;
    default: break;
  }
}

void drawCasualShirt(Pen& p) {
  const Anchors& r = p.r;
  const Argb main = p.c.main;
  const int cut = p.cut % 4;
  // The sleeve's length depends on the cut alone, and both the sleeves-only branch and the whole
  // shirt read it here, so the two agree: short for the polo, 0.55 for rolled sleeves, 0.97 for
  // the rest.
  const double length = cut == 1 ? 0.3 : cut == 3 ? 0.55 : 0.97;
  auto plaid = [&](double y0, double y1) {
    Path lines;
    // Lines across are 34 apart and as long as the cloth is wide at their height; lines down are
    // 30 apart. The extra 1 in the second loop's limit lets a last line at the right edge through.
    // The colour is half transparent, so crossings don't hide the shirt.
    for (double y = y0 + 20; y < y1; y += 34) lines.moveTo(-clothHalf(r, y, 12), y).lineTo(clothHalf(r, y, 12), y);
    for (double x = -r.chestHalf; x <= r.chestHalf + 1; x += 30) lines.moveTo(x, y0 + 10).lineTo(x, y1 - 6);
    p.line_(lines, withAlpha(darker(main, 0.4), 0.55), 5);
  };
  if (sleevesOnly(p)) {
    p.merged(withArms({}, r, length, 8), main);
    if (cut != 1) cuffBand(p, length, 10, darker(main, 0.12));
    return;
  }
  if (p.kind.type == ItemType::Dress) legsUnder(p, pal::kDenim);
  const double hem = r.waistY + 40;
  switch (cut) {
    case 0: {  // a checked shirt open over a white tee
      p.merged({bodice(r, {hem - 10, 0, 8, 0, Neck::Round, 8})}, pal::kWhite);
      std::vector<Path> fronts = {panel(r, -1, hem, 18, 11, 0), panel(r, 1, hem, 18, 11, 0)};
      p.merged(withArms(fronts, r, length, 8), main);
      // The checks go over the fronts and before the collar, which then covers the upper ends of
      // the lines.
      plaid(r.shoulderY, hem);
      collar(p, darker(main, 0.1));
      break;
    }
    case 1:  // a polo shirt
      p.merged(withArms({bodice(r, {hem, 0, 9, 0, Neck::Round, 8})}, r, length, 8), main);
      collar(p, pal::kWhite);
      buttonsDown(p, 0, r.shoulderY + 14, r.chestY + 6, 2, pal::kWhite);
      break;
    case 2:  // a denim-blue or plain shirt with two breast pockets
      p.merged(withArms({bodice(r, {hem, 0, 9, 0, Neck::Vee, 10})}, r, length, 8), main);
      collar(p, darker(main, 0.12));
      for (double sx : {-1.0, 1.0}) pocket(p, sx * r.chestHalf * 0.5, r.chestY + 10, 34, 30);
      buttonsDown(p, 0, r.chestY, r.waistY + 20, 4, pal::kWhite);
      break;
    default:  // a loose linen shirt, sleeves rolled up
      p.merged(withArms({bodice(r, {hem + 10, 0, 12, 0, Neck::Vee, 24})}, r, length, 8), main);
      collar(p, lighter(main, 0.2));
      break;
  }
  // The polo's short sleeves have no cuffs, here as in the sleeves-only branch. The ease of 10 is
  // 2 more than the sleeves' 8, so the cuffs stand out from the cloth.
  if (cut != 1) cuffBand(p, length, 10, darker(main, 0.12));
}

}  // namespace frk::art

namespace frk::art {}  // namespace frk::art
