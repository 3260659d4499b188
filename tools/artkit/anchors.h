#pragma once
// The points a figure offers its items, in the figure's coordinates: where hair, hats, tops, shoes and
// held objects go. "Left" is the viewer's left (the figure's right hand). Every length scales with the
// figure; `scale` says by how much relative to the reference figure, 1000 units tall.

#include "platform/display/geom.h"
#include "tools/artkit/colour.h"
#include "tools/artkit/figure_kind.h"

namespace frk::art {

inline constexpr double kReferenceHeight = 1000;

struct Arm {
  Point shoulder, elbow, wrist, hand;
  double upper = 0, lower = 0, handRadius = 0;  // radii of the upper arm, the forearm and the hand
};

struct Leg {
  Point hip, knee, ankle;
  double thigh = 0, calf = 0;  // radii at the hip and the ankle
};

struct Foot {
  Point centre;
  double rx = 0, ry = 0;
};

struct Anchors {
  // What the figure is, so that items can suit it (a beard only where it fits, a tail by kind).
  FigureKind kind = FigureKind::Girl;
  int pose = 0;
  int facing = 0;  // which way the face turns (figure.h)
  bool eyesClosed = false;
  Argb skinColour = 0;
  Argb hairColour = 0;

  double scale = 1;  // figure units per reference unit
  Point origin;      // where the reference figure's (0, 0) lies: the centre line at the head's top region

  Point headTop;
  Rect head;  // the head's ellipse
  Rect hair;  // the head grown by the volume hair may take
  Rect face;  // brows to chin
  Point eyeLeft, eyeRight;
  double eyeRadius = 0;
  Point earLeft, earRight;  // ear lobes
  Point mouth, chin;
  Point neck;  // the base of the neck, on the collar line
  double neckHalf = 0;

  // The body's outline, as half widths at heights down the torso.
  double shoulderY = 0, shoulderHalf = 0, chestY = 0, chestHalf = 0, waistY = 0, waistHalf = 0, hipY = 0, hipHalf = 0,
         crotchY = 0;
  Rect torso;  // shoulders to waist
  Point waist;
  Rect hips;  // waist to crotch
  Rect legs;  // hips to ankles
  Arm armLeft, armRight;
  Leg legLeft, legRight;
  Foot footLeft, footRight;
  Point back;         // between the shoulder blades: wings and cloaks hang from here
  Point tailBase;     // where an animal's or a mermaid's tail begins
  double height = 0;  // head top to soles

  // Half the body's width at height y (interpolated along the outline; clamped above and below).
  double bodyHalfWidth(double y) const;
  // How far down the knees and the ankles are, between the two legs'.
  double kneeY() const { return (legLeft.knee.y + legRight.knee.y) / 2; }
  double ankleY() const { return (legLeft.ankle.y + legRight.ankle.y) / 2; }
  Point handLeft() const { return armLeft.hand; }
  // The front of a turned face's puckered lips, where they meet a kissing partner's.
  Point lipsFront() const { return {mouth.x + facing * head.w * 0.055, mouth.y}; }
  Point handRight() const { return armRight.hand; }

  // The same anchors for the figure placed in a parent at `offset` with extra scale `k`.
  Anchors mapped(Point offset, double k) const;
  // The anchors in reference units (origin at 0, scale 1): how items draw themselves.
  Anchors reference() const;
  // From reference units back into these anchors' space.
  Point toFigure(Point ref) const { return {origin.x + ref.x * scale, origin.y + ref.y * scale}; }
};

// A panda's arms and legs are black fur; every other figure's are its skin. Whatever is drawn over a
// hand (a fist round a handle) takes this colour too.
constexpr Argb kPandaFur = 0xFF35303A;
inline Argb limbColour(const Anchors& r) { return r.kind == FigureKind::Panda ? kPandaFur : r.skinColour; }

}  // namespace frk::art
