#include "tools/artkit/dressup_stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "tools/artkit/figure_parts.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/lean.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/tool_log.h"

namespace frk::art {

namespace {

struct Placed {
  Layer layer;
  std::size_t figure;  // the figure it leans with in a kiss; past the last figure: none
  std::size_t order;   // listing order, to keep ties stable
  DisplayPtr node;
};

// Which figure of the scene a kind belongs on.
std::size_t figureFor(const ItemKind& k, const std::vector<FigureParams>& figs) {
  if (figs.size() < 2) return 0;
  if (k.side == FigureSide::Left) return 0;
  if (k.side == FigureSide::Right) return 1;
  auto match = [&](auto pred) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < figs.size(); ++i)
      if (pred(figs[i].kind)) return i;
    return std::nullopt;
  };
  std::optional<std::size_t> hit;
  switch (k.wearer) {
    case Wearer::Boy: hit = match([](FigureKind f) { return isBoyish(f); }); break;
    case Wearer::Girl:
    case Wearer::Princess:
      hit = match([](FigureKind f) { return f == FigureKind::Girl || f == FigureKind::KidGirl; });
      break;
    case Wearer::Mother: hit = match([](FigureKind f) { return f == FigureKind::Girl; }); break;
    case Wearer::Baby:
      hit = match(
          [](FigureKind f) { return f == FigureKind::Baby || f == FigureKind::KidGirl || f == FigureKind::KidBoy; });
      break;
    case Wearer::Any: break;
  }
  return hit.value_or(0);
}

// Three hearts rising between two heads, behind the figures.
ShapePtr heartsBetween(const Anchors& a, const Anchors& b) {
  auto s = Shape::create();
  s->setName("hearts");
  const double x = (a.head.x + a.head.w + b.head.x) / 2, y = std::min(a.head.y, b.head.y) + a.head.h * 0.35;
  const double size = std::min(a.head.w, b.head.w) * 0.3;
  const Argb colours[] = {pal::kRed, pal::kPink, pal::kMagenta};
  for (int i = 0; i < 3; ++i) {
    const double k = 1.0 - 0.25 * i;
    const double hx = x + (i == 1 ? -1 : i == 2 ? 1 : 0) * size * 0.7, hy = y - size * (0.2 + 1.1 * i);
    flat(*s, heart(hx, hy, size * k), colours[i], darker(colours[i], 0.25), 4);
  }
  return s;
}

// How far a kissing pair leans in, in degrees.
constexpr double kKissLean = 7;

// A figure leans about the middle of its soles.
Point solesMiddle(const Anchors& a) { return {(a.footLeft.centre.x + a.footRight.centre.x) / 2, a.footLeft.centre.y}; }

// Where `q` goes once the figure standing on `pivot` leans by `degrees`.
Point leanedPoint(Point q, Point pivot, double degrees) {
  const double rad = degrees * M_PI / 180, dx = q.x - pivot.x, dy = q.y - pivot.y;
  return Point{pivot.x + dx * std::cos(rad) - dy * std::sin(rad), pivot.y + dx * std::sin(rad) + dy * std::cos(rad)};
}

// The pair's puckered lips meeting between the heads, drawn again over the hair that falls between
// them (each face draws its own under it), where each figure's lips are once it leans in by `lean` degrees.
ShapePtr lipsMeeting(const std::vector<Anchors>& pair, const std::vector<double>& lean) {
  auto s = Shape::create();
  s->setName("kiss");
  for (std::size_t i = 0; i < 2; ++i) {
    const Anchors& a = pair[i];
    const double ry = a.head.h / 2;
    auto leaned = [&](Point q) { return leanedPoint({q.x, q.y + ry * 0.04}, solesMiddle(a), lean[i]); };
    drawKissingLips(*s, leaned(a.mouth), leaned(a.lipsFront()), ry * 0.15, 3 * a.scale);
  }
  return s;
}

// A big umbrella held by the left figure's inner hand, its canopy over both heads. Drawn where the
// hand is once the figure leans in.
ClipPtr coupleUmbrella(const Anchors& left, const Anchors& right, double leanDeg) {
  auto clip = Clip::create(1);
  clip->setName("umbrella");
  auto s = Shape::create();
  s->setName("art");
  const Point hand = leanedPoint(left.handRight(), solesMiddle(left), leanDeg);
  const double top = std::min(left.hair.y, right.hair.y) - left.head.h * 0.35;
  const double cx = (left.head.x + left.head.w / 2 + right.head.x + right.head.w / 2) / 2 - left.head.w * 0.1;
  const double half = (right.head.x + right.head.w - left.head.x) * 0.62;
  const double line = left.scale * 5;
  Path shaft;
  shaft.moveTo(hand.x, hand.y).lineTo(cx, top);
  stroke(*s, shaft, pal::kInk, line * 3.4);
  stroke(*s, shaft, 0xFFCFD8E3, line * 2.2);
  Path canopy;
  canopy.moveTo(cx - half, top + half * 0.32);
  canopy.cubicTo(cx - half, top - half * 0.38, cx + half, top - half * 0.38, cx + half, top + half * 0.32);
  scallopTo(canopy, {cx + half, top + half * 0.32}, {cx - half, top + half * 0.32}, 6, half * 0.08);
  shaded(*s, canopy.close(), pal::kPink, darker(pal::kPink, 0.45), line);
  Path ribs;
  for (int k = 1; k < 6; ++k) {
    const double x = cx - half + 2 * half * k / 6;
    ribs.moveTo(cx, top - half * 0.2).quadTo((cx + x) / 2, top, x, top + half * 0.3);
  }
  stroke(*s, ribs, withAlpha(darker(pal::kPink, 0.4), 0.6), line * 0.6);
  Path tip;
  tip.circle(cx, top - half * 0.2, line * 2);
  flat(*s, tip, pal::kGold);
  Path hook;
  hook.moveTo(hand.x, hand.y).quadTo(hand.x, hand.y + line * 8, hand.x + line * 5, hand.y + line * 7);
  stroke(*s, hook, pal::kInk, line * 2.4);
  clip->addChild(s);
  return clip;
}

// A selfie stick in the left figure's inner hand, its phone held up above and between the pair's
// heads, its back to the viewer.
ClipPtr selfieStick(const Anchors& left, const Anchors& right) {
  auto clip = Clip::create(1);
  clip->setName("selfiestick");
  auto s = Shape::create();
  s->setName("art");
  const Point hand = left.handRight();
  const double line = left.scale * 5;
  const double cx = (left.head.x + left.head.w + right.head.x) / 2, w = left.head.w * 0.3, h = w * 1.8;
  const double cy = std::min(left.hair.y, right.hair.y) - h * 0.45;
  Path pole;
  pole.moveTo(hand.x, hand.y).lineTo(cx, cy + h * 0.4);
  stroke(*s, pole, pal::kInk, line * 2.6);
  stroke(*s, pole, 0xFF5A5A6A, line * 1.5);
  Path phone;
  phone.roundRect(cx - w / 2, cy - h / 2, w, h, w * 0.18);
  shaded(*s, phone, pal::kMagenta, darker(pal::kMagenta, 0.45), line);
  Path lens;
  lens.circle(cx - w * 0.22, cy - h * 0.32, w * 0.1);
  flat(*s, lens, 0xFF2E2A36);
  Path fist;
  fist.ellipse(hand.x, hand.y, left.armRight.handRadius * 0.8, left.armRight.handRadius * 0.6);
  flat(*s, fist, limbColour(left), mix(darker(limbColour(left), 0.5), pal::kInk, 0.45), line * 0.5);
  clip->addChild(s);
  return clip;
}

double heightShare(FigureKind k) {
  if (k == FigureKind::Baby) return 0.62;
  if (isChild(k)) return 0.82;
  return 1.0;
}

}  // namespace

int itemNumberOf(const std::string& name, int fallback) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  if (i == name.size() || name.size() - i > 6) return fallback;
  return std::max(1, std::stoi(name.substr(i)));
}

ClipPtr makeDressupStage(const StageParams& params, std::vector<Anchors>* anchorsOut) {
  auto stage = Clip::create(1);
  stage->setName(params.name);
  stage->addChild(params.backdrop ? params.backdrop
                                  : makeScenery("background", sceneryFor(params.theme), params.width, params.height,
                                                params.themeVariant));

  std::vector<FigureParams> figs = params.figures;
  if (figs.empty()) figs.push_back(FigureParams{});
  if (figs.size() > 2) {
    warn("artkit: a dress-up stage holds at most two figures; drawing the first two");
    figs.resize(2);
  }
  // Figures stand on a common ground line, sized to leave room for hats above and fins below.
  const bool pair = figs.size() == 2;
  const bool kiss = pair && params.kiss;
  const double ground = params.height * 0.9;
  const double full = std::min(params.height * (pair ? 0.6 : 0.7), params.width * (pair ? 0.85 : 1.25));
  std::vector<Anchors> anchors;
  std::vector<ContainerPtr> figureNodes;
  std::vector<double> lean(figs.size(), 0);  // degrees, about the soles
  for (std::size_t i = 0; i < figs.size(); ++i) {
    FigureParams f = figs[i];
    f.height = full * heightShare(f.kind);
    if (f.name == "figure" && pair) f.name = i == 0 ? "figureleft" : "figureright";
    double apart = params.sweethearts ? std::min(0.16, params.pairApart) : params.pairApart;
    if (kiss) {
      // Faces turned to each other, leaning in until the lips meet between the heads.
      f.facing = i == 0 ? 1 : -1;
      f.eyesClosed = true;
      lean[i] = i == 0 ? kKissLean : -kKissLean;
      const Anchors ref = figureAnchors(f);
      const Point lips = ref.lipsFront();
      const double rad = kKissLean * M_PI / 180, rise = ref.footLeft.centre.y - lips.y;
      apart = (std::abs(lips.x) * std::cos(rad) + rise * std::sin(rad)) / params.width;
    }
    Anchors a;
    auto node = makeFigure(f, &a);
    const double x = pair ? params.width * (i == 0 ? 0.5 - apart : 0.5 + apart) : params.width / 2;
    const double y = ground - f.height;
    node->setPosition(x, y);
    anchors.push_back(a.mapped({x, y}, 1));
    figureNodes.push_back(node);
  }

  // A child that several lists share is drawn once, by the category its name belongs to (a necklace by
  // the necklaces even where another list names it first), else by the first list that names it.
  std::map<std::string, std::size_t> drawnBy;
  for (std::size_t c = 0; c < params.categories.size(); ++c)
    for (const auto& name : params.categories[c].items) {
      auto [it, fresh] = drawnBy.emplace(name, c);
      const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
      if (!fresh && stem == params.categories[c].word && params.categories[it->second].word != stem) it->second = c;
    }

  std::vector<Placed> placed;
  std::set<std::string> drawn;
  std::vector<int> heldSoFar(figs.size(), 0);
  std::size_t order = 0;
  if (pair && (params.sweethearts || kiss))
    placed.push_back({Layer::Back, 2, order++, heartsBetween(anchors[0], anchors[1])});
  for (std::size_t i = 0; i < figureNodes.size(); ++i) placed.push_back({Layer::Figure, i, order++, figureNodes[i]});
  for (std::size_t ci = 0; ci < params.categories.size(); ++ci) {
    const auto& cat = params.categories[ci];
    const ItemKind kind = itemKindFor(cat.word);
    if (!kind.known) warn("artkit: unknown category word \"" + cat.word + "\"; its items get a generic accessory");
    const std::size_t fig =
        cat.figure >= 0 ? std::min(std::size_t(cat.figure), figs.size() - 1) : figureFor(kind, figs);
    ItemStyle style = params.style;
    style.colourShift += cat.colourShift;
    style.style = cat.style;
    style.colour = cat.colour;
    style.accent = cat.accent;
    style.cutShift = cat.cutShift;
    // A figure's things of a second held category go to its other hand, mirrored to face outwards, so
    // that two held things do not make a heap in one hand.
    const Layer layer = layerOf(kind.type, figs[fig].kind);
    const bool otherHand = layer == Layer::Held && kind.type != ItemType::Blank && heldSoFar[fig]++ > 0;
    // A list that starts on a blank another list draws starts empty: none of its own items shows.
    const auto isBlankName = [&](const std::string& name) {
      return isBlankWord(name) || std::find(params.blanks.begin(), params.blanks.end(), name) != params.blanks.end();
    };
    bool first = cat.items.empty() || drawnBy[cat.items.front()] == ci || !isBlankName(cat.items.front());
    for (std::size_t k = 0; k < cat.items.size(); ++k) {
      const std::string& name = cat.items[k];
      if (drawnBy[name] != ci || !drawn.insert(name).second) continue;  // one child per name
      ClipPtr item;
      const bool listedBlank = std::find(params.blanks.begin(), params.blanks.end(), name) != params.blanks.end();
      if (listedBlank || isBlankWord(name) || kind.type == ItemType::Blank) {
        item = makeBlank(name);
      } else {
        item = makeItemOfKind(kind, std::max(1, itemNumberOf(name, int(k) + 1) + cat.indexShift), anchors[fig], style);
        item->setName(name);
        if (otherHand) {
          const Point from = anchors[fig].handRight(), to = anchors[fig].handLeft();
          item->setPosition(item->x() + to.x - from.x, item->y() + to.y - from.y);
          item->setScaleX(-item->scaleX());
        }
      }
      item->setVisible(first);
      first = false;
      placed.push_back({layer, fig, order++, item});
    }
  }
  if (kiss) placed.push_back({Layer::Hair, 2, order++, lipsMeeting(anchors, lean)});
  if (kiss && params.umbrella)
    placed.push_back({Layer::Held, 2, order++, coupleUmbrella(anchors[0], anchors[1], lean[0])});
  if (params.selfieStick && anchors.size() > 1)
    placed.push_back({Layer::Held, 0, order++, selfieStick(anchors[0], anchors[1])});
  // The kiss: each figure and everything it wears leans about the middle of its soles (what belongs to
  // no one figure, the umbrella included, is drawn where the leaning puts it).
  if (kiss)
    for (auto& p : placed)
      if (p.figure < figs.size()) leanDrawing(*p.node, lean[p.figure], solesMiddle(anchors[p.figure]));
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  for (auto& p : placed) stage->addChild(p.node);
  if (anchorsOut) *anchorsOut = anchors;
  return stage;
}

}  // namespace frk::art
