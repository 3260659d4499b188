// Hair: a crown over the head with a fringe that keeps the eyes clear, and locks, tails, buns or curls
// that hang beside the face rather than over it.
#include <cmath>

#include "tools/artkit/item_pen.h"

namespace frk::art {

namespace {

// The head as an ellipse, with its centre and half sizes. at() takes positions in units of those
// half sizes, so (0, -1) is the top and (1, 0) the right edge, and styles scale with the figure.
// For a centre of (100, 80), rx 40 and ry 50, at(0.5, -1) is (120, 30).
struct H {
  double x, y, rx, ry;
  Point at(double u, double v) const { return {x + u * rx, y + v * ry}; }
};

H headOf(const Anchors& r) { return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2, r.head.h / 2}; }

// Curly and Spiky share one row of hairline points and differ in how crown() joins them. Spiky
// also swaps the smooth top for spikes.
enum class Fringe { Bangs, Swept, Parted, Curly, Spiky, Short };

// The crown: an arc over the head from temple to temple, closed by the hairline. `temple` (radians)
// sets how far down the sides it reaches; `volume` how far it stands off the head.
Path crown(const H& h, Fringe f, double temple, double volume) {
  const double cy = h.y - 0.05 * h.ry, ax = h.rx * (1.04 + volume), ay = h.ry * (1.03 + volume);
  Path p;
  if (f == Fringe::Spiky) {
    // Spikes along the top instead of a smooth arc.
    const Point start = onEllipse(h.x, cy, ax, ay, M_PI - temple);
    p.moveTo(start.x, start.y);
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
      // Seven equal steps cover the arc from the left temple over the top to the right one. With a
      // temple of 0.16 that is 3.46 radians, about 0.49 a step.
      const double a0 = M_PI - temple + (M_PI + 2 * temple) * (i / double(n));
      const Point q = onEllipse(h.x, cy, ax, ay, a0);
      if (i > 0) {
        // The tip lies half a step back, midway between the last base point and this one, and 20
        // per cent further out. The first pass has no earlier point, so it adds no tip.
        const double am = a0 - (M_PI + 2 * temple) / (2 * n);
        const Point tip = onEllipse(h.x, cy, ax * 1.2, ay * 1.2, am);
        p.lineTo(tip.x, tip.y);
      }
      p.lineTo(q.x, q.y);
    }
  } else {
    // Angles grow clockwise on screen because y points down, so going from pi to 2 pi passes over
    // the top of the head. A positive temple carries both ends below the middle, a negative one
    // stops them above it.
    arcTo(p, h.x, cy, ax, ay, M_PI - temple, 2 * M_PI + temple, false);
  }
  // The hairline, from the right temple back to the left.
  const Point rt = onEllipse(h.x, cy, ax, ay, temple);
  // Keeps the sides of the hairline from dropping more than 0.3 ry below the head's centre. The
  // bob, with a temple of 0.32 and a volume of 0.06, comes to about 0.29 and just misses the
  // limit.
  const double sideY = std::min(rt.y, h.y + 0.3 * h.ry);
  std::vector<Point> line;
  // Each row runs from right to left, since the arc ended at the right temple. The inner points
  // have a negative v, above the middle of the head, and that is what keeps the eyes clear;
  // lowering them brings hair down over the face.
  switch (f) {
    case Fringe::Bangs:
      line = {{h.x + 0.9 * h.rx, sideY}, h.at(0.8, -0.08),  h.at(0.45, -0.2),         h.at(0, -0.17),
              h.at(-0.45, -0.2),         h.at(-0.8, -0.08), {h.x - 0.9 * h.rx, sideY}};
      break;
    case Fringe::Swept:
      line = {{h.x + 0.92 * h.rx, sideY}, h.at(0.8, -0.02),  h.at(0.35, -0.16),         h.at(-0.2, -0.34),
              h.at(-0.6, -0.46),          h.at(-0.85, -0.3), {h.x - 0.92 * h.rx, sideY}};
      break;
    case Fringe::Parted:
      line = {{h.x + 0.92 * h.rx, sideY}, h.at(0.78, -0.1),  h.at(0.38, -0.4),          h.at(0, -0.5),
              h.at(-0.38, -0.4),          h.at(-0.78, -0.1), {h.x - 0.92 * h.rx, sideY}};
      break;
    case Fringe::Short:
      // Short hair also stops its sides at the middle of the head, even when the temple would let
      // them reach lower.
      line = {{h.x + 0.95 * h.rx, std::min(sideY, h.y)},
              h.at(0.75, -0.3),
              h.at(0.3, -0.42),
              h.at(-0.2, -0.38),
              h.at(-0.7, -0.34),
              {h.x - 0.95 * h.rx, std::min(sideY, h.y)}};
      break;
    case Fringe::Curly:
    case Fringe::Spiky:
      line = {{h.x + 0.92 * h.rx, sideY}, h.at(0.75, -0.15),  h.at(0.5, -0.28),
              h.at(0.25, -0.2),           h.at(0, -0.3),      h.at(-0.25, -0.2),
              h.at(-0.5, -0.28),          h.at(-0.75, -0.15), {h.x - 0.92 * h.rx, sideY}};
      break;
  }
  p.lineTo(line.front().x, line.front().y);
  if (f == Fringe::Curly || f == Fringe::Spiky) {
    // Little points or bumps along the fringe.
    for (std::size_t i = 1; i < line.size(); ++i) {
      const Point a = line[i - 1], b = line[i];
      const Point m = lerp(a, b, 0.5);
      // Spiky drops to a point 0.12 ry below the middle of each stretch and climbs back. Curly
      // uses a similar point as the control of a curve, which makes a soft bump.
      if (f == Fringe::Spiky) p.lineTo(m.x, m.y + 0.12 * h.ry).lineTo(b.x, b.y);
      else p.quadTo(m.x, m.y + 0.1 * h.ry, b.x, b.y);
    }
  } else {
    smoothOpen(p, line, true, 0.9);
  }
  // Back to the left temple, where the outline began, so that closing it adds no stray edge.
  const Point lt = onEllipse(h.x, cy, ax, ay, M_PI - temple);
  p.lineTo(lt.x, lt.y);
  return p.close();
}

// A lock beside the face on side `side` (-1 left, 1 right) down to y `bottom`; `spread` widens it below
// the chin, `wave` ripples its outer edge.
Path lock(const H& h, double side, double bottom, double spread, double wave, bool pointedTips) {
  // The bottom of the head ellipse stands for the chin. Widening starts below this height.
  const double chin = h.y + h.ry;
  std::vector<Point> outer = {{h.x + side * h.rx * 1.1, h.y - 0.2 * h.ry},
                              {h.x + side * h.rx * 1.16, h.y + 0.3 * h.ry}};
  // A double on purpose: with an int, i / steps would be 0 for the first three points and they
  // would all land at the same height.
  const double steps = 4;
  for (int i = 1; i <= steps; ++i) {
    const double y = h.y + 0.3 * h.ry + (bottom - (h.y + 0.3 * h.ry)) * (i / steps);
    // The width stays at 1.16 rx down to the chin and then grows evenly by `spread`, so 0.35 ends
    // at 1.51 when there is no wave. Odd points swing out by `wave` and even ones in by half of
    // it. The max keeps the divisor from nearing zero when the lock ends about level with the
    // chin.
    const double w =
        1.16 + (y > chin ? spread * (y - chin) / std::max(1.0, bottom - chin) : 0) + ((i % 2) ? wave : -wave * 0.5);
    outer.push_back({h.x + side * h.rx * w, y});
  }
  // Inner edge: hugging the cheek, then tucking in under the jaw.
  const double innerBottom = std::max(0.55, 0.95 - (bottom - chin) / (2.5 * h.ry));
  // The inner edge is listed from the bottom up, so it carries on where the outer edge ended.
  // Longer locks come in closer to the neck, down to 0.55 rx, which is reached when the end hangs
  // one ry below the chin: 0.95 - 1 / 2.5.
  std::vector<Point> inner = {{h.x + side * h.rx * innerBottom, bottom - 0.05 * h.ry}};
  // The tuck under the jaw is only for locks that hang well past the chin. On a shorter one this
  // point would lie below the lock's own end and fold the outline.
  if (bottom > chin + 0.2 * h.ry) inner.push_back({h.x + side * h.rx * 0.72, chin + 0.1 * h.ry});
  inner.push_back({h.x + side * h.rx * 0.97, h.y + 0.5 * h.ry});
  inner.push_back({h.x + side * h.rx * 1.02, h.y});
  inner.push_back({h.x + side * h.rx * 0.98, h.y - 0.25 * h.ry});
  Path p;
  smoothOpen(p, outer, false, 0.9);
  const Point last = outer.back();
  if (pointedTips) {
    const Point a = inner.front();
    const int n = 3;
    // Three points along the lower edge, each dipping 0.12 ry below the line between the outer and
    // inner ends.
    for (int i = 1; i <= n; ++i) {
      const Point q = lerp(last, a, double(i) / n);
      const Point m = lerp(last, a, (i - 0.5) / n);
      p.lineTo(m.x, m.y + 0.12 * h.ry).lineTo(q.x, q.y);
    }
  } else {
    p.quadTo((last.x + inner.front().x) / 2, last.y + 0.1 * h.ry, inner.front().x, inner.front().y);
  }
  smoothOpen(p, inner, true, 0.9);
  return p.close();
}

// A bunch of hair from `root` towards angle `ang` (a pigtail or a ponytail).
Path tail(Point root, double length, double width, double ang) {
  const Point c{root.x + length * std::cos(ang), root.y + length * std::sin(ang)};
  // A unit vector at right angles to the tail's direction. Adding it gives one edge and
  // subtracting it the other, so the tail is symmetrical at any angle.
  const double nx = -std::sin(ang), ny = std::cos(ang);
  Path p;
  p.moveTo(root.x + nx * width * 0.35, root.y + ny * width * 0.35);
  // The tip lies 12 per cent beyond `length`: a length of 100 ends 112 from the root. An angle of
  // pi / 2 hangs straight down, because y grows downwards.
  p.cubicTo(root.x + nx * width * 1.1 + (c.x - root.x) * 0.3, root.y + ny * width * 1.1 + (c.y - root.y) * 0.3,
            c.x + nx * width * 0.9, c.y + ny * width * 0.9, c.x + (c.x - root.x) * 0.12, c.y + (c.y - root.y) * 0.12);
  p.cubicTo(c.x - nx * width * 0.9, c.y - ny * width * 0.9, root.x - nx * width * 1.0 + (c.x - root.x) * 0.3,
            root.y - ny * width * 1.0 + (c.y - root.y) * 0.3, root.x - nx * width * 0.35, root.y - ny * width * 0.35);
  return p.close();
}

void shineOn(Pen& p, const H& h) {
  Path arc;
  arcTo(arc, h.x, h.y - 0.08 * h.ry, h.rx * 0.86, h.ry * 0.9, M_PI * 1.18, M_PI * 1.42, false);
  p.line_(arc, withAlpha(0xFFFFFFFF, 0.5), 10);
}

void tie(Pen& p, Point at, double r) {
  Path band;
  band.circle(at.x, at.y, r);
  p.trim(band);
}

void bow(Pen& p, Point at, double size, Argb colour) {
  for (double side : {-1.0, 1.0}) {
    Path wing;
    wing.moveTo(at.x, at.y);
    wing.cubicTo(at.x + side * size * 0.6, at.y - size * 0.7, at.x + side * size * 1.1, at.y - size * 0.3,
                 at.x + side * size, at.y + size * 0.1);
    wing.cubicTo(at.x + side * size * 0.9, at.y + size * 0.5, at.x + side * size * 0.5, at.y + size * 0.4, at.x, at.y);
    p.trim(wing.close(), colour);
  }
  // Painted after both wings so that it hides the point where they meet.
  Path knot;
  knot.circle(at.x, at.y, size * 0.22);
  p.trim(knot, darker(colour, 0.1));
}

void curls(Pen& p, const H& h, double side, double bottom) {
  std::vector<Path> balls;
  const double r0 = h.rx * 0.2;
  for (double y = h.y; y <= bottom; y += r0 * 1.3) {
    // Goes from 0 at the middle of the head to 1 at `bottom`, moving the curls out from 1.08 to
    // 1.20 rx. The max guards the division when the two heights are almost equal.
    const double t = (y - h.y) / std::max(1.0, bottom - h.y);
    const double x = h.x + side * h.rx * (1.08 + 0.12 * t);
    Path b;
    // The sine varies the size by up to 15 per cent. It depends on the height alone, so the same
    // figure gets the same curls on every run.
    b.circle(x, y, r0 * (1 + 0.15 * std::sin(y)));
    balls.push_back(b);
    // Below the chin there is no face to cover, so a second ball on the inner side thickens the
    // hair.
    if (y > h.y + h.ry) {
      Path b2;
      b2.circle(x - side * r0 * 1.3, y + r0 * 0.4, r0 * 0.95);
      balls.push_back(b2);
    }
  }
  p.merged(balls);
}

void braid(Pen& p, Point from, double bottom, double w) {
  std::vector<Path> segs;
  for (double y = from.y; y < bottom; y += w * 1.2) {
    const double t = (y - from.y) / std::max(1.0, bottom - from.y);
    // Segments are 1.5 w tall but only 1.2 w apart, so they overlap, and they narrow to about
    // three quarters of the width towards the end.
    Path s = rotatedEllipse(from.x, y + w * 0.6, w * (1 - 0.25 * t), w * 0.75, 0.25 * ((int(y / w) % 2) ? 1 : -1));
    segs.push_back(s);
  }
  p.merged(segs);
  tie(p, {from.x, bottom + w * 0.2}, w * 0.45);
}

void girlHair(Pen& p, const H& h) {
  const Anchors& r = p.r;
  const double chest = r.chestY + 40, shoulder = r.shoulderY + 30;
  switch (p.cut) {
    case 0:  // bob
      p.merged({lock(h, -1, h.y + 1.0 * h.ry, 0.15, 0, false), lock(h, 1, h.y + 1.0 * h.ry, 0.15, 0, false),
                crown(h, Fringe::Bangs, 0.32, 0.06)});
      break;
    case 1:  // long and straight
      p.merged(
          {lock(h, -1, chest, 0.35, 0, true), lock(h, 1, chest, 0.35, 0, true), crown(h, Fringe::Parted, 0.3, 0.05)});
      break;
    case 2:  // pigtails
      // The two angles are equally far from pi / 2, one on either side, so the pigtails hang as
      // mirror images and lean outwards.
      p.merged({tail(h.at(-1.0, -0.35), h.ry * 1.25, h.rx * 0.34, M_PI * 0.62),
                tail(h.at(1.0, -0.35), h.ry * 1.25, h.rx * 0.34, M_PI * 0.38), crown(h, Fringe::Bangs, 0.25, 0.04)});
      // Ties come after the merged hair; painted earlier, they would vanish under it.
      tie(p, h.at(-1.02, -0.33), h.rx * 0.11);
      tie(p, h.at(1.02, -0.33), h.rx * 0.11);
      break;
    case 3:  // a bun on top
    {
      Path bun;
      bun.circle(h.x, h.y - 1.12 * h.ry, h.rx * 0.42);
      p.merged({bun, lock(h, -1, h.y + 0.55 * h.ry, 0, 0, false), lock(h, 1, h.y + 0.55 * h.ry, 0, 0, false),
                crown(h, Fringe::Swept, 0.25, 0.04)});
      Path band;
      band.roundRect(h.x - h.rx * 0.34, h.y - 0.86 * h.ry, h.rx * 0.68, h.ry * 0.1, 6);
      p.trim(band);
      break;
    }
    case 4:  // curls
      curls(p, h, -1, shoulder);
      curls(p, h, 1, shoulder);
      // A separate call after both sides of curls, so the crown lies over the topmost balls.
      p.merged({crown(h, Fringe::Curly, 0.3, 0.1)});
      break;
    case 5:  // ponytail
      p.merged({tail(h.at(0.95, -0.45), h.ry * 1.9, h.rx * 0.36, M_PI * 0.44),
                lock(h, -1, h.y + 0.8 * h.ry, 0, 0, false), lock(h, 1, h.y + 0.45 * h.ry, 0, 0, false),
                crown(h, Fringe::Swept, 0.3, 0.04)});
      tie(p, h.at(1.0, -0.4), h.rx * 0.13);
      break;
    case 6:  // long waves
      p.merged({lock(h, -1, r.waistY, 0.45, 0.1, false), lock(h, 1, r.waistY, 0.45, 0.1, false),
                crown(h, Fringe::Parted, 0.3, 0.07)});
      break;
    case 7:  // long with a bow
      p.merged({lock(h, -1, chest, 0.25, 0.04, false), lock(h, 1, chest, 0.25, 0.04, false),
                crown(h, Fringe::Bangs, 0.3, 0.05)});
      bow(p, h.at(0.55, -0.9), h.rx * 0.38, p.c.accent);
      break;
    default:  // braids
      p.merged({lock(h, -1, h.y + 0.4 * h.ry, 0, 0, false), lock(h, 1, h.y + 0.4 * h.ry, 0, 0, false),
                crown(h, Fringe::Parted, 0.28, 0.04)});
      braid(p, h.at(-1.08, 0.3), chest + 30, h.rx * 0.18);
      braid(p, h.at(1.08, 0.3), chest + 30, h.rx * 0.18);
      break;
  }
  // Runs for every style and comes last, since the crown would cover the highlight.
  shineOn(p, h);
}

void boyHair(Pen& p, const H& h) {
  switch (p.cut) {
    case 0: p.merged({crown(h, Fringe::Short, 0.16, 0.03)}); break;
    case 1: p.merged({crown(h, Fringe::Spiky, 0.16, 0.05)}); break;
    case 2: {
      Path quiff;
      quiff.ellipse(h.x - 0.35 * h.rx, h.y - 0.9 * h.ry, h.rx * 0.6, h.ry * 0.3);
      p.merged({quiff, crown(h, Fringe::Swept, 0.16, 0.04)});
      break;
    }
    case 3: {
      std::vector<Path> balls;
      // Nine balls, 22.5 degrees apart, follow the upper half of the head from the left side to
      // the right. The crown is added after them.
      for (int i = 0; i <= 8; ++i) {
        const Point q = onEllipse(h.x, h.y - 0.08 * h.ry, h.rx * 1.02, h.ry * 1.0, M_PI * (1.0 + i / 8.0));
        Path b;
        b.circle(q.x, q.y, h.rx * 0.22);
        balls.push_back(b);
      }
      balls.push_back(crown(h, Fringe::Curly, 0.1, 0.06));
      p.merged(balls);
      break;
    }
    case 4:
      p.merged({lock(h, -1, h.y + 0.7 * h.ry, 0, 0, true), lock(h, 1, h.y + 0.7 * h.ry, 0, 0, true),
                crown(h, Fringe::Swept, 0.25, 0.05)});
      break;
    default: {
      Path crest;
      crest.moveTo(h.x - 0.3 * h.rx, h.y - 0.8 * h.ry);
      crest.quadTo(h.x - 0.2 * h.rx, h.y - 1.45 * h.ry, h.x + 0.3 * h.rx, h.y - 1.4 * h.ry);
      crest.quadTo(h.x + 0.2 * h.rx, h.y - 1.1 * h.ry, h.x + 0.35 * h.rx, h.y - 0.8 * h.ry);
      p.merged({crest.close(), crown(h, Fringe::Short, 0.16, 0.02)});
      break;
    }
  }
  shineOn(p, h);
}

void babyHair(Pen& p, const H& h) {
  switch (p.cut % 4) {
    case 0: {
      for (double dx : {-0.18, 0.0, 0.18}) {
        Path curl;
        curl.moveTo(h.x + dx * h.rx, h.y - 0.98 * h.ry);
        curl.cubicTo(h.x + (dx - 0.08) * h.rx, h.y - 1.3 * h.ry, h.x + (dx + 0.25) * h.rx, h.y - 1.32 * h.ry,
                     h.x + (dx + 0.18) * h.rx, h.y - 1.1 * h.ry);
        // Ink first, 16 wide, then colour, 9 wide, which leaves a 3.5 unit outline on either side
        // of the curl.
        p.line_(curl, p.c.ink, 16);
        p.line_(curl, p.c.main, 9);
      }
      break;
    }
    case 1: {
      p.merged({crown(h, Fringe::Curly, 0.0, 0.02)});
      bow(p, h.at(0.35, -0.92), h.rx * 0.3, p.c.accent);
      break;
    }
    case 2: {
      for (double side : {-1.0, 1.0}) {
        // An angle of -pi / 2 points straight up, and 0.6 radians tilts each sprout about 34
        // degrees outwards.
        Path sprout = tail(h.at(side * 0.3, -0.9), h.ry * 0.45, h.rx * 0.16, -M_PI / 2 + side * 0.6);
        p.merged({sprout});
        tie(p, h.at(side * 0.32, -0.93), h.rx * 0.08);
      }
      // Painted after the sprouts to cover their roots. The negative temple ends this cap above
      // the middle of the head.
      p.merged({crown(h, Fringe::Short, -0.1, 0.0)});
      break;
    }
    default: p.merged({crown(h, Fringe::Bangs, 0.0, 0.02)}); break;
  }
}

}  // namespace

void drawHair(Pen& p) {
  const H h = headOf(p.r);
  // Tested before p.boy, so a baby gets baby hair either way. An item open to any wearer follows
  // the figure it is drawn on.
  if (p.kind.wearer == Wearer::Baby || (p.kind.wearer == Wearer::Any && p.r.kind == FigureKind::Baby)) {
    babyHair(p, h);
    return;
  }
  if (p.boy) {
    p.cut %= 6;  // the run from the figure's own cut, as its thumbnail draws it
    boyHair(p, h);
    return;
  }
  girlHair(p, h);
}

}  // namespace frk::art
