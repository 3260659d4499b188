/*
 * Builds figures and the items they wear, then checks the art through its bounds, path data and
 * paint instead of rendered pixels. A small fixture puts a figure on a parent and keeps its
 * anchors in that parent's space, so the box of an item added later can be compared directly with
 * the zone where it belongs. Two tree walks reduce an item to a string of its geometry and to a
 * set of its colours, which the tests on numbering compare. The last tests check the anchors
 * themselves, since makeItem is given nothing else about the figure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "art_test_util.h"
#include "platform/display/shape.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/item.h"

using namespace frk;
using namespace frk::art;
using frk::art::testing::around;

namespace {

// One figure on a stage-like parent, and an item made for it in the same space.
struct Dressed {
  ContainerPtr parent = Container::create();
  Anchors a;
  explicit Dressed(FigureKind kind = FigureKind::Girl, double height = 800, Point at = {300, 120}) {
    FigureParams params;
    params.kind = kind;
    params.height = height;
    Anchors own;
    auto fig = makeFigure(params, &own);
    fig->setPosition(at.x, at.y);
    parent->addChild(fig);
    // makeFigure returns anchors in the figure's own space, already sized for its height. Only the
    // shift is still to be added, so the factor is 1; a point at (10, 20) becomes (310, 140) for
    // the default place.
    a = own.mapped(at, 1);
  }
  // Items pile up on the parent, since nothing takes them off again; the box returned covers just
  // the new one.
  Rect put(const std::string& word, int index) {
    auto item = makeItem(word, index, a);
    parent->addChild(item);
    return item->getBounds(parent.get());
  }
};

// What an item looks like, reduced to its drawing: every part's geometry and paint colours.
std::string drawing(const DisplayObject& o) {
  std::ostringstream s;
  std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& n) {
    if (auto* sh = dynamic_cast<const Shape*>(&n))
      for (const auto& p : sh->parts()) {
        s << p.path.ops().size() << ':';
        // Coordinates are kept in quarter units: 10.3 becomes 41 and 10.6 becomes 42, so smaller
        // shifts can go unnoticed.
        for (double c : p.path.coords()) s << int(c * 4) << ',';
        // Just the base colour goes in; gradient stops are left to colours().
        if (p.fill) s << 'f' << p.fill->argb;
        if (p.stroke) s << 's' << p.stroke->paint.argb;
      }
    if (auto* c = dynamic_cast<const Container*>(&n))
      for (const auto& k : c->children()) walk(*k);
  };
  walk(o);
  return s.str();
}

// Every colour an item paints with, fills and lines.
std::set<std::uint32_t> colours(const DisplayObject& o) {
  // Being a set, it ignores order and repeats: two items that swap the same two colours between
  // parts count as equal here.
  std::set<std::uint32_t> out;
  std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& n) {
    if (auto* sh = dynamic_cast<const Shape*>(&n))
      for (const auto& p : sh->parts())
        for (const Paint* paint : {p.fill ? &*p.fill : nullptr, p.stroke ? &p.stroke->paint : nullptr})
          if (paint) {
            out.insert(paint->argb);
            for (const auto& st : paint->stops) out.insert(st.argb);
          }
    if (auto* c = dynamic_cast<const Container*>(&n))
      for (const auto& k : c->children()) walk(*k);
  };
  walk(o);
  return out;
}

}  // namespace

TEST(Item, SitsWhereItsCategoryBelongsOnEveryKindOfFigure) {
  struct Case {
    const char* word;
    std::function<Rect(const Anchors&)> zone;  // where the item must reach
  };
  // Eye reach in reference units, so the zones multiply it by the figure's scale. Two lambdas in
  // the table hold it by reference, which works because both live until the test ends.
  const double eye = 30;
  const Case cases[] = {
      {"hair", [](const Anchors& a) { return a.head; }},
      {"hat", [](const Anchors& a) { return around(a.headTop, a.head.w * 0.3); }},
      {"tiara", [](const Anchors& a) { return a.hair; }},
      {"glasses", [&](const Anchors& a) { return around(a.eyeLeft, eye * a.scale); }},
      {"mask", [&](const Anchors& a) { return around(a.eyeRight, eye * a.scale); }},
      {"earrings", [](const Anchors& a) { return around(a.earLeft, 20 * a.scale); }},
      {"necklace", [](const Anchors& a) { return around(a.neck, 60 * a.scale); }},
      {"top", [](const Anchors& a) { return a.torso; }},
      {"jacket", [](const Anchors& a) { return a.torso; }},
      {"sleeves", [](const Anchors& a) { return around(a.armLeft.shoulder, 30 * a.scale); }},
      {"bottom", [](const Anchors& a) { return a.hips; }},
      {"dress", [](const Anchors& a) { return a.torso.united(a.hips); }},
      {"shoes", [](const Anchors& a) { return around(a.footLeft.centre, a.footLeft.rx); }},
      {"socks", [](const Anchors& a) { return around(a.footRight.centre, a.footRight.rx); }},
      {"bracelet", [](const Anchors& a) { return around(a.armLeft.wrist, 30 * a.scale); }},
      {"gloves", [](const Anchors& a) { return around(a.handRight(), a.armRight.handRadius); }},
      {"purse", [](const Anchors& a) { return around(a.handRight(), 40 * a.scale); }},
      {"guitar", [](const Anchors& a) { return around(a.handRight(), 40 * a.scale); }},
      {"fan", [](const Anchors& a) { return around(a.handRight(), 40 * a.scale); }},
      {"wings", [](const Anchors& a) { return around(a.back, 40 * a.scale); }},
      {"tail", [](const Anchors& a) { return a.legs; }},
      {"belt", [](const Anchors& a) { return around(a.waist, 20 * a.scale); }},
      {"beard", [](const Anchors& a) { return around(a.mouth, 30 * a.scale).united(around(a.chin, 20 * a.scale)); }},
  };
  for (FigureKind kind : {FigureKind::Girl, FigureKind::Boy, FigureKind::KidGirl, FigureKind::Baby, FigureKind::Cat}) {
    for (const auto& c : cases) {
      for (int index : {1, 2, 7}) {
        SCOPED_TRACE(std::string(figureKindName(kind)) + " " + c.word + std::to_string(index));
        Dressed d(kind);
        const Rect b = d.put(c.word, index);
        EXPECT_GT(b.w, 0);
        // Overlap with the zone is enough; the item may also reach outside it.
        EXPECT_TRUE(b.intersects(c.zone(d.a)));
      }
    }
  }
}

TEST(Item, HeadwearKeepsTheEyesClearAndShoesStayAtTheFeet) {
  Dressed d;
  for (const char* w : {"hat", "tiara", "crown", "headpiece", "headflowers"})
    for (int i = 1; i <= 8; ++i) {
      SCOPED_TRACE(std::string(w) + std::to_string(i));
      const Rect b = d.put(w, i);
      // y grows downwards, so the item's top edge must lie above a line a quarter of a head below
      // headTop.
      EXPECT_LT(b.y, d.a.headTop.y + d.a.head.h * 0.25);                  // on the upper head
      // The lower edge must stay half an eye radius above the eye centre; the tiny term forgives
      // rounding for an item that ends exactly there.
      EXPECT_LT(b.bottom(), d.a.eyeLeft.y - d.a.eyeRadius * 0.5 + 1e-9);  // above the eyes
    }
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const Rect b = d.put("shoes", i);
    EXPECT_GT(b.y, (d.a.legLeft.hip.y + d.a.legLeft.knee.y) / 2);  // boots may reach the knee, no higher
    EXPECT_LT(b.bottom(), d.a.footLeft.centre.y + d.a.footLeft.ry * 3);
  }
}

TEST(Item, FollowsItsFigureWhereverTheFigureStandsAndWhateverItsSize) {
  Dressed small(FigureKind::Girl, 500, {0, 0});
  Dressed big(FigureKind::Girl, 1000, {400, 50});
  for (const char* w : {"hair", "top", "shoes", "object", "wings"}) {
    SCOPED_TRACE(w);
    const Rect a = small.put(w, 3), b = big.put(w, 3);
    // Twice the height means twice the scale, and the big figure stands at (400, 50), so an edge
    // at x 10 on the small one must come out at 420.
    EXPECT_NEAR(b.x, 400 + a.x * 2, 1e-6);
    EXPECT_NEAR(b.y, 50 + a.y * 2, 1e-6);
    EXPECT_NEAR(b.w, a.w * 2, 1e-6);
  }
}

TEST(Item, NeighbouringNumbersDifferInColourAndInCut) {
  Dressed d;
  for (const char* w : {"hair", "top", "bottom", "dress", "shoes", "necklace", "hat", "purse", "object", "wings",
                        "glasses", "earrings", "tiara", "jacket", "boytop", "fan"}) {
    const int cuts = cutCount(itemKindFor(w).type);
    for (int i = 1; i < 14; ++i) {
      SCOPED_TRACE(std::string(w) + std::to_string(i));
      auto a = makeItem(w, i, d.a), b = makeItem(w, i + 1, d.a);
      EXPECT_NE(colours(*a), colours(*b));
      // A type with a single cut may repeat its geometry, so its neighbours are told apart by
      // colour alone.
      if (cuts > 1) {
        EXPECT_NE(drawing(*a), drawing(*b));
      }
    }
    // Every cut and colour pairing of the first 14 is its own.
    std::set<std::string> all;
    // Drawings include paint, so a repeated cut still counts as new in another colour. If items 3
    // and 9 matched, the set would hold 13.
    for (int i = 1; i <= 14; ++i) all.insert(drawing(*makeItem(w, i, d.a)));
    EXPECT_EQ(all.size(), 14u) << w;
  }
}

TEST(Item, IsNamedAfterItsWordAndIndex) {
  Dressed d;
  EXPECT_EQ(makeItem("lefttop", 3, d.a)->name(), "lefttop3");
  EXPECT_EQ(makeItem("spaceship", 2, d.a)->name(), "spaceship2");
  // A word no table knows still draws something clear.
  EXPECT_GT(makeItem("spaceship", 2, d.a)->getBounds(nullptr).w, 0);
  // An index below 1 is taken as 1 rather than drawing nothing.
  EXPECT_EQ(drawing(*makeItem("hair", 0, d.a)), drawing(*makeItem("hair", 1, d.a)));
}

TEST(Item, BlanksHaveNoArtAtAll) {
  Dressed d;
  for (const char* w : {"blank", "blc", "blk", "blankthing", "blankobject"}) {
    SCOPED_TRACE(w);
    auto b = makeItem(w, 1, d.a);
    EXPECT_EQ(b->numChildren(), 0u);
    // An empty optional is asked for, which is stricter than a box of zero size.
    EXPECT_FALSE(b->boundsIn(b.get()).has_value());
  }
  auto named = makeBlank("blankthing");
  EXPECT_EQ(named->name(), "blankthing");
  EXPECT_FALSE(named->boundsIn(nullptr).has_value());
}

TEST(Figure, OffersAnchorsInsideItsOwnDrawing) {
  for (int k = 0; k <= int(FigureKind::Panda); ++k) {
    SCOPED_TRACE(figureKindName(FigureKind(k)));
    Anchors a;
    auto f = makeFigure({FigureKind(k), 900, 0, 0, k % 4, "me"}, &a);
    EXPECT_EQ(f->name(), "me");
    const Rect b = f->getBounds(f.get());
    // Height 900 gives 0.9, which makes a reference figure 1000 units tall.
    EXPECT_NEAR(a.scale, 0.9, 1e-12);
    EXPECT_LT(b.bottom(), 901);
    EXPECT_GT(b.h, 800);
    for (Point p : {a.headTop, a.eyeLeft, a.eyeRight, a.neck, a.waist, a.armLeft.hand, a.armRight.hand,
                    a.footLeft.centre, a.footRight.centre, a.back, a.tailBase})
      EXPECT_TRUE(b.contains(p)) << p.x << "," << p.y;
    EXPECT_LT(a.eyeLeft.x, a.eyeRight.x);
    EXPECT_LT(a.head.bottom(), a.torso.y + 1);
    EXPECT_LT(a.torso.bottom(), a.hips.bottom());
  }
}

TEST(Anchors, MapAndComeBackToReferenceUnits) {
  const Anchors a = figureAnchors({FigureKind::Boy, 640});
  const Anchors moved = a.mapped({120, -40}, 1.5);
  const Anchors ref = moved.reference();
  const Anchors plain = a.reference();
  // 640 / 1000 gives 0.64, and mapping by 1.5 makes 0.96; reference() must undo both the scale and
  // the shift.
  EXPECT_NEAR(moved.scale, 0.96, 1e-12);
  EXPECT_NEAR(ref.scale, 1, 1e-12);
  EXPECT_NEAR(ref.headTop.y, plain.headTop.y, 1e-9);
  EXPECT_NEAR(ref.armRight.hand.x, plain.armRight.hand.x, 1e-9);
  // toFigure is the reverse step, taking a reference point to where the moved figure has it.
  EXPECT_NEAR(moved.toFigure(ref.footLeft.centre).x, moved.footLeft.centre.x, 1e-9);
  EXPECT_NEAR(ref.bodyHalfWidth(ref.waistY), ref.waistHalf, 1e-9);
}
