#include "tools/artgen/shell_mini_body.h"

#include <algorithm>

namespace frk::artgen {

double MiniBody::halfAt(double y) const {
  const double s = sY + 14;
  if (y <= s) return sh;
  if (y <= wY) return sh + (wh - sh) * (y - s) / (wY - s);
  if (y <= hY) return wh + (hh - wh) * (y - wY) / (hY - wY);
  return hh;
}

MiniBody miniBody(const art::Anchors& ref, Pose pose) {
  MiniBody b;
  b.r = ref;
  b.hx = ref.head.x + ref.head.w / 2;
  b.hy = ref.head.y + ref.head.h / 2;
  b.hrx = ref.head.w / 2;
  b.hry = ref.head.h / 2;
  const art::FigureKind k = ref.kind;
  const bool baby = k == art::FigureKind::Baby;
  const bool kid = art::isChild(k) && !baby;
  const bool animal = art::isAnimal(k);
  // Shorter than the stage's figures, so the heads read at thumbnail size.
  const double torso = baby ? 80 : kid || animal ? 100 : 120;
  const double seat = baby ? 40 : 48;
  const double leg = baby ? 80 : kid ? 118 : animal ? 104 : 156;
  b.chin = b.hy + b.hry;
  b.sY = b.chin + 22;
  b.sh = ref.shoulderHalf * 0.9;
  b.wY = b.sY + torso;
  b.wh = ref.waistHalf;
  b.hY = b.wY + seat;
  b.hh = ref.hipHalf * 0.95;
  b.footY = b.hY + leg;
  b.neckHalf = ref.neckHalf * 1.1;
  b.legX = b.hh * 0.46;
  b.legR0 = b.hh * 0.36;
  b.legR1 = b.hh * 0.25;
  const double armScale = std::max(0.8, b.sh / 68);
  b.armR0 = 16 * armScale;
  b.armR1 = 12.5 * armScale;
  b.handR = 17 * armScale;
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    b.shoulder[i] = {side * (b.sh - b.armR0 * 0.6), b.sY + 16};
    b.hand[i] = {side * (b.sh + 14), b.wY + 28};
  }
  switch (pose) {
    case Pose::Relaxed: break;
    case Pose::Wave: b.hand[0] = {-(b.sh + 58), b.sY - 64}; break;
    case Pose::Hold: b.hand[1] = {b.sh + 34, b.wY - 6}; break;
  }
  return b;
}

}  // namespace frk::artgen
