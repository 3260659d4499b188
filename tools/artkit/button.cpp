/*
 * Builds every button from layers: a named clip, a glossy plate from drawButtonFace, then an icon,
 * pictogram or text added last so that it lies on top. Contents are laid out against the face,
 * kFaceDepth of the height, and not the full height, which keeps them off the shadow strip. For
 * category buttons itemKindFor turns the word into a kind, and that kind decides both the pastel
 * colours and the item drawn.
 */
#include "tools/artkit/button.h"

#include <algorithm>
#include <functional>

#include "platform/display/shape.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/item.h"
#include "tools/artkit/text.h"

namespace frk::art {

namespace {

constexpr double kFaceDepth = 0.94;  // the face's share of the height; the rest is its shadow

// Zero counts as unset, so a fully transparent black border cannot be asked for.
Argb borderOf(const ButtonColours& c) { return c.border ? c.border : darker(c.fill, 0.3); }

ClipPtr buttonClip(std::string name) {
  auto c = Clip::create(1);
  c->setName(std::move(name));
  // The button takes every touch on it, whatever child lies under the finger.
  c->setTouchChildren(false);
  return c;
}

// Scales and moves `art` so that its bounds fill `box`, centred, keeping its proportions.
void fitInto(Container& art, const Rect& box) {
  // Measured in the art's own coordinates, so its present scale and position do not count.
  const auto b = art.boundsIn(&art);
  // Empty or flat art is left as it is; the divisions below need a width and height above zero.
  if (!b || b->w <= 0 || b->h <= 0) return;
  const double k = std::min(box.w / b->w, box.h / b->h);
  art.setScale(k);
  // Subtracting the scaled bounds origin allows for art not drawn from (0, 0): bounds from -40 to
  // 40 at k = 0.9 in a box at x 14, width 72, give x = 14 + 36 = 50, the box's middle.
  art.setPosition(box.x + (box.w - b->w * k) / 2 - b->x * k, box.y + (box.h - b->h * k) / 2 - b->y * k);
}

FigureKind iconFigure(const ItemKind& k) {
  switch (k.wearer) {
    case Wearer::Boy: return FigureKind::Boy;
    case Wearer::Baby: return FigureKind::Baby;
    default: return FigureKind::Girl;
  }
}

}  // namespace

ButtonColours buttonColours(int i) {
  ButtonColours c;
  c.fill = cheerful(i * 3);
  c.border = darker(c.fill, 0.32);
  c.ink = pal::kWhite;
  return c;
}

ButtonColours categoryColours(std::string_view word) {
  const ItemKind kind = itemKindFor(word);
  // Words of one item type share a seed and so a pastel; an unknown word gets 0 to 96 from its
  // hash.
  const int seed = kind.known ? int(kind.type) * 5 : int(std::hash<std::string_view>{}(word) % 97);
  ButtonColours c;
  const Argb base = cheerful(seed);
  c.fill = lighter(base, 0.62);
  // Border and ink are darkened from the base, not from the pale fill, so both stand out on it.
  c.border = darker(base, 0.1);
  c.ink = darker(base, 0.45);
  return c;
}

void drawButtonFace(Shape& s, double w, double h, const ButtonColours& colours, double radius) {
  const double fh = h * kFaceDepth;
  Path shadow;
  // As big as the body but lower by h - fh: at h = 100 it covers 6 to 100, and the body hides all
  // but the last 6.
  shadow.roundRect(0, h - fh, w, fh, radius);
  flat(s, shadow, withAlpha(darker(borderOf(colours), 0.35), 0.55));
  Path body;
  body.roundRect(0, 0, w, fh, radius);
  // The rim is 3.5% of the shorter side; below about 57 units the floor of 2 takes over.
  ShapePart& face = s.addPart(
      Paint::linear(0, 0, 0, fh,
                    {{0.0, lighter(colours.fill, 0.3)}, {0.6, colours.fill}, {1.0, darker(colours.fill, 0.08)}}),
      Stroke{Paint::solid(borderOf(colours)), std::max(2.0, std::min(w, h) * 0.035)});
  face.path = body;
  // The gloss over the upper half.
  const double inset = std::min(w, h) * 0.07;
  Path gloss;
  // Taking the inset off the radius keeps the gloss corners in line with the face's: radius 24 and
  // inset 7 give 17. The floor covers an inset larger than the radius.
  gloss.roundRect(inset, inset * 0.7, w - 2 * inset, fh * 0.42, std::max(2.0, radius - inset));
  ShapePart& g = s.addPart(Paint::linear(0, inset, 0, inset + fh * 0.42, {{0.0, 0x99FFFFFF}, {1.0, 0x10FFFFFF}}));
  g.path = gloss;
}

ClipPtr makeCategoryButton(std::string name, std::string_view categoryWord, double w, double h,
                           std::string_view label) {
  ButtonFace face;
  // Replaces the default Girl, so a boy's or baby's category is drawn to that body's anchors.
  face.wearer = iconFigure(itemKindFor(categoryWord));
  return makeCategoryButton(std::move(name), categoryWord, w, h, face, label);
}

ClipPtr makeCategoryButton(std::string name, std::string_view categoryWord, double w, double h, const ButtonFace& face,
                           std::string_view label) {
  auto button = buttonClip(std::move(name));
  const ButtonColours colours = categoryColours(categoryWord);
  auto plate = Shape::create();
  plate->setName("face");
  drawButtonFace(*plate, w, h, colours, std::min(w, h) * 0.24);
  button->addChild(plate);

  const double fh = h * kFaceDepth;
  const double labelH = label.empty() ? 0 : fh * 0.24;
  // The label's strip comes off the icon's height. At 100 x 100 with a label the icon ends near y
  // 62 and the text starts near 66.
  const Rect box{w * 0.14, fh * 0.1, w * 0.72, fh * 0.8 - labelH};
  auto icon = Container::create();
  icon->setName("icon");
  const ItemKind kind = itemKindFor(categoryWord);
  // A blank kind has no item to show, so it gets a ring with a slash; their units are free because
  // fitInto rescales them.
  if (kind.type == ItemType::Blank) {
    auto none = Shape::create();
    Path ring;
    ring.circle(0, 0, 40);
    stroke(*none, ring, colours.ink, 12);
    Path slash;
    slash.moveTo(-28, 28).lineTo(28, -28);
    stroke(*none, slash, colours.ink, 12);
    icon->addChild(none);
  } else {
    FigureParams params;
    params.kind = face.wearer;
    params.height = kReferenceHeight;
    Anchors a = figureAnchors(params);
    // Pairs worn far apart (earrings, bracelets, gloves) would shrink to dots: the icon shows one.
    a.earLeft = a.earRight;
    if (kind.type == ItemType::Bracelet || kind.type == ItemType::Gloves || kind.type == ItemType::Hand)
      a.armLeft = a.armRight;
    icon->addChild(makeItemOfKind(kind, std::max(1, face.index), a, face.style));
  }
  // Has to follow the drawing above, since the fit is taken from the icon's finished bounds.
  fitInto(*icon, box);
  button->addChild(icon);
  if (!label.empty()) {
    auto t = makeText("label", std::string(label), labelH * 0.8, colours.ink, w * 0.9, TextAlign::Center, true, true);
    t->setPosition(w * 0.05, fh - labelH - fh * 0.06);
    button->addChild(t);
  }
  return button;
}

ClipPtr makeIconButton(std::string name, IconKind icon, double size, const ButtonColours& colours) {
  auto button = buttonClip(std::move(name));
  auto face = Shape::create();
  face->setName("face");
  drawButtonFace(*face, size, size, colours, size * 0.5);
  button->addChild(face);
  auto pict = Shape::create();
  pict->setName("icon");
  const double fh = size * kFaceDepth;
  drawIcon(*pict, icon, {size * 0.22, fh * 0.2, size * 0.56, fh * 0.6}, colours.ink, withAlpha(borderOf(colours), 0.9));
  button->addChild(pict);
  return button;
}

ClipPtr makeTextButton(std::string name, std::string text, double w, double h, const ButtonColours& colours,
                       std::string textName, bool embeddedFont) {
  auto button = buttonClip(std::move(name));
  auto face = Shape::create();
  face->setName("face");
  drawButtonFace(*face, w, h, colours, h * 0.45);
  button->addChild(face);
  const double fh = h * kFaceDepth, size = fh * 0.46;
  auto t =
      makeText(std::move(textName), std::move(text), size, colours.ink, w * 0.9, TextAlign::Center, embeddedFont, true);
  // The box height is known only once the text is made; centring uses the face height, so the text
  // sits clear of the shadow.
  t->setPosition(w * 0.05, (fh - t->boxHeight()) / 2);
  button->addChild(t);
  return button;
}

}  // namespace frk::art
