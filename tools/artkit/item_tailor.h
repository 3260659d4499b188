#pragma once
// Pieces the garment drawers share: sleeves added to a body, cuffs, collars, lapels, pockets and the
// front panels of an open jacket, in the reference units of the pen's anchors. Internal.

#include <vector>

#include "tools/artkit/item_pen.h"

namespace frk::art {

// The body's outline with both sleeves (`length` 0..1 of the arm) put under it.
std::vector<Path> withSleeves(std::vector<Path> body, const Anchors& r, double length, double ease, double flare = 0);
void cuffs(Pen& p, double length, double ease, Argb colour);
void collar(Pen& p, Argb colour);
void puffs(Pen& p, Argb colour);
void hood(Pen& p);
void pocket(Pen& p, double cx, double cy, double w, double h);
// One front panel of an open jacket (side -1 or 1), from the neck to `hem`, `gap` from the centre.
Path panel(const Anchors& r, double side, double hem, double gap, double ease, double lapel);
void lapels(Pen& p, double depth, Argb colour);
// A bikini's two triangle cups on strings: their lower edge at `bottom`, `width` of the chest's half
// wide, their tips at `tip`.
void triangleCups(Pen& p, double bottom, double width, double tip);
// A bikini's briefs, their top edge `yb` across the hips.
Path bikiniBriefs(const Anchors& r, double yb);

// The right hand's fist drawn again over a handle, so the hand seems to hold it.
void fingers(Pen& p);
// A handle or a stick from one point to another, outlined.
void stick(Pen& p, Point from, Point to, Argb colour, double w);

// One foot with its leg; `out` is -1 for the viewer's left foot, 1 for the right.
struct FootSide {
  const Foot& f;
  const Leg& leg;
  double out;
};
std::vector<FootSide> feet(const Anchors& r);
// A rounded shoe over the foot, reaching `up` above the ankle's base; toes lean outwards a little.
Path shoeShape(const FootSide& s, double up, double grow, double toe);
Path sole(const FootSide& s, double grow, double thick);
// A boot's shaft from `fromT` of the way down the leg to the ankle.
Path shaft(const FootSide& s, double fromT, double ease);

}  // namespace frk::art
