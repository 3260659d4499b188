#include "tools/artgen/shell_overlays.h"

#include <cmath>
#include <string>

#include "platform/display/shape.h"
#include "tools/artgen/shell_art_kit.h"
#include "tools/artgen/shell_layout.h"
#include "tools/artgen/shell_promo_icons.h"
#include "tools/artgen/shell_thumb_figure.h"
#include "tools/artgen/shell_thumb_motif.h"
#include "tools/artkit/button.h"
#include "tools/artkit/icon.h"
#include "tools/artkit/panel.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/text.h"

namespace frk::artgen {

namespace {

// Hearts and twinkles scattered over w x h, kept clear of the edges.
ShapePtr sprinkles(double w, double h, int count, Argb hearts, Argb twinkles) {
  auto s = shape("sprinkles");
  std::vector<Path> hs, ts;
  for (int i = 0; i < count; ++i) {
    const double x = 40 + std::fmod(i * 263.7, w - 80), y = 40 + std::fmod(i * 157.3, h - 80);
    if (i % 2) hs.push_back(art::heart(x, y, 26 + (i % 3) * 10));
    else ts.push_back(sparklePath(x, y, 14 + (i % 4) * 5));
  }
  art::flat(*s, joined(hs), hearts);
  art::flat(*s, joined(ts), twinkles);
  return s;
}

// A title in the art's font with a soft drop shadow under it (two fields: "<name>Shadow" and `name`).
void addTitle(Container& into, const std::string& name, const std::string& text, double size, Argb colour, Argb shadow,
              double x, double y, double width, TextAlign align = TextAlign::Center) {
  auto back = art::makeText(name + "Shadow", text, size, shadow, width, align, true, true);
  back->setPosition(x + size * 0.04, y + size * 0.06);
  into.addChild(back);
  auto front = art::makeText(name, text, size, colour, width, align, true, true);
  front->setPosition(x, y);
  into.addChild(front);
}

}  // namespace

ClipPtr makeBackgroundCover() {
  constexpr double W = 1080, H = 1920;
  auto cover = Clip::create(1);
  cover->setName(names::kBackgroundCover);
  auto sky = shape("sky");
  art::painted(*sky, Path().rect(0, 0, W, H), vgrad3(0, H, 0xFF9C8CF0, 0xFFC8A8F8, 0xFFFFC7E0));
  cover->addChild(sky);
  cover->addChild(sprinkles(W, H, 26, withAlpha(kWhite, 0.18), withAlpha(0xFFFFF4B0, 0.55)));

  auto moon = shape("moon");
  Path crescent;
  art::arcTo(crescent, 760, 420, 110, 110, -M_PI * 0.4, M_PI * 1.4, false);
  art::arcTo(crescent, 800, 390, 92, 92, M_PI * 1.3, -M_PI * 0.3, true);
  art::flat(*moon, crescent.close(), 0xFFFFF0A0, 0xFFE8C060, 5);
  art::flat(*moon, joined({sparklePath(300, 360, 40), sparklePath(420, 520, 24), sparklePath(880, 620, 30)}),
            0xFFFFF8D0);
  cover->addChild(moon);

  addTitle(*cover, "title", "Frockora", 190, kWhite, withAlpha(0xFF5A2A7A, 0.55), 40, 720, W - 80);

  // A big pause sign: the game waits for the player to come back.
  auto pause = shape("pause");
  Path disc;
  disc.circle(W / 2, 1180, 150);
  art::painted(*pause, disc, art::glow(0xFFFF8FC8, W / 2 - 40, 1140, 150));
  art::stroke(*pause, Path().circle(W / 2, 1180, 150), kWhite, 12);
  art::drawIcon(*pause, art::IconKind::Pause, {W / 2 - 80, 1100, 160, 160}, kWhite, withAlpha(0xFFB0306A, 0.8));
  cover->addChild(pause);
  cover->setVisible(false);
  return cover;
}

ClipPtr makePromoBanner(Banner which) {
  constexpr double W = 918, H = 230;
  const bool makeup = which == Banner::Makeup;
  auto banner = Clip::create(1);
  banner->setName(makeup ? names::kMakeupBanner : names::kContestBanner);
  const Argb top = makeup ? 0xFFFF8FC0 : 0xFF9C7AF0, bottom = makeup ? 0xFFE0407E : 0xFF5A3AC0;

  auto face = shape("face");
  Path body;
  body.roundRect(0, 0, W, H, 56);
  art::painted(*face, body, vgrad(0, H, top, bottom));
  art::painted(*face,
               cardRegion(
                   W, 56, [](double) { return 0.0; }, [](double) { return H * 0.45; }),
               vgrad(0, H * 0.45, withAlpha(kWhite, 0.35), withAlpha(kWhite, 0.0)));
  art::stroke(*face, Path().roundRect(7, 7, W - 14, H - 14, 50), withAlpha(kWhite, 0.8), 6);
  art::flat(*face, joined({sparklePath(700, 40, 16), sparklePath(660, 190, 11), sparklePath(240, 204, 9)}),
            withAlpha(0xFFFFF4B0, 0.9));
  banner->addChild(face);

  auto icon = makePromoIcon(makeup ? "makeup-artist" : "fashion-runway", 178);
  icon->setPosition(26, 26);
  banner->addChild(icon);

  auto title =
      art::makeText("title", makeup ? "Makeup Artist" : "Fashion Runway", 56, kWhite, 470, TextAlign::Left, true, true);
  title->setPosition(226, 30);
  banner->addChild(title);
  art::ButtonColours pill;
  pill.fill = makeup ? pal::kSunshine : pal::kMint;
  pill.border = darker(pill.fill, 0.3);
  pill.ink = makeup ? 0xFF8A3A10 : 0xFF0E5A40;
  auto cta =
      art::makeTextButton("cta", makeup ? "Play now!" : "Join the contest!", makeup ? 300 : 400, 84, pill, "label");
  cta->setPosition(228, 118);
  banner->addChild(cta);

  // A star of the app on the right: a made-up girl with her brush, or a model in her gown.
  MiniFigure f;
  f.hairCut = makeup ? 7 : 2;
  f.hairColour = makeup ? 3 : 0;
  f.skin = art::skinTone(makeup ? 1 : 3);
  if (makeup) {
    f.outfit = {Garment::Dress, 0xFFFFF0F6, 0xFFFF6FA8, Pattern::Hearts, Sleeves::Puff, 0, false};
    f.hat = Hat::Bow;
    f.held = Held::Brush;
    f.heldColour = 0xFFFF4A8A;
  } else {
    f.outfit = {Garment::Gown, 0xFFFF5AA0, pal::kGold, Pattern::Stars, Sleeves::None, 0, false};
    f.hat = Hat::Tiara;
    f.extras = {Extra::Necklace};
  }
  f.pose = Pose::Hold;
  auto stage = shape("spot");
  art::painted(*stage, Path().circle(800, 118, 100),
               Paint::radial(800, 118, 100, {{0.0, withAlpha(kWhite, 0.6)}, {1.0, withAlpha(kWhite, 0)}}));
  drawMotif(*stage, makeup ? Motif::Lipstick : Motif::Star, 880, 60, 56);
  banner->addChild(stage);
  auto figure = makeMiniFigure(f, 196);
  figure->setPosition(800, H - 12);
  banner->addChild(figure);

  // Room above and below the drawn banner, counted in its height but never drawn: the two-line theme
  // names of the row above keep clear of it, and the row below starts a gap lower.
  shiftChildren(*banner, 0, kPromoBannerRoom);
  auto room = shape("room");
  room->fill(0xFFFFFFFF).rect(0, 0, W, H + 2 * kPromoBannerRoom);
  room->setVisible(false);
  banner->addChildAt(room, 0);
  // The shell places the banner by the middle of its top edge.
  shiftChildren(*banner, -W / 2, 0);
  return banner;
}

ClipPtr makeSpacer() {
  auto spacer = Clip::create(1);
  spacer->setName(names::kEmptySpace);
  // Narrow, so that it never widens the grid's content on a screen narrower than the art.
  auto s = shape("space");
  s->fill(0xFFFFFFFF).rect(0, 0, 10, 10);
  spacer->addChild(s);
  return spacer;
}

ClipPtr makeProgressBar() {
  constexpr double W = 1080, H = 120, barX = 30, barY = 70, barW = 1020, barH = 32;
  auto bar = Clip::create(1);
  bar->setName(names::kProgressBar);
  auto back = shape("back");
  art::painted(*back, Path().rect(0, 0, W, H), vgrad(0, H, withAlpha(0xFF3A1A5A, 0.92), withAlpha(0xFF5A2A7A, 0.92)));
  art::flat(*back, Path().roundRect(barX, barY, barW, barH, barH / 2), withAlpha(0xFF000000, 0.35));
  bar->addChild(back);

  auto caption = Clip::create(1);
  caption->setName(names::kDownloadTxt);
  caption->addChild(art::makeText(names::kTextIn, "Downloading...", 34, kWhite, 700, TextAlign::Left, false, true));
  caption->setPosition(barX, 14);
  bar->addChild(caption);

  auto percent = art::makeText(names::kPercentText, "0%", 34, kWhite, 200, TextAlign::Right, false, true);
  percent->setPosition(W - barX - 200, 14);
  bar->addChild(percent);

  // The fill grows from its left edge, so the shell can stretch it by its horizontal scale.
  auto fill = Clip::create(1);
  fill->setName(names::kBarFill);
  auto fs = shape("fill");
  art::painted(*fs, Path().roundRect(0, 0, barW, barH, barH / 2),
               Paint::linear(0, 0, barW, 0, {{0.0, 0xFFFF6FA8}, {0.5, 0xFFFFC93C}, {1.0, 0xFF3FD6A0}}));
  art::painted(*fs, Path().roundRect(8, 4, barW - 16, barH * 0.36, barH * 0.18), Paint::solid(withAlpha(kWhite, 0.45)));
  fill->addChild(fs);
  fill->setPosition(barX, barY);
  bar->addChild(fill);

  auto holder = Clip::create(1);
  holder->setName(names::kBarFrame);
  auto hs = shape("frame");
  art::stroke(*hs, Path().roundRect(0, 0, barW, barH, barH / 2), kWhite, 5);
  holder->addChild(hs);
  holder->setPosition(barX, barY);
  bar->addChild(holder);
  bar->setVisible(false);
  return bar;
}

ClipPtr makeDownloadAlert() {
  constexpr double W = 760, H = 460;
  auto box = art::makePanel(names::kDownloadAlert, W, H, pal::kCream, pal::kPink, 44);
  auto badge = shape("badge");
  art::painted(*badge, Path().circle(W / 2, 4, 62), art::glow(pal::kSky, W / 2 - 16, -10, 62));
  art::stroke(*badge, Path().circle(W / 2, 4, 62), kWhite, 8);
  art::drawIcon(*badge, art::IconKind::Download, {W / 2 - 36, -32, 72, 72}, kWhite, withAlpha(0xFF2A5A9A, 0.8));
  box->addChild(badge);
  auto question =
      wrappedText(names::kDownloadTxt, "Do you want to continue downloading?", 42, pal::kInk, W - 100, 3, true);
  question->setPosition(50, 90);
  box->addChild(question);
  ButtonPair pair{names::kAlertNoLabel, names::kAlertYesLabel, {}, {}, 260, 112, 90, 160};
  pair.no.fill = pal::kCoral;
  pair.yes.fill = pal::kMint;
  addNoYesButtons(*box, W, H, pair);
  box->setPosition((1080 - W) / 2, (1920 - H) / 2);
  box->setVisible(false);
  return box;
}

ClipPtr makeLoadingIndicator() {
  constexpr int kDots = 12, kFrames = 70;
  constexpr double kRing = 76;
  auto busy = Clip::create(1);
  busy->setName(names::kLoadingImg);
  busy->setClassName(names::kBusyIndicatorClass);
  auto disc = shape("disc");
  art::flat(*disc, Path().circle(0, 0, 110), withAlpha(kWhite, 0.88), withAlpha(0xFFB59CFF, 0.9), 6);
  busy->addChild(disc);
  for (int n = 1; n <= kDots; ++n) {
    // a1 at the top, then clockwise.
    const double a = -M_PI / 2 + (n - 1) * 2 * M_PI / kDots;
    auto part = Clip::create(kFrames);
    part->setName(names::busyPart(n));
    auto dot = shape("dot");
    const Argb c = art::hsl(320 - n * 18, 0.75, 0.62);
    art::flat(*dot, Path().circle(0, 0, 15), c, darker(c, 0.25), 2);
    part->addChild(dot);
    part->setPosition(kRing * std::cos(a), kRing * std::sin(a));
    Keyframe bright{1, {}, true};
    bright.state.alpha = 1.0;
    bright.state.scaleX = bright.state.scaleY = 1.0;
    Keyframe faded{kFrames, {}, false};
    faded.state.alpha = 0.2;
    faded.state.scaleX = faded.state.scaleY = 0.6;
    part->setKeyframes("dot", {bright, faded});
    busy->addChild(part);
  }
  busy->setVisible(false);
  return busy;
}

}  // namespace frk::artgen
