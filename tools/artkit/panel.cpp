/*
 * Builds the card-like pieces of a screen as clips: panels, backdrops, banners, labels and
 * dialogs. drawCard paints the card, makePanel wraps it in a named clip, and makeLabel and
 * makeDialog lay text and buttons on top, so the card has to be the first child. Measures are
 * mostly fractions of the requested size.
 */
#include "tools/artkit/panel.h"

#include <algorithm>

#include "platform/display/shape.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/text.h"

namespace frk::art {

namespace {
void drawCard(Shape& s, double w, double h, Argb fill, Argb border, double radius) {
  // The lip is both the border's width and the shadow's drop: an 860 x 560 card gets 560 * 0.025 =
  // 14. The body is inset by half a lip because the stroke straddles its path; the border then
  // ends at h - lip and the shadow fills the last lip of height.
  const double lip = std::max(4.0, std::min(w, h) * 0.025);
  // Everything stays inside w x h, the stroke included, so the card measures what was asked for.
  Path shadow;
  shadow.roundRect(lip, lip * 2, w - 2 * lip, h - 2 * lip, radius);
  flat(s, shadow, pal::kShadow);
  Path body;
  body.roundRect(lip / 2, lip / 2, w - lip, h - 2 * lip, radius);
  // A border of 0 selects a darker shade of the fill.
  ShapePart& part = s.addPart(Paint::linear(0, 0, 0, h, {{0.0, lighter(fill, 0.35)}, {1.0, fill}}),
                              Stroke{Paint::solid(border ? border : darker(fill, 0.3)), lip});
  part.path = body;
}
}  // namespace

ClipPtr makePanel(double w, double h, Argb fill, Argb border, double radius) {
  return makePanel("panel", w, h, fill, border, radius);
}

ClipPtr makePanel(std::string name, double w, double h, Argb fill, Argb border, double radius) {
  auto clip = Clip::create(1);
  clip->setName(std::move(name));
  auto s = Shape::create();
  s->setName("panel");
  drawCard(*s, w, h, fill, border, radius);
  clip->addChild(s);
  return clip;
}

ClipPtr makeBackdrop(std::string name, double w, double h, Argb argb) {
  auto clip = Clip::create(1);
  clip->setName(std::move(name));
  auto s = Shape::create();
  s->setName("sheet");
  s->fill(argb).rect(0, 0, w, h);
  clip->addChild(s);
  return clip;
}

ClipPtr makeBanner(std::string name, std::string title, double w, double h, Argb fill, Argb textColour,
                   std::string textName) {
  auto clip = Clip::create(1);
  clip->setName(std::move(name));
  auto s = Shape::create();
  s->setName("ribbon");
  const double tail = h * 0.45;
  // The ribbon's folded ends behind, then the band.
  for (double side : {-1.0, 1.0}) {
    // Each folded end reaches 1.4 tails inwards while the band starts at 1 tail, so 0.4 of a tail
    // stays tucked under the band.
    const double x0 = side < 0 ? 0 : w, x1 = side < 0 ? tail * 1.4 : w - tail * 1.4;
    Path end;
    end.moveTo(x1, h * 0.25)
        .lineTo(x0, h * 0.25)
        .lineTo(x0 + side * -tail * 0.5, h * 0.62)
        .lineTo(x0, h)
        .lineTo(x1, h)
        .close();
    shaded(*s, end, darker(fill, 0.18), darker(fill, 0.45), 3);
  }
  Path band;
  band.moveTo(tail, 0)
      .quadTo(w / 2, h * 0.12, w - tail, 0)
      .lineTo(w - tail, h * 0.78)
      .quadTo(w / 2, h * 0.9, tail, h * 0.78)
      .close();
  shaded(*s, band, fill, darker(fill, 0.4), 4);
  clip->addChild(s);
  const double size = h * 0.4;
  auto t =
      makeText(std::move(textName), std::move(title), size, textColour, w - 2 * tail, TextAlign::Center, true, true);
  // The band's lower edge sags to 0.84 h in the middle (0.78 at its ends, control point at 0.9),
  // so the title is centred in that height, not in h.
  t->setPosition(tail, (h * 0.84 - t->boxHeight()) / 2);
  clip->addChild(t);
  return clip;
}

ClipPtr makeLabel(std::string name, std::string text, double w, double h, Argb fill, Argb textColour, bool centred,
                  std::string textName) {
  auto clip = makePanel(std::move(name), w, h, fill, darker(fill, 0.3), h * 0.4);
  auto t = makeText(std::move(textName), std::move(text), h * 0.42, textColour, w * 0.9, TextAlign::Center, true, true);
  t->setPosition(w * 0.05, (h - t->boxHeight()) / 2);
  clip->addChild(t);
  // Runs after the text is added, so that card and text shift together.
  if (centred) centreOnOrigin(*clip);
  return clip;
}

ClipPtr makeDialog(const DialogParams& d) {
  auto clip = makePanel(d.name, d.width, d.height, d.fill, d.border, std::min(d.width, d.height) * 0.08);
  const double pad = d.width * 0.07;
  auto title = makeText(d.titleName, d.title, d.height * 0.1, darker(d.border, 0.35), d.width - 2 * pad,
                        TextAlign::Center, d.embeddedFont, true);
  title->setPosition(pad, d.height * 0.08);
  clip->addChild(title);
  auto message = makeText(d.messageName, d.message, d.height * 0.065, pal::kInk, d.width - 2 * pad, TextAlign::Center,
                          d.embeddedFont, false);
  message->setMultiline(true);
  message->setWordWrap(true);
  message->setBoxSize(d.width - 2 * pad, d.height * 0.38);
  message->setPosition(pad, d.height * 0.28);
  clip->addChild(message);
  const std::size_t n = d.buttons.size();
  // Without buttons, n - 1 would wrap round and the division by n would have no meaning.
  if (n > 0) {
    const double bh = d.height * 0.18, gap = d.width * 0.05;
    // Buttons share the padded width but never exceed 40% of the dialog. At 860 wide, two could
    // take 348 each and are capped at 344; three get about 218.
    const double bw = std::min(d.width * 0.4, (d.width - 2 * pad - gap * double(n - 1)) / double(n));
    const double total = bw * double(n) + gap * double(n - 1);
    double x = (d.width - total) / 2;
    const double y = d.height - bh - d.height * 0.1;
    for (const auto& b : d.buttons) {
      ClipPtr btn = b.icon ? makeIconButton(b.name, *b.icon, bh, b.colours)
                           : makeTextButton(b.name, b.label, bw, bh, b.colours, "label", d.embeddedFont);
      // An icon button is placed as a bh-wide square in the middle of its bw-wide slot.
      btn->setPosition(b.icon ? x + (bw - bh) / 2 : x, y);
      clip->addChild(btn);
      x += bw + gap;
    }
  }
  return clip;
}

void centreOnOrigin(Container& c) {
  const auto b = c.boundsIn(&c);
  if (!b) return;
  // The children move and the container's own position stays as the caller set it. Content
  // spanning 0..200 by 0..60 shifts by (-100, -30); an empty container is left alone.
  const double dx = -(b->x + b->w / 2), dy = -(b->y + b->h / 2);
  for (const auto& child : c.children()) child->setPosition(child->x() + dx, child->y() + dy);
}

}  // namespace frk::art
