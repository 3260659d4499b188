#include "tools/artgen/shell_thumbnails.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_thumb_look.h"
#include "tools/artkit/figure_parts.h"
#include "tools/artkit/lean.h"

namespace frk::artgen {

namespace {

constexpr double S = kThumbSize, R = kThumbRadius;

// Each cast wears its own rim, so the grid reads in families at a glance.
Argb rimColour(Cast f) {
  switch (f) {
    case Cast::BestFriends: return pal::kPink;
    case Cast::Couple: return pal::kCoral;
    case Cast::KissingCouple: return pal::kMagenta;
    case Cast::Anime: return pal::kLavender;
    case Cast::Girl: return pal::kTeal;
    case Cast::Princess: return pal::kGold;
    case Cast::Kid: return pal::kSky;
    case Cast::Animal: return pal::kLime;
    case Cast::Pet: return pal::kPeach;
  }
  return pal::kPink;
}

// Places a figure standing at (x, ground) and shrinks it until it fits inside the card's margins.
void stand(Container& card, const ContainerPtr& figure, double x, double ground, double margin) {
  const auto b = figure->boundsIn(figure.get());
  double k = 1;
  if (b && b->h > 0) {
    const double up = -b->y, room = ground - margin;
    if (up > room) k = std::min(k, room / up);
    const double left = -b->x, right = b->right();
    if (left > x - margin) k = std::min(k, (x - margin) / left);
    if (right > S - margin - x) k = std::min(k, (S - margin - x) / right);
  }
  figure->setScale(k);
  // Long hems and feet reach a little below the soles; they stay on the card too.
  const double below = b ? std::max(0.0, b->bottom()) * k : 0;
  figure->setPosition(x, std::min(ground, S - 7 - below));
  card.addChild(figure);
}

ShapePtr rim(Cast cast) {
  auto s = Shape::create();
  s->setName("rim");
  const Argb c = rimColour(cast);
  // A soft gloss over the top of the picture, then the frame.
  art::painted(*s, cardBand(S, R, 0, S * 0.32),
               vgrad(0, S * 0.32, withAlpha(0xFFFFFFFF, 0.28), withAlpha(0xFFFFFFFF, 0)));
  Path frame;
  frame.roundRect(5, 5, S - 10, S - 10, R - 5);
  art::stroke(*s, frame, c, 10);
  Path inner;
  inner.roundRect(11, 11, S - 22, S - 22, R - 11);
  art::stroke(*s, inner, withAlpha(0xFFFFFFFF, 0.7), 2.5);
  Path outer;
  outer.roundRect(0.75, 0.75, S - 1.5, S - 1.5, R - 0.75);
  art::stroke(*s, outer, darker(c, 0.35), 1.5);
  return s;
}

}  // namespace

ClipPtr makeThemeThumbnail(std::string_view themeId, int index) {
  const ThumbLook look = thumbLook(themeId, index);
  auto card = Clip::create(1);
  card->setName(names::thumbnail(themeId));

  auto scene = Shape::create();
  scene->setName("scene");
  drawSetting(*scene, look.setting, look.variant, S, S, R);
  card->addChild(scene);

  const double ground = S * settingGround(look.setting);
  const double margin = 14;
  if (look.figures.size() == 1) {
    stand(*card, makeMiniFigure(look.figures[0], 250), S * 0.47, ground, margin);
  } else if (look.figures.size() >= 2) {
    const double spread = look.leanIn ? 0.15 : 0.2;
    auto kiss = Shape::create();
    kiss->setName("kiss");
    for (int i = 0; i < 2; ++i) {
      MiniLips lips;
      auto f = makeMiniFigure(look.figures[std::size_t(i)], 218, &lips);
      f->setName(i == 0 ? "figureleft" : "figureright");
      stand(*card, f, S * (0.5 + (i == 0 ? -spread : spread)), ground, margin);
      if (!look.leanIn) continue;
      // Leaning in about the soles until the lips meet in the middle; the lips are drawn again over
      // the hair between the heads.
      const double rad = (i == 0 ? 7 : -7) * M_PI / 180, k = f->scaleX();
      const auto leaned = [&](Point q) {
        return Point{q.x * k * std::cos(rad) - q.y * k * std::sin(rad),
                     q.x * k * std::sin(rad) + q.y * k * std::cos(rad)};
      };
      f->setX(S * 0.5 - leaned(lips.front).x);
      art::leanDrawing(*f, i == 0 ? 7 : -7, {f->x(), f->y()});
      const Point at{f->x(), f->y()}, c = leaned(lips.centre), t = leaned(lips.front);
      art::drawKissingLips(*kiss, {at.x + c.x, at.y + c.y}, {at.x + t.x, at.y + t.y}, lips.height * k, 3 * k);
    }
    if (!kiss->parts().empty()) card->addChild(kiss);
  }

  // The theme's emblem sits on a round badge, so it reads as a sticker whatever the scenery behind it.
  auto motif = Shape::create();
  motif->setName("motif");
  auto badge = [&](Motif m, double x, double y, double r) {
    if (m == Motif::None) return;
    Path disc;
    disc.circle(x, y, r);
    art::flat(*motif, disc, withAlpha(0xFFFFFFFF, 0.88), rimColour(look.cast), 3);
    drawMotif(*motif, m, x, y, r * 1.45);
  };
  if (look.figures.size() >= 2 && look.leanIn) {
    drawMotif(*motif, Motif::Heart, S * 0.5, S * 0.12, 44);
    badge(look.motif, S - 50, S * 0.165, 27);
  } else if (look.figures.size() >= 2) {
    badge(look.motif, S * 0.5, S * 0.135, 27);
  } else {
    badge(look.motif, S - 52, S * 0.17, 30);
  }
  if (!motif->parts().empty()) card->addChild(motif);
  card->addChild(rim(look.cast));
  return card;
}

}  // namespace frk::artgen
