#pragma once
// The small, big-headed body of the thumbnails' figures, in the reference units of the toolkit's figure
// anchors: the toolkit's head sits on it unchanged, so hair items fit as they do on the dress-up stage.

#include "platform/display/geom.h"
#include "tools/artkit/anchors.h"

namespace frk::artgen {

enum class Pose { Relaxed, Wave, Hold };

struct MiniBody {
  art::Anchors r;                           // reference anchors of the head (and its kind, skin and hair)
  double hx = 0, hy = 0, hrx = 0, hry = 0;  // the head's ellipse
  double chin = 0, sY = 0, sh = 0, wY = 0, wh = 0, hY = 0, hh = 0, footY = 0;
  double neckHalf = 0, legX = 0, legR0 = 0, legR1 = 0, armR0 = 0, armR1 = 0, handR = 0;
  Point shoulder[2], hand[2];  // [0] the viewer's left, [1] the right

  // Half the body's width at height y (shoulders to hips; clamped outside).
  double halfAt(double y) const;
  // The top of the hair's volume and the soles: the figure's extent.
  double top() const { return r.hair.y; }
  double bottom() const { return footY + 16; }
};

MiniBody miniBody(const art::Anchors& reference, Pose pose);

}  // namespace frk::artgen
