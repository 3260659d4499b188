/*
 * Draws the small people and animals of the theme thumbnails as display tree nodes, and heads on
 * their own. makeMiniFigure gets anchors from the toolkit at its reference height, derives a
 * MiniBody from them and stacks layers from back to front: things behind, body and clothes, head,
 * face, hair, wear, held item. The helpers work in those reference units, and one scale at the end
 * brings the figure to the asked height. Because later shapes cover earlier ones, the order of the
 * draw calls is part of the picture. makeHeadArt takes the toolkit's head, face and base hair and
 * adds a hair item for a person.
 */
#include "tools/artgen/shell_thumb_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/figure_parts.h"
#include "tools/artkit/item.h"
#include "tools/artkit/path_kit.h"

namespace frk::artgen {

namespace {

using art::FigureKind;

constexpr double kLine = 5;

// The outline colour follows the fill: its darkened shade is mixed with the common ink, so each
// garment gets a line in its own hue.
Argb inkOf(Argb c) { return art::mix(darker(c, 0.5), pal::kInk, 0.4); }

// The layer joins its parent at once, so the order of the calls to this function sets the
// stacking, even if a layer is filled later.
ShapePtr layer(Container& into, const char* name) {
  auto s = Shape::create();
  s->setName(name);
  into.addChild(s);
  return s;
}

// Cloth outlines on the MiniBody, `e` (ease) standing off the body.
struct Tailor {
  // Held by reference, so a Tailor must not outlive the body it measures.
  const MiniBody& b;
  // Clothes use the default; drawAnimalBody passes 0 so that the fur lies right on the body.
  double e = 8;

  // Neckline, shoulders, down the sides to the waist, then out to a hem `hemHalf` wide at `hem`.
  Path dress(double hem, double hemHalf, double neckDepth, bool scallop = false) const {
    // The outline runs from the left of the neck down the left side, along the hem and up the
    // right side with mirrored points. A change to one side needs the same change on the other, or
    // the garment turns lopsided.
    const double n = b.neckHalf + 8, top = b.sY - 4;
    Path p;
    p.moveTo(-n, top);
    p.quadTo(-b.sh * 0.7, top, -b.sh - e, b.sY + 14);
    p.lineTo(-b.halfAt(b.wY) - e * 0.6, b.wY);
    p.quadTo(-b.hh - e, b.hY - 10, -hemHalf, hem);
    if (scallop) art::scallopTo(p, {-hemHalf, hem}, {hemHalf, hem}, 6, -16);
    else p.quadTo(0, hem + 22, hemHalf, hem);
    p.quadTo(b.hh + e, b.hY - 10, b.halfAt(b.wY) + e * 0.6, b.wY);
    p.lineTo(b.sh + e, b.sY + 14);
    p.quadTo(b.sh * 0.7, top, n, top);
    // neckDepth places the control point of the curve, not its lowest point. A quadratic curve
    // between two level ends reaches half as far, so a depth of 26 opens the neck by 13.
    p.quadTo(0, top + neckDepth, -n, top);
    return p.close();
  }
  // A top from the shoulders down to `bottom`.
  Path bodice(double bottom, double neckDepth) const {
    const double n = b.neckHalf + 8, top = b.sY - 4;
    Path p;
    p.moveTo(-n, top);
    p.quadTo(-b.sh * 0.7, top, -b.sh - e, b.sY + 14);
    // Clamped for a top that ends above the waist: the side then stops at `bottom` and the waist
    // points below are left out. A longer top gets a corner at the waist and a second one at its
    // own edge, so it follows the body in between.
    p.lineTo(-b.halfAt(std::min(bottom, b.wY)) - e * 0.6, std::min(bottom, b.wY));
    if (bottom > b.wY) p.lineTo(-b.halfAt(bottom) - e, bottom);
    p.quadTo(0, bottom + 10, b.halfAt(bottom) + e, bottom);
    if (bottom > b.wY) p.lineTo(b.halfAt(b.wY) + e * 0.6, b.wY);
    p.lineTo(b.sh + e, b.sY + 14);
    p.quadTo(b.sh * 0.7, top, n, top);
    p.quadTo(0, top + neckDepth, -n, top);
    return p.close();
  }
  Path skirt(double top, double hem, double hemHalf, bool zigzag = false) const {
    Path p;
    const double t = b.halfAt(top) + e * 0.6;
    p.moveTo(-t, top);
    p.quadTo(-hemHalf * 0.8, (top + hem) / 2, -hemHalf, hem);
    if (zigzag) {
      const int n = 8;
      // The step count is even so that the last point lands on the hem line at the right corner,
      // where the side curve starts. With hemHalf 80 the points go -60, -40 and so on to 80, the
      // odd ones 16 lower.
      for (int i = 1; i <= n; ++i) p.lineTo(-hemHalf + 2 * hemHalf * i / n, hem + (i % 2 ? 16 : 0));
    } else {
      p.quadTo(0, hem + 20, hemHalf, hem);
    }
    p.quadTo(hemHalf * 0.8, (top + hem) / 2, t, top);
    return p.close();
  }
  // The seat and both legs down to `ankle` as one outline.
  Path trousers(double top, double ankle) const {
    const double w0 = b.halfAt(top) + e * 0.6, hip = b.hh + e;
    // Outer and inner edge of a trouser leg at the ankle, 6 wider than the leg on both sides. The
    // 1.05 is the same outward slant drawLegs uses, so cloth and leg stay aligned: legX 40 and
    // legR1 14 put the leg at 42 and the cloth from 22 to 62.
    const double xo = b.legX * 1.05 + b.legR1 + 6, xi = b.legX * 1.05 - b.legR1 - 6;
    return Path().polygon({{-w0, top},
                           {-hip, b.hY},
                           {-xo, ankle},
                           {-xi, ankle},
                           {-5, b.hY + 26},
                           {5, b.hY + 26},
                           {xi, ankle},
                           {xo, ankle},
                           {hip, b.hY},
                           {w0, top}});
  }
};

// `covered` says that a long garment hides the legs. Legs and boots are then left out, while the
// feet are still drawn because they may show under the hem.
void drawLegs(Shape& s, const MiniBody& b, const Outfit& o, Argb skin, bool covered) {
  // A shoe colour of 0 means none was chosen, and a darker shade of the main colour stands in.
  const Argb shoes = o.shoes ? o.shoes : darker(o.main, 0.15);
  if (!covered) {
    Path legs = joined({art::capsule({-b.legX, b.hY - 20}, {-b.legX * 1.05, b.footY - 8}, b.legR0, b.legR1),
                        art::capsule({b.legX, b.hY - 20}, {b.legX * 1.05, b.footY - 8}, b.legR0, b.legR1)});
    art::shaded(s, legs, skin, art::skinInk(skin), kLine);
    if (o.boots) {
      const double knee = b.hY + (b.footY - b.hY) * 0.45;
      // Boots are capsules over the lower leg, 5 to 6 wider than the leg's lower radius. They are
      // drawn after the legs and before the feet, so the feet cover their lower ends.
      Path boots =
          joined({art::capsule({-b.legX * 1.02, knee}, {-b.legX * 1.05, b.footY - 6}, b.legR1 + 6, b.legR1 + 5),
                  art::capsule({b.legX * 1.02, knee}, {b.legX * 1.05, b.footY - 6}, b.legR1 + 6, b.legR1 + 5)});
      art::shaded(s, boots, shoes, inkOf(shoes), kLine);
    }
  }
  const double fx = b.legX * 1.05 + 6, frx = b.legR1 + 12, fry = 15;
  Path feet = joined({Path().ellipse(-fx, b.footY, frx, fry), Path().ellipse(fx, b.footY, frx, fry)});
  art::shaded(s, feet, shoes, inkOf(shoes), kLine);
}

// Spreads marks over the band from y0 to y1 of a garment already drawn. All marks are joined into
// one path and filled in a single call, so they share one colour.
void drawPattern(Shape& s, const MiniBody& b, Pattern p, Argb colour, double y0, double y1) {
  if (p == Pattern::Plain) return;
  std::vector<Path> marks;
  const int rows = 3;
  for (int i = 0; i < rows; ++i) {
    // Rows sit at the middle of equal thirds: a band from 0 to 90 gets them at 15, 45 and 75.
    const double y = y0 + (y1 - y0) * (i + 0.5) / rows;
    // Below the hips the width is still read at the hip line, so marks on a wide skirt stay near
    // its middle instead of following the legs or the flare.
    const double half = b.halfAt(std::min(y, b.hY)) * 0.75;
    for (int j = -1; j <= 1; ++j) {
      // The middle row is shifted by half a column step, which staggers the marks.
      const double x = j * half * 0.66 + (i % 2 ? half * 0.33 : 0);
      if (std::abs(x) > half) continue;
      switch (p) {
        case Pattern::Dots: marks.push_back(Path().circle(x, y, 8)); break;
        case Pattern::Hearts: marks.push_back(art::heart(x, y, 22)); break;
        case Pattern::Stars: marks.push_back(art::star(x, y, 14, 6, 5, -M_PI / 2)); break;
        case Pattern::Spots:
        case Pattern::Camo:
          // Keeps every other cell, as on a chessboard: one blotch in the first row, two in the
          // second, one in the third. The blotches are wider than the other marks and would crowd
          // if all nine were placed.
          if ((i + j) % 2 == 0)
            marks.push_back(art::smoothClosed({{x - 20, y}, {x - 4, y - 14}, {x + 18, y - 6}, {x + 8, y + 12}}));
          break;
        // Stripes get no marks here; their bars are added after the loop.
        default: break;
      }
    }
  }
  if (p == Pattern::Stripes) {
    for (int i = 0; i < 3; ++i) {
      const double y = y0 + (y1 - y0) * (i + 0.5) / 3;
      const double half = b.halfAt(std::min(y, b.hY)) * 0.9;
      marks.push_back(Path().rect(-half, y - 6, 2 * half, 12));
    }
  }
  if (!marks.empty()) art::flat(s, joined(marks), colour);
}

void drawArms(Shape& s, const MiniBody& b, const Outfit& o, Argb skin, bool fur) {
  const Argb ink = art::skinInk(skin);
  std::vector<Path> arms, hands, sleeves;
  for (int i = 0; i < 2; ++i) {
    const Point sh = b.shoulder[i], hd = b.hand[i];
    // The direction from shoulder to hand is divided by `len`, so a pose must keep the two points
    // apart.
    const double dx = hd.x - sh.x, dy = hd.y - sh.y, len = std::hypot(dx, dy);
    // The arm stops short of the hand's centre, and the hand circle covers its end. With the
    // shoulder at (0, 0), the hand at (30, 40) and handR 10, the wrist is at (25.8, 34.4).
    const Point wrist{hd.x - dx / len * b.handR * 0.7, hd.y - dy / len * b.handR * 0.7};
    arms.push_back(art::capsule(sh, wrist, b.armR0, b.armR1));
    hands.push_back(Path().circle(hd.x, hd.y, b.handR));
    // Bare fur takes no sleeves, whatever the outfit says.
    if (fur) continue;
    if (o.sleeves == Sleeves::Puff) sleeves.push_back(Path().circle(sh.x + (i ? 4 : -4), sh.y + 4, b.armR0 * 1.75));
    if (o.sleeves == Sleeves::Long) {
      const double wide = o.garment == Garment::Kimono ? 26 : 6;
      // The cuff ends a little before the wrist, so the hand stays visible past the sleeve. A
      // kimono differs only in its much wider end.
      const Point cuff{hd.x - dx / len * b.handR * 1.1, hd.y - dy / len * b.handR * 1.1};
      sleeves.push_back(art::capsule(sh, cuff, b.armR0 + 6, b.armR1 + wide));
    }
  }
  // Arms, then sleeves, then hands: sleeves must cover the arms, and the hands must come out on
  // top of the cuffs. Each pair is joined into one path before shading.
  art::shaded(s, joined(arms), skin, ink, kLine);
  if (!sleeves.empty()) art::shaded(s, joined(sleeves), o.main, inkOf(o.main), kLine);
  art::shaded(s, joined(hands), skin, ink, kLine);
}

// Draws one garment over the legs and neck already in the body layer. `main` and `accent` outline
// each piece in an ink made from its own colour, and within a case the later piece hides the edge
// of the earlier one.
void drawClothes(Shape& s, const MiniBody& b, const Outfit& o) {
  const Tailor t{b};
  const Argb ink = inkOf(o.main), accentInk = inkOf(o.accent);
  auto main = [&](Path p) { art::shaded(s, std::move(p), o.main, ink, kLine); };
  auto accent = [&](Path p) { art::shaded(s, std::move(p), o.accent, accentInk, kLine); };
  // Hem height of the dress, and the base for the coat's. It lies just above the 0.45 at which
  // drawLegs starts the boots.
  const double knee = b.hY + (b.footY - b.hY) * 0.42;
  switch (o.garment) {
    case Garment::Dress:
      main(t.dress(knee, b.hh * 1.75, 26));
      drawPattern(s, b, o.pattern, o.accent, b.wY + 10, knee - 10);
      accent(Path().rect(-b.halfAt(b.wY) - 6, b.wY - 10, 2 * b.halfAt(b.wY) + 12, 18));
      break;
    case Garment::Gown:
      main(t.dress(b.footY + 8, b.hh * 2.3, 30, true));
      drawPattern(s, b, o.pattern, o.accent, b.hY, b.footY - 20);
      accent(Path().rect(-b.halfAt(b.wY) - 6, b.wY - 10, 2 * b.halfAt(b.wY) + 12, 18));
      break;
    case Garment::Robe:
      main(t.dress(b.footY + 8, b.hh * 1.45, 20));
      accent(Path()
                 .moveTo(-b.sh - 4, b.sY + 8)
                 .quadTo(0, b.sY + 90, b.sh + 4, b.sY + 8)
                 .quadTo(0, b.sY + 40, -b.sh - 4, b.sY + 8)
                 .close());
      accent(Path().rect(-b.halfAt(b.wY) - 6, b.wY - 10, 2 * b.halfAt(b.wY) + 12, 18));
      break;
    case Garment::TopSkirt:
      // The skirt goes first and the top over it: the top reaches 8 below the waist and the skirt
      // starts 4 above it, so no skin shows between. The pattern is on the skirt, hence in the
      // main colour.
      accent(t.skirt(b.wY - 4, b.hY + 52, b.hh * 1.5));
      drawPattern(s, b, o.pattern, o.main, b.wY + 12, b.hY + 40);
      main(t.bodice(b.wY + 8, 24));
      break;
    case Garment::TopTrousers:
    case Garment::Suit:
      accent(t.trousers(b.wY - 4, b.footY - 14));
      // A suit jacket runs nearly to the hips, other tops end just below the waist. The white
      // shirt front is painted over the finished jacket, so it must come after this call.
      main(t.bodice(o.garment == Garment::Suit ? b.hY - 4 : b.wY + 10, o.garment == Garment::Suit ? 60 : 24));
      if (o.garment == Garment::Suit)
        art::flat(s, Path().polygon({{-b.neckHalf - 6, b.sY - 4}, {b.neckHalf + 6, b.sY - 4}, {0, b.sY + 54}}), kWhite);
      else drawPattern(s, b, o.pattern, o.accent, b.sY + 20, b.wY);
      break;
    case Garment::Overalls:
      main(t.bodice(b.wY + 8, 20));
      accent(joined({t.trousers(b.wY - 4, b.footY - 14)}));
      // The bib ends 10 below the waist while the trousers begin 4 above it, so the two overlap by
      // 14 and look like one piece. The straps come last, starting inside the bib.
      accent(Path().rect(-b.wh * 0.6, b.sY + 40, b.wh * 1.2, b.wY - b.sY - 30));
      art::stroke(s,
                  Path()
                      .moveTo(-b.wh * 0.5, b.sY + 44)
                      .lineTo(-b.sh * 0.6, b.sY)
                      .moveTo(b.wh * 0.5, b.sY + 44)
                      .lineTo(b.sh * 0.6, b.sY),
                  o.accent, 10);
      break;
    case Garment::Swimsuit:
      main(Path()
               .moveTo(-b.sh * 0.55, b.sY + 30)
               .quadTo(0, b.sY + 50, b.sh * 0.55, b.sY + 30)
               .lineTo(b.halfAt(b.wY) + 4, b.wY)
               .lineTo(b.hh + 4, b.hY - 6)
               .quadTo(b.legX, b.hY + 10, 0, b.hY + 22)
               .quadTo(-b.legX, b.hY + 10, -b.hh - 4, b.hY - 6)
               .lineTo(-b.halfAt(b.wY) - 4, b.wY)
               .close());
      drawPattern(s, b, o.pattern, o.accent, b.sY + 40, b.hY);
      art::stroke(s,
                  Path()
                      .moveTo(-b.sh * 0.45, b.sY + 34)
                      .lineTo(-b.neckHalf, b.sY - 2)
                      .moveTo(b.sh * 0.45, b.sY + 34)
                      .lineTo(b.neckHalf, b.sY - 2),
                  o.main, 8);
      break;
    case Garment::Bikini:
    case Garment::MermaidTail: {
      // The tail takes the main colour, so the top worn with it switches to the accent; a bikini
      // has both parts in the main colour.
      const Argb top = o.garment == Garment::MermaidTail ? o.accent : o.main;
      if (o.garment == Garment::MermaidTail) {
        Path tail;
        tail.moveTo(-b.halfAt(b.wY) - 4, b.wY - 6).quadTo(-b.hh - 14, b.hY + 10, -b.hh * 0.55, b.footY - 60);
        tail.quadTo(-b.hh * 1.7, b.footY + 14, -b.hh * 1.5, b.footY + 24)
            .quadTo(-b.hh * 0.6, b.footY - 4, 0, b.footY - 26);
        tail.quadTo(b.hh * 0.6, b.footY - 4, b.hh * 1.5, b.footY + 24)
            .quadTo(b.hh * 1.7, b.footY + 14, b.hh * 0.55, b.footY - 60);
        tail.quadTo(b.hh + 14, b.hY + 10, b.halfAt(b.wY) + 4, b.wY - 6).close();
        main(tail);
        Path scales;
        for (int row = 0; row < 3; ++row) {
          // Each row is narrower than the one above, at 0.8, 0.64 and 0.48 of the hip half-width,
          // following the taper of the tail. Three arcs fill a row: for a half of 60 they end at
          // -20, 20 and 60.
          const double y = b.hY - 10 + row * 46, half = b.hh * (0.8 - row * 0.16);
          scales.moveTo(-half, y);
          for (int k = 0; k < 3; ++k)
            scales.quadTo(-half + half * (2 * k + 1) / 3, y + 18, -half + half * (2 * k + 2) / 3, y);
        }
        art::stroke(s, scales, withAlpha(lighter(o.main, 0.5), 0.8), 5);
        // This belt covers the tail's straight upper edge, so it has to follow the tail.
        accent(Path().rect(-b.halfAt(b.wY) - 6, b.wY - 12, 2 * b.halfAt(b.wY) + 12, 16));
      } else {
        main(Path()
                 .moveTo(-b.hh - 2, b.hY - 18)
                 .lineTo(b.hh + 2, b.hY - 18)
                 .quadTo(b.legX, b.hY + 6, 0, b.hY + 20)
                 .quadTo(-b.legX, b.hY + 6, -b.hh - 2, b.hY - 18)
                 .close());
      }
      const double cy = b.sY + 46, cr = b.sh * 0.34;
      art::shaded(s, joined({Path().ellipse(-cr - 2, cy, cr, cr * 0.78), Path().ellipse(cr + 2, cy, cr, cr * 0.78)}),
                  top, inkOf(top), kLine);
      break;
    }
    case Garment::Kimono:
      main(t.dress(b.footY + 6, b.hh * 1.3, 6));
      // The marks use a lighter main colour because the accent is already taken by the collar and
      // the sash.
      drawPattern(s, b, o.pattern, lighter(o.main, 0.55), b.hY, b.footY - 20);
      art::stroke(s, Path().moveTo(-b.neckHalf - 6, b.sY - 2).lineTo(b.wh * 0.6, b.wY - 8), o.accent, 12);
      // Drawn after the collar stroke, whose lower end lies under the sash.
      accent(Path().roundRect(-b.halfAt(b.wY) - 8, b.wY - 24, 2 * b.halfAt(b.wY) + 16, 40, 6));
      break;
    case Garment::Sari:
      main(t.dress(b.footY + 6, b.hh * 1.5, 24));
      art::stroke(s, Path().moveTo(-b.sh * 0.8, b.sY + 4).quadTo(0, b.wY - 10, b.hh + 4, b.hY + 30), o.accent, 30);
      art::stroke(s, Path().moveTo(-b.hh * 1.3, b.footY - 12).quadTo(0, b.footY + 6, b.hh * 1.3, b.footY - 12),
                  pal::kGold, 10);
      break;
    case Garment::Tutu:
      main(t.bodice(b.hY - 10, 20));
      // The short zigzag skirt stands out over the bodice, which runs on beneath it towards the
      // hips.
      accent(t.skirt(b.wY + 6, b.wY + 56, b.hh * 2.3, true));
      break;
    case Garment::Coat: {
      main(t.dress(knee + 10, b.hh * 1.35, 10));
      accent(Path().roundRect(-b.hh * 1.4, knee, b.hh * 2.8, 28, 14));
      accent(Path().roundRect(-b.neckHalf - 22, b.sY - 16, 2 * b.neckHalf + 44, 30, 15));
      Path buttons;
      for (int i = 0; i < 3; ++i) buttons.circle(0, b.sY + 50 + i * 40, 7);
      art::flat(s, buttons, darker(o.main, 0.35));
      break;
    }
    // Nothing to draw: for an animal the coat comes from drawAnimalBody, called before the
    // clothes.
    case Garment::Fur: break;
  }
}

// Reuses the bodice outline as a torso reaching just below the hips, with a lighter oval for the
// belly. Clothes are drawn afterwards, so a dressed animal wears them over its fur.
void drawAnimalBody(Shape& s, const MiniBody& b, Argb fur) {
  const Argb ink = art::skinInk(fur);
  const Tailor t{b, 0};
  art::shaded(s, t.bodice(b.hY + 10, 6), fur, ink, kLine);
  art::flat(s, Path().ellipse(0, (b.sY + b.hY) / 2 + 10, b.wh * 0.6, (b.hY - b.sY) * 0.36),
            withAlpha(lighter(fur, 0.55), 0.9));
}

// Gathers the parts of both eyes first and paints them together, then adds cheeks and mouth. Sizes
// follow the eye radius and the head's half-axes, so the face scales with the head.
void drawFace(Shape& s, const MiniBody& b, FaceStyle style) {
  const art::Anchors& r = b.r;
  const double er = r.eyeRadius;
  const bool girlish = r.kind == FigureKind::Girl || r.kind == FigureKind::KidGirl;
  const Argb eye = 0xFF3A2840;
  std::vector<Path> eyes, lights, lashes;
  for (const Point& e : {r.eyeLeft, r.eyeRight}) {
    // Points away from the middle of the head, so that one formula gives mirrored lashes and
    // highlights.
    const double side = e.x < b.hx ? -1 : 1;
    switch (style) {
      case FaceStyle::Closed:
        // A closed eye is a single downward arc. It leaves `eyes` empty, so the iris and highlight
        // step below is skipped.
        lashes.push_back(Path().moveTo(e.x - er, e.y).quadTo(e.x, e.y + er * 0.9, e.x + er, e.y));
        break;
      case FaceStyle::Classic:
        eyes.push_back(Path().ellipse(e.x, e.y, er * 0.95, er * 1.2));
        lights.push_back(Path().circle(e.x + er * 0.3, e.y - er * 0.45, er * 0.36));
        if (girlish)
          lashes.push_back(
              Path().moveTo(e.x + side * er * 0.7, e.y - er * 0.8).lineTo(e.x + side * er * 1.3, e.y - er * 1.25));
        break;
      case FaceStyle::Anime:
        eyes.push_back(Path().ellipse(e.x, e.y + er * 0.1, er * 1.2, er * 1.65));
        lights.push_back(Path().ellipse(e.x + side * -er * 0.35, e.y - er * 0.55, er * 0.45, er * 0.55));
        lights.push_back(Path().circle(e.x + side * er * 0.4, e.y + er * 0.7, er * 0.2));
        lashes.push_back(Path()
                             .moveTo(e.x - er * 1.35, e.y - er * 1.0)
                             .quadTo(e.x, e.y - er * 2.1, e.x + er * 1.35, e.y - er * 1.1)
                             .lineTo(e.x + side * er * 1.7, e.y - er * (side > 0 ? 1.5 : 1.4)));
        break;
    }
  }
  if (!eyes.empty()) {
    // Anime eyes pick their colour from the hair colour's value, so the same hair gives the same
    // eyes each time. A remainder of 3 picks index 7; the indices are the odd numbers from 1 to
    // 13.
    const Argb iris =
        style == FaceStyle::Anime ? art::cheerful(int(r.hairColour % 7) * 2 + 1) : art::mix(eye, 0xFF7A4E9E, 0.35);
    // The gradient spans the bounds of both eyes together, which keeps their shading level.
    const Rect box = art::boundsOf(eyes);
    art::painted(s, joined(eyes),
                 Paint::linear(0, box.y, 0, box.bottom(), {{0.0, eye}, {0.55, iris}, {1.0, lighter(iris, 0.35)}}));
    art::flat(s, joined(lights), kWhite);
  }
  if (!lashes.empty()) art::stroke(s, joined(lashes), eye, style == FaceStyle::Anime ? 7 : 5);
  // A turned face brings its cheeks round with it.
  const double turned = (r.eyeLeft.x + r.eyeRight.x) / 2 - b.hx,
               spread = b.hrx * (0.62 - std::abs(turned) / b.hrx * 0.35);
  art::flat(s,
            joined({Path().ellipse(b.hx + turned * 0.5 - spread, b.hy + b.hry * 0.44, b.hrx * 0.15, b.hry * 0.075),
                    Path().ellipse(b.hx + turned * 0.5 + spread, b.hy + b.hry * 0.44, b.hrx * 0.15, b.hry * 0.075)}),
            pal::kBlush);
  const Point m = r.mouth;
  // Kissing lips reach from the mouth to the front of a turned face, so they need a facing; closed
  // eyes seen from the front get a small oval mouth instead.
  if (style == FaceStyle::Closed && r.facing != 0) {
    // The lift and the 0.15 size are repeated at the end of makeMiniFigure, which reports where
    // the lips are. Change them together, or the reported place leaves the drawn lips.
    const double lift = b.hry * 0.04;
    art::drawKissingLips(s, {m.x, m.y + lift}, {r.lipsFront().x, m.y + lift}, b.hry * 0.15, 3);
  } else if (style == FaceStyle::Closed) {
    art::flat(s, Path().ellipse(m.x, m.y + 4, b.hrx * 0.09, b.hry * 0.06), 0xFFE0507A);
  } else {
    art::stroke(s, Path().moveTo(m.x - b.hrx * 0.16, m.y).quadTo(m.x, m.y + b.hry * 0.14, m.x + b.hrx * 0.16, m.y),
                0xFFC8436A, 6);
  }
}

}  // namespace

ContainerPtr makeHeadArt(art::FigureKind kind, int hairCut, int hairColour) {
  art::FigureParams params;
  params.kind = kind;
  params.height = art::kReferenceHeight;
  params.hair = art::hairColour(hairColour);
  const art::Anchors ref = art::figureAnchors(params);
  auto parts = Container::create();
  art::drawFigureParts(*parts, ref);
  auto head = Container::create();
  head->setName("head");
  // Takes just these three layers from the full set of parts, in back to front order; a name the
  // kind lacks is skipped.
  for (const char* name : {"head", "face", "hairbase"})
    if (DisplayPtr p = parts->childByName(name)) head->addChild(p);
  // Cuts count from 1, so 0 or less leaves only the base hair. Animals get no hair item.
  if (hairCut > 0 && !art::isAnimal(kind)) {
    art::ItemStyle style;
    // The shift is relative to the cut, with cut n counted as colour n - 1: cut 4 in colour 6
    // gives a shift of 3.
    style.colourShift = hairColour - (hairCut - 1);
    head->addChild(art::makeItem("hair", hairCut, ref, style));
  }
  return head;
}

// Returns a container whose origin is at the bottom of the figure, so a caller can place it on a
// ground line. `lips` may be null; otherwise it is filled for any face style, in the returned
// container's coordinates.
ContainerPtr makeMiniFigure(const MiniFigure& f, double height, MiniLips* lips) {
  art::FigureParams params;
  params.kind = f.kind;
  params.height = art::kReferenceHeight;
  params.skin = f.skin;
  params.hair = f.hairColour >= 0 ? art::hairColour(f.hairColour) : 0;
  params.facing = f.facing;
  art::Anchors ref = art::figureAnchors(params);
  const bool animal = art::isAnimal(f.kind);
  const MiniBody b = miniBody(ref, f.pose);

  auto figure = Container::create();
  figure->setName("figure");
  auto art = Container::create();
  art->setName("art");
  figure->addChild(art);

  auto behind = layer(*art, "behind");
  drawHatBehind(*behind, f.hat, b, f.hatColour);
  for (Extra e : f.extras) drawExtraBehind(*behind, e, b, f.extraColour);

  auto body = layer(*art, "body");
  const Argb skin = ref.skinColour;
  // These garments reach the feet, so bare legs under them would be wasted or show at the edges.
  // Only the mermaid tail drops the feet as well.
  const bool covered = f.outfit.garment == Garment::Gown || f.outfit.garment == Garment::MermaidTail ||
                       f.outfit.garment == Garment::Kimono || f.outfit.garment == Garment::Sari ||
                       f.outfit.garment == Garment::Robe;
  const Argb limbs = art::limbColour(ref);
  if (f.outfit.garment != Garment::MermaidTail) drawLegs(*body, b, f.outfit, limbs, covered);
  // The neck starts 30 above the chin and ends 10 below the shoulder line. The head and the
  // clothes are drawn later and hide both ends.
  art::shaded(*body, Path().rect(-b.neckHalf, b.chin - 30, 2 * b.neckHalf, b.sY - b.chin + 40), skin,
              art::skinInk(skin), kLine);
  if (animal) drawAnimalBody(*body, b, skin);
  drawClothes(*body, b, f.outfit);
  // Sleeves are dropped only for an animal in bare fur; a dressed animal keeps them.
  drawArms(*body, b, f.outfit, limbs, animal && f.outfit.garment == Garment::Fur);
  for (Extra e : f.extras) drawExtraOnBody(*body, e, b, f.extraColour);

  // The toolkit's head, face (for animals, whose muzzles it draws) and base hair, as on the stage.
  auto parts = Container::create();
  art::drawFigureParts(*parts, ref);
  for (const char* name : {"head", "face", "hairbase"}) {
    // People get the thumbnail's own face in place of the toolkit's. It is added at the same step
    // of the loop, so the base hair still falls over it.
    if (!animal && std::string(name) == "face") {
      auto face = layer(*art, "face");
      drawFace(*face, b, f.face);
      continue;
    }
    if (DisplayPtr p = parts->childByName(name)) art->addChild(p);
  }
  // These two hats go without the hair item; the base hair from the toolkit's parts remains.
  if (!animal && f.hat != Hat::Nemes && f.hat != Hat::Helmet) {
    art::ItemStyle style;
    style.colourShift = f.hairColour - (f.hairCut - 1);
    ClipPtr hair = art::makeItem("hair", f.hairCut, ref, style);
    hair->setName("hair");
    art->addChild(hair);
  }
  auto wear = layer(*art, "wear");
  for (Extra e : f.extras) drawExtraOnFace(*wear, e, b, f.extraColour);
  drawHat(*wear, f.hat, b, f.hatColour);
  auto held = layer(*art, "held");
  drawHeld(*held, f.held, b, f.heldHand, f.heldColour);

  // Empty layers would only cost a node each.
  for (const char* name : {"behind", "wear", "held"})
    if (auto s = art->child<Shape>(name); s && s->parts().empty()) art->removeChild(s.get());

  // Scales the span from top to bottom to `height` and moves the bottom to 0. With a top of -100,
  // a bottom of 900 and a height of 200, the scale is 0.2 and the shift -180, so the figure runs
  // from -200 to 0.
  const double k = height / (b.bottom() - b.top());
  art->setScale(k);
  art->setPosition(0, -b.bottom() * k);
  if (lips) {
    const double lift = b.hry * 0.04;
    // Applies the same scale and shift as the art container, since the lips are given outside it.
    // In the example above, a lifted mouth at 150 comes out at -150.
    const auto at = [&](Point q) { return Point{q.x * k, (q.y + lift - b.bottom()) * k}; };
    *lips = {at(ref.mouth), at(ref.lipsFront()), b.hry * 0.15 * k};
  }
  return figure;
}

}  // namespace frk::artgen
