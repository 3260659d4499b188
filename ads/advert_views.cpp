/*
 * Draws adverts as trees of shapes and text fields, with no behaviour of their own: the caller
 * puts the nodes on a stage and reacts to the buttons. Both the strip and the full-screen view
 * take their scale from the screen's width and add children from back to front, so the order of
 * the addChild calls decides what covers what.
 */
#include "ads/advert_views.h"

#include <algorithm>

#include "platform/display/shape.h"

namespace frk::ads {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// Colours are alpha, red, green, blue from the top byte down. This yellow also colours the status
// line.
constexpr std::uint32_t kBadge = 0xFFFFC107;

// Makes one centred line in a box `boxW` wide and one and a half times the font size high, so size
// 10 gives a height of 15. The caller positions it and adds it to a parent.
std::shared_ptr<TextField> label(const TextMeasurer& m, const std::string& text, double size, std::uint32_t color,
                                 bool bold, double boxW) {
  auto tf = TextField::create(m);
  TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = bold;
  f.align = TextAlign::Center;
  tf->setFormat(f);
  tf->setEmbedFonts(false);
  tf->setBoxSize(boxW, size * 1.5);
  tf->setSelectable(false);
  tf->setTouchable(false);
  tf->setText(text);
  return tf;
}

// The yellow "Ad" mark that every advert carries in its corner.
ContainerPtr badge(const TextMeasurer& m, double pt) {
  auto c = Container::create();
  auto s = Shape::create();
  s->fill(kBadge).roundRect(0, 0, 26 * pt, 15 * pt, 3 * pt);
  c->addChild(s);
  auto t = label(m, "Ad", 10 * pt, 0xFF202124, true, 26 * pt);
  t->setY((15 * pt - t->boxHeight()) / 2);
  c->addChild(t);
  return c;
}

}  // namespace

// A screen 1080 pixels wide gives 3 pixels a point. The lower bound of 1 keeps the scale above
// zero for a zero or negative width, so divisions and sizes based on it stay usable.
double pointScale(double screenWidth) { return std::max(screenWidth, 1.0) / 360.0; }

ContainerPtr makeBannerStrip(double width, double height, const TextMeasurer& m) {
  const double pt = pointScale(width);
  auto strip = Container::create();
  strip->setName(view_names::kBanner);
  auto back = Shape::create();
  back->fill(0xFF202124).rect(0, 0, width, height);
  // Never thinner than one pixel, even on a screen narrower than 360 pixels, where pt is below 1.
  back->fill(0xFF3C4043).rect(0, 0, width, std::max(1.0, pt));
  strip->addChild(back);

  // The advert itself keeps the classic 320 x 50 proportion inside the full-width strip.
  const double h = height - 4 * pt, w = std::min(width - 4 * pt, h * 6.4), x = (width - w) / 2, y = 2 * pt;
  // For a strip of 1080 x 150, pt is 3, so h = 138, w = min(1068, 883.2) = 883.2 and x = 98.4. In
  // a tall, narrow strip the width is the limit instead, and the advert is then less wide than 6.4
  // times its height.
  auto ad = Shape::create();
  ad->addPart(Paint::linear(x, 0, x + w, 0, {{0.0, 0xFF11998E}, {1.0, 0xFF38EF7D}})).path.roundRect(x, y, w, h, 4 * pt);
  // The button ends 0.2 h short of the advert's right edge and is centred in its height. With h =
  // 138 it is 179.4 wide and starts at x = 774.6.
  const double pillW = h * 1.3, pillH = h * 0.42, pillX = x + w - pillW - h * 0.2, pillY = y + (h - pillH) / 2;
  ad->fill(kWhite).roundRect(pillX, pillY, pillW, pillH, pillH / 2);
  strip->addChild(ad);
  auto open = label(m, "Open", pillH * 0.5, 0xFF11998E, true, pillW);
  open->setPosition(pillX, pillY + (pillH - open->boxHeight()) / 2);
  strip->addChild(open);
  auto b = badge(m, pt);
  b->setPosition(x + 3 * pt, y + 3 * pt);
  strip->addChild(b);
  // The texts keep clear of the badge on the left and the button on the right.
  const double textX = x + h * 0.9, textW = pillX - textX;
  // The text starts 0.9 h into the advert and its box ends where the button begins: 222.6 to 774.6
  // in the same example. The font has a floor of 8 pixels for very low strips.
  auto title = label(m, "Stand-in banner advert", std::max(8.0, h * 0.28), kWhite, true, textW);
  title->setPosition(textX, y + h * 0.12);
  strip->addChild(title);
  auto note = label(m, "drawn by the app's own ad network stand-in", std::max(6.0, h * 0.16), 0xDDFFFFFF, false, textW);
  note->setPosition(textX, y + h * 0.58);
  strip->addChild(note);
  return strip;
}

// Lays everything out once from W and H, so a changed screen size needs a new view.
FullScreenAdvertView::FullScreenAdvertView(FullScreenKind kind, double W, double H,
                                           const std::optional<std::string>& unitId, const TextMeasurer& m) {
  const double pt = pointScale(W);
  const bool rewarded = kind == FullScreenKind::RewardedVideo;
  node_ = Container::create();
  node_->setName(view_names::kOverlay);

  auto backdrop = Shape::create();
  backdrop->fill(0xF2121822).rect(0, 0, W, H);
  node_->addChild(backdrop);

  // The side margins are equal (0.07 + 0.86 + 0.07 = 1) and the card ends at 0.8 H, leaving room
  // for the close button above and the footnote below.
  const double cx = 0.07 * W, cy = 0.14 * H, cw = 0.86 * W, ch = 0.66 * H;
  const std::uint32_t top = rewarded ? 0xFF8E2DE2 : 0xFF2B5876, bottom = rewarded ? 0xFF4A00E0 : 0xFF4E4376;
  auto card = Shape::create();
  card->addPart(Paint::linear(0, cy, 0, cy + ch, {{0.0, top}, {1.0, bottom}})).path.roundRect(cx, cy, cw, ch, 16 * pt);
  // The picture: a soft disc with a play mark for the video, a gift box for the interstitial.
  const double px = W / 2, py = cy + 0.3 * ch, r = 0.2 * W;
  card->addPart(Paint::radial(px, py, r, {{0.0, 0x55FFFFFF}, {1.0, 0x11FFFFFF}})).path.circle(px, py, r);
  if (rewarded) {
    card->fill(kWhite).polygon({{px - 0.3 * r, py - 0.4 * r}, {px - 0.3 * r, py + 0.4 * r}, {px + 0.45 * r, py}});
  } else {
    // Body, lid, ribbon, in that order. The lid reaches 0.02 r below the top of the body so no gap
    // shows, and the ribbon comes last to cross both.
    card->fill(0xFFFF6B6B).rect(px - 0.45 * r, py - 0.2 * r, 0.9 * r, 0.6 * r);
    card->fill(0xFFFF8E8E).rect(px - 0.52 * r, py - 0.4 * r, 1.04 * r, 0.22 * r);
    card->fill(0xFFFFD93D).rect(px - 0.08 * r, py - 0.4 * r, 0.16 * r, 0.8 * r);
  }
  node_->addChild(card);
  auto b = badge(m, pt);
  b->setPosition(cx + 12 * pt, cy + 12 * pt);
  node_->addChild(b);

  // Returns the field so that the status line can be kept; the other callers ignore the result.
  auto place = [&](std::shared_ptr<TextField> t, double y) {
    t->setPosition(cx, y);
    node_->addChild(t);
    return t;
  };
  // The offsets below follow the box heights: this 24 point line is 36 points high, so the next
  // starts at 36, and the later ones at 62 and 84.
  place(label(m, "Stand-in advert", 24 * pt, kWhite, true, cw), cy + 0.56 * ch);
  place(label(m, rewarded ? "Rewarded video" : "Interstitial", 16 * pt, 0xDDFFFFFF, false, cw),
        cy + 0.56 * ch + 36 * pt);
  place(label(m, unitId ? "unit " + *unitId : "no unit id", 10 * pt, 0xAAFFFFFF, false, cw), cy + 0.56 * ch + 62 * pt);
  // Made for both kinds and left empty until setStatus is called, so status_ is never null.
  status_ = place(label(m, "", 13 * pt, kBadge, true, cw), cy + 0.56 * ch + 84 * pt);
  status_->setName(view_names::kStatus);

  learnMore_ = Container::create();
  learnMore_->setName(view_names::kLearnMore);
  const double bw = 0.5 * cw, bh = 40 * pt;
  auto button = Shape::create();
  button->fill(kWhite).roundRect(0, 0, bw, bh, bh / 2);
  learnMore_->addChild(button);
  auto text = label(m, "Learn more", 15 * pt, bottom, true, bw);
  text->setY((bh - text->boxHeight()) / 2);
  learnMore_->addChild(text);
  // Centred on the screen, with its lower edge 16 points above the card's bottom.
  learnMore_->setPosition(W / 2 - bw / 2, cy + ch - bh - 16 * pt);
  node_->addChild(learnMore_);

  close_ = Container::create();
  close_->setName(view_names::kClose);
  const double cr = 16 * pt, arm = 6 * pt;
  auto x = Shape::create();
  // Drawn around its own origin, so the position set below is the centre of the circle, not a
  // corner.
  x->addPart(Paint::solid(0x99000000), Stroke{Paint::solid(kWhite), 1.5 * pt}).path.circle(0, 0, cr);
  x->addPart(std::nullopt, Stroke{Paint::solid(kWhite), 2.5 * pt})
      .path.moveTo(-arm, -arm)
      .lineTo(arm, arm)
      .moveTo(arm, -arm)
      .lineTo(-arm, arm);
  close_->addChild(x);
  // Leaves 12 points between the circle and both the screen's right edge and the card's top. On a
  // 1080 x 1920 screen the centre is at (996, 184.8).
  close_->setPosition(W - cr - 12 * pt, cy - cr - 12 * pt);
  node_->addChild(close_);

  place(label(m, "No ad network is reached: the app's stand-in draws this advert.", 10 * pt, 0x99FFFFFF, false, cw),
        H - 30 * pt);
}

void FullScreenAdvertView::setStatus(const std::string& text) { status_->setText(text); }

}  // namespace frk::ads
