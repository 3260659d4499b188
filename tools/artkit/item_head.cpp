// Headwear: hats, tiaras, crowns, headbands, flower crowns, helmets and veils, all sitting on the head
// above the fringe so that the face stays clear.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

namespace {

// The unnamed namespace keeps this apart from the struct of the same name in the hair code. The
// two must stay separate as long as their headOf functions scale the head differently.
struct H {
  double x, y, rx, ry;
  Point at(double u, double v) const { return {x + u * rx, y + v * ry}; }
};
// The centre stays put while the half sizes grow by 8 and 6 per cent, so a head 100 wide has an rx
// of 54 here. Sizes given in rx and ry below therefore include the hair.
H headOf(const Anchors& r) {
  // Hair stands off the head; headwear sits on the hair.
  return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2, r.head.w / 2 * 1.08, r.head.h / 2 * 1.06};
}

// The band of a tiara or a headband: an arc over the head between two angles, `w` thick.
Path headArc(const H& h, double lift, double w, double spread = 0.36) {
  Path p;
  const double cy = h.y + lift * h.ry;
  // A larger `spread` cuts more off both ends and gives a shorter band. The default of 0.36 runs
  // from about 201 to 339 degrees, with the top at 270. A negative `lift` moves the arc up.
  arcTo(p, h.x, cy, h.rx, h.ry, M_PI * (1 + spread / 2) - 0.2, M_PI * (2 - spread / 2) + 0.2, false);
  // The inner edge runs back the other way, so both arcs close into one strip. `w` has to stay
  // below rx and ry.
  arcTo(p, h.x, cy, h.rx - w, h.ry - w, M_PI * (2 - spread / 2) + 0.2, M_PI * (1 + spread / 2) - 0.2, true);
  return p.close();
}

Path dome(const H& h, double brimY, double height, double width) {
  Path p;
  p.moveTo(h.x - width, brimY);
  // The control points stand 1.3 heights up, but a curve of this kind reaches three quarters of
  // that, 0.975 of `height`. A dome of 100 is thus 97.5 tall, which matters when placing things on
  // top of it.
  p.cubicTo(h.x - width, brimY - height * 1.3, h.x + width, brimY - height * 1.3, h.x + width, brimY);
  // The lower edge sags by 0.06 of the height in the middle, as if it went round the head.
  p.quadTo(h.x, brimY + height * 0.12, h.x - width, brimY);
  return p.close();
}

Path brim(const H& h, double y, double halfW, double depth) {
  Path p;
  p.ellipse(h.x, y, halfW, depth);
  return p;
}

}  // namespace

void drawHat(Pen& p) {
  const H h = headOf(p.r);
  // The common base line, 0.45 ry above the middle of the head, which keeps hats clear of the
  // face. Some cuts shift their dome down from it.
  const double brimY = h.y - 0.45 * h.ry;
  switch (p.cut) {
    case 0: {  // sun hat with a ribbon and a flower
      p.body(brim(h, brimY, h.rx * 1.85, h.ry * 0.3));
      // The dome follows the brim so that it hides the brim's middle and seems to stand on it.
      p.body(dome(h, brimY, h.ry * 0.55, h.rx * 0.85));
      Path ribbon;
      ribbon.roundRect(h.x - h.rx * 0.85, brimY - h.ry * 0.16, h.rx * 1.7, h.ry * 0.14, 6);
      p.trim(ribbon);
      flowerAt(p, h.at(0.6, -0.55), h.rx * 0.3, pal::kWhite, pal::kSunshine);
      break;
    }
    case 1: {  // baseball cap with the visor out to one side
      // This dome starts 0.1 ry lower and is 0.62 ry high, so its top is about 0.5 ry above brimY.
      // The button below is centred there, and changing either height means moving it.
      p.body(dome(h, brimY + 0.1 * h.ry, h.ry * 0.62, h.rx * 0.98));
      Path visor;
      visor.moveTo(h.x + h.rx * 0.2, brimY + 0.06 * h.ry);
      // The visor's ends lie inside the dome's width. Painted second, it covers the dome's edge
      // there and sticks out on the right only.
      visor.quadTo(h.x + h.rx * 1.3, brimY - 0.05 * h.ry, h.x + h.rx * 1.55, brimY + 0.2 * h.ry);
      visor.quadTo(h.x + h.rx * 0.9, brimY + 0.32 * h.ry, h.x + h.rx * 0.1, brimY + 0.2 * h.ry);
      p.body(visor.close(), darker(p.c.main, 0.15));
      Path button;
      button.circle(h.x, brimY - 0.5 * h.ry, h.rx * 0.08);
      p.trim(button);
      drawMotif(p, motifFor(p.index), {h.x, brimY - 0.2 * h.ry}, h.rx * 0.34, p.c.accent);
      break;
    }
    case 2: {  // beanie with a pompom
      p.body(dome(h, brimY + 0.12 * h.ry, h.ry * 0.66, h.rx * 1.0));
      Path rib;
      rib.roundRect(h.x - h.rx * 1.02, brimY - 0.02 * h.ry, h.rx * 2.04, h.ry * 0.2, 10);
      p.trim(rib, darker(p.c.main, 0.12));
      Path pom;
      // The beanie's top is about 0.52 ry above brimY. The pompom is centred at 0.6, so its lower
      // part overlaps the knitting and it does not float.
      pom.circle(h.x, brimY - 0.6 * h.ry, h.rx * 0.2);
      p.body(pom, p.c.accent);
      break;
    }
    case 3: {  // top hat
      p.body(brim(h, brimY, h.rx * 1.25, h.ry * 0.14));
      Path crown;
      crown.moveTo(h.x - h.rx * 0.68, brimY).lineTo(h.x - h.rx * 0.74, brimY - h.ry * 0.95);
      crown.quadTo(h.x, brimY - h.ry * 1.05, h.x + h.rx * 0.74, brimY - h.ry * 0.95).lineTo(h.x + h.rx * 0.68, brimY);
      crown.quadTo(h.x, brimY + h.ry * 0.08, h.x - h.rx * 0.68, brimY);
      p.body(crown.close());
      Path band;
      band.rect(h.x - h.rx * 0.69, brimY - h.ry * 0.26, h.rx * 1.38, h.ry * 0.16);
      p.trim(band);
      break;
    }
    case 4: {  // cowboy hat, brim curled up both sides
      Path b;
      // The outline goes along the lower edge from left to right and returns along the upper one.
      // Both tips are 0.3 ry above the base line, which gives the curl.
      b.moveTo(h.x - h.rx * 1.7, brimY - h.ry * 0.3);
      b.quadTo(h.x - h.rx * 1.2, brimY + h.ry * 0.22, h.x, brimY + h.ry * 0.2);
      b.quadTo(h.x + h.rx * 1.2, brimY + h.ry * 0.22, h.x + h.rx * 1.7, brimY - h.ry * 0.3);
      b.quadTo(h.x + h.rx * 1.1, brimY - h.ry * 0.05, h.x, brimY - h.ry * 0.02);
      b.quadTo(h.x - h.rx * 1.1, brimY - h.ry * 0.05, h.x - h.rx * 1.7, brimY - h.ry * 0.3);
      p.body(b.close());
      Path crown;
      crown.moveTo(h.x - h.rx * 0.72, brimY);
      // The two halves meet in the middle at 0.6 ry, while each rises to nearly 0.7 on its own
      // side, and that leaves the dent in the crown.
      crown.cubicTo(h.x - h.rx * 0.8, brimY - h.ry * 0.9, h.x - h.rx * 0.2, brimY - h.ry * 0.7, h.x,
                    brimY - h.ry * 0.6);
      crown.cubicTo(h.x + h.rx * 0.2, brimY - h.ry * 0.7, h.x + h.rx * 0.8, brimY - h.ry * 0.9, h.x + h.rx * 0.72,
                    brimY);
      crown.quadTo(h.x, brimY + h.ry * 0.06, h.x - h.rx * 0.72, brimY);
      p.body(crown.close());
      Path band;
      band.roundRect(h.x - h.rx * 0.74, brimY - h.ry * 0.2, h.rx * 1.48, h.ry * 0.12, 4);
      p.trim(band, darker(p.c.main, 0.35));
      p.plain(star(h.x, brimY - h.ry * 0.14, h.rx * 0.1, h.rx * 0.045, 5), pal::kGold);
      break;
    }
    case 5: {  // beret
      Path b = rotatedEllipse(h.x + h.rx * 0.15, brimY - h.ry * 0.25, h.rx * 1.15, h.ry * 0.38, -0.12);
      p.body(b);
      Path stem;
      stem.roundRect(h.x + h.rx * 0.1, brimY - h.ry * 0.72, h.rx * 0.08, h.ry * 0.14, 3);
      p.trim(stem, darker(p.c.main, 0.2));
      break;
    }
    case 6: {  // witch's hat
      p.body(brim(h, brimY, h.rx * 1.7, h.ry * 0.22));
      Path cone;
      cone.moveTo(h.x - h.rx * 0.78, brimY);
      // The cone climbs to 1.6 ry, bends to the right and comes down to its tip at 0.9 rx and 1.3
      // ry, then turns back underneath, so the point droops sideways.
      cone.quadTo(h.x - h.rx * 0.2, brimY - h.ry * 1.0, h.x + h.rx * 0.2, brimY - h.ry * 1.6);
      cone.quadTo(h.x + h.rx * 0.7, brimY - h.ry * 1.55, h.x + h.rx * 0.9, brimY - h.ry * 1.3);
      cone.quadTo(h.x + h.rx * 0.5, brimY - h.ry * 1.3, h.x + h.rx * 0.45, brimY - h.ry * 1.0);
      cone.quadTo(h.x + h.rx * 0.6, brimY - h.ry * 0.5, h.x + h.rx * 0.78, brimY);
      cone.quadTo(h.x, brimY + h.ry * 0.1, h.x - h.rx * 0.78, brimY);
      p.body(cone.close());
      Path band;
      band.roundRect(h.x - h.rx * 0.72, brimY - h.ry * 0.2, h.rx * 1.44, h.ry * 0.14, 4);
      p.trim(band);
      p.plain(star(h.x + h.rx * 0.05, brimY - h.ry * 0.55, h.rx * 0.16, h.rx * 0.07, 5), pal::kGold);
      break;
    }
    // Any cut without a case above ends up here as well.
    default: {  // bucket hat
      Path b;
      b.moveTo(h.x - h.rx * 1.3, brimY + h.ry * 0.22);
      b.lineTo(h.x - h.rx * 0.9, brimY - h.ry * 0.08)
          .lineTo(h.x + h.rx * 0.9, brimY - h.ry * 0.08)
          .lineTo(h.x + h.rx * 1.3, brimY + h.ry * 0.22);
      b.quadTo(h.x, brimY + h.ry * 0.4, h.x - h.rx * 1.3, brimY + h.ry * 0.22);
      p.body(b.close(), darker(p.c.main, 0.1));
      // Slightly wider than the brim's upper edge, 0.92 against 0.9 rx, and painted later, so that
      // edge is hidden.
      p.body(dome(h, brimY, h.ry * 0.52, h.rx * 0.92));
      break;
    }
  }
}

void drawTiara(Pen& p, bool crown) {
  const H h = headOf(p.r);
  // Odd tiaras are silver. The test on `crown` keeps real crowns gold whatever their cut.
  const Argb gold = p.cut % 2 && !crown ? pal::kSilver : pal::kGold;
  if (!crown) {
    const double lift = -0.12;
    flat(*p.s, headArc(h, lift, h.ry * 0.09), gold, darker(gold, 0.45), 3);
    // The highest point of the band, straight above the centre at 1.12 ry. The centrepieces below
    // are placed from it, so they move along with `lift`.
    const Point top = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2);
    switch (p.cut) {
      case 0:
      // Cuts 0 and 1 share this shape and differ in metal, gold for 0 and silver for 1.
      case 1: {  // peaks with a big centre gem
        Path peaks;
        const double bw = h.rx * 0.6;
        peaks.moveTo(top.x - bw, top.y + h.ry * 0.1);
        peaks.lineTo(top.x - bw * 0.6, top.y - h.ry * 0.12).lineTo(top.x - bw * 0.35, top.y + h.ry * 0.02);
        peaks.lineTo(top.x, top.y - h.ry * 0.32).lineTo(top.x + bw * 0.35, top.y + h.ry * 0.02);
        peaks.lineTo(top.x + bw * 0.6, top.y - h.ry * 0.12).lineTo(top.x + bw, top.y + h.ry * 0.1);
        flat(*p.s, peaks.close(), gold, darker(gold, 0.45), 3);
        p.gem(top.x, top.y - h.ry * 0.08, h.rx * 0.11, p.c.main);
        p.gem(top.x - bw * 0.6, top.y - h.ry * 0.02, h.rx * 0.06, p.c.accent);
        p.gem(top.x + bw * 0.6, top.y - h.ry * 0.02, h.rx * 0.06, p.c.accent);
        break;
      }
      case 2:  // a heart
        flat(*p.s, heart(top.x, top.y - h.ry * 0.08, h.rx * 0.42), gold, darker(gold, 0.45), 3);
        // A smaller heart in the item's colour on top of the first leaves a metal rim around it.
        flat(*p.s, heart(top.x, top.y - h.ry * 0.07, h.rx * 0.26), p.c.main);
        break;
      case 3:  // a star
        flat(*p.s, star(top.x, top.y - h.ry * 0.1, h.rx * 0.26, h.rx * 0.12, 5), gold, darker(gold, 0.45), 3);
        p.gem(top.x, top.y - h.ry * 0.1, h.rx * 0.07, p.c.main);
        break;
      case 4:  // pearls on spikes
        for (int k = -3; k <= 3; ++k) {
          const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + k * 0.16);
          // Spikes shorten away from the middle, from 0.28 ry at the centre to 0.13 at the ends.
          // Their tips also lean out a little, and each pearl has to repeat that offset to sit on
          // its spike.
          const double len = h.ry * (0.28 - std::abs(k) * 0.05);
          Path spike;
          spike.moveTo(q.x, q.y).lineTo(q.x + (q.x - h.x) * 0.05, q.y - len);
          p.line_(spike, gold, 5);
          p.pearl(q.x + (q.x - h.x) * 0.05, q.y - len, h.rx * 0.06);
        }
        break;
      default:  // waves with little gems
        for (int k = -2; k <= 2; ++k) {
          const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + k * 0.22);
          Path wave;
          wave.moveTo(q.x - h.rx * 0.12, q.y + 2).quadTo(q.x, q.y - h.ry * 0.32, q.x + h.rx * 0.12, q.y + 2);
          flat(*p.s, wave.close(), gold, darker(gold, 0.45), 3);
          // The index is raised by k + 4, which is 2 to 6, so neighbouring gems ask for different
          // numbers and none goes below the item's own.
          p.gem(q.x, q.y - h.ry * 0.08, h.rx * 0.05, cheerful(p.index + k + 4));
        }
        break;
    }
    return;
  }
  // Crowns sit on top of the head.
  const double base = h.y - 0.72 * h.ry, w = h.rx * (p.cut == 2 ? 0.4 : 0.62), tall = h.ry * (p.cut == 2 ? 0.36 : 0.5);
  // Cut 2 is a small crown worn at an angle of 0.25 radians, about 14 degrees.
  const double tilt = p.cut == 2 ? 0.25 : 0;
  Path c;
  const int points = p.cut == 1 ? 3 : 5;
  c.moveTo(h.x - w, base);
  // Even steps are tips at full height and odd ones valleys at 0.45 of it. Both ends are tips, so
  // 5 `points` give six tips and five valleys, and 3 give four tips.
  for (int k = 0; k <= points * 2; ++k) {
    const double x = h.x - w + 2 * w * k / (points * 2.0);
    const double y = (k % 2 == 0) ? base - tall : base - tall * 0.45;
    c.lineTo(x, y);
  }
  c.lineTo(h.x + w, base);
  c.quadTo(h.x, base + tall * 0.15, h.x - w, base);
  c.close();
  // Moves the middle of the base to the origin, so that the crown turns about it, and then puts it
  // back half a width to the right. The factor 57.3 turns radians into degrees. Whatever is
  // attached to the crown later goes through the same matrix, or it would stay behind when the
  // crown tilts.
  const Matrix turn =
      tilt != 0
          ? Matrix::translation(-h.x, -base).then(Matrix::compose(h.x + w * 0.5, base - tall * 0.1, 1, 1, tilt * 57.3))
          : Matrix{};
  flat(*p.s, mapped(c, turn), gold, darker(gold, 0.45), 4);
  if (p.cut == 3) {
    // A king's crown: red velvet cap and a fur band.
    Path cap;
    cap.moveTo(h.x - w * 0.9, base - tall * 0.4)
        .quadTo(h.x, base - tall * 1.6, h.x + w * 0.9, base - tall * 0.4)
        .close();
    flat(*p.s, cap, 0xFFD03A4A, darker(0xFFD03A4A, 0.4), 3);
    // The cap has just covered the points, so the crown is painted a second time to bring them in
    // front, with velvet showing between them.
    flat(*p.s, mapped(c, turn), gold, darker(gold, 0.45), 4);
    Path fur;
    fur.roundRect(h.x - w - 6, base - tall * 0.2, 2 * w + 12, tall * 0.32, tall * 0.15);
    flat(*p.s, fur, pal::kWhite, p.c.ink, 3);
    for (int k = -2; k <= 2; ++k) {
      Path spot;
      spot.ellipse(h.x + k * w * 0.4, base - tall * 0.04, 3, 5);
      p.plain(spot, 0xFF2E2A33);
    }
  }
  // One ball for each tip, hence `<=`: the x positions are those of the even steps in the outline
  // above.
  for (int k = 0; k <= points; ++k) {
    const Point tip = turn.apply({h.x - w + 2 * w * k / double(points), base - tall});
    Path ball;
    ball.circle(tip.x, tip.y, h.rx * 0.05);
    flat(*p.s, ball, p.cut == 4 ? p.c.main : gold, darker(gold, 0.45), 2);
  }
  const Point mid = turn.apply({h.x, base - tall * 0.3});
  // Cut 4 stands out by its larger middle gem and by balls in the item's colour.
  p.gem(mid.x, mid.y, h.rx * (p.cut == 4 ? 0.14 : 0.09), p.c.main);
  for (double side : {-1.0, 1.0}) {
    const Point g = turn.apply({h.x + side * w * 0.55, base - tall * 0.22});
    p.gem(g.x, g.y, h.rx * 0.06, p.c.accent);
  }
}

void drawHeadband(Pen& p) {
  const H h = headOf(p.r);
  const double lift = -0.2;
  switch (p.cut) {
    // The sports band lies on the forehead, not over the hair, so it is drawn whole here and
    // returns before the usual arc.
    case 4: {  // a sports band across the forehead
      Path band;
      band.moveTo(h.x - h.rx * 0.98, h.y - h.ry * 0.32);
      band.quadTo(h.x, h.y - h.ry * 0.5, h.x + h.rx * 0.98, h.y - h.ry * 0.32);
      band.lineTo(h.x + h.rx * 0.98, h.y - h.ry * 0.12)
          .quadTo(h.x, h.y - h.ry * 0.3, h.x - h.rx * 0.98, h.y - h.ry * 0.12);
      p.body(band.close());
      Path stripe;
      // Runs midway between the band's edges: at the sides they are 0.32 and 0.12 ry above the
      // centre, and the stripe is at 0.22.
      stripe.moveTo(h.x - h.rx * 0.98, h.y - h.ry * 0.22)
          .quadTo(h.x, h.y - h.ry * 0.4, h.x + h.rx * 0.98, h.y - h.ry * 0.22);
      p.line_(stripe, pal::kWhite, 6);
      return;
    }
    default: break;
  }
  p.body(headArc(h, lift, h.ry * 0.1, 0.3));
  // Not the very top but 0.45 radians to the left of it, so the bow or the flower sits to one
  // side.
  const Point top = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 - 0.45);
  switch (p.cut) {
    case 0: bowAt(p, {top.x, top.y}, h.rx * 0.34, p.c.accent); break;
    case 1:  // cat ears
      for (double side : {-1.0, 1.0}) {
        const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, -M_PI / 2 + side * 0.6);
        Path ear;
        // The foot of the ear reaches 0.06 ry below the band's outer edge, so the ear overlaps the
        // band. The pink inner ear is smaller and painted after it.
        ear.moveTo(q.x - h.rx * 0.2, q.y + h.ry * 0.06)
            .lineTo(q.x + side * h.rx * 0.08, q.y - h.ry * 0.34)
            .lineTo(q.x + h.rx * 0.2, q.y + h.ry * 0.06);
        p.body(ear.close());
        Path in;
        in.moveTo(q.x - h.rx * 0.1, q.y + h.ry * 0.02)
            .lineTo(q.x + side * h.rx * 0.06, q.y - h.ry * 0.2)
            .lineTo(q.x + h.rx * 0.1, q.y + h.ry * 0.02);
        p.plain(in.close(), 0xFFFFB4C6);
      }
      break;
    case 2: flowerAt(p, top, h.rx * 0.36, p.c.accent, pal::kSunshine); break;
    default: {  // a knotted turban-style band
      Path knot;
      knot.circle(h.x, h.y - h.ry * 0.98, h.rx * 0.16);
      p.body(knot, darker(p.c.main, 0.1));
      for (double side : {-1.0, 1.0})
        p.body(teardrop(h.x, h.y - h.ry * 0.98, h.rx * 0.13, h.rx * 0.32, -M_PI / 2 + side * 0.7));
      break;
    }
  }
}

void drawHeadFlowers(Pen& p) {
  const H h = headOf(p.r);
  const double lift = -0.1;
  // Cuts 2 and 3 are a single flower, and the others a wreath of seven. The vine is drawn for cuts
  // 0 and 1 only, before the flowers that cover it.
  const int n = p.cut == 2 ? 1 : (p.cut == 3 ? 1 : 7);
  if (p.cut <= 1) {
    Path vine;
    arcTo(vine, h.x, h.y + lift * h.ry, h.rx, h.ry, M_PI * 1.08, M_PI * 1.92, false);
    p.line_(vine, 0xFF4E9A48, 7);
  }
  for (int k = 0; k < n; ++k) {
    // Seven flowers spread evenly from 1.1 pi to 1.9 pi, with the fourth at the very top. A lone
    // flower gets a fixed place left of the top, which also avoids dividing by n - 1 = 0.
    const double a = n == 1 ? -M_PI / 2 - 0.75 : M_PI * (1.1 + k * 0.8 / (n - 1));
    const Point q = onEllipse(h.x, h.y + lift * h.ry, h.rx, h.ry, a);
    const double size = n == 1 ? h.rx * 0.55 : h.rx * (k % 2 ? 0.24 : 0.3);
    // Every second flower of a wreath, the smaller ones, gets a leaf, and so does a lone flower.
    // It is painted first so that the petals lie over it.
    if (k % 2 == 1 || n == 1) {
      Path leaf = rotatedEllipse(q.x + size * 0.5, q.y + size * 0.3, size * 0.45, size * 0.2, 0.6);
      flat(*p.s, leaf, 0xFF6CC160, 0xFF3E7A38, 2);
    }
    const Argb petal = p.cut == 1 ? pal::kWhite : cheerful(p.index + k * 5);
    if (p.cut == 3) {
      // A hibiscus: big round petals.
      for (const Path& pt : petals(q.x, q.y, size * 0.45, 5, size * 0.42, size * 0.36))
        flat(*p.s, pt, p.c.main, p.c.ink, 2.5);
      Path c;
      c.circle(q.x, q.y, size * 0.14);
      flat(*p.s, c, pal::kSunshine);
    } else {
      flowerAt(p, q, size, petal, p.cut == 1 ? pal::kSunshine : lighter(petal, 0.5));
    }
  }
}

void drawHelmet(Pen& p) {
  const H h = headOf(p.r);
  // Helmets come down lower than hats, to 0.3 ry above the middle of the head instead of 0.45.
  const double brimY = h.y - 0.3 * h.ry;
  switch (p.cut) {
    case 0: {  // cycle helmet with vents
      p.body(dome(h, brimY, h.ry * 0.72, h.rx * 1.05));
      for (int k = -2; k <= 2; ++k) {
        Path v;
        // Vents fan out from the middle, and the outer ones start 10 and 20 units lower to follow
        // the curve of the shell.
        v.moveTo(h.x + k * h.rx * 0.26, brimY - h.ry * 0.62 + std::abs(k) * 10)
            .lineTo(h.x + k * h.rx * 0.34, brimY - h.ry * 0.2);
        p.line_(v, darker(p.c.main, 0.35), 9);
      }
      break;
    }
    case 1: {  // a knight's helmet, open at the face, with a plume
      Path cap;
      cap.moveTo(h.x - h.rx * 1.05, h.y + h.ry * 0.5);
      cap.lineTo(h.x - h.rx * 1.05, brimY);
      cap.cubicTo(h.x - h.rx * 1.05, h.y - h.ry * 1.3, h.x + h.rx * 1.05, h.y - h.ry * 1.3, h.x + h.rx * 1.05, brimY);
      cap.lineTo(h.x + h.rx * 1.05, h.y + h.ry * 0.5);
      // From here the outline returns along the inside, 0.2 rx in from the outer edge. That leaves
      // two cheek plates and keeps the face open.
      cap.lineTo(h.x + h.rx * 0.85, h.y + h.ry * 0.5).lineTo(h.x + h.rx * 0.85, brimY + h.ry * 0.1);
      cap.quadTo(h.x, brimY - h.ry * 0.05, h.x - h.rx * 0.85, brimY + h.ry * 0.1)
          .lineTo(h.x - h.rx * 0.85, h.y + h.ry * 0.5);
      p.body(cap.close(), pal::kSilver);
      // Three feathers, one upright and one leaning 0.5 radians to either side, painted over the
      // top of the cap.
      for (int k = 0; k < 3; ++k)
        p.body(teardrop(h.x, h.y - h.ry * 1.0, h.rx * 0.14, h.ry * 0.6, -M_PI / 2 - 0.5 + k * 0.5));
      break;
    }
    case 2: {  // a space helmet: a glass bubble round the head
      Path bubble;
      bubble.circle(h.x, h.y + h.ry * 0.05, h.rx * 1.45);
      // The fill has an alpha of 0.3 so that the face shows through the glass. The collar comes
      // last and is laid over the bubble.
      flat(*p.s, bubble, withAlpha(0xFFBFE6FF, 0.3), withAlpha(p.c.ink, 0.8), 5);
      shine(*p.s, h.x - h.rx * 0.6, h.y - h.ry * 0.7, h.rx * 0.35, h.ry * 0.22, 0.8);
      Path collar;
      collar.roundRect(h.x - h.rx * 1.0, h.y + h.ry * 1.25, h.rx * 2.0, h.ry * 0.3, 12);
      p.body(collar);
      break;
    }
    case 3: {  // hard hat
      p.body(brim(h, brimY, h.rx * 1.25, h.ry * 0.12), darker(p.c.main, 0.1));
      p.body(dome(h, brimY, h.ry * 0.62, h.rx * 0.98));
      Path ridge;
      // Starts just inside the shell, whose top is about 0.6 ry above brimY. The sports helmet is
      // lowered by 0.2 but is taller, so its stripe can start at the same height.
      ridge.moveTo(h.x, brimY - h.ry * 0.56).lineTo(h.x, brimY);
      p.line_(ridge, darker(p.c.main, 0.3), 10);
      break;
    }
    default: {  // a sports helmet with a stripe and a face guard
      p.body(dome(h, brimY + 0.2 * h.ry, h.ry * 0.82, h.rx * 1.1));
      Path stripe;
      stripe.moveTo(h.x, brimY - h.ry * 0.56).lineTo(h.x, brimY + h.ry * 0.1);
      p.line_(stripe, pal::kWhite, 14);
      Path guard;
      guard.moveTo(h.x - h.rx * 0.9, h.y + h.ry * 0.45)
          .quadTo(h.x, h.y + h.ry * 0.75, h.x + h.rx * 0.9, h.y + h.ry * 0.45);
      p.line_(guard, p.c.ink, 9);
      p.line_(guard, pal::kSilver, 5);
      break;
    }
  }
}

void drawVeil(Pen& p) {
  const Anchors& r = p.r;
  const H h = headOf(r);
  // Shoulder, hip or knee length. Both panels use the left knee, so the hem stays level even if
  // the knees differ in height.
  const double bottom = p.cut == 0 ? r.shoulderY + 60 : (p.cut == 1 ? r.hipY : r.legLeft.knee.y);
  // The sheer cloth as one see-through layer, falling behind the shoulders on both sides.
  p.layer("sheer").setAlpha(0.55);
  std::vector<Path> cloth;
  for (double side : {-1.0, 1.0}) {
    Path v;
    v.moveTo(h.x + side * h.rx * 0.2, h.y - h.ry * 1.0);
    // The outer edge falls from the top of the head to the hem, and the inner edge climbs back
    // beside the cheek, which leaves the face uncovered.
    v.cubicTo(h.x + side * h.rx * 1.3, h.y - h.ry * 0.9, h.x + side * h.rx * 1.4, h.y + h.ry * 0.5,
              h.x + side * (h.rx * 1.5 + 40), bottom);
    v.quadTo(h.x + side * (h.rx * 1.2 + 20), bottom + 16, h.x + side * h.rx * 1.0, bottom - 10);
    v.cubicTo(h.x + side * h.rx * 1.15, h.y + h.ry * 0.6, h.x + side * h.rx * 1.05, h.y - h.ry * 0.3,
              h.x + side * h.rx * 0.6, h.y - h.ry * 0.75);
    cloth.push_back(v.close());
  }
  // Both panels go in together, so they are treated as one cloth on the sheer layer.
  silhouette(*p.s, cloth, pal::kWhite, mix(p.c.main, pal::kInk, 0.3), p.line / 2, false);
  // A new layer, so that flowers, pearls and comb do not take on the veil's alpha of 0.55.
  p.layer("comb");
  const Point top = h.at(0, -0.95);
  switch (p.cut) {
    case 2:
      for (int k = -2; k <= 2; ++k)
        flowerAt(p, {top.x + k * h.rx * 0.22, top.y + std::abs(k) * 6}, h.rx * 0.22, cheerful(p.index + k),
                 pal::kSunshine);
      break;
    case 3:
      // The drop grows with the square of the distance, 1.2 beside the middle and 19.2 at the
      // ends, so the row bends with the head.
      for (int k = -4; k <= 4; ++k) p.pearl(top.x + k * h.rx * 0.12, top.y + k * k * 1.2, h.rx * 0.05);
      break;
    default:
      // The spread of 0.6 makes a shorter arc than a tiara's, about 223 to 317 degrees, so the
      // comb stays near the top of the head.
      flat(*p.s, headArc(h, -0.05, h.ry * 0.07, 0.6), pal::kSilver, p.c.ink, 2);
      p.gem(top.x, top.y + h.ry * 0.05, h.rx * 0.08, p.c.main);
      break;
  }
}

}  // namespace frk::art
