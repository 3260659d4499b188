// Dresses a theme asks for by name: the kimono with its obi, the fairy's petal dress and the school
// uniform dress. A "dresst" or "dressb" list draws only the bodice or the skirt half.
#include <cmath>

#include "tools/artkit/item_cloth.h"
#include "tools/artkit/item_decor.h"

namespace frk::art {

namespace {

// Little blossoms scattered over a region, all in one part.
void blossoms(Pen& p, const std::vector<Point>& at, double size, Argb colour) {
  Path petalsPath;
  for (const Point& c : at)
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5 - M_PI / 2;
      petalsPath.circle(c.x + std::cos(a) * size * 0.5, c.y + std::sin(a) * size * 0.5, size * 0.36);
    }
  flat(*p.s, petalsPath, colour);
  Path middles;
  for (const Point& c : at) middles.circle(c.x, c.y, size * 0.22);
  flat(*p.s, middles, pal::kSunshine);
}

// A wide hanging sleeve along an arm: from the shoulder over the arm to the wrist, then down in a long
// swing below the forearm.
Path hangingSleeve(const Arm& a, double drop, double ease) {
  const double out = a.shoulder.x < 0 ? -1 : 1;
  const Point s = a.shoulder, w = a.wrist;
  Path p;
  p.moveTo(s.x - out * 18, s.y - 6);
  p.quadTo(s.x + out * (a.upper + ease), s.y - 4, a.elbow.x + out * (a.upper + ease), a.elbow.y);
  p.lineTo(w.x + out * (a.lower + ease + 10), w.y + 4);
  p.quadTo(w.x + out * (a.lower + ease + 14), w.y + drop * 0.7, w.x + out * 6, w.y + drop);
  p.quadTo(w.x - out * 40, w.y + drop + 8, w.x - out * 58, w.y + drop * 0.55);
  p.lineTo(a.elbow.x - out * 20, a.elbow.y + 10);
  p.quadTo(s.x - out * 6, s.y + 60, s.x - out * 18, s.y - 6);
  return p.close();
}

}  // namespace

void drawKimono(Pen& p) {
  const Anchors& r = p.r;
  const double hem = r.ankleY() + 8, waist = r.waistY;
  const Argb main = p.c.main, accent = p.c.accent ? p.c.accent : pal::kGold;
  const double drop = 90 + 50 * (p.cut % 2);
  if (p.wantsTop()) {
    std::vector<Path> body;
    for (const Arm* a : {&r.armLeft, &r.armRight}) body.push_back(hangingSleeve(*a, drop, 10));
    body.push_back(bodice(r, {p.wantsSkirt() ? hem : waist + 40, 0, 12, 24, Neck::Vee, 50, Hem::Straight}));
    p.merged(body, main);
  } else {
    p.body(skirt(r, waist - 6, hem, clothHalf(r, r.hipY, 12) + 24, Hem::Straight, 10), main);
  }
  // The robe wraps left over right: the front edge runs from the collar down to the hem off centre.
  if (p.wantsSkirt()) {
    Path edge;
    edge.moveTo(0, waist + 40).quadTo(14, (waist + hem) / 2, 26, hem - 4);
    p.line_(edge, withAlpha(p.c.ink, 0.6), 4);
    Path lining;
    lining.moveTo(26, hem - 4).lineTo(clothHalf(r, r.hipY, 12) + 20, hem - 4);
    p.line_(lining, lighter(accent, 0.2), 10);
  }
  // The patterns: blossoms, waves, dots or stripes, on the skirt and the sleeves.
  const Argb mark = lighter(main, 0.55);
  std::vector<Point> spots;
  if (p.wantsSkirt())
    for (int i = 0; i < 7; ++i) {
      const double t = (i + 0.5) / 7;
      spots.push_back({(i % 2 ? 1.0 : -1.0) * (16 + 30 * ((i * 37) % 3)), waist + 70 + t * (hem - waist - 110)});
    }
  if (p.wantsTop())
    for (const Arm* a : {&r.armLeft, &r.armRight}) spots.push_back({a->wrist.x, a->wrist.y + drop * 0.55});
  {
    switch (p.cut % 4) {
      case 0: blossoms(p, spots, 30, mark); break;
      case 1: {
        Path waves;
        for (const Point& c : spots) {
          arcTo(waves, c.x, c.y + 8, 20, 16, M_PI, 2 * M_PI, false);
          arcTo(waves, c.x, c.y + 8, 11, 9, M_PI, 2 * M_PI, false);
        }
        p.line_(waves, mark, 4);
        break;
      }
      case 2: {
        Path dots;
        for (const Point& c : spots)
          for (int k = 0; k < 3; ++k) dots.circle(c.x + (k - 1) * 14, c.y + (k % 2) * 12, 5);
        flat(*p.s, dots, mark);
        break;
      }
      default: {
        Path cranes;
        for (const Point& c : spots) {
          cranes.moveTo(c.x - 18, c.y).lineTo(c.x, c.y - 10).lineTo(c.x + 18, c.y).lineTo(c.x, c.y + 4).close();
        }
        flat(*p.s, cranes, mark);
        break;
      }
    }
  }
  if (!p.wantsTop()) return;
  // The collar: the white under-collar and the robe's own band crossing at the chest.
  for (double side : {-1.0, 1.0}) {
    Path band;
    band.moveTo(side * (r.neckHalf + 4), r.shoulderY - 10);
    band.lineTo(side * (r.neckHalf + 24), r.shoulderY - 2);
    band.lineTo(-side * 6, waist - 30);
    band.lineTo(-side * 22, waist - 38);
    band.close();
    p.trim(band, side < 0 ? pal::kWhite : lighter(accent, 0.1));
  }
  // The obi: a wide sash with a cord across it and a bow at the side.
  const double o0 = waist - 44, o1 = waist + 36;
  p.trim(bandAcross(r, o0, o1, 13), accent);
  Path lines;
  lines.moveTo(-clothHalf(r, o0 + 12, 13), o0 + 12).lineTo(clothHalf(r, o0 + 12, 13), o0 + 12);
  lines.moveTo(-clothHalf(r, o1 - 12, 13), o1 - 12).lineTo(clothHalf(r, o1 - 12, 13), o1 - 12);
  p.line_(lines, darker(accent, 0.25), 3);
  Path cord;
  cord.moveTo(-clothHalf(r, waist - 4, 14), waist - 4).lineTo(clothHalf(r, waist - 4, 14), waist - 4);
  p.line_(cord, p.cut % 2 ? pal::kWhite : main, 7);
  bowAt(p, {clothHalf(r, waist, 10) - 8, waist - 4}, 22, p.cut % 2 ? pal::kWhite : lighter(main, 0.2));
}

void drawPetalDress(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY;
  static const double kLength[] = {0.55, 0.35, 0.8, 0.45};
  const double knee = r.kneeY();
  const double hem = waist + (knee + 60 - waist) * kLength[p.cut % 4] + 80;
  const Argb main = p.c.main, light = lighter(main, 0.35);
  if (p.wantsSkirt()) {
    // Petals fanning out from the waist over a bell underskirt, the back row lighter and wider; each
    // row one silhouette, so the petals of a row show as one cut of cloth.
    const int n = 7;
    p.body(skirt(r, waist - 4, hem - 40, r.hipHalf + (hem - waist) * 0.32, Hem::Zigzag), darker(main, 0.08));
    for (int row = 0; row < 2; ++row) {
      std::vector<Path> rowPetals;
      const double len = hem - waist + (row == 0 ? 20 : -10), spread = row == 0 ? 1.25 : 1.0;
      for (int i = 0; i < n - row; ++i) {
        const double t = (i + 0.5) / (n - row) * 2 - 1;
        const double ang = M_PI / 2 + t * 0.62 * spread;
        const Point base{t * clothHalf(r, waist + 10, 6) * 0.9, waist + 6};
        const Point tip{base.x + std::cos(ang) * len, base.y + std::sin(ang) * len};
        const Point nrm{-std::sin(ang), std::cos(ang)};
        const double w = (p.cut % 2 ? 30 : 38) * (row == 0 ? 1.15 : 1);
        Path petal;
        petal.moveTo(base.x, base.y);
        petal.cubicTo(base.x + nrm.x * w + std::cos(ang) * len * 0.3, base.y + nrm.y * w + std::sin(ang) * len * 0.3,
                      tip.x + nrm.x * w * 0.6, tip.y + nrm.y * w * 0.6, tip.x, tip.y);
        petal.cubicTo(tip.x - nrm.x * w * 0.6, tip.y - nrm.y * w * 0.6, base.x - nrm.x * w + std::cos(ang) * len * 0.3,
                      base.y - nrm.y * w + std::sin(ang) * len * 0.3, base.x, base.y);
        rowPetals.push_back(petal.close());
      }
      p.merged(rowPetals, row == 0 ? light : main);
    }
    // The veins of the front petals.
    Path veins;
    for (int i = 0; i < n - 1; ++i) {
      const double t = (i + 0.5) / (n - 1) * 2 - 1;
      const double ang = M_PI / 2 + t * 0.62;
      const Point base{t * clothHalf(r, waist + 10, 6) * 0.9, waist + 12};
      veins.moveTo(base.x, base.y)
          .lineTo(base.x + std::cos(ang) * (hem - waist) * 0.6, base.y + std::sin(ang) * (hem - waist) * 0.6);
    }
    p.seam(veins, 2.5);
  }
  if (p.wantsTop()) {
    p.body(bodice(r, {waist + 16, r.chestY - 30, 6, 0, Neck::Sweetheart}), main);
    // Leaf straps over the shoulders and a flower at the heart.
    for (double side : {-1.0, 1.0}) p.body(teardrop(side * 34, r.chestY - 28, 12, 60, -M_PI / 2 + side * 0.35), light);
    flowerAt(p, {0, r.chestY - 12}, 34, p.c.accent, pal::kSunshine);
  }
  // Sparkles of fairy dust on the petals.
  if (!p.wantsSkirt()) return;
  std::vector<Path> dust;
  for (int i = 0; i < 6; ++i) {
    const double t = (i + 0.5) / 6;
    dust.push_back(star((t * 2 - 1) * 70, waist + 60 + std::fmod(i * 0.37, 1.0) * (hem - waist - 80), 9, 4, 4));
  }
  p.plain(joined(dust), withAlpha(pal::kWhite, 0.85));
}

void drawSchoolDress(Pen& p) {
  const Anchors& r = p.r;
  const double waist = r.waistY, hem = r.kneeY() - 6;
  const Argb main = p.c.main;
  const bool sleeves = p.cut % 2 == 0;
  if (p.wantsSkirt()) {
    const double half = r.hipHalf + 56;
    p.body(skirt(r, waist - 4, hem, half, Hem::Straight), main);
    Path pleats;
    for (int i = 1; i < 7; ++i) {
      const double t = double(i) / 7 * 2 - 1;
      pleats.moveTo(t * clothHalf(r, waist, 6) * 0.9, waist + 14).lineTo(t * half * 0.94, hem - 4);
    }
    p.seam(pleats, 3);
  }
  if (p.wantsTop()) {
    std::vector<Path> top = {bodice(r, {waist + 6, 0, 8, 0, Neck::Vee, 22})};
    for (const Arm* a : {&r.armLeft, &r.armRight}) {
      auto sl = sleeve(*a, sleeves ? 0.3 : 0.97, 6);
      top.insert(top.begin(), sl.begin(), sl.end());
    }
    p.merged(top, p.cut % 4 >= 2 ? pal::kWhite : main);
    // The sailor collar: a square white flap over the shoulders with a stripe, and a neckerchief.
    Path collar;
    collar.moveTo(-r.neckHalf - 8, r.shoulderY - 6).lineTo(-r.shoulderHalf - 6, r.shoulderY + 14);
    collar.lineTo(-r.shoulderHalf + 2, r.shoulderY + 58).lineTo(0, r.shoulderY + 56 + 22 * 2.2);
    collar.lineTo(r.shoulderHalf - 2, r.shoulderY + 58).lineTo(r.shoulderHalf + 6, r.shoulderY + 14);
    collar.lineTo(r.neckHalf + 8, r.shoulderY - 6).lineTo(0, r.shoulderY + 22 * 2.2).close();
    p.trim(collar, p.cut % 4 >= 2 ? main : pal::kWhite);
    Path stripe;
    stripe.moveTo(-r.shoulderHalf + 4, r.shoulderY + 48)
        .lineTo(0, r.shoulderY + 44 + 22 * 2.2)
        .lineTo(r.shoulderHalf - 4, r.shoulderY + 48);
    p.line_(stripe, p.cut % 4 >= 2 ? pal::kWhite : main, 4);
    bowAt(p, {0, r.shoulderY + 22 * 2.2 + 6}, 26, p.c.accent ? p.c.accent : pal::kRed);
  }
}

}  // namespace frk::art
