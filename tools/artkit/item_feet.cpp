// Shoes, sandals, socks and stockings, one of each pair per foot.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

// The last value is the outward direction, so an offset written as s.out * n mirrors itself
// between the two feet.
std::vector<FootSide> feet(const Anchors& r) { return {{r.footLeft, r.legLeft, -1}, {r.footRight, r.legRight, 1}}; }

// A rounded shoe over the foot, reaching `up` above the ankle's base; toes lean outwards a little.
Path shoeShape(const FootSide& s, double up, double grow, double toe) {
  const Point c = s.f.centre;
  const double rx = s.f.rx + grow, ry = s.f.ry + grow * 0.6;
  const double ax = s.leg.ankle.x, ay = s.leg.ankle.y - up;
  const double aw = s.leg.calf + grow * 0.6;
  Path p;
  p.moveTo(ax - aw, ay);
  p.lineTo(ax + aw, ay);
  // The extra toe length goes on the outer side only. With rx 20 and toe 6, the right shoe reaches
  // from c.x - 20 to c.x + 26 and the left one from c.x - 26 to c.x + 20.
  p.cubicTo(ax + aw, c.y - ry * 0.6, c.x + rx + s.out * toe, c.y - ry * 0.6, c.x + rx + (s.out > 0 ? toe : 0),
            c.y + ry * 0.2);
  p.cubicTo(c.x + rx, c.y + ry * 1.1, c.x - rx, c.y + ry * 1.1, c.x - rx - (s.out < 0 ? toe : 0), c.y + ry * 0.2);
  p.cubicTo(c.x - rx - s.out * toe * 0, c.y - ry * 0.6, ax - aw, c.y - ry * 0.6, ax - aw, ay);
  return p.close();
}

Path sole(const FootSide& s, double grow, double thick) {
  const Point c = s.f.centre;
  Path p;
  // Starts inside the foot and ends 0.95 * ry + thick below its centre, so `thick` is nearly the
  // part that shows. With ry 20 and thick 8 it spans 9 to 27 below the centre, 7 past the foot.
  p.roundRect(c.x - s.f.rx - grow, c.y + s.f.ry * 0.45, 2 * (s.f.rx + grow), thick + s.f.ry * 0.5, thick * 0.7 + 6);
  return p;
}

// `fromT` is a fraction of the way down the leg, with the knee at about 0.5, so a larger value
// gives a shorter shaft. The tube runs 10 past the ankle to overlap the shoe or foot it is merged
// with.
Path shaft(const FootSide& s, double fromT, double ease) {
  const Point top = alongLeg(s.leg, fromT);
  return tube(top, {s.leg.ankle.x, s.leg.ankle.y + 10}, legRadiusAt(s.leg, fromT) + ease, s.leg.calf + ease);
}

void drawShoes(Pen& p, bool sandals) {
  const Anchors& r = p.r;
  // Cuts 0-7 are shoes, 10-14 sandals; a sandal list's own cuts count from 0.
  int cut = p.cut;
  // A sandal cut of 3 becomes 13 and 7 wraps to 12, while 10 to 14 pass through unchanged.
  if (sandals && cut < 10) cut = 10 + cut % 5;
  for (const FootSide& s : feet(r)) {
    const Point c = s.f.centre;
    switch (cut) {
      case 0: {  // sneakers
        p.body(shoeShape(s, 18, 7, 4));
        // The sole is painted after the upper so that it covers the upper's lower edge. The other
        // closed shoes with a sole keep the same order.
        p.trim(sole(s, 8, 8), pal::kWhite);
        for (int k = 0; k < 3; ++k) {
          Path lace;
          const double y = s.leg.ankle.y - 6 + k * 10;
          lace.moveTo(s.leg.ankle.x - 10, y).lineTo(s.leg.ankle.x + 10, y);
          p.line_(lace, pal::kWhite, 4);
        }
        break;
      }
      case 1: {  // ballet flats with a bow
        // This name hides the flat() function until the end of the case, so painting here has to
        // go through the pen's own methods.
        Path flat;
        flat.ellipse(c.x + s.out * 3, c.y + 3, s.f.rx + 5, s.f.ry + 3);
        p.body(flat);
        bowAt(p, {c.x + s.out * 4, c.y - 8}, 11, p.c.accent);
        break;
      }
      case 2: {  // pumps with a heel
        Path heel;
        // The heel stands on the inner side, opposite the lean of the toe. It is painted before
        // the shoe, which then covers its upper end.
        heel.polygon({{c.x - s.out * 14 - 5, c.y + 8},
                      {c.x - s.out * 14 + 5, c.y + 8},
                      {c.x - s.out * 16 + 3, c.y + 40},
                      {c.x - s.out * 16 - 3, c.y + 40}});
        p.body(heel, darker(p.c.main, 0.25));
        p.body(shoeShape(s, 4, 5, 14));
        shine(*p.s, c.x + s.out * 10, c.y - 4, 10, 5, 0.7);
        break;
      }
      case 3: {  // tall boots
        p.merged({shaft(s, 0.62, 7), shoeShape(s, 10, 7, 6)});
        const Point top = alongLeg(s.leg, 0.62);
        // The cuff has an ease of 9 against the shaft's 7, so it stands 2 units proud on both
        // sides and hides the shaft's edge underneath.
        p.trim(band(top, alongLeg(s.leg, 0.66), legRadiusAt(s.leg, 0.62) + 9, legRadiusAt(s.leg, 0.66) + 9),
               p.c.accent);
        p.trim(sole(s, 8, 7), darker(p.c.main, 0.4));
        break;
      }
      case 4: {  // mary janes
        Path shoe;
        shoe.ellipse(c.x + s.out * 3, c.y + 2, s.f.rx + 6, s.f.ry + 5);
        p.body(shoe);
        Path strap;
        strap.moveTo(c.x - s.f.rx * 0.8, c.y - 6).lineTo(c.x + s.f.rx * 0.8, c.y - 6);
        // A wide ink line under a narrower coloured one makes an outlined strap: 10 and 6 leave 2
        // units of ink on either side. Swapping the two calls would hide the colour.
        p.line_(strap, p.c.ink, 10);
        p.line_(strap, p.c.main, 6);
        buttonsDown(p, c.x + s.out * s.f.rx * 0.6, c.y - 6, c.y - 6, 1, p.c.accent);
        break;
      }
      case 5: {  // ankle boots
        p.merged({shaft(s, 0.86, 7), shoeShape(s, 12, 7, 6)});
        p.trim(sole(s, 8, 6), darker(p.c.main, 0.4));
        drawMotif(p, motifFor(p.index), {s.leg.ankle.x + s.out * 4, s.leg.ankle.y - 20}, 18, p.c.accent);
        break;
      }
      case 6: {  // high-tops
        p.merged({shaft(s, 0.88, 8), shoeShape(s, 14, 8, 5)});
        p.trim(sole(s, 9, 9), pal::kWhite);
        p.plain(star(s.leg.ankle.x + s.out * 6, s.leg.ankle.y - 14, 11, 5, 5), pal::kWhite);
        break;
      }
      case 7: {  // loafers
        p.body(shoeShape(s, 2, 6, 5), darker(p.c.main, 0.35));
        Path tongue;
        tongue.roundRect(c.x - 12, c.y - 16, 24, 14, 5);
        p.trim(tongue, p.c.accent);
        break;
      }
      // Also takes any cut that has no case of its own. Unless k is 0, 1, 2 or 4, the inner switch
      // then draws slides.
      default: {  // sandals: a sole and straps, toes showing
        const int k = cut - 10;
        const double thick = k == 2 ? 16 : 6;
        p.trim(sole(s, 5, thick), k == 2 ? p.c.accent : darker(p.c.main, 0.2));
        if (k == 4) {
          Path heel;
          heel.rect(c.x - s.out * 14 - 4, c.y + 10, 8, 30);
          p.body(heel, darker(p.c.main, 0.2));
        }
        auto strap = [&](Point a, Point b, double w) {
          Path st;
          st.moveTo(a.x, a.y).lineTo(b.x, b.y);
          p.line_(st, p.c.ink, w + 4);
          p.line_(st, p.c.main, w);
        };
        switch (k) {
          case 0:  // flip-flops
            strap({c.x - s.f.rx * 0.8, c.y + 4}, {c.x + s.out * 4, c.y - 8}, 6);
            strap({c.x + s.f.rx * 0.8, c.y + 4}, {c.x + s.out * 4, c.y - 8}, 6);
            drawMotif(p, Motif::Flower, {c.x + s.out * 4, c.y - 8}, 16, p.c.accent);
            break;
          case 1:  // gladiators up the ankle
            for (int i = 0; i < 4; ++i) {
              const double y = c.y - 4 - i * 16;
              // The lowest strap spans the foot and the other three are sized to the calf, as they
              // climb the ankle 16 units at a time.
              const double w = (i == 0 ? s.f.rx : s.leg.calf + 4);
              strap({c.x - w, y}, {c.x + w, y}, 6);
            }
            break;
          case 2:  // wedges with crossed straps
          case 4:  // strappy heels
            strap({c.x - s.f.rx * 0.8, c.y + 2}, {c.x + s.f.rx * 0.6, c.y - 14}, 7);
            strap({c.x + s.f.rx * 0.8, c.y + 2}, {c.x - s.f.rx * 0.6, c.y - 14}, 7);
            strap({s.leg.ankle.x - s.leg.calf - 2, s.leg.ankle.y}, {s.leg.ankle.x + s.leg.calf + 2, s.leg.ankle.y}, 5);
            break;
          default: {  // slides with a wide band and a flower
            Path bandP;
            bandP.roundRect(c.x - s.f.rx - 2, c.y - 12, 2 * s.f.rx + 4, 18, 8);
            p.body(bandP);
            flowerAt(p, {c.x + s.out * 6, c.y - 4}, 20, p.c.accent, pal::kSunshine);
            break;
          }
        }
        break;
      }
    }
  }
}

void drawSocks(Pen& p, bool stockings) {
  const Anchors& r = p.r;
  if (!stockings) {
    // Where the sock begins, as a fraction down the leg: 0.9 is just above the ankle and 0.28 is
    // on the thigh. The order must match the cases of the switch below.
    static const double kTops[] = {0.9, 0.72, 0.5, 0.28, 0.62};
    const double top = kTops[p.cut % 5];
    for (const FootSide& s : feet(r)) {
      Path foot;
      foot.ellipse(s.f.centre.x, s.f.centre.y, s.f.rx + 3, s.f.ry + 3);
      // Leg and foot go to merged() in one call, and the pattern has to follow it so as not to be
      // covered.
      p.merged({shaft(s, top, 3), foot});
      const Point t0 = alongLeg(s.leg, top), t1 = alongLeg(s.leg, top + 0.04);
      const double rad = legRadiusAt(s.leg, top) + 4;
      switch (p.cut % 5) {
        case 0: {  // frilly ankle socks
          Path frill;
          scallopTo(frill, {t0.x + rad + 4, t0.y + 4}, {t0.x - rad - 4, t0.y + 4}, 3, 7);
          p.line_(frill, p.c.accent, 8);
          break;
        }
        case 1:  // striped crew socks
          // The first 0.04 stays bare as a cuff. From a top of 0.72 the stripes start at 0.76,
          // 0.83, 0.90 and 0.97, each 0.03 long, so the last one ends at the ankle.
          for (double t = top + 0.04; t < 0.98; t += 0.07) {
            const Point a = alongLeg(s.leg, t);
            p.plain(band(a, alongLeg(s.leg, t + 0.03), legRadiusAt(s.leg, t) + 3, legRadiusAt(s.leg, t + 0.03) + 3),
                    p.c.accent);
          }
          break;
        case 2:  // knee socks with a cuff
        case 3:  // over the knee
          p.trim(band(t0, t1, rad + 1, legRadiusAt(s.leg, top + 0.04) + 5));
          break;
        default:  // hearts
          // From a top of 0.62 this gives hearts at 0.70, 0.82 and 0.94.
          for (double t = top + 0.08; t < 0.95; t += 0.12) {
            const Point a = alongLeg(s.leg, t);
            drawMotif(p, Motif::Heart, a, 16, p.c.accent);
          }
          break;
      }
    }
    return;
  }
  // Stockings and tights: see-through colour over the legs.
  const bool tights = p.cut % 5 != 4;
  std::vector<Path> legs;
  if (tights) {
    Path seat;
    const double top = r.waistY + 10;
    // The seat goes from the waist out to the hips and then in to a point 12 below the crotch, so
    // that it overlaps both thighs and leaves no gap.
    seat.moveTo(-clothHalf(r, top, 2), top).lineTo(clothHalf(r, top, 2), top).lineTo(clothHalf(r, r.hipY, 2), r.hipY);
    seat.lineTo(r.hipHalf * 0.6, r.crotchY + 12)
        .lineTo(-r.hipHalf * 0.6, r.crotchY + 12)
        .lineTo(-clothHalf(r, r.hipY, 2), r.hipY);
    legs.push_back(seat.close());
  }
  for (const FootSide& s : feet(r)) {
    // Tights start at the hip, while stockings begin 0.22 of the way down, the same height at
    // which the lace band is drawn later.
    const double from = tights ? 0.0 : 0.22;
    Path foot;
    foot.ellipse(s.f.centre.x, s.f.centre.y, s.f.rx + 2, s.f.ry + 2);
    legs.push_back(foot);
    // The tights' leg begins 8 above the hip joint so that it reaches into the seat.
    const Point top = tights ? Point{s.leg.hip.x, s.leg.hip.y - 8} : alongLeg(s.leg, from);
    legs.push_back(tube(top, s.leg.knee, legRadiusAt(s.leg, from) + 3, legRadiusAt(s.leg, 0.5) + 3));
    // Thigh and shin are straight tubes that may meet at an angle. A circle with their shared
    // radius fills the notch at the knee.
    Path knee;
    knee.circle(s.leg.knee.x, s.leg.knee.y, legRadiusAt(s.leg, 0.5) + 3);
    legs.push_back(knee);
    legs.push_back(tube(s.leg.knee, s.leg.ankle, legRadiusAt(s.leg, 0.5) + 3, s.leg.calf + 3));
  }
  // The overlapping shapes go on a layer of their own that is see-through as a whole, so overlaps
  // do not show darker.
  p.layer("sheer").setAlpha(0.62);
  silhouette(*p.s, legs, p.c.main, p.c.ink, p.line / 3, false);
  // A fresh layer keeps the pattern clear of the 0.62 alpha set on the sheer one; drawn there, it
  // would fade with the cloth.
  p.layer("pattern");
  for (const FootSide& s : feet(r)) {
    switch (p.cut % 5) {
      case 1:  // fishnet
        for (double t = 0.04; t < 0.98; t += 0.05) {
          const Point a = alongLeg(s.leg, t);
          const double w = legRadiusAt(s.leg, t) + 2;
          Path l;
          // Two crossing lines make an X as wide as the leg at this height. Repeated every 0.05 of
          // the leg, they build up the net.
          l.moveTo(a.x - w, a.y - 8).lineTo(a.x + w, a.y + 8);
          l.moveTo(a.x - w, a.y + 8).lineTo(a.x + w, a.y - 8);
          p.line_(l, withAlpha(darker(p.c.main, 0.4), 0.8), 2);
        }
        break;
      case 2:  // dots
        for (double t = 0.06; t < 0.96; t += 0.08) {
          const Point a = alongLeg(s.leg, t);
          Path d;
          // Dots switch sides from one step to the next: t of 0.06, 0.14 and 0.22 give 6 / 8 = 0,
          // 14 / 8 = 1 and 22 / 8 = 2. The remainder of 6 leaves room for rounding in t.
          d.circle(a.x + ((int(t * 100) / 8) % 2 ? 6 : -6), a.y, 5);
          p.plain(d, p.c.accent);
        }
        break;
      case 3:  // stripes
        for (double t = 0.02; t < 0.96; t += 0.09) {
          const Point a = alongLeg(s.leg, t), b = alongLeg(s.leg, t + 0.04);
          p.plain(band(a, b, legRadiusAt(s.leg, t) + 3, legRadiusAt(s.leg, t + 0.04) + 3), withAlpha(p.c.accent, 0.85));
        }
        break;
      case 4: {  // stockings with a lace top
        const Point a = alongLeg(s.leg, 0.22), b = alongLeg(s.leg, 0.27);
        p.trim(band(a, b, legRadiusAt(s.leg, 0.22) + 5, legRadiusAt(s.leg, 0.27) + 5), pal::kWhite);
        break;
      }
      // Cut 0 is plain tights, with nothing on the pattern layer.
      default: break;
    }
  }
}

}  // namespace frk::art
