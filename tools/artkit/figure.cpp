/*
 * Turns a figure's kind, pose and facing into anchor points and draws the figure from those same
 * points. A BodyPlan table holds each body type's proportions, and planAnchors combines one with
 * the pose at reference size. figureAnchors only scales that result, while makeFigure also draws
 * the parts and scales the drawing by the same factor. Items placed by the anchors therefore land
 * on the drawn body, as long as both functions keep the same scale.
 */
#include "tools/artkit/figure.h"

#include <cmath>

#include "platform/display/shape.h"
#include "tools/artkit/figure_parts.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"

namespace frk::art {

namespace {

// Proportions of one body type in reference units; the right side is given, the left mirrors it.
struct BodyPlan {
  // Y grows downwards from the figure's top, and half widths run from the centre line at x = 0. In
  // kWoman a head centred at 150 with radius 134 has its crown at 16.
  double headCy, headRx, headRy, neckHalf;
  double shoulderY, shoulderHalf, chestY, chestHalf, waistY, waistHalf, hipY, hipHalf, crotchY;
  Point shoulder, elbow, wrist, hand;
  double upper, lower, handR;
  Point hip, knee, ankle;
  double thigh, calf;
  Point foot;
  double footRx, footRy;
};

// The tables are filled by position, so adding, dropping or moving a BodyPlan field means changing
// all five in the same way.
constexpr BodyPlan kWoman{150,       120,       134,       19,        322,       76,         385,        64, 492,  49,
                          572,       72,        612,       {74, 338}, {98, 462}, {110, 572}, {113, 596}, 16, 12.5, 20,
                          {34, 598}, {35, 770}, {37, 925}, 31,        17,        {42, 952},  36,         21};
constexpr BodyPlan kMan{150,       122,       134,       22,        322,        88,         385,        78, 492, 62,
                        572,       66,        612,       {86, 340}, {112, 462}, {124, 572}, {127, 597}, 19, 15,  22,
                        {34, 598}, {35, 770}, {37, 925}, 32,        20,         {43, 952},  38,         22};
// A child is told apart by proportion, not size: the head's half height is 160 against the adults'
// 134 in the same reference height.
constexpr BodyPlan kKid{185,       150,       160,       22,        364,       72,         414,        66, 520, 57,
                        592,       64,        628,       {70, 384}, {94, 490}, {104, 586}, {107, 610}, 16, 14,  21,
                        {31, 612}, {32, 775}, {34, 918}, 28,        19,        {40, 948},  32,         20};
// The waist, 95, is wider than both shoulders, 84, and hips, 92, which makes the belly round.
constexpr BodyPlan kBaby{235,       185,       190,       28,        440,        84,         492,        92, 600, 95,
                         680,       92,        722,       {82, 462}, {114, 560}, {126, 640}, {129, 664}, 22, 20,  26,
                         {44, 702}, {50, 800}, {52, 898}, 38,        30,         {58, 934},  40,         26};
constexpr BodyPlan kAnimal{190,       155,       158,       24,        368,       74,         420,        70, 522, 62,
                           594,       68,        630,       {72, 388}, {96, 492}, {106, 586}, {109, 610}, 18, 16,  22,
                           {32, 614}, {33, 776}, {35, 918}, 30,        21,        {41, 948},  34,         21};

const BodyPlan& planFor(FigureKind k) {
  switch (k) {
    case FigureKind::Girl: return kWoman;
    case FigureKind::Boy: return kMan;
    case FigureKind::KidGirl:
    case FigureKind::KidBoy: return kKid;
    case FigureKind::Baby: return kBaby;
    // The animals share one plan, and so does a kind added without a case here.
    default: return kAnimal;
  }
}

// With y pointing down, a positive angle turns clockwise on screen, so a negative one swings the
// hanging right arm outwards.
Point rotateAbout(Point p, Point c, double ang) {
  const double cs = std::cos(ang), sn = std::sin(ang);
  const double dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs};
}

Point mirror(Point p) { return {-p.x, p.y}; }

// The right arm (viewer's right) in a pose; the left one mirrors it unless it waves.
Arm poseArm(const BodyPlan& b, int pose, bool left) {
  // Poses are worked out in right-side coordinates, where larger x is further from the body, even
  // for the left arm.
  Arm a{b.shoulder, b.elbow, b.wrist, b.hand, b.upper, b.lower, b.handR};
  switch (pose) {
    case 1: {  // arms held out a little, hands clear of the body
      // The whole arm turns stiffly about the shoulder; kWoman's hand goes from x 113 to about
      // 168.
      const double ang = -0.22;
      a.elbow = rotateAbout(a.elbow, a.shoulder, ang);
      a.wrist = rotateAbout(a.wrist, a.shoulder, ang);
      a.hand = rotateAbout(a.hand, a.shoulder, ang);
      break;
    }
    case 2:
      // Only the left arm waves; the right one keeps the plan's resting position.
      if (left) {  // waving: the forearm up beside the head
        a.elbow = {b.shoulder.x + 62, b.shoulder.y + 58};
        a.wrist = {b.shoulder.x + 82, b.shoulder.y - 52};
        a.hand = {b.shoulder.x + 84, b.shoulder.y - 76};
      }
      break;
    case 3:  // hands on hips
      // Elbow and wrist are set from the shoulder and waist, so the pose fits each body. For
      // kWoman the elbow is at (126, 425) and the hand at (57, 496), just outside her waist of 49.
      a.elbow = {b.shoulder.x + 52, (b.shoulder.y + b.waistY) / 2 + 10};
      a.wrist = {b.waistHalf + 16, b.waistY - 6};
      a.hand = {b.waistHalf + 8, b.waistY + 4};
      break;
    default: break;
  }
  // Mirroring comes last, so each pose above is written once for both sides.
  if (left) {
    a.shoulder = mirror(a.shoulder);
    a.elbow = mirror(a.elbow);
    a.wrist = mirror(a.wrist);
    a.hand = mirror(a.hand);
  }
  return a;
}

Leg poseLeg(const BodyPlan& b, int pose, bool left) {
  Leg l{b.hip, b.knee, b.ankle, b.thigh, b.calf};
  // The hip stays put while the knee moves 6 and the ankle 12, so the leg slants outwards from the
  // body.
  if (pose == 1 || pose == 3) {  // a wider stance
    l.knee.x += 6;
    l.ankle.x += 12;
  }
  if (left) {
    l.hip = mirror(l.hip);
    l.knee = mirror(l.knee);
    l.ankle = mirror(l.ankle);
  }
  return l;
}

Anchors planAnchors(const FigureParams& params) {
  const BodyPlan& b = planFor(params.kind);
  // The second remainder wraps negative poses too: -1 becomes 3, and 4 becomes 0.
  const int pose = ((params.pose % 4) + 4) % 4;
  Anchors a;
  a.kind = params.kind;
  a.pose = pose;
  // A colour of 0 means none was chosen, and the kind's default takes its place.
  a.skinColour = params.skin ? params.skin : defaultSkin(params.kind);
  a.hairColour = params.hair ? params.hair : defaultHair(params.kind);
  a.scale = 1;
  a.origin = {0, 0};
  const double hx = 0, hy = b.headCy, rx = b.headRx, ry = b.headRy;
  a.head = {hx - rx, hy - ry, 2 * rx, 2 * ry};
  a.headTop = {hx, hy - ry};
  // Wider and higher than the head to leave room for volume: for kWoman it spans x -141.6 to 141.6
  // and starts near y -2.8, just above the figure's top.
  a.hair = {hx - rx * 1.18, hy - ry * 1.14, rx * 2.36, ry * 1.5};
  a.face = {hx - rx * 0.8, hy - ry * 0.12, rx * 1.6, ry * 1.12};
  // A face turned to one side shows its features shifted that way, as in a three-quarter view, its lips
  // at the cheek's edge.
  const int facing = params.facing < 0 ? -1 : params.facing > 0 ? 1 : 0;
  const double turn = facing * rx * 0.3;
  a.facing = facing;
  a.eyesClosed = params.eyesClosed;
  // Both eyes shift by the same turn, keeping their distance: for kWoman facing right they move
  // from -48 and 48 to -12 and 84. The ears below do not shift.
  a.eyeLeft = {hx - rx * 0.4 + turn, hy + ry * 0.16};
  a.eyeRight = {hx + rx * 0.4 + turn, hy + ry * 0.16};
  a.eyeRadius = rx * 0.16;
  a.earLeft = {hx - rx * 0.98, hy + ry * 0.3};
  a.earRight = {hx + rx * 0.98, hy + ry * 0.3};
  a.mouth = facing ? Point{hx + facing * rx * 0.97, hy + ry * 0.6} : Point{hx, hy + ry * 0.56};
  a.chin = {hx + facing * rx * 0.14, hy + ry};
  a.neck = {0, b.shoulderY};
  a.neckHalf = b.neckHalf;
  a.shoulderY = b.shoulderY;
  a.shoulderHalf = b.shoulderHalf;
  a.chestY = b.chestY;
  a.chestHalf = b.chestHalf;
  a.waistY = b.waistY;
  a.waistHalf = b.waistHalf;
  a.hipY = b.hipY;
  a.hipHalf = b.hipHalf;
  a.crotchY = b.crotchY;
  a.torso = {-b.shoulderHalf, b.shoulderY, 2 * b.shoulderHalf, b.waistY - b.shoulderY};
  a.waist = {0, b.waistY};
  a.hips = {-b.hipHalf, b.waistY, 2 * b.hipHalf, b.crotchY - b.waistY};
  a.armLeft = poseArm(b, pose, true);
  a.armRight = poseArm(b, pose, false);
  a.legLeft = poseLeg(b, pose, true);
  a.legRight = poseLeg(b, pose, false);
  // Has to equal the ankle's shift in poseLeg for the same poses, or the feet come away from the
  // legs.
  const double spread = (pose == 1 || pose == 3) ? 12 : 0;
  a.footRight = {{b.foot.x + spread, b.foot.y}, b.footRx, b.footRy};
  a.footLeft = {{-b.foot.x - spread, b.foot.y}, b.footRx, b.footRy};
  a.legs = {-b.hipHalf, b.hip.y, 2 * b.hipHalf, b.ankle.y - b.hip.y};
  a.back = {0, (b.shoulderY + b.chestY) / 2};
  a.tailBase = {0, (b.hipY + b.crotchY) / 2};
  // Still the unscaled figure, matching scale = 1; callers get the real size through mapped.
  a.height = kReferenceHeight;
  return a;
}

}  // namespace

Argb defaultSkin(FigureKind k) {
  switch (k) {
    case FigureKind::Elephant: return 0xFFA9B8D0;
    case FigureKind::Monkey: return 0xFFB07A50;
    case FigureKind::Rabbit: return 0xFFF7F0F4;
    case FigureKind::Squirrel: return 0xFFDB8A45;
    case FigureKind::Bear: return 0xFFB98556;
    case FigureKind::Cat: return 0xFFF4AE62;
    case FigureKind::Dog: return 0xFFDDB07A;
    case FigureKind::Pony: return 0xFFF1D2F4;
    case FigureKind::Cow: return 0xFFFBF8F3;
    case FigureKind::Panda: return 0xFFFBFBFB;
    case FigureKind::Baby: return skinTone(1);
    case FigureKind::Boy:
    case FigureKind::KidBoy: return skinTone(2);
    default: return skinTone(1);
  }
}

Argb defaultHair(FigureKind k) {
  switch (k) {
    case FigureKind::Boy:
    case FigureKind::KidBoy: return hairColour(1);
    case FigureKind::Baby: return hairColour(0);
    case FigureKind::Pony: return 0xFFFF7EB9;
    // Animals other than the pony end up here along with the girls.
    default: return hairColour(1);
  }
}

Anchors figureAnchors(const FigureParams& params) {
  // A height of zero or less falls back to 900. makeFigure repeats this expression, and the two
  // must agree.
  const double s = (params.height > 0 ? params.height : 900) / kReferenceHeight;
  return planAnchors(params).mapped({0, 0}, s);
}

ContainerPtr makeFigure(const FigureParams& params, Anchors* out) {
  const Anchors ref = planAnchors(params);
  auto figure = Container::create();
  figure->setName(params.name);
  auto art = Container::create();
  art->setName("art");
  // Parts are drawn at reference size and the inner container is scaled, so the outer one stays
  // free for the caller to position.
  drawFigureParts(*art, ref);
  const double s = (params.height > 0 ? params.height : 900) / kReferenceHeight;
  art->setScale(s);
  figure->addChild(art);
  // These are relative to the figure's own origin; a caller that moves the figure has to map them
  // again, as makeDressupStage does.
  if (out) *out = ref.mapped({0, 0}, s);
  return figure;
}

}  // namespace frk::art
