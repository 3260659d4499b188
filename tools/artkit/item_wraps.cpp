// Wraps round the neck and shoulders (fur stoles, scarves) and skin: the whole body in another tone.
#include <cmath>

#include "tools/artkit/figure_parts.h"
#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

void drawFur(Pen& p) {
  const Anchors& r = p.r;
  static const Argb kFurs[] = {pal::kWhite, 0xFFFFC6DD, 0xFFE8B46A, 0xFFD9C6F0};
  const Argb fur = mix(kFurs[p.cut % 4], p.c.main, 0.25);
  // Puffs along the shoulders and down the front on both sides.
  std::vector<Path> puffs;
  const double y0 = r.shoulderY + 4;
  for (double side : {-1.0, 1.0}) {
    std::vector<Point> path = {{side * (r.shoulderHalf + 14), y0 + 16},
                               {side * (r.shoulderHalf * 0.7), y0 - 8},
                               {side * (r.neckHalf + 14), y0 - 2},
                               {side * (r.neckHalf + 22), r.chestY},
                               {side * (r.neckHalf + 28), r.chestY + 60}};
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
      for (double t = 0; t < 1; t += 0.5) {
        const Point q = lerp(path[i], path[i + 1], t);
        Path puff;
        puff.circle(q.x, q.y, 26);
        puffs.push_back(puff);
      }
  }
  p.merged(puffs, fur);
  if (p.cut == 2)  // leopard spots
    for (const Path& pf : puffs) {
      const Rect b = pf.bounds().value_or(Rect{});
      Path spot;
      spot.ellipse(b.x + b.w * 0.55, b.y + b.h * 0.45, 5, 4);
      p.plain(spot, 0xFF6A4A2A);
    }
  if (p.cut == 3) p.gem(0, r.chestY - 6, 12, p.c.accent);
}

void drawScarf(Pen& p) {
  const Anchors& r = p.r;
  const double y = r.shoulderY - 14;
  const double w = r.neckHalf + 26;
  if (p.cut == 3) {
    // A neckerchief: a triangle tied at the front.
    Path t;
    t.moveTo(-w - 10, y).quadTo(0, y + 14, w + 10, y).lineTo(0, y + 90);
    p.body(t.close());
    for (int k = 0; k < 3; ++k) {
      Path d;
      d.circle(-14 + k * 14, y + 30 + (k % 2) * 16, 5);
      p.plain(d, pal::kWhite);
    }
    return;
  }
  Path wrap;
  wrap.roundRect(-w, y - 8, 2 * w, 44, 20);
  // The hanging end on one side, lengths varying.
  const double len = p.cut == 4 ? 120 : 220;
  Path end;
  end.roundRect(w * 0.15, y + 10, 38, len, 12);
  const std::vector<Path> parts = {end, wrap};
  p.merged(parts);
  switch (p.cut) {
    case 0:  // stripes
      for (double yy = y + 40; yy < y + len; yy += 36) {
        Path st;
        st.rect(w * 0.15 + 2, yy, 34, 14);
        p.plain(st, p.c.accent);
      }
      for (double xx = -w + 10; xx < w - 10; xx += 30) {
        Path st;
        st.rect(xx, y - 4, 12, 36);
        p.plain(st, p.c.accent);
      }
      break;
    case 1:  // fringe at the end
      for (int k = 0; k < 5; ++k) {
        Path f;
        f.moveTo(w * 0.15 + 4 + k * 7.5, y + 10 + len).lineTo(w * 0.15 + 4 + k * 7.5, y + 30 + len);
        p.line_(f, p.c.main, 4);
      }
      break;
    case 2:  // hearts
      for (double yy = y + 50; yy < y + len; yy += 50) drawMotif(p, Motif::Heart, {w * 0.15 + 19, yy}, 22, p.c.accent);
      break;
    default:  // a chunky knit
      for (double yy = y + 20; yy < y + len; yy += 18) {
        Path v;
        v.moveTo(w * 0.15 + 6, yy).lineTo(w * 0.15 + 19, yy + 10).lineTo(w * 0.15 + 32, yy);
        p.seam(v, 3);
      }
      break;
  }
}

void drawSkin(Pen& p) {
  // The whole body again in another tone (another fur for animals), face and all.
  Anchors toned = p.r;
  toned.skinColour = isAnimal(p.r.kind) ? mix(cheerful(p.index * 5), pal::kWhite, 0.35) : skinTone(p.index - 1);
  drawFigureParts(p.clip, toned);
}

}  // namespace frk::art
