/*
 * Builds a clip for a clothing or accessory item, given its kind, index, style and the wearer's
 * anchors. makeItemOfKind settles the look, then the style, the cut and the colours, puts them in
 * a Pen and lets dispatch choose the drawing function. Drawing is done in the figure's reference
 * frame; afterwards the paths are shifted to be relative to a registration point, and the clip
 * takes on the position and scale of the actual figure. The functions that only report style,
 * colours or kind name repeat the same decisions without drawing, so a change to that chain has to
 * reach them too.
 */
#include "tools/artkit/item.h"

#include "tools/artkit/item_pen.h"
#include "tools/artkit/tool_log.h"

namespace frk::art {

// Starts a new child shape and makes it the target of later drawing. `s` is a plain pointer to a
// shape held by the clip, and gem and pearl draw through it, so a layer must exist before either
// is called.
Shape& Pen::layer(const std::string& name) {
  auto shape = Shape::create();
  shape->setName(name);
  clip.addChild(shape);
  s = shape.get();
  return *shape;
}

// A five-sided stone. The glow's centre lies up and to the left by 0.3 and 0.4 of `rad`, and the
// shine is set close to it so that both suggest the same light.
void Pen::gem(double cx, double cy, double rad, Argb colour) {
  Path g;
  g.polygon({{cx, cy - rad},
             {cx + rad * 0.85, cy - rad * 0.2},
             {cx + rad * 0.55, cy + rad * 0.8},
             {cx - rad * 0.55, cy + rad * 0.8},
             {cx - rad * 0.85, cy - rad * 0.2}});
  ShapePart& part = s->addPart(glow(colour, cx - rad * 0.3, cy - rad * 0.4, rad * 1.4),
                               Stroke{Paint::solid(darker(colour, 0.45)), 2.5});
  part.path = std::move(g);
  shine(*s, cx - rad * 0.25, cy - rad * 0.35, rad * 0.35, rad * 0.22, 0.8);
}

// Without a colour of its own the pearl is a warm white tinted with the scheme's main colour.
void Pen::pearl(double cx, double cy, double rad) { pearl(cx, cy, rad, mix(0xFFFFF8F0, c.main, 0.3)); }

void Pen::pearl(double cx, double cy, double rad, Argb colour) {
  Path g;
  g.circle(cx, cy, rad);
  ShapePart& part = s->addPart(glow(colour, cx - rad * 0.35, cy - rad * 0.35, rad * 1.3),
                               Stroke{Paint::solid(darker(colour, 0.35)), 2});
  part.path = std::move(g);
}

namespace {

// Moves a shape's drawing (paths and gradient geometry) by (dx, dy).
void translateShape(Shape& s, double dx, double dy) {
  const Matrix m = Matrix::translation(dx, dy);
  // Gradient points share the coordinates of the paths; if only the paths moved, the shading would
  // stay behind at the old place.
  auto shift = [&](Paint& p) { p.x0 += dx, p.y0 += dy, p.x1 += dx, p.y1 += dy; };
  for (ShapePart& part : s.mutableParts()) {
    part.path = mapped(part.path, m);
    if (part.fill) shift(*part.fill);
    if (part.stroke) shift(part.stroke->paint);
  }
}

Point eyesMid(const Anchors& r) { return lerp(r.eyeLeft, r.eyeRight, 0.5); }
Point headCentre(const Anchors& r) { return {r.head.x + r.head.w / 2, r.head.y + r.head.h / 2}; }

// Where the item's clip sits; its drawing is relative to this point.
Point registration(ItemType t, const Anchors& r) {
  // Kinds are grouped by the part of the body they hang on. Tops, dresses, necklaces and whatever
  // else is not listed use the neck, so a new kind gets the neck unless it is given a case.
  switch (t) {
    case ItemType::Hair:
    case ItemType::Earrings: return headCentre(r);
    case ItemType::Hat:
    case ItemType::Tiara:
    case ItemType::Crown:
    case ItemType::Headband:
    case ItemType::HeadFlowers:
    case ItemType::Helmet:
    case ItemType::Veil: return r.headTop;
    case ItemType::Glasses:
    case ItemType::Mask: return eyesMid(r);
    case ItemType::Beard: return r.chin;
    case ItemType::Bottom:
    case ItemType::DressSkirt:
    case ItemType::Sarong:
    case ItemType::Belt: return r.waist;
    case ItemType::Shoes:
    case ItemType::Sandals:
    case ItemType::Socks:
    // Things worn on both feet take x = 0 and only the height of a foot, so one clip serves the
    // pair. The hand and arm items below do the same at mid-torso.
    case ItemType::Stockings: return {0, r.footLeft.centre.y};
    case ItemType::Bracelet:
    case ItemType::Gloves:
    case ItemType::Hand:
    case ItemType::Tattoo: return {0, (r.torso.y + r.torso.bottom()) / 2};
    case ItemType::Purse:
    case ItemType::HandObject:
    case ItemType::Gift:
    case ItemType::Flowers:
    case ItemType::Guitar:
    case ItemType::Gun:
    case ItemType::Fan:
    case ItemType::Fish: return r.armRight.hand;
    case ItemType::Wings:
    case ItemType::Cloak: return r.back;
    case ItemType::Tail:
    case ItemType::Fin: return r.tailBase;
    // A zero point leaves the repainted body at its reference coordinates, since the shift made
    // later is then zero.
    case ItemType::Skin: return {0, 0};
    default: return r.neck;
  }
}

// The first firm answer wins: an explicit look in the style, then the wearer the kind is meant
// for, then the figure itself. A boy's item on a girl's figure with Look::Auto therefore still
// gets the boy look.
bool boyLook(const ItemKind& k, const Anchors& a, const ItemStyle& s) {
  if (s.look != Look::Auto) return s.look == Look::Boy;
  if (k.wearer == Wearer::Boy) return true;
  if (k.wearer != Wearer::Any) return false;
  return isBoyish(a.kind);
}

Scheme schemeFor(ItemType t, int index, bool boy, const ItemStyle& style) {
  // The seed includes the type's number, so reordering ItemType changes the seeds passed to the
  // palettes and can recolour existing items.
  const int seed = int(t) + style.colourShift;
  // Hair and beards leave here with a hair palette and so skip the boys' toning below.
  if (t == ItemType::Hair || t == ItemType::Beard) return hairScheme(seed, index);
  Scheme s = itemScheme(seed, index);
  if (boy) {
    // Boys' clothes in somewhat deeper tones.
    s.main = mix(s.main, 0xFF2F4F7F, 0.18);
    // The scheme is built anew from the toned main colour, with the accent kept as it was.
    s = schemeOf(s.main, s.accent);
  }
  return s;
}

// The item's usual scheme, or its style's colours where it has them.
Scheme coloursOf(ItemType t, int index, bool boy, const ItemStyle& style, const StyleCut& cut) {
  const Scheme scheme = schemeFor(t, index, boy, style);
  // Zero stands for "no colour given". A main colour from the cut replaces the whole scheme and
  // borrows the usual accent if the cut has none; an accent without a main colour has no effect
  // here.
  return cut.main ? schemeOf(cut.main, cut.accent ? cut.accent : scheme.accent) : scheme;
}

void dispatch(Pen& p) {
  // A style with a drawer of its own takes over completely; the type decides only when there is
  // none.
  if (StyleDrawer own = styleDrawer(p.style)) {
    own(p);
    return;
  }
  switch (p.kind.type) {
    case ItemType::Hair: drawHair(p); break;
    case ItemType::Top: drawTop(p); break;
    case ItemType::Bottom: drawBottom(p); break;
    // The two flags ask for the bodice and the skirt, so a dress and its separate halves share one
    // function.
    case ItemType::Dress: drawDress(p, true, true); break;
    case ItemType::DressTop: drawDress(p, true, false); break;
    case ItemType::DressSkirt: drawDress(p, false, true); break;
    case ItemType::Shoes: drawShoes(p, false); break;
    case ItemType::Sandals: drawShoes(p, true); break;
    case ItemType::Socks: drawSocks(p, false); break;
    case ItemType::Stockings: drawSocks(p, true); break;
    case ItemType::Necklace: drawNecklace(p); break;
    case ItemType::Earrings: drawEarrings(p); break;
    case ItemType::Bracelet: drawBracelet(p); break;
    case ItemType::Glasses: drawGlasses(p); break;
    case ItemType::Hat: drawHat(p); break;
    case ItemType::Tiara: drawTiara(p, false); break;
    case ItemType::Crown: drawTiara(p, true); break;
    case ItemType::Headband: drawHeadband(p); break;
    case ItemType::HeadFlowers: drawHeadFlowers(p); break;
    case ItemType::Helmet: drawHelmet(p); break;
    case ItemType::Veil: drawVeil(p); break;
    case ItemType::Jacket: drawJacket(p); break;
    case ItemType::Sleeves: drawSleeves(p); break;
    case ItemType::Cloak: drawCloak(p); break;
    case ItemType::Fur: drawFur(p); break;
    case ItemType::Scarf: drawScarf(p); break;
    case ItemType::Purse: drawPurse(p); break;
    case ItemType::HandObject:
    case ItemType::Gift:
    case ItemType::Flowers:
    case ItemType::Guitar:
    case ItemType::Gun:
    case ItemType::Fan:
    case ItemType::Fish: drawHeld(p); break;
    case ItemType::Wings: drawWings(p); break;
    case ItemType::Tail: drawTail(p, false); break;
    case ItemType::Fin: drawTail(p, true); break;
    case ItemType::Mask: drawMask(p); break;
    case ItemType::Beard: drawBeard(p); break;
    case ItemType::Belt: drawBelt(p); break;
    case ItemType::Gloves: drawGloves(p); break;
    case ItemType::Hand: drawHandAccessory(p); break;
    case ItemType::Skin: drawSkin(p); break;
    case ItemType::Tattoo: drawTattoo(p); break;
    case ItemType::Bikini: drawBikini(p); break;
    case ItemType::Sarong: drawSarong(p); break;
    case ItemType::Sari: drawSari(p); break;
    case ItemType::Generic: drawGeneric(p); break;
    // makeItemOfKind returns before dispatch for blanks; the case keeps the switch complete.
    case ItemType::Blank: break;
  }
}

}  // namespace

int cutCount(ItemType t) { return cutsOf(t); }

// A clip with a name and no layers, standing for an item that shows nothing.
ClipPtr makeBlank(std::string name) {
  auto c = Clip::create(1);
  c->setName(std::move(name));
  return c;
}

ClipPtr makeItemOfKind(const ItemKind& kind, int index, const Anchors& a, const ItemStyle& style) {
  // The name is made before the index is adjusted, so it keeps the number asked for: index 0 is
  // drawn as 1 but named with 0. Blanks return before the check and so cause no warning.
  const std::string name = std::string(itemTypeName(kind.type)) + std::to_string(index);
  if (kind.type == ItemType::Blank) return makeBlank(name);
  if (index < 1) {
    warn("artkit: item index " + std::to_string(index) + " of " + itemTypeName(kind.type) + " is below 1; using 1");
    index = 1;
  }
  // All drawing uses the reference anchors, which lets the drawing functions ignore the size and
  // place of the actual figure.
  const Anchors ref = a.reference();
  auto clip = Clip::create(1);
  clip->setName(name);
  // Each of these results feeds the next: the look picks the style, look and style pick the cut,
  // and the cut may bring its own colours.
  const bool boy = boyLook(kind, ref, style);
  const Style resolved = resolvedStyle(kind.type, style.style, boy);
  const StyleCut cut = styleCut(kind.type, resolved, boy, index, style.cutShift, style.colour, style.accent);
  Pen pen{ref, coloursOf(kind.type, index, boy, style, cut), cut.cut, index, style.line, boy, kind, *clip, resolved};
  // The layer's name says what the item shows, so that its button can be held to the same kind.
  pen.layer("art:" + kindName(kind.type, resolved));
  dispatch(pen);
  // Drawing happened in the figure's reference frame; the clip carries the offset and the scale.
  const Point reg = registration(kind.type, ref);
  // Covers each Shape directly under the clip, including layers the drawing functions added. With
  // a registration point of (0, -80) a point drawn at (5, -90) becomes (5, -10).
  for (const auto& child : clip->children())
    if (auto* shape = dynamic_cast<Shape*>(child.get())) translateShape(*shape, -reg.x, -reg.y);
  // Placing the clip at the same point, converted to the figure's frame, makes up for the shift.
  // Scaling then works from the registration point, so a held item grows around the hand instead
  // of drifting off it. With a figure scale of 0.5 such an item gets 0.65.
  const Point at = a.toFigure(reg);
  clip->setPosition(at.x, at.y);
  // Held things are drawn a little larger than life so that small hands show them clearly.
  clip->setScale(a.scale * (layerOf(kind.type, ref.kind) == Layer::Held && kind.type != ItemType::Generic ? 1.3 : 1.0));
  return clip;
}

// boyLook reads nothing but the kind from the anchors, so a default Anchors with that one field
// set is enough. If boyLook comes to use more of them, this and itemColours need real anchors.
Style itemStyleOf(const ItemKind& kind, FigureKind wearer, const ItemStyle& style) {
  Anchors a;
  a.kind = wearer;
  return resolvedStyle(kind.type, style.style, boyLook(kind, a, style));
}

// Gives the colours makeItemOfKind would draw with, without drawing. Pass an index of 1 or more,
// as it is used here exactly as given.
Scheme itemColours(const ItemKind& kind, int index, FigureKind wearer, const ItemStyle& style) {
  Anchors a;
  a.kind = wearer;
  const bool boy = boyLook(kind, a, style);
  const Style resolved = resolvedStyle(kind.type, style.style, boy);
  return coloursOf(kind.type, index, boy, style,
                   styleCut(kind.type, resolved, boy, index, style.cutShift, style.colour, style.accent));
}

// Matches what follows "art:" in the name of the item's first layer, so the two can be compared.
std::string itemKindName(const ItemKind& kind, const Anchors& a, const ItemStyle& style) {
  return kindName(kind.type, resolvedStyle(kind.type, style.style, boyLook(kind, a, style)));
}

// Resolves the category word to a kind, then renames the clip, so it carries the caller's word and
// index rather than the type's name.
ClipPtr makeItem(std::string_view categoryWord, int index, const Anchors& a, const ItemStyle& style) {
  const ItemKind kind = itemKindFor(categoryWord);
  auto clip = makeItemOfKind(kind, index, a, style);
  clip->setName(std::string(categoryWord) + std::to_string(index));
  return clip;
}

}  // namespace frk::art

namespace frk::art {

// How many cuts each type offers; cutCount passes this on to callers outside. A type added to the
// enum should get a case here, in dispatch and, unless it hangs from the neck, in registration.
int cutsOf(ItemType t) {
  switch (t) {
    case ItemType::Hair: return 9;
    case ItemType::Top: return 8;
    case ItemType::Bottom:
    case ItemType::Dress:
    case ItemType::DressTop:
    case ItemType::DressSkirt:
    case ItemType::Jacket:
    case ItemType::Shoes:
    case ItemType::Necklace:
    case ItemType::Earrings:
    case ItemType::Glasses:
    case ItemType::Purse: return 7;
    case ItemType::Hat: return 8;
    case ItemType::HandObject: return 10;
    case ItemType::Bracelet:
    case ItemType::Tiara:
    case ItemType::Wings:
    case ItemType::Tail:
    case ItemType::Mask:
    case ItemType::Tattoo:
    case ItemType::Generic: return 6;
    case ItemType::Sandals:
    case ItemType::Socks:
    case ItemType::Stockings:
    case ItemType::Crown:
    case ItemType::Headband:
    case ItemType::Helmet:
    case ItemType::Cloak:
    case ItemType::Scarf:
    case ItemType::Flowers:
    case ItemType::Fish:
    case ItemType::Beard:
    case ItemType::Belt: return 5;
    case ItemType::HeadFlowers:
    case ItemType::Veil:
    case ItemType::Fur:
    case ItemType::Gift:
    case ItemType::Guitar:
    case ItemType::Gun:
    case ItemType::Fin:
    case ItemType::Gloves:
    case ItemType::Fan:
    case ItemType::Hand:
    case ItemType::Sleeves: return 4;
    case ItemType::Skin: return 8;
    case ItemType::Bikini: return 3;
    case ItemType::Sarong:
    case ItemType::Sari: return 2;
    case ItemType::Blank: return 1;
  }
  // Reached only by a value that matches no case. The result is at least 1 for any input, so it
  // can be used as a divisor when an index wraps round the cuts.
  return 1;
}

}  // namespace frk::art
