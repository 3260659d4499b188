/*
 * Draws a whole figure from its anchors as a stack of named shapes added to a container. Later
 * layers cover earlier ones, so the code leans on painting order: tails and ear roots vanish
 * behind what follows, and hair lies over the face. The positions come from the anchors, and head
 * details are placed as fractions of the head's radii around its centre, with y growing downwards.
 * Loops over a side of -1 and 1 mirror a detail, -1 being the viewer's left. The figure's kind
 * picks the branches, and several of them return early once a kind has all it needs.
 */
#include "tools/artkit/figure_parts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/shape.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

// The base outline width in pixels; finer outlines are written as fractions of it, so changing it
// rescales most of the drawing's ink together.
constexpr double kLine = 5;
constexpr Argb kEye = 0xFF3A2840;
constexpr Argb kMouth = 0xFFC8436A;
constexpr Argb kLips = 0xFFE0506E;
// Despite the name it also colours the cow's patches and tail tuft.
constexpr Argb kPanda = kPandaFur;

// The head as an ellipse: centre and half sizes. Details are written as multiples of rx and ry, so
// y - ry is the top of the skull and y + ry the chin.
struct Head {
  double x, y, rx, ry;
};
// Turns the anchor box into centre and radii: a box at x = -100 with w = 200 gives x = 0 and rx =
// 100.
Head headOf(const Anchors& r) { return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2, r.head.h / 2}; }

// Adds a fresh shape on top of whatever the container already holds, so the order of calls to this
// is the painting order. The container keeps the shape as a child while the caller fills it
// through the returned pointer.
ShapePtr layer(Container& into, const char* name) {
  auto s = Shape::create();
  s->setName(name);
  into.addChild(s);
  return s;
}

// Lists the right-hand outline from shoulder to crotch, then walks it backwards with x negated for
// the left, giving one closed ring of 14 points. The mirroring is about x = 0, so the torso is
// symmetric whatever the pose.
Path torsoPath(const Anchors& r) {
  const double sy = r.shoulderY, sh = r.shoulderHalf;
  std::vector<Point> right = {{sh * 0.55, sy - 3},     {sh, sy + 16},       {r.chestHalf, r.chestY},
                              {r.waistHalf, r.waistY}, {r.hipHalf, r.hipY}, {r.hipHalf * 0.78, r.crotchY - 6}};
  std::vector<Point> pts = {{0, sy - 6}};
  pts.insert(pts.end(), right.begin(), right.end());
  pts.push_back({0, r.crotchY + 2});
  for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({-it->x, it->y});
  return smoothClosed(pts, 0.9);
}

// Both capsules use the same mean thickness at the elbow, so the arm has no step there: upper 20
// and lower 16 meet at 18. The hand is a separate circle, listed last.
std::vector<Path> armShapes(const Arm& a) {
  const double mid = (a.upper + a.lower) / 2;
  Path hand;
  hand.circle(a.hand.x, a.hand.y, a.handRadius);
  return {capsule(a.shoulder, a.elbow, a.upper, mid), capsule(a.elbow, a.wrist, mid, a.lower), hand};
}

std::vector<Path> legShapes(const Leg& l, const Foot& f) {
  // Slightly slimmer than the mean of thigh and calf, and shared by both capsules so they join
  // evenly: 40 and 30 give 34.3.
  const double knee = (l.thigh + l.calf) / 2 * 0.98;
  Path foot;
  foot.ellipse(f.centre.x, f.centre.y, f.rx, f.ry);
  return {capsule(l.hip, l.knee, l.thigh, knee), capsule(l.knee, l.ankle, knee, l.calf), foot};
}

// ---- body -----------------------------------------------------------------------------------------

void drawBody(Container& into, const Anchors& r) {
  // Builds neck, torso and limbs as separate overlapping paths and lets silhouette draw them
  // together as larger pieces. The head, a later layer, covers the top of the neck.
  auto s = layer(into, "body");
  const Argb ink = skinInk(r.skinColour);
  // The neck starts three quarters of the way down the head and ends 12 px below the shoulder
  // line, so that both ends are buried and no gap opens at chin or collar.
  Path neck = capsule({0, r.head.y + r.head.h * 0.75}, {0, r.shoulderY + 12}, r.neckHalf, r.neckHalf * 1.1);
  auto legs = legShapes(r.legLeft, r.footLeft);
  auto legsR = legShapes(r.legRight, r.footRight);
  legs.insert(legs.end(), legsR.begin(), legsR.end());
  auto arms = armShapes(r.armLeft);
  auto armsR = armShapes(r.armRight);
  arms.insert(arms.end(), armsR.begin(), armsR.end());
  // With limbs in the body's own colour, all parts go into one silhouette so that they read as a
  // single body. Otherwise the colours need separate calls, and their order matters: the torso
  // covers the tops of the legs, and the arms lie over the torso.
  if (limbColour(r) == r.skinColour) {
    std::vector<Path> all = legs;
    all.push_back(neck);
    all.push_back(torsoPath(r));
    all.insert(all.end(), arms.begin(), arms.end());
    silhouette(*s, all, r.skinColour, ink, kLine / 2);
  } else {
    silhouette(*s, legs, limbColour(r), ink, kLine / 2);
    silhouette(*s, {neck, torsoPath(r)}, r.skinColour, ink, kLine / 2);
    silhouette(*s, arms, limbColour(r), ink, kLine / 2);
  }
  // A hint of knees and a soft shadow under the chin.
  Path chinShadow;
  // Centred 4 px above the head's lower edge; the head layer later hides the upper part, leaving a
  // crescent on the neck.
  chinShadow.ellipse(0, r.head.bottom() - 4, r.neckHalf * 1.3, r.neckHalf * 0.55);
  flat(*s, chinShadow, withAlpha(darker(r.skinColour, 0.25), 0.35));
  if (isAnimal(r.kind)) {
    // Paw pads on the hands.
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      Path pad;
      // Shifted down by 0.2 of the hand's radius with a radius of 0.45, the pad reaches at most
      // 0.65 from the centre and so stays inside the hand.
      pad.circle(a->hand.x, a->hand.y + a->handRadius * 0.2, a->handRadius * 0.45);
      flat(*s, pad, withAlpha(0xFFFFB8C8, 0.8));
    }
  }
  if (r.kind == FigureKind::Cow) {
    // Each entry is centre x, centre y and half sizes. Two patches sit on the torso, and the third
    // follows the right knee, so it moves with the leg.
    for (const auto& [x, y, rx, ry] :
         {std::array<double, 4>{-38, r.chestY + 30, 26, 20}, std::array<double, 4>{44, r.waistY + 20, 20, 26},
          std::array<double, 4>{r.legRight.knee.x, r.legRight.knee.y, 18, 24}}) {
      Path spot;
      smoothClosed(spot, {{x - rx, y},
                          {x - rx * 0.2, y - ry},
                          {x + rx, y - ry * 0.4},
                          {x + rx * 0.6, y + ry},
                          {x - rx * 0.5, y + ry * 0.8}});
      flat(*s, spot, kPanda);
    }
  }
}

// ---- underwear ------------------------------------------------------------------------------------

void drawUnderwear(Container& into, const Anchors& r) {
  auto s = layer(into, "underwear");
  // Half the body's width at a height plus 1 px, so the cloth just covers the body's edge instead
  // of leaving a sliver of skin beside it.
  auto hw = [&](double y) { return r.bodyHalfWidth(y) + 1; };
  const bool boy = isBoyish(r.kind);
  if (isAnimal(r.kind)) {
    // A lighter belly instead of clothes.
    const double cy = (r.chestY + r.waistY) / 2 + 22;
    Path belly;
    // The ellipse is narrower than the chest (0.62 of its half width), which keeps a rim of fur
    // around it.
    belly.ellipse(0, cy, r.chestHalf * 0.62, (r.crotchY - r.chestY) * 0.42);
    const Argb tone = r.kind == FigureKind::Panda ? 0xFFF3F3F6 : lighter(r.skinColour, 0.5);
    flat(*s, belly, tone);
    return;
  }
  if (r.kind == FigureKind::Baby) {
    const double y1 = r.waistY + 18;
    Path diaper;
    // Runs along the top edge from left to right, down the right side to the lowest point 36 px
    // below the crotch, and back up the left. The second curve repeats the first one's control
    // points mirrored and in reverse order, so a change to one needs the same change in the other.
    diaper.moveTo(-hw(y1), y1).lineTo(hw(y1), y1);
    diaper.cubicTo(hw(y1) + 8, r.hipY + 10, r.legRight.hip.x + r.legRight.thigh, r.crotchY + 30, 0, r.crotchY + 36);
    diaper.cubicTo(r.legLeft.hip.x - r.legLeft.thigh, r.crotchY + 30, -hw(y1) - 8, r.hipY + 10, -hw(y1), y1);
    shaded(*s, diaper.close(), 0xFFFFFFFF, 0xFF9FB6D6, kLine * 0.7);
    for (double side : {-1.0, 1.0}) {
      Path tab;
      // roundRect takes the left edge, hence the 14, half the tab's width: the tab is centred at
      // 0.72 of the half width on either side.
      tab.roundRect(side * hw(y1) * 0.72 - 14, y1 + 6, 28, 20, 8);
      flat(*s, tab, 0xFF9FD8F5);
    }
    return;
  }
  const Argb top = boy ? 0xFFF7F9FC : 0xFFFFF1F6;
  const Argb trim = boy ? 0xFFBFD6EE : 0xFFFF9CC2;
  const Argb ink = boy ? 0xFF9AAFC8 : 0xFFE59AB8;
  // Top: a vest for boys, a camisole with thin straps for girls.
  const double y0 = boy ? r.shoulderY + 10 : r.chestY - 26;
  // The vest ends 8 px below a boy's waist, while the shorts, drawn over it, begin at 4 px below,
  // so they overlap by 4 px and no skin shows. A girl's top ends 6 px above the waist and leaves a
  // bare strip above the briefs.
  const double y1 = r.waistY - (boy ? -8 : 6);
  Path vest;
  // A quadratic curve reaches half the depth of its control point, so the neckline dips 13 px at
  // the middle for boys and 5 px for girls.
  vest.moveTo(-hw(y0), y0).quadTo(0, y0 + (boy ? 26 : 10), hw(y0), y0);
  vest.lineTo(hw(r.chestY), r.chestY).lineTo(hw(y1), y1).quadTo(0, y1 + 6, -hw(y1), y1).lineTo(-hw(r.chestY), r.chestY);
  shaded(*s, vest.close(), top, ink, kLine * 0.6);
  for (double side : {-1.0, 1.0}) {
    const double sx = side * r.shoulderHalf * 0.52;
    // The capsule is nearly a line; the stroke width of 12 or 5 makes the strap. It ends 4 px
    // inside the vest, so strap and vest join.
    stroke(*s, capsule({sx, r.shoulderY + 2}, {side * hw(y0) * 0.62, y0 + 4}, 1, 1), trim, boy ? 12 : 5);
  }
  if (!boy) {
    Path bow = heart(0, y0 + 12, 14);
    flat(*s, bow, trim);
  }
  // Bottom: briefs for girls, boxer shorts for boys.
  if (boy) {
    const double yb = r.waistY + 4, hem = r.crotchY + 56;
    std::vector<Path> shorts;
    Path seat;
    seat.moveTo(-hw(yb), yb).lineTo(hw(yb), yb).lineTo(r.hipHalf + 3, r.hipY).lineTo(r.hipHalf * 0.7, r.crotchY + 4);
    seat.lineTo(-r.hipHalf * 0.7, r.crotchY + 4).lineTo(-r.hipHalf - 3, r.hipY).close();
    shorts.push_back(seat);
    for (const Leg* l : {&r.legLeft, &r.legRight}) {
      // Finds the point on the thigh's centre line at the hem's height, so the trouser leg follows
      // a slanted leg: with the hip at y 500, the knee at 700 and the hem at 600 the fraction is
      // 0.5. The knee must not be level with the hip, as their difference in height is the
      // divisor.
      const Point end = lerp(l->hip, l->knee, (hem - l->hip.y) / (l->knee.y - l->hip.y));
      // The extra 4 and 2 px make the cloth wider than the thigh under it. Sharing a silhouette
      // with the seat makes the legs and seat one garment.
      shorts.push_back(capsule(l->hip, end, l->thigh + 4, l->thigh + 2));
    }
    silhouette(*s, shorts, 0xFF8EC1F0, 0xFF5F8EC0, kLine * 0.5);
    Path band;
    // Drawn after the shorts and starting 2 px above their top, so that it hides their upper edge.
    band.roundRect(-hw(yb), yb - 2, 2 * hw(yb), 12, 5);
    flat(*s, band, 0xFFFFFFFF, 0xFF5F8EC0, 2);
  } else {
    // The briefs start 45% of the way from waist to hip: a waist at 400 and a hip at 500 put the
    // edge at 445.
    const double yb = r.waistY + (r.hipY - r.waistY) * 0.45;
    Path briefs;
    briefs.moveTo(-hw(yb), yb).lineTo(hw(yb), yb).lineTo(r.hipHalf + 1, r.hipY + 14);
    // The leg openings curve in to a strip 14 px wide (7 on either side of the centre line), 16 px
    // below the crotch.
    briefs.quadTo(r.hipHalf * 0.45, r.crotchY + 2, 7, r.crotchY + 16).lineTo(-7, r.crotchY + 16);
    briefs.quadTo(-r.hipHalf * 0.45, r.crotchY + 2, -r.hipHalf - 1, r.hipY + 14).close();
    shaded(*s, briefs, top, ink, kLine * 0.6);
    Path waistband;
    waistband.moveTo(-hw(yb), yb).lineTo(hw(yb), yb);
    stroke(*s, waistband, trim, 5);
  }
}

// ---- head ---------------------------------------------------------------------------------------

// A face turned to one side (`facing`) brings its jaw round that way.
Path humanHead(const Head& h, int facing) {
  // Points in units of the head's radii, from the brow down to the jaw; they are mirrored for the
  // left side and scaled to pixels at the end.
  std::vector<Point> right = {{0.72, -0.72}, {1.0, -0.05}, {0.9, 0.5}, {0.5, 0.9}};
  std::vector<Point> pts = {{0, -1}};
  for (const auto& p : right) pts.push_back(p);
  pts.push_back({0, 1});
  for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({-it->x, it->y});
  // The sideways shift grows with the depth below the head's centre and is zero above it, so the
  // skull stays put under hair and hats. With rx = 100 and facing 1, the chin moves 14 px and the
  // cheeks at y = 0.5 move 7 px, to 97 on the right and -83 on the left.
  for (auto& p : pts) p = {h.x + (p.x + facing * 0.14 * std::max(0.0, p.y)) * h.rx, h.y + p.y * h.ry};
  return smoothClosed(pts, 0.95);
}

// A pony's mane behind its head: long locks falling on both sides down past the jaw to the
// shoulders, so that it shows below any hat.
void ponyMane(Shape& s, const Anchors& r, const Head& h) {
  const Argb mane = r.hairColour, ink = mix(darker(mane, 0.5), pal::kInk, 0.4);
  std::vector<Path> locks;
  for (double side : {-1.0, 1.0}) {
    const double big = side > 0 ? 1.0 : 0.8;  // fuller on one side, as a mane falls
    // Mirrors a point given in head radii to the current side, so that a single list of points
    // describes both locks.
    auto at = [&](double u, double v) { return Point{h.x + side * h.rx * u, h.y + h.ry * v}; };
    Path lock;
    // The outer edge, from beside the crown down to the tip. The tip lies at 0.72 * big + 0.5
    // radii below the centre: 1.22 on the fuller side, about 1.08 on the other.
    smoothOpen(lock,
               {at(0.3, -0.9), at(0.95, -0.7), at(1.18, -0.1), at(1.16 + 0.06 * big, 0.6 * big + 0.3),
                at(1.02, 0.72 * big + 0.5)},
               false, 0.9);
    // Pointed lock ends back in towards the neck.
    for (const Point& q :
         {at(0.94, 0.62 * big + 0.36), at(0.86, 0.66 * big + 0.42), at(0.76, 0.5 * big + 0.34), at(0.6, 0.6)})
      lock.lineTo(q.x, q.y);
    locks.push_back(lock.close());
  }
  // Painted before the ears and the head, which cover the locks' inner edges.
  silhouette(s, locks, mane, ink, kLine);
  Path streak;
  for (double side : {-1.0, 1.0}) {
    streak.moveTo(h.x + side * h.rx * 1.04, h.y - h.ry * 0.3);
    streak.quadTo(h.x + side * h.rx * 1.12, h.y + h.ry * 0.3, h.x + side * h.rx * 1.02, h.y + h.ry * 0.75);
  }
  stroke(s, streak, withAlpha(lighter(mane, 0.45), 0.8), 8);
}

// Must run before the head's outline is filled, because the ears' inner ends reach under the head
// and would otherwise lie on top of it. For people, fur is simply the skin colour.
void earsBehind(Shape& s, const Anchors& r, const Head& h, Argb fur, Argb ink) {
  const Argb inner = 0xFFFFB4C6;
  switch (r.kind) {
    case FigureKind::Elephant:
      for (double side : {-1.0, 1.0}) {
        Path ear;
        smoothClosed(ear, {{h.x + side * h.rx * 0.6, h.y - h.ry * 0.55},
                           {h.x + side * h.rx * 1.45, h.y - h.ry * 0.75},
                           {h.x + side * h.rx * 1.75, h.y - h.ry * 0.05},
                           {h.x + side * h.rx * 1.5, h.y + h.ry * 0.6},
                           {h.x + side * h.rx * 0.8, h.y + h.ry * 0.45}});
        shaded(s, ear, fur, ink, kLine);
        Path in;
        smoothClosed(in, {{h.x + side * h.rx * 0.95, h.y - h.ry * 0.45},
                          {h.x + side * h.rx * 1.42, h.y - h.ry * 0.55},
                          {h.x + side * h.rx * 1.58, h.y - h.ry * 0.05},
                          {h.x + side * h.rx * 1.38, h.y + h.ry * 0.42},
                          {h.x + side * h.rx * 1.0, h.y + h.ry * 0.3}});
        flat(s, in, withAlpha(inner, 0.85));
      }
      break;
    case FigureKind::Monkey:
      for (double side : {-1.0, 1.0}) {
        Path ear;
        ear.circle(h.x + side * h.rx * 0.98, h.y + h.ry * 0.02, h.rx * 0.3);
        shaded(s, ear, fur, ink, kLine);
        Path in;
        in.circle(h.x + side * h.rx * 1.0, h.y + h.ry * 0.02, h.rx * 0.18);
        flat(s, in, 0xFFF3D2AE);
      }
      break;
    case FigureKind::Rabbit:
      for (double side : {-1.0, 1.0}) {
        // A tilt in radians that changes sign with the side, so the ears lean apart. Their lower
        // ends begin at about 0.6 ry above the centre, inside the head, and the tips reach about 2
        // ry.
        const double ang = side * 0.16;
        shaded(s, rotatedEllipse(h.x + side * h.rx * 0.42, h.y - h.ry * 1.32, h.rx * 0.24, h.ry * 0.72, ang), fur, ink,
               kLine);
        flat(s, rotatedEllipse(h.x + side * h.rx * 0.43, h.y - h.ry * 1.28, h.rx * 0.12, h.ry * 0.56, ang), inner);
      }
      break;
    case FigureKind::Bear:
    case FigureKind::Panda:
      for (double side : {-1.0, 1.0}) {
        Path ear;
        ear.circle(h.x + side * h.rx * 0.74, h.y - h.ry * 0.74, h.rx * 0.3);
        shaded(s, ear, r.kind == FigureKind::Panda ? kPanda : fur, ink, kLine);
        Path in;
        in.circle(h.x + side * h.rx * 0.74, h.y - h.ry * 0.72, h.rx * 0.16);
        flat(s, in, r.kind == FigureKind::Panda ? 0xFF5A525E : lighter(fur, 0.45));
      }
      break;
    case FigureKind::Pony:
      // Long leaf-shaped ears standing up high, the mane falling behind the head to the shoulders.
      ponyMane(s, r, h);
      for (double side : {-1.0, 1.0}) {
        const Point tip{h.x + side * h.rx * 0.68, h.y - h.ry * 1.5};
        // One outline for both parts: k = 1 is the whole ear and k = 0 the inner patch, drawn in
        // at the sides and lowered 0.14 ry at the tip. At the base the ear runs from 0.44 to 0.82
        // rx and the patch from 0.60 to 0.76.
        auto ear = [&](double k) {
          return smoothClosed({{h.x + side * h.rx * (0.6 - 0.16 * k), h.y - h.ry * 0.76},
                               {h.x + side * h.rx * (0.54 - 0.04 * k), h.y - h.ry * 1.12},
                               {tip.x, tip.y + h.ry * 0.14 * (1 - k)},
                               {h.x + side * h.rx * (0.84 - 0.04 * k), h.y - h.ry * 1.06},
                               {h.x + side * h.rx * (0.82 - 0.06 * (1 - k)), h.y - h.ry * 0.66}},
                              0.9);
        };
        shaded(s, ear(1), fur, ink, kLine);
        flat(s, ear(0), mix(inner, fur, 0.35));
      }
      break;
    case FigureKind::Squirrel:
    case FigureKind::Cat:
      for (double side : {-1.0, 1.0}) {
        const double bx = h.x + side * h.rx * 0.62;
        const double tipX = h.x + side * h.rx * 0.82;
        // Cat and squirrel share this ear; the squirrel's tip is higher, and the inner patch
        // follows since it is measured from the same tip.
        const double tipY = h.y - h.ry * (r.kind == FigureKind::Squirrel ? 1.38 : 1.28);
        Path ear;
        ear.moveTo(bx - side * h.rx * 0.32, h.y - h.ry * 0.72);
        ear.quadTo(tipX - side * h.rx * 0.12, tipY + h.ry * 0.1, tipX, tipY);
        ear.quadTo(tipX + side * h.rx * 0.1, h.y - h.ry * 0.7, bx + side * h.rx * 0.3, h.y - h.ry * 0.5).close();
        shaded(s, ear, fur, ink, kLine);
        Path in;
        in.moveTo(bx - side * h.rx * 0.16, h.y - h.ry * 0.74);
        in.quadTo(tipX - side * h.rx * 0.06, tipY + h.ry * 0.24, tipX, tipY + h.ry * 0.2);
        in.quadTo(tipX + side * h.rx * 0.02, h.y - h.ry * 0.7, bx + side * h.rx * 0.16, h.y - h.ry * 0.6).close();
        flat(s, in, r.kind == FigureKind::Squirrel ? lighter(fur, 0.5) : inner);
      }
      break;
    case FigureKind::Dog: break;  // floppy ears hang in front
    case FigureKind::Cow:
      for (double side : {-1.0, 1.0}) {
        // Horns above, ears out to the side.
        Path horn;
        horn.moveTo(h.x + side * h.rx * 0.42, h.y - h.ry * 0.86);
        horn.quadTo(h.x + side * h.rx * 0.62, h.y - h.ry * 1.32, h.x + side * h.rx * 0.86, h.y - h.ry * 1.22);
        horn.quadTo(h.x + side * h.rx * 0.7, h.y - h.ry * 1.0, h.x + side * h.rx * 0.7, h.y - h.ry * 0.7).close();
        shaded(s, horn, 0xFFFFF0C8, ink, kLine * 0.8);
        // The angle has the side's sign, so the outer ends of both ears droop.
        shaded(s, rotatedEllipse(h.x + side * h.rx * 1.08, h.y - h.ry * 0.18, h.rx * 0.34, h.ry * 0.15, side * 0.35),
               fur, ink, kLine);
        flat(s, rotatedEllipse(h.x + side * h.rx * 1.1, h.y - h.ry * 0.17, h.rx * 0.22, h.ry * 0.07, side * 0.35),
             inner);
      }
      break;
    default:
      // People: small ears just showing at the sides.
      for (double side : {-1.0, 1.0}) {
        Path ear;
        ear.ellipse(h.x + side * h.rx * 0.95, h.y + h.ry * 0.18, h.rx * 0.14, h.ry * 0.19);
        shaded(s, ear, fur, ink, kLine * 0.8);
        Path in;
        in.moveTo(h.x + side * h.rx * 0.94, h.y + h.ry * 0.08);
        in.quadTo(h.x + side * h.rx * 1.02, h.y + h.ry * 0.18, h.x + side * h.rx * 0.95, h.y + h.ry * 0.28);
        stroke(s, in, withAlpha(ink, 0.6), 3);
      }
      break;
  }
}

// Runs after the head is filled and before the face layer, so what is drawn here covers the fur
// but stays under eyes and mouth. Kinds with no case add nothing.
void frontFeatures(Shape& s, const Anchors& r, const Head& h, Argb fur, Argb ink) {
  const Argb light = lighter(fur, 0.55);
  switch (r.kind) {
    case FigureKind::Elephant: {
      Path trunk;
      // Goes down the left edge, round the tip, which curls to the viewer's right, and back up the
      // right edge. The rings below use nearly the same left and right limits, so a reshaped trunk
      // needs them adjusted too.
      trunk.moveTo(h.x - h.rx * 0.2, h.y + h.ry * 0.3);
      trunk.cubicTo(h.x - h.rx * 0.2, h.y + h.ry * 0.8, h.x - h.rx * 0.1, h.y + h.ry * 1.05, h.x + h.rx * 0.28,
                    h.y + h.ry * 1.0);
      trunk.quadTo(h.x + h.rx * 0.38, h.y + h.ry * 0.9, h.x + h.rx * 0.3, h.y + h.ry * 0.82);
      trunk.cubicTo(h.x + h.rx * 0.06, h.y + h.ry * 0.84, h.x + h.rx * 0.14, h.y + h.ry * 0.6, h.x + h.rx * 0.18,
                    h.y + h.ry * 0.3);
      shaded(s, trunk.close(), fur, ink, kLine);
      for (double t : {0.55, 0.68, 0.8}) {
        Path ring;
        ring.moveTo(h.x - h.rx * 0.17, h.y + h.ry * t)
            .quadTo(h.x, h.y + h.ry * (t + 0.03), h.x + h.rx * 0.15, h.y + h.ry * (t - 0.02));
        stroke(s, ring, withAlpha(ink, 0.45), 3);
      }
      break;
    }
    case FigureKind::Monkey: {
      std::vector<Path> mask;
      for (double side : {-1.0, 1.0}) {
        Path c;
        c.circle(h.x + side * h.rx * 0.36, h.y + h.ry * 0.08, h.rx * 0.38);
        mask.push_back(c);
      }
      Path muzzle;
      muzzle.ellipse(h.x, h.y + h.ry * 0.52, h.rx * 0.58, h.ry * 0.42);
      mask.push_back(muzzle);
      // The two eye circles and the muzzle overlap; a single silhouette fuses them into one pale
      // mask.
      silhouette(s, mask, 0xFFF3D2AE, withAlpha(ink, 0.6), kLine * 0.4, false);
      break;
    }
    case FigureKind::Pony: {
      // A long pale muzzle reaching below the cheeks, with two nostrils.
      const double my = h.y + h.ry * 0.68;
      Path muzzle;
      muzzle.ellipse(h.x, my, h.rx * 0.56, h.ry * 0.35);
      flat(s, muzzle, mix(fur, 0xFFFFFFFF, 0.55));
      // Nostrils: curved slits low at the muzzle's sides, opening outwards.
      Path nostrils;
      for (double side : {-1.0, 1.0})
        nostrils.moveTo(h.x + side * h.rx * 0.2, my - h.ry * 0.1)
            .quadTo(h.x + side * h.rx * 0.4, my - h.ry * 0.08, h.x + side * h.rx * 0.34, my + h.ry * 0.1);
      stroke(s, nostrils, withAlpha(mix(darker(fur, 0.5), 0xFFB0507A, 0.4), 0.9), 7);
      break;
    }
    case FigureKind::Bear:
    case FigureKind::Dog:
    case FigureKind::Cow: {
      // The cow's muzzle is wider, taller and lower than the bear's and dog's. The nostrils and
      // nose below are placed from my, mrx and mry, so they move with it.
      const double my = h.y + h.ry * (r.kind == FigureKind::Cow ? 0.55 : 0.5);
      const double mrx = h.rx * (r.kind == FigureKind::Cow ? 0.62 : 0.42);
      const double mry = h.ry * (r.kind == FigureKind::Cow ? 0.38 : 0.3);
      Path muzzle;
      muzzle.ellipse(h.x, my, mrx, mry);
      flat(s, muzzle, r.kind == FigureKind::Cow ? 0xFFFFC2CF : light, withAlpha(ink, 0.6), kLine * 0.6);
      if (r.kind == FigureKind::Cow) {
        for (double side : {-1.0, 1.0}) {
          Path n;
          n.ellipse(h.x + side * mrx * 0.42, my - mry * 0.05, mrx * 0.1, mry * 0.16);
          flat(s, n, withAlpha(ink, 0.7));
        }
      } else {
        Path nose;
        nose.ellipse(h.x, my - mry * 0.42, h.rx * 0.13, h.ry * 0.08);
        flat(s, nose, 0xFF3A2D34);
        shine(s, h.x - h.rx * 0.04, my - mry * 0.5, h.rx * 0.05, h.ry * 0.03, 0.8);
      }
      if (r.kind == FigureKind::Dog) {
        // Drawn here and not with the other ears so that they hang over the cheeks.
        for (double side : {-1.0, 1.0}) {
          Path ear;
          smoothClosed(ear, {{h.x + side * h.rx * 0.55, h.y - h.ry * 0.82},
                             {h.x + side * h.rx * 1.12, h.y - h.ry * 0.55},
                             {h.x + side * h.rx * 1.22, h.y + h.ry * 0.3},
                             {h.x + side * h.rx * 0.98, h.y + h.ry * 0.52},
                             {h.x + side * h.rx * 0.8, h.y - h.ry * 0.2}});
          shaded(s, ear, darker(fur, 0.35), ink, kLine);
        }
      }
      break;
    }
    case FigureKind::Panda:
      for (double side : {-1.0, 1.0})
        flat(s, rotatedEllipse(r.eyeLeft.x * -side, r.eyeLeft.y + 2, h.rx * 0.24, h.ry * 0.2, side * -0.6), kPanda);
      break;
    case FigureKind::Squirrel:
    case FigureKind::Rabbit:
    case FigureKind::Cat:
      for (double side : {-1.0, 1.0}) {
        Path cheek;
        cheek.ellipse(h.x + side * h.rx * 0.3, h.y + h.ry * 0.52, h.rx * 0.3, h.ry * 0.22);
        flat(s, cheek, r.kind == FigureKind::Rabbit ? 0xFFFFFFFF : light);
      }
      if (r.kind == FigureKind::Cat)
        for (double dx : {-0.18, 0.0, 0.18}) {
          Path stripe;
          // The lower end has 0.8 of the upper end's offset, so the outer stripes lean in towards
          // the middle one.
          stripe.moveTo(h.x + h.rx * dx, h.y - h.ry * 0.9).lineTo(h.x + h.rx * dx * 0.8, h.y - h.ry * 0.62);
          stroke(s, stripe, darker(fur, 0.25), 9);
        }
      break;
    default: break;
  }
}

void drawHead(Container& into, const Anchors& r) {
  // The order within the layer matters: ears, then the head over their roots, then the cow's
  // patch, then the muzzle and other front features over both.
  auto s = layer(into, "head");
  const Head h = headOf(r);
  const Argb ink = skinInk(r.skinColour);
  earsBehind(*s, r, h, r.skinColour, ink);
  if (r.kind == FigureKind::Pony) {
    // A wide brow narrowing at the cheeks to a long, rounded muzzle.
    std::vector<Point> right = {{0.72, -0.74}, {1.0, -0.08}, {0.84, 0.44}, {0.66, 0.8}, {0.4, 1.04}};
    std::vector<Point> pts = {{0, -1}};
    pts.insert(pts.end(), right.begin(), right.end());
    pts.push_back({0, 1.08});
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({-it->x, it->y});
    for (auto& p : pts) p = {h.x + p.x * h.rx, h.y + p.y * h.ry};
    shaded(*s, smoothClosed(pts, 0.95), r.skinColour, ink, kLine);
  } else if (isAnimal(r.kind)) {
    Path head;
    head.ellipse(h.x, h.y, h.rx, h.ry);
    shaded(*s, head, r.skinColour, ink, kLine);
  } else {
    shaded(*s, humanHead(h, r.facing), r.skinColour, ink, kLine);
  }
  if (r.kind == FigureKind::Cow) {
    Path spot;
    smoothClosed(spot, {{h.x + h.rx * 0.2, h.y - h.ry * 0.95},
                        {h.x + h.rx * 0.75, h.y - h.ry * 0.7},
                        {h.x + h.rx * 0.8, h.y - h.ry * 0.2},
                        {h.x + h.rx * 0.4, h.y - h.ry * 0.3}});
    flat(*s, spot, kPanda);
  }
  frontFeatures(*s, r, h, r.skinColour, ink);
}

// ---- face ---------------------------------------------------------------------------------------

void drawFace(Container& into, const Anchors& r) {
  // Each eye is drawn either closed or open, then come blush, nose and mouth. The elephant returns
  // after its smile and the other animals after their own mouths, so the last part of the method
  // serves people alone.
  auto s = layer(into, "face");
  const Head h = headOf(r);
  const bool girlish = r.kind == FigureKind::Girl || r.kind == FigureKind::KidGirl;
  const bool animal = isAnimal(r.kind);
  const double er = r.eyeRadius;
  const Argb iris = animal ? kEye : mix(kEye, 0xFF7A4E9E, isBoyish(r.kind) ? 0.2 : 0.45);
  for (const Point& e : {r.eyeLeft, r.eyeRight}) {
    // Compared with the midpoint between the eyes, not the head's centre: on a turned face both
    // eyes may lie on the same side of the head. Eyes at 10 and 70 have their midpoint at 40 and
    // still get -1 and 1.
    const double side = e.x < (r.eyeLeft.x + r.eyeRight.x) / 2 ? -1 : 1;
    if (r.eyesClosed) {
      // Closed in a kiss: a curved lid with its lashes, the eye nearer the turned cheek narrower.
      const double w = side == r.facing ? 0.72 : 0.9;
      Path lid;
      // The lid sags to half its control point's depth, 0.375 of the eye radius, so the lashes
      // starting at 0.32 sit on it. Changing one means moving the other.
      lid.moveTo(e.x - er * w, e.y).quadTo(e.x, e.y + er * 0.75, e.x + er * w, e.y);
      stroke(*s, lid, kEye, 6);
      if (girlish) {
        Path lashes;
        for (int k = -1; k <= 1; ++k)
          lashes.moveTo(e.x + k * er * w * 0.5, e.y + er * 0.32).lineTo(e.x + k * er * w * 0.67, e.y + er * 0.7);
        stroke(*s, lashes, kEye, 4);
      }
      // Skips the open eye, the outer lashes and the brow.
      continue;
    }
    Path eye;
    eye.ellipse(e.x, e.y, er * 0.82, er * 1.08);
    painted(*s, eye, Paint::radial(e.x, e.y + er * 0.4, er * 1.1, {{0.0, lighter(iris, 0.35)}, {1.0, kEye}}));
    Path hi;
    // The highlights ignore side: they sit at the same place in both eyes, so the light seems to
    // come from one direction.
    hi.circle(e.x + er * 0.28, e.y - er * 0.42, er * 0.32);
    flat(*s, hi, 0xFFFFFFFF);
    Path lo;
    lo.circle(e.x - er * 0.3, e.y + er * 0.42, er * 0.14);
    flat(*s, lo, 0xDDFFFFFF);
    if (girlish) {
      // Lashes at the outer corner.
      for (int k = 0; k < 2; ++k) {
        Path lash;
        // The first lash starts at 0.6 radii out and 0.85 up, the second at 0.78 out and 0.55 up,
        // following the eye's curve.
        const double ax = e.x + side * er * (0.6 + 0.18 * k), ay = e.y - er * (0.85 - 0.3 * k);
        lash.moveTo(ax, ay).lineTo(ax + side * er * 0.42, ay - er * 0.3);
        stroke(*s, lash, kEye, 5);
      }
    } else if (!animal && r.kind != FigureKind::Baby) {
      // Reached for boys only: girls took the branch above, and animals and babies have no brows.
      Path brow;
      brow.moveTo(e.x - er * 0.8, e.y - er * 1.55).quadTo(e.x, e.y - er * 1.9, e.x + er * 0.8, e.y - er * 1.55);
      stroke(*s, brow, darker(r.hairColour, 0.2), 7);
    }
  }
  // Blush, closer together on a turned face.
  const double turned = (r.eyeLeft.x + r.eyeRight.x) / 2 - h.x;
  for (double side : {-1.0, 1.0}) {
    Path b;
    // The pair moves half as far as the eyes and draws together. With rx = 100 and a shift of 30,
    // the spots lie 51.5 to either side of 15, at -36.5 and 66.5, instead of at -62 and 62.
    b.ellipse(h.x + turned * 0.5 + side * h.rx * (0.62 - std::abs(turned) / h.rx * 0.35), h.y + h.ry * 0.44,
              h.rx * 0.15, h.ry * 0.075);
    flat(*s, b, r.eyesClosed ? withAlpha(pal::kBlush, 0.9) : pal::kBlush);
  }
  // Nose and mouth; the trunk and muzzles bring their own.
  const Point m = r.mouth;
  if (r.kind == FigureKind::Elephant) {
    Path smile;
    // Half a smile, kept to the left because the trunk covers the middle of the face.
    smile.moveTo(m.x - h.rx * 0.42, m.y + h.ry * 0.02)
        .quadTo(m.x - h.rx * 0.32, m.y + h.ry * 0.14, m.x - h.rx * 0.22, m.y + h.ry * 0.06);
    stroke(*s, smile, kMouth, 5);
    return;
  }
  if (animal) {
    // Lowers the mouth to suit the longer muzzles. The nose, whiskers, teeth and tongue below are
    // measured from it.
    const double my = r.kind == FigureKind::Pony  ? m.y + h.ry * 0.32
                      : r.kind == FigureKind::Cow ? m.y + h.ry * 0.16
                                                  : m.y + h.ry * 0.02;
    Path w;
    if (r.kind == FigureKind::Pony) {  // one wide, gentle smile under the nostrils
      w.moveTo(m.x - h.rx * 0.22, my - h.ry * 0.02).quadTo(m.x, my + h.ry * 0.12, m.x + h.rx * 0.22, my - h.ry * 0.02);
    } else {
      // Two small arcs meeting at the centre make the usual animal mouth.
      w.moveTo(m.x - h.rx * 0.16, my).quadTo(m.x - h.rx * 0.08, my + h.ry * 0.1, m.x, my);
      w.quadTo(m.x + h.rx * 0.08, my + h.ry * 0.1, m.x + h.rx * 0.16, my);
    }
    stroke(*s, w, kMouth, 5);
    if (r.kind == FigureKind::Cat || r.kind == FigureKind::Rabbit) {
      Path nose;
      nose.moveTo(m.x - h.rx * 0.07, my - h.ry * 0.1)
          .lineTo(m.x + h.rx * 0.07, my - h.ry * 0.1)
          .lineTo(m.x, my - h.ry * 0.02);
      flat(*s, nose.close(), 0xFFFF8FAE);
      for (double side : {-1.0, 1.0})
        for (double dy : {-0.06, 0.02}) {
          Path wh;
          wh.moveTo(m.x + side * h.rx * 0.3, my + h.ry * dy)
              .lineTo(m.x + side * h.rx * 0.72, my + h.ry * (dy * 2.2 - 0.02));
          stroke(*s, wh, withAlpha(kEye, 0.55), 3);
        }
    }
    if (r.kind == FigureKind::Squirrel || r.kind == FigureKind::Rabbit) {
      Path teeth;
      teeth.roundRect(m.x - h.rx * 0.07, my + h.ry * 0.02, h.rx * 0.14, h.ry * 0.09, 3);
      flat(*s, teeth, 0xFFFFFFFF, withAlpha(kEye, 0.5), 2);
    }
    if (r.kind == FigureKind::Dog) {
      Path tongue;
      tongue.ellipse(m.x + h.rx * 0.02, my + h.ry * 0.09, h.rx * 0.08, h.ry * 0.07);
      flat(*s, tongue, 0xFFFF7F9C);
    }
    return;
  }
  Path nose;
  if (r.facing != 0) {
    // Turned: the nose's tip shows near the cheek's edge.
    const double nx = h.x + r.facing * h.rx * 0.8;
    nose.moveTo(nx - r.facing * h.rx * 0.05, h.y + h.ry * 0.26)
        .quadTo(nx + r.facing * h.rx * 0.06, h.y + h.ry * 0.38, nx - r.facing * h.rx * 0.02, h.y + h.ry * 0.42);
  } else {
    const double nx = h.x + turned * 1.2;
    nose.moveTo(nx - h.rx * 0.04, h.y + h.ry * 0.38).quadTo(nx, h.y + h.ry * 0.42, nx + h.rx * 0.04, h.y + h.ry * 0.38);
  }
  stroke(*s, nose, withAlpha(skinInk(r.skinColour), 0.6), 4);
  if (r.eyesClosed) {
    // Lips puckered for the kiss, pushed out to the front of a turned face.
    const double lift = h.ry * 0.04;
    if (r.facing != 0) {
      // Centre and front get the same y, which keeps the lips level; lipsFront supplies just how
      // far they reach.
      drawKissingLips(*s, {m.x, m.y + lift}, {r.lipsFront().x, m.y + lift}, h.ry * 0.15, kLine * 0.6);
    } else {
      Path lips;
      lips.ellipse(m.x, m.y + lift, h.rx * 0.075, h.ry * 0.06);
      flat(*s, lips, kLips, withAlpha(kMouth, 0.8), 3);
    }
  } else if (isChild(r.kind)) {
    // An open, happy mouth.
    Path mouth;
    mouth.moveTo(m.x - h.rx * 0.17, m.y - h.ry * 0.02)
        .quadTo(m.x, m.y + h.ry * 0.02, m.x + h.rx * 0.17, m.y - h.ry * 0.02);
    mouth.quadTo(m.x + h.rx * 0.12, m.y + h.ry * 0.2, m.x, m.y + h.ry * 0.2);
    mouth.quadTo(m.x - h.rx * 0.12, m.y + h.ry * 0.2, m.x - h.rx * 0.17, m.y - h.ry * 0.02);
    flat(*s, mouth.close(), 0xFFB8365C);
    Path tongue;
    // The tongue's lower edge is at 0.14 + 0.05 = 0.19 ry, just above the mouth's lowest point at
    // 0.2, so it doesn't spill over the lip.
    tongue.ellipse(m.x, m.y + h.ry * 0.14, h.rx * 0.08, h.ry * 0.05);
    flat(*s, tongue, 0xFFFF8FA8);
  } else {
    Path smile;
    smile.moveTo(m.x - h.rx * 0.17, m.y).quadTo(m.x, m.y + h.ry * 0.14, m.x + h.rx * 0.17, m.y);
    stroke(*s, smile, kMouth, 6);
    if (r.kind == FigureKind::Girl) {
      Path lip;
      lip.moveTo(m.x - h.rx * 0.1, m.y + h.ry * 0.05)
          .quadTo(m.x, m.y + h.ry * 0.13, m.x + h.rx * 0.1, m.y + h.ry * 0.05);
      stroke(*s, lip, withAlpha(0xFFFF6F91, 0.6), 5);
    }
  }
}

// ---- base hair ----------------------------------------------------------------------------------

void drawHairBase(Container& into, const Anchors& r) {
  // Returns before a layer is made, so these animals have no "hairbase" child at all. The layer
  // goes over the face, which lets the pony's forelock fall across the forehead.
  if (isAnimal(r.kind) && r.kind != FigureKind::Pony && r.kind != FigureKind::Monkey) return;
  auto s = layer(into, "hairbase");
  const Head h = headOf(r);
  const Argb ink = mix(darker(r.hairColour, 0.5), pal::kInk, 0.4);
  if (r.kind == FigureKind::Monkey) {
    for (int k = -1; k <= 1; ++k) {
      Path tuft;
      tuft.moveTo(h.x + k * h.rx * 0.1, h.y - h.ry * 0.94)
          .quadTo(h.x + k * h.rx * 0.2, h.y - h.ry * 1.2, h.x + k * h.rx * 0.3 + h.rx * 0.06, h.y - h.ry * 1.14);
      // The tufts take a darker fur colour; the monkey's hair colour isn't used here.
      stroke(*s, tuft, darker(r.skinColour, 0.2), 8);
    }
    return;
  }
  if (r.kind == FigureKind::Baby) {
    Path curl;
    curl.moveTo(h.x - h.rx * 0.05, h.y - h.ry * 0.98);
    curl.cubicTo(h.x - h.rx * 0.1, h.y - h.ry * 1.3, h.x + h.rx * 0.28, h.y - h.ry * 1.3, h.x + h.rx * 0.2,
                 h.y - h.ry * 1.08);
    curl.quadTo(h.x + h.rx * 0.12, h.y - h.ry * 1.0, h.x + h.rx * 0.06, h.y - h.ry * 1.1);
    stroke(*s, curl, r.hairColour, 10);
    return;
  }
  if (r.kind == FigureKind::Pony) {
    // A forelock over the forehead, long enough that its two points show below a hat's brim.
    auto at = [&](double u, double v) { return Point{h.x + u * h.rx, h.y + v * h.ry}; };
    shaded(*s,
           smoothClosed({at(-0.55, -0.78), at(-0.2, -1.08), at(0.35, -1.05), at(0.6, -0.7), at(0.44, -0.3),
                         at(0.2, 0.08), at(0.03, -0.24), at(-0.18, 0.0), at(-0.36, -0.42)},
                        0.5),
           r.hairColour, ink, kLine);
    return;
  }
  // People: a cap of hair with a soft hairline; the hair items go over it.
  const double top = isBoyish(r.kind) ? 1.07 : 1.06;
  // An angle in radians by which the cap reaches below the horizontal at both temples; the larger
  // value brings girls' hair further down beside the face.
  const double side = isBoyish(r.kind) ? 0.12 : 0.3;
  Path cap;
  // With y pointing down, going from pi to two pi passes over the crown from left to right. For
  // girls the arc ends about 0.27 ry below the head's centre.
  arcTo(cap, h.x, h.y - h.ry * 0.04, h.rx * 1.05, h.ry * top, M_PI - side, 2 * M_PI + side, false);
  // The hairline sits high enough that any hair item's fringe covers it.
  const double lift = isBoyish(r.kind) ? 0.06 : 0.0;
  // Runs from right to left, since the arc has just ended on the right; the other way round the
  // outline would cross itself. The end points at side * 0.9, 0.27 for girls, meet the arc's ends
  // closely, so change both together.
  std::vector<Point> line = {{0.96, side * 0.9},    {0.82, -0.3 - lift},  {0.45, -0.52 - lift}, {0, -0.56 - lift},
                             {-0.45, -0.52 - lift}, {-0.82, -0.3 - lift}, {-0.96, side * 0.9}};
  for (auto& q : line) q = {h.x + q.x * h.rx, h.y + q.y * h.ry};
  smoothOpen(cap, line, true, 0.9);
  shaded(*s, cap.close(), r.hairColour, ink, kLine);
  Path shineArc;
  arcTo(shineArc, h.x, h.y - h.ry * 0.06, h.rx * 0.82, h.ry * 0.86, M_PI * 1.2, M_PI * 1.42, false);
  stroke(*s, shineArc, withAlpha(0xFFFFFFFF, 0.45), 9);
}

// ---- tails --------------------------------------------------------------------------------------

void drawTail(Container& into, const Anchors& r) {
  // People get no "tail" layer. This layer is the first one drawn, so the body hides the tail's
  // root.
  if (!isAnimal(r.kind)) return;
  auto s = layer(into, "tail");
  const Argb ink = skinInk(r.skinColour);
  // The root is at 0.6 of the hip's half width on the viewer's right, well inside the body: a half
  // width of 100 puts it at 60. The shapes below add pixel offsets to it.
  const double bx = r.hipHalf * 0.6, by = r.tailBase.y;
  switch (r.kind) {
    case FigureKind::Squirrel: {
      Path tail;
      smoothClosed(tail, {{bx, by},
                          {bx + 120, by - 20},
                          {bx + 150, by - 170},
                          {bx + 120, by - 330},
                          {bx + 40, by - 380},
                          {bx + 10, by - 300},
                          {bx + 70, by - 240},
                          {bx + 60, by - 80}});
      shaded(*s, tail, r.skinColour, ink, kLine);
      Path stripe;
      smoothOpen(stripe, {{bx + 60, by - 30}, {bx + 108, by - 160}, {bx + 90, by - 300}});
      stroke(*s, stripe, lighter(r.skinColour, 0.45), 18);
      break;
    }
    case FigureKind::Rabbit:
    case FigureKind::Bear:
    case FigureKind::Panda: {
      Path puff;
      // Centred 8 px outside the hip so that it peeps out beside the body: the rabbit's shows 42
      // px beyond the hip, the bear's and panda's 32.
      puff.circle(r.hipHalf + 8, by + 10, r.kind == FigureKind::Rabbit ? 34 : 24);
      shaded(*s, puff,
             r.kind == FigureKind::Panda ? kPanda : lighter(r.skinColour, r.kind == FigureKind::Rabbit ? 0.6 : 0.1),
             ink, kLine);
      break;
    }
    case FigureKind::Pony: {
      Path tail;
      smoothClosed(tail, {{bx, by - 10},
                          {bx + 90, by + 10},
                          {bx + 150, by + 120},
                          {bx + 140, by + 260},
                          {bx + 100, by + 200},
                          {bx + 60, by + 90},
                          {bx + 10, by + 30}});
      shaded(*s, tail, r.hairColour, mix(darker(r.hairColour, 0.5), pal::kInk, 0.4), kLine);
      break;
    }
    default: {
      // A long curling tail out to the side (monkey, cat, dog, cow, elephant).
      const bool curly = r.kind == FigureKind::Monkey;
      Path t;
      if (curly)
        smoothOpen(t, {{bx, by},
                       {bx + 110, by - 10},
                       {bx + 170, by - 110},
                       {bx + 140, by - 200},
                       {bx + 90, by - 180},
                       {bx + 110, by - 130}});
      else smoothOpen(t, {{bx, by}, {bx + 90, by - 20}, {bx + 140, by - 110}, {bx + 170, by - 190}});
      const double w = r.kind == FigureKind::Cat || r.kind == FigureKind::Dog ? 26 : 16;
      // An outlined tail made of two strokes on one path: the ink is 10 px wider than the fur laid
      // over it, leaving a 5 px border on both sides. The ink has to come first.
      stroke(*s, t, ink, w + kLine * 2);
      stroke(*s, t, r.kind == FigureKind::Cow ? r.skinColour : r.skinColour, w);
      if (r.kind == FigureKind::Cow || r.kind == FigureKind::Elephant) {
        // Sits on the last point of the uncurled tail above; moving that point means moving this
        // too.
        Path tuft = teardrop(bx + 170, by - 190, 16, 30, -1.2);
        flat(*s, tuft, r.kind == FigureKind::Cow ? kPanda : darker(r.skinColour, 0.3));
      }
      break;
    }
  }
}

}  // namespace

// Outline colour derived from the skin or fur, so lines stay a darker shade of whatever they
// surround. Body, head, nose and tail use it, which keeps their lines matching.
Argb skinInk(Argb skin) { return mix(darker(skin, 0.5), pal::kInk, 0.45); }

// An ellipse from the lips' middle to their front tip. The distance between the two points is its
// half length and their direction its tilt, so the tip lands exactly on front: centre (100, 200)
// and front (130, 200) span x from 70 to 130.
void drawKissingLips(Shape& into, Point centre, Point front, double height, double line) {
  const double dx = front.x - centre.x, dy = front.y - centre.y, half = std::hypot(dx, dy);
  Path lips = rotatedEllipse(centre.x, centre.y, half, height / 2, std::atan2(dy, dx));
  flat(into, lips, kLips, withAlpha(kMouth, 0.8), line);
  // The parting between the lips, from the front back along the middle.
  Path parting;
  // Ends 60% of the half length behind the centre, at x = 82 in the example above, so the line
  // stops short of the corner of the mouth.
  parting.moveTo(front.x, front.y)
      .quadTo(centre.x, centre.y - height * 0.12, centre.x - dx * 0.6, centre.y - dy * 0.6 + height * 0.08);
  stroke(into, parting, withAlpha(kMouth, 0.9), line);
}

// Appends the layers from back to front; the order of the calls is what makes the parts cover each
// other properly. Nothing is cleared first, so a second call on the same container adds a second
// figure on top. Anchors must be filled in already, colours included, as they are used as they
// come.
void drawFigureParts(Container& into, const Anchors& ref) {
  drawTail(into, ref);
  drawBody(into, ref);
  drawUnderwear(into, ref);
  drawHead(into, ref);
  drawFace(into, ref);
  drawHairBase(into, ref);
}

}  // namespace frk::art
