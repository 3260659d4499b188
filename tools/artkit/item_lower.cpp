// Bottoms, dresses and wraps: skirts, trousers, gowns, bikinis, sarongs and saris.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"
#include "tools/artkit/item_tailor.h"

namespace frk::art {

namespace {

// Half-width from the centre line (x = 0) to the outside of the right calf at the ankle. Long hems
// add their flare to it, so they follow the figure's stance. Only the right leg is measured, so
// the left one is taken to mirror it.
double legSpan(const Anchors& r) { return std::abs(r.legRight.ankle.x) + r.legRight.calf; }

// The band is 14 units high. Callers draw it after the garment so that it covers the raw top edge;
// pleats() and the fly of jeansDetails() start at or just below its lower edge and depend on that
// height.
void waistband(Pen& p, double top, double ease, Argb colour) {
  p.trim(bandAcross(p.r, top, top + 14, ease + 1), colour);
}

// Draws n - 1 creases, none on the side edges: n = 6 gives t = -2/3, -1/3, 0, 1/3, 2/3. The
// factors 0.9 and 0.94 keep them inside the outline. Pass the same hem and hemHalf as for the
// skirt, or the creases miss its shape.
void pleats(Pen& p, double top, double hem, double hemHalf, int n) {
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n * 2 - 1;
    Path l;
    l.moveTo(t * clothHalf(p.r, top, 6) * 0.9, top + 16).lineTo(t * hemHalf * 0.94, hem - 4);
    p.seam(l, 3);
  }
}

void jeansDetails(Pen& p, double top, double length) {
  const Anchors& r = p.r;
  for (const Leg* l : {&r.legLeft, &r.legRight}) {
    const Point a = alongLeg(*l, 0.08), b = alongLeg(*l, length - 0.02);
    Path seam;
    seam.moveTo(a.x * 0.5, a.y).lineTo(b.x, b.y);
    p.seam(seam, 2.5);
  }
  // One pocket curve is mirrored by the sign of side, from near the outer edge in towards the fly.
  for (double side : {-1.0, 1.0}) {
    Path pk;
    pk.moveTo(side * clothHalf(r, top + 16, 6) * 0.95, top + 18)
        .quadTo(side * r.waistHalf * 0.55, top + 24, side * r.waistHalf * 0.45, top + 16);
    p.seam(pk, 3);
  }
  Path fly;
  fly.moveTo(0, top + 14).lineTo(0, r.crotchY - 6);
  p.seam(fly, 3);
}

void skirtShape(Pen& p, double top, double hem, double hemHalf, Hem style, Argb colour) {
  p.body(skirt(p.r, top, hem, hemHalf, style), colour);
}

// The cut is not wrapped here, unlike in boyBottom(): whatever lies outside 0 to 5 draws the
// leggings. A new cut needs its own case before the default.
void girlBottom(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 4;
  const double knee = r.kneeY();
  switch (p.cut) {
    case 0: {  // jeans
      const Argb denim = mix(pal::kDenim, p.c.main, 0.22);
      p.merged(trousers(r, top, 0.98, 7, 4), denim);
      jeansDetails(p, top, 0.98);
      waistband(p, top, 7, darker(denim, 0.1));
      break;
    }
    case 1: {  // pleated skirt to the knee
      // y grows downwards, so knee - 10 ends the skirt ten units above the knee.
      const double hem = knee - 10;
      skirtShape(p, top, hem, r.hipHalf + 58, Hem::Straight, p.c.main);
      pleats(p, top, hem, r.hipHalf + 58, 6);
      waistband(p, top, 6, darker(p.c.main, 0.12));
      break;
    }
    case 2: {  // shorts with turn-ups
      p.merged(trousers(r, top, 0.26, 9, 6));
      for (const Leg* l : {&r.legLeft, &r.legRight}) {
        // The lower end, 0.26, is the length given to trousers() above; change the two together or
        // the turn-ups leave the hem. The added widths make them stand out beyond the leg of the
        // shorts.
        const Point a = alongLeg(*l, 0.2), b = alongLeg(*l, 0.26);
        p.trim(band(a, b, legRadiusAt(*l, 0.2) + 15, legRadiusAt(*l, 0.26) + 16), p.c.accent);
      }
      waistband(p, top, 8, darker(p.c.main, 0.1));
      break;
    }
    case 3: {  // mini skirt
      const double hem = r.crotchY + 44;
      skirtShape(p, top, hem, r.hipHalf + 16, Hem::Straight, p.c.main);
      waistband(p, top, 6, p.c.accent);
      buttonsDown(p, 0, top + 30, hem - 20, 3, p.c.accent);
      break;
    }
    case 4: {  // tutu
      const double hem = r.crotchY + 70;
      // The longer, wider and lighter layer goes first, so that 26 units of it show below the
      // upper one. Its top edge at top + 20 is hidden by the upper layer, whose own edge at top +
      // 10 is hidden by the waistband, which reaches top + 14.
      skirtShape(p, top + 20, hem, r.hipHalf + 110, Hem::Scallop, lighter(p.c.main, 0.25));
      skirtShape(p, top + 10, hem - 26, r.hipHalf + 84, Hem::Scallop, p.c.main);
      waistband(p, top, 6, p.c.accent);
      break;
    }
    case 5: {  // maxi skirt
      const double hem = r.ankleY() - 30;
      skirtShape(p, top, hem, legSpan(r) + 70, Hem::Wave, p.c.main);
      flowerAt(p, {-30, (top + hem) * 0.5 + 40}, 40, p.c.accent, pal::kSunshine);
      flowerAt(p, {40, hem - 70}, 34, p.c.accent, pal::kSunshine);
      waistband(p, top, 6, darker(p.c.main, 0.12));
      break;
    }
    default: {  // leggings to the calf with a side stripe
      p.merged(trousers(r, top, 0.78, 4));
      for (const Leg* l : {&r.legLeft, &r.legRight}) {
        // The sign of the hip's x tells which leg this is, so the stripe runs down the outer side
        // of both.
        const double out = l->hip.x < 0 ? -1 : 1;
        const Point a = alongLeg(*l, 0.05), b = alongLeg(*l, 0.76);
        Path s;
        s.moveTo(a.x + out * (l->thigh + 2), a.y).lineTo(b.x + out * (l->calf + 5), b.y);
        p.line_(s, p.c.accent, 8);
      }
      waistband(p, top, 5, p.c.accent);
      break;
    }
  }
}

void boyBottom(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY - 2;
  // Cuts repeat after five: cut 7 draws the cargo trousers of case 2, and remainder 4 goes to the
  // default.
  switch (p.cut % 5) {
    case 0: {
      const Argb denim = mix(pal::kDenim, p.c.main, 0.22);
      p.merged(trousers(r, top, 0.98, 8, 3), denim);
      jeansDetails(p, top, 0.98);
      waistband(p, top, 8, darker(denim, 0.1));
      break;
    }
    case 1:
      p.merged(trousers(r, top, 0.36, 10, 4));
      waistband(p, top, 9, darker(p.c.main, 0.15));
      break;
    case 2:  // cargo trousers
      p.merged(trousers(r, top, 0.7, 10, 3));
      for (const Leg* l : {&r.legLeft, &r.legRight}) {
        const Point at = alongLeg(*l, 0.38);
        const double out = l->hip.x < 0 ? -1 : 1;
        Path pk;
        // A 32 by 36 pocket centred on its point on the leg, which is first moved 10 units
        // outwards.
        pk.roundRect(at.x + out * 10 - 16, at.y - 18, 32, 36, 5);
        p.trim(pk, darker(p.c.main, 0.12));
      }
      waistband(p, top, 9, darker(p.c.main, 0.15));
      break;
    case 3:  // joggers with cuffs
      p.merged(trousers(r, top, 0.97, 10, 0));
      for (const Leg* l : {&r.legLeft, &r.legRight}) {
        // The cuffs end at 0.97, the length of the trousers above, and must move with it.
        const Point a = alongLeg(*l, 0.9), b = alongLeg(*l, 0.97);
        p.trim(band(a, b, legRadiusAt(*l, 0.9) + 10, legRadiusAt(*l, 0.97) + 10), p.c.accent);
      }
      waistband(p, top, 10, p.c.accent);
      break;
    default: {  // checked trousers
      p.merged(trousers(r, top, 0.98, 9, 2));
      // The bars sit at 0.12, 0.26, 0.40, 0.54, 0.68 and 0.82 of each leg; the next, 0.96, is past
      // the limit, which keeps the hem free.
      for (const Leg* l : {&r.legLeft, &r.legRight})
        for (double t = 0.12; t < 0.95; t += 0.14) {
          const Point a = alongLeg(*l, t);
          const double w = legRadiusAt(*l, t) + 7;
          // Inside this loop the local path hides the band() helper used by the other cuts.
          Path band;
          band.moveTo(a.x - w, a.y).lineTo(a.x + w, a.y);
          p.line_(band, withAlpha(p.c.accent, 0.7), 5);
        }
      waistband(p, top, 9, darker(p.c.main, 0.15));
      break;
    }
  }
}

// Drawn last on a dress, over the join of bodice and skirt. The bow sits off centre, towards
// positive x.
void sash(Pen& p, Argb colour, bool withBow) {
  const double y = p.r.waistY;
  p.trim(bandAcross(p.r, y - 10, y + 8, 9), colour);
  if (withBow) bowAt(p, {p.r.waistHalf * 0.6, y}, 24, colour);
}

// Scatters seven stars without a random source, so the same dress comes out the same each time.
// The fractional part of i * 0.37 + 0.1 gives the side: 0.1, 0.47, 0.84, 0.21 and so on. The
// spread grows from about a quarter of half at the top to nearly all of it at the bottom, as a
// flared skirt does. y0 and y1 must differ, because their difference is a divisor.
void sparkles(Pen& p, double y0, double y1, double half) {
  for (int i = 0; i < 7; ++i) {
    const double t = (i * 0.37 + 0.1) - std::floor(i * 0.37 + 0.1);
    const double y = y0 + (y1 - y0) * ((i + 0.5) / 7.0);
    const double x = (t * 2 - 1) * half * ((y - y0) / (y1 - y0) * 0.8 + 0.2);
    p.plain(star(x, y, 12, 5, 4), withAlpha(pal::kWhite, 0.9));
  }
}

struct DressCut {
  Cut bodice;
  double sleeve = 0;  // 0: none, < 0: puffs
  // The hem and half-width are zero in the table of cuts; drawDress() sets them from the figure's
  // anchors before use.
  double skirtHem;
  double skirtHalf;
  Hem hem;
  // Number of skirts nested from one waist; at 0 the loop in drawDress() would draw no skirt.
  int tiers;
};

// Stands in for a whole dress on a boy. Each outfit is built from the bottom up, trousers or shirt
// first, as later pieces cover earlier ones.
void boyOutfit(Pen& p) {
  const Anchors& r = p.r;
  switch (p.cut % 4) {
    case 0: {  // a suit: trousers and a buttoned jacket
      p.merged(trousers(r, r.waistY - 2, 0.98, 8, 2), darker(p.c.main, 0.25));
      // Sleeves and bodice are collected in one list and drawn by a single merged() call, so that
      // they form one silhouette and not three outlined pieces.
      std::vector<Path> jacket = {bodice(r, {r.hipY + 6, 0, 11, 0, Neck::Vee, 30})};
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        auto sl = sleeve(*a, 0.98, 8);
        jacket.insert(jacket.begin(), sl.begin(), sl.end());
      }
      p.merged(jacket);
      Path shirt;
      shirt.moveTo(-r.neckHalf - 6, r.shoulderY - 2)
          .lineTo(r.neckHalf + 6, r.shoulderY - 2)
          .lineTo(0, r.shoulderY + 64);
      p.trim(shirt.close(), pal::kWhite);
      Path tie;
      // The tip at shoulderY + 62 stays just inside the point of the shirt triangle, at shoulderY
      // + 64.
      tie.polygon({{-7, r.shoulderY + 4},
                   {7, r.shoulderY + 4},
                   {10, r.shoulderY + 52},
                   {0, r.shoulderY + 62},
                   {-10, r.shoulderY + 52}});
      p.trim(tie, p.c.accent);
      buttonsDown(p, 0, r.waistY - 10, r.waistY + 30, 2, p.c.accent);
      break;
    }
    case 1: {  // dungarees over a t-shirt
      std::vector<Path> shirt = {bodice(r, {r.waistY, 0, 7})};
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        auto sl = sleeve(*a, 0.28, 6);
        shirt.insert(shirt.begin(), sl.begin(), sl.end());
      }
      p.merged(shirt, p.c.accent);
      auto legs = trousers(r, r.waistY - 4, 0.98, 9, 3);
      Path bib;
      // The bib reaches down to waistY + 10 while the trousers start at waistY - 4. This overlap
      // of 14 units lets the two merge without a gap.
      bib.roundRect(-r.chestHalf * 0.62, r.chestY - 10, r.chestHalf * 1.24, r.waistY - r.chestY + 20, 10);
      legs.push_back(bib);
      p.merged(legs, mix(p.c.main, pal::kDenim, 0.5));
      for (double side : {-1.0, 1.0}) {
        Path strap;
        strap.moveTo(side * r.chestHalf * 0.5, r.chestY).lineTo(side * r.shoulderHalf * 0.62, r.shoulderY + 6);
        // A wide ink line under a narrower coloured one leaves an outline of 3 units on each side
        // of the strap.
        p.line_(strap, p.c.ink, 16);
        p.line_(strap, mix(p.c.main, pal::kDenim, 0.5), 10);
        buttonsDown(p, side * r.chestHalf * 0.48, r.chestY + 2, r.chestY + 2, 1, pal::kSunshine);
      }
      Path pk;
      pk.roundRect(-22, r.chestY + 22, 44, 34, 6);
      p.trim(pk, lighter(mix(p.c.main, pal::kDenim, 0.5), 0.15));
      break;
    }
    case 2: {  // tracksuit
      p.merged(trousers(r, r.waistY - 4, 0.98, 10, 0));
      std::vector<Path> top = {bodice(r, {r.waistY + 30, 0, 12, 0, Neck::High})};
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        auto sl = sleeve(*a, 1.0, 9);
        top.insert(top.begin(), sl.begin(), sl.end());
      }
      p.merged(top);
      for (double side : {-1.0, 1.0}) {
        for (const Arm* a : {&r.armLeft, &r.armRight}) {
          const Point s0 = alongArm(*a, 0.05), s1 = alongArm(*a, 0.95);
          const double out = a->shoulder.x < 0 ? -1 : 1;
          Path st;
          st.moveTo(s0.x + out * (a->upper + 6), s0.y).lineTo(s1.x + out * (a->lower + 6), s1.y);
          if (side > 0) p.line_(st, pal::kWhite, 6);
        }
      }
      Path zip;
      // Ends 2 units above the hem of the top, which is at waistY + 30.
      zip.moveTo(0, r.shoulderY - 20).lineTo(0, r.waistY + 28);
      p.line_(zip, pal::kWhite, 5);
      break;
    }
    default: {  // a prince's tunic with a belt and tights
      p.merged(trousers(r, r.waistY - 4, 0.98, 3, 0), pal::kWhite);
      std::vector<Path> tunic = {bodice(r, {r.crotchY + 50, 0, 11, 18, Neck::Round, 20, Hem::Zigzag})};
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        auto sl = sleeve(*a, 0.98, 8, 6);
        tunic.insert(tunic.begin(), sl.begin(), sl.end());
      }
      p.merged(tunic);
      p.trim(bandAcross(r, r.waistY - 6, r.waistY + 12, 12), pal::kGold);
      // Centred on the belt: halfway between waistY - 6 and waistY + 12 is waistY + 3.
      p.gem(0, r.waistY + 3, 12, p.c.accent);
      break;
    }
  }
}

}  // namespace

void drawBottom(Pen& p) {
  if (p.boy) boyBottom(p);
  else girlBottom(p);
}

// Draws the skirt, then the bodice over it, then the sash over their join. Either part can be left
// out; with both flags false nothing is drawn. A boy gets an outfit only when both parts are
// wanted, and a lone bodice or skirt uses the dress cuts below for him too.
void drawDress(Pen& p, bool withBodice, bool withSkirt) {
  const Anchors& r = p.r;
  if (p.boy && withBodice && withSkirt) {
    boyOutfit(p);
    return;
  }
  const double knee = r.kneeY(), ankle = r.ankleY() + 10, span = legSpan(r);
  const double w = r.waistY;
  static const DressCut kCuts[] = {
      {{w + 10, 0, 7, 0, Neck::Square, 20}, 0, 0, 0, Hem::Curve, 1},
      {{w + 10, 0, 7, 0, Neck::Sweetheart}, 0, 0, 0, Hem::Scallop, 3},
      {{w + 10, 0, 7, 0, Neck::Halter}, 0, 0, 0, Hem::Zigzag, 1},
      {{w + 10, 0, 6, 0, Neck::OffShoulder}, -1, 0, 0, Hem::Wave, 1},
      {{w + 10, 0, 8, 0, Neck::Vee, 18}, -1, 0, 0, Hem::Curve, 1},
      {{w + 10, 0, 7, 0, Neck::Round}, 0.24, 0, 0, Hem::Scallop, 3},
      {{w + 10, 0, 8, 0, Neck::Boat}, -1, 0, 0, Hem::Scallop, 2},
  };
  // A copy, because the table is const and the fields below are filled in for this call.
  DressCut d = kCuts[p.cut % 7];
  d.bodice.top = r.shoulderY + 34;
  // A sweetheart bodice starts from the chest, the others from the shoulder.
  if (d.bodice.neck == Neck::Sweetheart) d.bodice.top = r.chestY - 28;
  // Every case must set both skirt fields, as the table holds only zeros there. Cut 9, for
  // example, wraps to 2 and becomes the party mini.
  switch (p.cut % 7) {
    case 0: d.skirtHem = knee - 6, d.skirtHalf = r.hipHalf + 70; break;        // sundress
    case 1: d.skirtHem = ankle, d.skirtHalf = span + 190; break;               // ball gown
    case 2: d.skirtHem = r.crotchY + 60, d.skirtHalf = r.hipHalf + 44; break;  // party mini
    case 3: d.skirtHem = ankle, d.skirtHalf = span + 70; break;                // mermaid
    case 4: d.skirtHem = ankle - 20, d.skirtHalf = span + 110; break;          // empire maxi
    case 5: d.skirtHem = knee + 10, d.skirtHalf = r.hipHalf + 90; break;       // tiered
    default: d.skirtHem = ankle, d.skirtHalf = span + 150; break;              // princess
  }
  // Lies under the sash, which spans w - 10 to w + 8, so the skirt's top edge does not show on a
  // full dress.
  const double skirtTop = w - 6;
  if (withSkirt) {
    if (p.cut % 7 == 3) {
      // Mermaid: close along the legs, flaring out below the knee.
      Path m;
      const double kx = clothHalf(r, r.hipY, 6) - 4;
      // The outline runs down the right side, along the hem from right to left and back up the
      // left. The left side repeats the right one's numbers with the sign changed, so edit both.
      // This shape uses neither the tiers nor the hem style of the cut.
      m.moveTo(-clothHalf(r, skirtTop, 6), skirtTop).lineTo(clothHalf(r, skirtTop, 6), skirtTop);
      m.cubicTo(kx + 8, r.hipY, kx - 6, knee, kx - 12, knee + 40);
      m.cubicTo(kx, ankle - 60, d.skirtHalf, ankle - 30, d.skirtHalf, ankle);
      // Must begin and end exactly at the two hem corners, since the curve up the left side
      // carries on from where it stops.
      scallopTo(m, {d.skirtHalf, ankle}, {-d.skirtHalf, ankle}, 6, -10);
      m.cubicTo(-d.skirtHalf, ankle - 30, -kx, ankle - 60, -kx + 12, knee + 40);
      m.cubicTo(-kx + 6, knee, -kx - 8, r.hipY, -clothHalf(r, skirtTop, 6), skirtTop);
      p.body(m.close());
      for (double t : {0.3, 0.5, 0.7}) {
        Path scale;
        // The factor 1.4 puts the rows at 0.42, 0.70 and 0.98 of the way from hip to knee, the
        // last one just above the knee.
        const double y = r.hipY + (knee - r.hipY) * t * 1.4;
        scallopTo(scale, {-kx + 14, y}, {kx - 14, y}, 4, 8);
        p.seam(scale, 2.5);
      }
    } else {
      // Goes from the longest tier to the shortest, so that each shorter one covers the top of the
      // one before. With three tiers the hems lie at the full length, two thirds and one third.
      // The product is a double before it is divided, so t / tiers does not round to zero.
      for (int t = d.tiers; t >= 1; --t) {
        const double hem = skirtTop + (d.skirtHem - skirtTop) * t / d.tiers;
        const double half = clothHalf(r, skirtTop, 6) + (d.skirtHalf - clothHalf(r, skirtTop, 6)) * t / d.tiers;
        // The top tier, t = 1, has the main colour, and so does a skirt with a single tier.
        const Argb tone = t % 2 ? p.c.main : lighter(p.c.main, 0.28);
        p.body(skirt(r, skirtTop, hem, half, d.hem), tone);
      }
      if (p.cut % 7 == 1 || p.cut % 7 == 6) sparkles(p, skirtTop + 60, d.skirtHem - 30, d.skirtHalf * 0.8);
      if (p.cut % 7 == 0) dotsOn(p, r.crotchY, d.skirtHem - 30, 30, p.c.accent, 8);
    }
  }
  if (withBodice) {
    std::vector<Path> top = {bodice(r, d.bodice)};
    // Real sleeves join the list before merged() so that they share the bodice's silhouette; puffs
    // are drawn after it and sit on top of the shoulders.
    if (d.sleeve > 0)
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        auto sl = sleeve(*a, d.sleeve, 6);
        top.insert(top.begin(), sl.begin(), sl.end());
      }
    p.merged(top);
    if (d.sleeve < 0)
      for (const Arm* a : {&r.armLeft, &r.armRight}) {
        const Point at = alongArm(*a, 0.14);
        Path puff;
        puff.ellipse(at.x, at.y, a->upper + 10, a->upper + 8);
        p.body(puff, lighter(p.c.main, 0.2));
      }
    if (p.cut % 7 == 2) drawMotif(p, Motif::Heart, {0, r.chestY + 18}, 34, p.c.accent);
    if (p.cut % 7 == 1 || p.cut % 7 == 6) p.gem(0, r.chestY - 4, 14, p.c.accent);
  }
  // Only cuts 0, 4 and 5 get a bow. A skirt alone gets a plain waistband instead, and a bodice
  // alone gets neither.
  if (withBodice && withSkirt) sash(p, p.c.accent, p.cut % 7 == 0 || p.cut % 7 == 5 || p.cut % 7 == 4);
  else if (withSkirt) p.trim(bandAcross(r, skirtTop, skirtTop + 14, 8), p.c.accent);
}

void drawBikini(Pen& p) {
  const Anchors& r = p.r;
  const double cy = r.chestY + 6;
  // Chosen by the item's number and not by its cut, so items of the same cut can still carry
  // different motifs.
  const Motif motif = motifFor(p.index);
  // Top.
  switch (p.cut % 3) {
    case 0: triangleCups(p, cy + 22, 0.95, cy - 34); break;
    case 1: p.body(bandAcross(r, cy - 22, cy + 22, 4)); break;
    default:
      for (double side : {-1.0, 1.0}) {
        Path cup;
        cup.ellipse(side * r.chestHalf * 0.48, cy, r.chestHalf * 0.5, 26);
        p.body(cup);
      }
      break;
  }
  Path string;
  // Drawn across the finished cups, 14 units below their centre line, and before the motifs, which
  // then stay on top of it.
  string.moveTo(-clothHalf(r, cy + 14, 3), cy + 14).lineTo(clothHalf(r, cy + 14, 3), cy + 14);
  p.line_(string, p.c.ink, 4);
  // Bottom.
  const double yb = r.waistY + (r.hipY - r.waistY) * 0.55;
  p.body(bikiniBriefs(r, yb));
  if (p.cut % 3 == 2) {
    Path frill;
    scallopTo(frill, {-clothHalf(r, yb, 4), yb}, {clothHalf(r, yb, 4), yb}, 6, 8);
    p.line_(frill, p.c.accent, 6);
  }
  for (double side : {-1.0, 1.0}) drawMotif(p, motif, {side * r.chestHalf * 0.46, cy + 2}, 18, p.c.accent);
  // Halfway between the top of the briefs and the crotch.
  drawMotif(p, motif, {0, (yb + r.crotchY) / 2}, 18, p.c.accent);
}

void drawSarong(Pen& p) {
  const Anchors& r = p.r;
  const double top = r.waistY + 20;
  // The right side ends higher than the left, which gives the slanted wrap. Odd cuts hang to 20
  // above the ankle and rise by 140; even ones hang to 20 below the knee and rise by 90.
  const double hemL = (p.cut % 2 ? r.ankleY() - 20 : r.kneeY() + 20), hemR = hemL - (p.cut % 2 ? 140 : 90);
  const double wl = legSpan(r) + 30;
  Path s;
  s.moveTo(-clothHalf(r, top, 6), top).quadTo(0, top + 8, clothHalf(r, top, 6), top);
  s.cubicTo(clothHalf(r, r.hipY, 8) + 6, r.hipY, wl, (r.hipY + hemR) / 2, wl, hemR);
  s.lineTo(-wl, hemL);
  s.cubicTo(-wl, (r.hipY + hemL) / 2, -clothHalf(r, r.hipY, 8) - 6, r.hipY, -clothHalf(r, top, 6), top);
  p.body(s.close());
  for (int i = 0; i < 4; ++i) {
    const double t = (i + 0.6) / 4.6;
    // The fractional part of i * 0.61 is 0, 0.61, 0.22, 0.83, which throws the flowers from side
    // to side. Heights are measured against hemR, the shorter side.
    flowerAt(p, {-wl * 0.6 + wl * 1.2 * ((i * 0.61) - std::floor(i * 0.61)), top + (hemR - top) * t + 20}, 38,
             p.c.accent, pal::kSunshine);
  }
  // The knot at the hip with its loose ends.
  const Point k{clothHalf(r, top + 10, 8) - 6, top + 12};
  // The loose ends come before the knot, so that it covers the point where they meet. Angles are
  // in radians, as fractions of pi.
  for (double a : {0.35, 0.85}) p.body(teardrop(k.x, k.y, 18, 110, M_PI * a), darker(p.c.main, 0.08));
  Path knot;
  knot.circle(k.x, k.y, 18);
  p.body(knot, darker(p.c.main, 0.12));
}

void drawSari(Pen& p) {
  const Anchors& r = p.r;
  // Border and blouse swap gold and the accent between odd and even cuts, so they do not both take
  // the same one.
  const Argb border = p.cut % 2 ? pal::kGold : p.c.accent;
  // The blouse.
  std::vector<Path> choli = {bodice(r, {r.chestY + 44, 0, 6, 0, Neck::Round, 24})};
  for (const Arm* a : {&r.armLeft, &r.armRight}) {
    auto sl = sleeve(*a, 0.22, 5);
    choli.insert(choli.begin(), sl.begin(), sl.end());
  }
  p.merged(choli, p.cut % 2 ? p.c.accent : pal::kGold);
  // The skirt, pleated at the front.
  const double top = r.waistY + 4, hem = r.ankleY() + 14, half = legSpan(r) + 40;
  p.body(skirt(r, top, hem, half, Hem::Straight));
  // Five creases fan out from 10 units apart at the top to 18 at the hem; the outer ones run from
  // 20 to 36 units off centre.
  for (int i = -2; i <= 2; ++i) {
    Path pleat;
    pleat.moveTo(i * 10, top + 60).lineTo(i * 18, hem - 6);
    p.seam(pleat, 3);
  }
  // The last two arguments are what the skirt's half-width has beyond clothHalf() at each height.
  // The upper edge gets 4 less because the skirt narrows upwards.
  p.trim(bandAcross(r, hem - 20, hem, 0, half - clothHalf(r, hem - 20, 0) - 4, half - clothHalf(r, hem, 0)), border);
  // The pallu: across the body from the right hip up over the left shoulder.
  Path pallu;
  const double sx = -r.shoulderHalf;
  pallu.moveTo(clothHalf(r, top, 10), top + 6);
  pallu.lineTo(clothHalf(r, top + 70, 12), top + 70);
  pallu.lineTo(sx + 30, r.chestY + 40);
  pallu.lineTo(sx - 14, r.shoulderY + 26);
  pallu.lineTo(sx + 40, r.shoulderY + 4);
  pallu.lineTo(clothHalf(r, r.chestY, 6) - 18, r.chestY - 6);
  p.body(pallu.close(), lighter(p.c.main, 0.1));
  Path edge;
  // Repeats three corners of the pallu to trim its lower edge; if those corners move, these must
  // follow.
  edge.moveTo(clothHalf(r, top + 70, 12), top + 70).lineTo(sx + 30, r.chestY + 40).lineTo(sx - 14, r.shoulderY + 26);
  p.line_(edge, border, 10);
  // Hanging behind the shoulder.
  Path drape;
  // Shares two corners with the pallu, so no gap opens at the shoulder. It is painted after the
  // pallu, so only the darker tone sets it back.
  drape.moveTo(sx - 14, r.shoulderY + 26)
      .lineTo(sx - 34, r.waistY + 60)
      .lineTo(sx + 6, r.waistY + 70)
      .lineTo(sx + 30, r.chestY + 40);
  p.body(drape.close(), darker(p.c.main, 0.08));
}

}  // namespace frk::art
