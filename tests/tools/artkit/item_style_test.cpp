// Item styles: every list in a style is one kind of thing (the art says which), each item of it drawn
// unlike its neighbours, and a style a type cannot take leaves the type's usual kind.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/display/shape.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/item.h"
#include "tools/artkit/item_style.h"

using namespace frk;
using namespace frk::art;

namespace {

// What an item's drawing is made of: every part's paint and the length of its path.
std::string signatureOf(const DisplayObject& o) {
  // The object's own name is left out and only child names go in, so dress1 and dress2 cannot
  // count as different by name alone.
  std::ostringstream out;
  if (const auto* s = dynamic_cast<const Shape*>(&o))
    for (const auto& p : s->parts()) {
      if (p.fill) out << p.fill->argb << (p.fill->stops.empty() ? 0 : p.fill->stops.front().argb) << ',';
      if (p.stroke) out << p.stroke->paint.argb << ',';
      const auto b = p.path.bounds().value_or(Rect{});
      // Whole units only: boxes at x 10.2 and 10.9 both print 10, so a shift that small does not
      // count as a difference. A path without bounds prints as a zero box.
      out << p.path.ops().size() << '@' << int(b.x) << ',' << int(b.y) << ',' << int(b.w) << ',' << int(b.h) << ';';
    }
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children()) out << child->name() << '{' << signatureOf(*child) << '}';
  return out.str();
}

// The kind shows as the name of an item's first child. The reference cast throws if the item is
// not a container; one without children gives an empty name.
std::string layerOf(const DisplayObject& item) {
  const auto& c = dynamic_cast<const Container&>(item);
  return c.numChildren() ? c.childAt(0)->name() : "";
}

}  // namespace

TEST(ItemStyles, EachStyleDrawsOneKindInItemsUnlikeTheirNeighbours) {
  for (FigureKind wearer : {FigureKind::Girl, FigureKind::Boy}) {
    FigureParams f;
    f.kind = wearer;
    const Anchors a = figureAnchors(f);
    for (Style style : allStyles()) {
      for (int t = 0; t < int(ItemType::Blank); ++t) {
        const ItemType type = ItemType(t);
        // Auto is tried only for types up to Sleeves in enum order; the other styles run on each
        // type that takes them, except Generic.
        if (type == ItemType::Generic || !styleFits(type, style) ||
            (style == Style::Auto && t > int(ItemType::Sleeves)))
          continue;
        SCOPED_TRACE(std::string(styleName(style)) + " on " + itemTypeName(type) +
                     (wearer == FigureKind::Boy ? " (boy)" : ""));
        ItemKind kind;
        kind.type = type;
        kind.known = true;
        ItemStyle s;
        s.style = style;
        std::vector<std::string> drawings;
        for (int i = 1; i <= 6; ++i) {
          auto item = makeItemOfKind(kind, i, a, s);
          EXPECT_EQ(layerOf(*item), "art:" + itemKindName(kind, a, s)) << i;
          drawings.push_back(signatureOf(*item));
        }
        // Index i holds item i + 1. Each item is held against the one before it and against item
        // 1, so items 2 and 4 may still look the same.
        for (std::size_t i = 1; i < drawings.size(); ++i) {
          EXPECT_NE(drawings[i], drawings[i - 1]) << "items " << i << " and " << i + 1 << " look alike";
          EXPECT_NE(drawings[i], drawings[0]) << "items 1 and " << i + 1 << " look alike";
        }
      }
    }
  }
}

TEST(ItemStyles, AStyleATypeCannotTakeLeavesItsUsualKindAndTheLookColoursItemOne) {
  EXPECT_EQ(resolvedStyle(ItemType::Top, Style::Kimono, false), Style::Auto);
  EXPECT_EQ(resolvedStyle(ItemType::Dress, Style::Kimono, false), Style::Kimono);
  // For Auto on a bottom the last argument decides: false gives a skirt, true gives trousers.
  EXPECT_EQ(resolvedStyle(ItemType::Bottom, Style::Auto, false), Style::Skirt);
  EXPECT_EQ(resolvedStyle(ItemType::Bottom, Style::Auto, true), Style::Trousers);
  EXPECT_EQ(resolvedStyle(ItemType::HandObject, Style::Kimono, false), Style::Wand);
  EXPECT_EQ(kindName(ItemType::HandObject, Style::Balloons), "object/balloons");
  ItemKind dress;
  dress.type = ItemType::Dress;
  dress.known = true;
  ItemStyle s;
  s.style = Style::Kimono;
  s.colour = 0xFF123456;
  // The given colour reaches item 1 unchanged, while item 2 must move away from it or the two
  // would share a main colour.
  EXPECT_EQ(itemColours(dress, 1, FigureKind::Girl, s).main, 0xFF123456u);
  EXPECT_NE(itemColours(dress, 2, FigureKind::Girl, s).main, 0xFF123456u);
}
