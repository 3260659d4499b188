// Jewellery a theme asks for by name: a spiked choker, a necklace of shells and a studded cuff.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

void drawSpikedChoker(Pen& p) {
  const Anchors& r = p.r;
  const double y = r.shoulderY - 24 + (p.cut % 2 ? 6 : 0);
  Path band;
  band.roundRect(-r.neckHalf - 8, y - 9, 2 * r.neckHalf + 16, 18, 8);
  p.body(band);
  // Silver spikes or studs along it, and a ring at the front.
  Path spikes;
  for (int k = -2; k <= 2; ++k) {
    // Spaces the five marks evenly inside the band: with neckHalf = 40 the outer two fall 35.2
    // from the centre, and the band ends at 48.
    const double x = k * (r.neckHalf + 4) / 2.5;
    if (p.cut % 2) spikes.polygon({{x - 5, y + 8}, {x + 5, y + 8}, {x, y + 22}});
    else spikes.circle(x, y, 4);
  }
  flat(*p.s, spikes, pal::kSilver, darker(pal::kSilver, 0.4), 1.5);
  Path ring;
  ring.circle(0, y + 16, 9);
  // Painted after the spikes, so it lies over the middle one.
  p.line_(ring, pal::kSilver, 4);
}

void drawShellNecklace(Pen& p) {
  const Anchors& r = p.r;
  const double depth = 56 + (p.cut % 2) * 20;
  for (int k = 0; k <= 10; ++k) {
    const double t = double(k) / 10;
    // Half a sine wave makes the string hang: both ends sit at shoulderY - 6, and k = 5 gives x =
    // 0 and, for an even cut, y = shoulderY + 50.
    const double x = (t * 2 - 1) * (r.neckHalf + 30), y = r.shoulderY - 6 + std::sin(t * M_PI) * depth;
    // Tested before the odd case, since 5 is odd too and would get a pearl instead of the shell.
    if (k == 5) {
      Path shell;
      shell.moveTo(x, y + 18);
      arcTo(shell, x, y + 18, 18, 22, M_PI * 1.1, M_PI * 1.9, true);
      p.body(shell.close());
    } else if (k % 2) {
      p.pearl(x, y, 6, pal::kWhite);
    } else {
      p.pearl(x, y, 5);
    }
  }
}

void drawStuddedCuff(Pen& p) {
  for (const Arm* a : {&p.r.armLeft, &p.r.armRight}) {
    const Point w0 = lerp(a->elbow, a->wrist, 0.62), w1 = lerp(a->elbow, a->wrist, 0.92);
    p.body(band(w0, w1, a->lower + 9, a->lower + 9));
    Path studs;
    for (double t : {0.25, 0.5, 0.75}) {
      const Point q = lerp(w0, w1, t);
      // The offsets are plain x and y, so the triangles point up however the arm slopes.
      if (p.cut % 2) studs.polygon({{q.x - 5, q.y + 4}, {q.x + 5, q.y + 4}, {q.x, q.y - 8}});
      else studs.circle(q.x, q.y, 4.5);
    }
    flat(*p.s, studs, pal::kSilver, darker(pal::kSilver, 0.4), 1.2);
  }
}

}  // namespace frk::art
