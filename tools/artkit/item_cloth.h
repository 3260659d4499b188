#pragma once
// Garment outlines that follow a figure's body: bodices, sleeves, skirts and trouser legs, in the
// reference units of the anchors. Internal to the toolkit.

#include <vector>

#include "platform/display/shape.h"
#include "tools/artkit/anchors.h"

namespace frk::art {

enum class Neck { Round, Vee, Scoop, Boat, Square, Halter, Strapless, Sweetheart, OffShoulder, High };
enum class Hem { Curve, Straight, Scallop, Zigzag, Wave, Slant };

struct Cut {
  double hem = 0;    // y of the lower edge
  double top = 0;    // y of the upper edge of strapless and off-shoulder cuts
  double ease = 7;   // how far the cloth stands off the body
  double flare = 0;  // extra half width at the hem, growing from the waist down
  Neck neck = Neck::Round;
  double depth = 26;  // how low the neckline dips
  Hem hemStyle = Hem::Curve;
};

// Half the width of clothes at y.
double clothHalf(const Anchors& r, double y, double ease);
// A body from the shoulders (or cut.top) down to cut.hem.
Path bodice(const Anchors& r, const Cut& cut);
// A tube with a rounded start at a and a flat end at b.
Path tube(Point a, Point b, double ra, double rb);
// A straight band with flat ends from a to b (cuffs, turn-ups, straps).
Path band(Point a, Point b, double ra, double rb);
// Sleeve shapes along the arm: `length` 0..1 of the way from shoulder to wrist; `flare` widens the end.
std::vector<Path> sleeve(const Arm& arm, double length, double ease, double flare = 0);
// The point `t` (0..1) of the way down an arm or a leg.
Point alongArm(const Arm& arm, double t);
Point alongLeg(const Leg& leg, double t);
double legRadiusAt(const Leg& leg, double t);
// A skirt from `top` (y) to `hem` with the hem `hemHalf` wide on each side.
Path skirt(const Anchors& r, double top, double hem, double hemHalf, Hem style, double ease = 6);
// Trousers: the seat from `top` to the crotch plus both legs to `length` (0..1 hip to ankle).
std::vector<Path> trousers(const Anchors& r, double top, double length, double ease, double flare = 0);
// Bands across a garment between y0 and y1, within its width (stripes and trims).
Path bandAcross(const Anchors& r, double y0, double y1, double ease, double flareAt0 = 0, double flareAt1 = 0);
// A mask's outline with holes where the eyes are, `wide` and `tall` times the eye's radius, wound the
// other way so that the eyes show through in either fill rule.
Path withEyeHoles(const Path& mask, const Anchors& r, double wide, double tall);

}  // namespace frk::art
