/*
 * Turns a figure's measurements into closed outlines for clothes, with y growing downward.
 * Bodices, skirts, trouser seats and cross bands take their widths from clothHalf and are
 * symmetric about x = 0, so pieces given the same ease fit each other. Sleeves and trousers are
 * assembled from tubes and discs and come back as several overlapping paths, not one outline.
 * Nothing is drawn or stored here: each function depends on its arguments alone.
 */
#include "tools/artkit/item_cloth.h"

#include <algorithm>
#include <cmath>

#include "tools/artkit/path_kit.h"

namespace frk::art {

// The ease counts on each side, so a garment is twice that much wider than the body.
double clothHalf(const Anchors& r, double y, double ease) { return r.bodyHalfWidth(y) + ease; }

namespace {
// Half width at y of a garment that flares from the waist down to its hem.
double flared(const Anchors& r, const Cut& c, double y) {
  double x = clothHalf(r, y, c.ease);
  // Both waist tests matter: a point above the waist would raise a negative number to a fractional
  // power, and a hem at the waist would divide by zero. With flare 40, halfway down adds 40 *
  // 0.5^1.3, about 16, and the hem gets the full 40.
  if (c.flare != 0 && y > r.waistY && c.hem > r.waistY)
    x += c.flare * std::pow((y - r.waistY) / (c.hem - r.waistY), 1.3);
  return x;
}

// Continues a path whose current point is already `from`; it never moves there itself. The number
// of scallops, teeth or waves follows from the width, with a minimum for narrow hems: a hem 200
// wide gets 5 scallops, 7 teeth or 5 waves. The sag matters to Slant and Curve alone.
void hemTo(Path& p, Point from, Point to, Hem style, double sag) {
  switch (style) {
    case Hem::Straight: p.lineTo(to.x, to.y); break;
    case Hem::Scallop: scallopTo(p, from, to, std::max(3, int(std::abs(to.x - from.x) / 34)), -9); break;
    case Hem::Zigzag: {
      const int n = std::max(4, int(std::abs(to.x - from.x) / 26));
      for (int i = 1; i <= n; ++i) {
        const Point q = lerp(from, to, double(i) / n);
        const Point mid = lerp(from, to, (i - 0.5) / n);
        p.lineTo(mid.x, mid.y + 16).lineTo(q.x, q.y);
      }
      break;
    }
    case Hem::Wave: {
      const int n = std::max(3, int(std::abs(to.x - from.x) / 40));
      for (int i = 1; i <= n; ++i) {
        const Point q = lerp(from, to, double(i) / n);
        const Point mid = lerp(from, to, (i - 0.5) / n);
        // Odd waves hang down and even ones rise, by half the control offset: 9 and 5.
        p.quadTo(mid.x, mid.y + (i % 2 ? 18 : -10), q.x, q.y);
      }
      break;
    }
    case Hem::Slant: p.quadTo((from.x + to.x) / 2, std::max(from.y, to.y) + sag, to.x, to.y); break;
    case Hem::Curve: p.quadTo((from.x + to.x) / 2, (from.y + to.y) / 2 + sag, to.x, to.y); break;
  }
}
}  // namespace

// Runs clockwise from the right of the neck: down the right side, along the hem, up the left side
// and back over the neckline. The side points are worked out once for the right and mirrored for
// the left, so the garment stays symmetric.
Path bodice(const Anchors& r, const Cut& c) {
  const double sy = r.shoulderY;
  const bool strapless = c.neck == Neck::Strapless || c.neck == Neck::Sweetheart || c.neck == Neck::OffShoulder;
  // The three strapless necks start at c.top and have no shoulder line; the others start at the
  // shoulders and ignore c.top.
  const double top = strapless ? c.top : sy;
  double neckX = r.neckHalf + 9, neckY = sy - 4;
  if (c.neck == Neck::Scoop) neckX = r.neckHalf + 22;
  if (c.neck == Neck::Boat) neckX = r.shoulderHalf * 0.72, neckY = sy;
  if (c.neck == Neck::Halter) neckX = r.neckHalf + 2, neckY = sy - 24;
  if (c.neck == Neck::High) neckX = r.neckHalf + 3, neckY = sy - 30;
  // Down the right side.
  std::vector<Point> side;
  if (strapless) {
    side.push_back({flared(r, c, top), top});
  } else if (c.neck == Neck::Halter) {
    side.push_back({clothHalf(r, r.chestY - 12, c.ease) - 6, r.chestY - 12});
  } else {
    side.push_back({r.shoulderHalf + c.ease * 0.6, sy + 13});
  }
  // A body level is used when it lies more than 12 below the last point and more than 12 above the
  // hem. Points closer together would put kinks in the smoothed side, and levels below the hem
  // must not appear. With the hem 5 below the hip, the hip is skipped. The branches above have
  // already added a first point, which back() needs.
  for (double y : {r.chestY, r.waistY, r.hipY, r.crotchY})
    if (y > side.back().y + 12 && y < c.hem - 12) side.push_back({flared(r, c, y), y});
  // Long garments get one more point between crotch and hem, so that the side follows the curve of
  // the flare.
  if (c.hem > r.crotchY + 20) side.push_back({flared(r, c, (r.crotchY + c.hem) / 2), (r.crotchY + c.hem) / 2});
  const Point hemR{flared(r, c, c.hem), c.hem};
  side.push_back(hemR);

  Path p;
  if (strapless) {
    p.moveTo(side.front().x, side.front().y);
  } else {
    p.moveTo(neckX, neckY);
    p.quadTo((neckX + side.front().x) / 2, neckY - 2, side.front().x, side.front().y);
  }
  smoothOpen(p, side, true, 0.8);
  hemTo(p, hemR, {-hemR.x, hemR.y}, c.hemStyle, 8);
  std::vector<Point> left;
  // Reversed as well as negated, because the left side is travelled from the hem upwards.
  for (auto it = side.rbegin(); it != side.rend(); ++it) left.push_back({-it->x, it->y});
  smoothOpen(p, left, true, 0.8);
  if (strapless) {
    if (c.neck == Neck::Sweetheart) {
      // Two arches meet in a dip 8 below top at the middle.
      p.quadTo(-side.front().x * 0.5, top - 22, 0, top + 8);
      p.quadTo(side.front().x * 0.5, top - 22, side.front().x, side.front().y);
    } else {
      p.quadTo(0, top + (c.neck == Neck::OffShoulder ? 10 : -6), side.front().x, side.front().y);
    }
    return p.close();
  }
  p.quadTo((-neckX - side.front().x) / 2, neckY - 2, -neckX, neckY);
  // The path stands at the left of the neck, and each neckline must finish at neckX, neckY, where
  // the outline began. The same depth goes further down in some cuts: at 26 a Vee reaches about 57
  // below the shoulder line, a Scoop about 34 and the default round neck 11. High ignores depth.
  switch (c.neck) {
    case Neck::Vee: p.lineTo(0, sy + c.depth * 2.2).lineTo(neckX, neckY); break;
    case Neck::Square:
      p.lineTo(-neckX, sy + c.depth * 1.3).lineTo(neckX, sy + c.depth * 1.3).lineTo(neckX, neckY);
      break;
    case Neck::Scoop: p.cubicTo(-neckX, sy + c.depth * 1.8, neckX, sy + c.depth * 1.8, neckX, neckY); break;
    case Neck::Boat: p.quadTo(0, sy + c.depth * 0.5, neckX, neckY); break;
    case Neck::Halter: p.quadTo(0, sy + c.depth * 0.2, neckX, neckY); break;
    case Neck::High: p.quadTo(0, neckY + 6, neckX, neckY); break;
    default: p.quadTo(0, sy + c.depth, neckX, neckY); break;
  }
  return p.close();
}

// (nx, ny) is the unit normal to the line from a to b, and the corners lie at plus and minus the
// radius along it. The arc goes from a's plus corner round the side facing away from b to the
// minus corner, which makes the rounded start.
Path tube(Point a, Point b, double ra, double rb) {
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  const double nx = -std::sin(ang), ny = std::cos(ang);
  Path p;
  p.moveTo(a.x - nx * ra, a.y - ny * ra);
  p.lineTo(b.x - nx * rb, b.y - ny * rb);
  p.lineTo(b.x + nx * rb, b.y + ny * rb);
  p.lineTo(a.x + nx * ra, a.y + ny * ra);
  arcTo(p, a.x, a.y, ra, ra, ang + M_PI / 2, ang + 3 * M_PI / 2, true);
  return p.close();
}

Path band(Point a, Point b, double ra, double rb) {
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  const double nx = -std::sin(ang), ny = std::cos(ang);
  Path p;
  p.polygon({{a.x - nx * ra, a.y - ny * ra},
             {b.x - nx * rb, b.y - ny * rb},
             {b.x + nx * rb, b.y + ny * rb},
             {a.x + nx * ra, a.y + ny * ra}});
  return p;
}

// Measures along the bent arm, so t is a share of its whole length, not of each segment. With an
// upper arm of 60 and a forearm of 40, t = 0.8 is 80 along, halfway down the forearm. A segment of
// no length yields its starting point.
Point alongArm(const Arm& arm, double t) {
  const double l1 = std::hypot(arm.elbow.x - arm.shoulder.x, arm.elbow.y - arm.shoulder.y);
  const double l2 = std::hypot(arm.wrist.x - arm.elbow.x, arm.wrist.y - arm.elbow.y);
  const double d = std::clamp(t, 0.0, 1.0) * (l1 + l2);
  if (d <= l1) return lerp(arm.shoulder, arm.elbow, l1 > 0 ? d / l1 : 0);
  return lerp(arm.elbow, arm.wrist, l2 > 0 ? (d - l1) / l2 : 0);
}

std::vector<Path> sleeve(const Arm& arm, double length, double ease, double flare) {
  const double l1 = std::hypot(arm.elbow.x - arm.shoulder.x, arm.elbow.y - arm.shoulder.y);
  const double l2 = std::hypot(arm.wrist.x - arm.elbow.x, arm.wrist.y - arm.elbow.y);
  const double d = std::clamp(length, 0.05, 1.0) * (l1 + l2);
  const double mid = (arm.upper + arm.lower) / 2;
  // Start a little inside the shoulder so the sleeve merges with the body of the garment.
  const Point start = lerp(arm.shoulder, arm.elbow, 0.08);
  // The extra 1 keeps a sleeve that ends right at the elbow as a single tube, without a sliver of
  // forearm.
  if (d <= l1 + 1) {
    const Point end = lerp(arm.shoulder, arm.elbow, d / l1);
    const double rEnd = arm.upper + (mid - arm.upper) * (d / l1) + ease + flare;
    return {tube(start, end, arm.upper + ease, rEnd)};
  }
  const Point end = lerp(arm.elbow, arm.wrist, (d - l1) / l2);
  const double rEnd = mid + (arm.lower - mid) * ((d - l1) / l2) + ease + flare;
  // The disc has the radius both tubes have at the elbow and fills the outside of the bend. Flare
  // is added to the far end of the last tube, so the elbow keeps its width.
  Path elbow;
  elbow.circle(arm.elbow.x, arm.elbow.y, mid + ease);
  return {tube(start, arm.elbow, arm.upper + ease, mid + ease), elbow, tube(arm.elbow, end, mid + ease, rEnd)};
}

// Goes by height alone, unlike alongArm, so t is a share of the drop from hip to ankle.
Point alongLeg(const Leg& leg, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double l1 = leg.knee.y - leg.hip.y, l2 = leg.ankle.y - leg.knee.y;
  const double d = t * (l1 + l2);
  if (d <= l1) return lerp(leg.hip, leg.knee, l1 > 0 ? d / l1 : 0);
  return lerp(leg.knee, leg.ankle, l2 > 0 ? (d - l1) / l2 : 0);
}

double legRadiusAt(const Leg& leg, double t) { return leg.thigh + (leg.calf - leg.thigh) * std::clamp(t, 0.0, 1.0); }

Path skirt(const Anchors& r, double top, double hem, double hemHalf, Hem style, double ease) {
  const double w0 = clothHalf(r, top, ease);
  Path p;
  p.moveTo(-w0, top);
  p.quadTo(0, top + 6, w0, top);
  // The side bows out over the hips, then falls to the hem.
  const double hipW = std::max(clothHalf(r, std::min(hem, r.hipY), ease), w0);
  // On a short skirt the bend sits halfway down instead of at the hip, which keeps it above the
  // hem: with top 0, hem 40 and hip 50 it is at 20.
  const double midY = std::min(r.hipY, (top + hem) / 2);
  p.cubicTo(hipW + 2, midY, hemHalf, (midY + hem) / 2, hemHalf, hem);
  hemTo(p, {hemHalf, hem}, {-hemHalf, hem}, style, 12);
  p.cubicTo(-hemHalf, (midY + hem) / 2, -hipW - 2, midY, -w0, top);
  return p.close();
}

std::vector<Path> trousers(const Anchors& r, double top, double length, double ease, double flare) {
  std::vector<Path> out;
  const double w0 = clothHalf(r, top, ease);
  Path seat;
  seat.moveTo(-w0, top).quadTo(0, top + 5, w0, top);
  seat.lineTo(clothHalf(r, r.hipY, ease), r.hipY);
  // The seat reaches 10 below the crotch so that it overlaps the tops of the legs.
  seat.lineTo(r.hipHalf * 0.6, r.crotchY + 10).lineTo(-r.hipHalf * 0.6, r.crotchY + 10);
  seat.lineTo(-clothHalf(r, r.hipY, ease), r.hipY).close();
  out.push_back(seat);
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    const double outward = l->hip.x < 0 ? -1 : 1;
    // Starting 8 higher and 4 further out tucks each leg under the seat's outline and leaves no
    // notch at the hip.
    const Point hip{l->hip.x + outward * 4, l->hip.y - 8};
    const Point end = alongLeg(*l, length);
    const double rEnd = legRadiusAt(*l, length) + ease + flare;
    // Past about half the leg the tube is split at the knee, so that it bends with the leg;
    // shorter legs are one straight tube.
    if (length > 0.52) {
      const double kneeR = legRadiusAt(*l, 0.5) + ease;
      Path knee;
      knee.circle(l->knee.x, l->knee.y, kneeR);
      out.push_back(tube(hip, l->knee, l->thigh + ease + 4, kneeR));
      out.push_back(knee);
      out.push_back(tube(l->knee, end, kneeR, rEnd));
    } else {
      out.push_back(tube(hip, end, l->thigh + ease + 4, rEnd));
    }
  }
  return out;
}

// Widths come from the body alone, so a band on a flared skirt needs the flare at its two heights
// passed in as f0 and f1.
Path bandAcross(const Anchors& r, double y0, double y1, double ease, double f0, double f1) {
  const double a = clothHalf(r, y0, ease) + f0, b = clothHalf(r, y1, ease) + f1;
  Path p;
  p.moveTo(-a, y0).lineTo(a, y0).lineTo(b, y1).lineTo(-b, y1);
  return p.close();
}

// The holes are placed at the eyes whatever the mask's shape, so the mask must cover both: an
// ellipse outside it would be filled instead of cut out.
Path withEyeHoles(const Path& mask, const Anchors& r, double wide, double tall) {
  const double er = r.eyeRadius;
  return joined({mask, ellipseReversed(r.eyeLeft.x, r.eyeLeft.y, er * wide, er * tall),
                 ellipseReversed(r.eyeRight.x, r.eyeRight.y, er * wide, er * tall)});
}

}  // namespace frk::art
